// What pooling money among 50 players costs the main thread in a universe of 58,500 systems with
// 2,000 Travellers: planning the transfer, the purse's edit and the campaign list's snapshot for
// the writer, then, once that write has landed, the Travellers' side in one edit scope (one
// notification, one universe snapshot). Beside it the floor: one universe edit of one Traveller
// with its snapshot. The writes themselves run on workers and are not timed.

#include "core/campaign/Gamemastering.h"
#include "core/campaign/sheets/CreditsTransfer.h"
#include "core/travellers/Traveller.h"
#include "core/universe/UniverseStorage.h"
#include "core/universe/VelmariUniverse.h"
#include "core/util/Log.h"
#include "core/util/ManualTaskRunner.h"
#include "core/util/Scheduler.h"
#include "core/util/StoreWriter.h"
#include "support/LargeUniverse.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace orv;

constexpr int kTravellers = 2'000;
constexpr int kPlayers = 50;

std::shared_ptr<VelmariUniverse>& universe() {
    static std::shared_ptr<VelmariUniverse> u = [] {
        auto made = bench::largeUniverse();
        std::vector<Traveller> travellers(kTravellers);
        for (int i = 0; i < kTravellers; ++i) {
            travellers[static_cast<std::size_t>(i)].name = "Traveller " + std::to_string(i);
            travellers[static_cast<std::size_t>(i)].npc = i % 3 == 0;
        }
        made->setTravellers(std::move(travellers), SaveMode::none);
        return made;
    }();
    return u;
}

// The universe saving through a writer whose jobs wait (a later snapshot replaces a waiting one).
struct Saving {
    bench::ScratchFolder folder{"orv-bench-credits"};
    ManualScheduler scheduler;
    CapturedLog log;
    ManualTaskRunner universeTasks{scheduler, log};
    std::shared_ptr<UniverseStorage> storage = std::make_shared<UniverseStorage>(folder.path, scheduler, log);

    // The campaign list writes through a writer of its own, whose jobs the benchmarks run
    // untimed between rounds, as a worker would.
    ManualTaskRunner campaignTasks{scheduler, log};
    std::shared_ptr<StoreWriter> writer = std::make_shared<StoreWriter>(campaignTasks, log);
    Gamemastering store{Uuid::random(), {}, AppPaths{{}, folder.path / "data"}, log, {nullptr, writer}};

    Saving() {
        storage->setTaskRunner(&universeTasks);
        universe()->setStorage(storage);
    }
    ~Saving() {
        campaignTasks.shutdown();
        universe()->setStorage(nullptr);
        universeTasks.shutdown();
        storage->setTaskRunner(nullptr);
    }
    // The campaign list's write that each round of both benchmarks makes, untimed: it leaves the
    // caches as a transfer's write does.
    void writeCampaigns() {
        while (campaignTasks.runNext()) {
        }
    }
};

void BM_OneTravellerEdit(benchmark::State& state) {
    Saving saving;
    auto& u = *universe();
    const Uuid id = u.travellers()[1].id;
    for (auto _ : state) {
        u.edit<Traveller>(id, [](Traveller& t) { t.cash += 1; });
        state.PauseTiming();
        (void)saving.store.saveCampaigns();
        saving.writeCampaigns();
        saving.scheduler.runPosted();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OneTravellerEdit)->Unit(benchmark::kMillisecond)->Iterations(30);

void BM_PoolAmongFiftyPlayers(benchmark::State& state) {
    Saving saving;
    auto& u = *universe();
    Gamemastering& store = saving.store;
    Campaign campaign;
    campaign.code = "POOL";
    campaign.universeID = u.id();
    for (const Traveller& t : u.travellers()) {
        if (campaign.players.size() == kPlayers)
            break;
        if (t.npc)
            continue;
        CampaignPlayer player;
        player.travellerID = t.id;
        campaign.players.push_back(player);
    }
    const Uuid id = campaign.id;
    (void)store.insert(std::move(campaign));
    store.setSelectedCampaignCode("POOL");
    saving.writeCampaigns();
    saving.scheduler.runPosted();

    std::size_t moved = 0;
    for (auto _ : state) {
        auto plan = planPool(*store.find(id), u, 10);
        if (!plan || plan->cashChanges.size() != kPlayers) {
            state.SkipWithError("no transfer");
            break;
        }
        runCreditsTransfer(store, universe(), {}, std::move(*plan), [&moved](const Status& s) { moved += s.ok(); });
        state.PauseTiming();
        saving.writeCampaigns();  // the worker writes the list
        state.ResumeTiming();
        saving.scheduler.runPosted();  // its outcome: the Travellers' side is applied

    }
    if (moved != static_cast<std::size_t>(state.iterations()))
        state.SkipWithError("a transfer did not finish");
    state.counters["players"] = kPlayers;
    state.counters["travellers"] = static_cast<double>(u.travellers().size());
    state.counters["systems"] = static_cast<double>(u.data().size());
}
BENCHMARK(BM_PoolAmongFiftyPlayers)->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace

