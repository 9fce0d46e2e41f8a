#include "core/travel/tools/HexNeighbourIndex.h"

#include <limits>

namespace orv {

namespace {

// Within this bound every cube component, difference and half sum stays inside an int64.
constexpr std::int64_t kExactBound = std::int64_t{1} << 59;

bool isExact(const HexLayout::CubeTriple& c) {
    const auto inside = [](std::int64_t v) { return v >= -kExactBound && v <= kExactBound; };
    __extension__ using Wide = __int128;
    return inside(c.x) && inside(c.z) && Wide{c.x} + Wide{c.y} + Wide{c.z} == 0;
}

}  // namespace

HexNeighbourIndex::HexNeighbourIndex(const SharedRecords<HexData>& systems) {
    cubes_.reserve(systems.size());
    for (const HexData& hex : systems)
        cubes_.push_back(HexLayout::cube(hex.coordinates));
    // Positions are 32-bit in the entries; a universe of more systems than that is looked up by passes.
    exact_ = cubes_.size() < std::numeric_limits<std::uint32_t>::max() &&
             std::all_of(cubes_.begin(), cubes_.end(), isExact);
    if (!exact_)
        return;

    entries_.reserve(cubes_.size());
    for (std::size_t i = 0; i < cubes_.size(); ++i)
        entries_.push_back({cubes_[i].x, cubes_[i].z, static_cast<std::uint32_t>(i)});
    std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
        if (a.x != b.x)
            return a.x < b.x;
        if (a.z != b.z)
            return a.z < b.z;
        return a.position < b.position;
    });
    for (std::uint32_t i = 0; i < entries_.size(); ++i) {
        if (columns_.empty() || columns_.back().x != entries_[i].x)
            columns_.push_back({entries_[i].x, i, i});
        columns_.back().end = i + 1;
    }
}

std::int64_t HexNeighbourIndex::distance(std::size_t a, std::size_t b) const {
    return exact_ ? exactDistance(cubes_[a], cubes_[b]) : HexLayout::distance(cubes_[a], cubes_[b]);
}

}  // namespace orv
