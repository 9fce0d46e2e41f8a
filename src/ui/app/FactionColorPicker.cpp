/*
 * Fills a combo box with one row per palette entry, each storing its enum value as item data.
 * setColor and color convert through that data rather than through the row number, so the order of
 * the rows can change without affecting them.
 */
#include "ui/app/FactionColorPicker.h"

#include "core/util/TextServices.h"
#include "ui/app/PaletteColor.h"
#include "ui/app/QtText.h"

#include <QPainter>
#include <QPixmap>
#include <QSignalBlocker>

namespace orv {

namespace {

QIcon circleIcon(FactionColor entry) {
    const qreal ratio = 2;
    // 24 by 24 device pixels at ratio 2, so the painter below works in 12 by 12 units.
    QPixmap pixmap(QSize(12, 12) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 0, 0, 60), 0.5));
    painter.setBrush(toQColor(entry));
    painter.drawEllipse(QRectF(0.5, 0.5, 11, 11));
    return QIcon(pixmap);
}

}  // namespace

FactionColorPicker::FactionColorPicker(QWidget* parent) : QComboBox(parent) {
    setIconSize(QSize(12, 12));
    for (FactionColor entry : allFactionColors())
        addItem(circleIcon(entry), toQString(TextServices::capitalized(toString(entry))),
                static_cast<int>(entry));
    // QComboBox emits activated for a user's choice, even of the same row, and not for
    // setCurrentIndex.
    connect(this, &QComboBox::activated, this, [this](int) { Q_EMIT colorChosen(color()); });
}

void FactionColorPicker::setColor(FactionColor entry) {
    const QSignalBlocker blocker(this);
    setCurrentIndex(findData(static_cast<int>(entry)));
}

FactionColor FactionColorPicker::color() const {
    return static_cast<FactionColor>(currentData().toInt());
}

}  // namespace orv
