// The "System Travel" window in the running application: its jump groups and transit, the
// custom thrust, a press that moves the selected campaign on, and the way there from the star
// map's card by keyboard.

#include "core/app/WindowCatalog.h"
#include "core/campaign/Gamemastering.h"
#include "core/map/scene/MapViewGeometry.h"
#include "core/map/scene/StarMapSession.h"
#include "core/model/HexLayout.h"
#include "core/travel/TravelTime.h"
#include "core/universe/UniverseManager.h"
#include "core/util/TextServices.h"
#include "ui/app/ControlView.h"
#include "ui/app/DecimalNumberField.h"
#include "ui/app/DecimalStepper.h"
#include "ui/app/MainWindow.h"
#include "ui/app/WindowRegistry.h"
#include "ui/map/StarMapCanvas.h"
#include "ui/map/StarMapOverlays.h"
#include "ui/map/StarMapView.h"
#include "ui/map/SystemOverlayCard.h"
#include "ui/travel/CustomThrustRow.h"
#include "ui/travel/SystemTravelWindow.h"
#include "ui/travel/TransitSection.h"
#include "ui/travel/TravelTimeGrid.h"
#include "core/travel/TravelFixtures.h"
#include "TravelCampaignFixture.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <cmath>

namespace orv {
namespace {

using testing::body;
using testing::hexOf;
using testing::star;

// A G2 V star, shown on the map.
Star g2(Orbits orbit, std::vector<WorldData> worlds) {
    Star s = star("", orbit, std::move(worlds));
    s.temperature = 2;
    return s;
}

HexData hexAt(std::int64_t column, std::int64_t row, std::string name, std::vector<Star> stars) {
    HexData h = hexOf(HexLayout::coordinatesFromGlobal(column, row), std::move(name), std::move(stars));
    h.starSystem.velmaris = true;
    h.starSystem.surveyed = true;
    return h;
}

// Far out at 2.8 AU: a size-8 world whose own 100 diameters govern (382 minutes at 1 G), a moon,
// and a belt.
HexData farOut() {
    HexData h = hexAt(0, 0, "Regina",
                      {g2(Orbits::starOrbitP, {body("Regina", Orbits::starOrbit5, PlanetOrbits::planetOrbit0, 8),
                                               body("", Orbits::starOrbit5, PlanetOrbits::planetOrbitA, 2),
                                               body("Belt", Orbits::starOrbit6, PlanetOrbits::planetOrbit0, 0,
                                                    WorldType::asteroidBelt)})});
    h.starSystem.stars[0].worlds[0].mainWorld = true;
    return h;
}

// Two stars, the companion's only body a belt: one group, under its star's heading.
HexData binary() {
    return hexAt(4, 2, "Binary",
                 {g2(Orbits::starOrbitP, {body("Inner", Orbits::starOrbit3, PlanetOrbits::planetOrbit0, 8)}),
                  g2(Orbits::starOrbit8, {body("Dust", Orbits::starOrbit1, PlanetOrbits::planetOrbit0, 0,
                                                 WorldType::asteroidBelt)})});
}

struct SystemTravelUi : testing::TravelCampaignFixture {
    SystemTravelUi() : TravelCampaignFixture("orv-ui-system-travel") {}

    void SetUp() override {
        TextServices::setLocale("en_US");
        ASSERT_NO_FATAL_FAILURE(startWithCampaign(8));
        universe().setData({farOut(), binary()});
    }
    std::string date() { return timestampString(campaigns().selectedCampaign()->date); }
    SystemTravelWindow* shown(QWidget* window) {
        if (!window)
            return nullptr;
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        auto* view = window->findChild<SystemTravelWindow*>();
        if (view)
            view->confirmationSound = [this] { ++sounds; };
        return view;
    }
    SystemTravelWindow* open(const GalacticCoordinates& at) {
        app->windows().open(windows::systemTravel, at);
        return shown(app->windows().lastOpened());
    }
    static QStringList rowTexts(TravelTimeGrid* grid, int row) {
        QStringList texts;
        for (int c = 0; QToolButton* cell = grid->cell(row, c); ++c)
            texts << cell->text();
        return texts;
    }

