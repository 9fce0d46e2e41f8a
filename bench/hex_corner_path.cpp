// Cost of walking a region outline segment along hex sides, beside the plain form of the same
// search: maps keyed by corner and an open list scanned in full for its minimum.
#include "core/model/HexCorner.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace {

using orv::HexCorner;
using orv::HexLayout;

// A corner is named by the three cells that meet at it: the cell itself and two neighbours one
// step along x, which also touch each other. {4, 5} gives {4, 5}, {5, 5} and {5, 4}.
HexCorner rightCornerOf(HexLayout::Cube cell) {
    return HexCorner::of(cell, {cell.x + 1, cell.z}, {cell.x + 1, cell.z - 1});
}

// The search as first described: three maps, a list, a scan for the smallest entry.
std::vector<HexCorner> listScanningPath(const HexCorner& start, const HexCorner& goal) {
    if (start == goal)
        return {start};
    // The unit points of both ends fix the straight line that each visited corner is measured
    // against.
    const orv::MapPoint s = orv::hexCornerUnitPoint(start.cells);
    const orv::MapPoint g = orv::hexCornerUnitPoint(goal.cells);
    const double dX = g.x - s.x;
    const double dY = g.y - s.y;
    const double length = std::hypot(dX, dY);

    // Steps, deviations and predecessors describe the best route known to each corner and are
    // written together below, so a chain read back from the goal matches its counts.
    std::unordered_map<HexCorner, std::int64_t> steps{{start, 0}};
    std::unordered_map<HexCorner, double> deviations{{start, 0.0}};
    orv::HexCornerPredecessors predecessors;
    struct Entry {
        double priority;
        double deviation;
        HexCorner corner;
    };
    // The list may hold one corner several times: a better route adds an entry and leaves the
    // older one in place.
    std::vector<Entry> open{{std::hypot(s.x - g.x, s.y - g.y), 0.0, start}};
    int expansions = 0;
    while (!open.empty()) {
        std::size_t best = 0;
        for (std::size_t i = 1; i < open.size(); ++i) {
            // Lowest priority wins, then lowest deviation; on a full tie the strict comparisons
            // keep the entry that was added first.
            if (open[i].priority < open[best].priority ||
                (open[i].priority == open[best].priority && open[i].deviation < open[best].deviation))
                best = i;
        }
        const Entry entry = open[best];
        // Erasing shifts the later entries down instead of swapping, which preserves the insertion
        // order that full ties depend on.
        open.erase(open.begin() + static_cast<std::ptrdiff_t>(best));
        if (entry.corner == goal)
            return orv::hexCornerChain(predecessors, start, goal);
        // The maps are read instead of the entry because a better route may have been stored since
        // it was pushed. Corners enter both maps before the list, so the fallbacks of zero are not
        // reached here.
        const auto knownSteps = steps.find(entry.corner);
        const std::int64_t g0 = knownSteps == steps.end() ? 0 : knownSteps->second;
        const auto knownDeviation = deviations.find(entry.corner);
        const double dv = knownDeviation == deviations.end() ? 0.0 : knownDeviation->second;
        ++expansions;
        for (const HexCorner& next : orv::hexCornerNeighbours(entry.corner)) {
            const orv::MapPoint p = orv::hexCornerUnitPoint(next.cells);
            // Perpendicular distance from the line: with s (0, 0), g (4, 0) and p (2, 1) it is |4
            // * -1 - 0| / 4 = 1. Should both ends share a point, the distance to that point avoids
            // dividing by zero.
            const double offLine = length > 0.0 ? std::fabs(dX * (s.y - p.y) - dY * (s.x - p.x)) / length
                                                : std::hypot(s.x - p.x, s.y - p.y);
            const double deviation = dv + offLine;
            const std::int64_t nextSteps = g0 + 1;
            if (const auto known = steps.find(next); known != steps.end()) {
                // Fewer steps always win, and deviation, summed along the route, only settles
                // equal counts. With 3 steps and 1.2 known, 3 steps and 0.9 replaces it, while 4
                // steps and 0.0 is dropped. An equal deviation keeps the earlier predecessor.
                if (known->second < nextSteps)
                    continue;
                if (known->second == nextSteps) {
                    const auto d = deviations.find(next);
                    const double old =
                        d == deviations.end() ? std::numeric_limits<double>::infinity() : d->second;
                    if (!(deviation < old))
                        continue;
                }
            }
            steps[next] = nextSteps;
            deviations[next] = deviation;
            predecessors[next] = entry.corner;
            open.push_back(
                {static_cast<double>(nextSteps) + std::hypot(p.x - g.x, p.y - g.y), deviation, next});
        }
        // Repeated expansions of one corner count too. On reaching the limit, as on an empty list,
        // the result is just the two ends joined directly.
        if (expansions >= orv::kHexCornerPathExpansionLimit)
            break;
    }
    return {start, goal};
}

// Two hexes apart: the usual segment of a region's outline, whose anchors are near each other.
void BM_PathTwoHexes(benchmark::State& state) {
    const HexCorner start = rightCornerOf({4, 5});
    const HexCorner goal = rightCornerOf({6, 4});
    for (auto _ : state)
        benchmark::DoNotOptimize(orv::hexCornerPath(start, goal));
}
BENCHMARK(BM_PathTwoHexes)->Unit(benchmark::kMicrosecond);

// About forty hexes apart, diagonally, across the border of negative sectors.
void BM_PathFortyHexes(benchmark::State& state) {
    const HexCorner start = rightCornerOf({-20, 5});
    const HexCorner goal = rightCornerOf({20, -15});
    for (auto _ : state)
        benchmark::DoNotOptimize(orv::hexCornerPath(start, goal));
}
BENCHMARK(BM_PathFortyHexes)->Unit(benchmark::kMicrosecond);

void BM_ListScanningPathFortyHexes(benchmark::State& state) {
    const HexCorner start = rightCornerOf({-20, 5});
    const HexCorner goal = rightCornerOf({20, -15});
    // Checked once before timing starts, so the two forty-hex timings are known to be for the same
    // path.
    if (listScanningPath(start, goal) != orv::hexCornerPath(start, goal))
        throw std::runtime_error("the two searches found different paths");
    for (auto _ : state)
        benchmark::DoNotOptimize(listScanningPath(start, goal));
}
BENCHMARK(BM_ListScanningPathFortyHexes)->Unit(benchmark::kMicrosecond);

// Far enough apart that the search gives up at its expansion limit.
void BM_PathToExpansionLimit(benchmark::State& state) {
    const HexCorner start = rightCornerOf({0, 0});
    const HexCorner goal = rightCornerOf({3000, -1500});
    for (auto _ : state)
        benchmark::DoNotOptimize(orv::hexCornerPath(start, goal));
}
BENCHMARK(BM_PathToExpansionLimit)->Unit(benchmark::kMillisecond);

// Each expansion scans the whole open list, so the cost per step grows with the list as the search
// nears its limit.
void BM_ListScanningPathToExpansionLimit(benchmark::State& state) {
    const HexCorner start = rightCornerOf({0, 0});
    const HexCorner goal = rightCornerOf({3000, -1500});
    for (auto _ : state)
        benchmark::DoNotOptimize(listScanningPath(start, goal));
}
BENCHMARK(BM_ListScanningPathToExpansionLimit)->Unit(benchmark::kMillisecond);

}  // namespace
