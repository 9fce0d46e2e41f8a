/*
 * Adds nebulae, regions and free labels to a scene, converting map positions to view points
 * through the frame's transform. Clouds and outlines go into layers that carry a content key and
 * the current offset as origin, so their pictures can outlast a pan. Names are added after their
 * layer has ended and stay out of those pictures. The cache keys must therefore cover whatever
 * changes a layer's look, apart from the offset.
 */
#include "core/map/scene/MapLayers.h"

#include "core/model/HexCorner.h"
#include "core/util/CheckedMath.h"
#include "core/util/HashCombine.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace orv {

SceneColor nebulaColor(NebulaType type) {
    switch (type) {
        case NebulaType::emission:
            return MapColors::yellow;
        case NebulaType::reflection:
            return MapColors::green;
        case NebulaType::dark:
            return {0.94f, 0.94f, 0.94f, 1};
        case NebulaType::planetary:
            return MapColors::blue;
        case NebulaType::supernovaRemnant:
            return MapColors::red;
    }
    return MapColors::yellow;
}

// The name is left out because it is drawn outside the layer, and the offset because the layer
// carries it as its origin. A new property that alters the cloud has to be hashed here too.
std::uint64_t nebulaCloudKey(const Nebula& nebula, double scale) {
    std::size_t seed = std::hash<NebulaType>{}(nebula.type);
    // Hashes the exact bits, so even the smallest change of scale gives different input to the
    // key.
    hashCombine(seed, std::bit_cast<std::uint64_t>(scale));
    hashCombine(seed, nebula.hexes.size());
    for (const GalacticCoordinates& c : nebula.hexes)
        hashField(seed, c);
    // Zero is never returned as a key; a hash of 0 becomes 1.
    return seed == 0 ? 1 : seed;
}

void addNebulae(MapScene& scene, std::span<const Nebula* const> nebulae, const MapTransform& t,
                const MapZoom& zoom) {
    const double r = zoom.hexRadius;
    // Text shrinks with the map only down to size 10: scale 2 gives 24, scale 0.5 gives 10 instead
    // of 6.
    const SceneFont font{SceneFontFamily::display, std::max(12 * t.scale, 10.0)};
    for (const Nebula* nebula : nebulae) {
        // This also keeps the mean below from dividing by zero.
        if (nebula->hexes.empty())
            continue;
        const SceneColor color = nebulaColor(nebula->type);
        // Opaque discs in a layer drawn at 0.3: overlaps make one even cloud, not darker spots.
        const std::size_t layer =
            scene.beginLayer(SceneLayer{SceneRole::nebulaCloud, 0.3, r / 2, nebulaCloudKey(*nebula, t.scale),
                                        MapPoint{t.offset.width, t.offset.height}});
        // Summed in view points while the discs are added, so the name's place needs no second
        // pass or conversion.
        double sumX = 0;
        double sumY = 0;
        for (const GalacticCoordinates& hex : nebula->hexes) {
            const MapPoint c = toView(t, mapCenter(hex));
            sumX += c.x;
            sumY += c.y;
            scene.add(SceneEllipse{SceneRole::nebulaCloud, c, r, r, 0, color, std::nullopt});
        }
        scene.endLayer(layer);
        if (zoom.gridDetail) {
            const double n = static_cast<double>(nebula->hexes.size());
            scene.add(sceneText(SceneRole::nebulaName, nebula->name.empty() ? "Unnamed Nebula" : nebula->name,
                                font, color.withAlpha(0.9f), {sumX / n, sumY / n}));
        }
    }
}

std::uint64_t regionPictureKey(const Region& region, double scale) {
    std::size_t seed = std::hash<FactionColor>{}(region.color);
    // The closed flag belongs in the key because it decides both the last edge and the fill.
    hashCombine(seed, region.closed ? 1 : 2);
    hashCombine(seed, std::bit_cast<std::uint64_t>(scale));
    hashCombine(seed, region.anchors.size());
    for (const RegionAnchor& a : region.anchors) {
        hashField(seed, a.hex);
        hashField(seed, a.corner);
    }
    return seed == 0 ? 1 : seed;
}

MapPoint anchorCornerPoint(const RegionAnchor& anchor) {
    const HexLayout::Cube cell = HexLayout::axial(anchor.hex);
    // Brings any corner number into 0 to 5. The remainder keeps the sign in C++, so -1 gives -1
    // and then 5, while 8 gives 2.
    const std::int64_t m = anchor.corner % 6;
    const auto c = static_cast<std::size_t>(m < 0 ? m + 6 : m);
    const auto next = [&](std::size_t d) {
        // Wrapping addition keeps cells at the end of the integer range from overflowing, which
        // would be undefined for signed values.
        return HexLayout::Cube{wrappingAdd(cell.x, kHexCubeDirections[d].x),
                               wrappingAdd(cell.z, kHexCubeDirections[d].z)};
    };
    // A corner touches the cell itself and the neighbours in directions c and c - 1. Adding 5
    // before the remainder steps back without going negative: corner 0 uses directions 0 and 5.
    const HexCorner corner = HexCorner::of(cell, next(c), next((c + 5) % 6));
    return hexCentroid(corner.cells, kMapHexRadius);
}