    int sounds = 0;
};

TEST_F(SystemTravelUi, ShowsJumpPointsAndTransitAndAddsATimeToTheCampaign) {
    SystemTravelWindow* view = open(farOut().coordinates);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->window()->windowTitle(), "System Travel");
    ASSERT_TRUE(view->showsSystem());
    EXPECT_EQ(view->systemName(), "Regina");
    EXPECT_EQ(view->subtitle(), "HEX 00-0101 \u00B7 08:00-001-1105 \u00B7 Travel times");
    EXPECT_FALSE(view->showsNoSurface());
    EXPECT_EQ(view->jumpHeadings(), QStringList{QString()});  // one star: no heading
    ASSERT_EQ(view->jumpGrids().size(), 1u);
    TravelTimeGrid* jumps = view->jumpGrids()[0];
    // Regina and its moon; the belt has no row.
    ASSERT_NE(jumps->cell(1, 0), nullptr);
    EXPECT_EQ(jumps->cell(2, 0), nullptr);
    EXPECT_EQ(rowTexts(jumps, 0).first(), "6h 22m");

    // The transit: the pickers name every body, the belt too, capitalised; the line does not.
    TransitSection* transit = view->transit();
    EXPECT_EQ(transit->fromPicker()->count(), 3);
    EXPECT_EQ(transit->toPicker()->currentText(), "\u21B3A \u00B7 Planet \u2014 2.8 AU");
    EXPECT_EQ(transit->distanceLine(), "Distance Regina \u2192 planet = 51,499 km");

    QToolButton* oneG = jumps->cell(0, 0);
    EXPECT_EQ(oneG->toolTip(), "Add this travel time to the campaign's current date");
    for (int press = 0; press < 3; ++press)
        oneG->click();
    EXPECT_EQ(date(), "03:06-002-1105");  // three times 382 minutes
    EXPECT_EQ(dateOnDisk(), "03:06-002-1105");
    EXPECT_EQ(sounds, 3);
    EXPECT_EQ(view->subtitle(), "HEX 00-0101 \u00B7 03:06-002-1105 \u00B7 Travel times");

    // Without a selected campaign nothing can be pressed, and the subtitle has no date.
    campaigns().setSelectedCampaignCode(std::nullopt);
    EXPECT_EQ(view->subtitle(), "HEX 00-0101 \u00B7 Travel times");
    EXPECT_FALSE(oneG->isEnabled());
    EXPECT_EQ(oneG->toolTip(), "Select a campaign to add this travel time");
    EXPECT_FALSE(transit->grid()->cell(0, 0)->isEnabled());
}

TEST_F(SystemTravelUi, TheCustomThrustChangesEveryTableAndOnlyTheStepperIsBounded) {
    SystemTravelWindow* view = open(farOut().coordinates);
    ASSERT_NE(view, nullptr);
    view->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(view->window()));
    DecimalNumberField* field = view->thrust()->field();
    DecimalStepper* stepper = view->thrust()->stepper();
    TravelTimeGrid* jumps = view->jumpGrids()[0];
    const auto type = [&](const QString& text) {
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    };
    type(QStringLiteral("2.5"));
    EXPECT_EQ(jumps->heading(6)->text(), "2.5G");
    EXPECT_EQ(view->transit()->grid()->heading(6)->text(), "2.5G");
    const double km = 100 * 8 * 1'609.344;
    EXPECT_EQ(rowTexts(jumps, 0).last(), QString::fromStdString(formatTravelTime(2 * std::sqrt(km * 1000 / (2.5 * 9.81)))));

    type(QStringLiteral("1"));
    stepper->setFocus();
    QTest::keyClick(stepper, Qt::Key_Up);
    EXPECT_EQ(field->text(), "1.5");
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(stepper, Qt::Key_Down);
    EXPECT_EQ(field->text(), "0.1");  // stops at the bottom
    type(QStringLiteral("20"));
    EXPECT_EQ(jumps->heading(6)->text(), "20G");  // typed beyond the stepper: kept
    QTest::keyClick(stepper, Qt::Key_Up);
    EXPECT_EQ(field->text(), "20");
    QTest::keyClick(stepper, Qt::Key_Down);
    EXPECT_EQ(field->text(), "12");
    type(QStringLiteral("0"));
    EXPECT_EQ(rowTexts(jumps, 0).last(), "\u2014");
    EXPECT_FALSE(jumps->cell(0, 6)->isEnabled());
}

