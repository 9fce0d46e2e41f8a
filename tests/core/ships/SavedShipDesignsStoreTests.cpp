// The ship-design store written at once (no writer): listing, saving, duplicating, deleting,
// attaching and removing images, and every sentence of its failures.

#include "core/ships/SavedShipDesignsStore.h"

#include "ShipLibraryFixture.h"

#include "core/util/FileIO.h"
#include "support/FileSizeLimit.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace orv {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::shipNamed;
using testing::TempFolder;
using Store = SavedShipDesignsStore;

// The library fixture supplies the folders, the log, the store and a clock that moves only when a
// test advances it. That is what allows exact dates and exact file names below.
class ShipStoreTest : public ::testing::Test, public testing::ShipLibraryFixture {
protected:
    // Keeps the order of the headers, so comparing with a list checks the sorting as well as the
    // contents.
    std::vector<std::string> listedNames(const Store& store) const {
        std::vector<std::string> names;
        for (const auto& header : store.headers())
            names.push_back(header.shipName);
        return names;
    }
    // The raw text of the file, for tests that must show a record was not rewritten at all.
    std::string fileOf(const Uuid& id) const { return TempFolder::read(base() / id.toString() / "design.json"); }
};

TEST_F(ShipStoreTest, AFreshStoreMakesItsFolderAndListsNothing) {
    auto store = makeStore();
    EXPECT_TRUE(fs::is_directory(base()));
    EXPECT_TRUE(store->headers().empty());
    EXPECT_FALSE(store->lastError());
    EXPECT_EQ(store->designsDirectory(), base());
    // No ship has this id. The two paths are worked out from the id alone and need nothing on
    // disk.
    const Uuid id = Uuid::random();
    EXPECT_EQ(store->designFileURL(id), base() / id.toString() / "design.json");
    EXPECT_EQ(store->imagesDirectoryURL(id), base() / id.toString() / "images");
}

// Letter case is ignored and digits compare as numbers, so 2 comes before 10. Plain byte order
// would put "Ship 10" ahead of "ship 2".
TEST_F(ShipStoreTest, ListsByNameAsAFileBrowserSortsAndSkipsWhatIsNoShip) {
    {
        // This store ends with the block, so the one made below has to read its list from disk.
        auto store = makeStore();
        for (const char* name : {"Ship 10", "ship 2", "Alpha"})
            store->save(shipNamed(name));
    }
    TempFolder::write(base() / "stray.txt", "not a ship");
    fs::create_directories(base() / "empty-folder");
    // A folder with a proper id as its name but a file cut short. Like the stray file and the
    // empty folder it is passed over without an error message, so one damaged ship does not spoil
    // the list.
    TempFolder::write(base() / Uuid::random().toString() / "design.json", "{ cut");
    auto store = makeStore();
    EXPECT_EQ(listedNames(*store), (std::vector<std::string>{"Alpha", "ship 2", "Ship 10"}));
    EXPECT_FALSE(store->lastError());
}

TEST_F(ShipStoreTest, SavingTwiceReplacesTheFileMovesTheModifiedDateAndKeepsTheCreatedDate) {
    auto store = makeStore();
    SavedShipDesign ship = shipNamed("Scout");
    ship.createdDate = now() - 24h;
    // save returns the record as written: the modified date is stamped from the clock, while the
    // created date is the caller's. Later steps should go on with this returned record, not with
    // the one passed in.
    const SavedShipDesign first = store->save(ship);
    EXPECT_EQ(first.modifiedDate, now());
    EXPECT_EQ(first.createdDate, ship.createdDate);
    // Without moving the clock both saves would carry the same modified date and the check could
    // not tell them apart.
    advance(90s);
    const SavedShipDesign second = store->save(first);
    EXPECT_EQ(second.modifiedDate, first.modifiedDate + 90s);
    EXPECT_EQ(second.createdDate, ship.createdDate);
    // Listing the names exactly also shows that replacing the file leaves no temporary file
    // behind.
    EXPECT_EQ(testing::ShipLibraryFixture::namesIn(base()), std::vector<std::string>{ship.id.toString()});
    EXPECT_EQ(testing::ShipLibraryFixture::namesIn(base() / ship.id.toString()),
              (std::vector<std::string>{"design.json", "images"}));
    EXPECT_EQ(store->openDesign(ship.id), second);
    ASSERT_EQ(store->headers().size(), 1u);
    EXPECT_EQ(store->headers()[0], second.header());
}

