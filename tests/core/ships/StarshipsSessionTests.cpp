// The Starships screen's rules: row texts, the selection by id, delete, duplicate and import,
// with every question answered by a script.

#include "core/ships/StarshipsSession.h"

#include "ShipLibraryFixture.h"

#include "core/universe/UniverseStorage.h"
#include "core/util/ManualTaskRunner.h"
#include "support/RunUntilIdle.h"
#include "support/ScriptedDialogService.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace orv {
namespace {

namespace fs = std::filesystem;
using testing::ScriptedDialogService;
using testing::shipNamed;

// Each test gets its own store, scripted dialogs and a session over both. makeStore comes from the
// fixture base, which is constructed before the members, so store_ can be initialised from it.
class StarshipsSessionTest : public ::testing::Test, public testing::ShipLibraryFixture {
protected:
    // An export folder of `record` holding the images it lists, each with its name as bytes.
    fs::path exportOf(const SavedShipDesign& record, const std::string& folderName = "export") {
        const fs::path folder = temp() / folderName;
        writeFile(folder / "design.json", *encodeSavedShipDesign(record));
        for (const std::string& name : record.imageFilenames)
            writeFile(folder / "images" / name, "bytes of " + name);
        return folder;
    }

    // The session is given the store and the dialogs by reference, so it is declared after them:
    // it is built last and destroyed first.
    std::unique_ptr<SavedShipDesignsStore> store_ = makeStore();
    ScriptedDialogService dialogs_;
    StarshipsSession session_{*store_, dialogs_};
};

TEST(StarshipTexts, NamesAndQuestions) {
    EXPECT_EQ(shownShipName(""), "Unnamed Ship");
    EXPECT_EQ(shownShipName(" "), " ");  // not trimmed
    EXPECT_EQ(shownShipName("Beowulf"), "Beowulf");
    EXPECT_EQ(shipSubtitle("", ""), " \u2014 ");
    EXPECT_EQ(shipSubtitle("Far Trader", "TYPE: A2"), "Far Trader \u2014 TYPE: A2");

    SavedShipDesign::Header header;
    // An empty name becomes "this ship" in the delete question, whereas the shown name and the
    // overwrite question say "Unnamed Ship".
    EXPECT_EQ(deleteShipConfirmation(header).message,
              "Delete \"this ship\"? This also removes its attached images and can't be undone.");
    header.shipName = "Beowulf";
    const Confirmation remove = deleteShipConfirmation(header);
    EXPECT_EQ(remove.title, "Delete Ship");
    EXPECT_EQ(remove.confirmTitle, "Delete");
    EXPECT_TRUE(remove.destructive);
    EXPECT_EQ(remove.message, "Delete \"Beowulf\"? This also removes its attached images and can't be undone.");

    EXPECT_EQ(overwriteShipConfirmation(nullptr).message,
              "A ship named \"Unnamed Ship\" already exists and will be replaced with the contents of this folder.");
    const SavedShipDesign imported = shipNamed("Kestrel");
    const Confirmation overwrite = overwriteShipConfirmation(&imported);
    EXPECT_EQ(overwrite.title, "Overwrite Ship?");
    EXPECT_EQ(overwrite.confirmTitle, "Overwrite");
    EXPECT_TRUE(overwrite.destructive);
    EXPECT_EQ(overwrite.message,
              "A ship named \"Kestrel\" already exists and will be replaced with the contents of this folder.");
}

TEST_F(StarshipsSessionTest, AnEmptyLibraryShowsNothingSelected) {
    EXPECT_TRUE(store_->headers().empty());
    EXPECT_FALSE(session_.openSelected());
    // Having nothing selected is a normal state, so opening it gives no ship and leaves no error.
    EXPECT_FALSE(store_->lastError());
}

TEST_F(StarshipsSessionTest, ASelectedShipWhoseFolderIsGoneIsNotShownAndStaysSelected) {
    const SavedShipDesign ship = store_->save(shipNamed("Beowulf"));
    session_.select(ship.id);
    EXPECT_EQ(session_.openSelected(), ship);
    // The folder goes behind the store's back. Opening the ship again then fails and sets the
    // store's error, but the id stays selected, since a lost folder is not a delete.
    fs::remove_all(base() / ship.id.toString());
    EXPECT_FALSE(session_.openSelected());
    EXPECT_EQ(store_->lastError(), std::string(SavedShipDesignsStore::kOpenFailedText));
    EXPECT_EQ(session_.selectedID(), ship.id);
}

TEST_F(StarshipsSessionTest, DeletingAsksAndClearsTheSelectionOnlyForTheSelectedShip) {
    const SavedShipDesign kept = store_->save(shipNamed("Beowulf"));
    const SavedShipDesign other = store_->save(shipNamed(""));
    session_.select(kept.id);

    dialogs_.confirmWith(false);
    session_.requestDelete(other.header());
    EXPECT_EQ(store_->headers().size(), 2u);
    ASSERT_EQ(dialogs_.asked.size(), 1u);
    // other has no name, so finding "this ship" proves that the question is about the ship passed
    // in and not the selected Beowulf.
    EXPECT_NE(dialogs_.asked[0].message.find("\"this ship\""), std::string::npos);

    dialogs_.confirmWith(true);
    session_.requestDelete(other.header());
    EXPECT_EQ(store_->headers().size(), 1u);
    // Deleting a ship that isn't selected leaves the selection alone; the delete of kept below is
    // what clears it.
    EXPECT_EQ(session_.selectedID(), kept.id);

    dialogs_.confirmWith(true);
    session_.requestDelete(kept.header());
    EXPECT_TRUE(store_->headers().empty());
    EXPECT_FALSE(session_.selectedID());
    EXPECT_FALSE(session_.openSelected());
}

TEST_F(StarshipsSessionTest, ADuplicateIsSelectedAndAFailedOneSelectsNothing) {
    const SavedShipDesign scout = store_->save(shipNamed("Scout"));
    session_.select(scout.id);
    session_.duplicate(scout.id);
    ASSERT_TRUE(session_.selectedID());
    ASSERT_NE(*session_.selectedID(), scout.id);
    EXPECT_EQ(session_.openSelected()->shipName, "Scout Copy");

    const auto copy = session_.selectedID();
    session_.duplicate(Uuid::random());  // no such ship
    // A failed duplicate keeps whatever was selected before, here the first copy, and reports
    // through the store's last error.
    EXPECT_EQ(session_.selectedID(), copy);
    EXPECT_EQ(store_->lastError(), std::string(SavedShipDesignsStore::kOpenFailedText));
}

TEST_F(StarshipsSessionTest, ADuplicateWrittenLaterIsSelectedWhenItLands) {
    const SavedShipDesign scout = store_->save(shipNamed("Scout"));
    // Writes of the second store wait until runUntilIdle pumps the scheduler and the runner. Both,
    // and the log, are declared before the storage that uses them, so they outlive it.
    ManualScheduler scheduler;
    CapturedLog writerLog;
    ManualTaskRunner tasks{scheduler, writerLog};
    auto storage = std::make_shared<UniverseStorage>(temp() / "documents", scheduler, writerLog);
    storage->setTaskRunner(&tasks);
    auto writing = makeStore(storage->writer());
    testing::runUntilIdle(scheduler, tasks);
    // session_ works on store_, whose saves land at once, so the delayed case needs a session of
    // its own. Both stores read the same library, which is how this one finds the scout.
    StarshipsSession session(*writing, dialogs_);
    session.duplicate(scout.id);
    // The copy isn't written yet, so selecting it now would point at a ship that can't be opened.
    EXPECT_FALSE(session.selectedID());
    testing::runUntilIdle(scheduler, tasks);
    ASSERT_TRUE(session.selectedID());
    EXPECT_EQ(writing->openDesign(*session.selectedID())->shipName, "Scout Copy");
}

TEST_F(StarshipsSessionTest, AnImportOfAListedIdAsksNamingTheImportedShip) {
    SavedShipDesign listed = store_->save(shipNamed("Beowulf"));
    // The copy keeps the id, and it is the id that makes this an overwrite although the name
    // differs.
    SavedShipDesign imported = listed;
    imported.shipName = "Kestrel";
    imported.imageFilenames = {"A.png"};
    const fs::path folder = exportOf(imported);

    dialogs_.choosePath(folder).confirmWith(false);
    session_.importShip();
    // asked records the folder chooser as well, so index 0 is the chooser and index 1 the
    // question.
    ASSERT_EQ(dialogs_.asked.size(), 2u);
    EXPECT_EQ(dialogs_.asked[1].title, "Overwrite Ship?");
    EXPECT_NE(dialogs_.asked[1].message.find("\"Kestrel\""), std::string::npos);
    EXPECT_EQ(store_->openDesign(listed.id), listed);
    EXPECT_FALSE(fs::exists(store_->imagesDirectoryURL(listed.id) / "A.png"));
    EXPECT_FALSE(session_.selectedID());

    dialogs_.choosePath(folder).confirmWith(true);
    session_.importShip();
    EXPECT_EQ(session_.selectedID(), listed.id);
    EXPECT_EQ(session_.openSelected()->shipName, "Kestrel");
    EXPECT_TRUE(fs::exists(store_->imagesDirectoryURL(listed.id) / "A.png"));
    EXPECT_TRUE(dialogs_.scriptUsedUp());
}

TEST_F(StarshipsSessionTest, AnImportOfANewIdWithAListedNameAddsASecondShip) {
    store_->save(shipNamed("Beowulf"));
    // This ship has an id of its own, so the equal name is no conflict and no overwrite question
    // follows.
    const SavedShipDesign other = shipNamed("Beowulf");
    dialogs_.choosePath(exportOf(other));
    session_.importShip();
    EXPECT_EQ(store_->headers().size(), 2u);
    EXPECT_EQ(session_.selectedID(), other.id);
    EXPECT_EQ(dialogs_.asked.size(), 1u);  // only the folder chooser
}

TEST_F(StarshipsSessionTest, ImportFailuresAreToldAndWriteNothing) {
    fs::create_directories(temp() / "empty");
    // This is valid JSON whose id is a number, so the text parses but can't become a design. A
    // folder without design.json gets the other message.
    writeFile(temp() / "broken" / "design.json", "{\"id\": 3}");
    struct Case {
        const char* folder;
        std::string message;
    } cases[] = {
        {"empty", std::string(kNoShipExportText)},
        {"broken", std::string(kCorruptShipExportText)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        // The record of dialogs grows with each import, and the fixed indices below need it to
        // start empty.
        dialogs_.asked.clear();
        dialogs_.choosePath(temp() / c.folder);
        session_.importShip();
        ASSERT_EQ(dialogs_.asked.size(), 2u);
        EXPECT_EQ(dialogs_.asked[1].kind, "alert");
        EXPECT_EQ(dialogs_.asked[1].title, "Couldn't Import Ship");
        EXPECT_EQ(dialogs_.asked[1].message, c.message);
        EXPECT_TRUE(store_->headers().empty());
        EXPECT_FALSE(session_.selectedID());
    }

    dialogs_.asked.clear();
    dialogs_.choosePath(std::nullopt);  // the chooser cancelled
    session_.importShip();
    // Cancelling is not a failure: the chooser is the one dialog recorded and no alert follows.
    EXPECT_EQ(dialogs_.asked.size(), 1u);
}

TEST_F(StarshipsSessionTest, AnImportWhoseListedImagesAreMissingSaysSoOnceSaved) {
    SavedShipDesign ship = shipNamed("Beowulf", {"A.png", "B.png"});
    const fs::path folder = exportOf(ship);
    fs::remove(folder / "images" / "B.png");
    fs::remove(folder / "images" / "A.png");
    // A check for existence alone would accept this entry, so the import has to tell a file from a
    // directory.
    fs::create_directory(folder / "images" / "A.png");  // a folder where a picture should be
    dialogs_.choosePath(folder);
    session_.importShip();
    EXPECT_EQ(session_.selectedID(), ship.id);
    ASSERT_EQ(dialogs_.asked.size(), 2u);
    // The ship is saved and selected despite the gaps, so the message is information and not the
    // failure alert.
    EXPECT_EQ(dialogs_.asked[1].alertKind, AlertKind::information);
    EXPECT_NE(dialogs_.asked[1].message.find("A.png"), std::string::npos);
}

}  // namespace
}  // namespace orv
