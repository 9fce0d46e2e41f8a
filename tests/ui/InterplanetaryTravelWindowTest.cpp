/*
 * Drives the interplanetary travel window through the real window registry, with two made-up star
 * systems and a campaign whose date the window can move forward. Hexes go into the open universe
 * first, then a window is opened for a hex and perhaps a starting body, and the checks read its
 * pickers, distance line and grid back as text. Clicks on the grid are followed through to the
 * campaign in memory and on disk. Edits to the universe are made behind the window's back to see
 * whether it follows them. The order matters, because the window is opened by coordinates and
 * looks its system up there.
 */
#include "core/app/WindowCatalog.h"
#include "core/campaign/Gamemastering.h"
#include "core/universe/UniverseManager.h"
#include "core/util/TextServices.h"
#include "ui/app/DecimalNumberField.h"
#include "ui/app/DecimalStepper.h"
#include "ui/app/WindowRegistry.h"
#include "ui/travel/InterplanetaryTravelWindow.h"
#include "ui/travel/TravelTimeGrid.h"
#include "TravelCampaignFixture.h"

#include <gtest/gtest.h>
#include <QComboBox>
#include <QLabel>
#include <QToolButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

namespace orv {
namespace {

constexpr GalacticCoordinates kRegina{0, 0, 19, 10};
constexpr GalacticCoordinates kBinary{0, 0, 3, 4};

// With the default satellite orbit this makes a planet. A moon is a world of its own in the same
// flat list: it repeats the sun orbit of its planet and adds a satellite orbit, as orbit 5 with C
// does below.
WorldData body(std::string name, Orbits orbit, PlanetOrbits satellite = PlanetOrbits::planetOrbit0,
               std::int64_t size = 8) {
    WorldData w;
    w.id = Uuid::random();
    w.name = std::move(name);
    w.sunOrbit = orbit;
    w.satelliteOrbit = satellite;
    w.uwp.size = size;
    return w;
}

Star star(Orbits orbit, std::vector<WorldData> worlds) {
    Star s;
    s.id = Uuid::random();
    s.orbit = orbit;
    s.temperature = 2;
    s.worlds = std::move(worlds);
    return s;
}

// Ids are random on each call, so two hexes built from the same arguments share coordinates but
// not identity. Tests that need an id must read it back from the universe.
HexData hexOf(GalacticCoordinates at, std::string name, std::vector<Star> stars) {
    HexData h;
    h.id = Uuid::random();
    h.coordinates = at;
    h.starSystem.id = Uuid::random();
    h.starSystem.name = std::move(name);
    h.starSystem.stars = std::move(stars);
    return h;
}

// Regina at orbit 3, an unnamed planet at 5 and its moon at C.
HexData regina() {
    // The order of the worlds counts: a later test takes the moon as worlds[2].
    return hexOf(kRegina, "Regina",
                 {star(Orbits::starOrbitP, {body("Regina", Orbits::starOrbit3), body("", Orbits::starOrbit5),
                                            body("", Orbits::starOrbit5, PlanetOrbits::planetOrbitC, 2)})});
}

HexData binary() {
    return hexOf(kBinary, "Binary",
                 {star(Orbits::starOrbitP, {body("Inner", Orbits::starOrbit0)}),
                  star(Orbits::starOrbit8, {body("Outer", Orbits::starOrbit1), body("Outer moon", Orbits::starOrbit1,
                                                                                     PlanetOrbits::planetOrbitA, 1)})});
}

// Holds the shared setup: a running app, a selected campaign and both systems in its universe. The
// sound counter lives here so that the window's callback can reach it from any test.
struct TravelWindowFixture : testing::TravelCampaignFixture {
    TravelWindowFixture() : TravelCampaignFixture("orv-ui-travel") {}

    void SetUp() override {
        // The expected texts use English digit grouping, as in 269,276,167, so the locale is fixed
        // before a window formats a number.
        TextServices::setLocale("en_US");
        // An ASSERT inside a helper ends just that helper; this wrapper also stops the setup when
        // the start failed.
        ASSERT_NO_FATAL_FAILURE(startWithCampaign(12));  // noon of day 1 in 1105
        universe().setData({regina(), binary()});
    }

