// Cost of walking a region outline segment along hex sides.
#include "core/model/HexCorner.h"

#include <benchmark/benchmark.h>

namespace {

using orv::HexCorner;
using orv::HexLayout;

HexCorner rightCornerOf(HexLayout::Cube cell) {
    return HexCorner::of(cell, {cell.x + 1, cell.z}, {cell.x + 1, cell.z - 1});
}

// About forty hexes apart, diagonally, across the border of negative sectors.
void BM_PathFortyHexes(benchmark::State& state) {
    const HexCorner start = rightCornerOf({-20, 5});
    const HexCorner goal = rightCornerOf({20, -15});
    for (auto _ : state)
        benchmark::DoNotOptimize(orv::hexCornerPath(start, goal));
}
BENCHMARK(BM_PathFortyHexes)->Unit(benchmark::kMicrosecond);

// Far enough apart that the search gives up at its expansion limit.
void BM_PathToExpansionLimit(benchmark::State& state) {
    const HexCorner start = rightCornerOf({0, 0});
    const HexCorner goal = rightCornerOf({3000, -1500});
    for (auto _ : state)
        benchmark::DoNotOptimize(orv::hexCornerPath(start, goal));
}
BENCHMARK(BM_PathToExpansionLimit)->Unit(benchmark::kMillisecond);

}  // namespace
