/*
 * Runs UniverseManager against real files in a temporary Documents folder, from the choice of a
 * universe at start-up through opening, renaming, deleting and restoring to failed saves. Fixture
 * holds what outlives a launch, the folder, the settings and the log, and each start() builds a
 * new storage and manager over it, so two calls play two launches. In background mode reads and
 * writes wait on a task runner, so a test has to call settle() before it looks at their outcome.
 * The parameterized suites run in both write modes, the plain UniverseManager tests with writes
 * made at once.
 */
#include "core/universe/UniverseManager.h"

#include "core/universe/UniverseFile.h"
#include "core/util/FileIO.h"
#include "core/util/Log.h"
#include "core/util/ManualTaskRunner.h"
#include "core/util/TextServices.h"
#include "support/RestoreNow.h"
#include "support/RunUntilIdle.h"
#include "support/TempFolder.h"
#include "support/WriteModes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace orv {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::Writes;

// Taken from the loader itself, so a change of wording there does not break these tests.
const std::string kNewerText = UniverseLoadError::newerSchemaDescription();

// These two classes hold no state; they exist so that the instantiations at the end can run their
// tests once per write mode. The state lives in Fixture, made inside the test body, because some
// tests need a new one for each case.
class UniverseStartUp : public ::testing::TestWithParam<Writes> {};
class UniverseManagerSaves : public ::testing::TestWithParam<Writes> {};

// A Documents folder, defaults and a clock shared by the managers a test makes, one per "run".
// Given Writes::inBackground, the managers save through the background writer and read their
// files on a task runner, which start() and settle() run to the end.
struct Fixture {
    testing::TempFolder documents{"orv-universe"};
    ManualScheduler scheduler;
    MemorySettings settings;
    CapturedLog log;
    // Built on the scheduler and the log, so it is declared after them and destroyed before them.
    // A test must declare its manager after its Fixture for the same reason. It is null when
    // writes happen at once, and settle() and restore() go by that.
    std::unique_ptr<ManualTaskRunner> tasks;  // outlives the managers and their storages
    std::vector<std::string> lines() const { return log.lines(); }
    // Filled only when posted work runs. Tests clear it before the step they want to watch.
    std::vector<std::string> postLoaded;  // names of the universes the post-load work ran for

    explicit Fixture(Writes writes = Writes::atOnce) {
        // The expected orders depend on the language, "étoile" between "Delta" and "Gamma" for
        // one, so the locale is fixed and not taken from the machine.
        TextServices::setLocale("en_US");
        if (writes == Writes::inBackground)
            tasks = std::make_unique<ManualTaskRunner>(scheduler, log);
    }

    fs::path folder() const { return documents.path() / "Universes"; }
    // Spelled out here and not asked of the storage, so that a change of the folder layout makes
    // these tests fail.
    fs::path fileOf(const Uuid& id) const { return folder() / (id.toString() + ".json"); }

    // One launch of the application. The manager chooses its universe from the folder and the
    // settings, and settle() delivers the outcome before the caller sees it, so tests can check at
    // once. The callback captures this Fixture, which must outlive the manager.
    std::unique_ptr<UniverseManager> start() {
        auto storage = std::make_shared<UniverseStorage>(documents.path(), scheduler, log);
        auto manager = std::make_unique<UniverseManager>(
            storage, settings,
            [this](PostLoadContext context) {
                // Gives nothing once the universe has been replaced, so only work for the open one
                // is recorded.
                if (auto u = context.openUniverse())
                    postLoaded.push_back(u->name());
            },
            tasks.get());
        settle();
        return manager;
    }
    // Every read and write asked for is done and its outcome delivered.
    void settle() {
        // Work on the runner can post results, and a result can ask for more work, so the two are
        // run in turn until neither has anything left. Without a runner there are still posted
        // callbacks to deliver, the post-load work among them.
        if (tasks)
            testing::runUntilIdle(scheduler, *tasks);
        else
            scheduler.runPosted();
    }
    // A restore, told once the writes it waits for are done.
    Status restore(UniverseManager& manager, std::shared_ptr<VelmariUniverse> universe) {
        // With writes at once the helper gives the outcome directly, and there is nothing to wait
        // for.
        if (!tasks)
            return testing::restoreNow(manager, std::move(universe));
        // Shared with the callback, which could still be called after this function has returned
        // if the restore went on waiting.
        auto told = std::make_shared<std::optional<Status>>();
        manager.restoreUniverse(std::move(universe), [told](Status outcome) { *told = std::move(outcome); });
        settle();
        // An empty optional means the callback never came. That becomes a failed status with its
        // own text, so the calling test fails on it instead of reading an empty value.
        return told->has_value() ? **told : fail("The restore still waits for a write.");
    }

