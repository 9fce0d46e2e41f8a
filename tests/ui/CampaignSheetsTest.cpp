// The campaign sheets in the running application, opened from their host window: used from the
// keyboard alone, at their smallest and a large size, with long names, and read back from the
// files they wrote.

#include "core/campaign/CampaignList.h"
#include "core/campaign/Gamemastering.h"
#include "core/travellers/Traveller.h"
#include "core/universe/UniverseFile.h"
#include "core/universe/UniverseManager.h"
#include "core/universe/UniverseStorage.h"
#include "core/universe/VelmariUniverse.h"
#include "support/AppTestBase.h"
#include "support/TempFolder.h"
#include "ui/app/ContentUnavailableView.h"
#include "ui/app/WholeNumberField.h"
#include "ui/app/WrappingText.h"
#include "ui/campaign/CampaignSheetHost.h"
#include "ui/campaign/CampaignSheetParts.h"
#include "ui/campaign/CommonCreditsSheet.h"
#include "ui/campaign/EditCampaignSheet.h"
#include "ui/campaign/NewCampaignSheet.h"
#include "ui/campaign/NewPlayerSheet.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace orv {
namespace {

using testing::TempFolder;

// Checks the campaign sheets as a keyboard user meets them, from the host's button to the files on
// disk. The fixture saves two universes, starts the application on the first and shows a host
// window whose buttons open the sheets. Each test adds the campaigns and Travellers it needs,
// opens a sheet, types and tabs through it, then compares the live data, and often the saved
// files, with what was typed. Keys go to whichever widget has focus, so a sheet must be active
// before typing starts. This name, with its 200 trailing letters, strains the layouts.
const std::string kLongName = "The Long Reach of the Spinward Marches and Beyond " + std::string(200, 'x');

struct CampaignSheetsTest : testing::AppTestBase {
    CampaignSheetsTest() : AppTestBase("orv-campaign-sheets") {}

    // Both IDs are fixed before the application starts, so the universe files and the last-opened
    // setting can refer to them.
    Uuid home = Uuid::random();
    Uuid far = Uuid::random();
    std::unique_ptr<CampaignSheetHost> host;

    // The universes and the lastUniverseID setting must be in place before startApp(), which is
    // expected to open the home universe from them. The host comes last because it needs the
    // running application's context.
    void SetUp() override {
        saveUniverse(home, "Home");
        saveUniverse(far, kLongName);
        settings.setString("lastUniverseID", home.toString());
        ASSERT_NO_FATAL_FAILURE(startApp());
        ASSERT_EQ(app->manager().current()->id(), home);
        host = std::make_unique<CampaignSheetHost>(app->context());
        host->show();
        host->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(host.get()));
    }
    void TearDown() override {
        // The host was built on the application's context, so it is destroyed before the base
        // class tears the application down.
        host.reset();
        AppTestBase::TearDown();
    }
    void saveUniverse(const Uuid& id, const std::string& name) {
        // Writes through a storage of its own into the test's docs folder, which works before the
        // application exists.
        UniverseStorage storage(root / "docs", scheduler, log);
        auto universe = VelmariUniverse::make();
        universe->setId(id);
        universe->setName(name);
        ASSERT_TRUE(storage.save(*universe));
    }

