#include "core/map/scene/StarMapSession.h"

namespace orv {

StarMapSession::StarMapSession(std::shared_ptr<VelmariUniverse> universe, TaskRunner& runner,
                               TaskRunner::StillWanted stillWanted)
    : StarMapSession(std::make_shared<StarMapCaches>(std::move(universe), runner, std::move(stillWanted))) {}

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
    tracedConnection_ = caches_->traced.connect([this] { redraw(); });
    connection_ = caches_->changed.connect([this](const UniverseChange&) { redraw(); });
}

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
    selected_ = std::move(coordinates);
    if (onSelectionChanged)
        onSelectionChanged();
}

const HexData* StarMapSession::selectedVisibleSystem() {
    if (!selected_)
        return nullptr;
    const auto* system = index().visibleSystemAt(*selected_);
    return system ? &universe_->data()[system->dataIndex] : nullptr;
}

void StarMapSession::resetToFit() {
    universe_->setMapTransform(std::nullopt);
}

const MapScene& StarMapSession::buildFrame(std::optional<GalacticCoordinates> campaignLocation,
                                           SceneColor campaignColor, std::optional<MapTransform> shown) {
    MapFrame frame;
    frame.viewWidth = width_;
    frame.viewHeight = height_;
    frame.transform = shown ? *shown : effectiveTransform();
    frame.campaignLocation = campaignLocation;
    frame.campaignLocationColor = campaignColor;
    index_.refresh();
    builder_.build(frame, scene_);
    return scene_;
}

}  // namespace orv
