/*
 * Checks when the header cache reads a universe file and when it answers from what it already
 * holds. The tests write small files into a temporary folder, ask for headers, and watch misses(),
 * which counts the files that had to be read. Some go through UniverseStorage and UniverseManager
 * instead, to show that saves, listings and backups fill the same cache, and one compares two ways
 * of finding a header in the same bytes. Each test makes its own folder and cache, so nothing
 * carries over from one to the next.
 */
#include "core/universe/UniverseHeaderCache.h"

#include "core/universe/UniverseFile.h"
#include "core/universe/UniverseManager.h"
#include "core/universe/UniverseStorage.h"
#include "core/util/Log.h"
#include "core/util/ManualTaskRunner.h"
#include "core/util/Scheduler.h"
#include "core/util/Settings.h"
#include "support/RunUntilIdle.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>

namespace orv {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

// Upper case on purpose: the id is compared as text with what toString() gives for the parsed id.
const std::string kId = "6F9619FF-8B86-D011-B42D-00C04FC964FF";

// The size depends only on the name: "One", "Uno" and "Eno" give files of equal size, "Three" one
// that is two bytes longer. The name goes in unescaped, so it must hold no quote or backslash.
std::string universeNamed(const std::string& name) {
    return R"({"data":[],"id":")" + kId + R"(","name":")" + name + R"("})";
}

// Keeps the nanoseconds, so that a time read here and set again later is exactly the same time.
timespec modificationTime(const fs::path& file) {
    struct stat status {};
    ::stat(file.c_str(), &status);
    return status.st_mtim;
}

// utimensat takes the access time first and the modification time second; both get the same value.
void setModificationTime(const fs::path& file, timespec when) {
    const timespec times[2] = {when, when};
    ::utimensat(AT_FDCWD, file.c_str(), times, 0);
}

// A cache that left one of the three out of its comparison would still answer "One" where the case
// expects the new name. The last two cases hold the other two parts fixed, so each proves its own
// part alone.
TEST(UniverseHeaderCache, ReadsAFileAgainOnlyWhenItsSizeTimeOrInodeChanged) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> change;
        std::string expectedName;
    };
    const std::vector<Case> cases = {
        {"unchanged", [](const fs::path&) {}, "One"},
        {"another size", [](const fs::path& file) { TempFolder::write(file, universeNamed("Three")); },
         "Three"},
        {"same size and inode, another time",
         [](const fs::path& file) {
             // Two writes in quick succession can end up with the same timestamp, so the time is
             // moved on by five seconds instead of trusting the clock.
             const timespec before = modificationTime(file);
             TempFolder::write(file, universeNamed("Uno"));  // rewritten in place
             setModificationTime(file, {before.tv_sec + 5, before.tv_nsec});
         },
         "Uno"},
        {"same size and time, another inode",
         [](const fs::path& file) {
             // Taken before the swap and put back after it, which leaves the inode as the one
             // difference the cache can see.
             const timespec before = modificationTime(file);
             // Made while the first file still exists, so the two cannot share an inode number.
             // The rename then puts the new inode under the old path.
             const fs::path replacement = file.parent_path() / "replacement";
             TempFolder::write(replacement, universeNamed("Eno"));
             fs::rename(replacement, file);
             setModificationTime(file, before);
         },
         "Eno"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const fs::path file = folder / "universe.json";
        TempFolder::write(file, universeNamed("One"));
        UniverseHeaderCache cache;
        ASSERT_EQ(cache.header(file)->name, "One");
        // The second look must come from memory: two calls, one miss.
        ASSERT_EQ(cache.header(file)->name, "One");
        EXPECT_EQ(cache.misses(), 1u);
        c.change(file);
        EXPECT_EQ(cache.header(file)->name, c.expectedName);
    }
}

