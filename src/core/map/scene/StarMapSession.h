#pragma once
// The star map screen's state over one open universe: the caches a frame needs (index and
// region borders, kept up to date from the universe's changes, and shared with the screens built
// before and after this one), the view size, the pointer input
// wired to the universe's stored transform, the selected hex, and the frame it builds.
//
// Pan and zoom write the universe's mapTransform and never ask for a save; a double click asks
// the screen to animate back to the fitted view (resetToFit ends that); a click selects the
// visible system under the pointer or clears the selection.
//
// The selected hex stays stored while its system is hidden; selectedVisibleSystem() is the
// system the card shows.

#include "core/map/scene/MapInteraction.h"
#include "core/map/scene/MapSceneBuilder.h"
#include "core/map/scene/MapVisibility.h"
#include "core/map/scene/RegionBorderCache.h"
#include "core/map/scene/StarMapCaches.h"
#include "core/map/scene/StarMapIndex.h"
#include "core/universe/VelmariUniverse.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace orv {

class StarMapSession {
public:
    // Region outlines are traced through `runner`; `stillWanted` drops traces finished after the
    // universe stopped being the open one.
    StarMapSession(std::shared_ptr<VelmariUniverse> universe, TaskRunner& runner,
                   TaskRunner::StillWanted stillWanted = {});
    // Over caches that outlive the session (those of the open universe).
    explicit StarMapSession(std::shared_ptr<StarMapCaches> caches);
    ~StarMapSession();
    StarMapSession(const StarMapSession&) = delete;
    StarMapSession& operator=(const StarMapSession&) = delete;

    VelmariUniverse& universe() { return *universe_; }
    const std::shared_ptr<VelmariUniverse>& universePointer() const { return universe_; }
    // Brought up to date on each call.
    const StarMapIndex& index();
    const RegionBorderCache& borders() const { return caches_->borders(); }

    void setViewSize(double width, double height);
    double viewWidth() const { return width_; }
    double viewHeight() const { return height_; }

    // None when some system is visible.
    std::optional<MapEmptyState> emptyState();
    MapTransform fittedTransform();
    // The stored transform, or the fit while none is stored.
    MapTransform effectiveTransform();
    ScaleRange scaleRange();

    // Pointer events in view points go here.
    MapPointerInput& pointer() { return pointer_; }

    const std::optional<GalacticCoordinates>& selectedCoordinate() const { return selected_; }
    // The selected system while it is visible, else null.
    const HexData* selectedVisibleSystem();
    void setSelectedCoordinate(std::optional<GalacticCoordinates> coordinates);
    // Ends a reset: the stored transform becomes none, so the map follows the fit again.
    void resetToFit();

    // The frame at the effective transform, or at `shown` while an animation runs.
    MapFrame frame(std::optional<GalacticCoordinates> campaignLocation, SceneColor campaignColor,
                   std::optional<MapTransform> shown = std::nullopt);
    // Builds that frame.
    const MapScene& buildFrame(std::optional<GalacticCoordinates> campaignLocation, SceneColor campaignColor,
                               std::optional<MapTransform> shown = std::nullopt);
    const MapScene& scene() const { return scene_; }
    // Builds any frame (a part of the view) into `scene`; see MapSceneBuilder for the other two.
    void build(const MapFrame& frame, MapScene& scene);
    void buildSystem(const MapFrame& frame, const StarMapIndex::System& system, MapScene& scene);
    void buildCampaignLocation(const MapFrame& frame, MapScene& scene);

    // Where a reader of drawnChangesSince stands; fresh, it has seen nothing.
    struct DrawnState {
        std::uint64_t index = 0;
        std::uint64_t other = 0;
    };
    // What the map draws differently since `seen`: the systems whose entries changed, each as it
    // was and as it is (appended to `out`), or false when more did, and the map is to be drawn
    // again as a whole. A pan or zoom changes nothing here.
    bool drawnChangesSince(DrawnState& seen, std::vector<StarMapIndex::System>& out);

    // --- what the screen is told ---
    std::function<void()> onRedraw;          // anything drawn may have changed
    std::function<void()> onResetRequested;  // a double click: animate to the fit, then resetToFit()
    std::function<void()> onSelectionChanged;
    std::function<void()> onSystemPicked;  // a click selected another system (the screen plays a sound)

private:
    void redraw();

    std::shared_ptr<StarMapCaches> caches_;
    std::shared_ptr<VelmariUniverse> universe_;
    StarMapIndex& index_;
    MapSceneBuilder builder_;
    MapScene scene_;
    MapTransformControl control_;
    MapPointerInput pointer_;
    std::optional<GalacticCoordinates> selected_;
    double width_ = 0;
    double height_ = 0;
    std::uint64_t otherChanges_ = 1;  // changes the index does not tell (settings, regions, ...)
    ScopedConnection connection_;
    ScopedConnection tracedConnection_;
};

}  // namespace orv