    // Presses a host button and hands back the sheet it opened, shown and active.
    template <typename Sheet>
    Sheet* open(QPushButton* button) {
        // EXPECT is used here because the fatal ASSERT macros cannot be used in a function that
        // returns a value. Callers check the returned pointer for null themselves.
        EXPECT_TRUE(button->isEnabled());
        button->click();
        // The cast gives null both when no sheet opened and when a sheet of another type did.
        auto* sheet = qobject_cast<Sheet*>(host->openSheet());
        EXPECT_NE(sheet, nullptr);
        if (!sheet)
            return nullptr;
        EXPECT_EQ(sheet->windowModality(), Qt::WindowModal);
        EXPECT_TRUE(activate(sheet));
        return sheet;
    }
    // Tab reaches the two buttons of the button row, in the order they are laid out.
    static void expectTabThroughButtons(QPushButton* cancel, QPushButton* confirm) {
        // Platforms differ in which button comes first, so the expected order is taken from the
        // positions on screen. Global coordinates make the two comparable whatever their parents
        // are.
        const bool cancelFirst = cancel->mapToGlobal(QPoint(0, 0)).x() < confirm->mapToGlobal(QPoint(0, 0)).x();
        // Each call to tab() moves the focus, so these two checks must stay in this order; the
        // second starts from the button the first one reached.
        EXPECT_EQ(tab(), cancelFirst ? cancel : confirm);
        EXPECT_EQ(tab(), cancelFirst ? confirm : cancel);
    }
    // The sheet has the keyboard (a window-modal sheet counts as active with its parent).
    static bool activate(QWidget* sheet) {
        // The native window has to exist before windowHandle() can be used, so exposure is awaited
        // first. Activation is then requested and polled for, since the window system may grant it
        // later.
        if (!QTest::qWaitForWindowExposed(sheet))
            return false;
        sheet->windowHandle()->requestActivate();
        return QTest::qWaitFor([sheet] { return QApplication::activeWindow() == sheet; });
    }
    static QWidget* focused() { return QApplication::focusWidget(); }
    // Tab from the focused widget, then the widget that has the keyboard.
    static QWidget* tab() {
        QTest::keyClick(focused(), Qt::Key_Tab);
        return focused();
    }
    // Every player gets the same name, "Player", and is tied to one of the given Travellers. The
    // new campaign also becomes the selected one, so after several calls the sheets work on the
    // last one added.
    Uuid addCampaign(const std::string& code, std::vector<Uuid> travellers = {}, std::int64_t purse = 0) {
        Campaign c;
        c.name = "Campaign " + code;
        c.code = code;
        c.universeID = home;
        c.commonCredits = purse;
        for (const Uuid& t : travellers) {
            CampaignPlayer p;
            p.playerName = "Player";
            p.travellerID = t;
            c.players.push_back(p);
        }
        const Uuid id = c.id;
        {
            // The scope ends before settle(), so the insertion and the selection are complete by
            // then.
            auto scope = app->gamemastering().beginEdit();
            EXPECT_TRUE(app->gamemastering().insert(std::move(c)));
            app->gamemastering().setSelectedCampaignCode(code);
        }
        settle();
        return id;
    }
    // Inserts into whichever universe is open, which is home in the tests that call this, and
    // returns the ID because the object itself is moved away.
    Uuid addTraveller(const std::string& name, std::int64_t cash = 0) {
        Traveller t;
        t.name = name;
        t.cash = cash;
        const Uuid id = t.id;
        app->manager().current()->insert(std::move(t));
        settle();
        return id;
    }
    std::vector<Campaign> campaignsOnDisk() {
        // A file that cannot be decoded gives an empty list, so the callers' checks on size or
        // position fail instead of a bad result being read.
        auto read = decodeCampaignList(TempFolder::read(root / "data/OV_campaigns.json"), CampaignReading{});
        return read ? read->campaigns.toVector() : std::vector<Campaign>{};
    }
    // Every child widget of the sheet that is shown lies inside it.
    static void expectEverythingInside(QWidget* sheet) {
        for (QWidget* child : sheet->findChildren<QWidget*>()) {
            // Visibility is judged relative to the sheet. Children that are windows themselves,
            // such as popups, are skipped because they are not laid out inside it.
            if (!child->isVisibleTo(sheet) || child->isWindow())
                continue;
            // The search also finds nested widgets, whose own positions are relative to their
            // direct parents, so each one is mapped into the sheet's coordinates first.
            const QRect inSheet(child->mapTo(sheet, QPoint(0, 0)), child->size());
            EXPECT_TRUE(sheet->rect().contains(inSheet))
                << child->metaObject()->className() << " at " << inSheet.x() << "," << inSheet.y() << " "
                << inSheet.width() << "x" << inSheet.height();
        }
    }
};

