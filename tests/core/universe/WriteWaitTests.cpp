// Actions that wait for the universe writes under way: when they run, when the wait is shown,
// and that a switch, a deletion, a restore or a quit carried out after the write comes out right.

#include "core/universe/UniverseFile.h"
#include "core/universe/UniverseManager.h"
#include "core/universe/WriteWait.h"
#include "core/util/FileIO.h"
#include "core/util/Log.h"
#include "core/util/ManualTaskRunner.h"
#include "core/util/TextServices.h"
#include "support/RunUntilIdle.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orv {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The separator goes in front of a name once there is text before it, so one name stands alone and
// two read as "Notes + Second, last edit".
std::string joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : " + ") + name;
    return text;
}

// A universe saved through a worker whose writes end only when the test says.
struct Writes {
    // The members below are built in this order and refer to earlier ones, the storage to the
    // folder, scheduler and log, the wait to the storage. Moving one up would hand out a reference
    // to something not yet built.
    testing::TempFolder folder{"orv-write-wait"};
    ManualScheduler scheduler;
    CapturedLog log;
    ManualTaskRunner tasks{scheduler, log};
    std::shared_ptr<UniverseStorage> storage = std::make_shared<UniverseStorage>(folder.path(), scheduler, log);
    std::shared_ptr<VelmariUniverse> universe = VelmariUniverse::make();
    WriteWait wait{*storage};
    // Holds the actions run and the wait being shown or hidden in one list, so a test can check
    // their order against each other.
    std::vector<std::string> events;
    ScopedConnection watch = wait.shownChanged.connect(
        [this] { events.push_back(wait.shown() ? "shown " + joined(*wait.shown()) : "hidden"); });

    // With the runner set, a save only queues its write in tasks, and the write stays under way
    // until a test runs it.
    Writes() {
        storage->setTaskRunner(&tasks);
        universe->setStorage(storage);
    }
    // The body runs before the members are destroyed, so the universe lets go of its storage while
    // the storage, runner and scheduler still exist.
    ~Writes() { universe->setStorage(nullptr); }
    void act(const std::string& name) {
        // The name is copied into the action, which may run long after act has returned.
        wait.then([this, name] { events.push_back(name); });
    }
    void finishWrites() { testing::runUntilIdle(scheduler, tasks); }
};

TEST(WriteWait, RunsAtOnceWhenNothingIsBeingWritten) {
    Writes w;
    w.act("switch");
    EXPECT_EQ(w.events, std::vector<std::string>{"switch"});
    EXPECT_FALSE(w.wait.waiting());
    // Time passes to show that no timer was left behind which would still announce a wait.
    w.scheduler.advance(1s);
    EXPECT_EQ(w.events, std::vector<std::string>{"switch"});
}

TEST(WriteWait, AWriteEndingWithinHalfASecondIsNeverShown) {
    Writes w;
    w.universe->setName("Edited");  // saved at once: a write is under way
    w.act("delete");
    // One millisecond short of the half second after which the wait is shown.
    w.scheduler.advance(499ms);
    EXPECT_TRUE(w.events.empty());
    EXPECT_TRUE(w.wait.waiting());
    w.finishWrites();
    EXPECT_EQ(w.events, std::vector<std::string>{"delete"});
    // Goes past the half second counted from the start of the wait. The timer must have been
    // dropped with the wait, or "shown" would appear after the action.
    w.scheduler.advance(1s);
    EXPECT_EQ(w.events, std::vector<std::string>{"delete"});
}

TEST(WriteWait, ALongerWaitIsShownFromHalfASecondUntilTheActionsRun) {
    Writes w;
    w.universe->setName("Spinward Marches");
    w.act("restore");
    w.scheduler.advance(300ms);
    w.act("quit");  // joins the wait: still timed from its start
    // The clock is now at 300 + 199 = 499 ms since the first action. Were the wait timed anew when
    // quit joined it, nothing would be shown before 800 ms.
    w.scheduler.advance(199ms);
    EXPECT_TRUE(w.events.empty());
    w.scheduler.advance(1ms);
    EXPECT_EQ(w.events, std::vector<std::string>{"shown Spinward Marches"});
    ASSERT_TRUE(w.wait.shown());
    // A save that comes before the write's outcome is back is waited for as well.
    w.tasks.runNext();
    // The first write has run, but its outcome is delivered only by the next runPosted. This edit
    // falls in between, so the actions must go on waiting although that outcome is then back.
    w.universe->setName("Spinward Marches, later");
    w.scheduler.runPosted();
    EXPECT_EQ(w.events.size(), 1u);
    w.finishWrites();
    // The wait is hidden once, after both actions, and they run in the order asked.
    EXPECT_EQ(w.events, (std::vector<std::string>{"shown Spinward Marches", "restore", "quit", "hidden"}));
    EXPECT_FALSE(w.wait.waiting());
    EXPECT_FALSE(w.wait.shown());
}

