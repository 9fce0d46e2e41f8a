// The Starships screen end to end on a library in a temporary folder, every panel scripted: a
// ship chosen, an image attached and opened, both exports, a delete and the import back.

#include "ui/ships/StarshipsView.h"

#include "support/AppTestBase.h"
#include "support/Poppler.h"

#include "core/app/WindowCatalog.h"
#include "core/ships/SavedShipDesignsStore.h"
#include "core/ships/model/ShipDesign.h"
#include "ui/app/AppContext.h"
#include "ui/app/ContentUnavailableView.h"
#include "ui/app/ControlView.h"
#include "ui/app/WindowRegistry.h"
#include "ui/ships/ExportShipPDFSheet.h"
#include "ui/ships/ShipImageWindow.h"
#include "ui/ships/ShipThumbnailButton.h"
#include "ui/ships/StarshipDetailView.h"
#include "ui/ships/StarshipRowsModel.h"
#include "ui/travellers/TravellerListView.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <filesystem>
#include <string>

namespace orv {
namespace {

namespace fs = std::filesystem;

// Starts the application on its temporary folder and answers its file and confirmation panels from
// a script. The accessors look the widgets up on each call, because a save can replace the detail
// pane; hold on to a pane only until the next settleAll().
struct StarshipsScreenFixture : testing::AppTestBase {
    StarshipsScreenFixture() : AppTestBase("orv-ui-starships") {}

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(startApp());
        main->resize(1200, 800);
        main->show();
    }
    SavedShipDesignsStore& store() { return *app->context().shipDesigns; }
    // The assertion only leaves this function, so tests call it inside ASSERT_NO_FATAL_FAILURE to
    // stop as well.
    void openScreen() {
        main->controlView()->model().select(Destination::of(Destination::Kind::starships));
        ASSERT_NE(screen(), nullptr);
    }
    // Null while another screen is showing; detail() relies on it being there.
    StarshipsView* screen() { return qobject_cast<StarshipsView*>(main->controlView()->detailScreen()); }
    StarshipDetailView* detail() { return screen()->detailView(); }
    // Settles the writes and what they are told, and lets replaced panes go.
    void settleAll() {
        settle();
        QCoreApplication::processEvents();
        // processEvents() does not carry out deleteLater() requests made at this level, so they
        // are sent by name. Otherwise replaced panes would stay alive among the widgets.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Once more, for work that the delivered events may have started.
        settle();
    }
    // Writes a real image file of the given size, its format taken from the name's ending, and
    // returns its path.
    fs::path picture(const std::string& name, int width, int height) {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        const fs::path file = root.path() / name;
        // An ASSERT cannot stand here, since it returns nothing and this function returns a path.
        EXPECT_TRUE(image.save(QString::fromStdString(file.string())));
        return file;
    }
};

TEST_F(StarshipsScreenFixture, AnEmptyLibraryNamesTheDesignersShortcut) {
    ASSERT_NO_FATAL_FAILURE(openScreen());
    // The message is itself a row of the model, so an empty library counts one row. It must not be
    // selectable, or it could be chosen like a ship.
    ASSERT_EQ(screen()->rows()->rowCount(), 1);
    EXPECT_EQ(screen()->rows()->index(0).data().toString(), "No saved ships");
    EXPECT_FALSE(screen()->rows()->flags(screen()->rows()->index(0)) & Qt::ItemIsSelectable);
    auto* empty = qobject_cast<ContentUnavailableView*>(screen()->paneContent());
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->title(), "No Ship Selected");
    EXPECT_EQ(empty->description(), "Choose a saved ship, or save one from the Ship Designer (Ctrl+Shift+S).");
}

