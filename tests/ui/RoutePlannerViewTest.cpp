// The route planner in the running application, driven by the keyboard: the two systems typed
// into the searchable picker, a generic route, then a saved ship's; the campaign buttons (the
// date read back from the campaign file, the fuel paid, the map's outline moved), rutters drawn
// on the map, and the plan opened in its window. Also at the smallest and a large window size.

#include "core/campaign/CampaignList.h"
#include "core/campaign/CampaignTestData.h"
#include "core/map/scene/SceneColor.h"
#include "core/map/scene/StarMapSession.h"
#include "core/ships/SavedShipDesignsStore.h"
#include "core/travel/RouteFixtures.h"
#include "core/travel/tools/RoutePlannerSession.h"
#include "core/universe/UniverseStorage.h"
#include "core/universe/VelmariUniverse.h"
#include "core/util/FileIO.h"
#include "support/AppTestBase.h"
#include "ui/app/ContentUnavailableView.h"
#include "ui/app/ControlView.h"
#include "ui/app/DecimalNumberField.h"
#include "ui/app/WindowRegistry.h"
#include "ui/map/StarMapView.h"
#include "ui/regions/SystemsMenuPopup.h"
#include "ui/travel/RoutePlanWindow.h"
#include "ui/travel/RoutePlannerView.h"
#include "ui/travel/RouteResultsView.h"

#include <gtest/gtest.h>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>

namespace orv {
namespace {

using testing::hexAt;
using testing::Offers;
using testing::systemAt;

// Long enough to strain the layout at the minimum window size, and with a word in the middle that
// the search can find.
const std::string kLongName = "Alpha Prime of the Exceedingly Long-Named Reaches Beyond the Spinward Marches";

// Gives the first point of the first campaign-location path in the scene, or nothing when the
// scene has none. One point is enough to tell whether the outline has moved between two frames.
std::optional<MapPoint> outlineStart(const MapScene& scene) {
    for (const SceneItem& item : scene.items())
        if (const auto* path = std::get_if<ScenePath>(&item); path && path->role == SceneRole::campaignLocation)
            return scene.points(scene.subpaths(path->geometry).front()).front();
    return std::nullopt;
}

// Counts scene items by role whatever their kind; the generic lambda works because each
// alternative of the item variant has a role.
std::size_t rutterLines(const MapScene& scene) {
    std::size_t n = 0;
    for (const SceneItem& item : scene.items())
        n += std::visit([](const auto& i) { return i.role == SceneRole::rutterLine ? 1 : 0; }, item);
    return n;
}

struct RoutePlannerApp : testing::AppTestBase {
    RoutePlannerApp() : AppTestBase("orv-ui-routes") {}

    Uuid universeID;
    Uuid campaignID;

    // The order matters: the universe is written to disk and its ID stored as the last one used
    // before the application starts, so that it is the one opened. The campaign is added
    // afterwards because it takes its location from the loaded universe.
    void SetUp() override {
        auto universe = VelmariUniverse::make();
        universe->setName("Routes");
        // The first three systems lie two hexes apart in one column, so a jump-2 ship gets from
        // the first to Gamma by way of Beta. Zeta is out of jump-2 range of them all.
        universe->setData({systemAt(hexAt(1, 1), kLongName, Offers::refined), systemAt(hexAt(1, 3), "Beta", Offers::refined),
                           systemAt(hexAt(1, 5), "Gamma", Offers::unrefined), systemAt(hexAt(9, 9), "Zeta", Offers::refined)});
        Faction faction;
        faction.name = "Merchant Guild of the Long Name";
        universe->setFactions({faction});
        universeID = universe->id();
        UniverseStorage storage(root / "docs", scheduler, log);
        ASSERT_TRUE(storage.save(*universe));
        settings.setString(UniverseManager::kLastUniverseIDKey, universeID.toString());
        ASSERT_NO_FATAL_FAILURE(startApp());

        Campaign campaign;
        campaign.code = "ROUTE";
        campaign.name = "Trip";
        campaign.universeID = universeID;
        campaign.hex = app->manager().current()->data()[0];
        // The starting balance from which the fuel payment is later subtracted.
        campaign.commonCredits = 100;
        campaign.date.year = 1105;
        campaign.date.day = 10;
        // Kept so the helpers can find the campaign again after it has been handed over.
        campaignID = campaign.id;
        ASSERT_TRUE(app->gamemastering().insert(campaign).ok());
        app->gamemastering().setSelectedCampaignCode("ROUTE");
        settle();
    }