TEST_F(CampaignSheetsTest, NewCampaignFromTheKeyboardInAnotherUniverse) {
    auto* sheet = open<NewCampaignSheet>(host->newCampaignButton());
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->windowTitle(), "New Campaign");
    EXPECT_FALSE(sheet->createButton()->isEnabled());
    EXPECT_TRUE(sheet->createButton()->isDefault());
    EXPECT_EQ(sheet->nameMessage()->text(), "Enter a name for the campaign.");
    EXPECT_EQ(sheet->codeMessage()->text(), "A four-letter code is required to identify the campaign.");

    EXPECT_EQ(focused(), sheet->nameField());
    // The outer spaces are there on purpose: the saved name is expected to be "Far Out" without
    // them.
    QTest::keyClicks(focused(), "  Far Out  ");
    EXPECT_EQ(tab(), sheet->codeField());
    // The field capitalises letters and drops the dash, so four keystrokes leave the three
    // characters AB1, one short of a valid code.
    QTest::keyClicks(focused(), "ab-1");
    EXPECT_EQ(sheet->codeField()->text(), "AB1");
    EXPECT_EQ(sheet->codeMessage()->text(), "Code must be exactly 4 characters");
    EXPECT_TRUE(sheet->codeMessage()->showsError());
    QTest::keyClick(focused(), Qt::Key_Return);  // Create is disabled: nothing happens
    EXPECT_TRUE(sheet->isVisible());
    // One place is left, so x completes the code as AB1X and the y and z that follow are ignored.
    QTest::keyClicks(focused(), "xyz");
    EXPECT_EQ(sheet->codeField()->text(), "AB1X");
    EXPECT_EQ(sheet->codeMessage()->text(), "");
    EXPECT_TRUE(sheet->createButton()->isEnabled());

    // The picker lists both universes by name and shows the open one; Down chooses the next.
    EXPECT_EQ(tab(), sheet->universePicker());
    ASSERT_EQ(sheet->universePicker()->count(), 2);
    EXPECT_EQ(sheet->universePicker()->currentText(), "Home");
    // Works for either order of the two rows. With Home first, Up stays put and Down reaches the
    // long name. With Home second, Up and Down return to Home, and the extra Up below selects the
    // long name.
    QTest::keyClick(focused(), Qt::Key_Up);
    QTest::keyClick(focused(), Qt::Key_Down);
    if (sheet->universePicker()->currentText() == "Home")
        QTest::keyClick(focused(), Qt::Key_Up);
    EXPECT_EQ(sheet->universePicker()->currentText().toStdString(), kLongName);
    EXPECT_EQ(tab(), sheet->descriptionField());
    QTest::keyClicks(focused(), "Beyond the rim.");
    // Also shows that Tab leaves the multi-line description instead of being typed into it.
    expectTabThroughButtons(sheet->cancelButton(), sheet->createButton());

    // Focus goes back to a single-line field because Return in the description would start a new
    // line, whereas here it triggers the default button.
    sheet->nameField()->setFocus();
    QTest::keyClick(focused(), Qt::Key_Return);
    EXPECT_FALSE(sheet->isVisible());
    settle();
    // Creating a campaign in another universe also opens that universe.
    EXPECT_EQ(app->manager().current()->id(), far);
    ASSERT_NE(app->gamemastering().selectedCampaign(), nullptr);
    EXPECT_EQ(app->gamemastering().selectedCampaign()->code, "AB1X");
    EXPECT_EQ(TempFolder::read(root / "data/OV_selectedCampaignCode.txt"), "AB1X");
    const auto onDisk = campaignsOnDisk();
    ASSERT_EQ(onDisk.size(), 1u);
    EXPECT_EQ(onDisk[0].name, "Far Out");
    EXPECT_EQ(onDisk[0].universeID, far);
    EXPECT_EQ(onDisk[0].description, "Beyond the rim.");
}

TEST_F(CampaignSheetsTest, EscapeCancelsEverySheetAndChangesNothing) {
    addCampaign("KEEP", {addTraveller("Kira", 40)}, 10);
    settle();
    // Taken after settle(), so that it holds the finished file; the comparison at the end is on
    // the whole text and would show any change a cancelled sheet had written.
    const std::string before = TempFolder::read(root / "data/OV_campaigns.json");
    for (QPushButton* button : {host->newCampaignButton(), host->editCampaignButton(), host->newPlayerButton(),
                                host->commonCreditsButton()}) {
        SCOPED_TRACE(button->text().toStdString());
        button->click();
        QWidget* sheet = host->openSheet();
        ASSERT_NE(sheet, nullptr);
        ASSERT_TRUE(activate(sheet));
        // Where the focus starts in a line edit, some text is typed so that Escape has an edit to
        // throw away.
        if (auto* line = qobject_cast<QLineEdit*>(focused()))
            QTest::keyClicks(line, "Typed");
        QTest::keyClick(focused(), Qt::Key_Escape);
        EXPECT_EQ(host->openSheet(), nullptr);
        settle();
    }
    EXPECT_EQ(TempFolder::read(root / "data/OV_campaigns.json"), before);
    EXPECT_EQ(app->gamemastering().campaigns().size(), 1u);
    EXPECT_EQ(app->gamemastering().campaigns().front().name, "Campaign KEEP");
}

