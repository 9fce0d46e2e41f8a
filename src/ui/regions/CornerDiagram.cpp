/*
 * Paints a hexagon outline, then a dot and a number at each of its six corners, the selected one
 * larger, bold and in the highlight colour. The corner index is zero-based throughout and becomes
 * the shown number only when it is drawn. setSelected stores the index and asks for a repaint, and
 * paintEvent works out the geometry afresh from the widget's size.
 */
#include "ui/regions/CornerDiagram.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orv {

CornerDiagram::CornerDiagram(QWidget* parent) : QWidget(parent) {
    setFixedSize(120, 96);
    setAccessibleName(tr("Corner diagram"));
}

// Takes 0 to 5; a value outside that range is stored too and leaves all corners plain.
void CornerDiagram::setSelected(qint64 corner) {
    if (corner == selected_)
        return;
    selected_ = corner;
    update();
}

void CornerDiagram::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(width() / 2.0, height() / 2.0);
    // The 14 pixels leave room for the numbers outside the outline: at 120 by 96, r is 48 - 14 =
    // 34 and the numbers are centred 45 from the middle.
    const double r = std::min(width(), height()) / 2.0 - 14;
    const auto at = [&](int k, double radius) {
        const double angle = std::numbers::pi / 3 * k;  // y grows down: k = 1 is the lower right
        return QPointF(centre.x() + radius * std::cos(angle), centre.y() + radius * std::sin(angle));
    };
    const QColor secondary = palette().color(QPalette::PlaceholderText);
    const QColor accent = palette().color(QPalette::Highlight);

    QPainterPath hexagon;
    hexagon.moveTo(at(0, r));
    for (int k = 1; k < 6; ++k)
        hexagon.lineTo(at(k, r));
    hexagon.closeSubpath();
    QColor outline = secondary;
    outline.setAlphaF(0.6f);
    painter.setPen(QPen(outline, 1));
    painter.drawPath(hexagon);

    QFont font = painter.font();
    font.setPixelSize(11);
    for (int k = 0; k < 6; ++k) {
        const bool chosen = k == selected_;
        painter.setPen(Qt::NoPen);
        painter.setBrush(chosen ? accent : secondary);
        const double dot = chosen ? 5 : 3;
        painter.drawEllipse(at(k, r), dot, dot);
        font.setBold(chosen);
        painter.setFont(font);
        painter.setPen(chosen ? accent : secondary);
        const QPointF p = at(k, r + 11);
        painter.drawText(QRectF(p.x() - 10, p.y() - 8, 20, 16), Qt::AlignCenter, QString::number(k + 1));
    }
}

}  // namespace orv
