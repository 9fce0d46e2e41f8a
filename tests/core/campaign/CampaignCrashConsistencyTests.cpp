// Saves of the campaign store killed with SIGKILL at random moments, over and over, then what is
// on disk is checked: the list reads whole (no campaign set aside, none unread) and holds one
// state the killed run asked for, no older than the last it was told is written; the code file
// holds a code that was written, or is absent; the temporary files the kills left are gone after
// the next start's clean-up. The list is the largest the store is built for: ten campaigns, one
// with 50 players and 20,000 notes of 400 characters (about 23 MB), written by the store writer
// on a worker while the campaigns are edited, as in the application.
//
// On demand only (it takes a while): scripts/crash-check [kills], or
//   ORV_CRASH_KILLS=200 core_campaign_tests --gtest_also_run_disabled_tests
//   --gtest_filter='*CampaignCrashConsistency.*'

#include "core/campaign/CampaignFiles.h"
#include "core/campaign/Gamemastering.h"
#include "core/util/FileIO.h"
#include "core/util/Log.h"
#include "core/util/Scheduler.h"
#include "core/util/StoreWriter.h"
#include "support/KilledRun.h"
#include "support/TempFolder.h"
#include "support/TemporaryFiles.h"
#include "support/ThreadTaskRunner.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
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

constexpr int kCampaigns = 10;
constexpr int kNotes = 20000;
constexpr int kOtherNotes = 1000;

Uuid numberedId(std::uint32_t kind, std::uint32_t n) {
    char text[40];
    std::snprintf(text, sizeof text, "%08X-0000-4000-8000-%012X", kind, n);
    return *Uuid::parse(text);
}

std::string code(int i) {
    return "SP" + std::to_string(i);
}

// The same campaigns every time: ids, names and texts follow from their positions.
std::vector<Campaign> baseCampaigns() {
    std::vector<Campaign> campaigns;
    for (int c = 0; c < kCampaigns; ++c) {
        Campaign campaign;
        const auto n = static_cast<std::uint32_t>(c);
        campaign.id = numberedId(1, n);
        campaign.created = RealTime{760266000};
        campaign.name = "Campaign " + std::to_string(c);
        campaign.code = code(c);
        campaign.date = UniverseDate{numberedId(2, n), 12, 1105, 5, 7};
        for (int p = 0; p < (c == 0 ? 50 : 6); ++p)
            campaign.players.push_back({"Player " + std::to_string(p),
                                        numberedId(3, n * 100 + static_cast<std::uint32_t>(p)), p, -1, -1,
                                        -1});
        const int notes = c == 0 ? kNotes : kOtherNotes;
        campaign.notes.reserve(static_cast<std::size_t>(notes));
        for (int i = 0; i < notes; ++i) {
            CampaignNote note;
            note.id = numberedId(4 + n, static_cast<std::uint32_t>(i));
            note.campaignCode = campaign.code;
            note.number = i + 1;
            note.date = UniverseDate{numberedId(20 + n, static_cast<std::uint32_t>(i)), 1 + i % 365,
                                     1105 + i / 2000, 5, 7};
            note.title = "Session " + std::to_string(i);
            note.content = std::string(400, static_cast<char>('a' + i % 26));
            campaign.notes.push_back(std::move(note));
        }
        campaigns.push_back(std::move(campaign));
    }
    return campaigns;
}

std::size_t editedNote(std::int64_t state) {
    return static_cast<std::size_t>(state * 7919 % kNotes);
}

// State `i`: the base with the heavy campaign's feedback and one of its notes naming `i`.
void applyState(Campaign& heavy, const Campaign& base, std::int64_t i, std::int64_t previous) {
    if (previous >= 0)
        heavy.notes.set(editedNote(previous), base.notes[editedNote(previous)]);
    heavy.notes.mutableAt(editedNote(i)).title = "State " + std::to_string(i);
    heavy.lastFeedback = "State " + std::to_string(i);
}

std::vector<Campaign> stateCampaigns(const std::vector<Campaign>& base, std::int64_t i) {
    std::vector<Campaign> campaigns = base;
    applyState(campaigns[0], base[0], i, -1);
    return campaigns;
}

std::optional<std::string> stateCode(std::int64_t i) {
    if (i % 11 == 10)
        return std::nullopt;
    return code(static_cast<int>(i % 11));
}