    // Writes a universe file as an earlier run would have.
    Uuid writeUniverse(const std::string& name, std::optional<Uuid> id = std::nullopt) {
        // No storage is attached, so setting the name writes nothing; the file is written below.
        auto u = VelmariUniverse::make();
        u->setName(name);
        // Set before the path and the text are made from it, so that the file's name and the id
        // inside agree.
        if (id)
            u->setId(*id);
        // No manager may have run yet, in which case the folder does not exist.
        fs::create_directories(folder());
        EXPECT_TRUE(writeFileAtomically(fileOf(u->id()), *encodeUniverse(*u)).ok());
        return u->id();
    }
    // Writes the text as it is, so it can be damaged, of a newer version or without an id. The
    // file name comes from the argument, or is random, and is not compared with an id in the text:
    // a caller who wants the two to agree gives the same id in both places.
    Uuid writeRaw(const std::string& text, std::optional<Uuid> id = std::nullopt) {
        const Uuid fileID = id.value_or(Uuid::random());
        fs::create_directories(folder());
        EXPECT_TRUE(writeFileAtomically(fileOf(fileID), text).ok());
        return fileID;
    }
    // Keeps the order of headers(), so comparing the result checks the sorting as well.
    std::vector<std::string> names(const UniverseManager& m) const {
        std::vector<std::string> out;
        for (const auto& h : m.headers())
            out.push_back(h.name);
        return out;
    }
    // Counts the files directly in the folder; those under "Backups" are not entered. With the
    // error code a missing folder gives an empty range, so the count is 0 and nothing is thrown.
    std::size_t universeFileCount() const {
        std::size_t n = 0;
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(folder(), ec))
            n += e.path().extension() == ".json";
        return n;
    }
    std::optional<std::string> lastID() const { return settings.string("lastUniverseID"); }
};

TEST_P(UniverseStartUp, FirstLaunchMakesAndSavesMyUniverse) {
    Fixture f{GetParam()};
    auto m = f.start();
    EXPECT_TRUE(fs::is_directory(f.folder()));
    // Set although there was nothing to migrate, so a first launch counts as migrated too.
    EXPECT_EQ(f.settings.boolean("didMigrateToUniverses"), true);
    EXPECT_EQ(m->current()->name(), "My Universe");
    EXPECT_TRUE(fs::exists(f.fileOf(m->current()->id())));
    EXPECT_EQ(f.lastID(), m->current()->id().toString());
    EXPECT_EQ(f.names(*m), std::vector<std::string>{"My Universe"});
    EXPECT_FALSE(m->loadError());
    // A universe made by the start-up gets post-load work, unlike one made later by
    // createUniverse().
    EXPECT_EQ(f.postLoaded, std::vector<std::string>{"My Universe"});
}

TEST_P(UniverseStartUp, OpensTheLastUniverse) {
    Fixture f{GetParam()};
    f.writeUniverse("Alpha");
    // Sorts second, so opening it cannot be the fallback to the first by name.
    const Uuid beta = f.writeUniverse("Beta");
    f.settings.setString("lastUniverseID", beta.toString());
    auto m = f.start();
    EXPECT_EQ(m->current()->id(), beta);
    EXPECT_EQ(f.names(*m), (std::vector<std::string>{"Alpha", "Beta"}));
    EXPECT_EQ(f.postLoaded, std::vector<std::string>{"Beta"});
}

TEST_P(UniverseStartUp, FallsBackToTheFirstByName) {
    struct Case {
        const char* name;
        // No value leaves the key unset. The word "newer" is a marker: the loop below replaces it
        // with the id of the newer file it writes.
        std::optional<std::string> last;
    };
    for (const Case& c :
         {Case{"no key", std::nullopt}, Case{"not a UUID", "garbage"},
          Case{"a deleted universe", Uuid::random().toString()}, Case{"a newer file", "newer"}}) {
        SCOPED_TRACE(c.name);
        Fixture f{GetParam()};
        // Lower case on purpose: comparing bytes would put "Beta" first, since capital letters
        // come before small ones there.
        const Uuid alpha = f.writeUniverse("alpha");
        f.writeUniverse("Beta");
        const Uuid newer =
            f.writeRaw(R"({"schemaVersion":2,"id":"0F8FAD5B-D9CB-469F-A165-70867728950E","name":"Zulu"})",
                       *Uuid::parse("0F8FAD5B-D9CB-469F-A165-70867728950E"));
        if (c.last)
            f.settings.setString("lastUniverseID", *c.last == "newer" ? newer.toString() : *c.last);
        auto m = f.start();
        EXPECT_EQ(m->current()->id(), alpha);
        // The id that could not be opened is replaced by that of the universe that was.
        EXPECT_EQ(f.lastID(), alpha.toString());
        // Even a newer file raises no message here, because there was another universe to open.
        EXPECT_FALSE(m->loadError());
    }
}

TEST_P(UniverseStartUp, NewerFilesLeaveAnUnsavedMyUniverseAndTouchNothing) {
    Fixture f{GetParam()};
    const Uuid newer =
        f.writeRaw(R"({"schemaVersion":3,"id":"0F8FAD5B-D9CB-469F-A165-70867728950E","name":"Future"})",
                   *Uuid::parse("0F8FAD5B-D9CB-469F-A165-70867728950E"));
    // Kept to show at the end that the file still has the same bytes.
    const std::string before = *readFile(f.fileOf(newer));
    f.settings.setString("lastUniverseID", newer.toString());
    auto m = f.start();
    EXPECT_EQ(m->current()->name(), "My Universe");
    EXPECT_FALSE(fs::exists(f.fileOf(m->current()->id())));
    EXPECT_EQ(m->loadError(), kNewerText);
    EXPECT_EQ(f.names(*m), std::vector<std::string>{"Future"});
    EXPECT_EQ(f.lastID(), newer.toString());
    EXPECT_EQ(*readFile(f.fileOf(newer)), before);
    EXPECT_EQ(f.universeFileCount(), 1u);
    EXPECT_FALSE(fs::exists(f.folder() / "Backups"));
    EXPECT_TRUE(f.postLoaded.empty());
}

