// The controls panel's work on the main thread. One press of the Day chevron (the date, the markers,
// the message, one notification and the snapshot handed to the writer) in the heavy list (50
// campaigns of 2,000 notes and 6 players) beside the same press in a list of one campaign without
// notes, and beside encoding the heavy list; the system picker of a campaign in a universe of
// 58,500 systems opened (built and handed to its pop-up) and filtered on a keystroke, beside
// building the landed systems menu and a bare scan of the lower-cased names.

#include "core/campaign/CampaignList.h"
#include "core/campaign/Gamemastering.h"
#include "core/campaign/screen/CampaignControls.h"
#include "core/campaign/screen/CampaignScreenSession.h"
#include "core/regions/editing/HexSystemsMenu.h"
#include "core/universe/UniverseManager.h"
#include "core/universe/VelmariUniverse.h"
#include "core/util/Log.h"
#include "core/util/ManualTaskRunner.h"
#include "core/util/Scheduler.h"
#include "core/util/Settings.h"
#include "core/util/StoreWriter.h"
#include "core/util/TextServices.h"
#include "support/HeavyCampaigns.h"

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
constexpr int kSystems = 58500;

class NoLog final : public orv::Log {
public:
    void write(std::string_view) override {}
};
NoLog noLog;

// A universe manager, a store over `campaigns` whose writes wait on a manual runner (only the main
// thread is timed), and the screen over the first campaign.
struct Screen {
    fs::path folder = fs::temp_directory_path() / ("orv-bench-controls-" + std::to_string(::getpid()));
    orv::MemorySettings settings;
    orv::ManualScheduler scheduler;
    orv::ManualTaskRunner tasks{scheduler, noLog};
    std::shared_ptr<orv::StoreWriter> writer = std::make_shared<orv::StoreWriter>(tasks, noLog);
    std::unique_ptr<orv::UniverseManager> manager;
    std::unique_ptr<orv::Gamemastering> store;
    std::unique_ptr<orv::CampaignScreenSession> session;
    std::unique_ptr<orv::CampaignControls> controls;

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
        session = std::make_unique<orv::CampaignScreenSession>(*manager, *store, nullptr, settings);
        session->appear();
        controls = std::make_unique<orv::CampaignControls>(*session);
    }
    ~Screen() {
        controls.reset();
        session.reset();
        store.reset();
        tasks.shutdown();
        manager.reset();
        fs::remove_all(folder);
    }
};

void dayChevron(benchmark::State& state, Screen& screen) {
    int delta = 1;
    for (auto _ : state) {
        screen.controls->stepDay(delta);
        delta = -delta;
    }
    benchmark::DoNotOptimize(screen.store->selectedCampaign()->date.day);
}

void BM_DayChevronHeavyList(benchmark::State& state) {
    Screen screen(kHeavyCampaigns, kHeavyNotes, kHeavyPlayers);
    dayChevron(state, screen);
}
BENCHMARK(BM_DayChevronHeavyList)->Unit(benchmark::kMicrosecond);

void BM_DayChevronOneCampaignWithoutNotes(benchmark::State& state) {
    Screen screen(1, 0, 0);
    dayChevron(state, screen);
}
BENCHMARK(BM_DayChevronOneCampaignWithoutNotes)->Unit(benchmark::kMicrosecond);

void BM_EncodeHeavyList(benchmark::State& state) {
    Screen screen(kHeavyCampaigns, kHeavyNotes, kHeavyPlayers);
    for (auto _ : state) {
        auto text = orv::encodeCampaignList(screen.store->campaigns().slots(), {});
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_EncodeHeavyList)->Unit(benchmark::kMillisecond);

std::vector<orv::HexData> chartedSpace() {
    std::vector<orv::HexData> data;
    data.reserve(kSystems);
    std::uint64_t state = 0x9E3779B97F4A7C15ull;
    for (int i = 0; i < kSystems; ++i) {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        orv::HexData hex;
        hex.id = orv::Uuid::random();
        hex.coordinates = {i / 1280, 0, 1 + (i % 1280) / 40, 1 + i % 40};
        hex.starSystem.name = (i % 3 ? "Sys " : "sys ") + std::to_string(state >> 40);
        data.push_back(std::move(hex));
    }
    return data;
}

// The picker opened after the systems changed: the menu built and shared with the pop-up.
void BM_SystemPickerOpen(benchmark::State& state) {
    Screen screen(1, 0, 0, chartedSpace());
    for (auto _ : state) {
        state.PauseTiming();
        orv::CampaignControls fresh(*screen.session);  // nothing cached
        state.ResumeTiming();
        std::shared_ptr<const orv::HexSystemsMenu> popup = fresh.systemsMenu();
        benchmark::DoNotOptimize(popup->items().data());
    }
}
BENCHMARK(BM_SystemPickerOpen)->Unit(benchmark::kMillisecond);

void BM_LandedSystemsMenuBuild(benchmark::State& state) {
    Screen screen(1, 0, 0, chartedSpace());
    for (auto _ : state) {
        orv::HexSystemsMenu menu(*screen.manager->current());
        benchmark::DoNotOptimize(menu.items().data());
    }
}
BENCHMARK(BM_LandedSystemsMenuBuild)->Unit(benchmark::kMillisecond);

void BM_SystemPickerKeystroke(benchmark::State& state) {
    Screen screen(1, 0, 0, chartedSpace());
    const std::shared_ptr<const orv::HexSystemsMenu> popup = screen.controls->systemsMenu();
    for (auto _ : state) {
        auto found = popup->matching("SYS 12");
        benchmark::DoNotOptimize(found.data());
    }
}
BENCHMARK(BM_SystemPickerKeystroke)->Unit(benchmark::kMillisecond);

// The floor of a keystroke: a scan of the names and locations lowered beforehand for the lowered
// query.
void BM_BareLoweredNameScan(benchmark::State& state) {
    std::vector<std::string> keys;
    std::vector<std::string> locations;
    for (const orv::HexData& hex : chartedSpace()) {
        keys.push_back(orv::TextServices::lowercased(hex.starSystem.name));
        locations.push_back(orv::TextServices::lowercased(hex.coordinates.description()));
    }
    const std::string query = orv::TextServices::lowercased("SYS 12");
    for (auto _ : state) {
        std::vector<std::size_t> found;
        for (std::size_t i = 0; i < keys.size(); ++i)
            if (keys[i].find(query) != std::string::npos || locations[i].find(query) != std::string::npos)
                found.push_back(i);
        benchmark::DoNotOptimize(found.data());
    }
}
BENCHMARK(BM_BareLoweredNameScan)->Unit(benchmark::kMillisecond);

}  // namespace
