// Saves killed with SIGKILL at random moments, over and over, then what is on disk is checked:
// the universe file and every backup parse and hold one whole state (the universe file: one the
// run that was killed asked to be written, no older than the last it was told is written), and
// the temporary files a kill leaves are gone after the next start-up's clean-up. Two paths:
// the storage writing each save before it returns, and the one the application takes, where a
// save is a snapshot that the store writer encodes on a thread pool (several threads writing the
// systems, the chunk writer's thread, the written pages handed to the disk as it goes).
//
// On demand only (it takes a while): scripts/crash-check [kills], or core_universe_tests with
// ORV_CRASH_KILLS=400 --gtest_also_run_disabled_tests --gtest_filter='*CrashConsistency.*'

#include "core/universe/UniverseFile.h"
#include "core/universe/UniverseStorage.h"
#include "core/universe/VelmariUniverse.h"
#include "core/util/FileIO.h"
#include "core/util/Log.h"
#include "core/util/Scheduler.h"
#include "core/util/ThreadPoolTaskRunner.h"
#include "support/KilledRun.h"
#include "support/TempFolder.h"
#include "support/TemporaryFiles.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <thread>

namespace orv {
namespace {

namespace fs = std::filesystem;
using testing::killDuringRun;
using testing::tellProgress;
using testing::temporaryFilesIn;

const Uuid kUniverseID = *Uuid::parse("C0A51E00-0000-4000-8000-000000000000");

enum class Path { synchronous, background };

struct PathCase {
    Path path;
    // The background path writes a file large enough that its pages are handed to the disk
    // several times on the way (every 8 MB).
    int systems;
};

Uuid numberedId(std::uint32_t kind, std::uint32_t n) {
    char text[40];
    std::snprintf(text, sizeof text, "%08X-0000-4000-8000-%012X", kind, n);
    return *Uuid::parse(text);
}

// The same systems every time: ids and names follow from their position.
std::vector<HexData> baseSystems(int count) {
    std::vector<HexData> hexes;
    hexes.reserve(static_cast<std::size_t>(count));
    for (std::uint32_t n = 0; n < static_cast<std::uint32_t>(count); ++n) {
        HexData hex;
        hex.id = numberedId(1, n);
        hex.coordinates = {static_cast<std::int64_t>(n / 1280), 0, static_cast<std::int64_t>(n % 32 + 1),
                           static_cast<std::int64_t>(n / 32 % 40 + 1)};
        hex.starSystem.id = numberedId(2, n);
        hex.starSystem.name = "System " + std::to_string(n);
        Star star;
        star.id = numberedId(3, n);
        star.mass = 0.5 + n % 7 * 0.25;
        for (std::uint32_t w = 0; w < 4; ++w) {
            WorldData world;
            world.id = numberedId(4 + w, n);
            world.name = "World " + std::to_string(n) + "-" + std::to_string(w);
            world.mainWorld = w == 0;
            world.dayLength = 20 + w;
            star.worlds.push_back(world);
        }
        hex.starSystem.stars = {star};
        hex.notes = "Notes of system " + std::to_string(n);
        hexes.push_back(std::move(hex));
    }
    return hexes;
}

std::size_t editedSystem(const std::vector<HexData>& base, std::int64_t i) {
    return static_cast<std::size_t>(i) % base.size();
}

// State `i`: the base systems with the universe's name and one system's notes naming `i`.
std::shared_ptr<VelmariUniverse> state(const std::vector<HexData>& base, std::int64_t i) {
    auto u = VelmariUniverse::make();
    u->setId(kUniverseID);
    u->setName("State " + std::to_string(i));
    std::vector<HexData> hexes = base;
    hexes[editedSystem(base, i)].notes = "Edited in state " + std::to_string(i);
    u->setData(std::move(hexes));
    return u;
}

std::int64_t stateOf(const VelmariUniverse& u) {
    return std::stoll(u.name().substr(std::string("State ").size()));
}

// A run of the application on the path it takes: one universe edited state after state, each
// edit saved at once, written by the store writer on a pool until the run is killed.
[[noreturn]] void runBackgroundSaves(const fs::path& documents, const std::vector<HexData>& base,
                                     std::int64_t first, int progress) {
    ManualScheduler scheduler;
    CapturedLog log;
    ThreadPoolTaskRunner tasks(scheduler, log, 4);
    auto storage = std::make_shared<UniverseStorage>(documents, scheduler, log);
    storage->removeLeftoverTemporaryFiles();  // as every start of the application does
    storage->setTaskRunner(&tasks);
    ScopedConnection told = storage->saved.connect([&](const UniverseSaveOutcome& outcome) {
        if (outcome.error) {
            std::fprintf(stderr, "%s\n", outcome.error->c_str());
            std::_Exit(4);
        }
        tellProgress(progress, {std::stoll(outcome.name.substr(std::string("State ").size())), true});
    });
    auto u = state(base, first);
    u->setStorage(storage);
    std::mt19937 random(std::random_device{}());
    for (std::int64_t i = first;; ++i) {
        {
            // From state i - 1 to state i: the earlier edit goes back, the next one is made.
            auto edit = u->beginEdit(SaveMode::now);
            if (i > first)
                u->replace(base[editedSystem(base, i - 1)]);
            u->edit<HexData>(base[editedSystem(base, i)].id,
                             [&](HexData& hex) { hex.notes = "Edited in state " + std::to_string(i); });
            u->setName("State " + std::to_string(i));
            tellProgress(progress, {i, false});
        }
        scheduler.runPosted();
        // Edits come faster than the writes, and sometimes slower.
        std::this_thread::sleep_for(std::chrono::milliseconds(random() % 40));
    }
}

// The same with every save written before it returns; with `once`, writes `first` only and ends.
[[noreturn]] void runSaves(const fs::path& documents, const std::vector<HexData>& base, std::int64_t first,
                           int progress, bool once) {
    ManualScheduler scheduler;
    CapturedLog log;
    UniverseStorage storage(documents, scheduler, log);
    storage.removeLeftoverTemporaryFiles();  // as every start of the application does
    for (std::int64_t i = first;; ++i) {
        auto u = state(base, i);
        tellProgress(progress, {i, false});
        if (auto saved = storage.save(*u); !saved) {
            std::fprintf(stderr, "state %lld: %s\n", static_cast<long long>(i), saved.error().c_str());
            std::_Exit(4);
        }
        tellProgress(progress, {i, true});
        if (once)
            std::_Exit(0);
    }
}

class CrashConsistency : public ::testing::TestWithParam<PathCase> {};

TEST_P(CrashConsistency, DISABLED_SavesKilledAtRandomLeaveOneWholeStateAndNoLitter) {
    const char* setting = std::getenv("ORV_CRASH_KILLS");
    const int kills = setting ? std::atoi(setting) : 200;
    ASSERT_GT(kills, 0);
    const PathCase c = GetParam();
    testing::TempFolder documents{"orv-crash"};
    const auto base = baseSystems(c.systems);
    ManualScheduler scheduler;
    CapturedLog log;
    UniverseStorage storage(documents.path(), scheduler, log);
    // Only forked runs write: a file written here first would seed the temporary names' random
    // engine, and every run forked after it would then try the same names.
    std::fflush(nullptr);
    const pid_t writer = ::fork();
    ASSERT_GE(writer, 0);
    if (writer == 0)
        runSaves(documents.path(), base, 0, -1, true);
    int written = 0;
    ASSERT_EQ(::waitpid(writer, &written, 0), writer);
    ASSERT_TRUE(WIFEXITED(written) && WEXITSTATUS(written) == 0);
    const fs::path file = storage.universeFileURL(kUniverseID);
    std::printf("%s path: universe file of %ju bytes, %d systems\n",
                c.path == Path::background ? "background" : "synchronous",
                static_cast<std::uintmax_t>(fs::file_size(file)), c.systems);

    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<int> delayMs(1, 800);
    std::int64_t onDisk = 0;
    std::size_t cutShort = 0, leftBehind = 0, mostLeftovers = 0;
    std::int64_t statesAsked = 0;
    for (int kill = 0; kill < kills; ++kill) {
        std::string failure;
        const auto told = killDuringRun(
            std::chrono::milliseconds(delayMs(random)), onDisk,
            [&](int progress) {
                if (c.path == Path::background)
                    runBackgroundSaves(documents.path(), base, onDisk + 1, progress);
                runSaves(documents.path(), base, onDisk + 1, progress, false);
            },
            failure);
        ASSERT_TRUE(told) << failure;
        const auto [asked, landed] = *told;
        statesAsked += asked - onDisk;

        // One whole state the run asked for, never older than one it was told is written; never
        // a mixture, never nothing.
        auto read = loadUniverseFile(file);
        ASSERT_TRUE(read.ok()) << "after kill " << kill << ": " << read.error();
        const std::int64_t found = stateOf(**read);
        ASSERT_TRUE(found >= landed && found <= asked)
            << "after kill " << kill << " the file holds state " << found << "; the run asked for up to "
            << asked << " and was told " << landed << " is written";
        ASSERT_EQ(firstStoredDifference(**read, *state(base, found)), std::nullopt) << "state " << found;
        cutShort += found != asked;
        onDisk = found;
        // What this kill left; the next run's start removes it.
        const std::size_t left =
            temporaryFilesIn(storage.universesFolder()) + temporaryFilesIn(storage.backupsFolderURL());
        leftBehind += left;
        mostLeftovers = std::max(mostLeftovers, left);
    }

    // Every backup is a whole earlier state too.
    std::size_t backups = 0;
    for (const auto& entry : fs::directory_iterator(storage.backupsFolderURL())) {
        if (isTemporaryFileName(entry.path().filename().string()))
            continue;
        auto backup = loadUniverseFile(entry.path());
        ASSERT_TRUE(backup.ok()) << entry.path() << ": " << backup.error();
        const std::int64_t found = stateOf(**backup);
        EXPECT_EQ(firstStoredDifference(**backup, *state(base, found)), std::nullopt) << entry.path();
        ++backups;
    }
    // The next start clears what the kills left.
    storage.removeLeftoverTemporaryFiles();
    EXPECT_EQ(temporaryFilesIn(storage.universesFolder()) + temporaryFilesIn(storage.backupsFolderURL()), 0u);
    std::printf(
        "%d kills, %lld states asked for: %zu cut the latest save short, the last state on disk is %lld; "
        "%zu backups read whole; the kills left %zu temporary files (at most %zu at once), each gone "
        "after the next start\n",
        kills, static_cast<long long>(statesAsked), cutShort, static_cast<long long>(onDisk), backups,
        leftBehind, mostLeftovers);
}

INSTANTIATE_TEST_SUITE_P(Paths, CrashConsistency,
                         ::testing::Values(PathCase{Path::synchronous, 2000},
                                           PathCase{Path::background, 6000}),
                         [](const ::testing::TestParamInfo<PathCase>& tested) {
                             return tested.param.path == Path::background ? "background" : "synchronous";
                         });

}  // namespace
}  // namespace orv
