/*
 * Drives the star map view by itself, with no main window, on a universe kept in a temporary
 * folder. Tests fill the universe, open the view, send mouse and wheel events to its canvas, and
 * read the outcome back from the universe's stored transform and the view's selection. A universe
 * without a stored transform stands for the fitted view. Saves wait in a hand-driven scheduler, so
 * a save that has been asked for and one that has been written can be checked apart: close the
 * view, look at the pending flag, then advance the scheduler.
 */
#include "ui/map/StarMapView.h"

#include "core/map/scene/StarMapSession.h"
#include "core/universe/UniverseManager.h"
#include "core/util/ManualTaskRunner.h"
#include "core/util/Scheduler.h"
#include "core/util/Settings.h"
#include "support/RestoreNow.h"
#include "support/TempFolder.h"
#include "ui/app/AppContext.h"
#include "ui/app/ContentUnavailableView.h"
#include "ui/map/StarMapCanvas.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QTest>
#include <QWheelEvent>

namespace orv {
namespace {

// The least a system needs here: a position, a name and one star without worlds. The velmaris flag
// keeps it visible in Player view until a test takes it away.
HexData systemAt(std::int64_t c, std::int64_t w, const std::string& name) {
    HexData h;
    h.id = Uuid::random();
    h.coordinates = HexLayout::coordinatesFromGlobal(c, w);
    h.starSystem.name = name;
    h.starSystem.velmaris = true;
    h.starSystem.stars.push_back(Star{});
    return h;
}

// Members are destroyed from last to first, so the view goes before the context, manager and
// scheduler it works with. Keep `view` at the end and `root` at the top.
struct MapScreen : ::testing::Test {
    testing::TempFolder root{"orv-map-ui"};
    MemorySettings settings;
    ManualScheduler scheduler;
    std::unique_ptr<UniverseManager> manager;
    ManualTaskRunner tasks{scheduler, ManualTaskRunner::Mode::immediate};
    AppContext context;
    std::unique_ptr<StarMapView> view;

    void SetUp() override {
        manager =
            std::make_unique<UniverseManager>(AppPaths{root / "docs", root / "data"}, settings, scheduler);
        // The context holds plain pointers into this fixture. The members not set here stay as
        // default construction leaves them.
        context.manager = manager.get();
        context.tasks = &tasks;
    }
    VelmariUniverse& universe() { return *manager->current(); }
    // The new view is built before the assignment destroys an old one, so tests that open the map
    // again reset `view` first; otherwise two views would briefly share the universe.
    void open() {
        view = std::make_unique<StarMapView>(context);
        view->resize(800, 600);
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    }
    QPoint viewPointOf(std::int64_t c, std::int64_t w) {
        const MapPoint p = toView(view->session().effectiveTransform(), mapCenterOfGlobal(c, w));
        return QPoint(static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y)));
    }
};

TEST_F(MapScreen, ShowsTheEmptyStateWhileNoSystemIsVisible) {
    open();
    ASSERT_NE(view->emptyState(), nullptr);
    EXPECT_EQ(view->emptyState()->title(), "No Systems Saved");
    universe().insert(systemAt(0, 0, "Alpha"));
    EXPECT_EQ(view->emptyState(), nullptr);
    EXPECT_TRUE(view->canvas()->isVisible());
    universe().setMapViewMode(MapViewMode::player);
    // With a single system stored, index 0 is the one just inserted. Player view together with the
    // missing flag is what empties the map, and the empty state must name that reason.
    universe().edit<HexData>(universe().data()[0].id, [](HexData& h) { h.starSystem.velmaris = false; });
    ASSERT_NE(view->emptyState(), nullptr);
    EXPECT_EQ(view->emptyState()->title(), "No Systems in Player View");
    EXPECT_EQ(view->emptyState()->description(),
              "No systems have Velmaris awareness. Switch to Referee view to see all systems.");
}

