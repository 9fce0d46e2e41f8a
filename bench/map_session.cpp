// Showing the star map again over a universe of 58,500 systems: the session a new map screen
// builds, its empty-state check and its first frame at a close zoom, over caches built for the
// screen (as every showing did before) and over the caches the map area keeps for the open
// universe. Then what the kept caches pay for an edit made while the map is not shown.

#include "core/map/scene/MapViewGeometry.h"
#include "core/map/scene/StarMapCaches.h"
#include "core/map/scene/StarMapSession.h"
#include "core/util/ManualTaskRunner.h"
#include "core/util/Scheduler.h"
#include "support/MapUniverse.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using namespace orv;

struct Fixture {
    std::shared_ptr<VelmariUniverse> universe = bench::mapUniverse(58500, 8);
    ManualScheduler scheduler;
    ManualTaskRunner runner{scheduler, ManualTaskRunner::Mode::immediate};
    std::shared_ptr<StarMapCaches> kept = std::make_shared<StarMapCaches>(universe, runner);
    Fixture() { scheduler.runPosted(); }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

void showMap(StarMapSession& session) {
    session.setViewSize(1600, 900);
    benchmark::DoNotOptimize(session.emptyState());
    const MapPoint middle = mapCenterOfGlobal(128, 115);
    const MapTransform close{2.0, {800 - middle.x * 2.0, 450 - middle.y * 2.0}};
    benchmark::DoNotOptimize(session.buildFrame(std::nullopt, SceneColor{}, close).items().size());
}

void BM_ShowMapBuildingItsCaches(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        StarMapSession session(f.universe, f.runner);
        showMap(session);
        f.scheduler.runPosted();
    }
}
BENCHMARK(BM_ShowMapBuildingItsCaches)->Unit(benchmark::kMillisecond);

void BM_ShowMapOverKeptCaches(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        StarMapSession session(f.kept);
        showMap(session);
    }
}
BENCHMARK(BM_ShowMapOverKeptCaches)->Unit(benchmark::kMillisecond);

// A system renamed in the Systems tool: the kept index takes in that one system.
void BM_EditWhileTheMapIsHidden(benchmark::State& state) {
    Fixture& f = fixture();
    const Uuid id = f.universe->data()[30000].id;
    int n = 0;
    for (auto _ : state) {
        f.universe->edit<HexData>(id,
                                  [&](HexData& h) { h.starSystem.name = "Renamed " + std::to_string(++n); });
        f.kept->index().refresh();
    }
}
BENCHMARK(BM_EditWhileTheMapIsHidden)->Unit(benchmark::kMicrosecond);

// A system deleted (putting it back is not timed).
void BM_RemovalWhileTheMapIsHidden(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        const HexData hex = f.universe->data()[20000];
        f.universe->remove<HexData>(hex.id);
        f.kept->index().refresh();
        state.PauseTiming();
        f.universe->insert(hex);
        f.kept->index().refresh();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RemovalWhileTheMapIsHidden)->Unit(benchmark::kMillisecond);

}  // namespace
