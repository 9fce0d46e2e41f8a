/*
 * Drives a star map session the way a screen would, with pointer events, view size changes and
 * edits of the universe, and checks the selection, pan and zoom, the empty state and the built
 * frames. Each test builds a Session, which ties a universe, its storage and a task runner to one
 * manual scheduler, so posted work waits until the test runs it. Pan and zoom are kept in the
 * universe as an optional transform; while there is none, the session uses the fit for the current
 * view size.
 */
#include "core/map/scene/StarMapSession.h"

#include "MapFixtures.h"
#include "core/universe/UniverseStorage.h"
#include "core/util/ManualTaskRunner.h"
#include "core/util/Scheduler.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using maptest::centerOf;
using maptest::system;

// Members are destroyed in reverse order: the session goes first, and the scheduler and the
// folder, which the runner and the storage were built on, go last. Keep that order when adding
// members.
struct Session {
    testing::TempFolder documents;
    ManualScheduler scheduler;
    std::shared_ptr<VelmariUniverse> universe;
    ManualTaskRunner runner{scheduler, ManualTaskRunner::Mode::immediate};
    std::unique_ptr<StarMapSession> session;
    int redraws = 0;
    int resets = 0;

    explicit Session(std::vector<HexData> data) {
        universe = maptest::universeWith(std::move(data));
        universe->setStorage(std::make_shared<UniverseStorage>(documents.path(), scheduler));
        session = std::make_unique<StarMapSession>(universe, runner);
        session->setViewSize(800, 600);
        // The callbacks capture this, so a Session has to stay where it was built; a moved one
        // would go on counting in the old object.
        session->onRedraw = [this] { ++redraws; };
        session->onResetRequested = [this] { ++resets; };
    }
    // Uses the transform in force at the time of the call, so a point taken before a pan, zoom or
    // resize may no longer lie on the same hex.
    MapPoint viewPointOf(std::int64_t c, std::int64_t w) {
        return toView(session->effectiveTransform(), centerOf(c, w));
    }
    void click(MapPoint p) {
        session->pointer().press(p, 1);
        session->pointer().release(p, 1);
    }
};

TEST(StarMapSession, ClicksSelectTheVisibleSystemUnderThePointerOrClearTheSelection) {
    HexData hidden = system(2, 0, "Hidden");
    hidden.starSystem.velmaris = false;
    Session s({system(0, 0, "Seen"), hidden});
    s.universe->setMapViewMode(MapViewMode::player);
    int changes = 0;
    s.session->onSelectionChanged = [&] { ++changes; };

    const MapPoint seen = s.viewPointOf(0, 0);
    // Off the centre but still inside the hex, so a hit does not need the exact centre.
    s.click({seen.x + 5, seen.y - 5});
    EXPECT_EQ(s.session->selectedCoordinate(), HexLayout::coordinatesFromGlobal(0, 0));
    s.click(s.viewPointOf(2, 0));  // a system the players cannot see
    EXPECT_FALSE(s.session->selectedCoordinate().has_value());
    s.click(s.viewPointOf(0, 0));
    s.click(s.viewPointOf(1, 3));  // an empty hex
    EXPECT_FALSE(s.session->selectedCoordinate().has_value());
    // Select, clear, select, clear: one notification for each of the four clicks.
    EXPECT_EQ(changes, 4);
}

TEST(StarMapSession, PanningFromTheFitStoresTheFirstTransformWithoutASave) {
    Session s({system(0, 0), system(6, 4)});
    const MapTransform fit = s.session->fittedTransform();
    EXPECT_FALSE(s.universe->mapTransform().has_value());
    s.session->pointer().press({100, 100}, 1);
    s.session->pointer().move({110, 95});
    s.session->pointer().release({110, 95}, 1);
    // The pointer went 10 right and 5 up, and the stored offset is that of the fit moved by the
    // same amounts, at an unchanged scale.
    EXPECT_EQ(s.universe->mapTransform(),
              (MapTransform{fit.scale, {fit.offset.width + 10, fit.offset.height - 5}}));
    s.session->pointer().scroll(30, {400, 300});
    EXPECT_GT(s.universe->mapTransform()->scale, fit.scale);
    EXPECT_FALSE(s.universe->hasPendingSave());
    EXPECT_FALSE(s.session->selectedCoordinate().has_value());  // a drag never clicks
    EXPECT_GE(s.redraws, 2);

    // A double click asks the screen to animate back; ending it forgets the stored transform.
    s.session->pointer().press({1, 1}, 2);
    // The callback only counts, so the test plays the screen's part and calls resetToFit itself.
    EXPECT_EQ(s.resets, 1);
    s.session->resetToFit();
    EXPECT_FALSE(s.universe->mapTransform().has_value());
    EXPECT_EQ(s.session->effectiveTransform(), fit);
}

TEST(StarMapSession, TheZoomRangeFollowsTheFitWhileAStoredTransformStaysPut) {
    Session s({system(0, 0), system(6, 4)});
    const double fitScale = s.session->fittedTransform().scale;
    EXPECT_EQ(s.session->scaleRange(), scaleRangeForFit(fitScale));
    const MapTransform stored{fitScale * 7, {3, 4}};
    s.universe->setMapTransform(stored);
    s.session->setViewSize(200, 150);  // a smaller view fits at a smaller scale
    EXPECT_LT(s.session->fittedTransform().scale, fitScale);
    EXPECT_EQ(s.session->scaleRange(), scaleRangeForFit(s.session->fittedTransform().scale));
    EXPECT_EQ(s.universe->mapTransform(), stored);  // now above the range until the next zoom
    // Even a scroll of zero clamps: the stored scale, 7 times the old fit, drops to the upper
    // bound of the range for the smaller view.
    s.session->pointer().scroll(0, {0, 0});
    EXPECT_EQ(s.universe->mapTransform()->scale, s.session->scaleRange().upper);
}

TEST(StarMapSession, FramesFollowChangesOfTheUniverse) {
    Session s({system(0, 0, "First")});
    EXPECT_FALSE(s.session->emptyState().has_value());
    s.universe->setMapShowVelmaris(false);
    s.universe->setMapShowSathar(false);
    s.universe->setMapShowOther(false);
    ASSERT_TRUE(s.session->emptyState().has_value());
    EXPECT_EQ(s.session->emptyState()->title, "No Systems in Player View");
    // One kind switched back on is enough for both systems to appear in the frame below.
    s.universe->setMapShowVelmaris(true);

    s.universe->insert(system(3, 0, "Second"));
    const MapScene& scene = s.session->buildFrame(std::nullopt, MapColors::groupLocation);
    EXPECT_EQ(maptest::textsOf(scene, SceneRole::systemName), (std::vector<std::string>{"First", "Second"}));

    Region region;
    region.anchors = {{HexLayout::coordinatesFromGlobal(0, 0), 0},
                      {HexLayout::coordinatesFromGlobal(3, 0), 3}};
    // Counted from here, so that redraws caused by the edits above cannot make up the two expected
    // below.
    const int before = s.redraws;
    s.universe->setRegions({region});
    s.scheduler.runPosted();           // the traced border comes back
    EXPECT_GE(s.redraws, before + 2);  // the change, then the traced border
    EXPECT_NE(s.session->borders().find(region), nullptr);
    EXPECT_EQ(maptest::itemsOf<ScenePath>(s.session->buildFrame(std::nullopt, MapColors::groupLocation),
                                          SceneRole::regionOutline)
                  .size(),
              2u);
}

}  // namespace
}  // namespace orv
