// The travel block's actions on the main thread, each in the heavy list (50 campaigns of 2,000
// notes and 6 players) beside the same in a list of one campaign without notes: Depart (its note,
// fuel, description, travel state, three messages, one notification and the snapshot handed to the
// writer), and a month's upkeep ("+1M", both payments, the salary plan and the markers reset).
// The writes wait on a manual runner; only the main thread is timed. Each run is a fixed number
// of presses, so the notes Depart adds grow both lists alike.

#include "core/campaign/CampaignList.h"
#include "core/campaign/Gamemastering.h"
#include "core/campaign/screen/CampaignControls.h"
#include "core/campaign/screen/CampaignScreenSession.h"
#include "core/campaign/screen/CampaignTravelActions.h"
#include "core/campaign/screen/RosterActions.h"
#include "core/model/HexData.h"
#include "core/model/Star.h"
#include "core/ships/SavedShipDesignsStore.h"
#include "core/universe/UniverseManager.h"
#include "core/universe/VelmariUniverse.h"
#include "core/util/Log.h"
#include "core/util/ManualTaskRunner.h"
#include "core/util/Scheduler.h"
#include "core/util/Settings.h"
#include "core/util/StoreWriter.h"
#include "core/util/TextServices.h"
#include "support/HeavyCampaigns.h"
#include "support/HeavyShipDesign.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

using orv::bench::kHeavyCampaigns;
using orv::bench::kHeavyNotes;
using orv::bench::kHeavyPlayers;

class NoLog final : public orv::Log {
public:
    void write(std::string_view) override {}
};
NoLog noLog;

// A G V star whose size-8 main world Alpha, starport A, lies at orbit 7.
orv::HexData alpha() {
    orv::HexData hex;
    hex.id = orv::Uuid::random();
    hex.starSystem.name = "Alpha";
    orv::WorldData world;
    world.id = orv::Uuid::random();
    world.name = "Alpha";
    world.sunOrbit = orv::Orbits::starOrbit7;
    world.mainWorld = true;
    world.uwp.size = 8;
    world.uwp.starport = orv::Starport::typeA;
    orv::Star star;
    star.worlds = {world};
    hex.starSystem.stars = {star};
    return hex;
}

// A universe manager, a store over `campaigns` whose writes wait on a manual runner (only the main
// thread is timed), and the screen over the first campaign.
struct Screen {
    fs::path folder = fs::temp_directory_path() / ("orv-bench-travel-" + std::to_string(::getpid()));
    orv::MemorySettings settings;
    orv::ManualScheduler scheduler;
    orv::ManualTaskRunner tasks{scheduler, noLog};
    std::shared_ptr<orv::StoreWriter> writer = std::make_shared<orv::StoreWriter>(tasks, noLog);
    std::unique_ptr<orv::UniverseManager> manager;
    std::unique_ptr<orv::Gamemastering> store;
    std::unique_ptr<orv::CampaignScreenSession> session;
    std::unique_ptr<orv::SavedShipDesignsStore> ships;
    std::unique_ptr<orv::CampaignControls> controls;
    std::unique_ptr<orv::CampaignTravelActions> actions;