TEST_F(SystemTravelUi, StarHeadingsFewBodiesNoSurfaceAndAHexThatGoes) {
    SystemTravelWindow* view = open(binary().coordinates);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->jumpHeadings(), QStringList{"A \u00B7 G2-V"});  // the belt's star has no group
    // Bodies in orbit order across the stars: the belt (0.4 AU) first. 19.6 − 0.4 − 1.0 AU apart.
    EXPECT_EQ(view->transit()->fromPicker()->currentText(), "B.1 \u00B7 Dust \u2014 0.4 AU");
    EXPECT_EQ(view->transit()->distanceLine(), "Distance B/1 \u00B7 Dust \u2192 A/3 \u00B7 Inner = 2,722,681,247 km");

    // Its one sized body goes: the message instead of the groups; a second belt keeps the transit.
    const Uuid id = universe().hexDataAt(binary().coordinates)->id;
    universe().edit<HexData>(id, [](HexData& h) {
        h.starSystem.stars[0].worlds[0].uwp.size = 0;
        h.starSystem.stars[0].worlds[0].type = WorldType::planetoidBelt;
    });
    EXPECT_TRUE(view->showsNoSurface());
    EXPECT_TRUE(view->jumpGrids().empty());
    EXPECT_FALSE(view->transit()->showsTooFewBodies());

    // One body left: both pickers name it, only the message shows.
    universe().edit<HexData>(id, [](HexData& h) { h.starSystem.stars.pop_back(); });
    EXPECT_TRUE(view->transit()->showsTooFewBodies());
    universe().remove<HexData>(id);
    EXPECT_FALSE(view->showsSystem());

    // Nowhere, or opened without a hex: "System Not Found".
    SystemTravelWindow* nowhere = open({4, 4, 1, 1});
    ASSERT_NE(nowhere, nullptr);
    EXPECT_FALSE(nowhere->showsSystem());
}

TEST_F(SystemTravelUi, FromTheStarMapCardToTheCampaignsDateByKeyboard) {
    main->resize(1200, 800);
    main->controlView()->model().select(Destination::of(Destination::Kind::starmap));
    auto* map = qobject_cast<StarMapView*>(main->controlView()->detailScreen());
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
    map->overlays()->beep = [] {};
    map->overlays()->selectionSound = [] {};
    StarMapCanvas* canvas = map->canvas();
    map->session().setViewSize(canvas->width(), canvas->height());
    const MapPoint p = toView(map->session().effectiveTransform(), mapCenterOfGlobal(0, 0));
    QTest::mouseClick(canvas, Qt::LeftButton, {},
                      QPoint(static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))));
    SystemOverlayCard* card = map->overlays()->card();
    ASSERT_NE(card, nullptr);
    ASSERT_EQ(card->title(), "Regina");

    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    card->travelButton()->setFocus();
    QTest::keyClick(card->travelButton(), Qt::Key_Space);
    QWidget* window = app->windows().window(windows::systemTravel, farOut().coordinates);
    ASSERT_NE(window, nullptr);
    SystemTravelWindow* view = shown(window);
    ASSERT_NE(view, nullptr);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));

    // Tab goes the way the window reads: the thrust field, its stepper, the first jump point's
    // 1 G cell.
    QToolButton* oneG = view->jumpGrids()[0]->cell(0, 0);
    view->thrust()->field()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), view->thrust()->stepper());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), oneG);
    QTest::keyClick(oneG, Qt::Key_Space);
    EXPECT_EQ(date(), "14:22-001-1105");
    EXPECT_EQ(dateOnDisk(), "14:22-001-1105");
    EXPECT_EQ(sounds, 1);
}

TEST_F(SystemTravelUi, TheSmallestAndALargeWindow) {
    SystemTravelWindow* view = open(farOut().coordinates);
    ASSERT_NE(view, nullptr);
    QWidget* window = view->window();
    window->resize(100, 100);
    QCoreApplication::processEvents();
    EXPECT_GE(window->width(), 520);
    EXPECT_GE(window->height(), 420);
    window->resize(1600, 1000);
    QCoreApplication::processEvents();
    auto* scroll = view->findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
    EXPECT_LT(view->jumpGrids()[0]->width(), 900);  // the grids keep their own width
}

}  // namespace
}  // namespace orv
