/*
 * Runs real saves into a temporary folder and judges them by what is left there: the universe
 * files, the backups and the lines logged. Fixture holds the storage, a manual scheduler and a
 * clock value that tests set, and learns each write's result through the storage's `saved` signal.
 * The parameterised tests run once with writes done inside the save call and once through a task
 * runner, so results are looked at only after save() or settle(). Where a file from an earlier run
 * is needed, a second, short-lived UniverseStorage writes it to the same folder, because which
 * universes already had their backup is remembered per storage object.
 */
#include "core/universe/UniverseStorage.h"

#include "core/universe/UniverseFile.h"
#include "core/universe/VelmariUniverse.h"
#include "core/util/FileIO.h"
#include "core/util/Log.h"
#include "core/util/ManualTaskRunner.h"
#include "support/RunUntilIdle.h"
#include "support/TempFolder.h"
#include "support/WriteModes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orv {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::Writes;

// Both carry nothing but the write mode; each test builds its own Fixture from GetParam(). Their
// TEST_P bodies run only through the instantiations at the end of the file.
class UniverseStorageSaves : public ::testing::TestWithParam<Writes> {};
class DebouncedSave : public ::testing::TestWithParam<Writes> {};

// A storage in a temporary Documents folder with a manual clock, a fixed backup time that tests
// move on, and the diagnostic lines collected. Given Writes::inBackground, its saves go to the
// background writer, which save() and settle() run to the end.
struct Fixture {
    // The members below are already initialised when this body runs, so `storage` can be used
    // here. With Writes::atOnce `tasks` stays null, and settle() and save() take that null as the
    // sign that nothing runs in the background.
    explicit Fixture(Writes mode = Writes::atOnce) {
        if (mode == Writes::inBackground) {
            tasks = std::make_unique<ManualTaskRunner>(scheduler, log);
            storage->setTaskRunner(tasks.get());
        }
    }
    // Declaration order matters from here on: `storage` is built from the folder, scheduler, log
    // and clock above it, and members are destroyed in reverse, so those outlast it.
    testing::TempFolder documents{"orv-universe"};
    ManualScheduler scheduler;
    CapturedLog log;
    std::unique_ptr<ManualTaskRunner> tasks;  // before the storage, whose writer it outlives
    std::vector<std::string> lines() const { return log.lines(); }
    // 3 February 2025, 09:05:07 UTC, which a backup's file name shows as 20250203T090507.
    std::chrono::system_clock::time_point now =
        std::chrono::sys_days{std::chrono::year{2025} / 2 / 3} + 9h + 5min + 7s;
    // The clock lambda reads `now` through `this` at each call, so a test that changes `now`
    // affects the next backup's name. For the same reason a Fixture must stay where it was built.
    std::shared_ptr<UniverseStorage> storage =
        std::make_shared<UniverseStorage>(documents.path(), scheduler, log, [this] { return now; });
    int writes = 0;
    std::optional<UniverseSaveOutcome> lastOutcome;
    // Counts only outcomes without an error, so a failed save leaves `writes` as it was. Declared
    // after the storage and the two members it changes, so it is destroyed before them.
    ScopedConnection counting = storage->saved.connect([this](const UniverseSaveOutcome& o) {
        lastOutcome = o;
        if (!o.error)
            ++writes;
    });

    // Every write asked for is done and its outcome told.
    void settle() {
        if (tasks)
            testing::runUntilIdle(scheduler, *tasks);
    }
    // Saves `u` and returns what its write came to, once it is done.
    Status save(VelmariUniverse& u) {
        // Cleared first, so that the outcome of an earlier save can't pass for this one's.
        lastOutcome.reset();
        const Status returned = u.save();
        settle();
        if (!lastOutcome)
            return fail("The save was never told.");
        // Only a write done inside the call can be compared with what the call returned. With a
        // runner the write finishes in settle(), after `returned` was set, so the result below
        // comes from the outcome in both modes.
        if (!tasks) {
            EXPECT_EQ(returned.ok(), !lastOutcome->error);
        }
        return lastOutcome->error ? fail(*lastOutcome->error) : Status{};
    }