    Screen(int campaigns, int notes, int players, std::vector<orv::HexData> systems = {}) {
        orv::TextServices::setLocale("en_US");
        fs::create_directories(folder);
        manager = std::make_unique<orv::UniverseManager>(orv::AppPaths{folder / "docs", folder / "data"}, settings,
                                                         scheduler, noLog);
        if (!systems.empty())
            manager->current()->setData(std::move(systems));
        std::vector<orv::Campaign> list;
        for (int i = 0; i < campaigns; ++i)
            list.push_back(orv::bench::heavyCampaign(i, players, notes, manager->current()->id()));
        store = std::make_unique<orv::Gamemastering>(orv::Uuid::random(), std::move(list),
                                                     orv::AppPaths{folder / "docs", folder / "campaigns"}, noLog,
                                                     orv::GamemasteringThreads{nullptr, writer});
        store->setSelectedCampaignCode("SP0");
        orv::SavedShipDesignsStore::Options options;
        options.directoryOverride = folder / "ships";
        options.log = &noLog;
        ships = std::make_unique<orv::SavedShipDesignsStore>(orv::AppPaths{folder / "docs", folder / "data"}, options);
        session = std::make_unique<orv::CampaignScreenSession>(*manager, *store, ships.get(), settings);
        session->appear();
        orv::SavedShipDesign record;
        record.shipName = "Beowulf";
        record.design = orv::bench::jumpTwoTrader();
        session->chooseShip(ships->save(record).id);
        session->setJumpDistance(2);
        controls = std::make_unique<orv::CampaignControls>(*session);
        actions = std::make_unique<orv::CampaignTravelActions>(*session);
        landAtAlpha();
    }
    // Full of refined fuel on Alpha's main world, outside jumpspace; not timed.
    void landAtAlpha() {
        store->edit(store->selectedCampaign()->id, [](orv::Campaign& c) {
            c.hex = alpha();
            c.orbit = orv::Orbits::starOrbit7;
            c.travelState = orv::TravelState::transit;
            c.hoursToLocation = 0;
            c.departureLocationDescription.reset();
            c.manifest.refinedFuelTons = 41;
        });
        tasks.runAll();
    }
    ~Screen() {
        actions.reset();
        controls.reset();
        session.reset();
        store.reset();
        tasks.shutdown();
        manager.reset();
        fs::remove_all(folder);
    }
};

constexpr int kPresses = 300;

void depart(benchmark::State& state, Screen& screen) {
    for (auto _ : state) {
        screen.actions->depart();
        state.PauseTiming();
        if (screen.store->selectedCampaign()->travelState != orv::TravelState::hyperspace) {
            state.SkipWithError("Depart did not enter jumpspace");
            break;
        }
        screen.tasks.runAll();
        screen.landAtAlpha();
        state.ResumeTiming();
    }
    benchmark::DoNotOptimize(screen.store->selectedCampaign()->notes.size());
}

void BM_DepartHeavyList(benchmark::State& state) {
    Screen screen(kHeavyCampaigns, kHeavyNotes, kHeavyPlayers);
    depart(state, screen);
}
BENCHMARK(BM_DepartHeavyList)->Unit(benchmark::kMicrosecond)->Iterations(kPresses);

void BM_DepartOneCampaignWithoutNotes(benchmark::State& state) {
    Screen screen(1, 0, 0);
    depart(state, screen);
}
BENCHMARK(BM_DepartOneCampaignWithoutNotes)->Unit(benchmark::kMicrosecond)->Iterations(kPresses);

// The month's presses as the screen makes them; the writes run between months, untimed.
void month(benchmark::State& state, Screen& screen) {
    for (auto _ : state) {
        screen.controls->step(orv::ClockStep::plusMonth);
        screen.actions->pay(orv::Upkeep::maintenance);
        screen.actions->pay(orv::Upkeep::lifeSupport);
        auto plan = orv::planSalaryPayment(*screen.store->selectedCampaign(), *screen.manager->current());
        benchmark::DoNotOptimize(plan);
        {
            auto action = screen.session->beginAction();
            if (auto told = orv::resetAccrualMarkers(*screen.store, screen.store->selectedCampaign()->id))
                screen.session->post(*told);
        }
        state.PauseTiming();
        screen.tasks.runAll();
        state.ResumeTiming();
    }
    benchmark::DoNotOptimize(screen.store->selectedCampaign()->commonCredits);
}

void BM_UpkeepMonthHeavyList(benchmark::State& state) {
    Screen screen(kHeavyCampaigns, kHeavyNotes, kHeavyPlayers);
    month(state, screen);
}
BENCHMARK(BM_UpkeepMonthHeavyList)->Unit(benchmark::kMicrosecond)->Iterations(kPresses);

void BM_UpkeepMonthOneCampaignWithoutNotes(benchmark::State& state) {
    Screen screen(1, 0, 0);
    month(state, screen);
}
BENCHMARK(BM_UpkeepMonthOneCampaignWithoutNotes)->Unit(benchmark::kMicrosecond)->Iterations(kPresses);

}  // namespace
