#pragma once
// The rutter layer: rutters joining the same two hexes, in either direction, share one segment,
// drawn as one line, two lines side by side, or one contested line, with an optional capsule
// giving the segment's length in parsecs.

#include "core/map/scene/MapScene.h"
#include "core/map/scene/MapViewGeometry.h"
#include "core/universe/VelmariUniverse.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace orv {

// The unordered pair of a segment's hexes: `a` has the smaller global column, or on equal
// columns the smaller or equal global row (the start when both are equal).
struct RouteKey {
    GalacticCoordinates a;
    GalacticCoordinates b;

    static RouteKey of(const GalacticCoordinates& start, const GalacticCoordinates& end);
    friend bool operator==(const RouteKey&, const RouteKey&) = default;
};

// What routeLines reads of a rutter: its faction's palette entry (grey when the faction is
// gone) and its main-route flag.
struct RutterLook {
    FactionColor color = FactionColor::grey;
    bool mainTradeRoute = false;
};
RutterLook rutterLook(const VelmariUniverse& universe, const Rutter& rutter);

// The raw name of the first colour sorts strictly before the second's ("blue" < "blueWhite").
bool rutterColorPrecedes(FactionColor a, FactionColor b);

// One line of a segment: `side` −1, 0 or +1 is its slot across the segment, 3 points per unit.
struct DrawnLine {
    SceneColor color;
    double width = 1.8;
    double side = 0;
    friend bool operator==(const DrawnLine&, const DrawnLine&) = default;
};

struct RouteLines {
    std::array<DrawnLine, 2> lines{};
    std::uint8_t count = 0;
    SceneColor capsuleOutline;

    std::span<const DrawnLine> drawn() const { return {lines.data(), count}; }
    friend bool operator==(const RouteLines&, const RouteLines&) = default;
};
// The lines of one segment from its rutters in their order (at least one).
RouteLines routeLines(std::span<const RutterLook> rutters);

// One segment between two occupied hexes, with what drawing needs of it.
struct RutterSegment {
    RouteKey key;
    MapPoint a;  // map centres of key.a and key.b
    MapPoint b;
    RouteLines lines;
    std::int64_t distance = 0;  // parsecs
    friend bool operator==(const RutterSegment&, const RutterSegment&) = default;
};

// Groups the given rutters (indices into the universe's rutters) by their key, in the order the
// keys first occur, and keeps the segments whose two hexes both hold a saved system.
std::vector<RutterSegment> rutterSegments(const VelmariUniverse& universe,
                                          std::span<const std::size_t> rutters,
                                          const std::function<bool(const GalacticCoordinates&)>& isOccupied);

// Draws the segments that meet the visible map rectangle; capsules need the zoom's grid detail
// and `showDistances`, and a distance of at least 2.
void addRutterSegments(MapScene& scene, std::span<const RutterSegment> segments,
                       const MapTransform& transform, const MapZoom& zoom, const MapRect& visible,
                       bool showDistances);

}  // namespace orv

template <>
struct std::hash<orv::RouteKey> {
    std::size_t operator()(const orv::RouteKey& k) const noexcept {
        std::size_t seed = std::hash<orv::GalacticCoordinates>{}(k.a);
        orv::hashField(seed, k.b);
        return seed;
    }
};
