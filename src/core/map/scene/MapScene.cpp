/*
 * Collects a frame's drawing items in three flat buffers: the items in drawing order, the subpaths
 * and the points. A geometry names a range of subpaths and a subpath a range of points, both by
 * index rather than by pointer, so they stay right when a buffer grows and moves. Clearing the
 * scene makes earlier geometries and spans invalid.
 */
#include "core/map/scene/MapScene.h"

namespace orv {

void MapScene::clear(double viewWidth, double viewHeight) {
    viewWidth_ = viewWidth;
    viewHeight_ = viewHeight;
    background = MapColors::background;
    items_.clear();
    subpaths_.clear();
    points_.clear();
}

std::span<const SceneSubpath> MapScene::subpaths(const ScenePathGeometry& geometry) const {
    return std::span<const SceneSubpath>(subpaths_).subspan(geometry.firstSubpath, geometry.subpathCount);
}

std::span<const MapPoint> MapScene::points(const SceneSubpath& subpath) const {
    return std::span<const MapPoint>(points_).subspan(subpath.firstPoint, subpath.pointCount);
}

ScenePathGeometry MapScene::beginGeometry() const {
    return {static_cast<std::uint32_t>(subpaths_.size()), 0};
}

void MapScene::addSubpath(std::span<const MapPoint> points, bool closed) {
    beginSubpath();
    points_.insert(points_.end(), points.begin(), points.end());
    endSubpath(closed);
}

void MapScene::beginSubpath() {
    subpathStart_ = static_cast<std::uint32_t>(points_.size());
}

// Everything pushed since beginSubpath belongs to this subpath: a start of 12 with 18 points now
// stored gives {12, 6}. There is a single start, so subpaths cannot nest.
void MapScene::endSubpath(bool closed) {
    const auto count = static_cast<std::uint32_t>(points_.size()) - subpathStart_;
    subpaths_.push_back({subpathStart_, count, closed});
}

ScenePathGeometry MapScene::endGeometry(ScenePathGeometry begun) const {
    begun.subpathCount = static_cast<std::uint32_t>(subpaths_.size()) - begun.firstSubpath;
    return begun;
}

void MapScene::addPath(SceneRole role, ScenePathGeometry geometry, std::optional<SceneColor> fill,
                       std::optional<SceneStroke> stroke) {
    items_.emplace_back(ScenePath{role, geometry, fill, stroke});
}

std::size_t MapScene::beginLayer(SceneLayer layer) {
    items_.emplace_back(layer);
    return items_.size() - 1;
}

// Looked up by index because adding items can move the vector. A layer at index 4 with three items
// inside gets endItem 8.
void MapScene::endLayer(std::size_t layerIndex) {
    std::get<SceneLayer>(items_[layerIndex]).endItem = static_cast<std::uint32_t>(items_.size());
}

MapScene::Counts MapScene::counts() const {
    Counts c;
    for (const SceneItem& item : items_) {
        // The case numbers follow the order of the alternatives in SceneItem, so reordering the
        // variant means changing them here too.
        switch (item.index()) {
            case 0:
                ++c.paths;
                break;
            case 1:
                ++c.ellipses;
                break;
            case 2:
                ++c.texts;
                break;
            case 3:
                ++c.symbols;
                break;
            default:
                ++c.layers;
                break;
        }
    }
    return c;
}

}  // namespace orv