// Both actions wait for the same write, yet they may not simply run one after the other when it
// ends. The wait has to look again after each action whether a new write has begun.
TEST(WriteWait, AnActionThatStartsAWriteHoldsBackTheActionsAfterIt) {
    Writes w;
    w.universe->setName("One");
    w.wait.then([&] {
        w.events.push_back("restore");
        w.universe->setName("Restored");  // the restore's own write
    });
    w.act("quit");
    // Runs the first write, and the next line delivers its outcome. That runs the restore, whose
    // edit queues a second write and keeps quit back.
    w.tasks.runNext();
    w.scheduler.runPosted();
    EXPECT_EQ(w.events, std::vector<std::string>{"restore"});
    EXPECT_TRUE(w.storage->writing());
    w.scheduler.advance(500ms);
    EXPECT_EQ(w.events, (std::vector<std::string>{"restore", "shown Restored"}));
    w.finishWrites();
    EXPECT_EQ(w.events, (std::vector<std::string>{"restore", "shown Restored", "quit", "hidden"}));
    // Reads the file back, so the order is proved by what reached the disk and not only by the
    // events.
    EXPECT_EQ((*loadUniverseFile(w.storage->universeFileURL(w.universe->id())))->name(), "Restored");
}

// A manager with two universes whose writes end only when the test says.
struct Switching {
    testing::TempFolder documents{"orv-write-wait-manager"};
    ManualScheduler scheduler;
    MemorySettings settings;
    CapturedLog log;
    ManualTaskRunner tasks{scheduler, log};
    std::unique_ptr<UniverseManager> m;
    // After the constructor both are saved and second is the open one. The tests below start from
    // that state.
    Uuid first, second;
    std::vector<std::string> shown;
    ScopedConnection watch;

    Switching() {
        TextServices::setLocale("en_US");
        auto storage = std::make_shared<UniverseStorage>(documents.path(), scheduler, log);
        m = std::make_unique<UniverseManager>(storage, settings, PostLoadTask{}, &tasks);
        // Lets the start-up finish, since the next line needs an open universe.
        settle();
        m->current()->setName("First");
        first = m->current()->id();
        m->createUniverse("Second");
        second = m->current()->id();
        settle();
        // Connected last, so waits during the setup are not recorded.
        watch = m->changed.connect([this](ManagerField field) {
            if (field == ManagerField::writeWait && m->writeWait().shown())
                shown.push_back(joined(*m->writeWait().shown()));
        });
    }
    void settle() { testing::runUntilIdle(scheduler, tasks); }
    fs::path fileOf(const Uuid& id) const { return documents.path() / "Universes" / (id.toString() + ".json"); }
    // A missing or damaged file gives a text that no test uses as a name, so a comparison fails
    // with a readable message instead of dereferencing a failed result.
    std::string nameOnDisk(const Uuid& id) const {
        auto read = loadUniverseFile(fileOf(id));
        return read ? (*read)->name() : "(unreadable)";
    }
    // An edit of the open universe whose write is under way (and not yet done).
    void editWithWriteUnderWay(const std::string& name) {
        m->current()->setName(name);
        // A failed ASSERT leaves only this helper, not the test that called it, so the test goes
        // on with the failure recorded.
        ASSERT_TRUE(m->storage()->writing());
    }
};

TEST(WriteWaitManager, ASwitchReadsTheFileOnlyOnceTheWriteIsDone) {
    Switching s;
    s.editWithWriteUnderWay("Second, last edit");
    s.m->loadUniverse(s.first);
    // The target is known as soon as the switch is asked for, although its file has not been read.
    ASSERT_TRUE(s.m->opening());
    EXPECT_EQ(s.m->opening()->id, s.first);
    EXPECT_EQ(s.tasks.queued(), 1u) << "only the write: no read before it ends";
    s.scheduler.advance(500ms);
    EXPECT_EQ(s.shown, std::vector<std::string>{"Second, last edit"});
    // Runs the write first and then the read it held back, which is why the edit is on disk and
    // the other universe is open.
    s.settle();
    EXPECT_EQ(s.m->current()->id(), s.first);
    EXPECT_FALSE(s.m->opening());
    EXPECT_FALSE(s.m->writeWait().shown());
    EXPECT_EQ(s.nameOnDisk(s.second), "Second, last edit");
}

