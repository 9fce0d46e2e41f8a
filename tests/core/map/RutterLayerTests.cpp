/*
 * Checks how rutters become lines on the map, stage by stage. A key names a pair of hexes
 * regardless of direction, the rutters sharing a key are merged into one or two lines and a
 * capsule colour, and the lines and distances are then placed in the view. The first two stages
 * are tested with tables of plain values, the last with a small universe, its index and the scene
 * built from it. Expected positions are worked out here from the hex centres.
 */
#include "core/map/scene/RutterLayer.h"

#include "MapFixtures.h"

#include <gtest/gtest.h>

#include <cmath>

namespace orv {
namespace {

using maptest::centerOf;
using maptest::itemsOf;

GalacticCoordinates at(std::int64_t c, std::int64_t w) {
    return HexLayout::coordinatesFromGlobal(c, w);
}

TEST(RutterLayer, RouteKeysAreTheSameInBothDirections) {
    struct Case {
        // a is the end that the key must put first. The column decides before the row: of (3, 1)
        // and (1, 5) it is (1, 5), although its row is larger.
        GalacticCoordinates start, end, a;
    } cases[] = {
        {at(3, 1), at(1, 5), at(1, 5)},    // smaller column first
        {at(2, 7), at(2, -3), at(2, -3)},  // equal columns: smaller row first
        {at(-40, 0), at(-41, 0), at(-41, 0)},
        {at(4, 4), at(4, 4), at(4, 4)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RouteKey::of(c.start, c.end), RouteKey::of(c.end, c.start));
        EXPECT_EQ(RouteKey::of(c.start, c.end).a, c.a);
    }
}

TEST(RutterLayer, RouteLinesMergeColoursByTheRulesOfTheSegment) {
    using C = FactionColor;
    // side is 0 for a line on the axis between the hexes, and -1 or +1 for one of a pair.
    const auto line = [](C c, double width, double side) { return DrawnLine{sceneColor(c), width, side}; };
    const DrawnLine brownThin{MapColors::brown, 1.8, 0};
    struct Case {
        const char* name;
        std::vector<RutterLook> rutters;
        std::vector<DrawnLine> lines;
        // Follows the line's colour when there is a single line, and is brown beside a pair.
        SceneColor capsule;
    } cases[] = {
        {"one faction both ways, one main",
         {{C::teal, false}, {C::teal, true}},
         {line(C::teal, 3.0, 0)},
         sceneColor(C::teal)},
        {"one colour, no main", {{C::red, false}}, {line(C::red, 1.8, 0)}, sceneColor(C::red)},
        {"two colours side by side",
         {{C::teal, true}, {C::blue, false}},
         {line(C::blue, 1.8, -1), line(C::teal, 3.0, +1)},
         MapColors::brown},
        {"blue before blueWhite",
         {{C::blueWhite, false}, {C::blue, false}},
         {line(C::blue, 1.8, -1), line(C::blueWhite, 1.8, +1)},
         MapColors::brown},
        {"three, no main: contested",
         {{C::teal, false}, {C::blue, false}, {C::teal, false}},
         {brownThin},
         MapColors::brown},
        {"three with main routes",
         {{C::teal, true}, {C::red, false}, {C::blue, true}},
         {line(C::blue, 3.0, 0)},
         sceneColor(C::blue)},
        {"first of equal main colours",
         {{C::cyan, true}, {C::red, false}, {C::cyan, true}},
         {line(C::cyan, 3.0, 0)},
         sceneColor(C::cyan)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RouteLines lines = routeLines(c.rutters);
        // The whole list is compared, so a surplus line fails as well as a wrong colour, width or
        // side.
        EXPECT_EQ(std::vector<DrawnLine>(lines.drawn().begin(), lines.drawn().end()), c.lines);
        EXPECT_EQ(lines.capsuleOutline, c.capsule);
    }
    EXPECT_TRUE(rutterColorPrecedes(C::blue, C::blueWhite));
    // No colour comes before itself, as a strict ordering used for sorting requires.
    EXPECT_FALSE(rutterColorPrecedes(C::cyan, C::cyan));
}

struct RutterUniverse {
    std::shared_ptr<VelmariUniverse> u;
    Faction teal;
    Faction blue;

    // Four hexes are occupied: (0, 0), (1, 0), (2, 0) and (4, 4). A rutter ending elsewhere has no
    // system at that end.
    RutterUniverse() {
        u = maptest::universeWith(
            {maptest::system(0, 0), maptest::system(1, 0), maptest::system(2, 0), maptest::system(4, 4)});
        // The colours have to be set before setFactions, because the braced list copies both
        // factions.
        teal.color = FactionColor::teal;
        blue.color = FactionColor::blue;
        u->setFactions({teal, blue});
    }
    Rutter rutter(const Faction& f, GalacticCoordinates s, GalacticCoordinates e, bool main = false) {
        Rutter r;
        r.factionID = f.id;
        r.age = RutterAge::oneToFive;
        r.start = s;
        r.end = e;
        r.mainTradeRoute = main;
        return r;
    }
};

TEST(RutterLayer, SegmentsJoinOnlyOccupiedHexesAndMergeBothDirections) {
    RutterUniverse f;
    // Not among the universe's factions, so its id leads to no colour there.
    Faction gone;
    f.u->setRutters({f.rutter(f.teal, at(0, 0), at(2, 0)), f.rutter(f.teal, at(2, 0), at(0, 0), true),
                     f.rutter(f.teal, at(0, 0), at(9, 9)),  // empty end hex
                     f.rutter(gone, at(1, 0), at(4, 4)), f.rutter(gone, at(4, 4), at(1, 0))});
    maptest::MapHarness map(*f.u);
    const auto& segments = map.index.rutterSegments();
    // Five rutters leave two segments: the teal pair merges, the one to (9, 9) is dropped, and the
    // pair of the unknown faction merges.
    ASSERT_EQ(segments.size(), 2u);
    EXPECT_EQ(segments[0].key, RouteKey::of(at(0, 0), at(2, 0)));
    EXPECT_EQ(segments[0].lines.count, 1);
    // Only the returning rutter is a main route, and that is enough to widen the merged line from
    // 1.8 to 3.0.
    EXPECT_EQ(segments[0].lines.lines[0].width, 3.0);
    EXPECT_EQ(segments[0].distance, 2);
    // Rutters of a deleted faction merge into one grey line.
    EXPECT_EQ(segments[1].lines.lines[0].color, sceneColor(FactionColor::grey));
    EXPECT_EQ(segments[1].lines.count, 1);
}

TEST(RutterLayer, LinesStopHalfAHexShortOfEachCentreAndCarryTheirDistance) {
    RutterUniverse f;
    f.u->setRutters({f.rutter(f.teal, at(0, 0), at(1, 0)), f.rutter(f.teal, at(0, 0), at(2, 0)),
                     f.rutter(f.blue, at(2, 0), at(0, 0))});
    maptest::MapHarness map(*f.u);
    const double scale = 1;
    const MapScene& s = map.buildAround(centerOf(1, 0), scale);
    // Repeats the transform of the built view, with hex (1, 0) at the middle (400, 300), so that
    // expected points can be compared with the scene's.
    const MapTransform t{scale, {400 - centerOf(1, 0).x, 300 - centerOf(1, 0).y}};
    const auto lines = itemsOf<ScenePath>(s, SceneRole::rutterLine);
    // One line for the adjacent pair of hexes and two for the pair that carries two colours.
    ASSERT_EQ(lines.size(), 3u);

    // Adjacent hexes: a 14-point stroke centred between them, and no capsule.
    const auto adjacent = maptest::pointsOf(s, *lines[0]);
    const MapPoint pa = toView(t, centerOf(0, 0));
    const MapPoint pb = toView(t, centerOf(1, 0));
    // Neighbouring centres are √3 · 60 apart, about 103.9. Cutting half a hex at both ends would
    // leave no line at all, hence the fixed length.
    EXPECT_NEAR(std::hypot(adjacent[1].x - adjacent[0].x, adjacent[1].y - adjacent[0].y), 14, 1e-9);
    EXPECT_NEAR((adjacent[0].x + adjacent[1].x) / 2, (pa.x + pb.x) / 2, 1e-9);
    EXPECT_EQ(lines[0]->stroke->cap, LineCap::butt);

    // Two apart, two colours: 6 points apart, blue on side −1, i.e. shifted along (u.y, −u.x).
    const auto first = maptest::pointsOf(s, *lines[1]);
    const auto second = maptest::pointsOf(s, *lines[2]);
    EXPECT_EQ(lines[1]->stroke->color, sceneColor(FactionColor::blue));
    const MapPoint a = toView(t, centerOf(0, 0));
    const MapPoint b = toView(t, centerOf(2, 0));
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    const MapPoint u{(b.x - a.x) / length, (b.y - a.y) / length};
    const MapPoint mid{(a.x + b.x) / 2, (a.y + b.y) / 2};
    // Half a hex is taken off at both ends, together √3 · 60 at scale 1.
    const double drawn = length - std::sqrt(3.0) * 60 * scale;
    // The two lines are 6 apart, so each lies 3 from the axis. For u = (1, 0) the blue one moves
    // by (0, -3).
    EXPECT_NEAR(first[0].x, mid.x - u.x * drawn / 2 + 3 * u.y, 1e-9);
    EXPECT_NEAR(first[0].y, mid.y - u.y * drawn / 2 - 3 * u.x, 1e-9);
    EXPECT_NEAR(std::hypot(second[0].x - first[0].x, second[0].y - first[0].y), 6, 1e-9);

    const auto capsules = itemsOf<SceneText>(s, SceneRole::rutterDistance);
    // The capsule belongs to the segment, not to the line: two lines share one, and adjacent hexes
    // get none.
    ASSERT_EQ(capsules.size(), 1u);
    EXPECT_EQ(capsules[0]->text, "2");
    EXPECT_NEAR(capsules[0]->position.x, mid.x, 1e-9);
    ASSERT_TRUE(capsules[0]->badge.has_value());
    EXPECT_EQ(capsules[0]->badge->stroke.color, MapColors::brown);
    EXPECT_EQ(capsules[0]->badge->fill, MapColors::black.withAlpha(0.65f));
    EXPECT_EQ(capsules[0]->font, (SceneFont{SceneFontFamily::system, 10, SceneFontWeight::semibold}));

    // No capsules below grid detail or with distances switched off; the lines stay.
    EXPECT_EQ(maptest::countOf(map.buildAround(centerOf(1, 0), 0.19), SceneRole::rutterDistance), 0u);
    // map.scene still holds the view just built at scale 0.19.
    EXPECT_EQ(maptest::countOf(map.scene, SceneRole::rutterLine), 3u);
    f.u->setMapShowRouteDistances(false);
    EXPECT_EQ(maptest::countOf(map.buildAround(centerOf(1, 0), 1), SceneRole::rutterDistance), 0u);
}

TEST(RutterLayer, SegmentsAwayFromTheViewAreCulled) {
    RutterUniverse f;
    f.u->setRutters({f.rutter(f.teal, at(0, 0), at(2, 0))});
    maptest::MapHarness map(*f.u);
    EXPECT_EQ(maptest::countOf(map.buildAround(centerOf(60, 60), 1), SceneRole::rutterLine), 0u);
    // The same map with the view moved back proves that the line exists and was left out above for
    // its position.
    EXPECT_EQ(maptest::countOf(map.buildAround(centerOf(1, 0), 1), SceneRole::rutterLine), 1u);
}

}  // namespace
}  // namespace orv
