/*
 * Drives the universe menu's commands for creating, renaming, switching, deleting, backing up and
 * restoring, with a real manager on a temporary folder. Answers to dialogs are queued beforehand
 * and used up in order, and what was asked is recorded in dialogs.asked, so a test scripts its
 * answers, runs a command and then inspects both the dialogs and the manager. The fixture's
 * manager has no task runner and its commands finish before they return. The two background tests
 * pass one and must run the queued work themselves before they look at results.
 */
#include "core/app/UniverseMenu.h"

#include "core/universe/UniverseDocument.h"
#include "core/universe/UniverseManager.h"
#include "core/util/AppPaths.h"
#include "core/util/Log.h"
#include "core/util/ManualTaskRunner.h"
#include "support/RunUntilIdle.h"
#include "support/ScriptedDialogService.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using testing::ScriptedDialogService;
using testing::TempFolder;
namespace fs = std::filesystem;

// Members are destroyed in reverse order, so the menu goes before the dialogs and the manager it
// was built from, and the manager before the settings and scheduler.
struct UniverseMenuFlows : ::testing::Test {
    TempFolder docs{"orv-menu"};
    MemorySettings settings;
    ManualScheduler scheduler;
    std::unique_ptr<UniverseManager> manager;
    ScriptedDialogService dialogs;
    std::unique_ptr<UniverseMenu> menu;

    void SetUp() override {
        manager = std::make_unique<UniverseManager>(AppPaths{docs.path(), docs / "appdata"}, settings, scheduler);
        menu = std::make_unique<UniverseMenu>(*manager, dialogs);
    }
    // Gives the names in the manager's header order, which the tests below expect to be sorted by
    // name.
    std::vector<std::string> names() const {
        std::vector<std::string> result;
        for (const auto& h : manager->headers()) result.push_back(h.name);
        return result;
    }
};

TEST_F(UniverseMenuFlows, SingleUniverseShowsOneCheckmarkRowAndSwitchingToItChangesNothing) {
    const auto rows = menu->universeRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_TRUE(rows[0].isOpen);
    EXPECT_EQ(rows[0].header.name, "My Universe");
    EXPECT_EQ(menu->deleteCurrentTitle(), "Delete My Universe\u2026");
    // The later comparison is between pointers, so closing and reopening the same universe from
    // its file would fail even with an equal id and name.
    const auto before = manager->current();
    menu->switchTo(before->id());
    EXPECT_EQ(manager->current(), before);
}

TEST_F(UniverseMenuFlows, NewRenameAndSwitch) {
    const Uuid first = manager->current()->id();
    // Four answers for the four commands below: a name with spaces to trim, a cancelled dialog, an
    // empty name and the new name for the rename. An extra or missing dialog would shift the later
    // answers.
    dialogs.typeText("  Spinward  ").typeText(std::nullopt).typeText("").typeText("Coreward");
    menu->newUniverse();
    EXPECT_EQ(manager->current()->name(), "Spinward");
    EXPECT_EQ(dialogs.asked.back().message, "");  // "New Universe…" starts empty
    menu->newUniverse();                           // cancelled
    EXPECT_EQ(names().size(), 2u);
    menu->newUniverse();  // empty name: the manager's default
    EXPECT_EQ(manager->current()->name(), "Untitled Universe");
    menu->renameUniverse();
    EXPECT_EQ(dialogs.asked.back().title, "Rename Universe");
    // For a text prompt the recorded message is the field's starting text.
    EXPECT_EQ(dialogs.asked.back().message, "Untitled Universe");  // the field starts with the name
    EXPECT_EQ(manager->current()->name(), "Coreward");
    EXPECT_EQ(names(), (std::vector<std::string>{"Coreward", "My Universe", "Spinward"}));

    // Rows follow the sorted names, not the order of creation, so the open universe comes first
    // here only because it is now called "Coreward".
    const auto rows = menu->universeRows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_TRUE(rows[0].isOpen);
    EXPECT_FALSE(rows[1].isOpen);
    EXPECT_EQ(rows[1].switchTitle, "Switch to My Universe");
    EXPECT_EQ(rows[1].deleteTitle, "Delete My Universe\u2026");
    menu->switchTo(first);
    EXPECT_EQ(manager->current()->id(), first);
}