TEST_P(UniverseStartUp, DamagedUniversesStillMakeASavedMyUniverse) {
    Fixture f{GetParam()};
    // Both decode as headers but not as universes; a third is fine but sorts last.
    f.writeRaw(R"({"id":"0F8FAD5B-D9CB-469F-A165-70867728950E","name":"Aa","data":5})",
               *Uuid::parse("0F8FAD5B-D9CB-469F-A165-70867728950E"));
    f.writeRaw(R"({"id":"1F8FAD5B-D9CB-469F-A165-70867728950E","name":"Bb","mapViewMode":"x"})",
               *Uuid::parse("1F8FAD5B-D9CB-469F-A165-70867728950E"));
    f.writeUniverse("Zz");
    // The remembered universe is one of the damaged ones, and the first by name is the other.
    f.settings.setString("lastUniverseID", "1F8FAD5B-D9CB-469F-A165-70867728950E");
    auto m = f.start();
    // With both of those failing, the start-up makes a new universe and does not go on to try
    // "Zz".
    EXPECT_EQ(m->current()->name(), "My Universe");
    // Damaged files do not hold back the save, as a file of a newer version would.
    EXPECT_TRUE(fs::exists(f.fileOf(m->current()->id())));
    EXPECT_EQ(f.names(*m), (std::vector<std::string>{"Aa", "Bb", "My Universe", "Zz"}));
    EXPECT_FALSE(m->loadError());
}

TEST_P(UniverseStartUp, MigratesTheLegacyFileOnceAndLeavesIt) {
    Fixture f{GetParam()};
    const fs::path legacy = f.documents.path() / "VelmariUniverse.json";
    // The name is the default one, which the migration turns into "My Universe". The custom race
    // is there to show that the contents came along as well.
    const std::string legacyText =
        R"({"id":"0F8FAD5B-D9CB-469F-A165-70867728950E","name":"Untitled Universe","customRaces":["Hiver"]})";
    ASSERT_TRUE(writeFileAtomically(legacy, legacyText).ok());
    {
        // The migrated universe is the one opened and remembered; no empty one is made beside it.
        auto m = f.start();
        EXPECT_EQ(m->current()->id().toString(), "0F8FAD5B-D9CB-469F-A165-70867728950E");
        EXPECT_EQ(m->current()->name(), "My Universe");
        EXPECT_EQ(m->current()->customRaces(), std::vector<std::string>{"Hiver"});
        EXPECT_EQ(f.lastID(), "0F8FAD5B-D9CB-469F-A165-70867728950E");
        // One file: the migrated universe, written into the new folder under its own id.
        EXPECT_EQ(f.universeFileCount(), 1u);
        EXPECT_EQ(f.names(*m), std::vector<std::string>{"My Universe"});
        EXPECT_EQ(f.postLoaded, std::vector<std::string>{"My Universe"});
        EXPECT_FALSE(m->startingUp());
        EXPECT_EQ(*readFile(legacy), legacyText);
    }
    // The next run never looks at it again, even with the new folder emptied.
    fs::remove_all(f.folder());
    auto m = f.start();
    EXPECT_EQ(m->current()->name(), "My Universe");
    // The name is the same as that of the migrated universe, so only the id can tell that this one
    // is new.
    EXPECT_NE(m->current()->id().toString(), "0F8FAD5B-D9CB-469F-A165-70867728950E");
}

TEST_P(UniverseStartUp, LegacyFileIsIgnoredWhenTheNewLayoutHasAUniverse) {
    Fixture f{GetParam()};
    // Lies in Documents itself, beside the folder of the new layout and not in it.
    ASSERT_TRUE(writeFileAtomically(f.documents.path() / "VelmariUniverse.json",
                                    R"({"id":"0F8FAD5B-D9CB-469F-A165-70867728950E","name":"Legacy"})")
                    .ok());
    f.writeUniverse("Present");
    auto m = f.start();
    EXPECT_EQ(f.names(*m), std::vector<std::string>{"Present"});
    // Marked as done without taking anything over, so deleting "Present" later does not bring the
    // legacy file back.
    EXPECT_EQ(f.settings.boolean("didMigrateToUniverses"), true);
}

