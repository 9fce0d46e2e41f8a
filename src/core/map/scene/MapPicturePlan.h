#pragma once
// How a kept picture of the star map follows the view. The picture holds the map drawn on one
// grid of device pixels: one scale, one pixel ratio and one phase (where map point 0 falls within
// its pixel). A pan by whole device pixels keeps the grid, so a frame draws only the pixels the
// picture does not hold yet (the strip the view moved onto) and those whose content changed; a
// zoom, or a pan by a fraction of a pixel, starts the picture over.

#include "core/map/MapTransform.h"
#include "core/map/scene/MapViewGeometry.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace orv {

// Whole pixels [x, x + width) × [y, y + height).
struct PixelRect {
    std::int64_t x = 0;
    std::int64_t y = 0;
    std::int64_t width = 0;
    std::int64_t height = 0;

    bool isEmpty() const { return width <= 0 || height <= 0; }
    std::int64_t right() const { return x + width; }
    std::int64_t bottom() const { return y + height; }
    double area() const { return isEmpty() ? 0 : static_cast<double>(width) * static_cast<double>(height); }
    PixelRect intersected(const PixelRect& other) const;
    // The smallest rectangle holding both (either may be empty).
    PixelRect united(const PixelRect& other) const;
    bool contains(const PixelRect& other) const;
    bool intersects(const PixelRect& other) const { return !intersected(other).isEmpty(); }
    PixelRect translated(std::int64_t dx, std::int64_t dy) const { return {x + dx, y + dy, width, height}; }
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// Device pixel p of a view drawn on this grid shows map point m where
// p = scale × ratio × m + phase, up to a whole number of pixels (the view's place on the grid).
struct MapPixelGrid {
    double scale = 1;
    double ratio = 1;   // device pixels per view point
    double phaseX = 0;  // in [0, 1)
    double phaseY = 0;
    friend bool operator==(const MapPixelGrid&, const MapPixelGrid&) = default;
};

// A view of `width` × `height` points at a transform: its grid and the grid pixels it covers.
struct MapPixelView {
    MapPixelGrid grid;
    PixelRect pixels;
    // False when the offset is too far out for whole pixels to be exact: the view is then drawn
    // afresh every time.
    bool keepable = true;
};

// The view on `keep`'s grid when the transform lies on it (same scale and ratio, an offset a
// whole number of device pixels away), otherwise on a grid of its own.
MapPixelView mapPixelView(const MapTransform& transform, double width, double height, double ratio,
                          const std::optional<MapPixelGrid>& keep = std::nullopt);

// What a frame that draws `area` of the grid is built with: its view is the area.
struct MapAreaFrame {
    MapTransform transform;
    double width = 0;  // points
    double height = 0;
};
MapAreaFrame mapAreaFrame(const MapPixelGrid& grid, const PixelRect& area);

// The grid pixels touched by a rectangle given in the view points of the area frame of
// (0, 0): the whole pixels it covers, one more on every side for antialiasing.
PixelRect gridPixelsOf(const MapPixelGrid& grid, const MapRect& pointsAtOrigin);

class MapPicturePlan {
public:
    struct Step {
        bool startsOver = false;      // nothing kept: the picture is made afresh
        PixelRect picture;            // what the picture covers after this frame: the view's pixels
        PixelRect kept;               // of the old picture, what stays; empty when it starts over
        std::vector<PixelRect> draw;  // to draw, within `picture`, none overlapping another
    };

    // The frame of the view at this transform, given the grid pixels whose content changed
    // since the last frame (`damage`, on the picture's grid) or that `everything` did.
    Step next(const MapTransform& transform, double width, double height, double ratio,
              std::span<const PixelRect> damage, bool everything);

    // The grid of the picture; none before the first frame and after forget().
    const std::optional<MapPixelGrid>& grid() const { return grid_; }
    const PixelRect& picture() const { return picture_; }
    void forget();

private:
    std::optional<MapPixelGrid> grid_;
    PixelRect picture_;
};

}  // namespace orv
