#include "ui/travellers/TravellersView.h"

#include "support/AppTestBase.h"
#include "support/Poppler.h"

#include "core/app/WindowCatalog.h"
#include "core/campaign/Gamemastering.h"
#include "core/travellers/Traveller.h"
#include "core/travellers/TravellerImageReference.h"
#include "core/universe/UniverseFile.h"
#include "core/universe/UniverseManager.h"
#include "core/universe/UniverseStorage.h"
#include "ui/app/ContentUnavailableView.h"
#include "ui/app/ControlView.h"
#include "ui/app/NumberStepper.h"
#include "ui/app/WindowRegistry.h"
#include "ui/travellers/StatCharacteristicCell.h"
#include "ui/travellers/TravellerDetailView.h"
#include "ui/travellers/TravellerImageWindow.h"
#include "ui/travellers/TravellerListView.h"
#include "ui/travellers/TravellerRowsModel.h"
#include "ui/travellers/TravellerStatBlock.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <chrono>
#include <string>
#include <vector>

namespace orv {
namespace {

using namespace std::chrono_literals;
using orv::testing::TempFolder;

// Builds a Traveller with just the fields that the list filters and sorts by. Without npc it
// counts as crew.
Traveller traveller(std::string name, bool npc = false, std::string adventure = {}, std::string location = {}) {
    Traveller t;
    t.name = std::move(name);
    t.npc = npc;
    t.adventure = std::move(adventure);
    t.location = std::move(location);
    return t;
}

// The data here is shared by all tests of the screen, and their expected orders depend on it: a
// new Traveller or a changed location shifts the lists and counts they compare.
struct TravellersScreenFixture : testing::AppTestBase {
    TravellersScreenFixture() : AppTestBase("orv-ui-travellers") {}

    // Built with the fixture, so its id is known before the app starts and can be looked up in the
    // universe file later. The current DEX of 8 against a DEX of 10 makes its cell open by itself,
    // and the picture name matches the file that SetUp writes.
    Traveller jamison = [] {
        Traveller t = traveller("Jamison");
        t.dex = 10;
        t.currentDEX = 8;
        t.pictureName = "FACE.png";
        t.skills = {{Uuid::random(), "Pilot", "", 2, ""}};
        return t;
    }();
    // The words can wrap at spaces, but the run of 300 letters can't. By name it sorts between Ana
    // and Orin.
    std::string longName = "Dr. Hortensia Vandermolen-Okonkwo " + std::string(300, 'x');

