#include "ui/campaign/ContinuousCorners.h"

#include <algorithm>

namespace orv {

namespace {
// Each corner is one cubic that leaves the edge this many radii before the corner (a quarter
// circle leaves it one radius before) and passes through the point where a quarter circle of the
// same radius would cross the diagonal, so the corner looks as round as a circular one.
constexpr qreal kExtent = 1.528665;
// Its control points stand this share of the extent in from the corner: with the extent above,
// the curve's midpoint then lies at radius × (1 − 1/√2) from both edges.
constexpr qreal kControl = 0.1776;
}  // namespace

QPainterPath continuousRoundedRect(const QRectF& rect, qreal radius) {
    QPainterPath path;
    const QRectF r = rect.normalized();
    if (r.isEmpty())
        return path;
    const qreal a = std::min(radius * kExtent, std::min(r.width(), r.height()) / 2);
    if (a <= 0) {
        path.addRect(r);
        return path;
    }
    const qreal c = a * kControl;
    const qreal l = r.left(), t = r.top(), rt = r.right(), b = r.bottom();
    path.moveTo(l + a, t);
    path.lineTo(rt - a, t);
    path.cubicTo(rt - c, t, rt, t + c, rt, t + a);
    path.lineTo(rt, b - a);
    path.cubicTo(rt, b - c, rt - c, b, rt - a, b);
    path.lineTo(l + a, b);
    path.cubicTo(l + c, b, l, b - c, l, b - a);
    path.lineTo(l, t + a);
    path.cubicTo(l, t + c, l + c, t, l + a, t);
    path.closeSubpath();
    return path;
}

}  // namespace orv
