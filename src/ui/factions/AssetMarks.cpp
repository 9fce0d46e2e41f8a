/*
 * Appends up to two small symbols to a row, the stealth mark before the permission mark, and adds
 * nothing when neither flag is set.
 */
#include "ui/factions/AssetMarks.h"

#include "ui/app/Icons.h"

#include <QBoxLayout>
#include <QLabel>

#include <string_view>

namespace orv {

namespace {

// The label is made without a parent; the layout it joins hands it to its widget.
QLabel* mark(std::string_view symbol, const QString& help) {
    auto* label = new QLabel;
    label->setPixmap(Icons::icon(symbol, label->palette().color(QPalette::PlaceholderText)).pixmap(14, 14));
    label->setToolTip(help);
    label->setAccessibleName(help);
    return label;
}

}  // namespace

void addAssetMarks(QBoxLayout* row, bool stealthed, bool requiresPermission) {
    if (stealthed)
        row->addWidget(mark("eye.slash", QObject::tr("Stealthed")));
    if (requiresPermission)
        row->addWidget(mark("checkmark.seal", QObject::tr("Needs planetary government permission")));
}

}  // namespace orv
