// From the start of the application's process to its main window on the screen, with a universe
// of 58,500 systems of ten worlds (about 790 MB) as the last one open, with the header cache warm
// (its file written by an earlier run) and cold (its file removed before each round). Each round
// starts a fresh process (this program again, offscreen) and times from just before it is
// started: loading the libraries and making the QApplication count. The universe's open, which
// goes on after the window shows, is let finish; its time from the start is open_done_s.

#include "core/universe/UniverseFile.h"
#include "core/universe/UniverseManager.h"
#include "core/util/AppPaths.h"
#include "core/util/Log.h"
#include "core/util/Settings.h"
#include "support/ChildProcess.h"
#include "support/LargeUniverse.h"
#include "ui/app/MainWindow.h"
#include "ui/app/OrvandelApp.h"
#include "ui/app/QtDialogService.h"
#include "ui/app/QtScheduler.h"
#include "ui/app/QtTaskRunner.h"

#include <benchmark/benchmark.h>
#include <QApplication>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

using namespace orv;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;  // CLOCK_MONOTONIC: one clock for every process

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
    AppPaths paths() const { return {home.path / "Documents", home.path / "Data", home.path / "Caches"}; }
};

Documents& documents() {
    static Documents d;
    return d;
}

double secondsSince(std::int64_t startNanoseconds) {
    const auto now = std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch());
    return static_cast<double>(now.count() - startNanoseconds) / 1e9;
}

// The child: the application started as main() starts it, to its window and then to the end of
// the open; prints both times from `start` (nanoseconds of the monotonic clock).
int startChild(int argc, char** argv, const fs::path& home, const std::string& id, std::int64_t start) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const AppPaths paths{home / "Documents", home / "Data", home / "Caches"};
    MemorySettings settings;
    settings.setBool(UniverseManager::kDidMigrateKey, true);
    settings.setString(UniverseManager::kLastUniverseIDKey, id);
    QtScheduler scheduler;
    QtDialogService dialogs;
    CapturedLog log;
    QtTaskRunner tasks(scheduler, log);
    auto app = std::make_unique<OrvandelApp>(paths, settings, scheduler, tasks, dialogs, log);
    MainWindow* window = app->start();
    while (!window->isVisible())
        QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    const double shown = secondsSince(start);
    // The window shows the opening screen meanwhile; the universe arrives from the worker.
    while (app->manager().opening())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    const double opened = secondsSince(start);
    if (app->manager().current()->id().toString() != id)
        return 3;
    std::printf("%.6f %.6f\n", shown, opened);
    std::fflush(stdout);
    app.reset();
    tasks.shutdown();
    return 0;
}

// Starts a child and returns its two times.
std::pair<double, double> startOnce(const Documents& docs) {
    const std::string start = std::to_string(
        std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count());
    const auto [out, status] = bench::runThisProgram(
        {"bench_universe_startup", "--start-child", docs.home.path.string(), docs.id.toString(), start});
    std::istringstream numbers(out);
    double shown = 0;
    double opened = 0;
    if (!(numbers >> shown >> opened))
        throw std::runtime_error("the started application failed (" + std::to_string(status) + "): " + out);
    return {shown, opened};
}

// Argument 1: the header cache is cold, its file removed before each round.
void BM_StartToMainWindowShown(benchmark::State& state) {
    Documents& docs = documents();
    const bool cold = state.range(0) != 0;
    const fs::path cacheFile = docs.paths().caches / "universe-headers.json";
    if (!cold)
        (void)startOnce(docs);  // leaves the cache file written
    double openedTotal = 0;
    for (auto _ : state) {
        if (cold)
            fs::remove(cacheFile);
        else if (!fs::exists(cacheFile))
            throw std::runtime_error("the header cache was not written");
        const auto [shown, opened] = startOnce(docs);
        state.SetIterationTime(shown);
        openedTotal += opened;
    }
    state.counters["open_done_s"] = benchmark::Counter(openedTotal, benchmark::Counter::kAvgIterations);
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
    if (argc == 5 && std::string(argv[1]) == "--start-child")
        return startChild(1, argv, argv[2], argv[3], std::stoll(argv[4]));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
