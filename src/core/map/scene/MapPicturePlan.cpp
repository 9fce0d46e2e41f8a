/*
 * Plans how a picture of the map, somewhat larger than the view, is reused from frame to frame.
 * The transform is split into whole pixels and a fractional phase; while scale, ratio and phase
 * hold, a pan merely shifts the view over pixels already drawn. For each frame, next says what to
 * keep and what to draw, and nextMarginPart then hands out the surroundings piece by piece. Both
 * record their areas as drawn on return, so the caller must really draw them or call forget.
 */
#include "core/map/scene/MapPicturePlan.h"

#include <algorithm>
#include <cmath>

namespace orv {

namespace {

// Offsets beyond this many device pixels lose the precision a whole-pixel pan needs.
constexpr double kFarthestPixel = 1e12;
// A pan whose offset is this close to whole pixels keeps the grid: nobody sees a thousandth.
constexpr double kPhaseTolerance = 1e-3;
// Damage beyond this share of the view is drawn as one whole view.
constexpr double kMostDamage = 0.5;
// What the picture holds drawn is kept as at most this many rectangles.
constexpr std::size_t kMostRects = 64;

// Converting a double that does not fit an integer is undefined, hence the clamp and the NaN test.
// With limits of 4e18 even the distance between both ends, 8e18, fits in 64 bits.
std::int64_t clampedPixel(double v) {
    constexpr double kLimit = 4e18;
    if (std::isnan(v))
        return 0;
    return static_cast<std::int64_t>(std::clamp(v, -kLimit, kLimit));
}

// The small subtraction absorbs rounding noise: 1000.0000001 pixels count as 1000, not 1001.
// Negative or NaN sizes give 0.
std::int64_t pixelCount(double points, double ratio) {
    const double pixels = points * ratio;
    return pixels > 0 ? clampedPixel(std::ceil(pixels - 1e-6)) : 0;
}

}  // namespace

// Offset 10.25 at ratio 2 is pixel 20.5: phase 0.5 and a view starting at -20. Panning by 3 points
// gives 26.5, so the phase stays and the view starts at -26.
MapPixelView mapPixelView(const MapTransform& t, double width, double height, double ratio,
                          const std::optional<MapPixelGrid>& keep) {
    MapPixelView view;
    const double ax = t.offset.width * ratio;
    const double ay = t.offset.height * ratio;
    view.keepable = std::isfinite(ax) && std::isfinite(ay) && std::abs(ax) < kFarthestPixel &&
                    std::abs(ay) < kFarthestPixel && t.scale > 0 && std::isfinite(t.scale) && ratio > 0;
    const std::int64_t w = pixelCount(width, ratio);
    const std::int64_t h = pixelCount(height, ratio);
    if (view.keepable && keep && keep->scale == t.scale && keep->ratio == ratio) {
        const double nx = ax - keep->phaseX;
        const double ny = ay - keep->phaseY;
        const double rx = std::round(nx);
        const double ry = std::round(ny);
        if (std::abs(nx - rx) <= kPhaseTolerance && std::abs(ny - ry) <= kPhaseTolerance) {
            // Keeps the old phase rather than the slightly different new one. The grid then
            // compares equal in next, and small deviations do not add up over many pans.
            view.grid = *keep;
            view.pixels = {-clampedPixel(rx), -clampedPixel(ry), w, h};
            return view;
        }
    }
    view.grid.scale = t.scale;
    view.grid.ratio = ratio;
    if (!view.keepable) {
        view.pixels = {0, 0, w, h};
        return view;
    }
    // Rounding down, also below zero, keeps the phase from going negative: -0.5 splits into -1 and
    // 0.5.
    const double fx = std::floor(ax);
    const double fy = std::floor(ay);
    view.grid.phaseX = ax - fx;
    view.grid.phaseY = ay - fy;
    view.pixels = {-clampedPixel(fx), -clampedPixel(fy), w, h};
    return view;
}

MapAreaFrame mapAreaFrame(const MapPixelGrid& grid, const PixelRect& area) {
    const double k = grid.ratio > 0 ? grid.ratio : 1;
    MapAreaFrame frame;
    frame.transform.scale = grid.scale;
    // Reverses the split in mapPixelView: phase 0.5, area x -20 and ratio 2 give 20.5 / 2 = 10.25
    // again.
    frame.transform.offset = {(grid.phaseX - static_cast<double>(area.x)) / k,
                              (grid.phaseY - static_cast<double>(area.y)) / k};
    frame.width = static_cast<double>(area.width) / k;
    frame.height = static_cast<double>(area.height) / k;
    return frame;
}

PixelRect gridPixelsOf(const MapPixelGrid& grid, const MapRect& r) {
    // Runs from -2^60 to 2^60, so adding the width to the start cannot overflow.
    if (r.infinite)
        return {-(std::int64_t{1} << 60), -(std::int64_t{1} << 60), std::int64_t{1} << 61,
                std::int64_t{1} << 61};
    const double k = grid.ratio;
    // Rounded outwards with one more pixel on each side: 10.2 to 20.4 at ratio 1 becomes 9 to 22.
    const std::int64_t x0 = clampedPixel(std::floor(r.minX * k)) - 1;
    const std::int64_t y0 = clampedPixel(std::floor(r.minY * k)) - 1;
    const std::int64_t x1 = clampedPixel(std::ceil(r.maxX * k)) + 1;
    const std::int64_t y1 = clampedPixel(std::ceil(r.maxY * k)) + 1;
    return {x0, y0, x1 - x0, y1 - y0};
}

MapPicturePlan::Step MapPicturePlan::next(const MapTransform& transform, double width, double height,
                                          double ratio, std::span<const PixelRect> damage, bool everything,
                                          std::int64_t margin) {
    const MapPixelView view = mapPixelView(transform, width, height, ratio, grid_);
    Step step;
    step.view = view.pixels;
    step.picture = view.keepable && margin > 0 ? view.pixels.adjusted(margin) : view.pixels;
    // What old and new picture share. It is empty on a first frame, a changed grid, a view that
    // cannot be kept or a full redraw, and each of these starts over below.
    const PixelRect kept = grid_ && view.keepable && view.grid == *grid_ && !everything
                               ? picture_.intersected(step.picture)
                               : PixelRect{};

    // Changed areas of what stays, merged where they overlap.
    std::vector<PixelRect> changed;
    double changedInView = 0;
    if (!kept.isEmpty()) {
        for (const PixelRect& d : damage) {
            PixelRect r = d.intersected(kept);
            if (r.isEmpty())
                continue;
            for (auto it = changed.begin(); it != changed.end();) {
                // Merging leaves the rectangles disjoint, so the sum of their areas below counts
                // no pixel twice.
                if (it->intersects(r)) {
                    r = r.united(*it);
                    it = changed.erase(it);
                    it = changed.begin();  // the grown rectangle may meet one passed already
                } else {
                    ++it;
                }
            }
            changed.push_back(r);
        }
        for (const PixelRect& r : changed)
            changedInView += r.intersected(view.pixels).area();
    }

    // Saved before view_ is replaced, since the direction of the move is worked out from it below.
    const PixelRect before = view_;
    picture_ = step.picture;
    view_ = view.pixels;
    // Without a grid the next frame starts over and no margin parts are handed out.
    grid_ = view.keepable ? std::optional<MapPixelGrid>(view.grid) : std::nullopt;
    // In a view of 1000 by 800, changes over more than 400000 pixels redraw the view. This gives
    // up the margin too, which nextMarginPart then fills anew.
    if (kept.isEmpty() || changedInView > kMostDamage * view.pixels.area()) {
        step.startsOver = true;
        drawn_.clear();
        movedX_ = movedY_ = 0;
        if (!view.pixels.isEmpty()) {
            step.draw.push_back(view.pixels);
            drawn_.add(view.pixels);
        }
        return step;
    }
    step.kept = kept;
    // An unchanged view keeps the last direction, so a redraw in place does not alter which margin
    // comes first.
    if (view.pixels != before) {
        movedX_ = view.pixels.x - before.x;
        movedY_ = view.pixels.y - before.y;
    }
    // What the view holds beyond what stays drawn; changes in the margin wait for its parts.
    drawn_.intersect(step.picture);
    // Must come before missingFrom, which then reports changed areas in the view together with
    // newly uncovered ones.
    for (const PixelRect& r : changed)
        drawn_.subtract(r);
    step.draw = drawn_.missingFrom(view.pixels);
    for (const PixelRect& r : step.draw)
        drawn_.add(r);
    drawn_.limit(kMostRects, view_);
    return step;
}

std::optional<PixelRect> MapPicturePlan::nextMarginPart(double maxPixels) {
    if (!grid_)
        return std::nullopt;
    const std::vector<PixelRect> missing = drawn_.missingFrom(picture_);
    if (missing.empty())
        return std::nullopt;
    // Nearest the side of the view it moved towards (its middle when it has not moved).
    const auto sign = [](std::int64_t v) { return static_cast<double>((v > 0) - (v < 0)); };
    // For a view from 0 to 800 the target is 800 after a move right, 0 after a move left and 400
    // without one.
    const double px =
        static_cast<double>(view_.x) + static_cast<double>(view_.width) * (1 + sign(movedX_)) / 2;
    const double py =
        static_cast<double>(view_.y) + static_cast<double>(view_.height) * (1 + sign(movedY_)) / 2;
    // Squared distance from the target point to the rectangle, 0 inside it; the root is not needed
    // for comparing.
    const auto distance = [&](const PixelRect& r) {
        const double dx = std::max({static_cast<double>(r.x) - px, 0.0, px - static_cast<double>(r.right())});
        const double dy =
            std::max({static_cast<double>(r.y) - py, 0.0, py - static_cast<double>(r.bottom())});
        return dx * dx + dy * dy;
    };
    const PixelRect r =
        *std::min_element(missing.begin(), missing.end(),
                          [&](const PixelRect& a, const PixelRect& b) { return distance(a) < distance(b); });
    PixelRect part = r;
    if (r.area() > maxPixels) {
        // The rows or columns of it next to the view.
        const auto count = [&](std::int64_t across) {
            // With 10000 pixels allowed, a strip 500 high yields 20 columns. At least one row or
            // column is taken, even above the limit, so that repeated calls make progress.
            return std::max<std::int64_t>(
                1, static_cast<std::int64_t>(std::max(0.0, maxPixels) / static_cast<double>(across)));
        };
        if (r.x >= view_.right()) {
            part.width = std::min(r.width, count(r.height));
        } else if (r.right() <= view_.x) {
            // Left of the view the part keeps the right edge, so the picture grows outwards from
            // the view; the branch for areas above does the same with the bottom edge.
            part.width = std::min(r.width, count(r.height));
            part.x = r.right() - part.width;
        } else if (r.bottom() <= view_.y) {
            part.height = std::min(r.height, count(r.width));
            part.y = r.bottom() - part.height;
        } else {
            part.height = std::min(r.height, count(r.width));
        }
    }
    drawn_.add(part);
    drawn_.limit(kMostRects, view_);
    return part;
}

// Without a grid there is no margin to fill, which agrees with nextMarginPart returning nothing.
bool MapPicturePlan::holdsMargin() const {
    return !grid_ || drawn_.contains(picture_);
}

// Clearing the grid is what makes next start over.
void MapPicturePlan::forget() {
    grid_.reset();
    picture_ = {};
    view_ = {};
    drawn_.clear();
    movedX_ = movedY_ = 0;
}

}  // namespace orv
