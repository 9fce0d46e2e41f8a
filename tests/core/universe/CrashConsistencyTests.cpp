// Saves killed with SIGKILL at random moments, over and over, then what is on disk is checked:
// the universe file and every backup parse and hold one whole state (the universe file: the
// state before the save that was cut short, or the one it was writing), and the temporary
// files the kills left are gone after the next start-up's clean-up.
//
// On demand only (it takes a while): scripts/crash-check [kills], or
//   ORV_CRASH_KILLS=400 core_universe_tests --gtest_also_run_disabled_tests --gtest_filter='CrashConsistency.*'

#include "core/universe/UniverseFile.h"
#include "core/universe/UniverseStorage.h"
#include "core/universe/VelmariUniverse.h"
#include "core/util/FileIO.h"
#include "core/util/Log.h"
#include "core/util/Scheduler.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace orv {
namespace {

namespace fs = std::filesystem;

constexpr int kSystems = 2000;
const Uuid kUniverseID = *Uuid::parse("C0A51E00-0000-4000-8000-000000000000");

Uuid numberedId(std::uint32_t kind, std::uint32_t n) {
    char text[40];
    std::snprintf(text, sizeof text, "%08X-0000-4000-8000-%012X", kind, n);
    return *Uuid::parse(text);
}

// The same 2,000 systems every time: ids and names follow from their position.
std::vector<HexData> baseSystems() {
    std::vector<HexData> hexes;
    hexes.reserve(kSystems);
    for (std::uint32_t n = 0; n < kSystems; ++n) {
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

// State `i`: the base systems with the universe's name and one system's notes naming `i`.
std::shared_ptr<VelmariUniverse> state(const std::vector<HexData>& base, std::int64_t i) {
    auto u = VelmariUniverse::make();
    u->setId(kUniverseID);
    u->setName("State " + std::to_string(i));
    std::vector<HexData> hexes = base;
    hexes[static_cast<std::size_t>(i % kSystems)].notes = "Edited in state " + std::to_string(i);
    u->setData(std::move(hexes));
    return u;
}

std::int64_t stateOf(const VelmariUniverse& u) {
    return std::stoll(u.name().substr(std::string("State ").size()));
}

// A run of the application: saves states from `first` on as fast as it can, telling the parent
// through `progress` which state each save is about to write, until it is killed; with `once`,
// writes `first` only and ends.
[[noreturn]] void runSaves(const fs::path& documents, const std::vector<HexData>& base, std::int64_t first,
                           int progress, bool once) {
    ManualScheduler scheduler;
    CapturedLog log;
    UniverseStorage storage(documents, scheduler, log);
    for (std::int64_t i = first;; ++i) {
        auto u = state(base, i);
        if (progress >= 0 && ::write(progress, &i, sizeof i) != sizeof i)
            std::_Exit(3);
        if (auto saved = storage.save(*u); !saved) {
            std::fprintf(stderr, "state %lld: %s\n", static_cast<long long>(i), saved.error().c_str());
            std::_Exit(4);
        }
        if (once)
            std::_Exit(0);
    }
}

std::size_t temporaryFilesIn(const fs::path& folder) {
    std::size_t n = 0;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        n += isTemporaryFileName(entry.path().filename().string());
    return n;
}

TEST(CrashConsistency, DISABLED_SavesKilledAtRandomLeaveOneWholeStateAndNoLitter) {
    const char* setting = std::getenv("ORV_CRASH_KILLS");
    const int kills = setting ? std::atoi(setting) : 200;
    ASSERT_GT(kills, 0);
    testing::TempFolder documents{"orv-crash"};
    const auto base = baseSystems();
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
    std::printf("universe file: %ju bytes, %d systems\n", static_cast<std::uintmax_t>(fs::file_size(file)), kSystems);

    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<int> delayMs(1, 800);
    std::int64_t onDisk = 0;
    std::size_t cutShort = 0, mostLeftovers = 0;
    for (int kill = 0; kill < kills; ++kill) {
        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        std::fflush(nullptr);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeEnds[0]);
            runSaves(documents.path(), base, onDisk + 1, pipeEnds[1], false);
        }
        ::close(pipeEnds[1]);
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saver ended by itself with " << WEXITSTATUS(status);
        std::int64_t started = onDisk, i = 0;
        while (::read(pipeEnds[0], &i, sizeof i) == sizeof i)
            started = i;
        ::close(pipeEnds[0]);

        // The old state or the new one, whole; never a mixture, never nothing.
        auto read = loadUniverseFile(file);
        ASSERT_TRUE(read.ok()) << "after kill " << kill << ": " << read.error();
        const std::int64_t found = stateOf(**read);
        ASSERT_TRUE(found == started || found == started - 1)
            << "after kill " << kill << " the file holds state " << found << ", the save was writing " << started;
        ASSERT_EQ(firstStoredDifference(**read, *state(base, found)), std::nullopt) << "state " << found;
        cutShort += found != started;
        onDisk = found;
        mostLeftovers = std::max(mostLeftovers, temporaryFilesIn(storage.universesFolder()) +
                                                    temporaryFilesIn(storage.backupsFolderURL()));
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
    const std::size_t leftovers =
        temporaryFilesIn(storage.universesFolder()) + temporaryFilesIn(storage.backupsFolderURL());

    // The next start clears what the kills left.
    storage.removeLeftoverTemporaryFiles();
    EXPECT_EQ(temporaryFilesIn(storage.universesFolder()) + temporaryFilesIn(storage.backupsFolderURL()), 0u);
    std::printf("%d kills: %zu cut a save short, the last state on disk is %lld; %zu backups read whole; "
                "%zu temporary files left at the end (at most %zu at once), none after the clean-up\n",
                kills, cutShort, static_cast<long long>(onDisk), backups, leftovers, mostLeftovers);
}

}  // namespace
}  // namespace orv