// Third is open while its edit is being written. The later request replaces the earlier one, and
// asking for Third again cancels the switch, so Third stays open.
TEST(WriteWaitManager, RequestsDuringTheWaitEndInTheLastOne) {
    struct Case {
        const char* name;
        bool thenBack;  // the second request is for the open universe again
    };
    for (const Case c : {Case{"to another, then to a third", false}, Case{"to another, then back", true}}) {
        SCOPED_TRACE(c.name);
        Switching s;
        s.m->createUniverse("Third");
        const Uuid third = s.m->current()->id();
        s.settle();
        s.editWithWriteUnderWay("Third, edited");
        s.m->loadUniverse(s.first);
        s.m->loadUniverse(c.thenBack ? third : s.second);
        s.settle();
        EXPECT_EQ(s.m->current()->id(), c.thenBack ? third : s.second);
        EXPECT_FALSE(s.m->opening());
        // No read for the abandoned request may be left over, as it could still open that universe
        // later.
        EXPECT_EQ(s.tasks.queued(), 0u);
        EXPECT_EQ(s.nameOnDisk(third), "Third, edited");
    }
}

TEST(WriteWaitManager, DeletingTheUniverseWhoseWriteIsUnderWayLeavesNoFileBehind) {
    Switching s;
    s.editWithWriteUnderWay("Doomed");
    s.m->deleteUniverse(s.second);
    EXPECT_TRUE(fs::exists(s.fileOf(s.second))) << "removed only once its write is done";
    // This save is asked for after the deletion. If it were carried out once its delay ends, it
    // would create the deleted file again.
    s.m->current()->setMapShowLabels(!s.m->current()->mapShowLabels());  // a debounced save, still waiting
    // One write and its outcome are enough for the deletion to run. The steps are taken singly to
    // see the moment before the next universe is open.
    s.tasks.runNext();
    s.scheduler.runPosted();
    EXPECT_FALSE(fs::exists(s.fileOf(s.second)));
    // The next universe is read in the background, as a switch is.
    ASSERT_TRUE(s.m->opening());
    EXPECT_EQ(s.m->opening()->name, "First");
    // The next universe is still being read, so this edit goes to the deleted one. It must neither
    // bring back that file nor end up in First, which the checks below confirm.
    s.m->current()->setName("Edited after the deletion");
    s.settle();
    // Enough time for a debounced save to fall due if one was left, and the second settle would
    // then write it.
    s.scheduler.advance(10s);
    s.settle();
    EXPECT_EQ(s.m->current()->id(), s.first);
    EXPECT_FALSE(fs::exists(s.fileOf(s.second)));
    EXPECT_EQ(s.m->headers().size(), 1u);
    EXPECT_EQ(s.nameOnDisk(s.first), "First");
}

TEST(WriteWaitManager, RequestsDuringADeletionsWaitEndSanely) {
    struct Case {
        const char* name;
        bool switchToThird;  // else: the same deletion asked for again
    };
    for (const Case c : {Case{"deleted twice", false}, Case{"then a switch", true}}) {
        SCOPED_TRACE(c.name);
        Switching s;
        s.m->createUniverse("Third");
        const Uuid third = s.m->current()->id();
        s.settle();
        // Creating Third opened it, so this goes back to Second. The deletion has to concern the
        // open universe, as only then must another one be opened.
        s.m->loadUniverse(s.second);
        s.settle();
        s.editWithWriteUnderWay("Doomed");
        s.m->deleteUniverse(s.second);
        if (c.switchToThird)
            s.m->loadUniverse(third);
        else
            s.m->deleteUniverse(s.second);
        s.settle();
        EXPECT_FALSE(fs::exists(s.fileOf(s.second)));
        // The second request finds nothing left to delete, and that does not count as an error.
        EXPECT_EQ(s.m->deleteError(), std::nullopt);
        // Without a switch First is opened after the deletion. A switch asked for during the wait
        // decides instead, and Third is opened.
        EXPECT_EQ(s.m->current()->id(), c.switchToThird ? third : s.first);
        EXPECT_FALSE(s.m->opening());
        EXPECT_EQ(s.m->headers().size(), 2u);
    }
}

