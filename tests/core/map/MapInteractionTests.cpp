/*
 * Drives the map's pointer handling without a window: the gesture tests feed presses, moves,
 * scrolls and releases to a MapPointerInput, which passes them to a MapTransformControl. The
 * control reads and writes the transform held in the Map fixture and reports clicks, resets and
 * interactions, which the fixture appends to one log, so the order across kinds of event can be
 * compared. The zero-scale, click-counting and easing tests call their functions directly.
 */
#include "core/map/scene/MapInteraction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace orv {
namespace {

// A transform kept as the map screen keeps it, and what the control reported.
struct Map {
    MapTransform transform{1, {0, 0}};
    ScaleRange range{0.5, 4};
    std::vector<std::string> log;
    MapTransformControl control;
    MapPointerInput input;

    Map() {
        // The callbacks capture this and input holds a pointer to control, so a Map has to stay
        // where it was built: a copy's callbacks would still work on the original's transform and
        // log.
        control.read = [this] { return transform; };
        control.write = [this](const MapTransform& t) { transform = t; };
        control.scaleRange = [this] { return range; };
        control.onClick = [this](MapPoint p) {
            log.push_back("click " + std::to_string(int(p.x)) + "," + std::to_string(int(p.y)));
        };
        control.onDoubleClick = [this] { log.push_back("reset"); };
        control.onInteract = [this] { log.push_back("interact"); };
        input.setHandler(&control);
    }
};

TEST(MapInteraction, ZoomKeepsTheMapPointUnderThePointerAndStopsAtTheBounds) {
    Map m;
    m.transform = {2, {30, -40}};
    const MapPoint anchor{310, 125};
    // Inverts view = offset + scale × map. It reads m.transform at each call, so the same lambda
    // serves before and after a zoom; at first the anchor (310, 125) lies over (280 / 2, 165 / 2)
    // = (140, 82.5).
    const auto mapPointUnder = [&](MapPoint v) {
        return MapPoint{(v.x - m.transform.offset.width) / m.transform.scale,
                        (v.y - m.transform.offset.height) / m.transform.scale};
    };
    const MapPoint before = mapPointUnder(anchor);
    m.input.scroll(40, anchor);  // e^0.5
    EXPECT_NEAR(m.transform.scale, 2 * std::exp(0.5), 1e-12);
    const MapPoint after = mapPointUnder(anchor);
    EXPECT_NEAR(after.x, before.x, 1e-9);
    EXPECT_NEAR(after.y, before.y, 1e-9);

    // Past the upper bound: exactly at it, the anchor still fixed.
    m.input.magnify(5, anchor);
    EXPECT_EQ(m.transform.scale, 4);
    EXPECT_NEAR(mapPointUnder(anchor).x, before.x, 1e-9);
    // At the bound, zooming further in changes nothing and does not interact.
    m.log.clear();
    // The log was cleared after the magnification, so the single "interact" expected at the end
    // can only come from the scroll back out to 0.5.
    const MapTransform atBound = m.transform;
    m.input.scroll(10, anchor);
    EXPECT_EQ(m.transform, atBound);
    EXPECT_TRUE(m.log.empty());
    m.input.scroll(-1000, anchor);
    EXPECT_EQ(m.transform.scale, 0.5);
    EXPECT_EQ(m.log, (std::vector<std::string>{"interact"}));
}

TEST(MapInteraction, AZeroScrollChangesNothingInRangeButClampsAScaleTheRangeHasLeft) {
    Map m;
    m.input.scroll(0, {100, 100});
    EXPECT_EQ(m.transform, (MapTransform{1, {0, 0}}));
    EXPECT_TRUE(m.log.empty());
    m.range = {2, 16};  // the fit moved on: the stored scale now lies below the range
    m.input.scroll(0, {100, 100});
    EXPECT_EQ(m.transform.scale, 2);
    // The scale doubles about (100, 100), and with the old offset of 0 the map point there was 100
    // too, so the offset must become 100 - 100 × 2 = -100 to hold it in place.
    EXPECT_EQ(m.transform.offset.width, 100 - 100 * 2.0);
    EXPECT_EQ(m.log, (std::vector<std::string>{"interact"}));
}

// Finding the map point under the anchor needs a division by the old scale. With zero, a negative
// scale or NaN there is no such point, so the expected result is the lower bound 0.5 with the
// offset left at (5, 6).
TEST(MapInteraction, AStoredScaleOfZeroZoomsToTheRangeWithoutDividingByIt) {
    for (double bad : {0.0, -2.0, std::nan("")}) {
        const auto t = zoomedTransform(MapTransform{bad, {5, 6}}, 1, {100, 100}, {0.5, 4});
        ASSERT_TRUE(t.has_value());
        EXPECT_EQ(*t, (MapTransform{0.5, {5, 6}}));
    }
}

TEST(MapInteraction, PressesClickDragAndResetInTheOrderOfTheEvents) {
    struct Step {
        char kind;  // p press, m move, r release
        double x, y;
        int count;
    };
    // Pans add up from the last recorded point: the drag goes 10,10 to 13,14 to 20,14, giving (3,
    // 4) + (7, 0) = (10, 4). After a double press the first move only sets that point, so 9,9 to
    // 12,10 pans by (3, 1). The fixture logs a reset without touching the transform, which is why
    // those offsets stay zero.
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::vector<std::string> log;
        MapOffset offset;
    } cases[] = {
        {"click", {{'p', 10, 10, 1}, {'r', 10, 10, 1}}, {"click 10,10"}, {0, 0}},
        {"drag",
         {{'p', 10, 10, 1}, {'m', 13, 14, 1}, {'m', 20, 14, 1}, {'r', 20, 14, 1}},
         {"interact", "interact"},
         {10, 4}},
        {"zero move pans by nothing and still clicks",
         {{'p', 10, 10, 1}, {'m', 10, 10, 1}, {'r', 10, 10, 1}},
         {"interact", "click 10,10"},
         {0, 0}},
        {"double click",
         {{'p', 5, 5, 1}, {'r', 5, 5, 1}, {'p', 5, 5, 2}, {'r', 5, 5, 2}},
         {"click 5,5", "reset"},
         {0, 0}},
        {"first move after the double press only records",
         {{'p', 5, 5, 2}, {'m', 9, 9, 2}, {'m', 12, 10, 2}, {'r', 12, 10, 2}},
         {"reset", "interact"},
         {3, 1}},
        {"triple click",
         {{'p', 5, 5, 1}, {'r', 5, 5, 1}, {'p', 5, 5, 2}, {'r', 5, 5, 2}, {'p', 5, 5, 3}, {'r', 5, 5, 3}},
         {"click 5,5", "reset"},
         {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Map m;
        for (const Step& s : c.steps) {
            if (s.kind == 'p')
                m.input.press({s.x, s.y}, s.count);
            else if (s.kind == 'm')
                m.input.move({s.x, s.y});
            else
                m.input.release({s.x, s.y}, s.count);
        }
        EXPECT_EQ(m.log, c.log);
        EXPECT_EQ(m.transform.offset, c.offset);
        EXPECT_FALSE(m.input.dragging());
    }
}

TEST(MapInteraction, WithoutAHandlerEventsOnlyKeepTheDragState) {
    Map m;
    m.input.setHandler(nullptr);
    m.input.press({1, 1}, 1);
    m.input.move({5, 5});
    // Zooming about (0, 0) would leave a zero offset at zero, so it is the single "interact" in
    // the log that shows this scroll was dropped.
    m.input.scroll(100, {0, 0});
    m.input.setHandler(&m.control);
    m.input.move({7, 5});  // continues from the last recorded point
    m.input.release({7, 5}, 1);
    EXPECT_EQ(m.transform.offset, (MapOffset{2, 0}));
    EXPECT_EQ(m.log, (std::vector<std::string>{"interact"}));  // the drag moved: no click
}

TEST(MapInteraction, ClickCounterCountsQuickPressesAtOnePlace) {
    // Presses may be up to 400 apart in time and 4 in distance, each measured from the press
    // before: 1600 is 600 after the first press yet still counts as the third. A press that fails
    // either test starts again at 1, and the next one is compared with it.
    ClickCounter counter(400, 4);
    EXPECT_EQ(counter.press(1000, {10, 10}), 1);
    EXPECT_EQ(counter.press(1300, {12, 11}), 2);
    EXPECT_EQ(counter.press(1600, {12, 11}), 3);
    EXPECT_EQ(counter.press(2100, {12, 11}), 1);  // too late
    EXPECT_EQ(counter.press(2200, {30, 11}), 1);  // too far
    EXPECT_EQ(counter.press(2300, {30, 11}), 2);
}

TEST(MapInteraction, ResetAnimationEasesBetweenTheTwoTransforms) {
    EXPECT_EQ(easeInOut(0), 0);
    EXPECT_EQ(easeInOut(1), 1);
    EXPECT_EQ(easeInOut(0.5), 0.5);
    EXPECT_LT(easeInOut(0.1), 0.1);
    EXPECT_GT(easeInOut(0.9), 0.9);
    // Progress past the end is held at 1, so a late animation frame cannot overshoot the target.
    EXPECT_EQ(easeInOut(2), 1);
    const MapTransform a{1, {0, 10}};
    const MapTransform b{3, {20, -10}};
    EXPECT_EQ(interpolatedTransform(a, b, 0.5), (MapTransform{2, {10, 0}}));
    EXPECT_EQ(interpolatedTransform(a, b, 1), b);
}

}  // namespace
}  // namespace orv
