#include "core/model/HexCorner.h"

#include "core/util/CheckedMath.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <queue>
#include <tuple>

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

struct OpenEntry {
    double priority;
    double deviation;
    std::uint64_t sequence;
    HexCorner corner;
};

// Orders the heap so the top is the smallest priority, then the smaller deviation, then the earliest
// entry: the same choice as scanning the whole open list for its minimum.
struct LaterEntry {
    bool operator()(const OpenEntry& a, const OpenEntry& b) const {
        return std::tie(a.priority, a.deviation, a.sequence) > std::tie(b.priority, b.deviation, b.sequence);
    }
};

// Steps, deviation and predecessor of one reached corner, kept together so each neighbour costs one lookup.
struct SearchNode {
    std::int64_t steps;
    double deviation;
    HexCorner predecessor;
    bool hasPredecessor;
};

}  // namespace

HexCorner HexCorner::of(HexLayout::Cube a, HexLayout::Cube b, HexLayout::Cube c) {
    HexCorner corner{{a, b, c}};
    std::sort(corner.cells.begin(), corner.cells.end());
    return corner;
}

MapPoint hexCentroid(std::span<const HexLayout::Cube> cells, double hexRadius) {
    if (cells.empty())
        return {};
    const double xScale = 1.5 * hexRadius;
    const double yScale = HexLayout::sqrt3() * hexRadius;
    double sumX = 0.0;
    double sumY = 0.0;
    for (const Cube& cell : cells) {
        const double x = static_cast<double>(cell.x);
        sumX += xScale * x;
        sumY += yScale * (static_cast<double>(cell.z) + 0.5 * x);
    }
    return {sumX / 3.0, sumY / 3.0};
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

std::vector<HexCorner> hexCornerPath(const HexCorner& start, const HexCorner& goal) {
    if (start == goal)
        return {start};

    const MapPoint s = hexCornerUnitPoint(start.cells);
    const MapPoint g = hexCornerUnitPoint(goal.cells);
    const double dX = g.x - s.x;
    const double dY = g.y - s.y;
    const double length = std::hypot(dX, dY);

    std::unordered_map<HexCorner, SearchNode> nodes;
    nodes.reserve(4096);
    nodes.emplace(start, SearchNode{0, 0.0, start, false});

    std::priority_queue<OpenEntry, std::vector<OpenEntry>, LaterEntry> open;
    std::uint64_t sequence = 0;
    open.push(OpenEntry{std::hypot(s.x - g.x, s.y - g.y), 0.0, sequence++, start});
    int expansions = 0;

    while (!open.empty()) {
        const OpenEntry entry = open.top();
        open.pop();
        if (entry.corner == goal) {
            HexCornerPredecessors predecessors;
            for (HexCorner at = goal; !(at == start);) {
                const SearchNode& node = nodes.at(at);
                if (!node.hasPredecessor)
                    break;
                predecessors.emplace(at, node.predecessor);
                at = node.predecessor;
            }
            return hexCornerChain(predecessors, start, goal);
        }

        const auto found = nodes.find(entry.corner);
        const std::int64_t steps = found != nodes.end() ? found->second.steps : 0;
        const double deviation = found != nodes.end() ? found->second.deviation : 0.0;
        ++expansions;

        for (const HexCorner& next : hexCornerNeighbours(entry.corner)) {
            const MapPoint p = hexCornerUnitPoint(next.cells);
            const double offLine = length > 0.0 ? std::fabs(dX * (s.y - p.y) - dY * (s.x - p.x)) / length
                                                : std::hypot(s.x - p.x, s.y - p.y);
            const double nextDeviation = deviation + offLine;
            const std::int64_t nextSteps = steps + 1;

            const auto [known, inserted] =
                nodes.try_emplace(next, SearchNode{nextSteps, nextDeviation, entry.corner, true});
            if (!inserted) {
                SearchNode& node = known->second;
                if (node.steps < nextSteps)
                    continue;
                if (node.steps == nextSteps && !(nextDeviation < node.deviation))
                    continue;
                node = SearchNode{nextSteps, nextDeviation, entry.corner, true};
            }
            const double priority = static_cast<double>(nextSteps) + std::hypot(p.x - g.x, p.y - g.y);
            open.push(OpenEntry{priority, nextDeviation, sequence++, next});
        }
        if (expansions >= kHexCornerPathExpansionLimit)
            break;
    }
    return {start, goal};
}

}  // namespace orv