TEST(UniverseManager, ListsReadableFilesInFileBrowserOrder) {
    Fixture f;
    // Chosen to rule out plain byte order: numbers compare by value, so 9 comes before 10, case
    // does not count, and the accented letter sorts with the plain one.
    for (const char* name : {"Alpha 10", "\u00e9toile", "beta", "Alpha 9", "Gamma"})
        f.writeUniverse(name);
    const Uuid inner = Uuid::random();
    f.writeRaw(R"({"id":")" + inner.toString() + R"(","name":"Delta"})");  // file named by another id
    // This file and the two after it must not be listed: one has no id, one is cut off inside its
    // name, and one is complete but does not end in ".json".
    f.writeRaw(R"({"name":"No id"})");
    f.writeRaw(R"({"id":"0F8FAD5B-D9CB-469F-A165-70867728950E","name":"Cut)");
    ASSERT_TRUE(
        writeFileAtomically(f.folder() / "notes.txt", R"({"id":")" + inner.toString() + R"(","name":"T"})")
            .ok());
    auto m = f.start();
    EXPECT_EQ(f.names(*m),
              (std::vector<std::string>{"Alpha 9", "Alpha 10", "beta", "Delta", "\u00e9toile", "Gamma"}));
    // The inner id names the entry, and opens it: no other file has that id's name.
    m->loadUniverse(inner);
    EXPECT_EQ(m->current()->id(), inner);
    EXPECT_FALSE(m->loadError());
}

const fs::path kFixtures = fs::path(ORV_TESTS_DIR) / "core/universe/fixtures";

// A file whose id is another file's name was opened as that other universe, and its next save
// wrote over the other file, even one of a newer version.
TEST(UniverseManager, AFileHoldingAnotherFilesIdIsRefusedAndNothingIsWritten) {
    Fixture f;
    // Two files in one folder: the one under this name holds the id that names the other, which is
    // of a newer version.
    const Uuid impostorName = *Uuid::parse("AAAAAAAA-0000-4000-8000-000000000001");
    const Uuid owner = *Uuid::parse("BBBBBBBB-0000-4000-8000-000000000002");
    fs::create_directories(f.folder());
    fs::copy_file(kFixtures / "misnamed/holds-another-id.json", f.fileOf(impostorName));
    fs::copy_file(kFixtures / "misnamed/newer-owner.json", f.fileOf(owner));
    const std::string impostorBytes = *readFile(f.fileOf(impostorName));
    const std::string ownerBytes = *readFile(f.fileOf(owner));
    // Points the start-up at the misnamed file, so the refusal is tested there as well as in
    // loadUniverse() below.
    f.settings.setString("lastUniverseID", impostorName.toString());

    auto m = f.start();
    EXPECT_EQ(m->current()->name(), "My Universe");  // unsaved: a newer file is in the folder
    EXPECT_EQ(m->loadError(), kNewerText);
    // One entry, though both files hold this id: the one whose name matches it stands.
    EXPECT_EQ(f.names(*m), std::vector<std::string>{"Future"});

    // Cleared so that the message checked next can only come from loadUniverse().
    m->setLoadError(std::nullopt);
    const auto open = m->current();
    m->loadUniverse(impostorName);
    // Compared as pointers: the very same object stays open, not an equal one read again.
    EXPECT_EQ(m->current(), open);
    EXPECT_EQ(m->loadError(), UniverseManager::conflictingFileText(f.fileOf(impostorName), f.fileOf(owner)));
    EXPECT_EQ(*readFile(f.fileOf(impostorName)), impostorBytes);
    EXPECT_EQ(*readFile(f.fileOf(owner)), ownerBytes);
    EXPECT_EQ(f.universeFileCount(), 2u);
}

TEST(UniverseManager, AFileUnderAnotherNameOpensUnderItsIdAndTakesThatName) {
    Fixture f;
    const Uuid fileName = *Uuid::parse("CCCCCCCC-0000-4000-8000-000000000003");
    const Uuid inner = *Uuid::parse("DDDDDDDD-0000-4000-8000-000000000004");
    f.writeUniverse("Alpha");
    fs::copy_file(kFixtures / "misnamed/wanderer.json", f.fileOf(fileName));
    const std::string bytes = *readFile(f.fileOf(fileName));

    auto m = f.start();
    EXPECT_EQ(f.names(*m), (std::vector<std::string>{"Alpha", "Wanderer"}));
    // Asked for by the id inside the file, which is the one the list shows; the file's own name is
    // not needed.
    m->openUniverse(inner);
    EXPECT_EQ(m->current()->id(), inner);
    EXPECT_FALSE(fs::exists(f.fileOf(fileName)));
    // The same bytes under the new name: opening moved the file and did not write it anew.
    EXPECT_EQ(*readFile(f.fileOf(inner)), bytes);

    m->current()->setName("Wanderer Renamed");  // saved at once, under its own name
    m->refreshHeaders();
    EXPECT_EQ(f.names(*m), (std::vector<std::string>{"Alpha", "Wanderer Renamed"}));
    // Still two files, so the save went to the moved file and made no third one.
    EXPECT_EQ(f.universeFileCount(), 2u);

    // Deleting by the inner id finds the file because opening has already given it that name.
    m->deleteUniverse(inner);
    EXPECT_FALSE(m->deleteError());
    EXPECT_EQ(f.names(*m), std::vector<std::string>{"Alpha"});
    EXPECT_EQ(f.universeFileCount(), 1u);
}