// A run of the application: the store reads its files, then the heavy campaign is edited state
// after state, each edit saved at once by the store writer on a worker, until the run is killed.
// With `once`, it writes state `first` and ends.
[[noreturn]] void runSaves(const fs::path& folder, const std::vector<Campaign>& base, std::int64_t first,
                           int progress, bool once) {
    ManualScheduler scheduler;
    CapturedLog log;
    testing::ThreadTaskRunner tasks(scheduler, log);
    auto writer = std::make_shared<StoreWriter>(tasks, log);
    Gamemastering store(Uuid::random(), once ? base : std::vector<Campaign>{}, AppPaths{{}, folder}, log,
                        {nullptr, writer});
    if (store.campaigns().size() != kCampaigns || store.lastError()) {
        std::fprintf(stderr, "the run started from a list it could not read: %s\n",
                     store.lastError().value_or("").c_str());
        std::_Exit(4);
    }
    std::map<std::uint64_t, std::int64_t> stateOfRequest;
    ScopedConnection told = store.saved.connect([&](const CampaignSaveOutcome& outcome) {
        if (!outcome.status) {
            std::fprintf(stderr, "%s\n", outcome.status.error().c_str());
            std::_Exit(4);
        }
        tellProgress(progress, {stateOfRequest.at(outcome.request), true});
    });
    std::mt19937 random(std::random_device{}());
    const Uuid heavy = base[0].id;
    for (std::int64_t i = first;; ++i) {
        {
            auto scope = store.beginEdit();
            store.edit(heavy, [&](Campaign& c) { applyState(c, base[0], i, i - 1); });
            store.setSelectedCampaignCode(stateCode(i));
            (void)store.saveCampaigns();
        }
        stateOfRequest[store.latestSaveRequest()] = i;
        tellProgress(progress, {i, false});
        if (once) {
            writer->waitUntilIdle();
            std::_Exit(0);
        }
        scheduler.runPosted();
        // Edits come faster than the writes, and sometimes slower.
        std::this_thread::sleep_for(std::chrono::milliseconds(random() % 60));
        scheduler.runPosted();
    }
}

TEST(CampaignCrashConsistency, DISABLED_SavesOfTheLargestListKilledAtRandomLeaveOneWholeStateAndNoLitter) {
    const char* setting = std::getenv("ORV_CRASH_KILLS");
    const int kills = setting ? std::atoi(setting) : 200;
    ASSERT_GT(kills, 0);
    testing::TempFolder folder{"orv-campaign-crash"};
    const std::vector<Campaign> base = baseCampaigns();
    // Only forked runs write: a file written here first would seed the temporary names' random
    // engine, and every run forked after it would then try the same names.
    std::fflush(nullptr);
    const pid_t writer = ::fork();
    ASSERT_GE(writer, 0);
    if (writer == 0)
        runSaves(folder.path(), base, 0, -1, true);
    int written = 0;
    ASSERT_EQ(::waitpid(writer, &written, 0), writer);
    ASSERT_TRUE(WIFEXITED(written) && WEXITSTATUS(written) == 0);
    const fs::path list = folder / "OV_campaigns.json";
    std::printf("a campaign list of %ju bytes\n", static_cast<std::uintmax_t>(fs::file_size(list)));

    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<int> delayMs(1, 800);
    std::int64_t onDisk = 0;
    std::size_t cutShort = 0, leftBehind = 0, mostLeftovers = 0, codeFilesAbsent = 0;
    std::int64_t statesAsked = 0;
    CapturedLog log;
    for (int kill = 0; kill < kills; ++kill) {
        std::string failure;
        const auto told = killDuringRun(
            std::chrono::milliseconds(delayMs(random)), onDisk,
            [&](int progress) { runSaves(folder.path(), base, onDisk + 1, progress, false); }, failure);
        ASSERT_TRUE(told) << failure;
        const auto [asked, landed] = *told;
        statesAsked += asked - onDisk;

        // What the next start reads: one whole state, never a mixture, never nothing.
        CampaignFilesRead read = readCampaignFiles(folder.path(), std::chrono::system_clock::now(), log);
        ASSERT_TRUE(read.list) << "after kill " << kill << ": " << read.problem.value_or("");
        ASSERT_FALSE(read.problem) << "after kill " << kill << ": " << *read.problem;
        ASSERT_EQ(read.list->campaigns.size(), static_cast<std::size_t>(kCampaigns));
        const std::string feedback = read.list->campaigns[0].lastFeedback;
        ASSERT_TRUE(feedback.starts_with("State ")) << feedback;
        const std::int64_t found = std::stoll(feedback.substr(6));
        ASSERT_TRUE(found >= landed && found <= asked)
            << "after kill " << kill << " the list holds state " << found << "; the run asked for up to "
            << asked << " and was told " << landed << " is written";
        ASSERT_EQ(read.list->campaigns.toVector(), stateCampaigns(base, found)) << "state " << found;
        // The code file holds a code some state wrote, or none.
        if (read.selectedCode) {
            bool known = false;
            for (int c = 0; c < kCampaigns; ++c)
                known = known || *read.selectedCode == code(c);
            ASSERT_TRUE(known) << *read.selectedCode;
        } else {
            ASSERT_FALSE(fs::exists(folder / "OV_selectedCampaignCode.txt"))
                << "a code file that does not read";
            ++codeFilesAbsent;
        }
        cutShort += found != asked;
        onDisk = found;
        const std::size_t left = temporaryFilesIn(folder.path());
        leftBehind += left;
        mostLeftovers = std::max(mostLeftovers, left);
        // The next start clears what the kill left, before anything is saved.
        removeLeftoverTemporaryFiles(folder.path());
        ASSERT_EQ(temporaryFilesIn(folder.path()), 0u);
    }
    std::printf(
        "%d kills, %lld states asked for: %zu cut the latest save short, the last state on disk is %lld; "
        "the code file was absent after %zu; the kills left %zu temporary files (at most %zu at once), each "
        "gone after the next start\n",
        kills, static_cast<long long>(statesAsked), cutShort, static_cast<long long>(onDisk), codeFilesAbsent,
        leftBehind, mostLeftovers);
}

}  // namespace
}  // namespace orv