TEST_F(CampaignSheetsTest, TheSheetsKeepTheirSizesAndFitAtTheSmallest) {
    // The long Traveller name fills the pickers just as the long universe name from SetUp does.
    addCampaign("SIZE", {addTraveller(kLongName)});
    struct Case {
        QPushButton* button;
        QSize minimum;
        QSize maximum;
    };
    const Case cases[] = {
        {host->newCampaignButton(), {600, 500}, {1200, 1200}},
        {host->editCampaignButton(), {600, 800}, {1200, 1200}},
        {host->newPlayerButton(), {500, 320}, {1000, 1000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button->text().toStdString());
        c.button->click();
        auto* sheet = qobject_cast<QDialog*>(host->openSheet());
        ASSERT_NE(sheet, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(sheet));
        EXPECT_EQ(sheet->minimumSize(), c.minimum);
        EXPECT_EQ(sheet->maximumSize(), c.maximum);
        EXPECT_LE(sheet->width(), c.maximum.width());  // a long universe or Traveller name does not widen it
        // Both limits are tried because content can be pushed out of a sheet that is too small,
        // and the wait lets the layout settle before positions are measured.
        sheet->resize(c.minimum);
        QTest::qWait(10);
        expectEverythingInside(sheet);
        sheet->resize(c.maximum);
        QTest::qWait(10);
        expectEverythingInside(sheet);
        sheet->reject();
        settle();
    }
    // The credits sheet is as tall as its content and 420 points wide inside.
    auto* credits = open<CommonCreditsSheet>(host->commonCreditsButton());
    ASSERT_NE(credits, nullptr);
    // Equal limits mean the sheet cannot be resized, so one check of its contents is enough.
    EXPECT_EQ(credits->minimumSize(), credits->maximumSize());
    expectEverythingInside(credits);
    credits->reject();
}

TEST_F(CampaignSheetsTest, EditCampaignLoadsAndSavesWithTheKeyboard) {
    const Uuid other = addCampaign("OTHR");
    // Gives the unselected campaign a name of its own, which the duplicate check further down runs
    // into.
    app->gamemastering().edit(other, [](Campaign& c) { c.name = "Core Route"; });
    // Added second, so this is the selected campaign that the sheet loads. Its lower-case code
    // must be shown and saved unchanged.
    const Uuid edited = addCampaign("spin");
    app->gamemastering().edit(edited, [&](Campaign& c) { c.universeID = Uuid::random(); });  // a deleted universe
    settle();
    auto* sheet = open<EditCampaignSheet>(host->editCampaignButton());
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->nameField()->text(), "Campaign spin");
    EXPECT_EQ(sheet->codeText()->text(), "spin");
    // No row matches the unknown universe, so nothing is selected and the placeholder shows its ID
    // instead. Saving is still allowed in that state.
    EXPECT_EQ(sheet->universePicker()->currentIndex(), -1);
    EXPECT_EQ(sheet->universePicker()->placeholderText().toStdString(),
              app->gamemastering().find(edited)->universeID->toString());
    EXPECT_TRUE(sheet->saveButton()->isEnabled());

    EXPECT_EQ(focused(), sheet->nameField());
    sheet->nameField()->selectAll();
    // Differs from "Core Route" in case and outer spaces, yet counts as the same name and blocks
    // saving.
    QTest::keyClicks(focused(), " core route ");
    EXPECT_EQ(sheet->nameMessage()->text(), "A campaign with this name already exists");
    EXPECT_FALSE(sheet->saveButton()->isEnabled());
    sheet->nameField()->selectAll();
    QTest::keyClicks(focused(), " Spinward Run ");
    EXPECT_TRUE(sheet->saveButton()->isEnabled());
    EXPECT_EQ(tab(), sheet->universePicker());
    EXPECT_EQ(tab(), sheet->descriptionField());
    QTest::keyClicks(focused(), "Notes.");
    expectTabThroughButtons(sheet->cancelButton(), sheet->saveButton());
    sheet->nameField()->setFocus();
    QTest::keyClick(focused(), Qt::Key_Return);
    EXPECT_FALSE(sheet->isVisible());
    settle();
    EXPECT_EQ(app->manager().current()->id(), home);  // the deleted universe opens nothing
    const auto onDisk = campaignsOnDisk();
    // The saved list keeps the order of insertion, so the edited campaign is at index 1.
    ASSERT_EQ(onDisk.size(), 2u);
    EXPECT_EQ(onDisk[1].name, "Spinward Run");
    EXPECT_EQ(onDisk[1].description, "Notes.");
    EXPECT_EQ(onDisk[1].code, "spin");
}