// A schema version that is no whole number is no version of ours: treated as a newer file, it
// is never written, renamed, pruned or restored over.
TEST_P(UniverseManagerSaves, SchemaVersionsOfNoWholeNumberAreLeftAloneLikeNewerOnes) {
    const Uuid id = *Uuid::parse("7E57AB1E-0000-4000-8000-000000000001");
    for (const char* form : {"newer", "fraction", "string", "exponent", "beyond-int64"}) {
        SCOPED_TRACE(form);
        // The fixtures differ only in the form of the schema version this test is about; the loop
        // copies each into a folder of its own, so no case sees another's file.
        const fs::path fixture = kFixtures / "schema-versions" / (std::string(form) + ".json");
        {
            Fixture f{GetParam()};
            fs::create_directories(f.folder());
            fs::copy_file(fixture, f.fileOf(id));
            const std::string before = *readFile(f.fileOf(id));
            f.settings.setString("lastUniverseID", id.toString());
            auto m = f.start();
            EXPECT_EQ(m->current()->name(), "My Universe");
            EXPECT_EQ(m->loadError(), kNewerText);
            EXPECT_EQ(f.universeFileCount(), 1u);

            // Has no schema version and reads without trouble, so the refusal below is owed to the
            // file already in the folder.
            auto backup = *decodeUniverse(R"({"id":")" + id.toString() + R"(","name":"Old Backup"})");
            auto restored = f.restore(*m, backup);
            EXPECT_FALSE(restored.ok());
            EXPECT_EQ(restored.error(), kNewerText);
            EXPECT_EQ(*readFile(f.fileOf(id)), before);
            // The refusal comes before the step that keeps the replaced file, so no folder is made
            // for it.
            EXPECT_FALSE(fs::exists(f.folder() / "Backups"));
        }
        {
            // Under another name it is listed, but opening it neither renames nor writes it.
            Fixture f{GetParam()};
            // Differs from the id inside the file. That is the case in which a readable file would
            // be renamed on opening.
            const Uuid fileName = Uuid::random();
            fs::create_directories(f.folder());
            fs::copy_file(fixture, f.fileOf(fileName));
            auto m = f.start();
            m->loadUniverse(id);
            f.settle();
            EXPECT_EQ(m->loadError(), kNewerText);
            EXPECT_TRUE(fs::exists(f.fileOf(fileName)));
            EXPECT_FALSE(fs::exists(f.fileOf(id)));
        }
    }
}

TEST_P(UniverseManagerSaves, CreateAndRenameTrimNames) {
    Fixture f{GetParam()};
    auto m = f.start();
    int currentChanges = 0;
    // Adds 1 for a change of the open universe and 0 for other fields, such as the list of
    // headers.
    ScopedConnection c =
        m->changed.connect([&](ManagerField field) { currentChanges += field == ManagerField::current; });
    // Only the white space around the name goes; the two spaces inside it stay.
    m->createUniverse("  \n Far  Frontier \t");
    EXPECT_EQ(m->current()->name(), "Far  Frontier");
    // Counted before settle(): the new universe is open at once and does not wait for its file to
    // be written.
    EXPECT_EQ(currentChanges, 1);
    f.settle();
    EXPECT_TRUE(fs::exists(f.fileOf(m->current()->id())));
    EXPECT_EQ(f.lastID(), m->current()->id().toString());
    EXPECT_EQ(f.names(*m), (std::vector<std::string>{"Far  Frontier", "My Universe"}));
    // Nothing is left of this name after trimming, so the default name takes its place.
    m->renameCurrentUniverse("   ");
    EXPECT_EQ(m->current()->name(), "Untitled Universe");
    f.settle();
    EXPECT_EQ(f.names(*m), (std::vector<std::string>{"My Universe", "Untitled Universe"}));
    EXPECT_EQ(f.postLoaded, std::vector<std::string>{"My Universe"});  // create starts no post-load work
}

TEST(UniverseManager, LoadingReportsFailuresAndKeepsTheOpenUniverse) {
    Fixture f;
    auto m = f.start();
    const auto open = m->current();
    // The id and name can be read, but "data" is a number, so the file has a header and still
    // fails to open.
    const Uuid corrupt =
        f.writeRaw(R"({"id":"0F8FAD5B-D9CB-469F-A165-70867728950E","name":"Broken","data":1})",
                   *Uuid::parse("0F8FAD5B-D9CB-469F-A165-70867728950E"));
    // Has no id and so is never listed. loadUniverse() finds it by its file name, where
    // openUniverse() would ignore it.
    const Uuid newer = f.writeRaw(R"({"schemaVersion":2,"name":"Newer"})");
    m->refreshHeaders();

    m->loadUniverse(corrupt);
    EXPECT_EQ(m->current(), open);
    EXPECT_EQ(m->loadError(), std::string(UniverseManager::kCorruptFileText));
    // The user sees a fixed text, while the log gets the id and the reason.
    ASSERT_EQ(f.lines().size(), 1u);
    EXPECT_TRUE(f.lines()[0].starts_with("Failed to load universe " + corrupt.toString() + ": "))
        << f.lines()[0];

    m->loadUniverse(newer);
    EXPECT_EQ(m->loadError(), kNewerText);
    EXPECT_EQ(m->current(), open);

    // Opening the open universe does nothing, not even clearing the message.
    m->loadUniverse(open->id());
    EXPECT_EQ(m->loadError(), kNewerText);
}

