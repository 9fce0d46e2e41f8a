// Saves written by a worker: one write at a time, later saves collapsed into one write of the
// latest state, nothing lost when the application switches, deletes or quits meanwhile, and
// failures told as before.

#include "core/universe/UniverseFile.h"
#include "core/universe/UniverseManager.h"
#include "core/util/FileIO.h"
#include "core/util/Log.h"
#include "core/util/ManualTaskRunner.h"
#include "core/util/TextServices.h"
#include "support/FileSizeLimit.h"
#include "support/RunUntilIdle.h"
#include "support/TempFolder.h"
#include "support/ThreadTaskRunner.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

namespace orv {
namespace {

namespace fs = std::filesystem;

struct Documents {
    testing::TempFolder documents{"orv-background-save"};
    ManualScheduler scheduler;
    MemorySettings settings;
    CapturedLog log;
    Documents() { TextServices::setLocale("en_US"); }
    std::shared_ptr<UniverseStorage> storage() {
        return std::make_shared<UniverseStorage>(documents.path(), scheduler, log);
    }
    fs::path fileOf(const Uuid& id) const { return documents.path() / "Universes" / (id.toString() + ".json"); }
    std::shared_ptr<VelmariUniverse> reread(const Uuid& id) const {
        auto read = loadUniverseFile(fileOf(id));
        return read ? *read : nullptr;
    }
};

HexData systemNamed(const std::string& name, std::int64_t column) {
    HexData hex;
    hex.id = Uuid::random();
    hex.coordinates = GalacticCoordinates{0, 0, column, 1};
    hex.starSystem.id = Uuid::random();
    hex.starSystem.name = name;
    Star star;
    star.id = Uuid::random();
    star.name = "A";
    hex.starSystem.stars.push_back(star);  // a system read without stars would get a random one
    return hex;
}

TEST(BackgroundSave, EditsDuringASaveInFlightAreAllOnDiskAfterTheFlush) {
    Documents d;
    testing::ThreadTaskRunner tasks{d.scheduler, d.log};
    auto m = std::make_unique<UniverseManager>(d.storage(), d.settings, PostLoadTask{}, &tasks);
    auto u = m->current();
    for (int i = 0; i < 40; ++i)
        u->insert(systemNamed("System " + std::to_string(i), i % 32 + 1));
    // Edits of every kind while the worker writes what came before.
    for (int round = 0; round < 60; ++round) {
        const Uuid id = u->data()[static_cast<std::size_t>(round) % u->data().size()].id;
        u->edit<HexData>(id, [&](HexData& hex) { hex.starSystem.name = "Edited " + std::to_string(round); });
        if (round % 7 == 0)
            u->remove<HexData>(u->data().front().id);
        if (round % 5 == 0)
            u->insert(systemNamed("Late " + std::to_string(round), 2));
        if (round % 3 == 0)
            u->setMapShowLabels(round % 2 == 0);  // debounced
        d.scheduler.runPosted();
    }
    m->flushPendingSaves();
    d.scheduler.runPosted();
    auto onDisk = d.reread(u->id());
    ASSERT_NE(onDisk, nullptr);
    EXPECT_EQ(firstStoredDifference(*onDisk, *u), std::nullopt);
    EXPECT_FALSE(m->saveError());
}

TEST(BackgroundSave, QuittingDuringASaveWaitsAndLosesNothing) {
    Documents d;
    Uuid id;
    std::shared_ptr<VelmariUniverse> last;
    {
        testing::ThreadTaskRunner tasks{d.scheduler, d.log};
        auto m = std::make_unique<UniverseManager>(d.storage(), d.settings, PostLoadTask{}, &tasks);
        auto u = m->current();
        id = u->id();
        for (int i = 0; i < 30; ++i)
            u->insert(systemNamed("System " + std::to_string(i), i + 1));
        u->setName("Last words");
        u->setMapShowNebulae(false);  // still waiting for its debounce
        // What the application does as it quits: flush, stop the workers, end the stores.
        m->flushPendingSaves();
        tasks.shutdown();
        last = u;
        m.reset();
    }
    auto onDisk = d.reread(id);
    ASSERT_NE(onDisk, nullptr);
    EXPECT_EQ(firstStoredDifference(*onDisk, *last), std::nullopt);
    EXPECT_FALSE(onDisk->mapShowNebulae());
}

TEST(BackgroundSave, AFailedBackgroundSaveReachesSaveError) {
    Documents d;
    ManualTaskRunner tasks{d.scheduler, d.log};
    auto m = std::make_unique<UniverseManager>(d.storage(), d.settings, PostLoadTask{}, &tasks);
    testing::runUntilIdle(d.scheduler, tasks);
    auto u = m->current();
    const fs::path file = d.fileOf(u->id());
    // A folder where the file belongs: the write cannot replace it.
    fs::remove(file);
    fs::create_directories(file / "blocker");

    u->setName("Unwritten");
    EXPECT_FALSE(m->saveError()) << "nothing is known before the worker has written";
    testing::runUntilIdle(d.scheduler, tasks);
    ASSERT_TRUE(m->saveError());
    EXPECT_TRUE(m->saveError()->starts_with("Couldn't save the universe \"Unwritten\": ")) << *m->saveError();
    EXPECT_TRUE(d.log.contains("Failed to save VelmariUniverse to " + file.string()));
    EXPECT_TRUE(fs::exists(file / "blocker"));

    // The next save of that universe writes what memory holds, and the failure goes.
    fs::remove_all(file);
    u->setLocationShowsSectorCode(true, SaveMode::now);
    testing::runUntilIdle(d.scheduler, tasks);
    EXPECT_FALSE(m->saveError());
    EXPECT_EQ(d.reread(u->id())->name(), "Unwritten");
}

TEST(BackgroundSave, AWriteThatFailsPartWayReachesSaveErrorAndLeavesTheOldFileWhole) {
    Documents d;
    ManualTaskRunner tasks{d.scheduler, d.log};
    auto m = std::make_unique<UniverseManager>(d.storage(), d.settings, PostLoadTask{}, &tasks);
    testing::runUntilIdle(d.scheduler, tasks);
    auto u = m->current();
    // Systems enough for several chunks, written by several threads.
    std::vector<HexData> systems;
    for (int i = 0; i < 600; ++i) {
        systems.push_back(systemNamed("System " + std::to_string(i), i % 32 + 1));
        systems.back().notes = std::string(4000, static_cast<char>('a' + i % 26));
    }
    u->setData(std::move(systems));
    testing::runUntilIdle(d.scheduler, tasks);
    ASSERT_FALSE(m->saveError());
    const fs::path file = d.fileOf(u->id());
    const std::string before = readFile(file).value();
    ASSERT_GT(before.size(), std::size_t{2} << 20);

    {
        testing::FileSizeLimit limit(std::size_t{1} << 20);
        u->setName("Too large");
        testing::runUntilIdle(d.scheduler, tasks);
    }
    ASSERT_TRUE(m->saveError());
    EXPECT_EQ(*m->saveError(), "Couldn't save the universe \"Too large\": Could not save \"" + file.string() +
                                   "\": " + std::system_category().message(EFBIG) + ".");
    EXPECT_TRUE(readFile(file).value() == before);  // not EXPECT_EQ: megabytes
    for (const auto& entry : fs::directory_iterator(file.parent_path()))
        EXPECT_FALSE(isTemporaryFileName(entry.path().filename().string())) << entry.path();

    // Once the disk takes it, the next save writes what memory holds.
    u->setLocationShowsSectorCode(true, SaveMode::now);
    testing::runUntilIdle(d.scheduler, tasks);
    EXPECT_FALSE(m->saveError());
    auto onDisk = d.reread(u->id());
    ASSERT_NE(onDisk, nullptr);
    EXPECT_EQ(firstStoredDifference(*onDisk, *u), std::nullopt);
}

TEST(BackgroundSave, DeletingAndSwitchingWaitForTheWritesStillToCome) {
    Documents d;
    ManualTaskRunner tasks{d.scheduler, d.log};
    auto m = std::make_unique<UniverseManager>(d.storage(), d.settings, PostLoadTask{}, &tasks);
    testing::runUntilIdle(d.scheduler, tasks);
    const Uuid first = m->current()->id();
    m->createUniverse("Second");
    const Uuid second = m->current()->id();
    testing::runUntilIdle(d.scheduler, tasks);

    // Back to the first while the second's last edit waits to be written, then to the second:
    // its file is read only once that edit is in it.
    m->current()->insert(systemNamed("Regina", 10));
    m->loadUniverse(first);
    testing::runUntilIdle(d.scheduler, tasks);
    m->loadUniverse(second);
    testing::runUntilIdle(d.scheduler, tasks);
    ASSERT_EQ(m->current()->id(), second);
    ASSERT_EQ(m->current()->data().size(), 1u);

    // A universe deleted while its write waits stays deleted.
    m->current()->setName("Doomed");
    m->deleteUniverse(second);
    testing::runUntilIdle(d.scheduler, tasks);
    EXPECT_FALSE(fs::exists(d.fileOf(second)));
    EXPECT_EQ(m->current()->id(), first);
}

TEST(BackgroundSave, TheFirstBackgroundSaveOfARunBacksUpOnceAndANewerFileIsLeftAlone) {
    Documents d;
    Uuid id;
    {
        auto m = std::make_unique<UniverseManager>(d.storage(), d.settings);  // an earlier run
        id = m->current()->id();
    }
    ManualTaskRunner tasks{d.scheduler, d.log};
    auto m = std::make_unique<UniverseManager>(d.storage(), d.settings, PostLoadTask{}, &tasks);
    testing::runUntilIdle(d.scheduler, tasks);
    ASSERT_EQ(m->current()->id(), id);
    const fs::path backups = d.documents.path() / "Universes" / "Backups";
    const auto backupCount = [&] {
        std::size_t n = 0;
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(backups, ec))
            n += e.path().filename().string().starts_with(id.toString());
        return n;
    };
    m->current()->setName("One");
    m->current()->setName("Two");
    testing::runUntilIdle(d.scheduler, tasks);
    m->current()->setName("Three");
    testing::runUntilIdle(d.scheduler, tasks);
    EXPECT_EQ(backupCount(), 1u);
    EXPECT_EQ(d.reread(id)->name(), "Three");

    // Another universe's file written by a newer version: its first save of the run refuses.
    auto future = VelmariUniverse::make();
    const std::string text = R"({"schemaVersion": 9, "id": ")" + future->id().toString() + R"(", "name": "Future"})";
    ASSERT_TRUE(writeFileAtomically(d.fileOf(future->id()), text).ok());
    future->setStorage(m->storage());
    future->setName("Overwriting");
    testing::runUntilIdle(d.scheduler, tasks);
    EXPECT_EQ(*readFile(d.fileOf(future->id())), text);
    ASSERT_TRUE(m->saveError());
    EXPECT_NE(m->saveError()->find(UniverseStorage::kNewerFileText), std::string::npos);
}

}  // namespace
}  // namespace orv