TEST_F(CampaignSheetsTest, AddPlayerWithANewTravellerFromTheKeyboard) {
    const Uuid kira = addTraveller("Kira");
    addTraveller("bob");
    addTraveller("Carl");
    addTraveller("");
    // One Traveller is on the roster from the start, so the picker must leave that one out.
    const Uuid campaign = addCampaign("SPIN", {kira});
    auto* sheet = open<NewPlayerSheet>(host->newPlayerButton());
    ASSERT_NE(sheet, nullptr);
    QComboBox* picker = sheet->travellerPicker();
    std::vector<std::string> rows;
    for (int i = 0; i < picker->count(); ++i)
        rows.push_back(picker->itemText(i).toStdString());
    EXPECT_EQ(rows, (std::vector<std::string>{"Choose\u2026", "Existing", "Unnamed Traveller", "Carl", "bob",
                                              "Create New Traveller\u2026"}));
    EXPECT_FALSE(sheet->newTravellerField()->isVisibleTo(sheet));
    EXPECT_FALSE(sheet->addButton()->isEnabled());

    EXPECT_EQ(focused(), sheet->playerNameField());
    QTest::keyClicks(focused(), "player");  // on the roster already, in another case
    EXPECT_EQ(sheet->nameMessage()->text(), "A player with this name already exists");
    sheet->playerNameField()->clear();
    QTest::keyClicks(focused(), " Dana ");
    // With the clash gone the message returns to its neutral hint, although the name has spaces
    // around it.
    EXPECT_EQ(sheet->nameMessage()->text(), "Enter the real person's name.");
    EXPECT_EQ(tab(), picker);
    QTest::keyClick(focused(), Qt::Key_End);  // "Create New Traveller…"
    EXPECT_EQ(picker->currentText(), "Create New Traveller\u2026");
    EXPECT_TRUE(sheet->newTravellerField()->isVisibleTo(sheet));
    // A player name alone is not enough here: the new Traveller needs a name before Add is
    // enabled.
    EXPECT_FALSE(sheet->addButton()->isEnabled());
    EXPECT_EQ(focused(), sheet->newTravellerField());  // choosing a new Traveller moves on to its name
    QTest::keyClicks(focused(), "Zara");
    EXPECT_TRUE(sheet->addButton()->isEnabled());
    expectTabThroughButtons(sheet->cancelButton(), sheet->addButton());
    sheet->newTravellerField()->setFocus();
    QTest::keyClick(focused(), Qt::Key_Return);
    EXPECT_FALSE(sheet->isVisible());
    settle();

    const auto& travellers = app->manager().current()->travellers();
    // Four Travellers were added above and the sheet made the fifth, placed last.
    ASSERT_EQ(travellers.size(), 5u);
    EXPECT_EQ(travellers.back().name, "Zara");
    const Campaign* c = app->gamemastering().find(campaign);
    ASSERT_EQ(c->players.size(), 2u);
    // The player name is stored as typed, spaces included, unlike a campaign name, which is
    // trimmed on saving.
    EXPECT_EQ(c->players.back().playerName, " Dana ");
    EXPECT_EQ(c->players.back().travellerID, travellers.back().id);
    // The Traveller and the roster entry live in different files, so both are read back to show
    // that neither side of the link was left unsaved.
    auto universe = loadUniverseFile(root / "docs/Universes" / (home.toString() + ".json"));
    ASSERT_TRUE(universe);
    EXPECT_NE((*universe)->find<Traveller>(travellers.back().id), nullptr);
    EXPECT_EQ(campaignsOnDisk().at(0).players.size(), 2u);
}

