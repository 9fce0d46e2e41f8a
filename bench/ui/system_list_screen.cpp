// The Systems list screen over 58,500 systems, laid out as the main thread lays it out: showing
// the screen (over a cache of its own, and over the universe's kept cache as the systems area
// shows it), one edited hex, one removed hex and one keystroke, each until the list view has laid
// its rows out again.

#include "core/systems/SystemListCache.h"
#include "core/systems/SystemListSession.h"
#include "core/universe/VelmariUniverse.h"
#include "core/util/TextServices.h"
#include "support/MapUniverse.h"
#include "ui/app/AppContext.h"
#include "ui/systems/SystemListScreen.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QLineEdit>
#include <QListView>

#include <memory>

namespace {

using namespace orv;

constexpr int kSystems = 58500;

const std::shared_ptr<VelmariUniverse>& sharedUniverse() {
    static const std::shared_ptr<VelmariUniverse> universe = bench::mapUniverse(kSystems, 8);
    return universe;
}
VelmariUniverse& universeOnce() {
    return *sharedUniverse();
}

struct Screen {
    AppContext context;
    std::unique_ptr<SystemListScreen> screen;
    explicit Screen(std::shared_ptr<SystemListCache> cache = nullptr) {
        screen = cache ? std::make_unique<SystemListScreen>(context, sharedUniverse(), std::move(cache))
                       : std::make_unique<SystemListScreen>(context, sharedUniverse());
        screen->resize(420, 900);
        screen->show();
        layOut();
    }
    void layOut() {
        screen->listView()->doItemsLayout();
        benchmark::DoNotOptimize(screen->listView()->model()->rowCount());
    }
};

// A tool switch with nothing kept: the screen indexes every hex, then lays its rows out.
void BM_ShowList(benchmark::State& state) {
    TextServices::setLocale("en_US");
    universeOnce();
    for (auto _ : state) {
        Screen s;
        benchmark::DoNotOptimize(s.screen.get());
    }
}
BENCHMARK(BM_ShowList)->Unit(benchmark::kMillisecond);

// A tool switch as the systems area makes it: the screen reads the universe's kept cache.
void BM_ShowListAgain(benchmark::State& state) {
    TextServices::setLocale("en_US");
    const auto cache = SystemListCache::keeping(sharedUniverse());
    { Screen first(cache); }
    for (auto _ : state) {
        Screen s(cache);
        benchmark::DoNotOptimize(s.screen.get());
    }
}
BENCHMARK(BM_ShowListAgain)->Unit(benchmark::kMillisecond);

// A system renamed in another window while the list is shown.
void BM_ListAfterOneEdit(benchmark::State& state) {
    TextServices::setLocale("en_US");
    Screen s;
    VelmariUniverse& u = universeOnce();
    const Uuid id = u.data()[kSystems / 2].id;
    int n = 0;
    for (auto _ : state) {
        u.edit<HexData>(id, [&](HexData& h) { h.starSystem.name = "Renamed " + std::to_string(++n); });
        s.layOut();
    }
}
BENCHMARK(BM_ListAfterOneEdit)->Unit(benchmark::kMillisecond);

// A system deleted from the list, then put back (only the deletion is timed).
void BM_ListAfterOneRemoval(benchmark::State& state) {
    TextServices::setLocale("en_US");
    Screen s;
    VelmariUniverse& u = universeOnce();
    for (auto _ : state) {
        const HexData hex = u.data()[kSystems / 3];
        u.remove<HexData>(hex.id);
        s.layOut();
        state.PauseTiming();
        u.insert(hex);
        s.layOut();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ListAfterOneRemoval)->Unit(benchmark::kMillisecond);

// Typing into the search field and deleting it again, one keystroke per iteration.
void BM_ListKeystroke(benchmark::State& state) {
    TextServices::setLocale("en_US");
    Screen s;
    const char* const typing[] = {"s",      "sy",    "sys",  "syst", "syste", "system", "system ",
                                  "system", "syste", "syst", "sys",  "sy",    "s",      ""};
    std::size_t i = 0;
    for (auto _ : state) {
        s.screen->searchField()->setText(QString::fromLatin1(typing[i++ % std::size(typing)]));
        s.layOut();
    }
}
BENCHMARK(BM_ListKeystroke)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