// The inner "name" sits deeper than the header keys and must not be taken for the universe's own.
// The notes end in an escaped backslash right before the closing quote, so a skip that took that
// quote for an escaped one would run on past the end of the string.
TEST(UniverseHeaderCache, AColdReadSkipsBracketsAndEscapedQuotesInsideTheData) {
    TempFolder folder;
    const fs::path file = folder / "tricky.json";
    // Written as the application writes: "id" and "name" come after the data, whose strings
    // hold every character that could throw a careless skip off.
    TempFolder::write(file,
                      "{\n  \"data\": [\n    {\n      \"notes\": \"] } \\\" [ { \\\\\",\n"
                      "      \"name\": \"not the universe\"\n    }\n  ],\n  \"id\": \"" +
                          kId + "\",\n  \"name\": \"The \\\"Real\\\" One\",\n  \"schemaVersion\": 1\n}\n");
    UniverseHeaderCache cache;
    const auto header = cache.header(file);
    ASSERT_TRUE(header.has_value());
    EXPECT_EQ(header->id.toString(), kId);
    EXPECT_EQ(header->name, "The \"Real\" One");
    EXPECT_FALSE(cache.isNewer(file));
}

TEST(UniverseHeaderCache, KeepsItsEntriesBetweenRunsAndForgetsFilesThatAreGone) {
    TempFolder folder;
    const fs::path cacheFile = folder / "cache" / "headers.json";
    const fs::path kept = folder / "kept.json";
    const fs::path gone = folder / "gone.json";
    const fs::path newer = folder / "newer.json";
    TempFolder::write(kept, universeNamed("Kept"));
    TempFolder::write(gone, universeNamed("Gone"));
    TempFolder::write(newer, R"({"schemaVersion":2,"name":"Later"})");
    {
        // The first run. Its cache ends with this scope, so the second one below can know only
        // what save() put in the file.
        UniverseHeaderCache cache(cacheFile);
        EXPECT_TRUE(cache.header(kept));
        EXPECT_TRUE(cache.header(gone));
        EXPECT_FALSE(cache.header(newer));  // no id: not listed
        // Finding no header is a result too: the cache remembers that the file is newer, and keeps
        // it for the next run.
        EXPECT_TRUE(cache.isNewer(newer));
        fs::remove(gone);
        cache.save();
    }
    UniverseHeaderCache again(cacheFile);
    EXPECT_EQ(again.header(kept)->name, "Kept");
    EXPECT_TRUE(again.isNewer(newer));
    // Covers both lookups above, the file with a header and the one known only to be newer.
    EXPECT_EQ(again.misses(), 0u);
    // The same path as the removed file. The one miss shows that the old entry does not answer for
    // the new file.
    TempFolder::write(gone, universeNamed("Back"));
    EXPECT_EQ(again.header(gone)->name, "Back");
    EXPECT_EQ(again.misses(), 1u);
}

TEST(UniverseHeaderCache, ListingAfterTheApplicationsOwnSaveReadsNoFile) {
    TempFolder documents;
    ManualScheduler scheduler;
    CapturedLog log;
    MemorySettings settings;
    auto storage = std::make_shared<UniverseStorage>(documents.path(), scheduler, log);
    UniverseManager manager(storage, settings);  // makes and saves "My Universe"
    manager.createUniverse("Second");
    manager.renameCurrentUniverse("Renamed");
    // Taken after the saves, so that the comparison below covers the listing alone.
    const std::size_t readsBefore = storage->headerCache().misses();
    const auto headers = manager.listUniverseHeaders();
    ASSERT_EQ(headers.size(), 2u);
    // "My Universe" sorts before "Renamed", which puts the second universe at index 1.
    EXPECT_EQ(headers[1].name, "Renamed");
    EXPECT_EQ(storage->headerCache().misses(), readsBefore);
}

