#pragma once
// Whole-pixel rectangles and a set of pixels held as disjoint rectangles: what a kept picture of
// the star map holds drawn, and what it still lacks.

#include <cstdint>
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
    PixelRect adjusted(std::int64_t by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// `from` less `cut`: at most four rectangles (the rows above and below, then the sides between).
std::vector<PixelRect> subtracted(const PixelRect& from, const PixelRect& cut);

class PixelRegion {
public:
    const std::vector<PixelRect>& rects() const { return rects_; }
    bool isEmpty() const { return rects_.empty(); }
    double area() const;
    bool contains(const PixelRect& r) const { return missingFrom(r).empty(); }

    void clear() { rects_.clear(); }
    void add(const PixelRect& r);
    void subtract(const PixelRect& r);
    // Keeps only what lies within `r`.
    void intersect(const PixelRect& r);
    // The pixels of `r` the region does not hold, as disjoint rectangles.
    std::vector<PixelRect> missingFrom(const PixelRect& r) const;
    // Holds no more than `count` rectangles: the smallest of those that do not meet `keep` go
    // first (a region is only ever shrunk, never grown, by this).
    void limit(std::size_t count, const PixelRect& keep);

private:
    void coalesce();

    std::vector<PixelRect> rects_;
};

// Joins rectangles that share a whole side, until none do.
void coalesceRects(std::vector<PixelRect>& rects);

}  // namespace orv