TEST(UniverseManager, SwitchingOpensSavesWhatWasPendingAndStartsPostLoadWork) {
    Fixture f;
    const Uuid other = f.writeUniverse("Other");
    auto m = f.start();
    const auto first = m->current();
    // A universe was there already, so the start-up opened it and made no "My Universe".
    ASSERT_EQ(first->name(), "Other");
    m->createUniverse("Second");
    const auto second = m->current();
    second->setName("Second, edited", SaveMode::debounced);  // less than 0.4 s before the switch

    // An id that is not listed is ignored by openUniverse.
    const Uuid unlisted = f.writeUniverse("Unlisted");
    m->openUniverse(unlisted);
    EXPECT_EQ(m->current(), second);
    m->openUniverse(std::nullopt);
    EXPECT_EQ(m->current(), second);

    f.postLoaded.clear();
    // An old message, to show that a successful switch clears it.
    m->setLoadError("old");
    m->openUniverse(other);
    EXPECT_EQ(m->current()->id(), other);
    EXPECT_FALSE(m->loadError());
    EXPECT_EQ(f.lastID(), other.toString());
    // The clock has not moved since the edit, so its delay cannot have run out: the switch itself
    // wrote it.
    auto written = loadUniverseFile(f.fileOf(second->id()));
    ASSERT_TRUE(written.ok());
    EXPECT_EQ((*written)->name(), "Second, edited");
    f.scheduler.runPosted();
    EXPECT_EQ(f.postLoaded, std::vector<std::string>{"Other"});
}

TEST(UniverseManager, PostLoadWorkNeverTouchesAUniverseThatIsNoLongerOpen) {
    Fixture f;
    f.writeUniverse("A");
    const Uuid b = f.writeUniverse("B");
    PostLoadContext kept;
    // The manager is built by hand here, because start() would use up the context in its own
    // callback and this test needs to keep it.
    auto storage = std::make_shared<UniverseStorage>(f.documents.path(), f.scheduler);
    UniverseManager m(storage, f.settings, [&](PostLoadContext c) { kept = std::move(c); });
    f.scheduler.runPosted();
    ASSERT_TRUE(kept.openUniverse());
    m.loadUniverse(b);
    EXPECT_EQ(kept.openUniverse(), nullptr);  // the first universe was replaced meanwhile
    // Nothing keeps the replaced universe alive, not even the context held here, which has only a
    // weak pointer.
    EXPECT_TRUE(kept.universe.expired());
}

TEST(UniverseManager, BackgroundResultsReachOnlyTheUniverseTheyWereComputedFor) {
    Fixture f;
    f.writeUniverse("A");
    const Uuid b = f.writeUniverse("B");
    auto m = f.start();
    // A runner of the test's own. The manager was started without one, so it holds only the work
    // started here.
    ManualTaskRunner tasks(f.scheduler);
    std::vector<std::string> applied;
    // The work returns the universe's name, copied when it starts. The last argument is the
    // condition under which the result may be delivered.
    auto startFor = [&](const std::shared_ptr<VelmariUniverse>& universe) {
        return tasks.run([name = universe->name()](const CancelToken&) { return name; },
                         [&](std::string name) { applied.push_back(name); }, m->whileOpen(universe));
    };
    TaskHandle kept = startFor(m->current());
    // runAll() does the work and runPosted() delivers its result. The test uses the gap between
    // the two to switch universes.
    tasks.runAll();
    f.scheduler.runPosted();
    EXPECT_EQ(applied, std::vector<std::string>{"A"});

    // Finished while A was open, delivered after B replaced it: dropped.
    TaskHandle forA = startFor(m->current());
    tasks.runAll();
    m->loadUniverse(b);
    TaskHandle forB = startFor(m->current());
    tasks.runAll();
    f.scheduler.runPosted();
    // "A" appears once, from the first round. The condition is therefore asked on delivery, not
    // when the work starts or ends.
    EXPECT_EQ(applied, (std::vector<std::string>{"A", "B"}));

    TaskHandle late = startFor(m->current());
    tasks.runAll();
    // The condition outlives the manager it came from, so it has to answer no once that is gone
    // and not reach into it.
    m.reset();  // and none outlives the manager
    f.scheduler.runPosted();
    EXPECT_EQ(applied, (std::vector<std::string>{"A", "B"}));
}

TEST(UniverseManager, DeletingAnotherUniverseKeepsTheOpenOne) {
    Fixture f;
    const Uuid a = f.writeUniverse("A");
    const Uuid b = f.writeUniverse("B");
    auto m = f.start();
    ASSERT_EQ(m->current()->id(), a);
    m->deleteUniverse(b);
    EXPECT_FALSE(fs::exists(f.fileOf(b)));
    EXPECT_EQ(m->current()->id(), a);
    // Deleting a universe that is not open leaves the remembered one alone.
    EXPECT_EQ(f.lastID(), a.toString());
    EXPECT_EQ(f.names(*m), std::vector<std::string>{"A"});
    EXPECT_FALSE(m->deleteError());
}

