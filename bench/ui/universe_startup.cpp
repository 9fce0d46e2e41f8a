// From the start of the application to its main window on the screen, with a universe of
// 58,500 systems of ten worlds (about 790 MB) as the last one open, with the header cache warm
// (its file written by an earlier run) and cold (its file removed before each round). Offscreen;
// the universe's open is let finish outside the timing before the next round, and its time from
// the start is the counter open_done_s.

#include "core/universe/UniverseFile.h"
#include "core/universe/UniverseManager.h"
#include "core/util/AppPaths.h"
#include "core/util/Log.h"
#include "core/util/Settings.h"
#include "support/LargeUniverse.h"
#include "ui/app/MainWindow.h"
#include "ui/app/OrvandelApp.h"
#include "ui/app/QtDialogService.h"
#include "ui/app/QtScheduler.h"
#include "ui/app/QtTaskRunner.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QElapsedTimer>

#include <filesystem>
#include <memory>
#include <stdexcept>

namespace {

using namespace orv;
namespace fs = std::filesystem;

struct Documents {
    bench::ScratchFolder home{"orv-bench-startup"};
    Uuid id;
    Documents() {
        const fs::path universes = home.path / "Documents" / "Universes";
        fs::create_directories(universes);
        fs::create_directories(home.path / "Data");
        fs::create_directories(home.path / "Caches");
        const fs::path file = universes / "large.json";
        bench::writeLargeUniverse(file);
        id = readUniverseHeaderFile(file)->id;
        fs::rename(file, universes / (id.toString() + ".json"));
    }
};

Documents& documents() {
    static Documents d;
    return d;
}

// One start of the application, to its window and then to the end of the open; the window's
// time is the iteration's.
void startOnce(benchmark::State* state, const AppPaths& paths, const Uuid& id) {
    MemorySettings settings;
    settings.setBool(UniverseManager::kDidMigrateKey, true);
    settings.setString(UniverseManager::kLastUniverseIDKey, id.toString());
    QtScheduler scheduler;
    QtDialogService dialogs;
    CapturedLog log;
    QtTaskRunner tasks(scheduler, log);
    QElapsedTimer timer;
    timer.start();
    auto app = std::make_unique<OrvandelApp>(paths, settings, scheduler, tasks, dialogs, log);
    MainWindow* window = app->start();
    while (!window->isVisible())
        QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    if (state)
        state->SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
    // The window shows the opening screen meanwhile; the universe arrives from the worker.
    while (app->manager().opening())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    if (state)
        state->counters["open_done_s"] = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    if (app->manager().current()->id() != id)
        throw std::runtime_error("the large universe did not open");
    app.reset();
    tasks.shutdown();
}

// Argument 1: the header cache is cold, its file removed before each round.
void BM_StartToMainWindowShown(benchmark::State& state) {
    Documents& docs = documents();
    AppPaths paths{docs.home.path / "Documents", docs.home.path / "Data", docs.home.path / "Caches"};
    const bool cold = state.range(0) != 0;
    const fs::path cacheFile = paths.caches / "universe-headers.json";
    if (!cold)
        startOnce(nullptr, paths, docs.id);  // leaves the cache file written
    for (auto _ : state) {
        if (cold)
            fs::remove(cacheFile);
        else if (!fs::exists(cacheFile))
            throw std::runtime_error("the header cache was not written");
        startOnce(&state, paths, docs.id);
    }
}
BENCHMARK(BM_StartToMainWindowShown)
    ->ArgName("cold")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
