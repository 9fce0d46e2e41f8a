// The campaign screen's session with 50 campaigns of 2,000 notes and 6 players each. Each row
// stands beside its floor:
//   choosing a campaign in the picker, with 50 campaigns ... the same with 2 (the target: 1.2×);
//     what is timed is the main thread: the selection, both files asked to be written (the
//     writer's jobs wait), the screen following it (its copies, markers, feedback, ship)
//   reloading the campaign's ship while its file is unchanged ... decoding the design file of a
//     fully fitted ship (the target: 0.1×)

#include "core/campaign/Gamemastering.h"
#include "core/campaign/screen/CampaignScreenSession.h"
#include "core/ships/SavedShipDesignsStore.h"
#include "core/universe/UniverseManager.h"
#include "core/util/Log.h"
#include "core/util/ManualTaskRunner.h"
#include "core/util/Scheduler.h"
#include "core/util/Settings.h"
#include "core/util/StoreWriter.h"

#include "support/HeavyShipDesign.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kNotes = 2000;
constexpr int kPlayers = 6;

class NoLog final : public orv::Log {
public:
    void write(std::string_view) override {}
};
NoLog noLog;

const fs::path& folder() {
    static const fs::path path = [] {
        fs::path p = fs::temp_directory_path() / ("orv-bench-campaign-screen-" + std::to_string(::getpid()));
        fs::create_directories(p);
        std::atexit([] { fs::remove_all(folder()); });
        return p;
    }();
    return path;
}

orv::Campaign makeCampaign(int index) {
    orv::Campaign campaign;
    campaign.name = "Spinward Marches Trade Run " + std::to_string(index);
    campaign.code = "SP" + std::to_string(index);
    campaign.date = orv::UniverseDate{orv::Uuid::random(), 120, 1105, 5, 7};
    campaign.maintenanceAccruedMonth = 14369;
    for (int i = 0; i < kPlayers; ++i)
        campaign.players.push_back({"Player " + std::to_string(i), orv::Uuid::random(), 14369, 14369, -1, 14369});
    campaign.notes.reserve(kNotes);
    for (int i = 0; i < kNotes; ++i) {
        orv::CampaignNote note;
        note.campaignCode = campaign.code;
        note.number = i + 1;
        note.date = campaign.date.addingMinutes(i * 260);
        note.title = "Session " + std::to_string(i / 10) + ": arrival at Regina highport";
        note.content = std::string(300, 'x');
        campaign.notes.push_back(std::move(note));
    }
    campaign.lastFeedback = "Paid berthing.";
    campaign.feedbackHistory = {"Bought 20 tons", "Jumped to Regina", "Refuelled", "Paid crew", "Landed"};
    return campaign;
}

void BM_ChooseCampaign(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    orv::ManualScheduler scheduler;
    orv::ManualTaskRunner tasks(scheduler, noLog);  // the writer's jobs wait: only the main thread is timed
    orv::MemorySettings settings;
    const fs::path here = folder() / ("choose-" + std::to_string(count));
    orv::UniverseManager manager(orv::AppPaths{here / "docs", here / "data"}, settings, scheduler, noLog);
    auto writer = std::make_shared<orv::StoreWriter>(tasks, noLog);
    std::vector<orv::Campaign> list;
    for (int i = 0; i < count; ++i)
        list.push_back(makeCampaign(i));
    orv::Gamemastering store(orv::Uuid::random(), std::move(list), orv::AppPaths{here / "docs", here / "data"}, noLog,
                             {nullptr, writer});
    orv::CampaignScreenSession session(manager, store, nullptr, settings);
    session.appear();
    // Two campaigns in the middle of the list, chosen in turn.
    const std::string a = "SP" + std::to_string(count / 2 - 1);
    const std::string b = "SP" + std::to_string(count / 2);
    bool flip = false;
    for (auto _ : state) {
        session.selectCampaign((flip = !flip) ? a : b);
        benchmark::DoNotOptimize(session.clock());
    }
    tasks.shutdown();
}
BENCHMARK(BM_ChooseCampaign)->Arg(50)->Arg(2)->Unit(benchmark::kMicrosecond);

struct Ships {
    orv::SavedShipDesignsStore store;
    orv::Uuid first;
    orv::Uuid second;
    Ships()
        : store(orv::AppPaths{folder() / "docs", folder() / "data"}, [] {
              orv::SavedShipDesignsStore::Options options;
              options.directoryOverride = folder() / "ships";
              options.log = &noLog;
              return options;
          }()) {
        orv::SavedShipDesign record;
        record.shipName = "Beowulf";
        record.design = orv::bench::heavyDesign();
        first = store.save(record).id;
        record.id = orv::Uuid::random();
        second = store.save(record).id;
    }
};

Ships& ships() {
    static Ships s;
    return s;
}

void BM_ShipReloadUnchanged(benchmark::State& state) {
    orv::CampaignShipLink link;
    link.load(ships().first, &ships().store);
    for (auto _ : state)
        benchmark::DoNotOptimize(link.load(ships().first, &ships().store));
    state.counters["decodes"] = static_cast<double>(link.decodes());
}
BENCHMARK(BM_ShipReloadUnchanged)->Unit(benchmark::kMicrosecond);

// Two designs in turn: every load decodes its file.
void BM_ShipLoadDecoding(benchmark::State& state) {
    orv::CampaignShipLink link;
    bool flip = false;
    for (auto _ : state)
        benchmark::DoNotOptimize(link.load((flip = !flip) ? ships().first : ships().second, &ships().store));
    state.counters["decodes"] = static_cast<double>(link.decodes());
}
BENCHMARK(BM_ShipLoadDecoding)->Unit(benchmark::kMicrosecond);

}  // namespace
