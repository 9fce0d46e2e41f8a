#pragma once
// The systems of a universe snapshot by hex, for the route search: every system within a jump of
// another without looking at the rest. Systems are sorted by cube column and, within a column, by
// cube z, so the hexes within reach of one are a run of each nearby column. A rating of any size
// costs at most a pass over every system; hexes whose cube form does not add up (coordinates read
// from a file, far beyond any sector) are looked up by such a pass too, so no look-up ever
// disagrees with HexLayout::distance.

#include "core/model/HexData.h"
#include "core/model/HexLayout.h"
#include "core/util/SharedRecords.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace orv {

class HexNeighbourIndex {
public:
    explicit HexNeighbourIndex(const SharedRecords<HexData>& systems);

    std::size_t size() const { return cubes_.size(); }
    const HexLayout::CubeTriple& cube(std::size_t position) const { return cubes_[position]; }
    // HexLayout::distance of the two systems' hexes.
    std::int64_t distance(std::size_t a, std::size_t b) const;
    // Whether the distance is a true hex metric over these systems (it always is for hexes of real
    // sectors): the route search may then aim at its goal.
    bool isMetric() const { return exact_; }

    // Calls visit(position, distance) for every system whose hex lies 1 to `reach` hexes from
    // `from`'s (never for `from` itself or another system on its hex), in no particular order.
    template <class Visit>
    void forEachWithin(std::size_t from, std::int64_t reach, Visit&& visit) const;

private:
    struct Entry {
        std::int64_t x;
        std::int64_t z;
        std::uint32_t position;
    };
    struct Column {
        std::int64_t x;
        std::uint32_t begin;  // into entries_
        std::uint32_t end;
    };

    static std::int64_t exactDistance(const HexLayout::CubeTriple& p, const HexLayout::CubeTriple& q) {
        // x and z of an exact index stay within ±2^59 (y within ±2^60): no difference or sum overflows.
        const auto absolute = [](std::int64_t v) { return v < 0 ? -v : v; };
        return (absolute(p.x - q.x) + absolute(p.y - q.y) + absolute(p.z - q.z)) / 2;
    }

    std::vector<HexLayout::CubeTriple> cubes_;
    bool exact_ = true;
    std::vector<Entry> entries_;
    std::vector<Column> columns_;
};

template <class Visit>
void HexNeighbourIndex::forEachWithin(std::size_t from, std::int64_t reach, Visit&& visit) const {
    if (reach < 1)
        return;
    const HexLayout::CubeTriple& origin = cubes_[from];
    if (!exact_) {
        for (std::size_t j = 0; j < cubes_.size(); ++j) {
            const std::int64_t d = HexLayout::distance(origin, cubes_[j]);
            if (d >= 1 && d <= reach)
                visit(j, d);
        }
        return;
    }
    // No two hexes of an exact index lie 2^61 apart, so a longer reach takes in every system.
    const std::int64_t r = std::min<std::int64_t>(reach, std::int64_t{1} << 62);
    const auto firstColumn = std::lower_bound(columns_.begin(), columns_.end(), origin.x - r,
                                              [](const Column& c, std::int64_t x) { return c.x < x; });
    for (auto column = firstColumn; column != columns_.end() && column->x <= origin.x + r; ++column) {
        // Within reach: |dz| <= r and |dx + dz| <= r (the cube's y).
        const std::int64_t dx = column->x - origin.x;
        const std::int64_t zLow = origin.z + std::max(-r, -r - dx);
        const std::int64_t zHigh = origin.z + std::min(r, r - dx);
        const auto begin = entries_.begin() + column->begin;
        const auto end = entries_.begin() + column->end;
        auto at = std::lower_bound(begin, end, zLow, [](const Entry& e, std::int64_t z) { return e.z < z; });
        for (; at != end && at->z <= zHigh; ++at) {
            const std::int64_t d = exactDistance(origin, cubes_[at->position]);
            if (d >= 1)
                visit(std::size_t{at->position}, d);
        }
    }
}

}  // namespace orv
