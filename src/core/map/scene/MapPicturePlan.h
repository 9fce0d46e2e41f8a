#pragma once
// How a kept picture of the star map follows the view. The picture holds the map drawn on one
// grid of device pixels: one scale, one pixel ratio and one phase (where map point 0 falls within
// its pixel). A pan by whole device pixels keeps the grid, so a frame draws only the pixels of the
// view the picture does not hold yet (the strip the view moved onto) and those whose content
// changed; a zoom, or a pan by a fraction of a pixel, starts the picture over.
//
// The picture reaches a margin beyond the view on every side, drawn in parts between frames
// (nearest the view and ahead of the last pan first), so a pan mostly finds its strip drawn.

#include "core/map/MapTransform.h"
#include "core/map/scene/MapViewGeometry.h"
#include "core/map/scene/PixelRegion.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace orv {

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
        bool startsOver = false;      // nothing kept: the view is drawn afresh
        PixelRect picture;            // what the picture covers after this frame: the view and its margin
        PixelRect view;               // the view's pixels
        PixelRect kept;               // of the old picture, what stays; empty when it starts over
        std::vector<PixelRect> draw;  // to draw now, within the view, none overlapping another
    };

    // The frame of the view at this transform, given the grid pixels whose content changed
    // since the last frame (`damage`, on the picture's grid) or that `everything` did. The
    // picture reaches `margin` device pixels beyond the view; changes there are drawn with it.
    Step next(const MapTransform& transform, double width, double height, double ratio,
              std::span<const PixelRect> damage, bool everything, std::int64_t margin = 0);

    // The next part of the margin to draw, of about `maxPixels` pixels or fewer (a row or column
    // at least), which counts as drawn from now on; none while the picture holds all of it.
    std::optional<PixelRect> nextMarginPart(double maxPixels);
    bool holdsMargin() const;

    // The grid of the picture; none before the first frame and after forget().
    const std::optional<MapPixelGrid>& grid() const { return grid_; }
    const PixelRect& picture() const { return picture_; }
    const PixelRect& view() const { return view_; }
    // The pixels of the picture that hold what the map shows there now.
    const PixelRegion& drawn() const { return drawn_; }
    void forget();

private:
    std::optional<MapPixelGrid> grid_;
    PixelRect picture_;
    PixelRect view_;
    PixelRegion drawn_;
    // Which way the view moved last, in pixels of the grid.
    std::int64_t movedX_ = 0;
    std::int64_t movedY_ = 0;
};

}  // namespace orv