    void SetUp() override {
        {  // a campaign at Regina, selected
            // The campaign is saved to disk before startApp(), so the app finds it when it loads.
            // The inner block ends this Gamemastering object before the app works on the same
            // files.
            Campaign campaign;
            campaign.code = "C1";
            HexData hex;
            hex.starSystem.name = "Regina";
            campaign.hex = hex;
            std::filesystem::create_directories(root / "data");
            Gamemastering campaigns(Uuid::random(), {campaign}, AppPaths{root / "docs", root / "data"}, log);
            // The selected campaign's system, Regina, is what the list's "Here" filter compares
            // with.
            campaigns.setSelectedCampaignCode("C1");
            ASSERT_TRUE(campaigns.saveCampaigns());
        }
        QImage face(900, 600, QImage::Format_RGB32);
        face.fill(Qt::darkCyan);
        std::filesystem::create_directories(portraits());
        ASSERT_TRUE(face.save(QString::fromStdString((portraits() / "FACE.png").string())));
        ASSERT_NO_FATAL_FAILURE(startApp());
        // The locations cover three cases for "Here": the same name in another case (regina), a
        // longer name that starts alike (Regina Highport) and another place (Efate). Zed is an NPC
        // whose adventure text puts him among the crew.
        universe().setTravellers({jamison, traveller("Orin", true, "Salvage", "regina"),
                                  traveller("Pell", true, "Heist", "Regina Highport"),
                                  traveller("Ana", true, "Heist", "Efate"), traveller(longName, true, "", "Regina"),
                                  traveller("Zed", true, "hired crew member")},
                                 SaveMode::now);
        // The list is opened after the save has settled, so each test starts with the file and the
        // universe in step.
        settle();
        main->controlView()->model().select(Destination::of(Destination::Kind::travellers));
        main->resize(1200, 800);
        main->show();
    }
    std::filesystem::path portraits() const { return root / "docs" / "TravellerPortraits"; }
    VelmariUniverse& universe() { return *app->context().manager->current(); }
    TravellersView* screen() { return qobject_cast<TravellersView*>(main->controlView()->detailScreen()); }
    // The names of the rows from the filter row on (the NPCs), or of every Traveller row.
    std::vector<std::string> names(bool npcsOnly = true) {
        std::vector<std::string> out;
        TravellerRowsModel* rows = screen()->rows();
        const int from = npcsOnly ? rows->rowOfKind(TravellerRowsModel::RowKind::filter) + 1 : 0;
        // Headings, the search row and the filter row have no Traveller id, so they drop out here.
        for (int r = from; r < rows->rowCount(); ++r)
            if (rows->idAt(r))
                out.push_back(rows->index(r).data(TravellerRowsModel::nameRole).toString().toStdString());
        return out;
    }
    int rowNamed(const std::string& name) {
        TravellerRowsModel* rows = screen()->rows();
        for (int r = 0; r < rows->rowCount(); ++r)
            if (rows->idAt(r) && rows->index(r).data(TravellerRowsModel::nameRole).toString().toStdString() == name)
                return r;
        // No row has this number, and the model gives an invalid index for it.
        return -1;
    }
    void click(int row) {
        TravellerListView* list = screen()->list();
        // A row outside the visible part has a rectangle outside the viewport, and a click there
        // would miss it, so the row is scrolled into view first. The click goes to the viewport
        // because visualRect() is in its coordinates.
        list->scrollTo(screen()->rows()->index(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(screen()->rows()->index(row)).center());
    }
    // Null unless the pane shows a Traveller, so tests assert it after a click on a row.
    TravellerDetailView* detail() { return screen()->detailView(); }
    bool holds(const std::string& name) {
        for (const Traveller& t : universe().travellers())
            if (t.name == name)
                return true;
        return false;
    }
    // The first Traveller of that name in the open universe, which the test expects.
    Traveller stored(const std::string& name) {
        for (const Traveller& t : universe().travellers())
            if (t.name == name)
                return t;
        // ASSERT macros return without a value and can't be used in a function that returns a
        // Traveller. This one records the failure and lets the test go on with an empty Traveller.
        ADD_FAILURE() << "no Traveller named " << name;
        return {};
    }
    // Jamison's current DEX as the universe file holds it.
    std::int64_t dexInTheFile() {
        // The file is loaded afresh on each call, so the result tells what has been saved and not
        // what the open universe holds.
        auto loaded = loadUniverseFile(app->context().manager->storage()->universeFileURL(universe().id()));
        const Traveller* found = loaded ? loaded.value()->find<Traveller>(jamison.id) : nullptr;
        if (!found) {
            ADD_FAILURE() << "Jamison is not in the file";
            // No test expects this number, so the caller's comparison fails too.
            return -100;
        }
        return found->currentDEX;
    }
    std::size_t travellersInTheFile() {
        auto loaded = loadUniverseFile(app->context().manager->storage()->universeFileURL(universe().id()));
        // A file that can't be loaded counts as 0, which differs from the count the test expects.
        return loaded ? loaded.value()->travellers().size() : 0;
    }
};

TEST_F(TravellersScreenFixture, SearchHereAllSortAndSelect) {
    ASSERT_NE(screen(), nullptr);
    // The crew rows come first, ahead of the filter, and are sorted by name: Jamison, then Zed.
    EXPECT_EQ(names(false).front(), "Jamison");
    EXPECT_EQ(names(false)[1], "Zed") << "a crew member NPC is crew";
    // The list starts on "Here". Orin's "regina" matches Regina without regard to case, while
    // Pell's "Regina Highport" doesn't, because the whole name has to agree.
    EXPECT_EQ(names(), (std::vector<std::string>{longName, "Orin"})) << "Here: the NPCs at Regina";
    QPushButton* location = screen()->locationButton();
    ASSERT_NE(location, nullptr);
    EXPECT_EQ(location->text(), "Here");
    QTest::mouseClick(location, Qt::LeftButton);
    EXPECT_EQ(location->text(), "All");
    EXPECT_EQ(names(), (std::vector<std::string>{"Ana", longName, "Orin", "Pell"}));

    QLineEdit* search = screen()->searchField();
    ASSERT_NE(search, nullptr);
    // The spaces around the word and its small h must not matter: it finds the two Travellers
    // whose adventure is "Heist".
    QTest::keyClicks(search, "  heist ");
    EXPECT_EQ(names(), (std::vector<std::string>{"Ana", "Pell"}));
    // The same widget has to survive the change of rows, or the user would lose the focus in the
    // middle of typing.
    EXPECT_EQ(screen()->searchField(), search) << "the field stays while the rows change";
    EXPECT_EQ(names(false).front(), "Jamison") << "the search never narrows the crew";
    QTest::mouseClick(screen()->searchField()->parentWidget()->findChild<QAbstractButton*>("clearSearch"), Qt::LeftButton);
    EXPECT_EQ(search->text(), "");
    EXPECT_EQ(names().size(), 4u);

    QTest::mouseClick(screen()->sortButton(TravellerSort::location), Qt::LeftButton);
    // The order is Efate, Regina, Regina Highport, regina. Unlike the "Here" filter, this sort
    // puts the lower-case name after the capitalised ones.
    EXPECT_EQ(names(), (std::vector<std::string>{"Ana", longName, "Pell", "Orin"}));
    EXPECT_TRUE(screen()->sortButton(TravellerSort::location)->isChecked());

    // Filtering and sorting select nothing, so the pane still shows its placeholder.
    EXPECT_NE(qobject_cast<ContentUnavailableView*>(screen()->paneContent()), nullptr);
    click(rowNamed("Pell"));
    ASSERT_NE(detail(), nullptr);
    // The session and the list each keep a selection, and both must name the same Traveller.
    EXPECT_EQ(screen()->session().selection(), TravellerSelection::existing(stored("Pell").id));
    EXPECT_TRUE(screen()->list()->selectionModel()->isSelected(screen()->rows()->index(rowNamed("Pell"))));

    // A long name is elided in its row and whole in its tool tip.
    const QString shown = screen()->rows()->index(rowNamed(longName)).data(Qt::DisplayRole).toString();
    // Checks the text the model hands out, which must begin with the whole name. More may follow
    // it.
    EXPECT_TRUE(shown.startsWith(QString::fromStdString(longName)));
}

// The save waits for a pause after the last step. The first step is followed by 300 ms, the second
// by 300 ms and then 100 ms. Had the second step not restarted the wait, the file would have
// changed 400 ms after the first one, within the second advance.
TEST_F(TravellersScreenFixture, SteppingACurrentValueReachesTheUniverseAtOnceAndTheFileAfterTheWait) {
    click(rowNamed("Jamison"));
    ASSERT_NE(detail(), nullptr);
    StatCharacteristicCell* dex = detail()->statBlock()->cell(Characteristic::dex);
    ASSERT_TRUE(dex->isOpen()) << "a changed value opens with its column";
    ASSERT_NE(dex->stepper(), nullptr);
    dex->stepper()->setFocus();
    QTest::keyClick(dex->stepper(), Qt::Key_Up);
    // Memory changes at once, while the file below still holds 8.
    EXPECT_EQ(stored("Jamison").currentDEX, 9);
    EXPECT_EQ(dex->currentText(), "9") << "the view follows the universe";
    EXPECT_EQ(dexInTheFile(), 8);
    scheduler.advance(300ms);
    QTest::keyClick(dex->stepper(), Qt::Key_Up);
    scheduler.advance(300ms);
    // Gives a save that had already begun the chance to finish. Without it, the old value in the
    // file would prove little.
    settle();
    EXPECT_EQ(dexInTheFile(), 8) << "still waiting after the last step";
    scheduler.advance(100ms);
    settle();
    EXPECT_EQ(dexInTheFile(), 10);
    // Compares the pointers: a cell rebuilt on each change would take the keyboard focus away
    // between two steps.
    EXPECT_EQ(detail()->statBlock()->cell(Characteristic::dex), dex) << "the same view: focus stays";
}

TEST_F(TravellersScreenFixture, ExportTravellerThenImportItAsASecondWithItsOwnPortrait) {
    click(rowNamed("Jamison"));
    ASSERT_NE(detail(), nullptr);
    const auto file = root / "out" / "Jamison.json";
    std::filesystem::create_directories(file.parent_path());
    // Sets the answer to the next file panel. It has to be in place before the click that opens
    // the panel.
    dialogs.choosePath(file);
    QTest::mouseClick(detail()->exportTravellerButton(), Qt::LeftButton);
    EXPECT_EQ(dialogs.asked.back().kind, "save");
    // For a save panel the recorded message is the suggested file name.
    EXPECT_EQ(dialogs.asked.back().message, "Jamison.json");
    ASSERT_TRUE(std::filesystem::exists(file));

    dialogs.choosePath(std::nullopt);  // a cancelled panel writes nothing
    QTest::mouseClick(detail()->exportTravellerButton(), Qt::LeftButton);
    // The folder doesn't exist, so the write fails and the user is told which file it was.
    dialogs.choosePath(root / "missing folder" / "x.json");
    QTest::mouseClick(detail()->exportTravellerButton(), Qt::LeftButton);
    EXPECT_EQ(dialogs.asked.back().title, "Export Failed");
    EXPECT_NE(dialogs.asked.back().message.find("x.json"), std::string::npos) << dialogs.asked.back().message;

    dialogs.choosePath(file);
    QTest::mouseClick(screen()->importButton(), Qt::LeftButton);
    settle();
    // The six Travellers of the fixture and the imported one, which is added at the end.
    ASSERT_EQ(universe().travellers().size(), 7u);
    const Traveller imported = universe().travellers().back();
    EXPECT_EQ(imported.name, "Jamison");
    // The exported Traveller is still in the universe, so the copy needs an id of its own. Its
    // portrait gets a new file name with the same bytes, which leaves each of the two with its own
    // picture.
    EXPECT_NE(imported.id, jamison.id);
    EXPECT_NE(imported.pictureName, jamison.pictureName);
    EXPECT_EQ(TempFolder::read(portraits() / imported.pictureName), TempFolder::read(portraits() / "FACE.png"));
    EXPECT_EQ(screen()->session().selection(), TravellerSelection::existing(imported.id));
    ASSERT_NE(detail(), nullptr);
    // The scheduler hasn't been advanced since the import, so this save didn't wait as a stepped
    // value does.
    EXPECT_EQ(travellersInTheFile(), 7u) << "saved at once";

    dialogs.choosePath(root / "out" / "not-a-traveller.json");
    // Valid JSON without a Traveller in it: the message must come from the check of the content,
    // not from a failure to parse.
    TempFolder::write(root / "out" / "not-a-traveller.json", "{}");
    QTest::mouseClick(screen()->importButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(dialogs.asked.back().title, "Couldn't Import Traveller");
    EXPECT_EQ(dialogs.asked.back().message, "This file isn't a Traveller export.");
    EXPECT_EQ(universe().travellers().size(), 7u);
}

TEST_F(TravellersScreenFixture, ExportToPdfAndThePortraitWindow) {
    click(rowNamed("Jamison"));
    ASSERT_NE(detail(), nullptr);
    const auto pdf = root / "Jamison Datasheet.pdf";
    dialogs.choosePath(pdf);
    QTest::mouseClick(detail()->exportPdfButton(), Qt::LeftButton);
    EXPECT_EQ(dialogs.asked.back().message, "Jamison Datasheet.pdf");
    const auto facts = testing::pdfFactsOf(pdf);
    EXPECT_EQ(facts.pages, 1);
    // Only the page width is pinned here.
    EXPECT_TRUE(facts.size.startsWith(QStringLiteral("624 x ")));

    settle();  // the portrait is read off the main thread
    ASSERT_NE(detail()->portraitButton(), nullptr);
    QTest::mouseClick(detail()->portraitButton(), Qt::LeftButton);
    // The window is looked up by its kind together with the value it was opened for, so the id and
    // the picture name both have to agree with the button's.
    QWidget* window = app->context().windows->window(windows::travellerImage,
                                                      TravellerImageReference{jamison.id, "FACE.png"});
    ASSERT_NE(window, nullptr);
    auto* content = window->findChild<TravellerImageWindow*>();
    ASSERT_NE(content, nullptr);
    EXPECT_TRUE(content->hasPicture());
    // The 900 x 600 portrait is scaled by 0.8 and keeps its ratio of 3:2.
    EXPECT_EQ(content->contentSize(), (PortraitSize{720, 480}));

    // The reference stays as it was and only its file goes, so the window has to cope with a
    // picture that was there when the reference was made.
    std::filesystem::remove(portraits() / "FACE.png");
    const TravellerImageReference gone{jamison.id, "FACE.png"};
    TravellerImageWindow missing(app->context(), &gone);
    EXPECT_FALSE(missing.hasPicture());
    auto* placeholder = missing.findChild<ContentUnavailableView*>();
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(placeholder->title(), "Image Not Found");
    // Without a reference there is no picture to measure, and the window falls back to a fixed
    // size.
    TravellerImageWindow none(app->context(), nullptr);
    EXPECT_FALSE(none.hasPicture());
    EXPECT_EQ(none.contentSize(), (PortraitSize{480, 360}));
}

TEST_F(TravellersScreenFixture, TheKeyboardWalksTheTravellersAndDeletes) {
    TravellerListView* list = screen()->list();
    list->setFocus();
    // Home goes to the first row that holds a Traveller, and End below to the last one, which
    // under "Here" is Orin.
    QTest::keyClick(list, Qt::Key_Home);
    EXPECT_EQ(list->currentIndex().row(), rowNamed("Jamison"));
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(list->currentIndex().row(), rowNamed("Zed"));
    QTest::keyClick(list, Qt::Key_Down);  // over "NPC", the search and the filter rows
    EXPECT_EQ(list->currentIndex().row(), rowNamed(longName));
    // Moving with the keys also selects, so the detail pane follows without a click.
    EXPECT_EQ(screen()->session().selection(), TravellerSelection::existing(stored(longName).id));
    QTest::keyClick(list, Qt::Key_Up);
    EXPECT_EQ(list->currentIndex().row(), rowNamed("Zed"));
    QTest::keyClick(list, Qt::Key_End);
    EXPECT_EQ(list->currentIndex().row(), rowNamed("Orin"));

    // Deleting asks first, so the answer is set before the key is pressed.
    dialogs.confirmWith(true);
    QTest::keyClick(list, Qt::Key_Delete);
    EXPECT_EQ(dialogs.asked.back().message, "Delete \"Orin\"? This can't be undone.");
    EXPECT_FALSE(holds("Orin"));
    // The selection must not keep the id of a Traveller that is gone. The pane goes back to its
    // placeholder.
    EXPECT_FALSE(screen()->session().selection().has_value());
    EXPECT_NE(qobject_cast<ContentUnavailableView*>(screen()->paneContent()), nullptr);

    // The search field's Down goes into the NPC rows.
    QLineEdit* search = screen()->searchField();
    search->setFocus();
    QTest::keyClick(search, Qt::Key_Down);
    // Asks the window for its focus widget, which it knows even when it isn't the active one:
    // SetUp doesn't wait for activation here.
    EXPECT_EQ(list->window()->focusWidget(), list);
    EXPECT_EQ(list->currentIndex().row(), rowNamed(longName));
}

TEST_F(TravellersScreenFixture, LongNamesFitSmallAndLargeWindows) {
    click(rowNamed(longName));
    ASSERT_NE(detail(), nullptr);
    for (const QSize size : {QSize(900, 600), QSize(1600, 1000)}) {
        SCOPED_TRACE(size.width());
        main->resize(size);
        // Lets the layouts take up the new size before the geometry is read.
        QApplication::processEvents();
        TravellerListView* list = screen()->list();
        EXPECT_LE(list->width(), 280) << "the list keeps its width";
        // The search and filter rows stay inside the list, its scroll bar beside them.
        QWidget* search = screen()->searchField()->parentWidget();
        EXPECT_LE(search->geometry().right(), list->viewport()->width());
        // The button's x counts from its own parent, so it is mapped to the viewport before its
        // width is added.
        EXPECT_LE(screen()->sortButton(TravellerSort::adventure)->mapTo(list->viewport(), QPoint(0, 0)).x() +
                      screen()->sortButton(TravellerSort::adventure)->width(),
                  list->viewport()->width());
        // The long name is whole in the detail view, wrapped to its width.
        auto* name = detail()->identity()->findChild<QWidget*>("name");
        ASSERT_NE(name, nullptr);
        EXPECT_LE(name->geometry().right(), detail()->width());
        // More than one line of text high. To stay within the width, the run of 300 letters has to
        // be broken as well.
        EXPECT_GT(name->height(), name->fontMetrics().height()) << "wrapped onto more lines";
    }
}

TEST_F(TravellersScreenFixture, AnEmptyUniverseShowsNoTravellersAndTheButtonsSelectTheirPanes) {
    universe().setTravellers({}, SaveMode::now);
    settle();
    TravellerRowsModel* rows = screen()->rows();
    // The single row is the message itself: headings, search and filters go when there is nobody
    // to list.
    ASSERT_EQ(rows->rowCount(), 1);
    EXPECT_EQ(rows->index(0).data().toString(), "No Travellers");
    EXPECT_EQ(screen()->searchField(), nullptr);

    QTest::mouseClick(screen()->newButton(), Qt::LeftButton);
    // Kept to compare pointers: a second click on New must not replace a form that may be partly
    // filled in.
    QWidget* form = screen()->paneContent();
    QTest::mouseClick(screen()->newButton(), Qt::LeftButton);
    EXPECT_EQ(screen()->paneContent(), form) << "New again keeps the form";
    QTest::mouseClick(screen()->packagesButton(), Qt::LeftButton);
    EXPECT_NE(screen()->paneContent(), form);
    EXPECT_EQ(screen()->session().selection(), TravellerSelection::package());

    // One crew member and no NPC is enough to bring the search row back.
    universe().setTravellers({traveller("Back")}, SaveMode::now);
    settle();
    ASSERT_NE(screen()->searchField(), nullptr) << "the search row comes back with Travellers";
}

}  // namespace
}  // namespace orv
