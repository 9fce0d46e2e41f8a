#pragma once
// A "SEC Files" session over a universe manager whose files live in a fresh folder, with a
// scripted dialog service, shared by the screen's tests.

#include "SectorFixtures.h"
#include "core/sectors/SecFilesSession.h"
#include "core/universe/UniverseFile.h"
#include "core/universe/UniverseManager.h"
#include "core/util/FileIO.h"
#include "core/util/Log.h"
#include "core/util/ManualTaskRunner.h"
#include "core/util/TextServices.h"
#include "support/ScriptedDialogService.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace orv {

struct SessionFixture : ::testing::Test {
    testing::TempFolder documents{"orv-sec"};
    ManualScheduler scheduler;
    MemorySettings settings;
    CapturedLog log;
    std::shared_ptr<UniverseStorage> storage;
    std::unique_ptr<UniverseManager> manager;
    testing::ScriptedDialogService dialogs;
    std::unique_ptr<SecFilesSession> session;
    Region region = test::sampleRegion("Border", 5, 5);

    void SetUp() override {
        TextServices::setLocale("en_US");
        storage = std::make_shared<UniverseStorage>(documents.path(), scheduler, log);
        manager = std::make_unique<UniverseManager>(storage, settings);
        scheduler.runPosted();
        manager->current()->setName("Home");
        session = std::make_unique<SecFilesSession>(*manager, dialogs);
    }

    std::filesystem::path writeFile(const std::string& name, const std::string& text) {
        const std::filesystem::path path = documents.path() / name;
        EXPECT_TRUE(writeFileAtomically(path, text).ok());
        return path;
    }

    // The universe as its file holds it now.
    std::shared_ptr<VelmariUniverse> reloaded(const Uuid& id) {
        auto loaded = loadUniverseFile(storage->universeFileURL(id));
        return loaded ? *loaded : nullptr;
    }

    // Makes every universe save fail: the universes folder becomes a plain file.
    void breakStorage() {
        std::filesystem::remove_all(storage->universesFolder());
        std::ofstream(storage->universesFolder()) << "not a folder";
    }
};

}  // namespace orv