TEST_F(ShipStoreTest, AFolderNamedOtherwiseListsUnderItsIdButOpensOnlyByItsOwnName) {
    auto store = makeStore();
    const SavedShipDesign ship = store->save(shipNamed("Misfiled"));
    fs::rename(base() / ship.id.toString(), base() / "renamed by hand");
    // The rename happened behind the store's back, so the list has to be read again. The header's
    // id comes from the file, whereas openDesign looks in the folder named by the id, which no
    // longer exists.
    store->reloadHeaders();
    ASSERT_EQ(store->headers().size(), 1u);
    EXPECT_EQ(store->headers()[0].id, ship.id);
    EXPECT_FALSE(store->openDesign(ship.id));
    EXPECT_EQ(store->lastError(), std::string(Store::kOpenFailedText));

    // A copy of its folder beside it, and the folder named by the id: the id lists once.
    fs::copy(base() / "renamed by hand", base() / "another copy", fs::copy_options::recursive);
    fs::copy(base() / "renamed by hand", base() / ship.id.toString(), fs::copy_options::recursive);
    // Three folders now hold the same id, and the list must still show it once.
    store->reloadHeaders();
    EXPECT_EQ(store->headers().size(), 1u);
}

TEST_F(ShipStoreTest, DuplicatingCopiesTheRecordAndItsImagesUnderANewIdAndName) {
    auto store = makeStore();
    // missing.png is listed but never written, so the copying has to cope with an image that is
    // not there.
    SavedShipDesign scout = shipNamed("Scout", {"deck.png", "missing.png"});
    scout.createdDate = now() - 48h;
    scout = store->save(scout);
    TempFolder::write(base() / scout.id.toString() / "images" / "deck.png", "picture");
    // Separates the copy's dates from the original's, which would otherwise share the modified
    // date.
    advance(10s);

    const auto copy = store->duplicateDesign(scout.id);
    ASSERT_TRUE(copy);
    EXPECT_NE(copy->id, scout.id);
    EXPECT_EQ(copy->shipName, "Scout Copy");
    EXPECT_EQ(copy->createdDate, now());
    EXPECT_EQ(copy->modifiedDate, now());
    EXPECT_EQ(copy->configurationName, scout.configurationName);
    EXPECT_EQ(copy->typeLabel, scout.typeLabel);
    EXPECT_EQ(copy->description, scout.description);
    EXPECT_EQ(copy->design, scout.design);
    EXPECT_EQ(copy->imageFilenames, scout.imageFilenames) << "a missing image stays listed";
    EXPECT_EQ(store->openDesign(copy->id), copy);
    EXPECT_EQ(TempFolder::read(base() / copy->id.toString() / "images" / "deck.png"), "picture");
    EXPECT_FALSE(fs::exists(base() / copy->id.toString() / "images" / "missing.png"));
    EXPECT_FALSE(store->lastError());

    // The suffix is added to whatever the name is, without looking for an earlier one or numbering
    // the copies.
    const auto again = store->duplicateDesign(copy->id);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->shipName, "Scout Copy Copy");
    EXPECT_EQ(listedNames(*store), (std::vector<std::string>{"Scout", "Scout Copy", "Scout Copy Copy"}));

    SavedShipDesign unnamed = store->save(shipNamed(""));
    // An empty name gets the same suffix, leading space included.
    EXPECT_EQ(store->duplicateDesign(unnamed.id)->shipName, " Copy");
}

TEST_F(ShipStoreTest, DuplicatingAShipThatCannotBeReadWritesNothing) {
    auto store = makeStore();
    const SavedShipDesign damaged = store->save(shipNamed("Damaged"));
    TempFolder::write(base() / damaged.id.toString() / "design.json", "{\"id\": 1}");
    // Two ways of being unreadable: no folder at all, and a file that is valid JSON but not a ship
    // record.
    for (const Uuid& id : {Uuid::random(), damaged.id}) {
        const auto before = testing::ShipLibraryFixture::namesIn(base());
        // Starting empty tells a callback that was not called from one that reported failure. The
        // store writes at once here, so the callback has run by the time the call returns.
        std::optional<Status> told;
        EXPECT_FALSE(store->duplicateDesign(id, [&](const Status& s) { told = s; }));
        EXPECT_EQ(store->lastError(), std::string(Store::kOpenFailedText));
        ASSERT_TRUE(told);
        EXPECT_FALSE(told->ok());
        EXPECT_EQ(testing::ShipLibraryFixture::namesIn(base()), before);
    }
}

