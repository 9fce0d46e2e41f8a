/*
 * Draws the outline of an upright rectangle as filled strips, and cuts long outlines down to what
 * lies around a given rectangle. The strips are first gathered in a list, already clipped to the
 * view and split into bands, and then filled one after the other. The polygon clipper serves fills
 * and the run finder serves strokes: the first closes the shape along the cut, the second leaves
 * it open there. The functions keep no state of their own; their working lists are vectors the
 * caller hands in, so the storage can be used again from call to call.
 */
#include "ui/map/MapPainting.h"

namespace orv {

// The corners must come in order around the rectangle, each side along one axis: the dashed branch
// reads exactly pts[0] to pts[3] and walks from each to the next.
void fillUprightOutline(QPainter& painter, std::span<const MapPoint> pts, const SceneStroke& stroke,
                        const QRectF& view, std::vector<QRectF>& rects) {
    const double h = stroke.width / 2;
    const QRectF near = view.adjusted(-stroke.width, -stroke.width, stroke.width, stroke.width);
    const QTransform& device = painter.deviceTransform();
    // Bands need device rows that follow from y by one positive scale and a shift. Under a
    // rotation, a shear or an upside-down scale the row count below becomes 0, and each strip
    // stays whole.
    const bool banded = movesOnly(painter) && device.type() <= QTransform::TxScale && device.m22() > 0;
    rects.clear();
    const auto add = [&](QRectF r) {
        r = r.intersected(near);  // a sector's side runs far beyond the view
        if (r.isEmpty())
            return;
        // A tall side in bands that end on whole device rows.
        const double rows = r.height() * (banded ? device.m22() : 0);
        if (rows < kStripBandRows) {
            rects.push_back(r);
            return;
        }
        const double ratio = device.m22();
        double top = r.top();
        // The first band boundary below the top, counted from the device's row 0 and not from the
        // strip's own top. With ratio 2, no shift and top 10, the strip starts at device row 20,
        // the cut is 30, and the bands end at y 15, then 30, then 45.
        double cut = (std::floor((top * ratio + device.dy()) / kStripBandRows) + 1) * kStripBandRows;
        for (; top < r.bottom(); cut += kStripBandRows) {
            const double bottom = std::min(r.bottom(), (cut - device.dy()) / ratio);
            rects.emplace_back(QPointF(r.left(), top), QPointF(r.right(), bottom));
            top = bottom;
        }
    };
    const double on = stroke.dashOn;
    const double period = on + stroke.dashOff;
    // No dash length, or no gap after it, means a solid line; past this test the period is above
    // zero, which the fmod and the division below rely on.
    if (on <= 0 || period <= on) {
        double x0 = pts[0].x, x1 = pts[0].x, y0 = pts[0].y, y1 = pts[0].y;
        for (const MapPoint& p : pts) {
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        }
        add(QRectF(QPointF(x0 - h, y0 - h), QPointF(x1 + h, y0 + h)));
        add(QRectF(QPointF(x0 - h, y1 - h), QPointF(x1 + h, y1 + h)));
        // The sides fit between the top and bottom strips, which already hold the corners.
        // Overlapping them would blend a translucent colour twice.
        add(QRectF(QPointF(x0 - h, y0 + h), QPointF(x0 + h, y1 - h)));
        add(QRectF(QPointF(x1 - h, y0 + h), QPointF(x1 + h, y1 - h)));
    } else {
        // The dash pattern runs on around the corners from the first point; a dash over a corner
        // keeps its mitred square.
        double travelled = 0;
        for (std::size_t side = 0; side < 4; ++side) {
            const MapPoint& a = pts[side];
            const MapPoint& b = pts[(side + 1) % 4];
            // One of the two differences is zero on an upright side, so the sum is its length.
            const double length = std::abs(b.x - a.x) + std::abs(b.y - a.y);
            const double dx = b.x > a.x ? 1 : (b.x < a.x ? -1 : 0);
            const double dy = b.y > a.y ? 1 : (b.y < a.y ? -1 : 0);
            if (std::fmod(travelled, period) < on)
                add(QRectF(a.x - h, a.y - h, 2 * h, 2 * h));
            // Only the dashes near the view: skip whole periods to the first of them.
            double from = 0;
            double to = length;
            // The view's extent as distances from a along the side, whichever way it runs: going
            // left from x 100 with the view from 20 to 60 gives 40 to 80. How far the side lies
            // off the view crosswise is left to the clipping in add.
            const double along0 = dx != 0 ? (dx > 0 ? near.left() - a.x : a.x - near.right())
                                          : (dy > 0 ? near.top() - a.y : a.y - near.bottom());
            const double along1 = dx != 0 ? (dx > 0 ? near.right() - a.x : a.x - near.left())
                                          : (dy > 0 ? near.bottom() - a.y : a.y - near.top());
            from = std::max(from, along0);
            to = std::min(to, along1);
            if (to > from) {
                const double phase = std::fmod(travelled, period);
                // The start of the dash period that holds `from`, negative when a dash began
                // before the corner. With dashes of 6, gaps of 4 and 25 travelled, the phase is 5:
                // from 0 gives start -5, so 1 unit of dash is left on this side; from 18 gives
                // start 15.
                double start = -phase + std::floor((from + phase) / period) * period;
                for (; start < to; start += period) {
                    const double s0 = std::max(start, 0.0);
                    const double s1 = std::min(start + on, length);
                    if (s1 <= s0)
                        continue;
                    const QPointF p0(a.x + dx * s0, a.y + dy * s0);
                    const QPointF p1(a.x + dx * s1, a.y + dy * s1);
                    // p0 to p1 has no thickness, so it is widened by h across the side only and
                    // the dash ends stay flat. Sides running left or up give a negative extent,
                    // hence normalized().
                    add(QRectF(p0, p1).normalized().adjusted(dx != 0 ? 0 : -h, dy != 0 ? 0 : -h,
                                                             dx != 0 ? 0 : h, dy != 0 ? 0 : h));
                }
            }
            // The full length, not the visible part, or the dashes would shift with the view.
            travelled += length;
        }
    }
    // One by one: rectangles filled in one call make one fill of all their rows.
    const QBrush brush(qtColor(stroke.color));
    for (const QRectF& r : rects)
        painter.fillRect(r, brush);
}

void clipPolygon(std::span<const MapPoint> points, const QRectF& near, std::vector<QPointF>& out) {
    out.clear();
    for (const MapPoint& p : points)
        out.emplace_back(p.x, p.y);
    std::vector<QPointF> in;
    // Against each edge in turn: keep what lies inside, and where a side crosses, the crossing.
    const auto edge = [&](auto inside, auto cross) {
        // The result of the previous edge becomes the input of this one.
        in.swap(out);
        out.clear();
        const std::size_t n = in.size();
        for (std::size_t i = 0; i < n; ++i) {
            const QPointF& a = in[(i + n - 1) % n];
            const QPointF& b = in[i];
            const bool ai = inside(a);
            const bool bi = inside(b);
            // The crossing goes in before b to keep the points in order around the polygon. A
            // corner exactly on the edge counts as inside and may come out twice, which adds no
            // area.
            if (ai != bi)
                out.push_back(cross(a, b));
            if (bi)
                out.push_back(b);
        }
    };
    const auto atX = [](const QPointF& a, const QPointF& b, double x) {
        // Called only for a side with one end inside and one outside, so the divisor is never
        // zero.
        return QPointF(x, a.y() + (b.y() - a.y()) * (x - a.x()) / (b.x() - a.x()));
    };
    const auto atY = [](const QPointF& a, const QPointF& b, double y) {
        return QPointF(a.x() + (b.x() - a.x()) * (y - a.y()) / (b.y() - a.y()), y);
    };
    const double l = near.left(), r = near.right(), t = near.top(), b = near.bottom();
    edge([&](const QPointF& p) { return p.x() >= l; },
         [&](const QPointF& p, const QPointF& q) { return atX(p, q, l); });
    edge([&](const QPointF& p) { return p.x() <= r; },
         [&](const QPointF& p, const QPointF& q) { return atX(p, q, r); });
    edge([&](const QPointF& p) { return p.y() >= t; },
         [&](const QPointF& p, const QPointF& q) { return atY(p, q, t); });
    edge([&](const QPointF& p) { return p.y() <= b; },
         [&](const QPointF& p, const QPointF& q) { return atY(p, q, b); });
}

void forEachRunNear(std::span<const MapPoint> points, bool closed, const QRectF& near,
                    std::vector<QPointF>& scratch,
                    const std::function<void(std::span<const QPointF>, bool)>& run) {
    const std::size_t n = points.size();
    if (n < 2)
        return;
    const std::size_t sides = closed ? n : n - 1;
    // Compares bounds only: a slanted side that passes a corner of `near` may be taken too, but
    // none that crosses it is missed.
    const auto meets = [&](std::size_t i) {
        const MapPoint& a = points[i];
        const MapPoint& b = points[(i + 1) % n];
        return std::max(a.x, b.x) >= near.left() && std::min(a.x, b.x) <= near.right() &&
               std::max(a.y, b.y) >= near.top() && std::min(a.y, b.y) <= near.bottom();
    };
    // Starting after a side that does not come near, so that no run is split at the start.
    std::size_t start = 0;
    if (closed) {
        while (start < sides && meets(start))
            ++start;
        if (start == sides) {
            scratch.clear();
            for (const MapPoint& p : points)
                scratch.emplace_back(p.x, p.y);
            run(scratch, true);
            return;
        }
        ++start;
    }
    scratch.clear();
    for (std::size_t k = 0; k < sides; ++k) {
        // With five sides of which side 2 is the first one away, the order is 3, 4, 0, 1, 2, so a
        // run over the closing side stays in one piece.
        const std::size_t i = (start + k) % n;
        if (meets(i)) {
            if (scratch.empty())
                scratch.emplace_back(points[i].x, points[i].y);
            const MapPoint& b = points[(i + 1) % n];
            scratch.emplace_back(b.x, b.y);
        } else if (!scratch.empty()) {
            // The span points into scratch, which is cleared right after, so the callback must use
            // or copy the points before it returns.
            run(scratch, false);
            scratch.clear();
        }
    }
    // Only an open outline gets here with a run left: a closed one ends on the side that was away.
    if (!scratch.empty())
        run(scratch, false);
}

}  // namespace orv
