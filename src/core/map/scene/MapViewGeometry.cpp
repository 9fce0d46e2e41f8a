/*
 * Converts between hexes, map units and view points for each frame of the star map.
 * HexBoundsAccumulator gathers the systems' extent, fittedTransform turns that into a scale and
 * offset, and cullingRect, frameHexRange and hexAtViewPoint run a transform backwards to find what
 * lies under the view. They all rest on view = offset + scale × map and on the same hex radius, so
 * a change to either must reach all of them.
 */
#include "core/map/scene/MapViewGeometry.h"

#include "core/util/CheckedMath.h"

#include <algorithm>
#include <cmath>

namespace orv {

std::optional<MapRect> MapRect::bounding(std::span<const MapPoint> points) {
    if (points.empty())
        return std::nullopt;
    // Starts from the first point, not from zero, so that the origin is not drawn into a rectangle
    // that lies away from it.
    MapRect r{points[0].x, points[0].y, points[0].x, points[0].y, false};
    for (const MapPoint& p : points.subspan(1)) {
        r.minX = std::min(r.minX, p.x);
        r.minY = std::min(r.minY, p.y);
        r.maxX = std::max(r.maxX, p.x);
        r.maxY = std::max(r.maxY, p.y);
    }
    return r;
}

MapZoom MapZoom::at(double scale) {
    MapZoom z;
    z.scale = scale;
    z.hexRadius = kMapHexRadius * scale;
    z.gridDetail = z.hexRadius >= 12;
    z.names = z.hexRadius >= 18;
    // The font limit is the stricter one: at scale 0.35 the radius is 21 and names show, but a 3.5
    // point number does not; numbers start at scale 0.4.
    z.hexNumbers = z.names && 10 * scale >= 4;
    z.worldGlyphs = z.hexRadius >= 26;
    return z;
}

MapPoint mapCenter(const GalacticCoordinates& coordinates) {
    return HexLayout{kMapHexRadius}.center(coordinates);
}

MapPoint mapCenterOfGlobal(std::int64_t column, std::int64_t row) {
    const double x = 1.5 * kMapHexRadius * static_cast<double>(column);
    // Odd columns sit half a hex lower. The bit test also holds for negative columns, where a
    // remainder would give −1. Column 1, row 0 lies at x = 90, y ≈ 52.
    const double y =
        HexLayout::sqrt3() * kMapHexRadius * (static_cast<double>(row) + ((column & 1) != 0 ? 0.5 : 0.0));
    return {x, y};
}

void HexBoundsAccumulator::add(std::int64_t column, std::int64_t row) {
    // The first hex replaces the zero defaults; otherwise a lone system at column 40 would give
    // columns −2 to 42 instead of 38 to 42.
    if (!any_) {
        minColumn_ = maxColumn_ = column;
        minRow_ = maxRow_ = row;
        any_ = true;
        return;
    }
    minColumn_ = std::min(minColumn_, column);
    maxColumn_ = std::max(maxColumn_, column);
    minRow_ = std::min(minRow_, row);
    maxRow_ = std::max(maxRow_, row);
}

HexLayout::HexRange HexBoundsAccumulator::bounds() const {
    // A plain sum could overflow for coordinates near the ends of the 64-bit range.
    return {saturatingAdd(minColumn_, -kMapGridPadding), saturatingAdd(maxColumn_, kMapGridPadding),
            saturatingAdd(minRow_, -kMapGridPadding), saturatingAdd(maxRow_, kMapGridPadding)};
}

MapTransform fittedTransform(const HexLayout::HexRange& bounds, double viewWidth, double viewHeight) {
    const HexLayout layout{kMapHexRadius};
    const MapPoint a = layout.center(HexLayout::coordinatesFromGlobal(bounds.minColumn, bounds.minRow));
    const MapPoint b = layout.center(HexLayout::coordinatesFromGlobal(bounds.maxColumn, bounds.maxRow));
    const double minX = std::min(a.x, b.x) - kMapHexRadius;
    const double maxX = std::max(a.x, b.x) + kMapHexRadius;
    const double minY = std::min(a.y, b.y) - kMapHexRadius;
    const double maxY = std::max(a.y, b.y) + kMapHexRadius;
    const double width = maxX - minX;
    const double height = maxY - minY;
    // Written as a negation so that NaN sizes also end here, before the divisions.
    if (!(width > 0 && height > 0 && viewWidth > 0 && viewHeight > 0))
        return MapTransform{1, {0, 0}};
    // The smaller ratio fits both axes: an extent of 480 × 600 in a view of 1008 × 648 gives
    // min(960 / 480, 600 / 600) = 1.
    const double scale = std::min((viewWidth - 48) / width, (viewHeight - 48) / height);
    const double midX = (minX + maxX) / 2;
    const double midY = (minY + maxY) / 2;
    return MapTransform{scale, {viewWidth * 0.5 - midX * scale, viewHeight * 0.5 - midY * scale}};
}

MapRect cullingRect(const MapTransform& t, double viewWidth, double viewHeight) {
    if (!(t.scale > 0))
        return MapRect::everything();
    // The margin is in view points, hence added before dividing by the scale. At scale 2 it is
    // max(180, 200) = 200; with offset 100 and width 800, x runs from −150 to 450 in map units.
    const double m = std::max(1.5 * kMapHexRadius * t.scale, 200.0);
    const double x0 = (-m - t.offset.width) / t.scale;
    const double y0 = (-m - t.offset.height) / t.scale;
    const double x1 = (viewWidth + m - t.offset.width) / t.scale;
    const double y1 = (viewHeight + m - t.offset.height) / t.scale;
    return {std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1), false};
}

HexLayout::HexRange frameHexRange(const MapTransform& t, double viewWidth, double viewHeight,
                                  const HexLayout::HexRange& bounds) {
    const HexLayout::HexRange view = HexLayout{kMapHexRadius}.visibleRange(
        kMapGridPadding, viewWidth, viewHeight, t.scale, MapPoint{t.offset.width, t.offset.height});
    if (view.isEmpty() || bounds.isEmpty())
        return HexLayout::HexRange{};
    // The overlap of the two ranges: view columns 3 to 20 and bounds −5 to 5 leave 3 to 5. Ranges
    // that do not meet come out with a minimum above the maximum.
    return {std::max(view.minColumn, bounds.minColumn), std::min(view.maxColumn, bounds.maxColumn),
            std::max(view.minRow, bounds.minRow), std::min(view.maxRow, bounds.maxRow)};
}

ScaleRange scaleRangeForFit(double fittedScale) {
    // Keeps the lower limit above zero even for a fitted scale of zero or less.
    const double g = std::max(fittedScale, 0.0001);
    // Eight times the fit of a universe of many sectors stays short of the scale at which names
    // and world glyphs appear, so the map could never show them; it may always come as close as
    // the map of a single sector does.
    return {g * 0.4, std::max(g * 8, kClosestScale)};
}

GalacticCoordinates hexAtViewPoint(const MapTransform& t, MapPoint v) {
    // Avoids dividing by zero when the transform has no usable scale.
    const double s = t.scale > 0 ? t.scale : 1;
    return HexLayout{kMapHexRadius}.coordinatesAt({(v.x - t.offset.width) / s, (v.y - t.offset.height) / s});
}

}  // namespace orv
