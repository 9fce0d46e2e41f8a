#pragma once
// A point in map space: x grows to the right, y downwards, in map points.

namespace orv {

struct MapPoint {
    double x = 0.0;
    double y = 0.0;

    friend bool operator==(const MapPoint&, const MapPoint&) = default;
};

}  // namespace orv