TEST(WriteWaitManager, ARestoreReplacesTheFileOnlyOnceTheWriteIsDone) {
    Switching s;
    s.editWithWriteUnderWay("Second, last edit");
    auto backup = VelmariUniverse::make();
    // Takes the id of the open universe, so the restore aims at the very file that is being
    // written.
    backup->setId(s.second);
    backup->setName("From the backup");
    std::optional<Status> told;
    s.m->restoreUniverse(backup, [&](Status outcome) { told = std::move(outcome); });
    // The callback must not be told of a result before the earlier write has ended.
    EXPECT_FALSE(told);
    s.settle();
    ASSERT_TRUE(told);
    EXPECT_TRUE(told->ok());
    // Compares pointers, as the id is the same either way. The object handed in becomes the open
    // one, not a second copy read from the file.
    EXPECT_EQ(s.m->current(), backup);
    EXPECT_EQ(s.nameOnDisk(s.second), "From the backup");
    // The copy kept of the replaced file holds the edit written just before.
    std::vector<std::string> kept;
    for (const auto& entry : fs::directory_iterator(s.documents.path() / "Universes" / "Backups"))
        if (entry.path().filename().string().starts_with(s.second.toString()))
            kept.push_back((*loadUniverseFile(entry.path()))->name());
    // There may be several copies and the directory gives them in no fixed order, so the name is
    // looked for among all of them.
    EXPECT_NE(std::find(kept.begin(), kept.end(), "Second, last edit"), kept.end());
}

// The actions waiting for the writes run in the order asked, whatever is edited meanwhile.
TEST(WriteWaitManager, ADeletionAskedAfterARestoreIsNotUndoneByIt) {
    Switching s;
    s.editWithWriteUnderWay("Second, edited");
    auto backup = VelmariUniverse::make();
    backup->setId(s.first);
    backup->setName("First, restored");
    std::optional<Status> told;
    s.m->restoreUniverse(backup, [&](Status outcome) { told = std::move(outcome); });
    s.m->current()->setMapShowLabels(!s.m->current()->mapShowLabels());  // debounced, during the wait
    s.m->deleteUniverse(s.first);
    s.settle();
    s.scheduler.advance(10s);
    s.settle();
    ASSERT_TRUE(told);
    EXPECT_TRUE(told->ok()) << told->error();
    EXPECT_FALSE(fs::exists(s.fileOf(s.first))) << "the restore came back after the deletion";
    // The restore opens First, and its deletion then leaves Second as the universe to open.
    EXPECT_EQ(s.m->current()->id(), s.second);
}

// Deleting the open universe leads to opening another one in the background. A restore asked for
// later has to win over that, or its universe would be replaced as soon as the read ends.
TEST(WriteWaitManager, ARestoreAskedAfterTheOpenUniversesDeletionStaysOpenAndSaved) {
    Switching s;
    s.editWithWriteUnderWay("Second, doomed");
    s.m->deleteUniverse(s.second);
    auto backup = VelmariUniverse::make();
    backup->setId(s.first);
    backup->setName("First, restored");
    std::optional<Status> told;
    s.m->restoreUniverse(backup, [&](Status outcome) { told = std::move(outcome); });
    s.settle();
    ASSERT_TRUE(told);
    EXPECT_TRUE(told->ok()) << told->error();
    EXPECT_EQ(s.m->current(), backup) << "what followed the deletion replaced the restored universe";
    EXPECT_FALSE(s.m->opening());
    // Edits the restored object to show that its saves still reach the file after the deletion.
    s.m->current()->setName("First, restored and edited");
    s.settle();
    EXPECT_EQ(s.nameOnDisk(s.first), "First, restored and edited");
    EXPECT_FALSE(fs::exists(s.fileOf(s.second)));
}

// When the switch gets its turn, its target is already open. Reading the file again would create a
// second object with the same id, and edits to the restored one would no longer be those of the
// open universe.
TEST(WriteWaitManager, ASwitchAskedAfterARestoreOfThatUniverseKeepsTheRestoredOneOpen) {
    Switching s;
    s.editWithWriteUnderWay("Second, edited");
    auto backup = VelmariUniverse::make();
    backup->setId(s.first);
    backup->setName("First, restored");
    s.m->restoreUniverse(backup);
    s.m->loadUniverse(s.first);
    s.tasks.runNext();  // the write the two waited for
    s.scheduler.runPosted();
    ASSERT_EQ(s.m->current(), backup);
    s.settle();
    // Goes through the test's own pointer, so the name reaches the disk only if this object is
    // still the one being saved.
    backup->setName("First, restored and edited");
    s.settle();
    EXPECT_EQ(s.m->current(), backup) << "the switch read the restored file over the open universe";
    EXPECT_FALSE(s.m->opening());
    EXPECT_EQ(s.nameOnDisk(s.first), "First, restored and edited");
}