    // Opens through the registry, so asking again for a target that is already open gives back the
    // same view. It returns null when no window or no travel view is found. The checks inside are
    // EXPECT, since ASSERT cannot be used in a function that returns a value.
    InterplanetaryTravelWindow* open(GalacticCoordinates at, std::optional<Uuid> from = std::nullopt) {
        app->windows().open(windows::interplanetaryTravel, InterplanetaryTravelTarget{at, from});
        QWidget* window = app->windows().lastOpened();
        if (!window)
            return nullptr;
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        auto* view = window->findChild<InterplanetaryTravelWindow*>();
        if (view)
            view->confirmationSound = [this] { ++sounds; };
        return view;
    }
    // Reads row 0 from the left until the grid has no more cells, so a changed number of columns
    // shows up as a list of another length.
    static QStringList cellTexts(const InterplanetaryTravelWindow* view) {
        QStringList texts;
        for (int c = 0; QToolButton* cell = view->grid()->cell(0, c); ++c)
            texts << cell->text();
        return texts;
    }
    int sounds = 0;
};

TEST_F(TravelWindowFixture, OpenedWithATargetItTimesTheTripAndAddsItToTheCampaign) {
    InterplanetaryTravelWindow* view = open(kRegina);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->window()->windowTitle(), "Interplanetary Travel");
    ASSERT_TRUE(view->showsSystem());
    EXPECT_EQ(view->systemName(), "Regina");
    EXPECT_EQ(view->subtitle(), "HEX 00-1910 \u00B7 12:00-001-1105 \u00B7 Interplanetary travel");
    EXPECT_EQ(view->fromPicker()->currentText(), "3 \u00B7 Regina \u2014 1.0 AU");
    EXPECT_EQ(view->toPicker()->currentText(), "5 \u00B7 Planet \u2014 2.8 AU");
    // The bodies lie 1.0 and 2.8 AU out, and 1.8 AU times 149,597,870.7 km gives this figure.
    EXPECT_EQ(view->distanceLine(), "Distance Regina \u2192 planet = 269,276,167 km");
    // Times shrink with the square root of the thrust: about 92 h at 1G becomes 92 / 2 = 46 h at
    // 4G. From the third cell to the fourth the format changes too, from days and hours (53 h is
    // 2d 5h) to hours and minutes. The seventh cell is the custom thrust, which starts at 1G and
    // so repeats the first.
    EXPECT_EQ(cellTexts(view),
              (QStringList{"3d 20h", "2d 17h", "2d 5h", "46h 1m", "41h 10m", "37h 35m", "3d 20h"}));
    EXPECT_EQ(view->grid()->heading(6)->text(), "1G");
    QToolButton* oneG = view->grid()->cell(0, 0);
    EXPECT_TRUE(oneG->isEnabled());
    EXPECT_EQ(oneG->toolTip(), "Add this travel time to the campaign's current date");

    QTest::mouseClick(oneG, Qt::LeftButton);
    // The label 3d 20h drops the minutes but the date does not: noon of day 1 plus 3 days, 20
    // hours and 3 minutes is 08:03 on day 5.
    EXPECT_EQ(timestampString(campaigns().selectedCampaign()->date), "08:03-005-1105");
    EXPECT_EQ(dateOnDisk(), "08:03-005-1105");
    EXPECT_EQ(view->subtitle(), "HEX 00-1910 \u00B7 08:03-005-1105 \u00B7 Interplanetary travel");
    EXPECT_EQ(sounds, 1);
    oneG->click();  // every press adds again, and sounds again
    // Another 3 days, 20:03 from 08:03 on day 5 runs past midnight to 04:06 on day 9.
    EXPECT_EQ(timestampString(campaigns().selectedCampaign()->date), "04:06-009-1105");
    EXPECT_EQ(sounds, 2);

