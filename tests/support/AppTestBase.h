#pragma once
// A test of the whole application on fresh temporary folders: in-memory settings, a manual
// clock, tasks run step by step and scripted dialogs. A fixture derives from it, names its
// folder, and starts the application in its SetUp (ASSERT_NO_FATAL_FAILURE(startApp())) once
// it has set what the start reads; the application ends with each test.

#include "support/RefusingPort.h"
#include "support/RunUntilIdle.h"
#include "support/ScriptedDialogService.h"
#include "support/TempFolder.h"

#include "core/campaign/Gamemastering.h"
#include "core/universe/UniverseManager.h"
#include "core/util/Log.h"
#include "core/util/ManualTaskRunner.h"
#include "core/util/Scheduler.h"
#include "core/util/Settings.h"
#include "core/wiki/TravellerWikiService.h"
#include "ui/app/MainWindow.h"
#include "ui/app/OrvandelApp.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QEvent>

#include <memory>
#include <string>

namespace orv::testing {

struct AppTestBase : ::testing::Test {
    explicit AppTestBase(const std::string& folderPrefix) : root(folderPrefix) {
        // No test reaches the real wiki: a look-up fails at once unless a test serves it.
        settings.setString(kWikiBaseAddressSettingKey, noWiki.baseAddress() + "/");
    }

    // Builds the application and opens its main window; a fatal failure when none comes up.
    void startApp() {
        app = std::make_unique<OrvandelApp>(AppPaths{root / "docs", root / "data"}, settings, scheduler,
                                            tasks, dialogs, log);
        main = app->start();
        ASSERT_NE(main, nullptr);
        finishOpening();
    }
    // Runs the background work (saves, reads) to its end and delivers its results.
    void settle() { runUntilIdle(scheduler, tasks); }
    // Reads the universe being opened and, at start-up, the campaign files (on the test's
    // thread) and delivers them.
    void finishOpening() {
        while ((app->manager().opening() || !app->gamemastering().loaded()) && tasks.runNext())
            scheduler.runPosted();
    }
    void TearDown() override {
        app.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    TempFolder root;
    RefusingPort noWiki;
    MemorySettings settings;
    ManualScheduler scheduler;
    CapturedLog log;
    ManualTaskRunner tasks{scheduler, log};
    ScriptedDialogService dialogs;
    std::unique_ptr<OrvandelApp> app;
    MainWindow* main = nullptr;
};

}  // namespace orv::testing
