// The ship-design store as the application runs it: its writes on the writer every store shares,
// landing later on the main thread. What an operation reports is what its write came to, a
// ship reads as its unlanded write meanwhile, the writes keep the order asked, and the wait at
// quit covers them.

#include "core/ships/SavedShipDesignsStore.h"

#include "ShipLibraryFixture.h"

#include "core/universe/UniverseStorage.h"
#include "core/universe/WriteWait.h"
#include "core/util/ManualTaskRunner.h"
#include "support/FileSizeLimit.h"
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
using testing::shipNamed;
using testing::TempFolder;
using Store = SavedShipDesignsStore;

// Nothing lands by itself here: writes and their callbacks wait until a test calls settle(), which
// is what lets it look at the state in between. The members depend on those above them, the task
// runner on the scheduler and log, the storage on both and on the temporary folder of the fixture
// base, so their order must stay.
class ShipStoreWriterTest : public ::testing::Test, public testing::ShipLibraryFixture {
protected:
    void SetUp() override { storage_->setTaskRunner(&tasks_); }
    // Runs whatever a test left waiting while the scheduler and the runner still exist.
    void TearDown() override { settle(); }

    // Uses the storage's own writer, where a plain makeStore() writes before each call returns.
    std::unique_ptr<Store> makeWritingStore() { return makeStore(storage_->writer()); }
    void settle() { testing::runUntilIdle(scheduler_, tasks_); }
    // Looks at the file itself, so it tells what has landed whatever the store says.
    bool onDisk(const Uuid& id) const { return fs::exists(base() / id.toString() / "design.json"); }

    ManualScheduler scheduler_;
    CapturedLog writerLog_;
    ManualTaskRunner tasks_{scheduler_, writerLog_};
    std::shared_ptr<UniverseStorage> storage_ =
        std::make_shared<UniverseStorage>(temp() / "documents", scheduler_, writerLog_);
};

TEST_F(ShipStoreWriterTest, TheFirstListingIsTheWritersFirstJob) {
    {
        // Puts a ship on disk at once, and the block closes that store before the one under test
        // opens the same library.
        auto plain = makeStore();
        plain->save(shipNamed("Scout"));
    }
    auto store = makeWritingStore();
    // The list is empty although a ship is on disk, because the listing is itself a job that
    // hasn't run. writing() is how a caller tells this from an empty library.
    EXPECT_TRUE(store->headers().empty());
    EXPECT_TRUE(store->writing());
    settle();
    EXPECT_FALSE(store->writing());
    ASSERT_EQ(store->headers().size(), 1u);
    EXPECT_EQ(store->headers()[0].shipName, "Scout");
}

TEST_F(ShipStoreWriterTest, ASaveReportsWhenItLandsAndReadsAsItsRecordMeanwhile) {
    auto store = makeWritingStore();
    // Gets the first listing out of the way before the watch starts, so the changes recorded below
    // come from the save alone.
    settle();
    std::vector<std::string> changes;
    ScopedConnection watch = store->changed.connect(
        [&](Store::Change c) { changes.push_back(c == Store::Change::headers ? "headers" : "lastError"); });
    std::optional<Status> landed;
    const SavedShipDesign saved = store->save(shipNamed("Scout"), [&](const Status& s) { landed = s; });
    EXPECT_FALSE(onDisk(saved.id));
    EXPECT_FALSE(landed);
    EXPECT_TRUE(store->headers().empty());
    // Opening by id already gives the new record, while the headers above change only once the
    // write lands.
    EXPECT_EQ(store->openDesign(saved.id), saved) << "the write still to land";
    settle();
    ASSERT_TRUE(landed);
    EXPECT_TRUE(landed->ok());
    EXPECT_TRUE(onDisk(saved.id));
    ASSERT_EQ(store->headers().size(), 1u);
    EXPECT_EQ(store->headers()[0], saved.header());
    // One landed save gives one signal, and a success doesn't touch lastError.
    EXPECT_EQ(changes, std::vector<std::string>{"headers"});

    // A save that fails lands as a failure, and the ship reads as what the disk holds.
    SavedShipDesign renamed = saved;
    renamed.shipName = "Renamed";
    landed.reset();
    store->save(renamed, [&](const Status& s) { landed = s; });
    EXPECT_EQ(store->openDesign(saved.id)->shipName, "Renamed");
    {
        // The limit has to be in force while the write runs, not when save() is called, so it
        // surrounds settle(). It ends with the block, before the ship is read again.
        testing::FileSizeLimit full(100);
        settle();
    }
    ASSERT_TRUE(landed);
    EXPECT_FALSE(landed->ok());
    ASSERT_TRUE(store->lastError());
    EXPECT_TRUE(store->lastError()->starts_with(Store::kSaveFailedPrefix));
    // With the failed write no longer waiting, the store falls back to the record on disk, which
    // has the old name.
    EXPECT_EQ(store->openDesign(saved.id)->shipName, "Scout");
    EXPECT_EQ(store->headers()[0].shipName, "Scout");
}

