// A designer window's session against a real ship library in a temporary folder: opening a saved
// ship, the three saves, and what a failed open or save leaves shown.

#include "core/ships/designer/ShipDesignerDocument.h"

#include "core/ships/ShipLibraryFixture.h"
#include "core/ships/designer/DefaultShipDesign.h"
#include "core/ships/model/ShipFixtures.h"
#include "core/util/FileIO.h"
#include "core/util/ManualTaskRunner.h"
#include "core/util/StoreWriter.h"
#include "support/FileSizeLimit.h"
#include "support/RunUntilIdle.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

namespace orv {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Document = ShipDesignerDocument;
using Store = SavedShipDesignsStore;

// An unreadable file gives an empty string rather than a failure at this point.
std::string fileText(const fs::path& path) {
    auto text = readFile(path);
    return text ? *text : std::string();
}

// The order of the members matters: the document is built from the session and the store, so both
// are declared before it, and as members are destroyed in reverse, it goes before them.
class DesignerDocumentTest : public ::testing::Test, public testing::ShipLibraryFixture {
protected:
    std::unique_ptr<Store> store = makeStore();
    ShipDesignerSession session{defaultShipDesign()};
    Document document{session, *store};

    // Each ship has a folder named by its id, with the record in design.json inside it.
    fs::path fileOf(const Uuid& id) const { return base() / id.toString() / "design.json"; }
    // A ship put in the library as another screen would.
    SavedShipDesign stored(const std::string& name, std::vector<std::string> images = {}) {
        return store->save(testing::shipNamed(name, std::move(images)));
    }
    // The record as the sheet builds it, the ship's texts given.
    SavedShipDesign fromSheet(bool preservesIdentity, const std::string& name) {
        // Passing true is for changing the details of the ship already open, false for a save that
        // makes a new one. Nothing is written here: the caller hands the record to saveDetails()
        // or saveNewShip().
        SaveShipForm form = document.saveForm(preservesIdentity);
        form.configurationName = "Far Trader";
        form.typeLabel = "TYPE: A2";
        form.shipName = name;
        form.description = "Runs the Spinward Main.";
        return form.record();
    }
};

TEST_F(DesignerDocumentTest, ANewWindowHasNoSavedShipAndItsHeaderOffersSaveShip) {
    EXPECT_EQ(document.header(), Document::Header{});
    EXPECT_FALSE(document.message());
    EXPECT_FALSE(session.savedDesign());
}

TEST_F(DesignerDocumentTest, OpeningPutsTheShipInTheSessionAndAnAbsentMountListBecomesEmpty) {
    SavedShipDesign ship = testing::shipNamed("Beowulf");
    // Leaves the optional list without a value, which is not the same as an empty list: the two
    // compare unequal.
    ship.design.weaponMounts.reset();
    ship.configurationName = "";
    ship.typeLabel = "";
    ship = store->save(ship);
    int told = 0;
    ScopedConnection c = session.changed.connect([&] { ++told; });

    ASSERT_TRUE(document.open(ship.id));
    ShipDesign expected = ship.design;
    // emplace() with no arguments makes the list present and empty, the one difference expected
    // between the stored design and the opened one.
    expected.weaponMounts.emplace();
    EXPECT_EQ(session.design(), expected);
    // Several parts of the design may change on opening, yet listeners hear of it once.
    EXPECT_EQ(told, 1);
    ASSERT_TRUE(session.savedDesign());
    EXPECT_EQ(session.savedDesign()->id, ship.id);
    // With both texts empty the subtitle is still the separator, a dash with a space on each side.
    EXPECT_EQ(document.header(), (Document::Header{true, "Beowulf", " \u2014 "}));
    EXPECT_FALSE(store->lastError());
}

// The rules run for the fields that differ from the design shown, so a file edited by hand into
// an inconsistent design opens consistent: a cockpit does not stay on a 200-ton hull.
TEST_F(DesignerDocumentTest, OpeningAHandEditedShipRunsTheRulesForWhatDiffers) {
    SavedShipDesign ship = testing::shipNamed("Hand Edited");
    // The cockpit is expected to go because of this hull, so the test stops here if the sample
    // ship has another tonnage.
    ASSERT_EQ(ship.design.tonnage, 200);
    ship.design.useCockpit = true;
    // The store saves the design as given and runs no rules, so the file really holds the
    // inconsistent cockpit; the last check reads it back.
    ship = store->save(ship);
    ASSERT_TRUE(document.open(ship.id));
    EXPECT_FALSE(session.design().useCockpit);
    EXPECT_TRUE(store->readDesign(ship.id)->design.useCockpit) << "opening writes nothing";
}

// Three ways to fail are prepared: a ship whose folder is gone, a file that is not complete JSON,
// and a well-formed record without its design. All must end alike, with the same sentence in the
// document and in the store.
TEST_F(DesignerDocumentTest, AShipThatCannotBeOpenedLeavesTheDefaultDesignAndWritesNothing) {
    const SavedShipDesign deleted = stored("Gone");
    fs::remove_all(base() / deleted.id.toString());
    const SavedShipDesign damaged = stored("Damaged");
    ASSERT_TRUE(writeFileAtomically(fileOf(damaged.id), "{\"id\": \"not a ship\""));
    const SavedShipDesign noDesign = stored("No Design");
    {
        std::string text = fileText(fileOf(noDesign.id));
        // Swaps the quoted key, 8 characters with its quotes, for another of the same length, so
        // the JSON stays well formed and only the design is missing. Were the key not found,
        // replace() would throw std::out_of_range.
        text.replace(text.find("\"design\""), 8, "\"desigm\"");
        ASSERT_TRUE(writeFileAtomically(fileOf(noDesign.id), text));
    }
    // Taken after the damage is done, so that the comparison at the end covers only what the
    // attempts to open might have changed.
    const auto namesBefore = namesIn(base());
    const std::string damagedBefore = fileText(fileOf(damaged.id));

    for (const Uuid& id : {deleted.id, damaged.id, noDesign.id}) {
        SCOPED_TRACE(id.toString());
        // A new session and document for each id, so no design or message is carried over from the
        // previous attempt. The store is shared by all three.
        ShipDesignerSession fresh{defaultShipDesign()};
        Document opening{fresh, *store};
        EXPECT_FALSE(opening.open(id));
        EXPECT_EQ(fresh.design(), defaultShipDesign());
        EXPECT_FALSE(fresh.savedDesign());
        EXPECT_EQ(opening.message(), std::string(Store::kOpenFailedText));
        EXPECT_EQ(store->lastError(), std::string(Store::kOpenFailedText));
        EXPECT_FALSE(opening.header().saved);
    }
    EXPECT_EQ(namesIn(base()), namesBefore);
    EXPECT_EQ(fileText(fileOf(damaged.id)), damagedBefore);
}

TEST_F(DesignerDocumentTest, SaveShipThenSaveKeepsTheIdTheCreationDateAndAnImageAttachedMeanwhile) {
    session.edit([](ShipDesign& d) { d.tonnage = 200; });
    document.saveNewShip(fromSheet(false, "Wandering Star"));
    ASSERT_TRUE(session.savedDesign());
    // A copy, not a reference, because the later save puts a new record in the session and the old
    // dates are needed for comparison.
    const SavedShipDesign first = *session.savedDesign();
    EXPECT_EQ(document.header(), (Document::Header{true, "Wandering Star", "Far Trader \u2014 TYPE: A2"}));
    EXPECT_EQ(store->readDesign(first.id)->design.tonnage, 200);

    // The Starships screen attaches a picture to the same ship.
    store->updateDesign(first, [](SavedShipDesign& r) { r.imageFilenames.push_back("bridge.png"); });

    // Moves the fixture's clock so that the modification date of the second save can be told from
    // the creation date.
    advance(1h);
    session.edit([](ShipDesign& d) { d.tonnage = 300; });
    document.saveAgain();
    auto reread = store->readDesign(first.id);
    ASSERT_TRUE(reread);
    EXPECT_EQ(reread->design, session.design());
    // The picture was added through the store after the first save. Writing back the list as it
    // stood at that save would drop it.
    EXPECT_EQ(reread->imageFilenames, std::vector<std::string>{"bridge.png"});
    EXPECT_EQ(reread->createdDate, first.createdDate);
    EXPECT_EQ(reread->modifiedDate, now());
    EXPECT_EQ(reread->shipName, "Wandering Star");
    EXPECT_EQ(*session.savedDesign(), *reread);
    // One entry in the library shows that the second save went to the same ship and did not add
    // another.
    EXPECT_EQ(store->headers().size(), 1u);
}

TEST_F(DesignerDocumentTest, EditNameChangesTheFourTextsAndTheDesignButNotTheImagesOrTheId) {
    const SavedShipDesign ship = stored("Scout", {"hull.png"});
    ASSERT_TRUE(document.open(ship.id));
    // One picture is there before opening and one is added after, so the final list shows that the
    // file's current state counts and not the state at opening.
    store->updateDesign(ship, [](SavedShipDesign& r) { r.imageFilenames.push_back("later.png"); });
    session.edit([](ShipDesign& d) { d.techLevel = 14; });

    // An empty ship name is accepted and stored as it is; only the header puts "Unnamed Ship" in
    // its place.
    SavedShipDesign edited = fromSheet(true, "");
    edited.imageFilenames.clear();  // whatever the sheet holds, the file's list stays
    document.saveDetails(edited);
    auto reread = store->readDesign(ship.id);
    ASSERT_TRUE(reread);
    EXPECT_EQ(reread->id, ship.id);
    EXPECT_EQ(reread->shipName, "");
    EXPECT_EQ(reread->configurationName, "Far Trader");
    EXPECT_EQ(reread->description, "Runs the Spinward Main.");
    EXPECT_EQ(reread->design.techLevel, 14);
    EXPECT_EQ(reread->imageFilenames, (std::vector<std::string>{"hull.png", "later.png"}));
    EXPECT_EQ(reread->createdDate, ship.createdDate);
    EXPECT_EQ(document.header().title, "Unnamed Ship");
}

TEST_F(DesignerDocumentTest, SaveAsNewShipMakesASecondShipAndLeavesTheFirstFolderAsItWas) {
    const SavedShipDesign ship = stored("Scout", {"hull.png"});
    ASSERT_TRUE(document.open(ship.id));
    // The whole text is kept, so even a changed date in the first ship's file would be noticed.
    const std::string before = fileText(fileOf(ship.id));
    const auto namesBefore = namesIn(base() / ship.id.toString());

    session.edit([](ShipDesign& d) { d.tonnage = 400; });
    document.saveNewShip(fromSheet(false, "Scout II"));
    ASSERT_TRUE(session.savedDesign());
    const SavedShipDesign second = *session.savedDesign();
    EXPECT_NE(second.id, ship.id);
    // The pictures do not go along: the source ship has hull.png, while the new record starts with
    // an empty list.
    EXPECT_TRUE(second.imageFilenames.empty());
    EXPECT_EQ(fileText(fileOf(ship.id)), before);
    EXPECT_EQ(namesIn(base() / ship.id.toString()), namesBefore);
    EXPECT_EQ(store->headers().size(), 2u);

    // Later saves go to the new ship.
    session.edit([](ShipDesign& d) { d.tonnage = 500; });
    document.saveAgain();
    EXPECT_EQ(store->readDesign(second.id)->design.tonnage, 500);
    EXPECT_EQ(fileText(fileOf(ship.id)), before);
}

// A failed write never heads the window as saved: the first save keeps "Save Ship…", a failed
// Save As New Ship… stays on the ship it came from, and the sentence stays until a save lands.
TEST_F(DesignerDocumentTest, AFailedSaveKeepsTheHeaderAndShowsTheStoresSentenceUntilASaveSucceeds) {
    {
        // Saves fail while this object lives. The braces end it before the next save, which has to
        // succeed.
        testing::FileSizeLimit full(100);
        document.saveNewShip(fromSheet(false, "Never Written"));
    }
    EXPECT_FALSE(session.savedDesign());
    EXPECT_FALSE(document.header().saved);
    ASSERT_TRUE(document.message());
    EXPECT_TRUE(document.message()->starts_with(Store::kSaveFailedPrefix)) << *document.message();
    EXPECT_EQ(document.message(), store->lastError());

    document.saveNewShip(fromSheet(false, "Written"));
    ASSERT_TRUE(session.savedDesign());
    const SavedShipDesign first = *session.savedDesign();
    EXPECT_FALSE(document.message());

    {
        testing::FileSizeLimit full(100);
        document.saveNewShip(fromSheet(false, "Copy Never Written"));
    }
    // After the failed copy the session still holds the earlier record, so a plain save would go
    // on to that ship and not to one that was never written.
    EXPECT_EQ(*session.savedDesign(), first);
    EXPECT_EQ(document.header().title, "Written");
    EXPECT_TRUE(document.message());
    {
        testing::FileSizeLimit full(100);
        // The edit touches only the session, so it holds even though the write fails: the design
        // shown has 900 tons while the saved record keeps its old value.
        session.edit([](ShipDesign& d) { d.tonnage = 900; });
        document.saveAgain();
    }
    EXPECT_EQ(*session.savedDesign(), first) << "the record of the last write that landed";
    EXPECT_TRUE(document.message());

    // No new edit is needed. Saving again takes the session's current design, so the 900 tons
    // reach the file and the message goes away.
    document.saveAgain();
    EXPECT_FALSE(document.message());
    EXPECT_EQ(session.savedDesign()->design.tonnage, 900);
}

// As the application runs it: a write lands later, on the main thread.
TEST_F(DesignerDocumentTest, ThroughTheWriterTheHeaderChangesWhenTheWriteLands) {
    // Work handed to the writer waits until runUntilIdle() is called, which lets the test look at
    // the state between asking for a save and its landing.
    ManualScheduler scheduler;
    CapturedLog writerLog;
    ManualTaskRunner tasks{scheduler, writerLog};
    auto writer = std::make_shared<StoreWriter>(tasks, writerLog);
    auto writing = makeStore(writer);
    testing::runUntilIdle(scheduler, tasks);
    // Declared outside the inner block so that it outlives the document and still gives the ship's
    // id after the window is closed.
    ShipDesignerSession s{defaultShipDesign()};
    {
        Document d{s, *writing};
        int told = 0;
        ScopedConnection c = d.changed.connect([&] { ++told; });
        // The record is built by the fixture's own document, which has a different session. Of
        // that record, the checks here use only the name.
        d.saveNewShip(fromSheet(false, "Later"));
        EXPECT_TRUE(d.saving());
        EXPECT_FALSE(d.header().saved);
        testing::runUntilIdle(scheduler, tasks);
        EXPECT_FALSE(d.saving());
        EXPECT_EQ(d.header().title, "Later");
        EXPECT_EQ(told, 2);

        // A window closed before its write lands: the write is done, nobody is told.
        s.edit([](ShipDesign& design) { design.tonnage = 700; });
        // The block ends with this write still pending, so the document is destroyed before the
        // write lands. The write must neither be lost nor reach back into the document.
        d.saveAgain();
    }
    testing::runUntilIdle(scheduler, tasks);
    EXPECT_EQ(writing->readDesign(s.savedDesign()->id)->design.tonnage, 700);
}

}  // namespace
}  // namespace orv
