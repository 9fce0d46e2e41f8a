/*
 * Tests the window that shows a universe's pinned route, through the running application rather
 * than a bare widget. A route is either planned from a sector file or built by hand, then pinned
 * on the current universe; the tests compare the window's row model, header texts and empty state
 * with that plan. The fixture starts the application, opens the window through its registry and
 * can plan on a worker. The pin is the only link between plan and window, so pinning again or
 * switching universe must change what is shown.
 */
#include "core/app/WindowCatalog.h"
#include "core/sectors/ImportedWorld.h"
#include "core/sectors/SecImport.h"
#include "core/travel/RoutePlanSheet.h"
#include "core/travel/TravelTime.h"
#include "core/travel/tools/RoutePlanner.h"
#include "core/universe/UniverseManager.h"
#include "core/util/TextServices.h"
#include "support/AppTestBase.h"
#include "ui/app/ContentUnavailableView.h"
#include "ui/app/QtScheduler.h"
#include "ui/app/QtTaskRunner.h"
#include "ui/app/WindowRegistry.h"
#include "ui/travel/RoutePlanWindow.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QListView>
#include <QPointer>
#include <QStandardItemModel>
#include <QTest>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace orv {
namespace {

// Reads a whole file from the shared sectors folder; the environment variable wins over the folder
// compiled in. A failed open is only a non-fatal expectation here, because a fatal assertion
// cannot sit in a function that returns a value, so the caller must still check for empty text.
std::string sharedSectorFile(const std::string& name) {
    const char* folder = std::getenv("ORV_SHARED_DATA_DIR");
    const std::filesystem::path path = std::filesystem::path(folder ? folder : ORV_SHARED_DATA_DIR) / "sectors" / name;
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in.good()) << "Cannot read " << path << " (set ORV_SHARED_DATA_DIR to the folder of sectors/)";
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct RoutePlanWindowFixture : testing::AppTestBase {
    RoutePlanWindowFixture() : AppTestBase("orv-ui-route-plan") {}

    // The locale is set before the application starts because the tests compare English texts
    // literally.
    void SetUp() override {
        TextServices::setLocale("en_US");
        ASSERT_NO_FATAL_FAILURE(startApp());
    }
    // Looks up the current universe at each call, so after a switch the same expression means the
    // new one. Needs an open universe, since the pointer is dereferenced unchecked.
    VelmariUniverse& universe() { return *app->manager().current(); }

    // Returns the route view nested inside the opened window, or null when no window opened or it
    // holds no such view; callers assert on the result before using it.
    RoutePlanWindow* open() {
        app->windows().open(windows::routePlan);
        QWidget* window = app->windows().lastOpened();
        if (!window)
            return nullptr;
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        return window->findChild<RoutePlanWindow*>();
    }

    // The plan of `request` as the route planner screen makes it: on the application's own
    // kind of worker, delivered on the main thread.
    std::optional<RoutePlan> planOnAWorker(const RouteRequest& request) {
        QtScheduler mainThread;
        QtTaskRunner runner(mainThread, log);
        // Kept apart from the result because an empty optional is also a valid answer: no route
        // found. The flag alone tells "answered" from "still waiting".
        bool delivered = false;
        std::optional<RoutePlan> result;
        TaskHandle task = runner.run([request](const CancelToken& cancel) { return RoutePlanner::plan(request, cancel); },
                                     [&](std::optional<RoutePlan> plan) {
                                         result = std::move(plan);
                                         delivered = true;
                                     },
                                     app->manager().whileOpen(app->manager().current()));
        QElapsedTimer timer;
        timer.start();
        // The answer arrives through the main thread's event loop, so the loop has to pump events
        // instead of sleeping. Ten seconds bound the wait, and a timeout then fails the
        // expectation below rather than hanging the run.
        while (!delivered && timer.elapsed() < 10'000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        EXPECT_TRUE(delivered);
        runner.shutdown();
        return result;
    }

    // Collects one role's text from top to bottom, so a whole column can be compared with a list
    // in a single expectation.
    static QStringList column(const QStandardItemModel* rows, int role) {
        QStringList texts;
        for (int r = 0; r < rows->rowCount(); ++r)
            texts << rows->item(r)->data(role).toString();
        return texts;
    }
};

TEST_F(RoutePlanWindowFixture, WithoutAPinnedRouteItAsksForOne) {
    RoutePlanWindow* view = open();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->showsRoute());
    EXPECT_EQ(view->emptyState()->title(), "No Route");
    EXPECT_EQ(view->emptyState()->symbol(), "point.topleft.down.to.point.bottomright.curvepath");
    EXPECT_EQ(view->emptyState()->description(), "Plan a route and press \"Open in Window\" to see it here.");
    EXPECT_EQ(view->stopRows()->rowCount(), 0);
}

// A published sector, a jump-2 route planned on a worker, pinned: the window shows its stops and
// legs, follows the next pin, and a universe without a pin shows the empty state again.
TEST_F(RoutePlanWindowFixture, APlannedRouteFromAnImportedSectorFollowsThePinAndTheUniverse) {
    const std::string text = sharedSectorFile("Tsadra.sec");
    ASSERT_FALSE(text.empty());
    const auto worlds = TravellerMapImporter::parseSectorWorlds(text, 0, 0);
    ASSERT_GT(worlds.size(), 20u);
    fillSecUniverse(universe(), worlds, {}, SectorInfo{0, 0, "Tsadra", "Tsad"});
    const SharedRecords<HexData> systems = universe().data();

    // From the first system to the one reached in the most jumps at jump-2 (planned here first,
    // only to choose the ends).
    RouteRequest request;
    request.systems = systems;
    request.start = systems[0].coordinates;
    request.jumpRating = 2;
    request.canScoop = true;
    request.thrustG = 1;
    // Starts at 0 so that the first reachable system with a jump is taken. The strict comparison
    // in the loop keeps the earliest of equals: jump counts 1, 3, 3 choose the second system.
    std::int64_t mostJumps = 0;
    GalacticCoordinates farthest{};
    GalacticCoordinates nearest{};
    // Index 0 is the start itself, so probing begins at 1. Systems that cannot be reached give no
    // plan and are skipped.
    for (std::size_t i = 1; i < systems.size(); ++i) {
        RouteRequest probe = request;
        probe.end = systems[i].coordinates;
        const auto plan = RoutePlanner::plan(probe);
        if (!plan)
            continue;
        // Column 0 marks "nothing found yet", so only the first system one jump away is kept. The
        // assertion after the loop relies on the same marker.
        if (plan->totalJumps == 1 && nearest.column == 0)
            nearest = probe.end;
        if (plan->totalJumps > mostJumps) {
            mostJumps = plan->totalJumps;
            farthest = probe.end;
        }
    }
    request.end = farthest;
    ASSERT_GE(mostJumps, 3) << "the sector should hold a route of several jumps";
    ASSERT_NE(nearest.column, 0);

    const std::optional<RoutePlan> plan = planOnAWorker(request);
    ASSERT_TRUE(plan);
    // The worker must reach the same jump count as the direct call that chose the destination.
    ASSERT_EQ(plan->totalJumps, mostJumps);
    universe().setPinnedRoute(plan);

    RoutePlanWindow* view = open();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->showsRoute());
    const QStandardItemModel* rows = view->stopRows();
    ASSERT_EQ(rows->rowCount(), static_cast<int>(plan->stops.size()));
    const std::string unit(distanceUnit(universe().usesTravellerTechLevels()));
    for (std::size_t i = 0; i < plan->stops.size(); ++i) {
        SCOPED_TRACE(i);
        const RouteStop& stop = plan->stops[i];
        const QString title = rows->item(static_cast<int>(i))->text();
        EXPECT_EQ(title.toStdString(), stop.systemName + "  \u00B7  " + universe().locationLabel(stop.coordinates));
        const QString leg = rows->item(static_cast<int>(i))->data(RoutePlanWindow::legRole).toString();
        // There is one leg fewer than stops, and row i carries the leg leaving stop i. With 4
        // stops, rows 0 to 2 read legs 0 to 2, and row 3 has an empty leg and names the
        // destination; reading a leg there would run past the end.
        if (i + 1 == plan->stops.size()) {
            EXPECT_TRUE(leg.isEmpty());
            EXPECT_TRUE(rows->item(static_cast<int>(i))->data(RoutePlanWindow::detailRole).toString().startsWith("Destination"));
        } else {
            EXPECT_TRUE(leg.startsWith(QString::fromStdString(std::to_string(plan->legs[i].distanceLY) + " " + unit +
                                                              " \u00B7 jump ")))
                << leg.toStdString();
        }
    }
    const QStringList header = view->headerTexts();
    // Fatal, because the lines below index up to 5 and a shorter list would be read out of range.
    ASSERT_GE(header.size(), 6);
    EXPECT_EQ(header[0], QString::number(mostJumps) + " jumps");
    EXPECT_EQ(header[3], "Jump-2");
    EXPECT_EQ(header[4], "Fuel scoops");
    EXPECT_EQ(header[5], "1G");
    // Every row is there at once, and the list lays them out.
    EXPECT_GT(view->stopList()->visualRect(rows->index(0, 0)).height(), 0);

