// What the first screens of a universe of 58,500 systems (ten worlds each) derive from it, and
// which thread pays: the star map's index (the main thread, when the map is the screen shown), the
// Systems list's index, sort keys and row shapes and the Information figures (a worker, with the
// main thread's share beside: the snapshot handed over and the adoption), and letting go of a
// replaced universe (a worker, which the main thread otherwise pays when its last screen goes).

#include "core/map/scene/StarMapIndex.h"
#include "core/systems/RegionStats.h"
#include "core/systems/SystemListCache.h"
#include "core/systems/UniverseStatistics.h"
#include "core/universe/UniverseSnapshot.h"
#include "core/util/ManualTaskRunner.h"
#include "support/LargeUniverse.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace orv;

const std::shared_ptr<VelmariUniverse>& universe() {
    static const std::shared_ptr<VelmariUniverse> u = bench::largeUniverse();
    return u;
}

void BM_StarMapIndexBuild(benchmark::State& state) {
    const VelmariUniverse& u = *universe();  // read before the clock starts
    for (auto _ : state) {
        StarMapIndex index(u);
        benchmark::DoNotOptimize(index.systems().data());
    }
}
BENCHMARK(BM_StarMapIndexBuild)->Unit(benchmark::kMillisecond);

// The worker's part of the Systems list's preparation.
void BM_SystemListPreparationWorker(benchmark::State& state) {
    SystemListCache cache(*universe());
    const auto work = cache.preparation();
    const CancelToken token;
    for (auto _ : state)
        benchmark::DoNotOptimize(work(token));
}
BENCHMARK(BM_SystemListPreparationWorker)->Unit(benchmark::kMillisecond);

// The main thread's part: the snapshot and row context handed to the worker, then the adoption.
void BM_SystemListPreparationMainThread(benchmark::State& state) {
    const CancelToken token;
    for (auto _ : state) {
        state.PauseTiming();
        auto cache = std::make_unique<SystemListCache>(*universe());
        state.ResumeTiming();
        auto work = cache->preparation();
        state.PauseTiming();
        SystemListCache::Prepared prepared = work(token);
        state.ResumeTiming();
        benchmark::DoNotOptimize(cache->adopt(std::move(prepared)));
        state.PauseTiming();
        cache.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SystemListPreparationMainThread)->Unit(benchmark::kMillisecond)->Iterations(5);

// The Information screen's universe figures: what the worker counts, and the snapshot the main
// thread takes for it.
void BM_UniverseFiguresWorker(benchmark::State& state) {
    const auto hexes = universe()->snapshot().hexes;
    std::vector<const HexData*> pointers;
    for (const auto& hex : hexes)
        pointers.push_back(hex.get());
    for (auto _ : state)
        benchmark::DoNotOptimize(regionStats(pointers, universe()->factions()));
}
BENCHMARK(BM_UniverseFiguresWorker)->Unit(benchmark::kMillisecond);

void BM_UniverseFiguresMainThread(benchmark::State& state) {
    ManualScheduler scheduler;
    ManualTaskRunner runner(scheduler);
    for (auto _ : state) {
        state.PauseTiming();
        auto statistics = std::make_unique<UniverseStatistics>(*universe());
        state.ResumeTiming();
        benchmark::DoNotOptimize(statistics->universeStatsIn(runner));
        state.PauseTiming();
        statistics.reset();
        while (runner.runNext()) {
        }
        scheduler.runPosted();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_UniverseFiguresMainThread)->Unit(benchmark::kMillisecond)->Iterations(5);

// Freeing a universe of this size: what its last holder pays.
void BM_LetGoOfUniverse(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        std::shared_ptr<VelmariUniverse> copy = bench::largeUniverse();
        state.ResumeTiming();
        copy.reset();
    }
}
BENCHMARK(BM_LetGoOfUniverse)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
