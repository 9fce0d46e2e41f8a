#pragma once
// The palette's colour components as Qt colours, at the widget edge.

#include "core/factions/FactionColor.h"

#include <QColor>

namespace orv {

inline QColor toQColor(const ColorComponents& c) {
    return QColor::fromRgbF(static_cast<float>(c.red), static_cast<float>(c.green),
                            static_cast<float>(c.blue));
}

inline QColor toQColor(FactionColor entry) {
    return toQColor(color(entry));
}

}  // namespace orv
