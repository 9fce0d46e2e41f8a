#pragma once
// The focus keys of the market sections' rebuilt widgets: one key per group and action.

#include "core/model/GalacticCoordinates.h"
#include "core/util/Uuid.h"
#include "ui/app/QtText.h"

#include <QString>

namespace orv::tradeSection {

inline QString worldKey(const char* kind, const GalacticCoordinates& at) {
    return QStringLiteral("%1:%2,%3,%4,%5").arg(QLatin1String(kind)).arg(at.sectorX).arg(at.sectorY).arg(at.column).arg(at.row);
}

inline QString idKey(const char* kind, const Uuid& id) {
    return QLatin1String(kind) + QLatin1Char(':') + toQString(id.toString());
}

}  // namespace orv::tradeSection