// The cache file is written with two fsyncs: a listing (after a rename, say) leaves that to a
// worker, so the main thread never waits for the disk while a save streams to it.
TEST(UniverseHeaderCache, AListingWritesTheCacheFileOnAWorker) {
    TempFolder folder;
    const fs::path cacheFile = folder / "Caches" / "universe-headers.json";
    fs::create_directories(cacheFile.parent_path());
    ManualScheduler scheduler;
    CapturedLog log;
    MemorySettings settings;
    ManualTaskRunner tasks(scheduler, log);
    auto storage = std::make_shared<UniverseStorage>(folder / "Documents", scheduler, log);
    // The cache file and the task runner are set before the manager exists, so that its start-up
    // already uses them.
    storage->setHeaderCacheFile(cacheFile);
    storage->setTaskRunner(&tasks);
    UniverseManager manager(storage, settings, {}, &tasks);
    testing::runUntilIdle(scheduler, tasks);
    // The start-up's own write has landed by now, so a later difference comes from the listings
    // below.
    const std::string before = TempFolder::read(cacheFile);
    ASSERT_NE(before.find("My Universe"), std::string::npos) << before;

    // A file the cache has not seen: the listing reads it, and the cache has a new entry to keep.
    auto dropped = VelmariUniverse::make();
    dropped->setName("Dropped In");
    // Written straight to its path and not saved through the storage, so nothing has told the
    // cache about it.
    TempFolder::write(storage->universeFileURL(dropped->id()), *encodeUniverse(*dropped));
    manager.refreshHeaders();
    manager.refreshHeaders();  // while the first write waits: one more write, not two at once
    EXPECT_EQ(TempFolder::read(cacheFile), before) << "written on the main thread";
    EXPECT_EQ(tasks.queued(), 1u);
    // Only here does the queued write run, which is why the new name was not in the file before.
    testing::runUntilIdle(scheduler, tasks);
    EXPECT_NE(TempFolder::read(cacheFile).find("Dropped In"), std::string::npos);
}

// A backup is a copy of a file the cache knows: pruning it a later run reads nothing, however
// large the backups are.
TEST(UniverseHeaderCache, PruningBackupsReadsNoneOfThem) {
    TempFolder folder;
    const fs::path cacheFile = folder / "universe-headers.json";
    ManualScheduler scheduler;
    CapturedLog log;
    auto universe = VelmariUniverse::make();
    universe->setName("Pruned");
    auto when = std::chrono::sys_days{std::chrono::year{2025} / 1 / 1} + std::chrono::hours{0};
    fs::path backupsFolder;
    // The first run finds no file to back up, so these runs make two backups more than are kept,
    // and the last ones have to prune.
    for (int run = 0; run < UniverseStorage::kBackupsKept + 3; ++run) {
        // A day between runs gives the backups different dates. The clock below copies the value,
        // so each storage stays at the time of its own run.
        when += std::chrono::hours{24};
        auto storage = std::make_shared<UniverseStorage>(folder / "Documents", scheduler, log, [when] {
            return std::chrono::system_clock::time_point{when};
        });
        // Each storage is new, as after a restart; what earlier runs found reaches it through this
        // file alone.
        storage->setHeaderCacheFile(cacheFile);
        backupsFolder = storage->backupsFolderURL();
        universe->setStorage(storage);
        universe->setName("Pruned " + std::to_string(run));
        ASSERT_TRUE(universe->save().ok());  // a run's first save backs up and prunes
        EXPECT_EQ(storage->headerCache().misses(), 0u) << "run " << run;
        // The universe outlives the run, so it lets go of this storage before the next one is made
        // over the same folder.
        universe->setStorage(nullptr);
    }
    std::size_t backups = 0;
    for (const auto& entry : fs::directory_iterator(backupsFolder)) {
        (void)entry;
        ++backups;
    }
    EXPECT_EQ(backups, static_cast<std::size_t>(UniverseStorage::kBackupsKept));
}

