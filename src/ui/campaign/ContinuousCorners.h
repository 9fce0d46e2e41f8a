#pragma once
// A rectangle whose rounded corners ease into the straight edges instead of meeting them as
// quarter circles, the softer corner of the campaign screen's gauges and boxes.

#include <QPainterPath>
#include <QRectF>

namespace orv {

// `rect` with continuous corners of `radius`; the corners shrink to fit a small rectangle.
QPainterPath continuousRoundedRect(const QRectF& rect, qreal radius);

}  // namespace orv
