#pragma once
// Pointer input of the star map as plain events: a press with its click count, moves while
// pressed, a release, vertical scrolling and pinch magnification. MapPointerInput turns them
// into pan, zoom, click and double click; MapTransformControl applies pan and zoom to a
// transform kept within a scale range. ClickCounter gives presses their click count from the
// times and places of the presses, for toolkits that report only single and double clicks.

#include "core/map/MapTransform.h"
#include "core/map/scene/MapViewGeometry.h"
#include "core/model/MapPoint.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace orv {

class MapInteractionHandler {
public:
    virtual ~MapInteractionHandler() = default;
    virtual void pan(MapPoint delta) = 0;
    virtual void zoom(double factor, MapPoint anchor) = 0;
    virtual void click(MapPoint point) = 0;
    virtual void doubleClick() = 0;
};

class MapPointerInput {
public:
    // Events are ignored (the drag state still kept) while there is no handler.
    void setHandler(MapInteractionHandler* handler) { handler_ = handler; }

    // Positive deltas zoom in: by e^(0.0125 × deltaY) about the point.
    void scroll(double deltaY, MapPoint at);
    // Zooms by 1 + magnification about the point.
    void magnify(double magnification, MapPoint at);
    // The second press of a double click resets the view and starts no drag.
    void press(MapPoint at, int clickCount);
    void move(MapPoint at);
    // A release clicks only after a single press that did not move.
    void release(MapPoint at, int clickCount);

    bool dragging() const { return lastDragPoint_.has_value(); }

private:
    MapInteractionHandler* handler_ = nullptr;
    std::optional<MapPoint> lastDragPoint_;
    bool didDrag_ = false;
};

// A zoom by `factor` about `anchor`, the scale kept within the range; none when the scale
// would not change.
std::optional<MapTransform> zoomedTransform(const MapTransform& t, double factor, MapPoint anchor,
                                            const ScaleRange& range);
MapTransform pannedTransform(const MapTransform& t, MapPoint delta);

// Applies pan and zoom to a transform read and written through two functions, and passes
// clicks on.
class MapTransformControl final : public MapInteractionHandler {
public:
    std::function<MapTransform()> read;
    std::function<void(const MapTransform&)> write;
    std::function<ScaleRange()> scaleRange;
    std::function<void(MapPoint)> onClick;
    std::function<void()> onDoubleClick;
    std::function<void()> onInteract;  // before every pan and every zoom that changes the scale

    void pan(MapPoint delta) override;
    void zoom(double factor, MapPoint anchor) override;
    void click(MapPoint point) override;
    void doubleClick() override;
};

// Counts consecutive presses at about the same place within the double-click interval.
class ClickCounter {
public:
    ClickCounter(std::int64_t intervalMilliseconds, double distance)
        : interval_(intervalMilliseconds), distance_(distance) {}
    // The click count of a press at `at` at time `ms`.
    int press(std::int64_t ms, MapPoint at);

private:
    std::int64_t interval_;
    double distance_;
    int count_ = 0;
    std::int64_t lastTime_ = 0;
    MapPoint lastPoint_;
};

// Ease-in-out timing of the reset animation: 0 at 0, 1 at 1, slow at both ends.
double easeInOut(double progress);
// The transform a fraction `t` of the way from `from` to `to`, each field moving linearly.
MapTransform interpolatedTransform(const MapTransform& from, const MapTransform& to, double t);

}  // namespace orv
