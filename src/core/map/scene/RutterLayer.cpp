/*
 * Turns rutters into segments and segments into scene lines. rutterSegments() groups the rutters
 * by their unordered pair of hexes and has routeLines() settle how each group looks, which needs
 * no zoom or view. addRutterSegments() then places those lines for one transform and adds the
 * distance capsules.
 */
#include "core/map/scene/RutterLayer.h"

#include <cmath>
#include <string>
#include <unordered_map>

namespace orv {

namespace {

constexpr double kMainWidth = 3.0;
constexpr double kOtherWidth = 1.8;

DrawnLine drawnLine(const RutterLook& r, double side) {
    return {sceneColor(r.color), r.mainTradeRoute ? kMainWidth : kOtherWidth, side};
}

}  // namespace

RouteKey RouteKey::of(const GalacticCoordinates& start, const GalacticCoordinates& end) {
    const std::int64_t cs = HexLayout::globalColumn(start);
    const std::int64_t ce = HexLayout::globalColumn(end);
    // Ordering the ends gives both directions of travel one key: a rutter from column 5 to column
    // 3 and one from 3 to 5 both start at column 3.
    const bool startFirst = cs < ce || (cs == ce && HexLayout::globalRow(start) <= HexLayout::globalRow(end));
    return startFirst ? RouteKey{start, end} : RouteKey{end, start};
}

RutterLook rutterLook(const VelmariUniverse& universe, const Rutter& rutter) {
    const Faction* f = universe.factionOfRutter(rutter);
    return {f ? f->color : FactionColor::grey, rutter.mainTradeRoute};
}

bool rutterColorPrecedes(FactionColor a, FactionColor b) {
    return toString(a) < toString(b);
}

RouteLines routeLines(std::span<const RutterLook> rutters) {
    RouteLines out;
    if (rutters.empty())
        return out;
    bool severalColors = false;
    bool anyMain = false;
    for (const RutterLook& r : rutters) {
        severalColors = severalColors || r.color != rutters.front().color;
        anyMain = anyMain || r.mainTradeRoute;
    }
    // One shared colour gives a single centred line, however many rutters there are; one main
    // route among them is enough to widen it.
    if (!severalColors) {
        out.lines[0] = {sceneColor(rutters.front().color), anyMain ? kMainWidth : kOtherWidth, 0};
        out.count = 1;
        out.capsuleOutline = sceneColor(rutters.front().color);
        return out;
    }
    if (rutters.size() == 2) {
        // Sorting by colour name makes the sides independent of the order of the rutters. Each
        // line keeps the width of its own rutter.
        const bool swap = rutterColorPrecedes(rutters[1].color, rutters[0].color);
        out.lines[0] = drawnLine(rutters[swap ? 1 : 0], -1);
        out.lines[1] = drawnLine(rutters[swap ? 0 : 1], +1);
        out.count = 2;
        out.capsuleOutline = MapColors::brown;
        return out;
    }
    // Three or more rutters in different colours share one line. Without a main route it is brown
    // and thin; otherwise it takes the colour of the main route whose colour name sorts first.
    if (!anyMain) {
        out.lines[0] = {MapColors::brown, kOtherWidth, 0};
        out.count = 1;
        out.capsuleOutline = MapColors::brown;
        return out;
    }
    const RutterLook* chosen = nullptr;
    for (const RutterLook& r : rutters)
        if (r.mainTradeRoute && (!chosen || rutterColorPrecedes(r.color, chosen->color)))
            chosen = &r;
    out.lines[0] = {sceneColor(chosen->color), kMainWidth, 0};
    out.count = 1;
    out.capsuleOutline = sceneColor(chosen->color);
    return out;
}

std::vector<RutterSegment> rutterSegments(const VelmariUniverse& universe,
                                          std::span<const std::size_t> rutters,
                                          const std::function<bool(const GalacticCoordinates&)>& isOccupied) {
    std::unordered_map<RouteKey, std::size_t> slot;
    std::vector<RouteKey> keys;
    std::vector<std::vector<RutterLook>> looks;
    const auto& all = universe.rutters();
    for (std::size_t index : rutters) {
        const Rutter& r = all[index];
        const RouteKey key = RouteKey::of(r.start, r.end);
        // keys.size() is the position a new key is about to take in both `keys` and `looks`. The
        // map only finds that position; the vectors keep the order of first occurrence, so the
        // result does not depend on hashing.
        auto [it, inserted] = slot.try_emplace(key, keys.size());
        if (inserted) {
            keys.push_back(key);
            looks.emplace_back();
        }
        looks[it->second].push_back(rutterLook(universe, r));
    }
    std::vector<RutterSegment> segments;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const RouteKey& key = keys[i];
        if (!isOccupied(key.a) || !isOccupied(key.b))
            continue;
        segments.push_back(RutterSegment{key, mapCenter(key.a), mapCenter(key.b), routeLines(looks[i]),
                                         HexLayout::distance(key.a, key.b)});
    }
    return segments;
}

void addRutterSegments(MapScene& scene, std::span<const RutterSegment> segments, const MapTransform& t,
                       const MapZoom& zoom, const MapRect& visible, bool showDistances) {
    // One hex height in view units. Taking it off the distance between the centres leaves half a
    // hex free at each end.
    const double gap = HexLayout::sqrt3() * kMapHexRadius * t.scale;
    for (const RutterSegment& s : segments) {
        const std::array<MapPoint, 2> ends{s.a, s.b};
        if (!MapRect::bounding(ends)->widened(kMapHexRadius).intersects(visible))
            continue;
        const MapPoint pa = toView(t, s.a);
        const MapPoint pb = toView(t, s.b);
        const double dx = pb.x - pa.x;
        const double dy = pb.y - pa.y;
        const double length = std::hypot(dx, dy);
        // Both ends in one hex give length 0, which would divide by zero below; the negated test
        // also catches NaN.
        if (!(length > 0))
            continue;
        // With a gap of 100, centres 250 apart get a line of 150. Centres 105 apart would leave 5,
        // so the minimum of 14 applies.
        const double drawn = std::max(length - gap, 14.0);
        const MapPoint u{dx / length, dy / length};
        const MapPoint mid{(pa.x + pb.x) / 2, (pa.y + pb.y) / 2};
        for (const DrawnLine& line : s.lines.drawn()) {
            // The shift is at right angles to the line: for u = (1, 0), sides -1 and +1 move it by
            // -3 and +3 in y, so a pair lies 6 apart. RouteKey fixes which end is `a`, so a side
            // does not flip with the direction of a rutter.
            const MapPoint shift{-u.y * 3 * line.side, u.x * 3 * line.side};
            const ScenePathGeometry g = scene.beginGeometry();
            scene.addSubpath({MapPoint{mid.x - u.x * drawn / 2 + shift.x, mid.y - u.y * drawn / 2 + shift.y},
                              MapPoint{mid.x + u.x * drawn / 2 + shift.x, mid.y + u.y * drawn / 2 + shift.y}},
                             false);
            scene.addPath(SceneRole::rutterLine, scene.endGeometry(g), std::nullopt,
                          SceneStroke{line.color, line.width});
        }
        if (zoom.gridDetail && showDistances && s.distance >= 2) {
            scene.add(SceneText{
                SceneRole::rutterDistance, std::to_string(s.distance),
                SceneFont{SceneFontFamily::system, 10, SceneFontWeight::semibold}, MapColors::white, mid,
                TextAnchor::center, 0,
                SceneBadge{3, MapColors::black.withAlpha(0.65f), SceneStroke{s.lines.capsuleOutline, 1}}});
        }
    }
}

}  // namespace orv
