#pragma once
// A vertex of the hex grid, named by the three hexes that meet there, and the walk along hex
// sides between two vertices that region outlines follow.

#include "core/model/HexLayout.h"
#include "core/model/MapPoint.h"

#include <array>
#include <cstddef>
#include <functional>
#include <span>
#include <unordered_map>
#include <vector>

namespace orv {

struct HexCorner {
    // Always sorted ascending by the Cube order, so equal corners have equal cells.
    std::array<HexLayout::Cube, 3> cells{};

    // The corner where the three hexes meet, whatever order they are given in.
    static HexCorner of(HexLayout::Cube a, HexLayout::Cube b, HexLayout::Cube c);

    friend bool operator==(const HexCorner&, const HexCorner&) = default;
};

}  // namespace orv

template <>
struct std::hash<orv::HexCorner> {
    std::size_t operator()(const orv::HexCorner& corner) const noexcept {
        std::size_t seed = 0;
        orv::hashField(seed, corner.cells.size());
        for (const auto& cell : corner.cells) {
            orv::hashField(seed, cell.x);
            orv::hashField(seed, cell.z);
        }
        return seed;
    }
};

namespace orv {

using HexCornerPredecessors = std::unordered_map<HexCorner, HexCorner>;

namespace detail {
// The sums of hexCentroid, shared with the corner search so that both give the very same doubles.
inline MapPoint centroidOf(std::span<const HexLayout::Cube> cells, double xScale, double yScale) {
    double sumX = 0.0;
    double sumY = 0.0;
    for (const HexLayout::Cube& cell : cells) {
        const double x = static_cast<double>(cell.x);
        sumX += xScale * x;
        sumY += yScale * (static_cast<double>(cell.z) + 0.5 * x);
    }
    return {sumX / 3.0, sumY / 3.0};
}
}  // namespace detail

// The mean of the cells' centres at radius R: the corner's point when they are a corner's
// three cells. No cells give (0, 0).
MapPoint hexCentroid(std::span<const HexLayout::Cube> cells, double hexRadius);
MapPoint hexCornerUnitPoint(std::span<const HexLayout::Cube> cells);

// The three corners one hex side away, across the sides (0,1), (0,2) and (1,2) of the cells.
std::array<HexCorner, 3> hexCornerNeighbours(const HexCorner& corner);

// Fewest-sides chain from start to goal, both included, keeping close to the straight line
// between them; the pair (start, goal) when the search gives up.
std::vector<HexCorner> hexCornerPath(const HexCorner& start, const HexCorner& goal);

// Follows predecessors back from goal until start (or a corner without one), start first.
std::vector<HexCorner> hexCornerChain(const HexCornerPredecessors& predecessors, const HexCorner& start,
                                      const HexCorner& goal);

// Expansions after which hexCornerPath gives up.
inline constexpr int kHexCornerPathExpansionLimit = 200000;

}  // namespace orv