TEST_F(StarshipsScreenFixture, AShipsImagesExportsDeleteAndImport) {
    SavedShipDesign ship;
    ship.shipName = "Far Trader";
    ship.configurationName = "Empress Marava";
    ship.typeLabel = "TYPE: A2";
    ship.description = "A *trader*.";
    // The record that the store returns replaces the local one, as its id is used in all the steps
    // below.
    ship = store().save(ship);
    settleAll();
    ASSERT_NO_FATAL_FAILURE(openScreen());

    // 1. Choose the ship.
    TravellerListView* list = screen()->list();
    // An item view takes mouse input on its viewport, and visualRect() gives the row's place in
    // those coordinates.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(screen()->rows()->index(0)).center());
    ASSERT_NE(detail(), nullptr);
    EXPECT_EQ(detail()->saved().id, ship.id);
    EXPECT_TRUE(detail()->tiles().empty());

    // 2. Add an image: its tile appears in the pane built from the saved record.
    dialogs.choosePath(picture("Deck.png", 1440, 900));
    QTest::mouseClick(detail()->addImageButton(), Qt::LeftButton);
    settleAll();
    // Asked for again: saving the image has replaced the pane that was clicked.
    ASSERT_NE(detail(), nullptr);
    ASSERT_EQ(detail()->tiles().size(), 1u);
    EXPECT_TRUE(detail()->tiles()[0]->hasPicture());
    // Read from the saved record and not assumed to be "Deck.png"; the window and the exported
    // folder are both checked against this name.
    const std::string imageName = detail()->saved().imageFilenames.at(0);

    // 3. Open it: 1,440 × 900 opens at 720 × 450.
    QTest::mouseClick(detail()->tiles()[0], Qt::LeftButton);
    // The window is found by ship and image name together, so one ship can have a window for each
    // of its images.
    QWidget* window = app->context().windows->window(windows::shipImage, ShipImageReference{ship.id, imageName});
    ASSERT_NE(window, nullptr);
    auto* content = window->findChild<ShipImageWindow*>();
    ASSERT_NE(content, nullptr);
    EXPECT_TRUE(content->hasPicture());
    // Both sides are halved, which keeps the proportions: 1440 / 2 is 720 and 900 / 2 is 450.
    EXPECT_EQ(content->displaySize(), (ShipImageDisplaySize{720, 450}));
    EXPECT_EQ(content->sizeHint(), QSize(720, 450));
    window->close();

    // 4. A PDF with its picture, and a folder.
    detail()->openPDFSheet();
    ASSERT_NE(detail()->pdfSheet(), nullptr);
    EXPECT_EQ(detail()->pdfSheet()->cells().size(), 1u);
    const fs::path pdf = root.path() / "sheet.pdf";
    dialogs.choosePath(pdf);
    EXPECT_TRUE(detail()->pdfSheet()->exportPDF());
    // The last panel asked for carries the suggested file name, made from the ship's name.
    EXPECT_EQ(dialogs.asked.back().message, "Far Trader Datasheet.pdf");
    // Only the width is compared; the height is left open.
    EXPECT_TRUE(testing::pdfFactsOf(pdf).size.startsWith("1036 x"));
    settleAll();

    const fs::path folder = root.path() / "Far Trader";
    dialogs.choosePath(folder);
    QTest::mouseClick(detail()->exportShipButton(), Qt::LeftButton);
    EXPECT_EQ(dialogs.asked.back().message, "Far Trader");
    // The folder holds the design, its images under their stored names and a datasheet named after
    // the ship. Step 5 imports this same folder.
    EXPECT_TRUE(fs::exists(folder / "design.json"));
    EXPECT_TRUE(fs::exists(folder / "images" / imageName));
    EXPECT_TRUE(testing::pdfFactsOf(folder / "Far Trader.pdf").size.startsWith("1036 x"));

    // 5. Delete it from the keyboard, then import the folder: the ship is back with its image.
    list->setFocus();
    dialogs.confirmWith(true);
    QTest::keyClick(list, Qt::Key_Delete);
    settleAll();
    EXPECT_EQ(dialogs.asked.back().title, "Delete Ship");
    EXPECT_TRUE(store().headers().empty());
    // With its ship gone the pane falls back to the empty message instead of keeping the old
    // record.
    EXPECT_NE(qobject_cast<ContentUnavailableView*>(screen()->paneContent()), nullptr);

    dialogs.choosePath(folder);
    QTest::mouseClick(screen()->importButton(), Qt::LeftButton);
    settleAll();
    ASSERT_EQ(store().headers().size(), 1u);
    ASSERT_NE(detail(), nullptr);
    // The import keeps the ship's id instead of making a new one. That is why importing the same
    // folder again in step 6 meets a ship already in the library.
    EXPECT_EQ(detail()->saved().id, ship.id);
    ASSERT_EQ(detail()->tiles().size(), 1u);
    EXPECT_TRUE(detail()->tiles()[0]->hasPicture());

    // 6. Importing it again asks first.
    dialogs.choosePath(folder).confirmWith(false);
    QTest::mouseClick(screen()->importButton(), Qt::LeftButton);
    settleAll();
    EXPECT_EQ(dialogs.asked.back().title, "Overwrite Ship?");
    // No answer is left over, so both panels were really shown.
    EXPECT_TRUE(dialogs.scriptUsedUp());
}

TEST_F(StarshipsScreenFixture, TheImageWindowWithoutAPictureShowsThePlaceholder) {
    // Without any reference the window still opens, with a size of its own because there is no
    // picture to take one from.
    ShipImageWindow none(app->context(), nullptr);
    EXPECT_FALSE(none.hasPicture());
    EXPECT_EQ(none.sizeHint(), QSize(480, 360));
    // A random id belongs to no ship in the library, so the lookup finds neither the ship nor the
    // file.
    const ShipImageReference gone{Uuid::random(), "Gone.png"};
    ShipImageWindow missing(app->context(), &gone);
    auto* placeholder = missing.findChild<ContentUnavailableView*>();
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(placeholder->title(), "Image Not Found");
    EXPECT_EQ(placeholder->symbol(), "photo");
    // A name with parent-folder steps ends the same way as a missing image: no picture.
    const ShipImageReference crafted{Uuid::random(), "../../etc/passwd"};
    EXPECT_FALSE(ShipImageWindow(app->context(), &crafted).hasPicture());
}

}  // namespace
}  // namespace orv
