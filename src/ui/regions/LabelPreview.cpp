/*
 * Draws one line of label text centred on a dark rounded ground, turned by the given angle.
 * present stores the values and schedules the repaint that uses them.
 */
#include "ui/regions/LabelPreview.h"

#include "ui/app/Theme.h"

#include <QPainter>
#include <QPainterPath>

namespace orv {

LabelPreview::LabelPreview(QWidget* parent) : QWidget(parent) {
    setFixedSize(360, 120);
    setAccessibleName(tr("Preview"));
}

void LabelPreview::present(const QString& text, double pointSize, const QColor& color, double angleDegrees) {
    text_ = text;
    pointSize_ = pointSize;
    color_ = color;
    angle_ = angleDegrees;
    setAccessibleDescription(text);
    update();
}

void LabelPreview::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QPainterPath ground;
    ground.addRoundedRect(QRectF(rect()), 8, 8);
    painter.fillPath(ground, QColor::fromRgbF(0.05f, 0.06f, 0.10f));
    // The clip is set before the painter is moved and turned, so it stays upright with the ground
    // while the text rotates.
    painter.setClipPath(ground);
    // With the origin at the centre and a text rectangle symmetric about it, the text turns about
    // its own middle.
    painter.translate(width() / 2.0, height() / 2.0);
    painter.rotate(angle_);  // positive turns clockwise on screen
    // A zero or negative size is drawn as 1, while pointSize() still returns what was given.
    painter.setFont(Theme::titleFont(pointSize_ > 0 ? pointSize_ : 1));
    painter.setPen(color_);
    // Wide enough for any rotation; the ground clips what runs past it.
    painter.drawText(QRectF(-2000, -1000, 4000, 2000), Qt::AlignCenter, text_);
}

}  // namespace orv