TEST(UniverseManager, DeletingTheOpenUniverseOpensTheFirstByNameAndDropsItsPendingSave) {
    Fixture f;
    const Uuid a = f.writeUniverse("A");
    const Uuid b = f.writeUniverse("B");
    f.settings.setString("lastUniverseID", b.toString());
    auto m = f.start();
    // Left waiting on purpose: its delay runs out only after the file is deleted.
    m->current()->setName("B edited", SaveMode::debounced);
    f.postLoaded.clear();
    m->deleteUniverse(b);
    // Longer than the delay of a debounced save, so one that was still waiting would have run by
    // now.
    f.scheduler.advance(1s);
    EXPECT_FALSE(fs::exists(f.fileOf(b)));  // the waiting save did not write it back
    EXPECT_EQ(m->current()->id(), a);
    EXPECT_EQ(f.lastID(), a.toString());
    f.scheduler.runPosted();
    EXPECT_EQ(f.postLoaded, std::vector<std::string>{"A"});
}

TEST(UniverseManager, DeletingTheOnlyUniverseLeavesANewSavedMyUniverse) {
    Fixture f;
    auto m = f.start();
    m->createUniverse("Only");
    // "My Universe" sorts before "Only", so index 0 is the one that is not open.
    m->deleteUniverse(m->headers()[0].id);  // "My Universe"
    const Uuid only = m->current()->id();
    f.postLoaded.clear();
    m->deleteUniverse(only);
    EXPECT_EQ(m->current()->name(), "My Universe");
    EXPECT_TRUE(fs::exists(f.fileOf(m->current()->id())));
    EXPECT_EQ(f.lastID(), m->current()->id().toString());
    EXPECT_EQ(f.names(*m), std::vector<std::string>{"My Universe"});
    f.scheduler.runPosted();
    // The new universe has nothing loaded into it, and like one from createUniverse() it starts no
    // post-load work.
    EXPECT_TRUE(f.postLoaded.empty());
    // The backups of a deleted universe stay.
}

TEST(UniverseManager, FailedDeletesSayWhyAndChangeNothing) {
    Fixture f;
    const Uuid a = f.writeUniverse("A");
    auto m = f.start();
    const auto headers = m->headers();

    // A folder in place of the file cannot be removed while it holds something.
    const Uuid blocked = Uuid::random();
    // The folder inside makes it non-empty, so removing it fails whatever rights the user running
    // the tests has.
    fs::create_directories(f.fileOf(blocked) / "inside");
    m->deleteUniverse(blocked);
    ASSERT_TRUE(m->deleteError().has_value());
    EXPECT_TRUE(m->deleteError()->starts_with("Couldn't delete that universe: ")) << *m->deleteError();
    EXPECT_EQ(m->headers(), headers);
    EXPECT_EQ(m->current()->id(), a);

    // A missing file is a failure too; and each attempt starts by clearing the old text.
    std::vector<ManagerField> seen;
    // Connected after the first failure, whose text is still set, so the clearing counts as a
    // change as well.
    ScopedConnection c = m->changed.connect([&](ManagerField field) { seen.push_back(field); });
    m->deleteUniverse(Uuid::random());
    EXPECT_TRUE(m->deleteError()->starts_with("Couldn't delete that universe: "));
    // Two signals from one call: the old text is cleared, then the new one is set.
    EXPECT_EQ(seen, (std::vector<ManagerField>{ManagerField::deleteError, ManagerField::deleteError}));
}

TEST_P(UniverseManagerSaves, AFailedSaveIsKeptUntilThatUniverseSavesAgain) {
    Fixture f{GetParam()};
    auto m = f.start();
    auto u = m->current();
    const std::string before = *readFile(f.fileOf(u->id()));
    // JSON has no way to write a number that is NaN, so this universe cannot be encoded and its
    // save fails.
    u->setMapTransform(MapTransform{std::nan(""), {0, 0}});
    m->renameCurrentUniverse("Broken");
    f.settle();
    ASSERT_TRUE(m->saveError().has_value());
    EXPECT_NE(m->saveError()->find("Broken"), std::string::npos);
    // The encoding fails before the file is touched, so the last good save is still there.
    EXPECT_EQ(*readFile(f.fileOf(u->id())), before);
    ASSERT_FALSE(f.lines().empty());
    EXPECT_TRUE(f.lines().back().starts_with("Failed to save VelmariUniverse to "));

    // Another universe saving fine does not clear it; the same universe saving does. The
    // universe replaced by the new one saves nothing more: it is opened again.
    m->createUniverse("Fine");
    f.settle();
    EXPECT_TRUE(m->saveError().has_value());
    EXPECT_FALSE(u->save().ok());
    // Reads the last good file, so the universe opened again does not have the NaN and can be
    // saved.
    m->loadUniverse(u->id());
    f.settle();
    ASSERT_EQ(m->current()->id(), u->id());
    // Opening is not saving, so the message stays until a save of this universe succeeds.
    EXPECT_TRUE(m->saveError().has_value());
    ASSERT_TRUE(m->current()->save().ok());
    f.settle();
    EXPECT_FALSE(m->saveError().has_value());
}