// The copy's folder is made, then its design.json cannot be written: no copy is reported, and
// no folder of it is left.
TEST_F(ShipStoreTest, ADuplicateWhoseCopyCannotBeWrittenReturnsNoneAndLeavesNoFolder) {
    auto store = makeStore();
    const SavedShipDesign scout = store->save(shipNamed("Scout"));
    std::optional<SavedShipDesign> copy;
    {
        // The limit applies to file contents, so the copy's folder can still be made and the
        // failure falls on its design.json. The block keeps the limit away from the checks that
        // follow.
        testing::FileSizeLimit limit(100);  // smaller than any record
        copy = store->duplicateDesign(scout.id);
    }
    EXPECT_FALSE(copy);
    ASSERT_TRUE(store->lastError());
    EXPECT_TRUE(store->lastError()->starts_with(Store::kSaveFailedPrefix)) << *store->lastError();
    EXPECT_EQ(testing::ShipLibraryFixture::namesIn(base()), std::vector<std::string>{scout.id.toString()});
    EXPECT_EQ(listedNames(*store), std::vector<std::string>{"Scout"});
}

TEST_F(ShipStoreTest, DeletingRemovesTheFolderAndAFolderThatIsNotThereIsAFailure) {
    auto store = makeStore();
    const SavedShipDesign keep = store->save(shipNamed("Keep"));
    const SavedShipDesign gone = store->save(shipNamed("Gone", {"a.png"}));
    TempFolder::write(base() / gone.id.toString() / "images" / "a.png", "x");
    // The folder goes with everything in it, images included.
    store->deleteDesign(gone.id);
    EXPECT_FALSE(store->lastError());
    EXPECT_EQ(testing::ShipLibraryFixture::namesIn(base()), std::vector<std::string>{keep.id.toString()});
    EXPECT_EQ(listedNames(*store), std::vector<std::string>{"Keep"});

    std::optional<Status> told;
    store->deleteDesign(gone.id, [&](const Status& s) { told = s; });
    ASSERT_TRUE(store->lastError());
    // The reason is the system's own text for a missing file, closed with a full stop. Deleting
    // what is not there is reported, not treated as already done.
    EXPECT_EQ(*store->lastError(), std::string(Store::kDeleteFailedPrefix) + "No such file or directory.");
    ASSERT_TRUE(told);
    EXPECT_FALSE(told->ok());
    EXPECT_EQ(listedNames(*store), std::vector<std::string>{"Keep"});
}

TEST_F(ShipStoreTest, AFailedSaveIsReportedAndTheNextGoodSaveClearsIt) {
    auto store = makeStore();
    const SavedShipDesign ship = store->save(shipNamed("Scout"));
    std::optional<Status> told;
    // Declared outside the block because the expected message below contains the path built from
    // its id.
    SavedShipDesign other;
    {
        testing::FileSizeLimit full(100);  // as on a full disk: no record fits
        other = store->save(shipNamed("Courier"), [&](const Status& s) { told = s; });
    }
    ASSERT_TRUE(told);
    EXPECT_FALSE(told->ok());
    ASSERT_TRUE(store->lastError());
    EXPECT_EQ(*store->lastError(), std::string(Store::kSaveFailedPrefix) + "Could not save \"" +
                                       (base() / other.id.toString() / "design.json").string() +
                                       "\": File too large.");
    EXPECT_EQ(other.modifiedDate, now()) << "the record as it was to be written";
    // A record that did not reach the disk must not appear in the list, or the user would see a
    // ship that cannot be opened.
    EXPECT_EQ(listedNames(*store), std::vector<std::string>{"Scout"});
    EXPECT_TRUE(log().contains("Couldn't write \"Courier\""));

    store->save(ship);
    EXPECT_FALSE(store->lastError());
}

