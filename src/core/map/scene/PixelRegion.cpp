/*
 * Does the arithmetic of half-open pixel rectangles and of a region stored as a list of them. The
 * region's rectangles stay disjoint: add() stores only the pieces missingFrom() reports, and
 * subtract() and intersect() only cut existing ones. add() and subtract() finish with coalesce(),
 * which rebuilds the list as horizontal bands, while missingFrom() tidies its own result with the
 * simpler pairwise coalesceRects().
 */
#include "core/map/scene/PixelRegion.h"

#include <algorithm>

namespace orv {

PixelRect PixelRect::intersected(const PixelRect& o) const {
    const std::int64_t x0 = std::max(x, o.x);
    const std::int64_t y0 = std::max(y, o.y);
    const std::int64_t x1 = std::min(right(), o.right());
    const std::int64_t y1 = std::min(bottom(), o.bottom());
    // Rectangles that merely touch give x1 == x0 or y1 == y0 and count as not meeting, as the
    // right and bottom edges are exclusive.
    if (x1 <= x0 || y1 <= y0)
        return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

PixelRect PixelRect::united(const PixelRect& o) const {
    // An empty rectangle must not take part in the minimum and maximum below, or its position
    // alone would stretch the result.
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

std::vector<PixelRect> subtracted(const PixelRect& from, const PixelRect& cut) {
    // Clipping the cut to `from` first keeps every piece inside `from`, however far the cut
    // reaches. Taking {3, 4, 2, 2} out of {0, 0, 10, 10} leaves {0, 0, 10, 4}, {0, 6, 10, 4}, {0,
    // 4, 3, 2} and {5, 4, 5, 2}: 96 pixels, none twice.
    const PixelRect c = from.intersected(cut);
    if (c.isEmpty())
        return from.isEmpty() ? std::vector<PixelRect>{} : std::vector<PixelRect>{from};
    std::vector<PixelRect> out;
    const PixelRect pieces[] = {
        {from.x, from.y, from.width, c.y - from.y},
        {from.x, c.bottom(), from.width, from.bottom() - c.bottom()},
        {from.x, c.y, c.x - from.x, c.height},
        {c.right(), c.y, from.right() - c.right(), c.height},
    };
    // A cut that reaches an edge of `from` gives a piece of zero width or height there, which is
    // dropped.
    for (const PixelRect& p : pieces)
        if (!p.isEmpty())
            out.push_back(p);
    return out;
}

void coalesceRects(std::vector<PixelRect>& rects) {
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t i = 0; i < rects.size() && !joined; ++i)
            for (std::size_t j = i + 1; j < rects.size(); ++j) {
                const PixelRect& a = rects[i];
                const PixelRect& b = rects[j];
                // Only neighbours with a whole side in common are joined, so their bounding
                // rectangle covers exactly the same pixels.
                const bool column =
                    a.x == b.x && a.width == b.width && (a.bottom() == b.y || b.bottom() == a.y);
                const bool row = a.y == b.y && a.height == b.height && (a.right() == b.x || b.right() == a.x);
                if (column || row) {
                    rects[i] = a.united(b);
                    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
                    // The search starts again from the front, because the grown rectangle may now
                    // fit one that was passed over earlier. The references a and b are not valid
                    // after the erase, so the inner loop has to end here.
                    joined = true;
                    break;
                }
            }
    }
}

double PixelRegion::area() const {
    double sum = 0;
    // A plain sum is right only because the rectangles are disjoint.
    for (const PixelRect& r : rects_)
        sum += r.area();
    return sum;
}

std::vector<PixelRect> PixelRegion::missingFrom(const PixelRect& r) const {
    std::vector<PixelRect> left;
    if (!r.isEmpty())
        left.push_back(r);
    std::vector<PixelRect> next;
    // Each held rectangle is cut out of what the earlier ones left, so `left` shrinks to the
    // uncovered part. An empty `r` starts with nothing left, which makes contains() true for it.
    for (const PixelRect& have : rects_) {
        if (left.empty())
            break;
        next.clear();
        for (const PixelRect& piece : left)
            for (const PixelRect& rest : subtracted(piece, have))
                next.push_back(rest);
        left.swap(next);
    }
    coalesceRects(left);
    return left;
}

void PixelRegion::add(const PixelRect& r) {
    // Storing the missing pieces instead of `r` itself is what keeps the region disjoint when `r`
    // overlaps it.
    for (const PixelRect& piece : missingFrom(r))
        rects_.push_back(piece);
    coalesce();
}

void PixelRegion::subtract(const PixelRect& r) {
    if (r.isEmpty())
        return;
    std::vector<PixelRect> out;
    for (const PixelRect& have : rects_)
        for (const PixelRect& rest : subtracted(have, r))
            out.push_back(rest);
    rects_.swap(out);
    coalesce();
}

void PixelRegion::intersect(const PixelRect& r) {
    std::vector<PixelRect> out;
    for (const PixelRect& have : rects_)
        if (const PixelRect within = have.intersected(r); !within.isEmpty())
            out.push_back(within);
    rects_.swap(out);
}

void PixelRegion::limit(std::size_t count, const PixelRect& keep) {
    while (rects_.size() > count) {
        auto smallest = rects_.end();
        // Rectangles meeting `keep` are never chosen, so the loop can end with more than `count`
        // left. Among equal areas the earliest goes first.
        for (auto it = rects_.begin(); it != rects_.end(); ++it)
            if (!it->intersects(keep) && (smallest == rects_.end() || it->area() < smallest->area()))
                smallest = it;
        if (smallest == rects_.end())
            return;
        rects_.erase(smallest);
    }
}

void PixelRegion::coalesce() {
    // Rows of the same runs become one rectangle: however the region was cut up (a drag leaves
    // slivers of a few rows), it is held in as few bands as its shape needs.
    std::vector<std::int64_t> edges;
    for (const PixelRect& r : rects_) {
        edges.push_back(r.y);
        edges.push_back(r.bottom());
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    std::vector<PixelRect> out;
    std::vector<std::pair<std::int64_t, std::int64_t>> runs;
    std::vector<std::pair<std::int64_t, std::int64_t>> previous;
    std::vector<std::size_t> open;  // the rectangles of `out` the previous band's runs are part of
    // Between two neighbouring edges no rectangle starts or ends, so each one either spans the
    // whole band or misses it. {0, 0, 4, 2} and {0, 2, 4, 3} give the edges 0, 2 and 5; both bands
    // have the run 0 to 4, so the second only extends the first to {0, 0, 4, 5}.
    for (std::size_t e = 0; e + 1 < edges.size(); ++e) {
        const std::int64_t y0 = edges[e];
        const std::int64_t y1 = edges[e + 1];
        runs.clear();
        for (const PixelRect& r : rects_)
            if (r.y <= y0 && r.bottom() >= y1)
                runs.emplace_back(r.x, r.right());
        std::sort(runs.begin(), runs.end());
        std::size_t n = 0;
        for (const auto& run : runs) {
            // Runs that overlap or touch are merged in place; `n` counts the finished ones at the
            // front of `runs`.
            if (n > 0 && run.first <= runs[n - 1].second)
                runs[n - 1].second = std::max(runs[n - 1].second, run.second);
            else
                runs[n++] = run;
        }
        runs.resize(n);
        // A band without runs empties `open`, so equal runs on either side of a gap are not joined
        // across it.
        const bool continues =
            !out.empty() && runs == previous && !open.empty() && out[open[0]].bottom() == y0;
        if (continues) {
            for (std::size_t i : open)
                out[i].height = y1 - out[i].y;
        } else {
            open.clear();
            for (const auto& [x0, x1] : runs) {
                open.push_back(out.size());
                out.push_back({x0, y0, x1 - x0, y1 - y0});
            }
        }
        previous = runs;
    }
    rects_.swap(out);
}

}  // namespace orv
