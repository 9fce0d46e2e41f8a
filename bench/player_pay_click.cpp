// What a click on "Pay Living Expenses" costs the main thread in a universe of 58,500 systems with
// 2,000 Travellers: planning the click, the marker's edit and the campaign list's snapshot for the
// writer, then, once that write has landed, the Traveller's cash in one universe edit with its
// snapshot. Beside it the floor: one universe edit of one Traveller. The writes themselves run on
// workers and are not timed.

#include "core/campaign/Gamemastering.h"
#include "core/campaign/sheets/PlayerFinance.h"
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
constexpr int kPlayers = 6;

std::shared_ptr<VelmariUniverse>& universe() {
    static std::shared_ptr<VelmariUniverse> u = [] {
        auto made = bench::largeUniverse();
        std::vector<Traveller> travellers(kTravellers);
        for (int i = 0; i < kTravellers; ++i) {
            travellers[static_cast<std::size_t>(i)].name = "Traveller " + std::to_string(i);
            travellers[static_cast<std::size_t>(i)].livingExpenses = 500;
        }
        made->setTravellers(std::move(travellers), SaveMode::none);
        return made;
    }();
    return u;
}

// The universe saving through a writer whose jobs wait; the campaign list through a writer of its
// own, whose jobs run untimed, as a worker would.
struct Saving {
    bench::ScratchFolder folder{"orv-bench-pay"};
    ManualScheduler scheduler;
    CapturedLog log;
    ManualTaskRunner universeTasks{scheduler, log};
    std::shared_ptr<UniverseStorage> storage = std::make_shared<UniverseStorage>(folder.path, scheduler, log);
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
        u.edit<Traveller>(id, [](Traveller& t) { t.cash += 1; }, SaveMode::now);
        state.PauseTiming();
        (void)saving.store.saveCampaigns();
        saving.writeCampaigns();
        saving.scheduler.runPosted();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OneTravellerEdit)->Unit(benchmark::kMillisecond)->Iterations(30);

void BM_PayLivingExpenses(benchmark::State& state) {
    Saving saving;
    auto& u = *universe();
    Campaign campaign;
    campaign.code = "PAYS";
    campaign.universeID = u.id();
    for (int i = 0; i < kPlayers; ++i) {
        CampaignPlayer player;
        player.travellerID = u.travellers()[static_cast<std::size_t>(i * 300)].id;
        player.livingExpensesAccruedMonth = 0;
        campaign.players.push_back(player);
    }
    const Uuid campaignID = campaign.id;
    const Uuid travellerID = campaign.players[3].travellerID;
    (void)saving.store.insert(std::move(campaign));
    saving.writeCampaigns();
    saving.scheduler.runPosted();

    auto cash = [&u, travellerID] {
        const Traveller* t = u.find<Traveller>(travellerID);
        return t ? t->cash : 0;
    };
    const std::int64_t cashBefore = cash();
    std::size_t paid = 0;
    for (auto _ : state) {
        auto plan = planFinanceAction(saving.store, u, campaignID, travellerID, FinanceAction::payLivingExpenses);
        if (!plan) {
            state.SkipWithError("refused");
            break;
        }
        (void)runFinanceAction(saving.store, universe(), {}, *plan, [&paid](const Status& s) { paid += s.ok(); });
        state.PauseTiming();
        saving.writeCampaigns();  // the worker writes the list
        state.ResumeTiming();
        saving.scheduler.runPosted();  // its outcome: the cash is moved and the universe saved
    }
    if (paid != static_cast<std::size_t>(state.iterations()) ||
        cash() != cashBefore - 500 * static_cast<std::int64_t>(paid))
        state.SkipWithError("a click did not finish");
    state.counters["travellers"] = static_cast<double>(u.travellers().size());
    state.counters["systems"] = static_cast<double>(u.data().size());
}
BENCHMARK(BM_PayLivingExpenses)->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace
