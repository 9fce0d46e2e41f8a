// The campaign screen's controls panel, driven by the keyboard: the grid and its Holiday cell,
// the chevrons, rounding, a step over the year's end, the pickers, the travel state and its hours,
// berthing, the windows of the world row and the cheat sheet's width.

#include "core/app/WindowCatalog.h"
#include "core/campaign/screen/CampaignControls.h"
#include "core/campaign/screen/CampaignScreenFixture.h"
#include "core/model/Star.h"
#include "core/systems/WorldInfoTarget.h"
#include "core/travel/InterplanetaryTravelTarget.h"
#include "core/util/RandomSource.h"
#include "ui/app/AppContext.h"
#include "ui/app/DecimalNumberField.h"
#include "ui/app/WindowRegistry.h"
#include "ui/campaign/CalendarBlockView.h"
#include "ui/campaign/CampaignControlsPanel.h"
#include "ui/campaign/ChevronField.h"
#include "ui/campaign/MonthGridView.h"
#include "ui/campaign/TimeButtonsView.h"
#include "ui/campaign/TravelBlockView.h"
#include "ui/campaign/TravelStatePicker.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace orv::test {
namespace {

// A system with one star, a main world and its moon, enough to fill both the planet and the
// satellite picker. The moon has no name, so the panel has to label it by its type.
HexData reginaHex() {
    HexData hex;
    hex.id = Uuid::random();
    hex.coordinates = {0, 0, 19, 10};
    hex.starSystem.name = "Regina";
    Star star;
    WorldData main;
    main.id = Uuid::random();
    main.name = "Regina";
    main.mainWorld = true;
    main.sunOrbit = Orbits::starOrbit3;
    main.uwp.size = 7;
    main.uwp.starport = Starport::typeB;
    // The copy keeps the main world's star orbit, which ties the moon to its planet. The id, name,
    // main world flag and starport come along too and are replaced below; two worlds with one id
    // could not be told apart.
    WorldData moon = main;
    moon.id = Uuid::random();
    moon.name = "";
    moon.mainWorld = false;
    moon.satelliteOrbit = PlanetOrbits::planetOrbitB;
    moon.uwp.starport = Starport::typeX;
    star.worlds = {main, moon};
    hex.starSystem.stars = {star};
    return hex;
}

struct ControlsPanel : CampaignScreenTest {
    WindowRegistry windows;
    AppContext context;
    std::unique_ptr<CampaignControlsPanel> panel;
    std::optional<WorldInfoTarget> worldInfoOpened;
    std::optional<InterplanetaryTravelTarget> calculatorOpened;
    int wikiOpened = 0;
    HexData hex = reginaHex();

    void SetUp() override {
        CampaignScreenTest::SetUp();
        // The target may be null, so the optional stays empty when the window is opened without
        // one, and a test can tell the two apart.
        windows.setContent(windows::worldInfo, [this](const WorldInfoTarget* t) {
            if (t)
                worldInfoOpened = *t;
            return new QLabel;
        });
        windows.setContent(windows::interplanetaryTravel, [this](const InterplanetaryTravelTarget* t) {
            if (t)
                calculatorOpened = *t;
            return new QLabel;
        });
        windows.setContent(windows::travellerWiki, [this] {
            ++wikiOpened;
            return new QLabel;
        });
        context.windows = &windows;
        context.manager = manager.get();
        context.gamemastering = nullptr;
        // The universe and the campaign get the same hex, ids included, so the world ids that the
        // buttons pass on can be compared with the fixture's own copy.
        universe().setData({hex});
        Campaign c = campaign("A", universe().id());
        // Day 2 is the first day after the Holiday, so one cell to the left lies the special case.
        // The minute 34 leaves the rounding something to change.
        c.date = UniverseDate{Uuid::random(), 2, 1105, 12, 34};
        c.hex = hex;
        c.orbit = Orbits::starOrbit3;
        c.travelState = TravelState::docked;
        c.commonCredits = 5000;
        useCampaigns({c});
        show();
        // Built last, because it takes the filled context and the session by reference.
        panel = std::make_unique<CampaignControlsPanel>(context, *session);
        panel->resize(1000, 700);
        panel->show();
        QApplication::setActiveWindow(panel.get());
    }
    void TearDown() override {
        // The panel goes before the base class tears down, since it was built on the session.
        panel.reset();
        for (QWidget* w : QApplication::topLevelWidgets())
            w->close();
        // No event loop runs between tests, so widgets that wait for deleteLater() are deleted
        // here by hand instead of lingering into the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        CampaignScreenTest::TearDown();
    }
    // Focuses `widget` and presses Space on it, as the keyboard alone would.
    static void press(QWidget* widget) {
        widget->setFocus(Qt::TabFocusReason);
        QTest::keyClick(widget, Qt::Key_Space);
    }
    CalendarBlockView& calendar() { return *panel->calendar(); }
    TravelBlockView& travel() { return *panel->travelBlock(); }
};

TEST_F(ControlsPanel, TheGridTheChevronsAndTheHolidayCellSetTheDay) {
    MonthGridView* grid = calendar().grid();
    EXPECT_TRUE(grid->showsHoliday());
    EXPECT_EQ(calendar().weekdayBadge()->text(), "Wonday");
    press(grid->cellOf(1));
    EXPECT_EQ(selected().date.day, 1);
    EXPECT_EQ(selected().lastFeedback, "Day set to 1 (Holiday).");
    EXPECT_EQ(calendar().weekdayBadge()->text(), "Holiday");

    press(calendar().dayField()->backButton());  // day 365 of 1104
    // One step back from day 1 crosses into the year before. The grid follows to that year's last
    // month, which has no Holiday cell, and the caption stays "Month" because the grid shows the
    // month of the date.
    EXPECT_EQ(selected().date.year, 1104);
    EXPECT_EQ(calendar().dayField()->value(), "365");
    EXPECT_EQ(calendar().yearField()->value(), "1104");
    EXPECT_FALSE(grid->showsHoliday());
    EXPECT_EQ(calendar().monthField()->caption(), "Month");

    // Browsing back a month moves only the grid, and the middle button brings it back.
    press(calendar().monthField()->backButton());
    EXPECT_EQ(calendar().monthField()->caption(), "Month displayed");
    EXPECT_EQ(selected().date.day, 365);
    press(calendar().monthField()->valueButton());
    EXPECT_EQ(calendar().monthField()->caption(), "Month");

    // Day 340 lies in the last month, days 338 to 365, which the grid shows again after the
    // return.
    press(grid->cellOf(340));
    EXPECT_EQ(selected().date.day, 340);
    EXPECT_EQ(selected().lastFeedback, "Day set to 340.");
}

TEST_F(ControlsPanel, RoundingAndAMonthOverTheYearsEnd) {
    press(calendar().clockButton());
    EXPECT_EQ(selected().date.minute, 30);
    EXPECT_EQ(calendar().clockButton()->text(), "Time && Date: 12:30-002-1105");  // "&" shown as written
    // The date is changed behind the panel's back, so the next step must start from the stored
    // campaign and not from a day the panel remembers.
    campaigns->edit(selected().id, [](Campaign& c) { c.date.day = 340; });
    // A month is 28 days: 340 + 28 = 368, less the 365 days of 1105 gives day 3 of 1106, in week
    // 1.
    press(panel->timeButtons()->stepButtons().front());  // "+1M"
    EXPECT_EQ(selected().date.year, 1106);
    EXPECT_EQ(selected().date.day, 3);
    EXPECT_EQ(calendar().weekBadge()->text(), "1");
}

TEST_F(ControlsPanel, PickersStateAndHoursByKeyboard) {
    TravelBlockView& t = travel();
    EXPECT_FALSE(t.planetBox()->isHidden());
    EXPECT_FALSE(t.satelliteBox()->isHidden());
    EXPECT_FALSE(t.worldRow()->isHidden());
    EXPECT_EQ(t.planetButton()->text(), "Regina <3>");

    // The satellite menu: the moon (unnamed: its type) chosen with the arrow keys.
    t.satelliteButton()->setFocus();
    // Armed before the key press, because a menu that runs its own event loop would not let
    // keyClick() return until it closes; the timer fires inside that loop. A failed ASSERT leaves
    // only the lambda, so the test goes on and the orbit check below fails too.
    QTimer::singleShot(0, [] {
        QWidget* menu = QApplication::activePopupWidget();
        ASSERT_NE(menu, nullptr);
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    QTest::keyClick(t.satelliteButton(), Qt::Key_Space);
    QApplication::processEvents();
    EXPECT_EQ(selected().planetOrbit, PlanetOrbits::planetOrbitB);
    EXPECT_EQ(t.satelliteButton()->text(), "Planet (B)");

    press(t.statePicker()->segment(TravelState::hyperspace));
    EXPECT_EQ(selected().travelState, TravelState::hyperspace);
    // Entering hyperspace drops the campaign's hex, so the system reads "Undefined" and the world
    // controls give way to the hours field.
    EXPECT_FALSE(selected().hex);
    EXPECT_FALSE(t.worldRow()->isVisible());
    ASSERT_TRUE(t.hoursField()->isVisible());
    EXPECT_FALSE(t.planetBox()->isVisible());
    EXPECT_EQ(t.systemButton()->text(), "Undefined");

    QLineEdit* hours = t.hoursField();
    hours->setFocus();
    hours->selectAll();
    // 1e999 is beyond the range of a double, about 1.8e308. The stored hours must stay 0 and not
    // become infinite.
    QTest::keyClicks(hours, "1e999");
    QTest::keyClick(hours, Qt::Key_Return);
    EXPECT_EQ(selected().hoursToLocation, 0);
    // The selection makes the typed digits replace whatever text the field still shows, instead of
    // adding to it.
    hours->selectAll();
    QTest::keyClicks(hours, "150.5");
    QTest::keyClick(hours, Qt::Key_Return);
    EXPECT_EQ(selected().hoursToLocation, 150.5);

    // Leaving hyperspace clears the 150.5 hours just entered, so no stale time is carried into
    // transit.
    press(t.statePicker()->segment(TravelState::transit));
    EXPECT_EQ(selected().hoursToLocation, 0);
    EXPECT_FALSE(t.hoursField()->isVisible());
}

TEST_F(ControlsPanel, BerthingAndTheWindowsOfTheWorldRow) {
    TravelBlockView& t = travel();
    EXPECT_EQ(t.berthingButton()->text(), "Berthing Fees");
    {
        // The block limits the scripted dice to this one press. With a 4 the fee is Cr2000, which
        // takes the credits from 5000 to 3000 and then shows on the button.
        ScriptedRandom dice;
        dice.ints({4});
        press(t.berthingButton());
    }
    EXPECT_EQ(selected().commonCredits, 3000);
    EXPECT_EQ(t.berthingButton()->text(), "Berthing Fees (Cr2000)");
    press(t.worldInfoButton());
    ASSERT_TRUE(worldInfoOpened);
    // No satellite is chosen, so the windows are opened for the planet itself, the first world of
    // the star.
    EXPECT_EQ(worldInfoOpened->worldID, hex.starSystem.stars[0].worlds[0].id);
    EXPECT_EQ(t.wikiButton()->toolTip(), "Look up Regina in the Traveller Wiki.");
    press(t.wikiButton());
    EXPECT_EQ(wikiOpened, 1);
    press(t.calculatorButton());
    ASSERT_TRUE(calculatorOpened);
    EXPECT_EQ(calculatorOpened->coordinates, hex.coordinates);
    EXPECT_EQ(calculatorOpened->fromWorldID, hex.starSystem.stars[0].worlds[0].id);

    press(t.statePicker()->segment(TravelState::orbit));
    EXPECT_FALSE(t.berthingButton()->isEnabled());
}

TEST_F(ControlsPanel, TheCheatSheetStandsOnlyAboveElevenHundredElevenPoints) {
    // The limit is exclusive: at 1111 the sheet is hidden, at 1112 it shows.
    panel->resize(1111, 700);
    QApplication::processEvents();
    EXPECT_FALSE(panel->showsCheatSheet());
    panel->resize(1112, 700);
    QApplication::processEvents();
    EXPECT_TRUE(panel->showsCheatSheet());
    // Width alone is not enough: switched off in the session, the sheet stays away even though the
    // panel is still 1112 wide.
    session->toggleTravelCheatSheet();
    EXPECT_FALSE(panel->showsCheatSheet());
    panel->resize(300, 700);  // small: nothing breaks
    QApplication::processEvents();
}

}  // namespace
}  // namespace orv::test