    // Without a selected campaign the cells wait for one.
    campaigns().setSelectedCampaignCode(std::nullopt);
    EXPECT_EQ(view->subtitle(), "HEX 00-1910 \u00B7 Interplanetary travel");
    EXPECT_FALSE(oneG->isEnabled());
    EXPECT_EQ(oneG->toolTip(), "Select a campaign to add this travel time");
    QTest::mouseClick(oneG, Qt::LeftButton);
    EXPECT_EQ(sounds, 2);
}

TEST_F(TravelWindowFixture, BodiesAreChosenByKeyboardAndSectionHeadingsPassedOver) {
    InterplanetaryTravelWindow* view = open(kBinary);
    ASSERT_NE(view, nullptr);
    QComboBox* to = view->toPicker();
    // Sections: A with Inner, B with Outer and its moon.
    ASSERT_EQ(to->count(), 5);
    EXPECT_EQ(to->itemText(0), "A \u00B7 G2-V");
    EXPECT_EQ(to->currentText(), "B.1 \u00B7 Outer \u2014 0.4 AU");
    // This is 19 AU, although the pickers show 0.2 and 0.4 AU: those are measured from each body's
    // own star, while the distance also takes in the gap between the two stars.
    EXPECT_EQ(view->distanceLine(), "Distance A/0 \u00B7 Inner \u2192 B/1 \u00B7 Outer = 2,842,359,543 km");

    // Key presses reach the picker as a user's would once its window is active and it has the
    // focus.
    view->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(view->window()));
    to->setFocus();
    QTest::keyClick(to, Qt::Key_Down);
    EXPECT_EQ(to->currentText(), "B.\u21B3A \u00B7 Outer moon \u2014 0.4 AU");
    // The moon has the same distance as its planet, so the satellite orbit does not enter into it.
    EXPECT_EQ(view->distanceLine(), "Distance A/0 \u00B7 Inner \u2192 B/\u21B3A \u00B7 Outer moon = 2,842,359,543 km");
    QTest::keyClick(to, Qt::Key_Up);
    QTest::keyClick(to, Qt::Key_Up);  // past B's heading to Inner, the same body as From
    EXPECT_EQ(to->currentText(), "A.0 \u00B7 Inner \u2014 0.2 AU");
    EXPECT_EQ(view->distanceLine(), "Distance A/0 \u00B7 Inner \u2192 A/0 \u00B7 Inner = 0 km");
    // No distance means no travel time: the cell shows a dash and cannot be pressed, so the date
    // cannot be moved by an empty trip.
    EXPECT_EQ(cellTexts(view).first(), "\u2014");
    EXPECT_FALSE(view->grid()->cell(0, 0)->isEnabled());
    QTest::keyClick(to, Qt::Key_Up);  // A's heading cannot be chosen
    EXPECT_EQ(to->currentText(), "A.0 \u00B7 Inner \u2014 0.2 AU");
}

TEST_F(TravelWindowFixture, TheCustomThrustIsTypedOrSteppedAndOnlyTheStepperIsBounded) {
    InterplanetaryTravelWindow* view = open(kRegina);
    ASSERT_NE(view, nullptr);
    view->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(view->window()));
    DecimalNumberField* field = view->thrustField();
    EXPECT_EQ(field->text(), "1");
    // Selecting the old text first makes the typed text replace it, and Return commits it.
    const auto type = [&](const QString& text) {
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    };
    type(QStringLiteral("2.5"));
    EXPECT_EQ(view->grid()->heading(6)->text(), "2.5G");
    // 92 h divided by the square root of 2.5 is about 58 h, or 2d 10h.
    EXPECT_EQ(cellTexts(view).last(), "2d 10h");
    view->thrustStepper()->stepBy(1);
    EXPECT_EQ(field->text(), "3");
    // At 3G the custom column has to agree with the fixed 3G column, which is the third.
    EXPECT_EQ(cellTexts(view).last(), cellTexts(view)[2]);

    type(QStringLiteral("20"));  // above the stepper's range: taken
    EXPECT_EQ(view->grid()->heading(6)->text(), "20G");
    EXPECT_EQ(cellTexts(view).last(), "20h 35m");
    view->thrustStepper()->stepBy(1);  // nothing above 12 to step to
    EXPECT_EQ(field->text(), "20");
    // Stepping down from 20 lands on the stepper's upper bound of 12, not on 19.
    view->thrustStepper()->stepBy(-1);
    EXPECT_EQ(field->text(), "12");

    type(QStringLiteral("abc"));  // does not read: the thrust stays
    EXPECT_EQ(field->text(), "12");
    // These do read as numbers, unlike the text above, so they are taken and the custom column
    // goes blank. Minus zero is tried as well because it compares equal to zero.
    for (const QString& none : {QStringLiteral("-0"), QStringLiteral("0"), QStringLiteral("-3")}) {
        SCOPED_TRACE(none.toStdString());
        type(none);
        EXPECT_EQ(cellTexts(view).last(), "\u2014");
        EXPECT_FALSE(view->grid()->cell(0, 6)->isEnabled());
    }
}

TEST_F(TravelWindowFixture, FollowsItsOwnHexAndSaysWhenItIsGone) {
    InterplanetaryTravelWindow* view = open(kRegina);
    ASSERT_NE(view, nullptr);
    auto* entries = qobject_cast<QStandardItemModel*>(view->toPicker()->model());
    ASSERT_NE(entries, nullptr);
    // Refilling the picker resets its model. The spy catches a refill that ends on the same
    // choice, which the current index alone would not reveal.
    QSignalSpy refilled(entries, &QAbstractItemModel::modelReset);
    view->toPicker()->setCurrentIndex(2);
    // Setting the index in code does not send activated, which a combo box keeps for choices by
    // the user, so the test sends it.
    Q_EMIT view->toPicker()->activated(2);
    EXPECT_EQ(view->distanceLine(), "Distance Regina \u2192 planet = 269,276,167 km");

    // Another hex changes: nothing here moves.
    universe().edit<HexData>(universe().hexDataAt(kBinary)->id, [](HexData& h) { h.starSystem.name = "Elsewhere"; });
    EXPECT_EQ(refilled.count(), 0);
    // Its own hex changes: shown again, the choice kept.
    const Uuid id = universe().hexDataAt(kRegina)->id;
    universe().edit<HexData>(id, [](HexData& h) { h.starSystem.name = "Regina Prime"; });
    EXPECT_EQ(view->systemName(), "Regina Prime");
    EXPECT_EQ(view->toPicker()->currentIndex(), 2);
    universe().remove<HexData>(id);
    EXPECT_FALSE(view->showsSystem());
    // The new hex has another id but the same coordinates, so the window must find its system by
    // place and not by the id it knew before.
    universe().insert(regina());
    EXPECT_TRUE(view->showsSystem());
    EXPECT_EQ(view->systemName(), "Regina");
}

TEST_F(TravelWindowFixture, OneWindowPerTargetAndNoSystemWithoutOne) {
    InterplanetaryTravelWindow* first = open(kRegina);
    InterplanetaryTravelWindow* second = open(kBinary);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first->window(), second->window());
    EXPECT_EQ(second->systemName(), "Binary");
    // The target, hex and starting body together, is the key to a window.
    EXPECT_EQ(open(kRegina), first);  // raised, not opened again
    // The same hex from another body is another window, From on that body.
    const Uuid moon = universe().hexDataAt(kRegina)->starSystem.stars[0].worlds[2].id;
    InterplanetaryTravelWindow* fromMoon = open(kRegina, moon);
    ASSERT_NE(fromMoon, nullptr);
    EXPECT_NE(fromMoon, first);
    EXPECT_EQ(fromMoon->fromPicker()->currentText(), "\u21B3C \u00B7 Planet \u2014 2.8 AU");

    // No hex exists at these coordinates; the window still opens and says so by showing no system.
    InterplanetaryTravelWindow* nowhere = open({4, 4, 1, 1});
    ASSERT_NE(nowhere, nullptr);
    EXPECT_FALSE(nowhere->showsSystem());
    app->windows().open(windows::interplanetaryTravel);
    auto* withoutTarget = app->windows().lastOpened()->findChild<InterplanetaryTravelWindow*>();
    ASSERT_NE(withoutTarget, nullptr);
    EXPECT_FALSE(withoutTarget->showsSystem());

    // A system of one body: the message instead of pickers and grid.
    universe().insert(hexOf({0, 0, 9, 9}, "Lonely", {star(Orbits::starOrbitP, {body("Only", Orbits::starOrbit3)})}));
    InterplanetaryTravelWindow* lonely = open({0, 0, 9, 9});
    ASSERT_NE(lonely, nullptr);
    EXPECT_TRUE(lonely->showsTooFewBodies());
    // The picker may be hidden itself or through a parent, and either is accepted.
    EXPECT_TRUE(lonely->fromPicker()->isHidden() || !lonely->fromPicker()->isVisibleTo(lonely));
}

TEST_F(TravelWindowFixture, TheSmallestAndALargeWindow) {
    InterplanetaryTravelWindow* view = open(kRegina);
    ASSERT_NE(view, nullptr);
    QWidget* window = view->window();
    auto* scroll = view->findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    // The request is far below the minimum size, so the window has to stop at 520 by 320 or more.
    window->resize(100, 100);
    QCoreApplication::processEvents();
    EXPECT_GE(window->width(), 520);
    EXPECT_GE(window->height(), 320);
    // What does not fit scrolls; every cell stays inside the content.
    QWidget* content = scroll->widget();
    for (int c = 0; c < 7; ++c) {
        QToolButton* cell = view->grid()->cell(0, c);
        // Mapped into the scrolled content rather than the viewport, so a cell that is scrolled
        // out of sight still counts as inside.
        const QRect inContent(cell->mapTo(content, QPoint(0, 0)), cell->size());
        EXPECT_TRUE(content->rect().contains(inContent)) << c;
    }
    window->resize(1600, 1000);
    QCoreApplication::processEvents();
    EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
    // The content keeps to the top left, the grid its own width.
    EXPECT_LT(view->grid()->width(), 900);
    EXPECT_LT(view->grid()->mapTo(content, QPoint(0, 0)).y(), 400);
}

}  // namespace
}  // namespace orv