    // Another pin replaces what is shown.
    RouteRequest shortHop = request;
    shortHop.end = nearest;
    shortHop.canScoop = false;
    const std::optional<RoutePlan> oneJump = RoutePlanner::plan(shortHop);
    ASSERT_TRUE(oneJump);
    universe().setPinnedRoute(oneJump);
    ASSERT_TRUE(view->showsRoute());
    // The model pointer was fetched before this pin, so the check also shows that the open window
    // refills the same model. One jump means two rows: start and destination.
    EXPECT_EQ(rows->rowCount(), 2);
    EXPECT_EQ(column(rows, RoutePlanWindow::symbolRole), (QStringList{"location.circle.fill", "flag.checkered"}));
    EXPECT_EQ(view->headerTexts().value(0), "1 jump");
    EXPECT_EQ(view->headerTexts().value(4), "No scoops");

    // Another universe has no pinned route: the open window shows the empty state.
    QPointer<QWidget> window = app->windows().lastOpened();
    // Remembered to prove below that the current universe really changed; otherwise the empty
    // state could not be put down to the switch.
    const Uuid before = universe().id();
    app->manager().createUniverse("Elsewhere");
    settle();
    ASSERT_NE(universe().id(), before);
    ASSERT_TRUE(window);
    // Looked up again, so the test does not depend on the earlier view surviving the switch.
    view = window->findChild<RoutePlanWindow*>();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->showsRoute());
    EXPECT_EQ(view->stopRows()->rowCount(), 0);
    // And its pin shows as the first one's did.
    universe().setPinnedRoute(oneJump);
    EXPECT_TRUE(view->showsRoute());
    EXPECT_EQ(view->stopRows()->rowCount(), 2);
}