    // Goes through the navigation model as a user's choice would, then returns the screen it
    // produced, or null if that is of another type.
    RoutePlannerView* open() {
        main->controlView()->model().select(Destination::of(Destination::Kind::routePlanner));
        auto* view = qobject_cast<RoutePlannerView*>(main->controlView()->detailScreen());
        settle();
        return view;
    }
    // Looks the campaign up afresh, so it reflects the latest edit. It returns a reference, so a
    // value needed for a later comparison has to be copied first.
    const Campaign& campaign() { return *app->gamemastering().find(campaignID); }
    // Settles before reading so that pending work can reach the file. An unreadable file is
    // decoded as empty text, and a failed decode fails the expectation and yields a default
    // campaign instead of ending the test.
    Campaign campaignOnDisk() {
        settle();
        const auto text = readFile(app->gamemastering().campaignsPath());
        auto read = decodeCampaignList(text.ok() ? *text : std::string(), testing::readingAt());
        EXPECT_TRUE(read.ok());
        return read.ok() ? read->campaigns.toVector().front() : Campaign{};
    }
    // Space opens the picker from the focused button, the text narrows its list and Return takes
    // the match. A fatal assertion leaves only this helper, which is why callers wrap it in a
    // no-fatal-failure check.
    void choose(RoutePlannerView* view, QPushButton* button, const char* typed) {
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Space);
        SystemsMenuPopup* popup = view->systemsPopup();
        ASSERT_NE(popup, nullptr);
        QTest::keyClicks(popup->searchField(), typed);
        QTest::keyClick(popup->searchField(), Qt::Key_Return);
        settle();
    }
    // Matches the start of the label only, so the rest of the text may vary with the plan. Returns
    // null when no button fits, which press() turns into a failure.
    QPushButton* action(RoutePlannerView* view, const QString& starting) {
        for (QPushButton* button : view->results()->actionButtons())
            if (button->text().startsWith(starting))
                return button;
        return nullptr;
    }
    void press(QPushButton* button) {
        ASSERT_NE(button, nullptr);
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Space);
        settle();
    }
    // Replaces the planner as the detail screen, so a test finishes its planner checks before
    // calling this. The fixed view size keeps frames comparable whatever size the main window has.
    MapScene mapFrame() {
        main->controlView()->model().select(Destination::of(Destination::Kind::starmap));
        auto* map = qobject_cast<StarMapView*>(main->controlView()->detailScreen());
        EXPECT_NE(map, nullptr);
        map->session().setViewSize(1200, 900);
        settle();
        return map->session().buildFrame(app->gamemastering().selectedLocation(universeID), MapColors::groupLocation);
    }
};

