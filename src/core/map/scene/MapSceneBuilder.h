#pragma once
// Turns the open universe (through its StarMapIndex and region border cache), the selected
// campaign's location, the view size and the transform into one frame of the star map, bottom
// to top: nebulae; the hex grid with its numbers; the campaign's location; subsector and sector
// outlines with their letters and codes; regions; rutters; systems; labels.
//
// Everything is in view coordinates, culled to what the view (widened by max(1.5 r, 200)
// points) can show, so a frame's cost follows what is on screen, not the size of the universe.

#include "core/map/scene/MapScene.h"
#include "core/map/scene/MapViewGeometry.h"
#include "core/map/scene/MapVisibility.h"
#include "core/map/scene/RegionBorderCache.h"
#include "core/map/scene/StarMapIndex.h"
#include "core/universe/VelmariUniverse.h"

#include <optional>
#include <vector>

namespace orv {

struct MapFrame {
    double viewWidth = 0;
    double viewHeight = 0;
    MapTransform transform;  // the effective one (see effectiveTransform)
    // The selected campaign's location hex, when that campaign belongs to this universe.
    std::optional<GalacticCoordinates> campaignLocation;
    SceneColor campaignLocationColor = MapColors::groupLocation;
    // A part of a larger view, drawn alone: systems are built as far as they can reach into it
    // (names by their length, the rest within 1.5 r), not to the whole margin a view leaves.
    bool part = false;
};

// The fitted transform of the visible systems in a view of that size.
MapTransform fittedTransform(const StarMapIndex& index, double viewWidth, double viewHeight);
// The universe's stored transform, or the fitted one while none is stored.
MapTransform effectiveTransform(const VelmariUniverse& universe, const StarMapIndex& index, double viewWidth,
                                double viewHeight);

class MapSceneBuilder {
public:
    // All three must outlive the builder; the index must be refreshed before each build.
    MapSceneBuilder(const VelmariUniverse& universe, const StarMapIndex& index,
                    const RegionBorderCache& borders);

    // Clears `scene` and fills it with the frame.
    void build(const MapFrame& frame, MapScene& scene);
    // Clears `scene` and adds what the frame draws of this system alone (nothing when it is
    // hidden), or of the campaign location alone: to measure where a change of it is drawn.
    void buildSystem(const MapFrame& frame, const StarMapIndex::System& system, MapScene& scene);
    void buildCampaignLocation(const MapFrame& frame, MapScene& scene);

private:
    void addGrid(MapScene& scene, const MapTransform& t, const MapZoom& zoom,
                 const HexLayout::HexRange& range);
    void addCampaignLocation(MapScene& scene, const MapFrame& frame);
    void addOutlines(MapScene& scene, const MapTransform& t, const MapZoom& zoom, const MapFrame& frame);
    void addSystems(MapScene& scene, const MapTransform& t, const MapZoom& zoom, const MapRect& visible,
                    bool part);
    // What every system of a frame shares: the settings read once per frame.
    struct SystemLook {
        bool glyphs = false;
        bool referee = false;
        TradeClassMask filter = 0;
    };
    SystemLook systemLook(const MapZoom& zoom) const;
    static void addOneSystem(MapScene& scene, const StarMapIndex::System& s, const MapTransform& t,
                             const MapZoom& zoom, const SystemLook& look);

    const VelmariUniverse& universe_;
    const StarMapIndex& index_;
    const RegionBorderCache& borders_;
    // Scratch lists reused from frame to frame.
    std::vector<std::uint32_t> systems_;
    std::vector<const Nebula*> nebulae_;
    std::vector<const Region*> regions_;
    std::vector<const StarmapLabel*> labels_;
};

}  // namespace orv
