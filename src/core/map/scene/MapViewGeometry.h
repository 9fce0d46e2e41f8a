#pragma once
// The star map's frame geometry: map radius and zoom thresholds, the systems' hex bounds, the
// fitted transform, the culling rectangle and the range of hexes under the view.

#include "core/map/MapTransform.h"
#include "core/model/GalacticCoordinates.h"
#include "core/model/HexLayout.h"
#include "core/model/MapPoint.h"

#include <cstdint>
#include <optional>
#include <span>

namespace orv {

// The map places hexes at this radius, in map units.
inline constexpr double kMapHexRadius = 60.0;
// Hexes added on every side of the systems' hex bounds.
inline constexpr std::int64_t kMapGridPadding = 2;

// A rectangle in map or view space; an infinite one contains and meets everything.
struct MapRect {
    double minX = 0;
    double minY = 0;
    double maxX = 0;
    double maxY = 0;
    bool infinite = false;

    static MapRect everything() { return {0, 0, 0, 0, true}; }
    // The smallest rectangle around the points; none for no points.
    static std::optional<MapRect> bounding(std::span<const MapPoint> points);

    bool contains(MapPoint p) const {
        return infinite || (p.x >= minX && p.x <= maxX && p.y >= minY && p.y <= maxY);
    }
    bool intersects(const MapRect& o) const {
        return infinite || o.infinite ||
               (minX <= o.maxX && o.minX <= maxX && minY <= o.maxY && o.minY <= maxY);
    }
    MapRect widened(double by) const {
        return infinite ? *this : MapRect{minX - by, minY - by, maxX + by, maxY + by, false};
    }
    friend bool operator==(const MapRect&, const MapRect&) = default;
};

// What the on-screen hex radius r = 60 × scale allows to be drawn; every threshold inclusive.
struct MapZoom {
    double scale = 1;
    double hexRadius = kMapHexRadius;  // r, in points
    bool gridDetail = false;           // r ≥ 12: grid, subsector outlines, layer names
    bool names = false;                // r ≥ 18: system names (and hex numbers)
    bool hexNumbers = false;           // names, and the number font (10 × scale) at least 4 points
    bool worldGlyphs = false;          // r ≥ 26

    static MapZoom at(double scale);
};

inline MapPoint toView(const MapTransform& t, MapPoint p) {
    return {t.offset.width + t.scale * p.x, t.offset.height + t.scale * p.y};
}

// Centre of a hex at the map's radius.
MapPoint mapCenter(const GalacticCoordinates& coordinates);
MapPoint mapCenterOfGlobal(std::int64_t globalColumn, std::int64_t globalRow);

// Global column and row bounds of the coordinates, widened by the grid padding; (−2, 2, −2, 2)
// for none.
class HexBoundsAccumulator {
public:
    void add(std::int64_t globalColumn, std::int64_t globalRow);
    void add(const GalacticCoordinates& c) { add(HexLayout::globalColumn(c), HexLayout::globalRow(c)); }
    HexLayout::HexRange bounds() const;

private:
    bool any_ = false;
    std::int64_t minColumn_ = 0;
    std::int64_t maxColumn_ = 0;
    std::int64_t minRow_ = 0;
    std::int64_t maxRow_ = 0;
};

// The transform that fits the bounds' corner hexes, with one hex radius of margin, into the
// view less 24 points on each side of the tighter axis; scale 1 and offset 0 for an empty view.
MapTransform fittedTransform(const HexLayout::HexRange& bounds, double viewWidth, double viewHeight);

// The view widened by max(1.5 r, 200) points on every side, in map space; everything when the
// scale is not positive.
MapRect cullingRect(const MapTransform& transform, double viewWidth, double viewHeight);

// Hexes under the view (plus 2) that also lie within the bounds; empty when either is.
HexLayout::HexRange frameHexRange(const MapTransform& transform, double viewWidth, double viewHeight,
                                  const HexLayout::HexRange& bounds);

// A scale pan and zoom may always reach: hexes of 120 points, names and world glyphs shown.
inline constexpr double kClosestScale = 2;

// The scales pan and zoom may reach, bounds included: 0.4 to 8 times the fitted scale, and at
// least up to kClosestScale.
struct ScaleRange {
    double lower = 0;
    double upper = 0;
    double clamp(double s) const { return s < lower ? lower : (s > upper ? upper : s); }
    friend bool operator==(const ScaleRange&, const ScaleRange&) = default;
};
ScaleRange scaleRangeForFit(double fittedScale);

// The hex under a view point.
GalacticCoordinates hexAtViewPoint(const MapTransform& transform, MapPoint viewPoint);

}  // namespace orv
