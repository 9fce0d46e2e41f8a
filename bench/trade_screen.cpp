// The trade screen at the size of Charted Space (58,500 systems): coming into view beside the
// bare build of the systems menu it shows, and the main thread's part of one Regenerate (taking
// the request, then storing and showing the result) beside storing the same market alone.

#include "core/campaign/Gamemastering.h"
#include "core/regions/editing/HexSystemsMenu.h"
#include "core/trade/screen/TradeSession.h"
#include "core/universe/UniverseManager.h"
#include "core/universe/VelmariUniverse.h"
#include "core/util/Log.h"
#include "core/util/ManualTaskRunner.h"
#include "core/util/Settings.h"
#include "core/util/TextServices.h"
#include "support/LargeUniverse.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

namespace {

// In the middle of a sector in the middle of the map.
const orv::GalacticCoordinates kOrigin{3, -2, 16, 20};

// The screen's surroundings over the large universe (one world per system), made once.
struct Screen {
    orv::bench::ScratchFolder folder{"orv-bench-trade"};
    orv::MemorySettings settings;
    orv::ManualScheduler scheduler;
    orv::CapturedLog log;
    orv::ManualTaskRunner tasks{scheduler, log};
    std::unique_ptr<orv::UniverseManager> manager;
    std::unique_ptr<orv::Gamemastering> campaigns;

    Screen() {
        orv::TextServices::setLocale("en_US");
        const orv::AppPaths paths{folder.path / "docs", folder.path / "data"};
        manager = std::make_unique<orv::UniverseManager>(paths, settings, scheduler, log);
        // Saves are written by a worker, as in the application, and run outside the timings.
        manager->storage()->setTaskRunner(&tasks);
        auto large = orv::bench::largeUniverse(orv::bench::kLargeSystems, 1);
        std::vector<orv::HexData> data(large->data().begin(), large->data().end());
        manager->current()->setData(std::move(data));
        campaigns = std::make_unique<orv::Gamemastering>(orv::Uuid::random(), std::vector<orv::Campaign>{}, paths, log);
        if (!manager->current()->hexDataAt(kOrigin))
            throw std::runtime_error("no system at the origin");
    }
    orv::VelmariUniverse& universe() { return *manager->current(); }
    // Every write and delivery waiting, done.
    void drain() {
        while (tasks.runNext())
            scheduler.runPosted();
        scheduler.runPosted();
    }
};

Screen& screen() {
    static Screen s;
    return s;
}

void BM_BuildSystemsMenu(benchmark::State& state) {
    Screen& s = screen();
    for (auto _ : state) {
        orv::HexSystemsMenu menu(s.universe());
        benchmark::DoNotOptimize(menu.items().data());
    }
}
BENCHMARK(BM_BuildSystemsMenu)->Unit(benchmark::kMillisecond);

void BM_ShowTradeScreen(benchmark::State& state) {
    Screen& s = screen();
    for (auto _ : state) {
        orv::TradeSession session(*s.manager, *s.campaigns, nullptr, s.tasks);
        session.appear();
        benchmark::DoNotOptimize(session.sortedHexes().get());
    }
}
BENCHMARK(BM_ShowTradeScreen)->Unit(benchmark::kMillisecond);

// A market of the origin, as a run gives it.
const orv::TradeMarket& originMarket() {
    static const orv::TradeMarket market = [] {
        Screen& s = screen();
        orv::TradeSession session(*s.manager, *s.campaigns, nullptr, s.tasks);
        session.appear();
        session.setCoordinates(kOrigin);
        auto request = session.generationRequest();
        auto made = orv::runTradeGeneration(*request, orv::TradeDice::standard());
        if (!made)
            throw std::runtime_error("no market at the origin");
        return *made;
    }();
    return market;
}

void BM_UpsertTradeMarket(benchmark::State& state) {
    Screen& s = screen();
    const orv::TradeMarket& market = originMarket();
    for (auto _ : state) {
        {
            auto edit = s.universe().beginEdit(orv::SaveMode::now);
            s.universe().upsertTradeMarket(market);
        }
        s.scheduler.runPosted();  // the save's part on the main thread
        state.PauseTiming();
        s.drain();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_UpsertTradeMarket)->Unit(benchmark::kMicrosecond);

// What the request's copy of the systems costs by itself (a pointer per system).
void BM_CopySystems(benchmark::State& state) {
    Screen& s = screen();
    for (auto _ : state) {
        auto copy = s.universe().data();
        benchmark::DoNotOptimize(copy.size());
    }
}
BENCHMARK(BM_CopySystems)->Unit(benchmark::kMicrosecond);

void BM_RegenerateOnTheMainThread(benchmark::State& state) {
    Screen& s = screen();
    orv::TradeSession session(*s.manager, *s.campaigns, nullptr, s.tasks);
    session.appear();
    session.setCoordinates(kOrigin);
    for (auto _ : state) {
        session.startMarketGeneration();  // the request
        state.PauseTiming();
        s.tasks.runNext();  // the worker's part
        state.ResumeTiming();
        s.scheduler.runPosted();  // stored and shown
        state.PauseTiming();
        if (!session.market())
            state.SkipWithError("no market came back");
        s.drain();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RegenerateOnTheMainThread)->Unit(benchmark::kMicrosecond);

}  // namespace
