// Saves, duplicates and deletes of a library of 200 saved ships killed with SIGKILL at random
// moments, over and over; after each kill the next start's clean-up runs and the library is
// checked: every ship listed reads whole, as its old record or the one being written, every
// image present is whole, no half-deleted ship lists, and nothing of the cut writes is left.
//
// On demand only (it takes a while): scripts/crash-check [kills], or
//   ORV_CRASH_KILLS=400 core_ships_tests --gtest_also_run_disabled_tests --gtest_filter='ShipCrashConsistency.*'

#include "core/ships/SavedShipDesignsStore.h"
#include "core/ships/ShipHeaderListing.h"
#include "core/util/FileIO.h"
#include "core/util/Log.h"
#include "core/util/Scheduler.h"
#include "core/util/StoreWriter.h"

#include "model/ShipFixtures.h"
#include "support/TempFolder.h"
#include "support/ThreadTaskRunner.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace orv {
namespace {

namespace fs = std::filesystem;

constexpr int kShips = 200;
constexpr int kImagesEach = 2;
const WholeSeconds kWhen = WholeSeconds{std::chrono::sys_days{std::chrono::year{2025} / 2 / 3}};

// What a run tells the parent before each operation it starts.
struct Step {
    enum Kind : std::int32_t { save, duplicate, remove } kind = save;
    std::array<std::uint8_t, 16> ship{};
    std::int64_t version = 0;  // of a save: the version it writes
};

// Ship `id` at `version`: the version is in its description, its name stays as it was made.
SavedShipDesign shipAt(const Uuid& id, const std::string& name, std::int64_t version) {
    SavedShipDesign ship;
    ship.id = id;
    ship.shipName = name;
    ship.configurationName = "Far Trader";
    ship.description = "version " + std::to_string(version);
    // One design for every run (its mounts' ids are random): the library is made in a fork.
    static const ShipDesign design = testing::standardTrader();
    ship.design = design;
    ship.design.tonnage = 100 + version;
    for (int i = 0; i < kImagesEach; ++i)
        ship.imageFilenames.push_back("image-" + std::to_string(i) + ".png");
    ship.createdDate = kWhen;
    ship.modifiedDate = kWhen;
    return ship;
}

std::string imageBytes(int i) {
    return std::string(20'000 + 1000 * i, static_cast<char>('a' + i));
}

std::int64_t versionOf(const SavedShipDesign& ship) {
    return std::stoll(ship.description.substr(std::string("version ").size()));
}

std::unique_ptr<SavedShipDesignsStore> openStore(const fs::path& base, Log& log,
                                                 std::shared_ptr<StoreWriter> writer = nullptr) {
    SavedShipDesignsStore::Options options;
    options.directoryOverride = base;
    options.log = &log;
    options.now = [] { return kWhen; };
    options.writer = std::move(writer);
    return std::make_unique<SavedShipDesignsStore>(AppPaths{}, std::move(options));
}

[[noreturn]] void makeLibrary(const fs::path& base, unsigned seed) {
    // A fork continues the parent's random ids: each run takes a sequence of its own.
    ScopedUuidSequence ids(seed);
    CapturedLog log;
    auto store = openStore(base, log);
    for (int n = 0; n < kShips; ++n) {
        const SavedShipDesign ship = store->save(shipAt(Uuid::random(), "Ship " + std::to_string(n), 0));
        for (int i = 0; i < kImagesEach; ++i)
            if (!writeFileAtomically(store->imagesDirectoryURL(ship.id) / ship.imageFilenames[i], imageBytes(i)))
                std::_Exit(5);
    }
    std::_Exit(store->lastError() ? 4 : 0);
}

// A run of the application: saves, duplicates and deletes as fast as it can, telling the parent
// each step before it starts, until it is killed. With `throughWriter` each step is written by the
// store writer on a worker thread, as the application writes.
[[noreturn]] void runSteps(const fs::path& base, unsigned seed, int progress, bool throughWriter) {
    // A fork continues the parent's random ids: each run takes a sequence of its own, so a copy
    // never gets the id of a ship an earlier run made.
    ScopedUuidSequence ids(seed);
    CapturedLog log;
    ManualScheduler scheduler;
    testing::ThreadTaskRunner tasks(scheduler, log);
    std::shared_ptr<StoreWriter> writer = throughWriter ? std::make_shared<StoreWriter>(tasks, log) : nullptr;
    auto store = openStore(base, log, writer);
    if (writer)
        writer->waitUntilIdle();
    std::vector<SavedShipDesignsStore::Header> ships = store->headers();
    std::mt19937 random(seed);
    for (;;) {
        if (ships.empty())
            std::_Exit(6);
        const auto& header = ships[random() % ships.size()];
        const int roll = static_cast<int>(random() % 10);
        Step step;
        step.ship = header.id.bytes();
        // Keep the library near its size: copies go again, a ship is copied while it is small.
        const bool copy = header.shipName.ends_with(" Copy");
        step.kind = roll < 6 ? Step::save : (copy || ships.size() > kShips + 10 ? Step::remove : Step::duplicate);
        const auto record = store->openDesign(header.id);
        if (!record)
            std::_Exit(7);
        step.version = versionOf(*record) + 1;
        if (::write(progress, &step, sizeof step) != sizeof step)
            std::_Exit(3);
        switch (step.kind) {
            case Step::save:
                store->save(shipAt(header.id, header.shipName, step.version));
                break;
            case Step::duplicate:
                store->duplicateDesign(header.id);
                break;
            case Step::remove:
                store->deleteDesign(header.id);
                break;
        }
        if (writer)
            writer->waitUntilIdle();
        if (store->lastError()) {
            std::fprintf(stderr, "%s\n", store->lastError()->c_str());
            std::_Exit(4);
        }
        ships = store->headers();
    }
}

std::size_t leftoversIn(const fs::path& base) {
    std::size_t n = 0;
    for (const auto& entry : fs::recursive_directory_iterator(base)) {
        const std::string name = entry.path().filename().string();
        n += isTemporaryFileName(name) || ShipDesignFolders::isRemovedFolderName(name);
    }
    return n;
}

void killStepsAtRandom(bool throughWriter) {
    const char* setting = std::getenv("ORV_CRASH_KILLS");
    const int kills = setting ? std::atoi(setting) : 200;
    ASSERT_GT(kills, 0);
    testing::TempFolder folder{"orv-ship-crash"};
    const fs::path base = folder / "ShipDesigns";
    // Only forked runs write: a file written here first would seed the temporary names' random
    // engine, and every run forked after it would then try the same names.
    (void)shipAt(Uuid(), "", 0);  // the design, before the first fork
    std::mt19937 random(std::random_device{}());
    const auto makerSeed = static_cast<unsigned>(random());
    std::fflush(nullptr);
    const pid_t maker = ::fork();
    ASSERT_GE(maker, 0);
    if (maker == 0)
        makeLibrary(base, makerSeed);
    int made = 0;
    ASSERT_EQ(::waitpid(maker, &made, 0), maker);
    ASSERT_TRUE(WIFEXITED(made) && WEXITSTATUS(made) == 0) << "the library was not made";

    const ShipDesignFolders folders(base, standardOutputLog());
    // What the library holds: each ship's version and name.
    struct Known {
        std::int64_t version;
        std::string name;
    };
    std::map<Uuid, Known> library;
    for (const auto& header : ShipHeaderListing(base).list())
        library[header.id] = {0, header.shipName};
    ASSERT_EQ(library.size(), static_cast<std::size_t>(kShips));

    std::uniform_int_distribution<int> delayMs(1, 400);
    std::size_t cutShort = 0, mostLeftovers = 0, steps = 0;
    for (int kill = 0; kill < kills; ++kill) {
        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        std::fflush(nullptr);
        const unsigned seed = static_cast<unsigned>(random());
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeEnds[0]);
            runSteps(base, seed, pipeEnds[1], throughWriter);
        }
        ::close(pipeEnds[1]);
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the run ended by itself with " << WEXITSTATUS(status);

        // Every step but the last finished; the last may have been cut anywhere.
        std::vector<Step> told;
        Step step;
        while (::read(pipeEnds[0], &step, sizeof step) == sizeof step)
            told.push_back(step);
        ::close(pipeEnds[0]);
        steps += told.size();

        mostLeftovers = std::max(mostLeftovers, leftoversIn(base));
        ShipDesignFolders::removeLeftovers(base);  // as the next start does
        ASSERT_EQ(leftoversIn(base), 0u) << "after kill " << kill;

        std::map<Uuid, Known> found;
        for (const auto& header : ShipHeaderListing(base).list()) {
            auto record = folders.read(header.id);
            ASSERT_TRUE(record.ok()) << "after kill " << kill << ", a listed ship does not read: " << record.error();
            found[header.id] = {versionOf(*record), record->shipName};
            // The record is one of the states the steps wrote, whole.
            EXPECT_EQ(*record, shipAt(header.id, record->shipName, versionOf(*record))) << "after kill " << kill;
            for (int i = 0; i < kImagesEach; ++i) {
                const fs::path image = folders.imagesFolder(header.id) / record->imageFilenames[i];
                if (fs::exists(image)) {
                    EXPECT_EQ(testing::TempFolder::read(image), imageBytes(i)) << image;
                }
            }
        }
        // Replaying what was told on what the library held gives what is found, but for the last
        // step, which may or may not have taken place.
        std::map<Uuid, Known> expected = library;
        for (std::size_t s = 0; s + 1 < told.size(); ++s) {
            const Step& done = told[s];
            const Uuid id(done.ship);
            if (done.kind == Step::save)
                expected[id].version = done.version;
            else if (done.kind == Step::remove)
                expected.erase(id);
            // A copy's id is new: it is taken from what is found below.
        }
        const auto copiesOf = [&](const std::map<Uuid, Known>& ships) {
            std::map<Uuid, Known> copies;
            for (const auto& [id, known] : ships)
                if (!expected.contains(id))
                    copies.emplace(id, known);
            return copies;
        };
        for (const auto& [id, ship] : copiesOf(found))
            expected[id] = ship;  // checked whole above; copies of earlier steps and the last
        bool lastTookPlace = true;
        if (!told.empty()) {
            const Step& last = told.back();
            const Uuid id(last.ship);
            const bool there = found.contains(id);
            switch (last.kind) {
                case Step::save:
                    ASSERT_TRUE(there) << "a ship being saved went";
                    ASSERT_TRUE(found[id].version == expected[id].version || found[id].version == last.version)
                        << "after kill " << kill;
                    lastTookPlace = found[id].version == last.version;
                    expected[id].version = found[id].version;
                    break;
                case Step::remove:
                    lastTookPlace = !there;
                    if (!there)
                        expected.erase(id);
                    break;
                case Step::duplicate:
                    break;  // its copy, if any, was taken in above
            }
        }
        cutShort += !lastTookPlace;
        ASSERT_EQ(found.size(), expected.size()) << "after kill " << kill;
        for (const auto& [id, ship] : expected) {
            ASSERT_TRUE(found.contains(id)) << "after kill " << kill << " a ship went that nothing deleted";
            EXPECT_EQ(found[id].version, ship.version) << "after kill " << kill;
        }
        library = std::move(found);
    }
    std::printf("%d kills (%s): %zu steps, %zu cut short; %zu ships at the end; at most %zu leftovers at "
                "once, none after the clean-up\n",
                kills, throughWriter ? "through the writer" : "written at once", steps, cutShort, library.size(),
                mostLeftovers);
}

TEST(ShipCrashConsistency, DISABLED_StepsWrittenAtOnceKilledAtRandomLeaveWholeShips) {
    killStepsAtRandom(false);
}

TEST(ShipCrashConsistency, DISABLED_StepsThroughTheWriterKilledAtRandomLeaveWholeShips) {
    killStepsAtRandom(true);
}

}  // namespace
}  // namespace orv