TEST_F(UniverseMenuFlows, DeleteAsksAndReportsFailures) {
    dialogs.typeText("Other");
    menu->newUniverse();
    const auto other = manager->current()->id();
    const auto rows = menu->universeRows();
    const auto myUniverse = rows[0].header;  // "My Universe" sorts first
    ASSERT_EQ(myUniverse.name, "My Universe");

    // The first deletion is declined and must leave both universes in place; the second is
    // confirmed. The universe deleted is not the open one, so the current id stays as it was.
    dialogs.confirmWith(false).confirmWith(true);
    menu->deleteUniverse(myUniverse);
    EXPECT_EQ(names().size(), 2u);
    EXPECT_EQ(dialogs.asked.back().message, "Delete \"My Universe\"? This can't be undone.");
    EXPECT_TRUE(dialogs.asked.back().destructive);
    EXPECT_EQ(dialogs.asked.back().alertKind, AlertKind::warning);
    menu->deleteUniverse(myUniverse);
    EXPECT_EQ(names(), std::vector<std::string>{"Other"});
    EXPECT_EQ(manager->current()->id(), other);

    // A file that cannot be removed (here: a folder in its place) shows the manager's text.
    std::filesystem::remove(manager->storage()->universeFileURL(other));
    // The child folder matters: a plain remove can delete an empty folder, but it fails on one
    // that has something in it.
    std::filesystem::create_directories(manager->storage()->universeFileURL(other) / "x");
    dialogs.confirmWith(true);
    // The header is built by hand from the id and name, which is all the deletion needs to find
    // its target.
    menu->deleteUniverse(VelmariUniverse::Header{other, "Other"});
    ASSERT_EQ(dialogs.asked.back().kind, "alert");
    EXPECT_EQ(dialogs.asked.back().title, "Couldn't Delete Universe");
    EXPECT_EQ(dialogs.asked.back().alertKind, AlertKind::critical);
    EXPECT_EQ(manager->deleteError(), std::nullopt);  // cleared once shown
}

TEST_F(UniverseMenuFlows, DeletingAnUnlistedOpenUniverseDeletesNothing) {
    // The open universe has no entry in the manager's headers, so the question falls back to "this
    // universe" instead of a name. Even a confirmed deletion must then leave the listed universe
    // alone.
    manager->setCurrent(VelmariUniverse::make());  // e.g. the unsaved universe of a newer-schema start
    dialogs.confirmWith(true);
    menu->deleteCurrentUniverse();
    EXPECT_EQ(dialogs.asked.back().message, "Delete \"this universe\"? This can't be undone.");
    EXPECT_EQ(names(), std::vector<std::string>{"My Universe"});
}

