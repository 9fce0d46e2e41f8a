/*
 * Paints a ship image button in layers: the picture or a grey box first, then the check symbol if
 * the button is checkable, then the focus ring. Each layer sets the opacity and clipping it needs,
 * because the dimming and the rounded clip of the first must not carry over to the later ones. The
 * box size given at construction is fixed and all the geometry derives from it.
 */
#include "ui/ships/ShipThumbnailButton.h"

#include "ui/app/Icons.h"
#include "ui/systems/TextStyles.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionFocusRect>

#include <utility>

namespace orv {

namespace {

constexpr qreal kCornerRadius = 6;
constexpr int kSymbolInset = 4;
constexpr int kSymbolSize = 18;

}  // namespace

ShipThumbnailButton::ShipThumbnailButton(QImage image, QSize box, QWidget* parent)
    : QAbstractButton(parent), image_(std::move(image)), box_(box) {
    setFixedSize(box_);
    setFocusPolicy(Qt::StrongFocus);
    // Without a picture the cursor stays an arrow, though the button itself is still enabled.
    setCursor(hasPicture() ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void ShipThumbnailButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (isCheckable() && !isChecked())
        painter.setOpacity(0.5);
    const QRectF box(QPointF(0, 0), QSizeF(box_));
    QPainterPath rounded;
    rounded.addRoundedRect(box, kCornerRadius, kCornerRadius);
    if (hasPicture()) {
        // Fill the box: scale to cover it, crop the middle.
        const QSizeF covering = QSizeF(image_.size()).scaled(box.size(), Qt::KeepAspectRatioByExpanding);
        // A 100 by 100 picture in a 160 by 120 box is scaled to 160 by 160 and placed at y = (120
        // - 160) / 2 = -20, losing 20 at the top and at the bottom.
        const QRectF target((box.width() - covering.width()) / 2, (box.height() - covering.height()) / 2,
                            covering.width(), covering.height());
        // The target can overhang the box, so the clip does the cropping as well as the rounding.
        painter.setClipPath(rounded);
        painter.drawImage(target, image_);
        painter.setClipping(false);
    } else {
        QColor grey = textStyle::secondary(palette().color(QPalette::WindowText));
        grey.setAlphaF(0.2f);
        painter.fillPath(rounded, grey);
    }
    if (isCheckable()) {
        // In a box 160 wide the symbol starts at x = 160 - 4 - 18 = 138.
        const QRect symbol(width() - kSymbolInset - kSymbolSize, kSymbolInset, kSymbolSize, kSymbolSize);
        // The symbol stays at full strength even when the picture is dimmed.
        painter.setOpacity(1.0);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawEllipse(QRectF(symbol).adjusted(2, 2, -2, -2));  // the palette's first colour
        const QColor second = isChecked() ? QColor(52, 199, 89)
                                          : textStyle::secondary(palette().color(QPalette::WindowText));
        painter.setFont(Icons::font(kSymbolSize));
        painter.setPen(second);
        painter.drawText(symbol, Qt::AlignCenter, Icons::glyph(isChecked() ? "checkmark.circle.fill" : "circle"));
    }
    if (hasFocus()) {
        painter.setOpacity(1.0);
        painter.setClipping(false);
        QPen ring(palette().color(QPalette::Highlight), 3);
        painter.setPen(ring);
        painter.setBrush(Qt::NoBrush);
        // A pen is centred on its path, so insetting by half its width of 3 keeps the whole ring
        // inside the box.
        painter.drawRoundedRect(box.adjusted(1.5, 1.5, -1.5, -1.5), kCornerRadius, kCornerRadius);
    }
}

}  // namespace orv
