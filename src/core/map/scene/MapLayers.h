#pragma once
// The nebula, region and label layers of the star map: what each draws of its records, given
// the frame's transform, zoom and (for regions) the visible map rectangle.

#include "core/map/scene/MapScene.h"
#include "core/map/scene/MapViewGeometry.h"
#include "core/map/scene/RegionBorderCache.h"
#include "core/regions/Nebula.h"
#include "core/regions/Region.h"
#include "core/regions/StarmapLabel.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace orv {

SceneColor nebulaColor(NebulaType type);
// Identifies a nebula's blurred cloud at one scale: equal for equal hexes, type and scale.
std::uint64_t nebulaCloudKey(const Nebula& nebula, double scale);

// Each nebula with hexes: a blurred cloud of discs of the hex radius over its hexes, and with
// grid detail its name over the mean of their centres. No culling.
void addNebulae(MapScene& scene, std::span<const Nebula* const> nebulae, const MapTransform& transform,
                const MapZoom& zoom);

// Identifies a region's outline picture at one scale: equal for equal anchors, closed flag,
// colour and scale.
std::uint64_t regionPictureKey(const Region& region, double scale);

// The point (map space) where the three hexes around the anchor's corner meet.
MapPoint anchorCornerPoint(const RegionAnchor& anchor);

// Each region with two or more anchors near the visible rectangle whose outline is ready:
// filled when closed, outlined twice (in a layer a renderer may keep as a picture while the
// view only moves), named with grid detail.
void addRegions(MapScene& scene, std::span<const Region* const> regions, const RegionBorderCache& borders,
                const MapTransform& transform, const MapZoom& zoom, const MapRect& visible);

// Each label with text: a shadow and the text, turned by the label's angle, at every zoom.
void addLabels(MapScene& scene, std::span<const StarmapLabel* const> labels, const MapTransform& transform);

}  // namespace orv