TEST_F(UniverseMenuFlows, BackupWritesTheDocumentAndProposesTheName) {
    // The second path is kept for the failing backup further down, which first puts a plain file
    // where its parent folder would have to be.
    dialogs.choosePath(docs / "out.json").choosePath(docs / "missing-folder/x/out.json");
    menu->backupUniverse();
    EXPECT_EQ(dialogs.asked.back().message, "My Universe-backup.json");
    auto read = UniverseDocument::readUniverse(docs / "out.json");
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_EQ(read->universe->id(), manager->current()->id());

    std::filesystem::create_directories(docs / "missing-folder");
    // With a file at "x", the export cannot succeed even if it creates missing folders on the way.
    TempFolder::write(docs / "missing-folder/x", "a file, not a folder");
    menu->backupUniverse();
    EXPECT_EQ(dialogs.asked.back().kind, "alert");  // a failed export is shown

    // A long name is cut so the whole file name fits 255 bytes, never inside a character.
    std::string accented;
    for (int i = 0; i < 300; ++i) accented += "\u00e9";
    // The suffix "-backup.json" takes 12 bytes, leaving 243 of the 255 for the name. That is 243
    // one-byte characters, but only 121 two-byte ones, or 242 bytes, since the 243rd byte would
    // split a character. Slashes become dashes and leading dots are dropped, while a dot inside
    // the name stays.
    struct Case {
        const char* label;
        std::string name;
        std::string expected;
    } cases[] = {{"empty", "", "-backup.json"},
                 {"slash", "a/b", "a-b-backup.json"},
                 {"leading dots", "..hidden", "hidden-backup.json"},
                 {"inner dot", "v1.2", "v1.2-backup.json"},
                 {"300 ASCII characters", std::string(300, 'x'), std::string(243, 'x') + "-backup.json"},
                 {"300 two-byte characters", accented, accented.substr(0, 242) + "-backup.json"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(UniverseMenu::proposedBackupFileName(c.name), c.expected);
    }
    manager->current()->setName(accented);
    // Cancelling writes nothing, but the panel has already recorded the proposed file name, which
    // is what is measured.
    dialogs.choosePath(std::nullopt);
    menu->backupUniverse();
    EXPECT_LE(dialogs.asked.back().message.size(), 255u);
    // The explicit length is needed because a string built from the literal alone would end at the
    // zero byte. That byte is replaced by a dash, as a slash is.
    EXPECT_EQ(UniverseMenu::proposedBackupFileName(std::string("a\0b", 3)), "a-b-backup.json");
}

TEST_F(UniverseMenuFlows, RestoreAddsOrAsksBeforeOverwriting) {
    // A backup of the open universe, then the universe is renamed.
    const auto original = manager->current();
    const Uuid id = original->id();
    // Written before the rename, so the file and the open universe share an id but differ in name.
    // The id makes them the same universe to the restore.
    ASSERT_TRUE(UniverseDocument(original).writeUniverse(docs / "backup.json").ok());
    dialogs.typeText("Renamed");
    menu->renameUniverse();

    // Cancel leaves everything as it was.
    dialogs.choosePath(docs / "backup.json").confirmWith(false);
    menu->restoreBackup();
    EXPECT_EQ(dialogs.asked.back().title, "Overwrite Universe?");
    // The question uses the name stored in the backup, although the listed universe is called
    // "Renamed" by now.
    EXPECT_EQ(dialogs.asked.back().message,
              "A universe named \"My Universe\" already exists and will be replaced with the contents of this backup.");
    EXPECT_EQ(manager->current()->name(), "Renamed");

    // Overwrite, also while another universe is open.
    dialogs.typeText("Elsewhere");
    menu->newUniverse();
    // "Elsewhere" is open at this point, so the restore has to replace a universe that is only
    // listed and then open it. The backup's name returns with its contents, and "Renamed"
    // disappears from the list.
    dialogs.choosePath(docs / "backup.json").confirmWith(true);
    menu->restoreBackup();
    EXPECT_EQ(manager->current()->id(), id);
    EXPECT_EQ(manager->current()->name(), "My Universe");
    EXPECT_EQ(names(), (std::vector<std::string>{"Elsewhere", "My Universe"}));

    // A backup of an unlisted universe is added without asking, even under a listed name.
    auto stranger = VelmariUniverse::make();
    // Gives the new universe a name already in the list but an id that is not. It is added beside
    // the other one, so two entries can have the same name.
    stranger->setName("Elsewhere");
    ASSERT_TRUE(UniverseDocument(stranger).writeUniverse(docs / "stranger.json").ok());
    dialogs.choosePath(docs / "stranger.json");
    menu->restoreBackup();
    EXPECT_EQ(manager->current()->id(), stranger->id());
    EXPECT_EQ(names(), (std::vector<std::string>{"Elsewhere", "Elsewhere", "My Universe"}));
    // No scripted answer is left over, so each expected dialog did appear.
    EXPECT_TRUE(dialogs.scriptUsedUp());
}

TEST(UniverseMenuBackgroundRestore, TheBackupIsReadOffTheMainThreadWhileTheWindowShowsItOpening) {
    TempFolder docs{"orv-menu-background"};
    MemorySettings settings;
    ManualScheduler scheduler;
    CapturedLog log;
    ManualTaskRunner tasks{scheduler, log};
    UniverseManager manager(AppPaths{docs.path(), docs / "appdata"}, settings, scheduler, log, {}, &tasks);
    // Finishes the manager's own start-up work first; otherwise the opening state checked below
    // could belong to that and not to the restore.
    testing::runUntilIdle(scheduler, tasks);
    ScriptedDialogService dialogs;
    UniverseMenu menu(manager, dialogs);
    const auto open = manager.current();
    auto backup = VelmariUniverse::make();
    backup->setName("From the backup");
    ASSERT_TRUE(UniverseDocument(backup).writeUniverse(docs / "campaign-backup.json").ok());

    dialogs.choosePath(docs / "campaign-backup.json");
    menu.restoreBackup();
    // Right after the command only the choice of file has taken effect: the opening entry carries
    // the file's name, as the universe's name is still unread, and the old universe stays current
    // until the tasks run.
    ASSERT_TRUE(manager.opening());
    EXPECT_EQ(manager.opening()->name, "campaign-backup.json");
    EXPECT_EQ(manager.current(), open) << "nothing read yet";
    testing::runUntilIdle(scheduler, tasks);
    EXPECT_FALSE(manager.opening());
    EXPECT_EQ(manager.current()->id(), backup->id());
    EXPECT_EQ(manager.current()->name(), "From the backup");

    // A backup that cannot be read is told once its read is done.
    TempFolder::write(docs / "junk.json", "{ not json");
    dialogs.choosePath(docs / "junk.json");
    menu.restoreBackup();
    // The error is known only after the queued read has run, so no alert can be expected before
    // this. The universe restored earlier stays open.
    testing::runUntilIdle(scheduler, tasks);
    ASSERT_EQ(dialogs.asked.back().kind, "alert");
    EXPECT_EQ(dialogs.asked.back().title, "Restore Error");
    EXPECT_EQ(manager.current()->id(), backup->id());
}

// "Backup Universe…" encodes on a worker: the window goes on, edits made meanwhile are neither
// lost nor in the copy, and the copy is whole.
TEST(UniverseMenuBackgroundBackup, ABackupOfTheOpenUniverseWhileEditsContinueIsWhole) {
    TempFolder docs{"orv-menu-background"};
    MemorySettings settings;
    ManualScheduler scheduler;
    CapturedLog log;
    ManualTaskRunner tasks{scheduler, log};
    UniverseManager manager(AppPaths{docs.path(), docs / "appdata"}, settings, scheduler, log, {}, &tasks);
    testing::runUntilIdle(scheduler, tasks);
    ScriptedDialogService dialogs;
    UniverseMenu menu(manager, dialogs);
    // This is the state the backup has to hold; the two later names are set before the worker gets
    // to run.
    manager.renameCurrentUniverse("Before");
    const fs::path copy = docs / "copy.json";
    dialogs.choosePath(copy);
    menu.backupUniverse();
    EXPECT_FALSE(fs::exists(copy)) << "written on the main thread";
    // Two more changes after the backup was requested, one through the manager and one on the
    // universe directly. A worker reading the live universe would put one of these names in the
    // copy.
    manager.renameCurrentUniverse("After");
    manager.current()->setName("After, edited");
    testing::runUntilIdle(scheduler, tasks);

    auto read = UniverseDocument::readUniverse(copy);
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_EQ(read->universe->id(), manager.current()->id());
    // The contents are fixed when the command is given, not when the file is written.
    EXPECT_EQ(read->universe->name(), "Before");
    EXPECT_TRUE(log.contains("Universe backed up to: " + copy.string()));
    EXPECT_EQ(dialogs.asked.back().kind, "save") << "no alert";
    // Reads the universe's own file as well, to show that the last edit was saved by the same run
    // of queued work and not lost to the backup.
    auto own = UniverseDocument::readUniverse(manager.storage()->universeFileURL(manager.current()->id()));
    ASSERT_TRUE(own.ok()) << own.error();
    EXPECT_EQ(own->universe->name(), "After, edited");

    // A failure is told once the write is done.
    TempFolder::write(docs / "a-file", "not a folder");
    // The chosen folder is really a file, so the write fails on the worker and the alert can
    // appear only after runUntilIdle.
    dialogs.choosePath(docs / "a-file" / "copy.json");
    menu.backupUniverse();
    testing::runUntilIdle(scheduler, tasks);
    ASSERT_EQ(dialogs.asked.back().kind, "alert");
    EXPECT_EQ(dialogs.asked.back().title, "Backup Failed");
}

TEST_F(UniverseMenuFlows, RestoreRefusesBadFilesWithTheRestoreError) {
    TempFolder::write(docs / "junk.json", "{ not json");
    // Well-formed JSON with a proper id and name, so the schema version is what sets it apart from
    // the broken file before it. The third name in the loop has no file at all.
    TempFolder::write(docs / "newer.json", R"({"id": "11111111-1111-4111-8111-111111111111", "name": "N",
        "schemaVersion": 999999})");
    for (const char* file : {"junk.json", "newer.json", "absent.json"}) {
        SCOPED_TRACE(file);
        dialogs.choosePath(docs / file);
        menu->restoreBackup();
        ASSERT_EQ(dialogs.asked.back().kind, "alert");
        EXPECT_EQ(dialogs.asked.back().title, "Restore Error");
        // rfind with position 0 tests for a prefix, leaving the rest of the message free to vary
        // with the cause.
        EXPECT_EQ(dialogs.asked.back().message.rfind("Failed to restore backup: ", 0), 0u);
    }
    EXPECT_EQ(names(), std::vector<std::string>{"My Universe"});
    dialogs.choosePath(std::nullopt);  // cancelled panel
    const auto asked = dialogs.asked.size();
    menu->restoreBackup();
    // The one added entry is the file panel itself, so cancelling brings up neither an error nor a
    // question.
    EXPECT_EQ(dialogs.asked.size(), asked + 1);
}

}  // namespace
}  // namespace orv