TEST_F(RoutePlannerApp, PlansBooksAndRecordsARouteByKeyboard) {
    RoutePlannerView* view = open();
    ASSERT_NE(view, nullptr);
    main->resize(main->minimumSizeHint());
    EXPECT_EQ(view->fromButton()->toolTip(), "Select a system");
    EXPECT_EQ(view->results()->emptyState()->title(), "Choose Two Systems");

    // Lower case and from the middle of the name: the search must ignore case and match inside the
    // text.
    ASSERT_NO_FATAL_FAILURE(choose(view, view->fromButton(), "exceedingly"));
    EXPECT_EQ(view->session().start(), hexAt(1, 1));
    EXPECT_EQ(view->fromButton()->toolTip().toStdString(), kLongName + " (00-0101)");
    // Typed, not picked from a menu of every system: the popup's list follows the search.
    view->toButton()->setFocus();
    // Done step by step instead of with choose(), which settles at the end and would hide both the
    // narrowed list and the moment when planning is under way.
    QTest::keyClick(view->toButton(), Qt::Key_Space);
    SystemsMenuPopup* popup = view->systemsPopup();
    ASSERT_NE(popup, nullptr);
    QTest::keyClicks(popup->searchField(), "gam");
    EXPECT_EQ(popup->list()->model()->rowCount(), 1);
    // With only one end chosen there is nothing to plan yet; the Return that follows supplies the
    // second.
    EXPECT_TRUE(view->session().planning() == false);
    QTest::keyClick(popup->searchField(), Qt::Key_Return);
    // The plan runs on a worker: until it answers the results say so.
    EXPECT_TRUE(view->session().planning());
    EXPECT_TRUE(view->findChild<QLabel*>("planning")->isVisibleTo(view));
    settle();
    ASSERT_TRUE(view->results()->showsRoute());
    const QStringList stops = view->results()->stopTexts();
    ASSERT_GE(stops.size(), 4);
    EXPECT_EQ(stops.front().toStdString(), kLongName + "  \u00B7  00-0101");
    EXPECT_TRUE(view->findChildren<QLabel*>("costLine").isEmpty());  // generic: no costs

    // A thrust of 0 typed into the field: "No Route" with the reason; then back to a route.
    auto typeThrust = [&](const char* typed) {
        view->thrustField()->setFocus();
        // Selecting first makes the typed digit replace the old value instead of joining it, and
        // Return commits it.
        view->thrustField()->selectAll();
        QTest::keyClicks(view->thrustField(), typed);
        QTest::keyClick(view->thrustField(), Qt::Key_Return);
        settle();
    };
    // Measured while the route is still shown, as the yardstick for the smaller panel that
    // replaces it.
    const int routeHeight = view->results()->sizeHint().height();
    typeThrust("0");
    EXPECT_FALSE(view->results()->showsRoute());
    // The panel takes its own height, not the route's it replaced (it would sit far down).
    EXPECT_LT(view->results()->sizeHint().height(), routeHeight);
    EXPECT_TRUE(view->results()->emptyState()->isVisibleTo(view));
    EXPECT_EQ(view->results()->emptyState()->title(), "No Route");
    EXPECT_EQ(view->results()->emptyState()->description(),
              "No fuel-feasible route within jump-2 range (try enabling fuel scooping).");
    typeThrust("1");
    ASSERT_TRUE(view->results()->showsRoute());

    // Add Time: the date in the campaign file, read back.
    const UniverseDate before = campaign().date;
    // Read before the press, like the date above, so the expected result rests on the plan that
    // was on screen.
    const double seconds = view->session().plan()->totalSeconds;
    ASSERT_NO_FATAL_FAILURE(press(action(view, "Add Time")));
    // The campaign date moves in whole minutes, rounded to the nearest: 80 seconds add 1 minute
    // and 100 seconds add 2.
    const UniverseDate after = before.addingMinutes(static_cast<std::int64_t>(std::llround(seconds / 60)));
    EXPECT_EQ(campaign().date, after);
    EXPECT_EQ(campaignOnDisk().date, after);
    EXPECT_TRUE(view->findChild<QLabel*>("applyFeedback")->text().startsWith("Added "));

    // A saved ship: its fuel bought at the starports is paid from the common credits.
    ShipDesign design = testing::jumpShip(200, 2);
    SavedShipDesign saved;
    saved.shipName = "Beowulf";
    saved.design = design;
    saved = app->context().shipDesigns->save(saved);
    settle();
    press(view->specificButton());
    EXPECT_TRUE(view->session().useSpecificShip());
    // Switching to a specific ship without choosing one must ask for a ship, not keep offering the
    // generic route.
    EXPECT_EQ(view->session().planError(), "Select a ship to plan a route for.");
    QComboBox* ship = view->shipPicker();
    // One saved ship makes two entries, the first standing for no choice, so a single Down key
    // reaches the Beowulf.
    ASSERT_EQ(ship->count(), 2);
    ship->setFocus();
    QTest::keyClick(ship, Qt::Key_Down);
    settle();
    ASSERT_TRUE(view->session().plan());
    EXPECT_EQ(view->session().plan()->shipName, "Beowulf");
    EXPECT_TRUE(view->shipSummary()->text().startsWith("Jump-2 \u00B7 Thrust 1G"));
    const std::int64_t fuel = view->session().plan()->totalFuelCostCredits.value_or(0);
    // Rules out both a missing cost and a free trip; with 0 the balance check below would pass
    // even if nothing had been paid.
    ASSERT_GE(fuel, 1);
    ASSERT_NO_FATAL_FAILURE(press(action(view, "Pay Fuel")));
    // Checked in memory and then in the file, so a payment that was never saved is caught too. A
    // bill of 30 would leave 70.
    EXPECT_EQ(campaign().commonCredits, 100 - fuel);
    EXPECT_EQ(campaignOnDisk().commonCredits, 100 - fuel);

    // Set Location moves the map's outline to the destination.
    ASSERT_NO_FATAL_FAILURE(press(action(view, "Set Location")));
    EXPECT_EQ(campaign().hex->coordinates, hexAt(1, 5));
    // Noted here because the rutters created, the feedback text and the lines on the map must all
    // agree with it.
    const std::size_t legs = view->session().plan()->legs.size();

    // Create Routes: the faction chosen by keyboard, one rutter a leg, drawn on the map.
    QComboBox* faction = view->factionPicker();
    faction->setFocus();
    QTest::keyClick(faction, Qt::Key_Down);
    EXPECT_TRUE(view->createButton()->isEnabled());
    ASSERT_NO_FATAL_FAILURE(press(view->createButton()));
    // The universe began without rutters, so the total itself equals the number just created.
    EXPECT_EQ(app->manager().current()->rutters().size(), legs);
    EXPECT_EQ(view->createdLabel()->text().toStdString(), "Created " + std::to_string(legs) + " routes.");

    // Open in Window pins the plan and shows it.
    const RoutePlan shown = *view->session().plan();
    press(view->results()->openInWindowButton());
    ASSERT_TRUE(app->manager().current()->pinnedRoute());
    EXPECT_EQ(app->manager().current()->pinnedRoute()->stops.size(), shown.stops.size());
    QWidget* opened = app->windows().lastOpened();
    // The registry may hand back the route view itself or a window that contains it, so both are
    // tried.
    auto* window = qobject_cast<RoutePlanWindow*>(opened);
    if (!window && opened)
        window = opened->findChild<RoutePlanWindow*>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->showsRoute());

    // A large window shows it all; nothing was cut from the long name.
    main->resize(1600, 1000);
    QCoreApplication::processEvents();
    EXPECT_EQ(view->fromButton()->toolTip().toStdString(), kLongName + " (00-0101)");

    const MapScene frame = mapFrame();
    EXPECT_EQ(rutterLines(frame), legs);
    const std::optional<MapPoint> atDestination = outlineStart(frame);
    // Must hold a point, or the inequality at the end would compare against nothing.
    ASSERT_TRUE(atDestination);
    // Moves the campaign back to the first system, so the next frame should draw the outline
    // elsewhere than at Gamma.
    app->gamemastering().edit(campaignID, [&](Campaign& c) { c.hex = app->manager().current()->data()[0]; });
    settle();
    EXPECT_NE(outlineStart(mapFrame()), atDestination);
}

TEST_F(RoutePlannerApp, EmptyUniverseAndNoFactions) {
    // Empties the universe that SetUp loaded while the application is running, so the planner
    // opens with neither systems nor factions.
    app->manager().current()->setData({});
    app->manager().current()->setFactions({});
    settle();
    RoutePlannerView* view = open();
    ASSERT_NE(view, nullptr);
    // Asks about visibility relative to the view, so the answer does not depend on whether the
    // window itself is on screen.
    EXPECT_TRUE(view->noSystems()->isVisibleTo(view));
    EXPECT_FALSE(view->fromButton()->isVisibleTo(view));
    // Systems arrive: the planner shows; without factions the rutter section is the panel.
    app->manager().current()->setData({systemAt(hexAt(1, 1), "Alpha", Offers::refined)});
    settle();
    EXPECT_FALSE(view->noSystems()->isVisibleTo(view));
    // A single system is enough to bring the planner back, while the rutter section still waits
    // for a faction: the two empty states are independent.
    EXPECT_TRUE(view->noFactions()->isVisibleTo(view));
    EXPECT_EQ(view->noFactions()->description(),
              "Create a faction before saving routes \u2014 a route belongs to a faction.");
}

}  // namespace
}  // namespace orv
