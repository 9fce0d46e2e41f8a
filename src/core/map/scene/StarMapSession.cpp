/*
 * Ties one open universe to what the star map shows of it: pointer input becomes a new transform
 * or selection, and universe changes become redraw requests. Changes are only noted as they
 * arrive; the index is brought up to date when something next reads it, so several changes in a
 * row cost one refresh. A drawing pass asks drawnChangesSince() how much is out of date, then
 * builds either the whole frame or single systems. The index and borders belong to the shared
 * caches, while view size, selection and scene belong to the session.
 */
#include "core/map/scene/StarMapSession.h"

#include <utility>

namespace orv {

namespace {

// Fields no part of the map's picture reads.
bool drawnOnMap(UniverseField field) {
    switch (field) {
        case UniverseField::id:
        case UniverseField::name:
        case UniverseField::factionLists:
        case UniverseField::travellers:
        case UniverseField::customRaces:
        case UniverseField::locationShowsSectorCode:
        case UniverseField::tradeMarkets:
        case UniverseField::mapTransform:
        case UniverseField::pinnedRoute:
            return false;
        // A field not listed above counts as drawn, which at worst costs a full redraw instead of
        // leaving a stale picture.
        default:
            return true;
    }
}

}  // namespace

StarMapSession::StarMapSession(std::shared_ptr<VelmariUniverse> universe, TaskRunner& runner,
                               TaskRunner::StillWanted stillWanted)
    : StarMapSession(std::make_shared<StarMapCaches>(std::move(universe), runner, std::move(stillWanted))) {}

// The initialisers depend on the members' declaration order: caches_ first, then universe_ and
// index_ taken from it, then builder_, which uses both.
StarMapSession::StarMapSession(std::shared_ptr<StarMapCaches> caches)
    : caches_(std::move(caches)),
      universe_(caches_->universePointer()),
      index_(caches_->index()),
      builder_(*universe_, index_, caches_->borders()) {
    control_.read = [this] { return effectiveTransform(); };
    control_.write = [this](const MapTransform& t) { universe_->setMapTransform(t); };
    control_.scaleRange = [this] { return scaleRange(); };
    control_.onClick = [this](MapPoint at) {
        const GalacticCoordinates hex = hexAtViewPoint(effectiveTransform(), at);
        const auto* system = index().visibleSystemAt(hex);
        // Compared before setSelectedCoordinate() overwrites selected_; a click on the system
        // already selected therefore reports no pick.
        const bool picked = system && selected_ != system->coordinates;
        setSelectedCoordinate(system ? std::optional<GalacticCoordinates>(system->coordinates)
                                     : std::nullopt);
        if (picked && onSystemPicked)
            onSystemPicked();
    };
    control_.onDoubleClick = [this] {
        if (onResetRequested)
            onResetRequested();
        else
            resetToFit();
    };
    pointer_.setHandler(&control_);
    // Finished region traces are unknown to the index, so they count as another change and force a
    // full redraw.
    tracedConnection_ = caches_->traced.connect([this] {
        ++otherChanges_;
        redraw();
    });
    // A pan changes only mapTransform, so it asks for a redraw but leaves otherChanges_ alone.
    connection_ = caches_->changed.connect([this](const UniverseChange& change) {
        // The index tells which systems its own changes touch; any other drawn field redraws all.
        for (UniverseField field : change.fields())
            if (field != UniverseField::data && drawnOnMap(field)) {
                ++otherChanges_;
                break;
            }
        redraw();
    });
}

// The connections are declared last and so destroyed first, before the members their callbacks
// use.
StarMapSession::~StarMapSession() = default;

void StarMapSession::redraw() {
    if (onRedraw)
        onRedraw();
}

const StarMapIndex& StarMapSession::index() {
    index_.refresh();
    return index_;
}

void StarMapSession::setViewSize(double width, double height) {
    width_ = width;
    height_ = height;
}

std::optional<MapEmptyState> StarMapSession::emptyState() {
    return mapEmptyState(*universe_, index().visibleSystems().size());
}

MapTransform StarMapSession::fittedTransform() {
    return orv::fittedTransform(index(), width_, height_);
}

MapTransform StarMapSession::effectiveTransform() {
    return orv::effectiveTransform(*universe_, index(), width_, height_);
}

ScaleRange StarMapSession::scaleRange() {
    return scaleRangeForFit(fittedTransform().scale);
}

void StarMapSession::setSelectedCoordinate(std::optional<GalacticCoordinates> coordinates) {
    if (selected_ == coordinates)
        return;
    // Stored before the callback runs, so that a listener reading the selection sees the new one.
    selected_ = std::move(coordinates);
    if (onSelectionChanged)
        onSelectionChanged();
}

const HexData* StarMapSession::selectedVisibleSystem() {
    if (!selected_)
        return nullptr;
    // Looked up again on each call, because dataIndex is a position that shifts when hexes come or
    // go.
    const auto* system = index().visibleSystemAt(*selected_);
    return system ? &universe_->data()[system->dataIndex] : nullptr;
}

void StarMapSession::resetToFit() {
    universe_->setMapTransform(std::nullopt);
}

MapFrame StarMapSession::frame(std::optional<GalacticCoordinates> campaignLocation, SceneColor campaignColor,
                               std::optional<MapTransform> shown) {
    MapFrame frame;
    frame.viewWidth = width_;
    frame.viewHeight = height_;
    frame.transform = shown ? *shown : effectiveTransform();
    frame.campaignLocation = campaignLocation;
    frame.campaignLocationColor = campaignColor;
    return frame;
}

const MapScene& StarMapSession::buildFrame(std::optional<GalacticCoordinates> campaignLocation,
                                           SceneColor campaignColor, std::optional<MapTransform> shown) {
    // The returned scene is the session's own and is overwritten by the next call.
    build(frame(campaignLocation, campaignColor, shown), scene_);
    return scene_;
}

void StarMapSession::build(const MapFrame& frame, MapScene& scene) {
    index_.refresh();
    builder_.build(frame, scene);
}

void StarMapSession::buildSystem(const MapFrame& frame, const StarMapIndex::System& system, MapScene& scene) {
    index_.refresh();
    builder_.buildSystem(frame, system, scene);
}

void StarMapSession::buildCampaignLocation(const MapFrame& frame, MapScene& scene) {
    builder_.buildCampaignLocation(frame, scene);
}

bool StarMapSession::drawnChangesSince(DrawnState& seen, std::vector<StarMapIndex::System>& out) {
    index_.refresh();
    const bool systemsOnly = index_.changedSince(seen.index, out);
    // Evaluated apart from systemsOnly so that both counts move on even when the first is false. A
    // fresh reader holds 0 against 1 and gets false; asking again compares 1 with 1.
    const bool nothingElse = std::exchange(seen.other, otherChanges_) == otherChanges_;
    return systemsOnly && nothingElse;
}

}  // namespace orv
