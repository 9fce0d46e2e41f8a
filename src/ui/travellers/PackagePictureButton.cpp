/*
 * Paints a checkable round button by hand: a disc, a glyph over it and the focus frame. The disc
 * follows the checked, pressed and hover states. As nextCheckState does nothing, a click emits
 * clicked without changing the check, and the owner has to call setChecked.
 */
#include "ui/travellers/PackagePictureButton.h"

#include "ui/app/Icons.h"
#include "ui/app/Theme.h"

#include <QPainter>
#include <QStyleOptionFocusRect>

namespace orv {

PackagePictureButton::PackagePictureButton(std::string_view symbol, const QString& name, int size,
                                           QWidget* parent)
    : QAbstractButton(parent), glyph_(Icons::glyph(symbol)), size_(size) {
    setCheckable(true);  // tells assistive tools which card is chosen
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);  // repaint as the pointer comes and goes
    setAccessibleName(name);
    setToolTip(name);
    setFixedSize(size, size);
}

void PackagePictureButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF circle = QRectF(rect()).adjusted(2, 2, -2, -2);
    const QColor chosen = Theme::color(ThemeColor::smallTitle);
    // The checked state wins over hover, so a chosen card changes only when pressed.
    if (isChecked()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(isDown() ? chosen.darker(120) : chosen);
        painter.drawEllipse(circle);
    } else if (isDown() || underMouse()) {
        QColor hover = palette().color(QPalette::WindowText);
        hover.setAlphaF(isDown() ? 0.18f : 0.08f);
        painter.setPen(Qt::NoPen);
        painter.setBrush(hover);
        painter.drawEllipse(circle);
    }
    // Also needed because the branches above leave NoPen set, with which no text would be drawn.
    painter.setPen(isChecked() ? QColor(Qt::white) : palette().color(QPalette::WindowText));
    // Multiplies before dividing, as 3 / 5 alone is 0 in whole numbers: a size of 48 gives 144 / 5
    // = 28.
    painter.setFont(Icons::font(size_ * 3 / 5));
    painter.drawText(rect(), Qt::AlignCenter, glyph_);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect();
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

}  // namespace orv