void addRegions(MapScene& scene, std::span<const Region* const> regions, const RegionBorderCache& borders,
                const MapTransform& t, const MapZoom& zoom, const MapRect& visible) {
    const SceneFont font{SceneFontFamily::display, std::max(12 * t.scale, 18.0)};
    std::vector<MapPoint> anchorPoints;
    for (const Region* region : regions) {
        if (region->anchors.size() < 2)
            continue;
        // One buffer serves all regions to save allocations, so it must be emptied for each.
        anchorPoints.clear();
        for (const RegionAnchor& a : region->anchors)
            anchorPoints.push_back(anchorCornerPoint(a));
        // A cheap test on the anchors alone, made before the outline is looked up. With two or
        // more points the bounding box exists. A region that fails loses its name as well.
        if (!MapRect::bounding(anchorPoints)->widened(kMapHexRadius).intersects(visible))
            continue;
        // Outlines are only looked up here, not computed; a region without one is left out of this
        // frame.
        const std::vector<MapPoint>* outline = borders.find(*region);
        if (!outline || outline->size() < 2)
            continue;

        SceneLayer picture;
        picture.role = SceneRole::regionOutline;
        picture.cacheKey = regionPictureKey(*region, t.scale);
        picture.cacheOrigin = {t.offset.width, t.offset.height};
        const std::size_t layer = scene.beginLayer(picture);
        const ScenePathGeometry g = scene.beginGeometry();
        scene.beginSubpath();
        for (const MapPoint& p : *outline)
            scene.addPoint(toView(t, p));
        scene.endSubpath(region->closed);
        const ScenePathGeometry geometry = scene.endGeometry(g);
        const SceneColor color = sceneColor(region->color);
        SceneStroke shadow{MapColors::black.withAlpha(0.5f), 4, LineCap::round, LineJoin::round, 10};
        SceneStroke line{color, 2.5, LineCap::round, LineJoin::round, 10};
        // The wide dark stroke and the fill go first, the coloured line on top. With widths 4 and
        // 2.5, the shadow shows 0.75 on each side; the reverse order would cover the line.
        scene.addPath(SceneRole::regionOutline, geometry,
                      region->closed ? std::optional<SceneColor>(color.withAlpha(0.25f)) : std::nullopt,
                      shadow);
        scene.addPath(SceneRole::regionOutline, geometry, std::nullopt, line);
        scene.endLayer(layer);

        if (zoom.gridDetail) {
            MapPoint at;
            if (region->labelCoordinates) {
                at = mapCenter(*region->labelCoordinates);
            } else {
                // The mean is taken in map space, unlike the nebula's, and converted once when the
                // name is added. At least two anchors are certain here.
                for (const MapPoint& p : anchorPoints) {
                    at.x += p.x;
                    at.y += p.y;
                }
                at = {at.x / static_cast<double>(anchorPoints.size()),
                      at.y / static_cast<double>(anchorPoints.size())};
            }
            scene.add(sceneText(SceneRole::regionName, region->name.empty() ? "Unnamed Region" : region->name,
                                font, color, toView(t, at)));
        }
    }
}

void addLabels(MapScene& scene, std::span<const StarmapLabel* const> labels, const MapTransform& t) {
    for (const StarmapLabel* label : labels) {
        if (label->text.empty())
            continue;
        const SceneFont font{SceneFontFamily::display, std::max(t.scale * label->size, 18.0)};
        const MapPoint p = toView(t, mapCenter(label->position));
        // The shadow's (1, 1) offset turns with the text.
        const double c = std::cos(label->angle);
        const double s = std::sin(label->angle);
        // Added before the text so that the text covers it. At angle 0 the offset is (1, 1); at a
        // quarter turn c is 0 and s is 1, which gives (-1, 1).
        scene.add(sceneText(SceneRole::labelShadow, label->text, font, MapColors::black.withAlpha(0.6f),
                            {p.x + c - s, p.y + s + c}, TextAnchor::center, label->angle));
        scene.add(sceneText(SceneRole::label, label->text, font, sceneColor(label->color), p,
                            TextAnchor::center, label->angle));
    }
}

}  // namespace orv