// A file that does not read as a record is never written over: it goes aside, dated.
TEST_F(ShipStoreTest, SavingOverAFileThatDoesNotReadSetsItAsideFirst) {
    auto store = makeStore();
    const SavedShipDesign ship = store->save(shipNamed("Scout"));
    // Valid JSON with the right id, yet not a complete record. Replacing it would destroy data
    // that another format may still understand.
    const std::string newer = "{\"id\": \"" + ship.id.toString() + "\", \"formatFromTheFuture\": 2}";
    TempFolder::write(base() / ship.id.toString() / "design.json", newer);
    EXPECT_FALSE(store->openDesign(ship.id));
    store->save(ship);
    // openDesign has just set the error, so this also shows that the good save cleared it.
    EXPECT_FALSE(store->lastError());
    // The stamp is the fixture's time to the second, and the clock has not moved, so the name can
    // be written out in full.
    EXPECT_EQ(testing::ShipLibraryFixture::namesIn(base() / ship.id.toString()),
              (std::vector<std::string>{"design.20250203T090000.unreadable.json", "design.json", "images"}));
    EXPECT_EQ(TempFolder::read(base() / ship.id.toString() / "design.20250203T090000.unreadable.json"), newer);
    EXPECT_TRUE(store->openDesign(ship.id));
    EXPECT_TRUE(log().contains("Set aside"));

    // A second one in the same second takes the next free name.
    TempFolder::write(base() / ship.id.toString() / "design.json", "damaged");
    // The clock still stands at the same second, so the plain name is taken. The store must find a
    // free one instead of replacing the file set aside before.
    store->save(ship);
    EXPECT_EQ(TempFolder::read(base() / ship.id.toString() / "design.20250203T090000_2.unreadable.json"),
              "damaged");
}

// The designer writes back only what it changed: an image attached meanwhile stays.
TEST_F(ShipStoreTest, UpdatingReReadsTheShipAndAppliesOnlyTheChange) {
    auto store = makeStore();
    const SavedShipDesign opened = store->save(shipNamed("Scout"));
    // Plays the part of someone else saving the ship after it was opened: the file now lists an
    // image that opened does not know of.
    SavedShipDesign meanwhile = opened;
    meanwhile.imageFilenames = {"attached-later.png"};
    store->save(meanwhile);

    ShipDesign edited = opened.design;
    edited.tonnage = 400;
    advance(5s);
    // opened is out of date by now. updateDesign reads the file again and runs the change on that
    // record, so the tonnage becomes 400 and the later image survives. Writing opened back whole
    // would drop the image.
    const SavedShipDesign written =
        store->updateDesign(opened, [&](SavedShipDesign& record) { record.design = edited; });
    EXPECT_EQ(written.design.tonnage, 400);
    EXPECT_EQ(written.imageFilenames, std::vector<std::string>{"attached-later.png"});
    EXPECT_EQ(written.modifiedDate, now());
    EXPECT_EQ(store->openDesign(opened.id), written);

    // A file that does not read: the caller's record is written, the file set aside.
    TempFolder::write(base() / opened.id.toString() / "design.json", "damaged");
    // With nothing readable on disk the change is applied to opened itself. Its image list is
    // empty, so the image attached later is missing from this record.
    const SavedShipDesign fallback =
        store->updateDesign(opened, [&](SavedShipDesign& record) { record.design = edited; });
    EXPECT_TRUE(fallback.imageFilenames.empty());
    EXPECT_EQ(fallback.design.tonnage, 400);
    EXPECT_EQ(store->openDesign(opened.id), fallback);
}

