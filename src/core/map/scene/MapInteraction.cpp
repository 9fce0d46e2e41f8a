/*
 * Turns pointer events into pan, zoom and click calls on a handler, and applies those to a map
 * transform. MapPointerInput holds the drag state between press, move and release;
 * MapTransformControl reads the transform, passes it through the pure functions here and writes
 * the result back.
 */
#include "core/map/scene/MapInteraction.h"

#include <algorithm>
#include <cmath>

namespace orv {

void MapPointerInput::scroll(double deltaY, MapPoint at) {
    // The exponential makes opposite scrolls cancel: +40 gives a factor of about 1.65, -40 about
    // 0.61, and their product is 1.
    if (handler_)
        handler_->zoom(std::exp(0.0125 * deltaY), at);
}

void MapPointerInput::magnify(double magnification, MapPoint at) {
    if (handler_)
        handler_->zoom(1 + magnification, at);
}

void MapPointerInput::press(MapPoint at, int clickCount) {
    if (clickCount == 2) {
        if (handler_)
            handler_->doubleClick();
        lastDragPoint_.reset();
    } else {
        lastDragPoint_ = at;
    }
    didDrag_ = false;
}

void MapPointerInput::move(MapPoint at) {
    if (lastDragPoint_) {
        const MapPoint delta{at.x - lastDragPoint_->x, at.y - lastDragPoint_->y};
        // A move that reports the same place does not count as a drag, so the release can still
        // click.
        if (delta.x != 0 || delta.y != 0)
            didDrag_ = true;
        if (handler_)
            handler_->pan(delta);
    }
    lastDragPoint_ = at;
}

void MapPointerInput::release(MapPoint at, int clickCount) {
    if (!didDrag_ && clickCount == 1 && handler_)
        handler_->click(at);
    lastDragPoint_.reset();
    didDrag_ = false;
}

std::optional<MapTransform> zoomedTransform(const MapTransform& t, double factor, MapPoint anchor,
                                            const ScaleRange& range) {
    const double s = t.scale;
    const double n = std::min(range.upper, std::max(range.lower, factor * s));
    if (n == s)
        return std::nullopt;
    // A scale of 0 or less (or not a number) read from a file has no point under the anchor to
    // keep: take the clamped scale and leave the offset.
    if (!(s > 0) || !std::isfinite(s))
        return MapTransform{n, t.offset};
    // Taken from the clamped scale, so the anchor also stays put at the range's limits. Scale 1,
    // offset 100, anchor 300 and factor 2 give 300 - 200 * 2 = -100; map point 200 is shown at 300
    // before and after.
    const double k = n / s;
    return MapTransform{
        n, {anchor.x - (anchor.x - t.offset.width) * k, anchor.y - (anchor.y - t.offset.height) * k}};
}

MapTransform pannedTransform(const MapTransform& t, MapPoint delta) {
    return MapTransform{t.scale, {t.offset.width + delta.x, t.offset.height + delta.y}};
}

// The functions read and write must be set, and scaleRange too for zoom; the on... callbacks may
// be empty.
void MapTransformControl::pan(MapPoint delta) {
    if (onInteract)
        onInteract();
    write(pannedTransform(read(), delta));
}

void MapTransformControl::zoom(double factor, MapPoint anchor) {
    const auto next = zoomedTransform(read(), factor, anchor, scaleRange());
    if (!next)
        return;
    if (onInteract)
        onInteract();
    write(*next);
}

void MapTransformControl::click(MapPoint point) {
    if (onClick)
        onClick(point);
}

void MapTransformControl::doubleClick() {
    if (onDoubleClick)
        onDoubleClick();
}

int ClickCounter::press(std::int64_t ms, MapPoint at) {
    // Measured from the previous press, not the first: with an interval of 400, presses at 0, 300
    // and 600 in one place count 1, 2, 3.
    const bool continues = count_ > 0 && ms - lastTime_ <= interval_ &&
                           std::hypot(at.x - lastPoint_.x, at.y - lastPoint_.y) <= distance_;
    count_ = continues ? count_ + 1 : 1;
    lastTime_ = ms;
    lastPoint_ = at;
    return count_;
}

double easeInOut(double p) {
    p = std::clamp(p, 0.0, 1.0);
    return p * p * (3 - 2 * p);
}

// The fraction is not clamped here: values outside 0 to 1 run past the end points.
MapTransform interpolatedTransform(const MapTransform& a, const MapTransform& b, double t) {
    const auto mix = [t](double x, double y) { return x + (y - x) * t; };
    return MapTransform{mix(a.scale, b.scale),
                        {mix(a.offset.width, b.offset.width), mix(a.offset.height, b.offset.height)}};
}

}  // namespace orv