// A long route opens at once, its rows laid out by the view.
TEST_F(RoutePlanWindowFixture, AShipRouteOfThreeHundredStops) {
    RoutePlan plan;
    for (std::int64_t i = 0; i < 300; ++i) {
        RouteStop stop;
        // Spreads the stops over 32 values of the third coordinate, then steps the fourth: i = 31
        // gives 32 and 1, i = 32 gives 1 and 2, and i = 299 gives 12 and 10. No two stops share a
        // place.
        stop.coordinates = {0, 0, 1 + i % 32, 1 + i / 32};
        stop.systemName = "Stop world " + std::to_string(i);
        stop.fuelSource = i == 299 ? FuelSource::none : FuelSource::gasGiant;
        plan.stops.push_back(stop);
        // The first stop has no leg arriving at it, so 300 stops make 299 legs, the count that the
        // totals below are written to match.
        if (i > 0) {
            RouteLeg leg;
            leg.from = plan.stops[static_cast<std::size_t>(i - 1)].coordinates;
            leg.to = stop.coordinates;
            leg.distanceLY = 1;
            leg.jumpSeconds = 150 * 3600.0;
            plan.legs.push_back(leg);
        }
    }
    plan.totalJumps = 299;
    plan.totalDistanceLY = 299;
    plan.totalSeconds = 299 * 150 * 3600.0;
    plan.jumpRating = 1;
    plan.thrustG = 2;
    plan.shipName = "Long Haul";
    plan.totalFuelCostCredits = 1'200;
    plan.upkeepPeriods = 66;
    plan.upkeepCostCredits = 330'000;
    universe().setPinnedRoute(plan);

    RoutePlanWindow* view = open();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->stopRows()->rowCount(), 300);
    // With a ship name set, the fourth text is the ship, where a plan without one shows its jump
    // rating.
    EXPECT_EQ(view->headerTexts(), (QStringList{"299 jumps", "299 LY", durationText(plan.totalSeconds).c_str(),
                                                "Long Haul", "Fuel: Cr1200", "Upkeep (66 periods): Cr330000"}));
    const QStandardItem* last = view->stopRows()->item(299);
    EXPECT_EQ(last->data(RoutePlanWindow::detailRole).toString(), "Destination \u2014 fuel: No fuel");
    EXPECT_TRUE(last->data(RoutePlanWindow::detailWarnsRole).toBool());
    EXPECT_EQ(view->stopRows()->item(1)->data(RoutePlanWindow::detailRole).toString(),
              "Stop 1 \u2014 refuel: Gas-giant skim (\u2014)");
    view->stopList()->scrollToBottom();
    // Intersecting is enough: the last row only has to be partly in view after scrolling.
    EXPECT_TRUE(view->stopList()->viewport()->rect().intersects(view->stopList()->visualRect(view->stopRows()->index(299, 0))));
}

}  // namespace
}  // namespace orv
