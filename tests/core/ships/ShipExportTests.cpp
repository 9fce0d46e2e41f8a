// Exporting a ship: the folder document and its writing into place, the detail pane's image
// actions, the PDF sheet's choice and export, and the image window's size rule.

#include "core/ships/ShipExportDocument.h"
#include "core/ships/ShipImageDisplaySize.h"
#include "core/ships/ShipPDFExportChoice.h"
#include "core/ships/StarshipDetailSession.h"
#include "core/ships/StarshipsSession.h"

#include "ShipLibraryFixture.h"

#include "support/ScriptedDialogService.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace orv {
namespace {

namespace fs = std::filesystem;
using testing::ScriptedDialogService;
using testing::shipNamed;

// Takes saved ships from the store to files on disk and checks names, contents and messages along
// the way. The fixture tests share one store, one scripted dialog service and a renderer that
// returns fixed text, so results depend on the export logic and not on drawing. Answers for the
// dialogs are queued before the call that needs them; dialogs_.asked then holds the panels,
// questions and alerts in the order they appeared. The files are read back from the temporary
// folder. The size rule at the end is a pure function and needs none of this.
class ShipExportTest : public ::testing::Test, public testing::ShipLibraryFixture {
protected:
    // A saved ship whose images folder holds `files` (name, bytes).
    SavedShipDesign savedWith(SavedShipDesign record, const std::vector<std::pair<std::string, std::string>>& files) {
        // From here on the store's returned record counts, so the image path and the caller's
        // later comparisons use the ship as it was saved.
        record = store_->save(std::move(record));
        // The files go straight to disk, past the store, so a test can list a name that has no
        // file or leave a file that no name lists.
        for (const auto& [name, bytes] : files)
            writeFile(store_->imagesDirectoryURL(record.id) / name, bytes);
        return record;
    }

    // Draws "PDF of" and the names it was given; records what it was handed.
    ShipDatasheetRenderer renderer() {
        // The lambda captures this, so it must not outlive the fixture. Clearing first makes
        // rendered_ describe the latest call alone.
        return [this](const SavedShipDesign&, const std::vector<ShipExportImage>& images) -> Result<std::string> {
            rendered_.clear();
            for (const ShipExportImage& image : images)
                rendered_.push_back(image.name);
            return std::string("PDF");
        };
    }