TEST_F(ShipStoreTest, AttachingCopiesTheFileUnderANewNameAndChangesNoRecord) {
    auto store = makeStore();
    const SavedShipDesign ship = store->save(shipNamed("Scout"));
    const std::string fileBefore = fileOf(ship.id);
    // The extension is the part after the last dot, kept in its own letter case. It falls back to
    // .img when there is none, when the only dot comes first or last, when it has a character
    // outside ASCII, or when it is too long: 16 letters pass and 17 do not.
    const struct {
        const char* chosen;
        const char* extension;
    } cases[] = {
        {"Deck.PNG", ".PNG"},     {"plan", ".img"},          {"archive.tar.gz", ".gz"},
        {".profile", ".img"},     {"odd.p\xC3\xA9g", ".img"}, {"long.abcdefghijklmnopq", ".img"},
        {"sixteen.abcdefghijklmnop", ".abcdefghijklmnop"},   {"trailing.", ".img"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        const fs::path chosen = temp() / "chosen" / c.chosen;
        TempFolder::write(chosen, std::string("bytes of ") + c.chosen);
        std::optional<Result<std::string>> told;
        store->attachImage(chosen, ship.id, [&](const Result<std::string>& name) { told = name; });
        ASSERT_TRUE(told && told->ok());
        // The first star opens the optional and the second the result, both checked by the
        // assertion before.
        const std::string& name = **told;
        // A UUID in text form has 36 characters, so the name must be longer than that to have an
        // extension as well.
        ASSERT_GT(name.size(), 36u);
        EXPECT_TRUE(Uuid::parse(name.substr(0, 36)).has_value()) << name;
        EXPECT_EQ(name.substr(36), c.extension);
        EXPECT_EQ(TempFolder::read(base() / ship.id.toString() / "images" / name),
                  std::string("bytes of ") + c.chosen);
    }
    // Attaching copies the picture and reports its new name. Adding that name to the record is
    // left to the caller.
    EXPECT_EQ(fileOf(ship.id), fileBefore);
    EXPECT_FALSE(store->lastError());

    // Failures go to the caller only.
    ASSERT_EQ(::mkfifo((temp() / "pipe").c_str(), 0600), 0);
    for (const fs::path& chosen : {temp() / "no such file.png", temp() / "pipe", temp() / "chosen"}) {
        SCOPED_TRACE(chosen.string());
        std::optional<Result<std::string>> told;
        store->attachImage(chosen, ship.id, [&](const Result<std::string>& name) { told = name; });
        ASSERT_TRUE(told);
        EXPECT_FALSE(told->ok());
        EXPECT_FALSE(told->error().empty());
    }
    EXPECT_FALSE(store->lastError());
}

TEST_F(ShipStoreTest, RemovingAnImageDeletesOnlyThatFileInTheShipsImagesFolder) {
    auto store = makeStore();
    const SavedShipDesign ship = store->save(shipNamed("Scout", {"a.png"}));
    const fs::path images = base() / ship.id.toString() / "images";
    TempFolder::write(images / "a.png", "a");
    TempFolder::write(images / "b.png", "b");
    store->removeImage("a.png", ship.id);
    EXPECT_EQ(testing::ShipLibraryFixture::namesIn(images), std::vector<std::string>{"b.png"});
    // Each of these points outside the images folder, at the folder above it, at no name, or at
    // nothing. An absolute name matters because joining it to a path replaces the path entirely.
    // All are ignored without an error.
    for (const char* name : {"../design.json", "..", "", "/etc/hostname", "missing.png"})
        store->removeImage(name, ship.id);
    EXPECT_EQ(testing::ShipLibraryFixture::namesIn(images), std::vector<std::string>{"b.png"});
    EXPECT_TRUE(fs::exists(base() / ship.id.toString() / "design.json"));
    EXPECT_FALSE(store->lastError());
    // The file is gone but its name is still listed, so the caller has to update the record
    // separately.
    EXPECT_EQ(store->openDesign(ship.id)->imageFilenames, std::vector<std::string>{"a.png"}) << "record unchanged";
}

TEST_F(ShipStoreTest, OpeningAShipThatIsGoneSetsTheMessageAndViewsMayClearIt) {
    auto store = makeStore();
    // Counts changes of the error message alone; other changes come through the same signal and
    // are filtered out.
    int told = 0;
    ScopedConnection watch = store->changed.connect([&](Store::Change change) {
        if (change == Store::Change::lastError)
            ++told;
    });
    EXPECT_FALSE(store->openDesign(Uuid::random()));
    EXPECT_FALSE(store->openDesign(Uuid::random()));
    EXPECT_EQ(store->lastError(), std::string(Store::kOpenFailedText));
    EXPECT_EQ(told, 1) << "the same message again is no change";
    store->clearLastError();
    EXPECT_FALSE(store->lastError());
    // Setting the message was the first change and clearing it the second, so views hear about
    // both.
    EXPECT_EQ(told, 2);
}

}  // namespace
}  // namespace orv
