// What the star map's controls compute over a universe of 58,500 systems: a search that finds
// nothing (it looks at every visible system), one that finds a system near the end, and the
// trade-code census that the filter row and its no-match beep recompute after a change.

#include "core/map/scene/MapSearch.h"
#include "core/map/scene/StarMapIndex.h"
#include "core/map/scene/TradeCodeFilterMenu.h"
#include "support/MapUniverse.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace orv;

struct Fixture {
    std::shared_ptr<VelmariUniverse> universe = bench::mapUniverse(58500, 8);
    std::unique_ptr<StarMapIndex> index = std::make_unique<StarMapIndex>(*universe);
    Fixture() { index->refresh(); }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

void BM_SearchWithoutHit(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state)
        benchmark::DoNotOptimize(findVisibleSystem(*f.universe, *f.index, "no such system"));
}
BENCHMARK(BM_SearchWithoutHit)->Unit(benchmark::kMillisecond);

void BM_SearchHitNearTheEnd(benchmark::State& state) {
    Fixture& f = fixture();
    const std::string name = f.universe->data()[f.universe->data().size() - 10].starSystem.name;
    for (auto _ : state)
        benchmark::DoNotOptimize(findVisibleSystem(*f.universe, *f.index, name));
}
BENCHMARK(BM_SearchHitNearTheEnd)->Unit(benchmark::kMillisecond);

void BM_TradeCodeCensus(benchmark::State& state) {
    Fixture& f = fixture();
    const std::set<TradeClass> filter{TradeClass::agricultural, TradeClass::rich};
    for (auto _ : state)
        benchmark::DoNotOptimize(TradeCodeCensus::of(*f.index, filter));
}
BENCHMARK(BM_TradeCodeCensus)->Unit(benchmark::kMicrosecond);

}  // namespace