TEST_F(ShipStoreWriterTest, SavesOfOneShipCollapseAndEachCallerIsToldOnce) {
    auto store = makeWritingStore();
    settle();
    SavedShipDesign ship = shipNamed("One");
    std::vector<std::string> told;
    for (const char* name : {"One", "Two", "Three"}) {
        ship.shipName = name;
        // The name is captured by value, since each callback runs after the loop has moved on.
        store->save(ship, [&told, name](const Status& s) { told.push_back(std::string(name) + (s ? " ok" : " failed")); });
    }
    settle();
    // Three saves leave one ship holding the last record, yet each caller hears its own result, in
    // the order asked.
    EXPECT_EQ(told, (std::vector<std::string>{"One ok", "Two ok", "Three ok"}));
    EXPECT_EQ(store->openDesign(ship.id)->shipName, "Three");
    EXPECT_EQ(store->headers().size(), 1u);
}

// A save waiting behind another never overtakes a deletion or an attachment asked for before it.
TEST_F(ShipStoreWriterTest, WritesKeepTheOrderAsked) {
    auto store = makeWritingStore();
    settle();
    const SavedShipDesign first = store->save(shipNamed("Scout"));
    // Asked while the save is still waiting. The ship must read as gone at once, even though
    // neither write has landed.
    store->deleteDesign(first.id);
    EXPECT_FALSE(store->openDesign(first.id)) << "being deleted";
    SavedShipDesign again = first;
    again.shipName = "Scout Again";
    // Same id as the deleted ship. Were this merged into the first save, the deletion would run
    // after it and the ship would be lost.
    store->save(again);
    settle();
    EXPECT_FALSE(store->lastError());
    EXPECT_EQ(store->openDesign(first.id)->shipName, "Scout Again");

    // Attach, then save the record that lists the image, while an earlier save still waits.
    const fs::path chosen = temp() / "deck.png";
    TempFolder::write(chosen, "picture");
    SavedShipDesign pending = *store->openDesign(first.id);
    pending.description = "waiting";
    store->save(pending);
    std::optional<std::string> attached;
    // The callback runs inside settle(), once the picture's final name is known, and from there
    // asks for one more write, which the same settle() must carry through.
    store->attachImage(chosen, first.id, [&](const Result<std::string>& name) {
        ASSERT_TRUE(name.ok()) << name.error();
        attached = *name;
        store->updateDesign(pending, [&](SavedShipDesign& r) { r.imageFilenames.push_back(*name); });
    });
    settle();
    ASSERT_TRUE(attached);
    const auto record = store->openDesign(first.id);
    // Both changes have to survive: the text from the waiting save and the image name added later.
    // An update based on an older record would lose one of them.
    EXPECT_EQ(record->description, "waiting");
    EXPECT_EQ(record->imageFilenames, std::vector<std::string>{*attached});
    EXPECT_TRUE(fs::exists(base() / first.id.toString() / "images" / *attached));
}

TEST_F(ShipStoreWriterTest, ACopyCanBeShownBeforeItLandsAndIsToldWhenItDoes) {
    // The original is saved by a store that writes at once, so the only write still waiting later
    // is the copy's.
    auto store = makeStore();
    const SavedShipDesign scout = store->save(shipNamed("Scout"));
    store = makeWritingStore();
    settle();
    std::optional<Status> landed;
    const auto copy = store->duplicateDesign(scout.id, [&](const Status& s) { landed = s; });
    ASSERT_TRUE(copy);
    // The copy returned and the copy opened must agree before anything is on disk.
    EXPECT_EQ(store->openDesign(copy->id), copy);
    EXPECT_FALSE(onDisk(copy->id));
    settle();
    ASSERT_TRUE(landed && landed->ok());
    EXPECT_TRUE(onDisk(copy->id));
    EXPECT_EQ(store->headers().size(), 2u);
}

TEST_F(ShipStoreWriterTest, WritesLeftWhenTheStoreGoesAreDoneAndTheirCallbacksDropped) {
    auto store = makeWritingStore();
    settle();
    bool told = false;
    const SavedShipDesign saved = store->save(shipNamed("Scout"), [&](const Status&) { told = true; });
    // Destroying the store finishes its waiting writes before it returns; the file is there with
    // no settle() in between.
    store.reset();
    EXPECT_TRUE(onDisk(saved.id));
    // Gives a callback that was wrongly kept the chance to run, so the check below means
    // something.
    settle();
    EXPECT_FALSE(told);
}

// The writer is the universe storage's: a wait for the writes (a switch, the quit) waits for a
// ship's write too, and names it.
TEST_F(ShipStoreWriterTest, TheWaitForTheWritesCoversAShipsWriteAndNamesIt) {
    auto store = makeWritingStore();
    settle();
    WriteWait wait(*storage_);
    std::vector<std::string> events;
    store->save(shipNamed("Scout"));
    // With a write outstanding the action is held back instead of being run on the spot.
    wait.then([&] { events.push_back("quit"); });
    EXPECT_TRUE(events.empty());
    // Moves the clock just far enough for the wait to show itself. The write is still waiting, so
    // its ship's name can be listed.
    scheduler_.advance(WriteWait::kShowAfter);
    ASSERT_TRUE(wait.shown());
    EXPECT_EQ(*wait.shown(), std::vector<std::string>{"Scout"});
    settle();
    EXPECT_EQ(events, std::vector<std::string>{"quit"});
}

}  // namespace
}  // namespace orv
