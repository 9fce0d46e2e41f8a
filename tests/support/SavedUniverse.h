#pragma once
// A universe that saves into a fresh temporary folder, counting its writes, and that can be made
// to fail them; its writes may go to a worker that runs when the test says.

#include "support/RunUntilIdle.h"
#include "support/TempFolder.h"

#include "core/universe/UniverseFile.h"
#include "core/universe/UniverseStorage.h"
#include "core/universe/VelmariUniverse.h"
#include "core/util/Log.h"
#include "core/util/ManualTaskRunner.h"
#include "core/util/Scheduler.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace orv::testing {

struct SavedUniverse {
    TempFolder folder{"orv-regions"};
    ManualScheduler scheduler;
    CapturedLog log;
    std::unique_ptr<ManualTaskRunner> tasks;  // before the storage, whose writer it outlives
    std::shared_ptr<UniverseStorage> storage = std::make_shared<UniverseStorage>(folder.path(), scheduler, log);
    std::shared_ptr<VelmariUniverse> universe = VelmariUniverse::make();
    int writes = 0;
    int failures = 0;
    ScopedConnection counter = storage->saved.connect([this](const UniverseSaveOutcome& o) {
        ++writes;
        if (o.error)
            ++failures;
    });

    SavedUniverse() { universe->setStorage(storage); }

    // From now on a save is written by a worker, and its outcome told, only in runWrites().
    void writeInBackground() {
        tasks = std::make_unique<ManualTaskRunner>(scheduler, log);
        storage->setTaskRunner(tasks.get());
    }
    void runWrites() { runUntilIdle(scheduler, *tasks); }

    // Every later write fails: the folder the file goes into is a plain file.
    void breakWrites() {
        std::filesystem::remove_all(storage->universesFolder());
        TempFolder::write(storage->universesFolder(), "not a folder");
    }
    void mendWrites() { std::filesystem::remove(storage->universesFolder()); }

    // The universe as its file holds it now.
    std::shared_ptr<VelmariUniverse> reread() const {
        auto loaded = loadUniverseFile(storage->universeFileURL(universe->id()));
        return loaded ? loaded.value() : nullptr;
    }
};

}  // namespace orv::testing
