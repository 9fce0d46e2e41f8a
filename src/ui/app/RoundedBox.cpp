/*
 * Fills a widget's whole rectangle with a theme colour through a rounded path; RoundedBox paints
 * itself with the same free function that other widgets can call.
 */
#include "ui/app/RoundedBox.h"

#include <QPainter>
#include <QPainterPath>

namespace orv {

void paintRoundedBackground(QWidget* widget, ThemeColor color, qreal radius) {
    QPainter painter(widget);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(widget->rect()), radius, radius);
    // The corners outside the path stay unpainted.
    painter.fillPath(path, Theme::color(color));
}

RoundedBox::RoundedBox(ThemeColor color, qreal radius, QWidget* parent)
    : QWidget(parent), color_(color), radius_(radius) {}

void RoundedBox::paintEvent(QPaintEvent*) {
    paintRoundedBackground(this, color_, radius_);
}

}  // namespace orv
