#include "core/model/HexCorner.h"

#include "core/util/CheckedMath.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace orv {

namespace {

using Cube = HexLayout::Cube;

HexCorner cornerAcross(const Cube& a, const Cube& b, const Cube& third) {
    const std::int64_t dx = wrappingSub(b.x, a.x);
    const std::int64_t dz = wrappingSub(b.z, a.z);
    // The two hexes touching both a and b; the one that is not already at this corner lies beyond the side.
    const Cube p{wrappingSub(a.x, dz), wrappingAdd(a.z, wrappingAdd(dx, dz))};
    const Cube pPrime{wrappingAdd(a.x, wrappingAdd(dx, dz)), wrappingSub(a.z, dx)};
    return HexCorner::of(a, b, p == third ? pPrime : p);
}

}  // namespace

HexCorner HexCorner::of(HexLayout::Cube a, HexLayout::Cube b, HexLayout::Cube c) {
    HexCorner corner{{a, b, c}};
    std::sort(corner.cells.begin(), corner.cells.end());
    return corner;
}

MapPoint hexCentroid(std::span<const HexLayout::Cube> cells, double hexRadius) {
    if (cells.empty())
        return {};
    return detail::centroidOf(cells, 1.5 * hexRadius, HexLayout::sqrt3() * hexRadius);
}

MapPoint hexCornerUnitPoint(std::span<const HexLayout::Cube> cells) {
    return hexCentroid(cells, 1.0);
}

std::array<HexCorner, 3> hexCornerNeighbours(const HexCorner& corner) {
    const auto& c = corner.cells;
    return {cornerAcross(c[0], c[1], c[2]), cornerAcross(c[0], c[2], c[1]), cornerAcross(c[1], c[2], c[0])};
}

std::vector<HexCorner> hexCornerChain(const HexCornerPredecessors& predecessors, const HexCorner& start,
                                      const HexCorner& goal) {
    std::vector<HexCorner> chain{goal};
    HexCorner current = goal;
    // A map that came from elsewhere may loop; no true chain is longer than the map.
    for (std::size_t steps = 0; !(current == start) && steps < predecessors.size(); ++steps) {
        const auto it = predecessors.find(current);
        if (it == predecessors.end())
            break;
        current = it->second;
        chain.push_back(current);
    }
    std::reverse(chain.begin(), chain.end());
    return chain;
}

}  // namespace orv