TEST(WriteWaitManager, QuittingDuringASwitchWaitWritesEverythingAndOpensNothing) {
    Switching s;
    s.editWithWriteUnderWay("Second, last edit");
    s.m->loadUniverse(s.first);
    s.m->current()->setMapShowLabels(!s.m->current()->mapShowLabels());  // debounced
    // Read after the toggle, so it holds the value that only the debounced save can bring to disk.
    const bool labels = s.m->current()->mapShowLabels();
    bool quit = false;
    s.m->saveThenQuit([&] { quit = true; });
    EXPECT_FALSE(quit);
    // Asking to quit drops the waiting switch at once, before any write has ended.
    EXPECT_FALSE(s.m->opening());
    s.settle();
    EXPECT_TRUE(quit);
    EXPECT_EQ(s.m->current()->id(), s.second);
    auto onDisk = *loadUniverseFile(s.fileOf(s.second));
    EXPECT_EQ(onDisk->name(), "Second, last edit");
    EXPECT_EQ(onDisk->mapShowLabels(), labels);
}

// A store of another kind sharing the manager's writer: one text file, saved at once or, for an
// edit in place, once its debounce ends or the wait asks for it.
struct NotesStore {
    NotesStore(UniverseManager& owner, fs::path notesFile) : manager(owner), file(std::move(notesFile)) {}
    void write(const std::string& newText) {
        text = newText;
        save();
    }
    // Only marks the text as unsaved. There is no timer here, so the edit reaches the disk through
    // the flushing signal or a later write.
    void editInPlace(const std::string& newText) {
        text = newText;
        pending = true;
    }
    void save() {
        // Cleared before the job is handed over, so a flush that comes later does not submit the
        // same text again.
        pending = false;
        // The job takes copies of the path and the text because it runs later on the runner, when
        // text may already hold a newer edit.
        manager.writer()->submit(StoreWriter::Job{
            "notes", "Notes", 0, false,
            [to = file, contents = text](const StoreWriter::Job&) { return writeFileAtomically(to, contents); }});
    }
    std::string onDisk() const {
        auto read = readFile(file);
        return read ? *read : "(none)";
    }

    UniverseManager& manager;
    fs::path file;
    std::string text;
    bool pending = false;
    // Declared last, as its initialiser uses manager, which has to be bound first. The check of
    // pending keeps a flush from submitting a write when there is nothing new.
    ScopedConnection flush = manager.writeWait().flushing.connect([this] {
        if (pending)
            save();
    });
};

// The open universe has no write of its own here. The switch waits all the same, since the notes
// go through the same writer.
TEST(WriteWaitManager, AnotherStoresWriteHoldsBackASwitchAndIsNamedByTheWait) {
    Switching s;
    NotesStore notes(*s.m, s.documents.path() / "notes.txt");
    notes.write("Jump to Regina");
    s.m->loadUniverse(s.first);
    EXPECT_EQ(s.tasks.queued(), 1u) << "only the notes' write: no read before it ends";
    s.scheduler.advance(500ms);
    EXPECT_EQ(s.shown, std::vector<std::string>{"Notes"});
    s.settle();
    EXPECT_EQ(s.m->current()->id(), s.first);
    EXPECT_FALSE(s.m->writeWait().shown());
    EXPECT_EQ(notes.onDisk(), "Jump to Regina");
}

TEST(WriteWaitManager, QuittingWaitsForEveryStoresWritesIncludingADebouncedOne) {
    Switching s;
    NotesStore notes(*s.m, s.documents.path() / "notes.txt");
    notes.write("Arrived at Regina");
    s.editWithWriteUnderWay("Second, last edit");
    // The write queued above carries the older text. Quitting must ask for this edit too, or the
    // file would end with "Arrived at Regina".
    notes.editInPlace("Refuelled at Regina");  // waits for its debounce
    bool quit = false;
    s.m->saveThenQuit([&] {
        quit = true;
        // Checked inside the callback, because at that moment the application would end and a
        // write finishing later would be lost.
        EXPECT_EQ(notes.onDisk(), "Refuelled at Regina");
    });
    s.scheduler.advance(500ms);
    // The notes appear once, although both an earlier text and the debounced one have to be
    // written.
    EXPECT_EQ(s.shown, std::vector<std::string>{"Notes + Second, last edit"});
    EXPECT_FALSE(quit);
    s.settle();
    EXPECT_TRUE(quit);
    EXPECT_EQ(s.nameOnDisk(s.second), "Second, last edit");
}

}  // namespace
}  // namespace orv