TEST_F(CampaignSheetsTest, CommonCreditsPoolAndDistributeFromTheKeyboard) {
    // No campaign exists yet, so the sheet opens with its placeholder in place of the pooling and
    // distributing sections.
    auto* empty = open<CommonCreditsSheet>(host->commonCreditsButton());
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->placeholder()->isVisibleTo(empty));
    EXPECT_FALSE(empty->sections()->isVisibleTo(empty));
    EXPECT_FALSE(empty->currentlyLine()->isVisibleTo(empty));
    QTest::keyClick(focused(), Qt::Key_Return);  // Done
    EXPECT_EQ(host->openSheet(), nullptr);
    settle();

    const Uuid a = addTraveller("Ann", 30);
    const Uuid b = addTraveller("Ben", 30);
    const Uuid c = addTraveller("Cy", 30);
    const Uuid campaign = addCampaign("CRED", {a, b, c}, 0);
    auto* sheet = open<CommonCreditsSheet>(host->commonCreditsButton());
    ASSERT_NE(sheet, nullptr);
    EXPECT_FALSE(sheet->placeholder()->isVisibleTo(sheet));
    EXPECT_EQ(sheet->currentlyLine()->text(), "Currently Cr0");
    EXPECT_EQ(sheet->poolCaption()->text(),
              "Collects the same amount from each of the 3 players and adds the total to Common Credits.");
    EXPECT_FALSE(sheet->poolButton()->isEnabled());
    EXPECT_TRUE(sheet->doneButton()->isDefault());

    EXPECT_EQ(focused(), sheet->poolField());
    sheet->poolField()->selectAll();
    QTest::keyClicks(focused(), "100");
    // 100 from each of 3 players makes 300.
    EXPECT_EQ(sheet->poolLine()->text(), "Total: Cr300");
    EXPECT_EQ(tab(), sheet->poolButton());
    QTest::keyClick(focused(), Qt::Key_Space);
    settle();
    // Pooling may take more than a Traveller has: 30 - 100 = -70.
    EXPECT_EQ(app->manager().current()->find<Traveller>(a)->cash, -70);
    EXPECT_EQ(app->gamemastering().find(campaign)->commonCredits, 300);
    EXPECT_EQ(sheet->currentlyLine()->text(), "Currently Cr300");
    EXPECT_EQ(sheet->poolField()->text(), "0");
    EXPECT_FALSE(sheet->poolLine()->isVisibleTo(sheet));

    // The pool button is disabled again, and the keyboard moves on to the next field.
    EXPECT_EQ(focused(), sheet->distributeField());
    sheet->distributeField()->selectAll();
    // 2 split among 3 is 0 each, so nothing would move and the button stays disabled even though
    // an amount was entered.
    QTest::keyClicks(focused(), "2");
    EXPECT_EQ(sheet->distributeLine()->text(), "Cr0 each (Cr2 remainder stays in Common Credits)");
    EXPECT_FALSE(sheet->distributeButton()->isEnabled());
    // The digits are added to the 2 already there, making 200: 66 each, or 198 in all, with 2 left
    // over.
    QTest::keyClicks(focused(), "00");  // 200 among 3
    EXPECT_EQ(sheet->distributeLine()->text(), "Cr66 each (Cr2 remainder stays in Common Credits)");
    EXPECT_EQ(tab(), sheet->distributeButton());
    QTest::keyClick(focused(), Qt::Key_Space);
    settle();
    // -70 + 66 = -4 for each player, and the purse gives up the 198 actually handed out, not the
    // 200 typed: 300 - 198 = 102.
    EXPECT_EQ(app->manager().current()->find<Traveller>(b)->cash, -4);
    EXPECT_EQ(sheet->currentlyLine()->text(), "Currently Cr102");
    EXPECT_EQ(campaignsOnDisk().at(0).commonCredits, 102);
    auto universe = loadUniverseFile(root / "docs/Universes" / (home.toString() + ".json"));
    ASSERT_TRUE(universe);
    EXPECT_EQ((*universe)->find<Traveller>(c)->cash, -4);

    // A sum past the 64-bit range says so under its field and moves nothing.
    sheet->poolField()->setFocus();
    sheet->poolField()->selectAll();
    // The largest signed 64-bit value fits in the field by itself; it is the total for 3 players
    // that goes out of range.
    QTest::keyClicks(focused(), "9223372036854775807");
    EXPECT_EQ(sheet->poolLine()->text(), "That amount is too large.");
    EXPECT_FALSE(sheet->poolButton()->isEnabled());

    // The disabled pool button cannot take focus, so Tab goes straight from the pool field to the
    // distribute field.
    EXPECT_EQ(tab(), sheet->distributeField());
    EXPECT_EQ(tab(), sheet->distributeButton()->isEnabled() ? sheet->distributeButton() : sheet->doneButton());
    QTest::keyClick(focused(), Qt::Key_Return);
    EXPECT_EQ(host->openSheet(), nullptr);
}

}  // namespace
}  // namespace orv
