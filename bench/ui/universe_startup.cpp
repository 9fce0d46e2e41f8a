// From the start of the application to its main window on the screen, with a universe of
// 58,500 systems of ten worlds (about 790 MB) as the last one open. Offscreen; the universe's
// open is let finish outside the timing before the next round.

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

void BM_StartToMainWindowShown(benchmark::State& state) {
    Documents& docs = documents();
    AppPaths paths{docs.home.path / "Documents", docs.home.path / "Data"};
    for (auto _ : state) {
        MemorySettings settings;
        settings.setBool(UniverseManager::kDidMigrateKey, true);
        settings.setString(UniverseManager::kLastUniverseIDKey, docs.id.toString());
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
        state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
        if (app->manager().current()->id() != docs.id)
            throw std::runtime_error("the large universe did not open");
        app.reset();
        tasks.shutdown();
    }
}
BENCHMARK(BM_StartToMainWindowShown)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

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