// The start-up takes the last universe's header from the read that opens it: what that read
// says must be what the header read says of the same bytes.
TEST(UniverseHeaderCache, AWholeReadFindsTheHeaderTheHeaderReadFinds) {
    const std::string id = "\"" + kId + "\"";
    // "listed" says whether the text yields a header, which takes both an id and a name that is
    // not null.
    struct Case {
        const char* name;
        std::string text;
        bool listed;
    };
    // These are places where a full parse and a quick scan could part ways. For the repeated name
    // the test does not say which one wins, only that both reads choose the same. The escaped key
    // is "id" once it is decoded, so comparing the raw bytes would miss it.
    const std::vector<Case> cases = {
        {"as the application writes it",
         "{\n  \"attic\": [\n    {\n      \"notes\": \"] } \\\" [ { \\\\\",\n      \"name\": \"not it\"\n    }\n  ],\n"
         "  \"data\": [],\n"
         "  \"id\": " + id + ",\n  \"name\": \"The \\\"Real\\\" One\",\n  \"schemaVersion\": 1\n}\n",
         true},
        {"no name", "{\"data\": [], \"id\": " + id + "}", false},
        {"no id", "{\"name\": \"Nameless\"}", false},
        {"a null name", "{\"id\": " + id + ", \"name\": null}", false},
        {"a repeated name", "{\"id\": " + id + ", \"name\": \"First\", \"name\": \"Second\"}", true},
        {"an escaped key and name", "{\"\\u0069d\": " + id + ", \"name\": \"Sp\\u00e9cial\"}", true},
        {"a null schema", "{\"id\": " + id + ", \"name\": \"N\", \"schemaVersion\": null}", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const fs::path file = folder / "universe.json";
        TempFolder::write(file, c.text);
        const auto whole = loadUniverseFileWithSummary(file);
        // The universe loads in each case, even without an id or a name; only the header may be
        // absent.
        ASSERT_TRUE(whole.universe.ok()) << whole.universe.error();
        ASSERT_TRUE(whole.summary.has_value());
        const auto scanned = summarizeUniverseFile(file);
        ASSERT_TRUE(scanned.has_value());
        EXPECT_EQ(whole.summary->header, scanned->header);
        EXPECT_EQ(whole.summary->newer, scanned->newer);
        EXPECT_EQ(whole.summary->header.has_value(), c.listed);
    }
    // A file that does not read says nothing; the header read is left to find what it can.
    TempFolder folder;
    // The id and name are fine, but "data" is a number where a list belongs, so the whole read
    // fails.
    TempFolder::write(folder / "broken.json", "{\"data\": 4, \"id\": " + id + ", \"name\": \"B\"}");
    const auto broken = loadUniverseFileWithSummary(folder / "broken.json");
    EXPECT_FALSE(broken.universe.ok());
    EXPECT_FALSE(broken.summary.has_value());
}

TEST(UniverseHeaderCache, KeepsWhatAReadFoundOnlyWhileTheFileIsUnchanged) {
    TempFolder folder;
    const fs::path file = folder / "universe.json";
    TempFolder::write(file, universeNamed("One"));
    UniverseHeaderCache cache;
    EXPECT_FALSE(cache.known(file));  // a look that reads nothing
    EXPECT_EQ(cache.misses(), 0u);

    // The identity is taken before the read whose result it goes with. What is remembered counts
    // only while the file still has that identity.
    const auto before = UniverseHeaderCache::identityOf(file);
    ASSERT_TRUE(before);
    const UniverseFileSummary summary{VelmariUniverse::Header{*Uuid::parse(kId), "One"}, false};
    cache.remember(file, *before, summary);
    ASSERT_TRUE(cache.known(file));
    EXPECT_EQ(cache.header(file)->name, "One");
    EXPECT_EQ(cache.misses(), 0u);

    // Written again while it was being read: what that read found is not kept.
    const auto stale = UniverseHeaderCache::identityOf(file);
    // The new text is two bytes longer, so the identity differs even if both writes get the same
    // time.
    TempFolder::write(file, universeNamed("Three"));
    cache.remember(file, *stale, summary);
    EXPECT_FALSE(cache.known(file));
    // The remembered summary would have said "One", so this name can only come from reading the
    // file again.
    EXPECT_EQ(cache.header(file)->name, "Three");
}

}  // namespace
}  // namespace orv