TEST_P(UniverseManagerSaves, RestoreAddsOrReplacesAndAlwaysKeepsTheReplacedFile) {
    Fixture f{GetParam()};
    auto m = f.start();
    const auto open = m->current();

    // A backup of a universe that is not listed is added and opened.
    auto restored =
        *decodeUniverse(R"({"id":"0F8FAD5B-D9CB-469F-A165-70867728950E","name":"From Backup"})");
    EXPECT_FALSE(m->isListed(restored->id()));
    ASSERT_TRUE(f.restore(*m, restored).ok());
    EXPECT_EQ(m->current(), restored);
    EXPECT_EQ(f.names(*m), (std::vector<std::string>{"From Backup", "My Universe"}));
    // There was no file to replace, so nothing had to be kept.
    EXPECT_FALSE(fs::exists(f.folder() / "Backups"));

    // Over the open universe, already backed up this run: the replaced file is still kept, and
    // observers hear of the new object although its id is the same.
    restored->setName("Edited before restore", SaveMode::debounced);
    auto again =
        *decodeUniverse(R"({"id":"0F8FAD5B-D9CB-469F-A165-70867728950E","name":"Restored Again"})");
    EXPECT_TRUE(m->isListed(again->id()));
    int currentChanges = 0;
    ScopedConnection c =
        m->changed.connect([&](ManagerField field) { currentChanges += field == ManagerField::current; });
    ASSERT_TRUE(f.restore(*m, again).ok());
    EXPECT_EQ(currentChanges, 1);
    EXPECT_EQ(m->current(), again);
    std::vector<fs::path> backups;
    for (const auto& e : fs::directory_iterator(f.folder() / "Backups"))
        backups.push_back(e.path());
    ASSERT_EQ(backups.size(), 1u);
    auto kept = loadUniverseFile(backups[0]);
    ASSERT_TRUE(kept.ok());
    // The edit was still waiting when the restore began. It was written first, so the kept file
    // holds the latest state and not the one last saved.
    EXPECT_EQ((*kept)->name(), "Edited before restore");
    EXPECT_EQ((*loadUniverseFile(f.fileOf(again->id())))->name(), "Restored Again");
    EXPECT_NE(m->current(), open);

    // The universe the restore replaced, still held here, writes nothing over the restored file.
    restored->setName("A late edit of the replaced universe");
    f.settle();
    EXPECT_EQ((*loadUniverseFile(f.fileOf(again->id())))->name(), "Restored Again");
}

TEST_P(UniverseManagerSaves, RestoreIsRefusedWhenTheReplacedFileCannotBeKept) {
    Fixture f{GetParam()};
    auto m = f.start();
    const auto open = m->current();
    // A plain file takes the place of the backups folder, so no copy can be put there.
    ASSERT_TRUE(writeFileAtomically(f.folder() / "Backups", "a file, not a folder").ok());
    auto replacement = VelmariUniverse::make();
    // The id of the open universe, so the restore has to replace a file that exists and must keep
    // it first.
    replacement->setId(open->id());
    replacement->setName("Replacement");
    const std::string before = *readFile(f.fileOf(open->id()));
    EXPECT_FALSE(f.restore(*m, replacement).ok());
    // Refused as a whole: neither the open object nor its file has changed.
    EXPECT_EQ(m->current(), open);
    EXPECT_EQ(*readFile(f.fileOf(open->id())), before);
}

TEST_P(UniverseManagerSaves, RestoreNeverReplacesAFileOfANewerVersion) {
    Fixture f{GetParam()};
    const Uuid newer =
        f.writeRaw(R"({"schemaVersion":2,"id":"0F8FAD5B-D9CB-469F-A165-70867728950E","name":"Future"})",
                   *Uuid::parse("0F8FAD5B-D9CB-469F-A165-70867728950E"));
    // Gives the start-up a universe it can open, so the manager runs normally beside the newer
    // file.
    f.writeUniverse("Present");
    auto m = f.start();
    const auto open = m->current();
    const std::string before = *readFile(f.fileOf(newer));
    auto backup =
        *decodeUniverse(R"({"id":"0F8FAD5B-D9CB-469F-A165-70867728950E","name":"Old Backup"})");
    // A newer file is listed by its header. The refusal therefore cannot rest on the id being
    // unknown; it has to look at the file's version.
    ASSERT_TRUE(m->isListed(backup->id()));
    auto restored = f.restore(*m, backup);
    EXPECT_FALSE(restored.ok());
    EXPECT_EQ(restored.error(), kNewerText);
    EXPECT_EQ(*readFile(f.fileOf(newer)), before);
    EXPECT_EQ(m->current(), open);
}

TEST_P(UniverseManagerSaves, QuittingWritesAPendingSave) {
    Fixture f{GetParam()};
    auto m = f.start();
    m->current()->setName("Late edit", SaveMode::debounced);
    // No settle() follows: the flush must have the file written when it returns, with the
    // background writer too, as nothing would run the queue after quitting.
    m->flushPendingSaves();
    EXPECT_EQ((*loadUniverseFile(f.fileOf(m->current()->id())))->name(), "Late edit");
}

// Runs each test of a suite once per write mode; writeModeName puts the mode into the test's name,
// so a failure shows which one it was.
INSTANTIATE_TEST_SUITE_P(Writes, UniverseStartUp, testing::kBothWriteModes, testing::writeModeName);
INSTANTIATE_TEST_SUITE_P(Writes, UniverseManagerSaves, testing::kBothWriteModes, testing::writeModeName);

}  // namespace
}  // namespace orv