TEST_F(MapScreen, MouseAndWheelDriveTheStoredTransformAndTheSelection) {
    universe().setData({systemAt(0, 0, "Alpha"), systemAt(4, 2, "Beta")});
    open();
    StarMapCanvas* canvas = view->canvas();
    // Taken before any input, to compare with at the end.
    const MapTransform fit = view->session().fittedTransform();

    QTest::mouseClick(canvas, Qt::LeftButton, {}, viewPointOf(4, 2));
    EXPECT_EQ(view->selectedCoordinate(), HexLayout::coordinatesFromGlobal(4, 2));
    // Selecting does not move the map, so nothing is stored.
    EXPECT_FALSE(universe().mapTransform().has_value());

    const QPointF at(400, 300);
    QWheelEvent wheel(at, canvas->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(canvas, &wheel);
    ASSERT_TRUE(universe().mapTransform().has_value());
    // The delta counts eighths of a degree: 120 is 15 degrees. The factor is exp(0.1875), about
    // 1.206, so a fitted scale of 40 would become about 48.2.
    EXPECT_NEAR(universe().mapTransform()->scale, fit.scale * std::exp(0.0125 * 15), 1e-9);
    EXPECT_FALSE(universe().hasPendingSave());

    // Drag: press, move, release pans and keeps the selection.
    const MapTransform zoomed = *universe().mapTransform();
    QTest::mousePress(canvas, Qt::LeftButton, {}, QPoint(100, 100));
    // Built by hand so that it carries the left button as held down while no button caused the
    // event, as in a real drag.
    QMouseEvent move(QEvent::MouseMove, QPointF(130, 90), canvas->mapToGlobal(QPointF(130, 90)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(canvas, &move);
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, QPoint(130, 90));
    // The offset moves by the pointer's own path, from (100, 100) to (130, 90): 30 to the right
    // and 10 up.
    EXPECT_EQ(universe().mapTransform()->offset,
              (MapOffset{zoomed.offset.width + 30, zoomed.offset.height - 10}));
    EXPECT_EQ(view->selectedCoordinate(), HexLayout::coordinatesFromGlobal(4, 2));

    // A double click on empty space: its first click clears the selection, its second press
    // returns to the fit once the animation ends.
    // Qt's own order for a double click: press, release, double-click press, release.
    QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(5, 5));
    QMouseEvent second(QEvent::MouseButtonDblClick, QPointF(5, 5), canvas->mapToGlobal(QPointF(5, 5)),
                       Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(canvas, &second);
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(view->selectedCoordinate().has_value());
    EXPECT_TRUE(canvas->animating());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !canvas->animating(); }, 2000));
    EXPECT_FALSE(universe().mapTransform().has_value());
    // Equal and not merely near: once fitted again the transform is worked out as it was at the
    // start, from the same systems and size.
    EXPECT_EQ(view->session().effectiveTransform(), fit);
}

TEST_F(MapScreen, LeavingTheMapAsksForASaveOnlyWhenItsStoredPlaceMoved) {
    universe().setData({systemAt(0, 0, "Alpha"), systemAt(4, 2, "Beta")});
    // Closes the view and tells whether that asked for a save. The flag is read before the
    // scheduler runs, because the advance carries out the save and leaves the next part with
    // nothing pending.
    const auto leave = [&] {
        view.reset();
        const bool asked = universe().hasPendingSave();
        scheduler.advance(std::chrono::milliseconds(0));
        return asked;
    };
    // Looked at and left: the fitted view stays the stored none.
    open();
    EXPECT_FALSE(leave());

    // A drag pans: the new place is saved.
    open();
    QTest::mousePress(view->canvas(), Qt::LeftButton, {}, QPoint(100, 100));
    QMouseEvent move(QEvent::MouseMove, QPointF(130, 90), view->canvas()->mapToGlobal(QPointF(130, 90)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view->canvas(), &move);
    QTest::mouseRelease(view->canvas(), Qt::LeftButton, {}, QPoint(130, 90));
    // Kept as the reference for the two parts that follow, which must end at this same place.
    const auto panned = universe().mapTransform();
    ASSERT_TRUE(panned.has_value());
    EXPECT_TRUE(leave());

    // Shown again at that stored place and left: nothing to write.
    open();
    EXPECT_EQ(universe().mapTransform(), panned);
    EXPECT_FALSE(leave());

    // Moved and moved back to the very place it came with: the file already holds it.
    open();
    // Two real changes with no net effect: the place at closing is compared with the place at
    // opening, not the number of moves.
    universe().setMapTransform(MapTransform{panned->scale * 2, panned->offset});
    universe().setMapTransform(panned);
    EXPECT_FALSE(leave());

    // Back to the fit from a stored place is a change too.
    open();
    // Here the stored transform goes from a value to none, which counts as a move as well.
    view->session().resetToFit();
    EXPECT_TRUE(leave());
}

TEST_F(MapScreen, LeavingTheMapSavesItsUniverseOnlyWhileItIsStillTheOpenOne) {
    universe().setData({systemAt(0, 0, "Alpha")});
    // The file is named after the universe's id, which is why a restored universe with the same id
    // ends up in the same place.
    const auto file = root / "docs" / "Universes" / (universe().id().toString() + ".json");
    open();
    universe().setMapTransform(MapTransform{2, {10, 20}});
    view.reset();
    scheduler.advance(std::chrono::milliseconds(0));
    // Closing the view asks for the save and the advance writes it, so the key is in the file only
    // after both.
    EXPECT_NE(testing::TempFolder::read(file).find("\"mapTransform\""), std::string::npos);

    // A universe replaced meanwhile (a restored backup) is not written back.
    open();
    // Gives the open view an unsaved move, which it would want to write when it closes.
    universe().setMapTransform(MapTransform{3, {0, 0}});
    auto restored = VelmariUniverse::make();
    // The same id makes both universes claim one file; the name then shows whose content is in it.
    restored->setId(universe().id());
    restored->setName("Restored");
    ASSERT_TRUE(testing::restoreNow(*manager, restored).ok());
    view.reset();
    // Leaves time for a late save of the replaced universe to run, which would show by overwriting
    // the restored name.
    scheduler.advance(std::chrono::milliseconds(10));
    EXPECT_NE(testing::TempFolder::read(file).find("Restored"), std::string::npos);
}

}  // namespace
}  // namespace orv