    std::shared_ptr<VelmariUniverse> universe(std::string name = "Test") {
        auto u = VelmariUniverse::make();
        u->setName(std::move(name));
        u->setStorage(storage);
        return u;
    }
    std::vector<std::string> backups() const {
        std::vector<std::string> names;
        std::error_code ec;
        // With the error code, a missing backups folder gives an empty list instead of an
        // exception, which lets tests check for no backups before the folder exists. The listing
        // order is unspecified, hence the sort.
        for (const auto& e : fs::directory_iterator(storage->backupsFolderURL(), ec))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    std::string fileText(const Uuid& id) const {
        auto text = readFile(storage->universeFileURL(id));
        // A file that can't be read comes back as an empty string, the same as an empty file, so
        // tests compare with full expected bytes.
        return text.ok() ? *text : std::string();
    }
};

TEST(UniverseStorage, PathsFollowTheDocumentsFolder) {
    Fixture f;
    const Uuid id = *Uuid::parse("0f8fad5b-d9cb-469f-a165-70867728950e");
    // The id is parsed from lower case but the file name is in upper case.
    EXPECT_EQ(f.storage->universeFileURL(id),
              f.documents.path() / "Universes" / "0F8FAD5B-D9CB-469F-A165-70867728950E.json");
    EXPECT_EQ(f.storage->backupsFolderURL(), f.documents.path() / "Universes" / "Backups");
    EXPECT_EQ(UniverseStorage::backupTimestamp(f.now), "20250203T090507");
}

TEST_P(UniverseStorageSaves, SaveWritesTheEncodedUniverseAndNoBackupForANewFile) {
    Fixture f{GetParam()};
    auto u = f.universe("Fresh");
    ASSERT_TRUE(f.save(*u).ok());
    ASSERT_TRUE(f.save(*u).ok());  // a universe made this run gets no backup, even later
    // The second save found a file already there, yet no backup may appear: this storage wrote
    // that file itself.
    EXPECT_EQ(f.fileText(u->id()), *encodeUniverse(*u));
    EXPECT_TRUE(f.backups().empty());
    EXPECT_TRUE(f.lines().empty());
    // Nothing but the universe file (and no temporary file) is left in the folder.
    std::vector<std::string> entries;
    for (const auto& e : fs::directory_iterator(f.storage->universesFolder()))
        entries.push_back(e.path().filename().string());
    // The listing includes folders too, so this also shows that a save without a backup leaves no
    // Backups folder behind.
    EXPECT_EQ(entries, std::vector<std::string>{u->id().toString() + ".json"});
}

TEST_P(UniverseStorageSaves, FirstSaveOfARunBacksUpTheOlderFileOnce) {
    Fixture f{GetParam()};
    auto u = f.universe("Old");
    {
        // An earlier run wrote the file.
        UniverseStorage earlier(f.documents.path(), f.scheduler);
        // Saved through a separate storage, with no runner set, so the file is there at once.
        // f.storage knows nothing of this write and `f.writes` doesn't count it; the next save
        // through f.storage is therefore the first of its run.
        ASSERT_TRUE(earlier.save(*u).ok());
    }
    const std::string before = f.fileText(u->id());
    u->setName("New");
    ASSERT_TRUE(f.save(*u).ok());
    // Moves the clock so that a wrongly made second backup would get its own name, ending in
    // 090517, and show up in the list instead of hiding behind the first.
    f.now += 10s;
    ASSERT_TRUE(f.save(*u).ok());
    const auto backups = f.backups();
    ASSERT_EQ(backups, std::vector<std::string>{u->id().toString() + "-20250203T090507.json"});
    auto kept = readFile(f.storage->backupsFolderURL() / backups[0]);
    // The backup holds the bytes from before the rename, so it was taken before the new file
    // replaced the old one.
    EXPECT_EQ(*kept, before);

    // Another universe saved in the same run gets its own backup.
    auto other = f.universe("Other");
    {
        UniverseStorage earlier(f.documents.path(), f.scheduler);
        ASSERT_TRUE(earlier.save(*other).ok());
    }
    ASSERT_TRUE(f.save(*other).ok());
    EXPECT_EQ(f.backups().size(), 2u);
}

TEST_P(UniverseStorageSaves, KeepsTheFiveNewestBackupsOfEachUniverse) {
    Fixture f{GetParam()};
    auto u = f.universe();
    auto other = f.universe();
    fs::create_directories(f.storage->backupsFolderURL());
    const auto write = [&](const std::string& name) {
        ASSERT_TRUE(writeFileAtomically(f.storage->backupsFolderURL() / name, "{}").ok());
    };
    for (int day = 1; day <= 7; ++day)
        write(u->id().toString() + "-2024010" + std::to_string(day) + "T000000.json");
    write(other->id().toString() + "-20200101T000000.json");
    {
        // Pruning is checked through the backup that a first save makes, so the universe needs an
        // older file to back up.
        UniverseStorage earlier(f.documents.path(), f.scheduler);
        ASSERT_TRUE(earlier.save(*u).ok());
    }
    ASSERT_TRUE(f.save(*u).ok());
    const std::string id = u->id().toString();
    // Seven dated backups and the new one make eight for this universe; the five newest stay, so 1
    // to 3 January go. The other universe's backup is the oldest of all but is counted under its
    // own id, so it stays.
    std::vector<std::string> expected = {
        id + "-20240104T000000.json", id + "-20240105T000000.json",
        id + "-20240106T000000.json", id + "-20240107T000000.json",
        id + "-20250203T090507.json", other->id().toString() + "-20200101T000000.json"};
    // The order of the two universes' names depends on their ids, so the expected list is sorted
    // as backups() sorts its own.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(f.backups(), expected);
}

TEST_P(UniverseStorageSaves, FailedBackupIsPrintedAndTheSaveGoesOn) {
    Fixture f{GetParam()};
    auto u = f.universe();
    {
        UniverseStorage earlier(f.documents.path(), f.scheduler);
        ASSERT_TRUE(earlier.save(*u).ok());
    }
    // A plain file where the backups folder should be.
    ASSERT_TRUE(writeFileAtomically(f.storage->backupsFolderURL(), "not a folder").ok());
    // Makes the new content differ from the file on disk, so the last check can pass only if the
    // save really wrote.
    u->setName("Changed");
    EXPECT_TRUE(f.save(*u).ok());
    // The failed backup shows up only in the log: the save itself reports success.
    ASSERT_EQ(f.lines().size(), 1u);
    EXPECT_TRUE(
        f.lines()[0].starts_with("Failed to back up " + f.storage->universeFileURL(u->id()).string() + ": "))
        << f.lines()[0];
    EXPECT_NE(
        f.lines()[0].find("Couldn't create the folder \"" + f.storage->backupsFolderURL().string() + "\""),
        std::string::npos)
        << f.lines()[0];
    EXPECT_EQ(f.fileText(u->id()), *encodeUniverse(*u));
}

TEST_P(UniverseStorageSaves, FailedSaveIsPrintedAndLeavesTheOldFile) {
    Fixture f{GetParam()};
    auto u = f.universe("Good");
    ASSERT_TRUE(f.save(*u).ok());
    const std::string before = f.fileText(u->id());

    // Not encodable: the old file stays.
    u->setMapTransform(MapTransform{std::nan(""), {0, 0}});
    // JSON has no way to write NaN, so encoding fails and the file on disk must keep its earlier
    // bytes.
    auto failed = f.save(*u);
    EXPECT_FALSE(failed.ok());
    EXPECT_EQ(f.fileText(u->id()), before);
    ASSERT_EQ(f.lines().size(), 1u);
    EXPECT_TRUE(f.lines()[0].starts_with("Failed to save VelmariUniverse to " +
                                         f.storage->universeFileURL(u->id()).string() + ": "))
        << f.lines()[0];
    EXPECT_EQ(u->mapTransform()->offset.width, 0);  // memory unchanged

    // A later save writes again once it can.
    u->setMapTransform(std::nullopt);
    // An earlier failure must not block later saves: with the transform gone, the same universe is
    // written again.
    EXPECT_TRUE(f.save(*u).ok());
    EXPECT_EQ(f.fileText(u->id()), *encodeUniverse(*u));
}

TEST_P(UniverseStorageSaves, SaveIntoAFolderThatCannotBeMadeNamesThatFolder) {
    Fixture f{GetParam()};
    // A file where a folder must go; the write after it would only say the folder is missing.
    ASSERT_TRUE(writeFileAtomically(f.documents.path() / "Universes", "a file, not a folder").ok());
    auto u = f.universe();
    auto saved = f.save(*u);
    ASSERT_FALSE(saved.ok());
    // The same cause must appear in both the returned error and the single logged line.
    const std::string cause =
        "Couldn't create the folder \"" + f.storage->universesFolder().string() + "\": ";
    EXPECT_NE(saved.error().find(cause), std::string::npos) << saved.error();
    ASSERT_EQ(f.lines().size(), 1u);
    EXPECT_TRUE(f.lines()[0].starts_with("Failed to save VelmariUniverse to "));
    EXPECT_NE(f.lines()[0].find(cause), std::string::npos) << f.lines()[0];
}

// What a newer version wrote (a newer schema, or a version that is no whole number) stays as it
// is: never saved over, and never pruned from the backups.
TEST_P(UniverseStorageSaves, FilesOfANewerVersionAreNeitherSavedOverNorPruned) {
    const fs::path fixtures = fs::path(ORV_TESTS_DIR) / "core/universe/fixtures/schema-versions";
    for (const char* form : {"newer", "fraction", "string", "exponent", "beyond-int64"}) {
        SCOPED_TRACE(form);
        const std::string newer = testing::TempFolder::read(fixtures / (std::string(form) + ".json"));
        ASSERT_FALSE(newer.empty());
        // Built anew for each form, so files, log lines and the record of backups don't carry over
        // from one form to the next.
        Fixture f{GetParam()};
        auto u = VelmariUniverse::make();
        u->setId(*Uuid::parse("7E57AB1E-0000-4000-8000-000000000001"));
        u->setStorage(f.storage);
        // The newer file is put at the very path this universe saves to, so the save has to look
        // at what is there before replacing it.
        const fs::path file = f.storage->universeFileURL(u->id());
        testing::TempFolder::write(file, newer);
        // Tried twice, because a refused first attempt must not count as this run's first save and
        // let the second one through.
        for (int attempt = 0; attempt < 2; ++attempt) {
            auto saved = f.save(*u);
            ASSERT_FALSE(saved.ok());
            EXPECT_NE(saved.error().find(UniverseStorage::kNewerFileText), std::string::npos)
                << saved.error();
        }
        EXPECT_EQ(testing::TempFolder::read(file), newer);
        EXPECT_TRUE(f.backups().empty());

        // Seven ordinary backups and the newer one, oldest of all: pruning spares the newer one.
        auto v = f.universe("Present");
        {
            UniverseStorage earlier(f.documents.path(), f.scheduler);
            ASSERT_TRUE(earlier.save(*v).ok());
        }
        const std::string id = v->id().toString();
        testing::TempFolder::write(f.storage->backupsFolderURL() / (id + "-20230101T000000.json"), newer);
        for (int day = 1; day <= 7; ++day)
            testing::TempFolder::write(
                f.storage->backupsFolderURL() / (id + "-2024010" + std::to_string(day) + "T000000.json"),
                "{}");
        ASSERT_TRUE(f.save(*v).ok());
        // Nine files before pruning: the newer one, seven from 2024 and the new backup. The newer
        // one takes none of the five places, so 4 to 7 January and the new backup stay beside it,
        // six in all.
        EXPECT_EQ(f.backups(),
                  (std::vector<std::string>{id + "-20230101T000000.json", id + "-20240104T000000.json",
                                            id + "-20240105T000000.json", id + "-20240106T000000.json",
                                            id + "-20240107T000000.json", id + "-20250203T090507.json"}));
    }
}

// Saves cut short by a crash leave hidden temporary files: never universes or backups, and
// removed at start-up, while files that only look alike stay.
TEST_P(UniverseStorageSaves, LeftoverTemporaryFilesAreNeverCountedAndAreRemoved) {
    Fixture f{GetParam()};
    auto u = f.universe("Kept");
    {
        UniverseStorage earlier(f.documents.path(), f.scheduler);
        ASSERT_TRUE(earlier.save(*u).ok());
    }
    const std::string id = u->id().toString();
    const fs::path universes = f.storage->universesFolder();
    const fs::path backups = f.storage->backupsFolderURL();
    const std::string body = *encodeUniverse(*u);
    // A leftover's name is a dot, the final file name, another dot, sixteen lower-case hex digits
    // and `.tmp`. The content is a complete universe, so only the name can tell it from a real
    // file.
    testing::TempFolder::write(universes / ("." + id + ".json.0123456789abcdef.tmp"), body);
    testing::TempFolder::write(backups / ("." + id + "-20240101T000000.json.fedcba9876543210.tmp"), body);
    for (int day = 1; day <= 5; ++day)
        testing::TempFolder::write(backups / (id + "-2024010" + std::to_string(day) + "T000000.json"), "{}");
    // Each breaks one part of the pattern: no hex part, upper-case digits, no leading dot, and
    // fifteen digits instead of sixteen.
    const std::vector<std::string> lookAlikes = {".notes.tmp", "." + id + ".json.0123456789ABCDEF.tmp",
                                                 id + ".json.0123456789abcdef.tmp", ".x.0123456789abcde.tmp"};
    for (const auto& name : lookAlikes)
        testing::TempFolder::write(universes / name, "theirs");
    // The name fits the pattern, but this is a folder, and only files may be removed.
    fs::create_directories(universes / ".folder.0123456789abcdef.tmp");

    ASSERT_TRUE(f.save(*u).ok());  // one backup more: the five newest real ones stay
    std::size_t realBackups = 0;
    // Leftovers begin with a dot, so this counts finished backups only: five from January and the
    // new one make six, and the oldest is pruned.
    for (const auto& name : f.backups())
        realBackups += name.starts_with(id);
    EXPECT_EQ(realBackups, 5u);

    f.storage->removeLeftoverTemporaryFiles();
    EXPECT_FALSE(fs::exists(universes / ("." + id + ".json.0123456789abcdef.tmp")));
    EXPECT_FALSE(fs::exists(backups / ("." + id + "-20240101T000000.json.fedcba9876543210.tmp")));
    for (const auto& name : lookAlikes)
        EXPECT_TRUE(fs::exists(universes / name)) << name;
    EXPECT_TRUE(fs::is_directory(universes / ".folder.0123456789abcdef.tmp"));
    // The universes folder and the backups folder each held one leftover. The total also shows
    // that the save before logged nothing.
    EXPECT_EQ(f.lines().size(), 2u);  // one line per folder that had some
}

TEST_P(UniverseStorageSaves, ForcedBackupBeforeAReplacementNeverOverwritesAnother) {
    Fixture f{GetParam()};
    auto u = f.universe();
    ASSERT_TRUE(f.save(*u).ok());
    // The save above made no backup, as the universe is new in this run, so both files listed
    // below come from these two calls. The clock stands still between them, and the second name
    // gets `_02` instead of replacing the first.
    ASSERT_TRUE(f.storage->backupBeforeReplacing(u->id()).ok());
    ASSERT_TRUE(f.storage->backupBeforeReplacing(u->id()).ok());  // same second
    const std::string id = u->id().toString();
    EXPECT_EQ(f.backups(),
              (std::vector<std::string>{id + "-20250203T090507.json", id + "-20250203T090507_02.json"}));
    // Nothing to keep when there is no file.
    EXPECT_TRUE(f.storage->backupBeforeReplacing(Uuid::random()).ok());
}

TEST_P(DebouncedSave, ABurstEndsInOneWriteAfterTheLastCall) {
    Fixture f{GetParam()};
    auto u = f.universe();
    u->scheduleSave(400ms);
    f.scheduler.advance(100ms);
    u->scheduleSave(400ms);
    f.scheduler.advance(100ms);
    u->scheduleSave(400ms);
    EXPECT_TRUE(u->hasPendingSave());
    // The calls came at 0, 100 and 200 ms and each restarts the 400 ms wait, so the write is due
    // at 600 ms. This stops at 599 ms, where nothing may be written yet; one more millisecond
    // brings the write.
    f.scheduler.advance(399ms);
    f.settle();
    EXPECT_EQ(f.writes, 0);
    f.scheduler.advance(1ms);
    f.settle();
    EXPECT_EQ(f.writes, 1);
    EXPECT_FALSE(u->hasPendingSave());
    // Long past the times the first two calls had set, so a timer left over from them would show
    // as a second write.
    f.scheduler.advance(10s);
    f.settle();
    EXPECT_EQ(f.writes, 1);
}

TEST_P(DebouncedSave, AnImmediateSaveCancelsTheWaitingOne) {
    Fixture f{GetParam()};
    auto u = f.universe();
    u->scheduleSave(400ms);
    ASSERT_TRUE(f.save(*u).ok());
    f.scheduler.advance(1s);
    f.settle();
    // The one write is the immediate save; had the timer survived, there would be two.
    EXPECT_EQ(f.writes, 1);
}

TEST_P(DebouncedSave, FlushWritesNowAndCancelDropsIt) {
    Fixture f{GetParam()};
    auto u = f.universe();
    u->scheduleSave(400ms);
    u->flushPendingSave();
    f.settle();
    EXPECT_EQ(f.writes, 1);
    u->scheduleSave(400ms);
    u->cancelPendingSave();
    f.scheduler.advance(1s);
    f.settle();
    // Still the single write from the flush: the second scheduled save was dropped, not written
    // early.
    EXPECT_EQ(f.writes, 1);
}

TEST_P(DebouncedSave, AClosedUniverseIsNeitherKeptAliveNorSaved) {
    Fixture f{GetParam()};
    auto u = f.universe();
    std::weak_ptr<VelmariUniverse> weak = u;
    u->scheduleSave(400ms);
    u.reset();
    // The universe must go as soon as its last outside owner lets go, so the waiting timer may not
    // hold a shared pointer to it. The pending save is dropped with it, which the zero writes
    // below confirm.
    EXPECT_TRUE(weak.expired());
    f.scheduler.advance(1s);
    f.settle();
    EXPECT_EQ(f.writes, 0);
}

// Runs each test of the suite once per write mode, with the mode in the test's name.
INSTANTIATE_TEST_SUITE_P(Writes, UniverseStorageSaves, testing::kBothWriteModes, testing::writeModeName);
INSTANTIATE_TEST_SUITE_P(Writes, DebouncedSave, testing::kBothWriteModes, testing::writeModeName);

}  // namespace
}  // namespace orv
