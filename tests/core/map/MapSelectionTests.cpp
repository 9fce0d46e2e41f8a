// The selection the system card follows: clicks that pick another system, and a selection that
// outlives its system's visibility.

#include "core/map/scene/StarMapSession.h"

#include "MapFixtures.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using maptest::system;

// The session is built from the universe and the task runner, so both must stay declared above it.
// The pick handler captures this, so a Picking has to stay where it was constructed: in a copy,
// the handler would still count into the old object.
struct Picking {
    maptest::InlineTasks tasks;
    std::shared_ptr<VelmariUniverse> universe =
        maptest::universeWith({system(0, 0, "Alpha"), system(4, 2, "Beta")});
    StarMapSession session{universe, tasks.runner};
    int picks = 0;

    Picking() {
        session.setViewSize(800, 600);
        session.onSystemPicked = [this] { ++picks; };
    }
    // The hex centre goes through the transform in effect at that moment, so the click lands on
    // the hex whether the view is fitted or stored. Press and release share one point, which makes
    // the gesture a click and not a drag.
    void click(std::int64_t c, std::int64_t w) {
        const MapPoint p = toView(session.effectiveTransform(), mapCenterOfGlobal(c, w));
        session.pointer().press(p, 1);
        session.pointer().release(p, 1);
    }
};

TEST(MapSelection, OnlyAClickOnAnotherSystemCountsAsAPick) {
    Picking p;
    p.click(0, 0);
    EXPECT_EQ(p.picks, 1);
    p.click(0, 0);  // the selected system again
    EXPECT_EQ(p.picks, 1);
    p.click(4, 2);
    EXPECT_EQ(p.picks, 2);
    p.click(2, 4);  // an empty hex clears the selection silently
    EXPECT_FALSE(p.session.selectedCoordinate().has_value());
    EXPECT_EQ(p.picks, 2);
    p.session.setSelectedCoordinate(HexLayout::coordinatesFromGlobal(0, 0));  // a search selects
    EXPECT_EQ(p.picks, 2);
}

TEST(MapSelection, TheCardFollowsTheSelectedSystemWhileItIsVisible) {
    Picking p;
    p.click(4, 2);
    ASSERT_NE(p.session.selectedVisibleSystem(), nullptr);
    EXPECT_EQ(p.session.selectedVisibleSystem()->starSystem.name, "Beta");

    const Uuid beta = p.universe->data()[1].id;
    p.universe->edit<HexData>(beta, [](HexData& h) { h.starSystem.velmaris = false; });
    p.universe->setMapViewMode(MapViewMode::player);
    EXPECT_EQ(p.session.selectedVisibleSystem(), nullptr);
    EXPECT_EQ(p.session.selectedCoordinate(), HexLayout::coordinatesFromGlobal(4, 2));  // kept

    p.universe->setMapViewMode(MapViewMode::referee);
    ASSERT_NE(p.session.selectedVisibleSystem(), nullptr);
    // The system is fetched again after the edit, because the card must show the current data and
    // not a pointer obtained earlier.
    p.universe->edit<HexData>(beta, [](HexData& h) { h.starSystem.name = "Renamed"; });
    EXPECT_EQ(p.session.selectedVisibleSystem()->starSystem.name, "Renamed");
}

}  // namespace
}  // namespace orv