    // The inherited makeStore() can be called here because base classes are constructed before
    // members.
    std::unique_ptr<SavedShipDesignsStore> store_ = makeStore();
    ScriptedDialogService dialogs_;
    std::vector<std::string> rendered_;
};

TEST_F(ShipExportTest, AFolderHoldsTheRecordItsReadableListedImagesAndTheDatasheet) {
    const SavedShipDesign ship = savedWith(shipNamed("Far Trader", {"A.png", "Missing.png", "B.jpg", "Notes.png", "A.png"}),
                                           {{"A.png", "png bytes"}, {"B.jpg", "jpg bytes"}, {"Notes.png", "not a picture"},
                                            {"Unlisted.png", "stray"}});
    // Five listed names come down to three: Missing.png has no file and the second A.png is a
    // repeat. Notes.png stays, because building does not judge whether the bytes are a picture.
    auto document = ShipExportDocument::build(ship, *store_, renderer());
    ASSERT_TRUE(document) << document.error();
    EXPECT_EQ(rendered_, (std::vector<std::string>{"A.png", "B.jpg", "Notes.png"}));  // the renderer decodes

    const fs::path target = temp() / "Far Trader";
    // The renderer has already run inside build(), as rendered_ shows, so a failed drawing is
    // known before the target is touched.
    ASSERT_TRUE(document->write(target));
    EXPECT_EQ(namesIn(target), (std::vector<std::string>{"Far Trader.pdf", "design.json", "images"}));
    EXPECT_EQ(namesIn(target / "images"), (std::vector<std::string>{"A.png", "B.jpg", "Notes.png"}));
    EXPECT_EQ(readFile(target / "images" / "B.jpg"), "jpg bytes");
    EXPECT_EQ(readFile(target / "Far Trader.pdf"), "PDF");
    // The exported record must equal the saved one, so its list still has Missing.png and the
    // repeated A.png although no files were written for them.
    EXPECT_EQ(*decodeSavedShipDesign(readFile(target / "design.json")), ship);
    EXPECT_EQ(namesIn(temp()).size(), 2u);  // the target and the library: no temporary folder left

    // It imports again under the same id, so the list asks before replacing the ship.
    StarshipsSession session(*store_, dialogs_);
    // Two answers for two questions: the folder to import, then a refusal to replace the ship with
    // the same id. That makes asked[1] the confirmation.
    dialogs_.choosePath(target).confirmWith(false);
    session.importShip();
    ASSERT_EQ(dialogs_.asked.size(), 2u);
    EXPECT_EQ(dialogs_.asked[1].title, "Overwrite Ship?");
}

// A name comes from the ship, else from its configuration, and for the export else it is "Ship".
// The proposed datasheet name lacks that last step, so two empty names give " Datasheet.pdf" with
// its leading space. A slash turns into a dash and leading dots are dropped: "..hidden" gives
// "hidden".
TEST_F(ShipExportTest, DatasheetAndFolderNames) {
    struct Case {
        const char* shipName;
        const char* configurationName;
        const char* pdf;
        const char* folder;
        const char* datasheet;
    } cases[] = {
        {"Far Trader", "Empress Marava", "Far Trader.pdf", "Far Trader", "Far Trader Datasheet.pdf"},
        {"", "Empress Marava", "Empress Marava.pdf", "Empress Marava", "Empress Marava Datasheet.pdf"},
        {"", "", "Ship.pdf", "Ship", " Datasheet.pdf"},
        {"A/B", "", "A-B.pdf", "A-B", "A-B Datasheet.pdf"},
        {"..hidden", "", "hidden.pdf", "hidden", "hidden Datasheet.pdf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shipName);
        SavedShipDesign record = shipNamed(c.shipName);
        record.configurationName = c.configurationName;
        EXPECT_EQ(shipExportPdfName(record), c.pdf);
        EXPECT_EQ(shipExportFolderName(record), c.folder);
        EXPECT_EQ(ShipPDFExportChoice(record).proposedFileName(), c.datasheet);
    }
}

TEST_F(ShipExportTest, ATakenNameIsNeverReplacedAndTheUserChoosesAgain) {
    const SavedShipDesign ship = savedWith(shipNamed("Far Trader", {"A.png"}), {{"A.png", "png"}});
    writeFile(temp() / "Taken" / "keep.txt", "mine");
    writeFile(temp() / "AFile", "mine too");
    StarshipDetailSession session(*store_, dialogs_, ship);
    // An existing folder, an existing file and a free name, in that order; the export keeps asking
    // until it is given a path it can create.
    dialogs_.choosePath(temp() / "Taken").choosePath(temp() / "AFile").choosePath(temp() / "Fresh");
    EXPECT_TRUE(session.exportFolder(renderer()));
    // Panel, alert, panel, alert, panel: each taken name costs one alert, and the third path is
    // accepted without a message.
    ASSERT_EQ(dialogs_.asked.size(), 5u);
    EXPECT_EQ(dialogs_.asked[0].kind, "new folder");
    EXPECT_EQ(dialogs_.asked[0].message, "Far Trader");
    EXPECT_EQ(dialogs_.asked[1].title, "Export Failed");
    EXPECT_EQ(dialogs_.asked[2].message, "Taken");  // proposed again as chosen
    // The folder's contents are compared whole, so merging the export into it would fail here just
    // as replacing it would.
    EXPECT_EQ(namesIn(temp() / "Taken"), std::vector<std::string>{"keep.txt"});
    EXPECT_EQ(readFile(temp() / "AFile"), "mine too");
    EXPECT_TRUE(fs::exists(temp() / "Fresh" / "images" / "A.png"));
}

TEST_F(ShipExportTest, AFailedDatasheetOrWriteStopsWithAMessageAndLeavesNothing) {
    const SavedShipDesign ship = savedWith(shipNamed("Far Trader"), {});
    StarshipDetailSession session(*store_, dialogs_, ship);
    // Fails on each call with its own sentence, to show that the text reaches the user unchanged.
    const ShipDatasheetRenderer failing = [](const SavedShipDesign&, const std::vector<ShipExportImage>&)
        -> Result<std::string> { return fail("The page couldn't be drawn."); };
    EXPECT_FALSE(session.exportFolder(failing));
    ASSERT_EQ(dialogs_.asked.size(), 1u);  // told before any panel
    EXPECT_EQ(dialogs_.asked[0].message, "The page couldn't be drawn.");

    // A folder that cannot be made: its parent is missing.
    dialogs_.asked.clear();
    dialogs_.choosePath(temp() / "nowhere" / "Far Trader");
    // Unlike a taken name, this failure ends the export: the panel and one alert, with no second
    // panel.
    EXPECT_FALSE(session.exportFolder(renderer()));
    ASSERT_EQ(dialogs_.asked.size(), 2u);
    EXPECT_EQ(dialogs_.asked[1].title, "Export Failed");
    EXPECT_FALSE(fs::exists(temp() / "nowhere"));
}

TEST_F(ShipExportTest, ImagesAreAppendedByTheStoresNameAndRemovedWithEveryEntry) {
    const SavedShipDesign ship = savedWith(shipNamed("Far Trader", {"A.png", "Gone.png", "A.png", "B.png"}),
                                           {{"A.png", "a"}, {"B.png", "b"}});
    writeFile(temp() / "Deck.PNG", "deck");
    StarshipDetailSession session(*store_, dialogs_, ship);
    int changes = 0;
    auto connection = session.savedChanged.connect([&] { ++changes; });

    dialogs_.choosePath(temp() / "Deck.PNG");
    session.addImage();
    const auto& names = session.saved().imageFilenames;
    ASSERT_EQ(names.size(), 5u);
    // A stem of 36 characters precedes the four of ".PNG", so the picture is not kept as Deck.PNG,
    // though its extension keeps the capitals.
    EXPECT_EQ(names.back().size(), 36u + 4u);
    EXPECT_EQ(names.back().substr(36), ".PNG");
    EXPECT_EQ(readFile(store_->imagesDirectoryURL(ship.id) / names.back()), "deck");
    // Reopening from the store shows that the session wrote the longer list itself; the test makes
    // no save call of its own.
    EXPECT_EQ(store_->openDesign(ship.id)->imageFilenames, names);

    session.removeImage("A.png");
    session.removeImage("Gone.png");  // nothing on disk to delete; the list is shortened all the same
    // Removing by name takes both A.png entries. Of five names, those two and Gone.png go, leaving
    // B.png and the added image in their old order.
    EXPECT_EQ(session.saved().imageFilenames, (std::vector<std::string>{"B.png", names.back()}));
    EXPECT_FALSE(fs::exists(store_->imagesDirectoryURL(ship.id) / "A.png"));
    EXPECT_EQ(store_->openDesign(ship.id)->imageFilenames, session.saved().imageFilenames);
    // One signal for the addition and one for each removal, including Gone.png, which had no file:
    // 1 + 1 + 1.
    EXPECT_EQ(changes, 3);

    dialogs_.choosePath(temp() / "NoSuchFile.png");
    session.addImage();
    ASSERT_EQ(dialogs_.asked.back().kind, "alert");
    // Searching with rfind from position 0 is a prefix test; the reason that follows the prefix is
    // left unchecked.
    EXPECT_EQ(dialogs_.asked.back().message.rfind("Couldn't attach that image: ", 0), 0u);
    EXPECT_EQ(session.saved().imageFilenames.size(), 2u);

    dialogs_.choosePath(std::nullopt);
    const auto asked = dialogs_.asked.size();
    session.addImage();
    // The one new entry is the cancelled panel itself, so cancelling brings no alert.
    EXPECT_EQ(dialogs_.asked.size(), asked + 1);
}

TEST_F(ShipExportTest, TheSheetKeepsTheShipsImageOrder) {
    ShipPDFExportChoice choice(shipNamed("Far Trader", {"1.png", "2.png", "3.png"}));
    // A new choice starts with all images chosen.
    EXPECT_EQ(choice.chosenInOrder(), (std::vector<std::string>{"1.png", "2.png", "3.png"}));
    choice.selectNone();
    EXPECT_TRUE(choice.chosenInOrder().empty());
    // Chosen last image first on purpose: the result must follow the ship's list, 1 then 3, and
    // not the order of the clicks.
    choice.toggle("3.png");
    choice.toggle("1.png");
    EXPECT_EQ(choice.chosenInOrder(), (std::vector<std::string>{"1.png", "3.png"}));
    choice.toggle("3.png");
    EXPECT_EQ(choice.chosenInOrder(), std::vector<std::string>{"1.png"});
    choice.selectAll();
    EXPECT_TRUE(choice.isChosen("2.png"));
    EXPECT_EQ(choice.title(), "Export Far Trader to PDF");
}

TEST_F(ShipExportTest, TheSheetsExportTellsFailuresAndClosesOnlyWhenWritten) {
    const ShipPDFExportChoice choice(shipNamed("Far Trader"));
    // These functions are handed the chosen names, whereas the folder export's renderer gets
    // ShipExportImage values; both report failure through Result.
    const auto drawn = [](const std::vector<std::string>&) -> Result<std::string> { return std::string("PDF"); };
    const auto failing = [](const std::vector<std::string>&) -> Result<std::string> { return fail("No page."); };

    EXPECT_FALSE(choice.exportPDF(dialogs_, failing));
    // The alert is the only entry: drawing comes before the save panel, so nobody picks a path for
    // a page that failed.
    ASSERT_EQ(dialogs_.asked.size(), 1u);
    EXPECT_EQ(dialogs_.asked[0].title, "Export Failed");
    EXPECT_EQ(dialogs_.asked[0].message, "No page.");

    dialogs_.choosePath(std::nullopt);
    EXPECT_FALSE(choice.exportPDF(dialogs_, drawn));
    // The last entry is still the panel with its proposed name, so cancelling returns false
    // without an alert.
    EXPECT_EQ(dialogs_.asked.back().message, "Far Trader Datasheet.pdf");

    dialogs_.choosePath(temp() / "missing" / "x.pdf");
    EXPECT_FALSE(choice.exportPDF(dialogs_, drawn));
    EXPECT_EQ(dialogs_.asked.back().title, "Export Failed");

    dialogs_.choosePath(temp() / "x.pdf");
    EXPECT_TRUE(choice.exportPDF(dialogs_, drawn));
    EXPECT_EQ(readFile(temp() / "x.pdf"), "PDF");
}

// A longer side above 720 is brought down to 720 and the other side scaled alike: 1440 x 900 is
// halved to 720 x 450, and 900 x 1800 times 0.4 gives 360 x 720. Smaller pictures keep their size.
// No picture, or a side of zero or less, gives 480 x 360.
TEST(ShipImageDisplaySizeTest, LongerSideAtMost720NeverEnlarged) {
    struct Case {
        bool picture;
        double w, h;
        ShipImageDisplaySize size;
    } cases[] = {
        {true, 1440, 900, {720, 450}}, {true, 300, 200, {300, 200}}, {true, 900, 1800, {360, 720}},
        {true, 720, 720, {720, 720}},  {true, 0, 200, {480, 360}},   {true, 300, -1, {480, 360}},
        {false, 300, 200, {480, 360}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.w << " x " << c.h);
        const ShipImageDisplaySize size = shipImageDisplaySize(c.picture, c.w, c.h);
        EXPECT_DOUBLE_EQ(size.width, c.size.width);
        EXPECT_DOUBLE_EQ(size.height, c.size.height);
    }
}

}  // namespace
}  // namespace orv
