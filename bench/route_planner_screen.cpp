// The route planner screen at the size of Charted Space (58,500 systems): opening the From or To
// picker against building the systems menu it shows; a keystroke of its search against the same
// build; and the main thread's share of a recompute (taking the inputs' copies and handing them
// to a worker) and of showing a 30-stop plan (the texts of every line) against the plan itself.

#include "core/campaign/Gamemastering.h"
#include "core/regions/editing/HexSystemsMenu.h"
#include "core/ships/SavedShipDesignsStore.h"
#include "core/travel/tools/RoutePlanner.h"
#include "core/travel/tools/RoutePlannerSession.h"
#include "core/universe/UniverseManager.h"
#include "core/universe/VelmariUniverse.h"
#include "core/util/Log.h"
#include "core/util/ManualTaskRunner.h"
#include "core/util/Scheduler.h"
#include "core/util/Settings.h"
#include "core/util/TextServices.h"
#include "support/LargeUniverse.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace orv;

constexpr int kSystems = 58'500;
constexpr std::int64_t kSectorsWide = 8;

// Every hex of 8 sectors across, row after row, each system with a class A starport: the plan
// between the first hex and the hex 58 columns along takes 29 jumps at jump-2, 30 stops.
std::vector<HexData> chartedSpace() {
    std::vector<HexData> hexes;
    hexes.reserve(kSystems);
    for (int i = 0; i < kSystems; ++i) {
        const std::int64_t column = i % (32 * kSectorsWide);
        const std::int64_t row = i / (32 * kSectorsWide);
        WorldData main;
        main.id = Uuid::random();
        main.mainWorld = true;
        main.sunOrbit = Orbits::starOrbit3;
        main.uwp.size = 6;
        main.uwp.starport = Starport::typeA;
        Star star;
        star.id = Uuid::random();
        star.worlds.push_back(main);
        HexData hex;
        hex.id = Uuid::random();
        hex.coordinates = {column / 32, -(row / 40), 1 + column % 32, 1 + row % 40};
        hex.starSystem.id = Uuid::random();
        hex.starSystem.name = (i % 3 ? "Sys " : "sys ") + std::to_string((i * 2654435761u) % 1000000);
        hex.starSystem.stars.push_back(std::move(star));
        hexes.push_back(std::move(hex));
    }
    return hexes;
}

// The screen's surroundings on a scratch folder, the plans run by hand.
struct Screen {
    bench::ScratchFolder folder{"orv-bench-route-screen"};
    ManualScheduler scheduler;
    MemorySettings settings;
    CapturedLog log;
    ManualTaskRunner tasks{scheduler, log};
    std::unique_ptr<UniverseManager> manager;
    std::unique_ptr<Gamemastering> campaigns;
    std::unique_ptr<SavedShipDesignsStore> ships;
    std::unique_ptr<RoutePlannerSession> session;
    GalacticCoordinates from{0, 0, 1, 1};
    GalacticCoordinates to{1, 0, 27, 1};  // 58 hexes along the first row

    Screen() {
        TextServices::setLocale("en_US");
        const AppPaths paths{folder.path / "docs", folder.path / "data"};
        manager = std::make_unique<UniverseManager>(paths, settings, scheduler, log, PostLoadTask{}, nullptr);
        scheduler.runPosted();
        campaigns = std::make_unique<Gamemastering>(Uuid::random(), std::vector<Campaign>{}, paths, log);
        ships = std::make_unique<SavedShipDesignsStore>(paths);
        manager->current()->setData(chartedSpace());
        scheduler.runPosted();
        session = std::make_unique<RoutePlannerSession>(
            manager->current(), RoutePlannerSession::Services{*manager, *campaigns, *ships, tasks});
        session->setStart(from);
        session->setEnd(to);
        finish();
        if (!session->plan() || session->plan()->stops.size() != 30)
            throw std::runtime_error("the bench's route is not 30 stops long");
    }
    void finish() {
        tasks.runAll();
        scheduler.runPosted();
    }
    const VelmariUniverse& universe() const { return *manager->current(); }
};

Screen& screen() {
    static Screen made;
    return made;
}

void BM_BuildSystemsMenu(benchmark::State& state) {
    const VelmariUniverse& universe = screen().universe();
    for (auto _ : state) {
        HexSystemsMenu menu(universe);
        benchmark::DoNotOptimize(menu.items().data());
    }
}
BENCHMARK(BM_BuildSystemsMenu)->Unit(benchmark::kMillisecond);

// What the picker does when it opens: the menu, then its list unfiltered.
void BM_OpenSystemsPicker(benchmark::State& state) {
    const VelmariUniverse& universe = screen().universe();
    for (auto _ : state) {
        HexSystemsMenu menu(universe);
        auto shown = menu.matching("");
        benchmark::DoNotOptimize(shown.data());
    }
}
BENCHMARK(BM_OpenSystemsPicker)->Unit(benchmark::kMillisecond);

void BM_SystemsPickerKeystroke(benchmark::State& state) {
    const HexSystemsMenu menu(screen().universe());
    for (auto _ : state) {
        auto found = menu.matching("SYS 12");
        benchmark::DoNotOptimize(found.data());
    }
}
BENCHMARK(BM_SystemsPickerKeystroke)->Unit(benchmark::kMillisecond);

// The plan's own work, as the worker runs it.
void BM_PlanThirtyStops(benchmark::State& state) {
    Screen& s = screen();
    RouteRequest request;
    request.systems = s.universe().data();
    request.start = s.from;
    request.end = s.to;
    request.jumpRating = 2;
    request.thrustG = 1.0;
    for (auto _ : state) {
        auto plan = RoutePlanner::plan(request);
        benchmark::DoNotOptimize(plan);
    }
}
BENCHMARK(BM_PlanThirtyStops)->Unit(benchmark::kMillisecond);

// The main thread's part of a recompute: the inputs' copies and the task handed to the runner
// (the worker's part runs outside the timing).
void BM_RecomputeOnTheMainThread(benchmark::State& state) {
    Screen& s = screen();
    for (auto _ : state) {
        s.session->recompute();
        benchmark::DoNotOptimize(s.session->planning());
        state.PauseTiming();
        s.finish();
        state.ResumeTiming();
    }
}
// Each iteration also runs a plan outside the timing: a fixed count keeps the run short.
BENCHMARK(BM_RecomputeOnTheMainThread)->Unit(benchmark::kMillisecond)->Iterations(300);

// The main thread's part of showing the plan: its delivery and the texts of its 30 stops.
void BM_ShowThirtyStopPlan(benchmark::State& state) {
    Screen& s = screen();
    for (auto _ : state) {
        state.PauseTiming();
        s.session->recompute();
        s.tasks.runAll();
        state.ResumeTiming();
        s.scheduler.runPosted();
        auto sheet = s.session->sheet();
        for (std::size_t i = 0; i < sheet->stops.size(); ++i)
            benchmark::DoNotOptimize(s.session->processingLine(i));
        benchmark::DoNotOptimize(sheet);
    }
}
BENCHMARK(BM_ShowThirtyStopPlan)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace
