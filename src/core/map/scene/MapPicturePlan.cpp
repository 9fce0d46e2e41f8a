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

std::int64_t clampedPixel(double v) {
    constexpr double kLimit = 4e18;
    if (std::isnan(v))
        return 0;
    return static_cast<std::int64_t>(std::clamp(v, -kLimit, kLimit));
}

std::int64_t pixelCount(double points, double ratio) {
    const double pixels = points * ratio;
    return pixels > 0 ? clampedPixel(std::ceil(pixels - 1e-6)) : 0;
}

}  // namespace

PixelRect PixelRect::intersected(const PixelRect& o) const {
    const std::int64_t x0 = std::max(x, o.x);
    const std::int64_t y0 = std::max(y, o.y);
    const std::int64_t x1 = std::min(right(), o.right());
    const std::int64_t y1 = std::min(bottom(), o.bottom());
    if (x1 <= x0 || y1 <= y0)
        return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

PixelRect PixelRect::united(const PixelRect& o) const {
    if (isEmpty())
        return o;
    if (o.isEmpty())
        return *this;
    const std::int64_t x0 = std::min(x, o.x);
    const std::int64_t y0 = std::min(y, o.y);
    return {x0, y0, std::max(right(), o.right()) - x0, std::max(bottom(), o.bottom()) - y0};
}

bool PixelRect::contains(const PixelRect& o) const {
    return o.isEmpty() || (o.x >= x && o.y >= y && o.right() <= right() && o.bottom() <= bottom());
}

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
    frame.transform.offset = {(grid.phaseX - static_cast<double>(area.x)) / k,
                              (grid.phaseY - static_cast<double>(area.y)) / k};
    frame.width = static_cast<double>(area.width) / k;
    frame.height = static_cast<double>(area.height) / k;
    return frame;
}

PixelRect gridPixelsOf(const MapPixelGrid& grid, const MapRect& r) {
    if (r.infinite)
        return {-(std::int64_t{1} << 60), -(std::int64_t{1} << 60), std::int64_t{1} << 61,
                std::int64_t{1} << 61};
    const double k = grid.ratio;
    const std::int64_t x0 = clampedPixel(std::floor(r.minX * k)) - 1;
    const std::int64_t y0 = clampedPixel(std::floor(r.minY * k)) - 1;
    const std::int64_t x1 = clampedPixel(std::ceil(r.maxX * k)) + 1;
    const std::int64_t y1 = clampedPixel(std::ceil(r.maxY * k)) + 1;
    return {x0, y0, x1 - x0, y1 - y0};
}

MapPicturePlan::Step MapPicturePlan::next(const MapTransform& transform, double width, double height,
                                          double ratio, std::span<const PixelRect> damage, bool everything) {
    const MapPixelView view = mapPixelView(transform, width, height, ratio, grid_);
    Step step;
    step.picture = view.pixels;
    const PixelRect kept = grid_ && view.keepable && view.grid == *grid_ && !everything
                               ? picture_.intersected(view.pixels)
                               : PixelRect{};

    // Changed areas of what stays, merged where they overlap.
    std::vector<PixelRect> changed;
    double changedArea = 0;
    if (!kept.isEmpty()) {
        for (const PixelRect& d : damage) {
            PixelRect r = d.intersected(kept);
            if (r.isEmpty())
                continue;
            for (auto it = changed.begin(); it != changed.end();) {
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
            changedArea += r.area();
    }

    picture_ = view.pixels;
    grid_ = view.keepable ? std::optional<MapPixelGrid>(view.grid) : std::nullopt;
    if (kept.isEmpty() || changedArea > kMostDamage * view.pixels.area()) {
        step.startsOver = true;
        if (!view.pixels.isEmpty())
            step.draw.push_back(view.pixels);
        return step;
    }
    step.kept = kept;
    const PixelRect& v = view.pixels;
    // What the view holds beyond what stays: bands above and below, then the sides between them.
    const PixelRect bands[] = {
        {v.x, v.y, v.width, kept.y - v.y},
        {v.x, kept.bottom(), v.width, v.bottom() - kept.bottom()},
        {v.x, kept.y, kept.x - v.x, kept.height},
        {kept.right(), kept.y, v.right() - kept.right(), kept.height},
    };
    for (const PixelRect& band : bands)
        if (!band.isEmpty())
            step.draw.push_back(band);
    step.draw.insert(step.draw.end(), changed.begin(), changed.end());
    return step;
}

void MapPicturePlan::forget() {
    grid_.reset();
    picture_ = {};
}

}  // namespace orv
