/*
 * Checks how a star system is reduced to a SystemGlyph and how that glyph is drawn into a
 * MapScene. SystemGlyph::of makes the choices, such as which stars, starport letter and marks to
 * show; the add functions then place items around a centre, with sizes that scale with k or the
 * hex radius R. The tests read the items back by their SceneRole, in drawing order, and compare
 * them with positions worked out from the same factors. In these coordinates y grows downwards, so
 * a negative y lies above the centre.
 */
#include "core/map/scene/SystemGlyph.h"

#include "MapFixtures.h"

#include <gtest/gtest.h>

#include <cmath>

namespace orv {
namespace {

using maptest::countOf;
using maptest::itemsOf;

// Clears the main world flag, so that a system can hold several of these beside at most one real
// main world.
WorldData worldWithPort(Starport port) {
    WorldData w = maptest::mainWorld();
    w.mainWorld = false;
    w.uwp.starport = port;
    return w;
}

// Puts all the worlds under a single star; an empty list gives a star without worlds.
StarSystem systemOf(std::vector<WorldData> worlds) {
    StarSystem s;
    Star star = maptest::star();
    star.worlds = std::move(worlds);
    s.stars.push_back(std::move(star));
    return s;
}

// X and Y only fill an empty place and never replace a port already found, while A to H replace X,
// Y or a lower rank. So X then E gives E, and G then Y stays G.
TEST(SystemGlyph, BestStarportRanksAThroughHAndNeverLetsXOrYReplaceAnything) {
    using S = Starport;
    struct Case {
        std::vector<S> ports;
        const char* letter;
    } cases[] = {
        {{}, "X"},
        {{S::typeY}, "X"},
        {{S::typeX, S::typeE}, "E"},
        {{S::typeE, S::typeF}, "E"},
        {{S::typeH, S::typeB, S::typeA}, "A"},
        {{S::typeY, S::typeX}, "X"},
        {{S::typeG, S::typeY}, "G"},
    };
    for (const auto& c : cases) {
        std::vector<WorldData> worlds;
        for (S p : c.ports)
            worlds.push_back(worldWithPort(p));
        const StarSystem s = systemOf(worlds);
        EXPECT_EQ(SystemGlyph::of(s).starport, c.letter)
            << c.letter << " from " << c.ports.size() << " ports";
    }
    // The search itself keeps Y, the first port it meets, since X may not replace it; the glyph
    // turns that Y into the letter X. No ports at all gives no value here but also an X on the
    // glyph.
    EXPECT_EQ(bestStarport(systemOf({worldWithPort(S::typeY), worldWithPort(S::typeX)})), S::typeY);
    EXPECT_FALSE(bestStarport(systemOf({})).has_value());
}

// Of four stars the class D one is dropped, and the class III star moves to the front although it
// is stored last. The two V stars are equal in class, so their stored order has to survive the
// sorting.
TEST(SystemGlyph, StarsAreTheThreeLargestByClassDrawnAtTheirSlots) {
    StarSystem s;
    s.stars = {maptest::star(LuminosityClass::V, SpectralType::M), maptest::star(LuminosityClass::D),
               maptest::star(LuminosityClass::V, SpectralType::K),
               maptest::star(LuminosityClass::III, SpectralType::B)};
    const SystemGlyph g = SystemGlyph::of(s);
    ASSERT_EQ(g.starCount, 3);
    EXPECT_EQ(g.stars[0].size, 15.18);                           // the giant first
    EXPECT_EQ(g.stars[1].color, starMapColor(SpectralType::M));  // the two V stars in stored order
    EXPECT_EQ(g.stars[2].color, starMapColor(SpectralType::K));

    MapScene scene;
    const double k = 2;
    addStars(scene, g, {100, 100}, k);
    const auto discs = itemsOf<SceneEllipse>(scene, SceneRole::star);
    ASSERT_EQ(discs.size(), 3u);
    // With k = 2 this is 13.2: the largest star sits below the centre at (100, 107.92), the others
    // above it at x = 86.8 and 113.2. The comparisons are exact, so these expressions must round
    // the same way as the drawing code.
    const double d = 6.6 * k;
    EXPECT_EQ(discs[0]->center, (MapPoint{100, 100 + 0.6 * d}));
    EXPECT_EQ(discs[1]->center, (MapPoint{100 - d, 100 - 0.5 * d}));
    EXPECT_EQ(discs[2]->center, (MapPoint{100 + d, 100 - 0.5 * d}));
    EXPECT_EQ(discs[0]->radiusX, k * 15.18);
    EXPECT_EQ(discs[0]->fill, starMapColor(SpectralType::B));

    // Leaves the first M star and the class D star, which shows that two stars have their own
    // places rather than two of the three used above. The scene is cleared first so that only the
    // new discs are found.
    s.stars.resize(2);
    scene.clear(0, 0);
    addStars(scene, SystemGlyph::of(s), {0, 0}, 1);
    const auto two = itemsOf<SceneEllipse>(scene, SceneRole::star);
    EXPECT_EQ(two[0]->center, (MapPoint{-6, 3}));
    EXPECT_EQ(two[1]->center, (MapPoint{6, -4.2}));
    EXPECT_EQ(two[1]->radiusX, 5.94);
}

// Both worlds have a naval base and a research station, yet each is drawn once: four stored bases
// give three marks and three trade classes give two. The reserve comes first although the research
// station is met first, so the order does not depend on the worlds.
TEST(SystemGlyph, MarksStackBasesInCaseOrderThenTheSpecialTradeClasses) {
    WorldData a = maptest::mainWorld();
    a.uwp.bases = {Base::wayStation, Base::navalBase};
    a.tradeClasses = {TradeClass::researchStation};
    WorldData b = worldWithPort(Starport::typeA);
    b.uwp.bases = {Base::corsairBase, Base::navalBase};
    b.tradeClasses = {TradeClass::reserve, TradeClass::researchStation};
    const StarSystem s = systemOf({a, b});
    EXPECT_EQ(allBases(s), (BaseSet{Base::corsairBase, Base::navalBase, Base::wayStation}));
    EXPECT_EQ(mapMarkClasses(s), (std::vector<TradeClass>{TradeClass::reserve, TradeClass::researchStation}));

    MapScene scene;
    const double R = 60;
    const double m = 12;  // max(6, 0.2 R)
    addWorldGlyph(scene, SystemGlyph::of(s), {0, 0}, R);
    const auto bases = itemsOf<ScenePath>(scene, SceneRole::baseMark);
    const auto marks = itemsOf<SceneText>(scene, SceneRole::tradeMark);
    ASSERT_EQ(bases.size(), 3u);
    ASSERT_EQ(marks.size(), 2u);
    // Five entries, step max(0.4 R, 1.7 m) = 24, centred on the hex centre, 0.58 R to the left.
    const double step = 24;
    // Takes the middle of the bounding box rather than the mean of the points, which for a
    // triangle would be somewhere else. It needs a path with at least one point, because the
    // bounding result is dereferenced unchecked.
    const auto centreOf = [&](const ScenePath* p) {
        const auto pts = maptest::pointsOf(scene, *p);
        auto r = *MapRect::bounding(pts);
        return MapPoint{(r.minX + r.maxX) / 2, (r.minY + r.maxY) / 2};
    };
    EXPECT_NEAR(centreOf(bases[0]).y, -2 * step, 1e-9);  // corsair: the downward triangle's box is centred
    EXPECT_NEAR(centreOf(bases[0]).x, -0.58 * R, 1e-9);
    EXPECT_EQ(maptest::pointsOf(scene, *bases[1]).size(), 10u);  // naval base: a star outline
    EXPECT_FALSE(bases[1]->fill.has_value());
    // Both candidates come to 1.2 at this size, so the lower limit for the line is just reached.
    EXPECT_EQ(bases[1]->stroke->width, std::max(1.2, 0.1 * m));
    EXPECT_EQ(bases[2]->fill, MapColors::red);  // way station, whatever colour is passed
    EXPECT_EQ(marks[0]->text, "R");
    EXPECT_EQ(marks[0]->position, (MapPoint{-0.58 * R, step}));
    EXPECT_EQ(marks[1]->text, "\xCE\x93");
    EXPECT_EQ(marks[1]->color, MapColors::red);
    EXPECT_EQ(marks[1]->font, (SceneFont{SceneFontFamily::system, 1.4 * m, SceneFontWeight::bold}));
}

// Several kinds share a point count and differ only in the fill, such as the naval base and the
// imperial naval base with 10 points each, so both properties are checked.
TEST(SystemGlyph, BaseMarkShapes) {
    // Every kind: its point count, and filled or outlined.
    struct Case {
        Base base;
        std::size_t points;
        bool filled;
    } cases[] = {
        {Base::corsairBase, 3, true},      {Base::navalDepot, 4, true},   {Base::embassy, 4, false},
        {Base::navalBase, 10, false},      {Base::militaryBase, 4, true}, {Base::imperialNavalBase, 10, true},
        {Base::clanBase, 6, true},         {Base::scoutBase, 3, true},    {Base::tlaukhuBase, 5, true},
        {Base::explorationBase, 3, false}, {Base::wayStation, 3, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.base));
        MapScene scene;
        addBaseMark(scene, {10, 10}, 10, c.base, MapColors::white);
        const auto marks = itemsOf<ScenePath>(scene, SceneRole::baseMark);
        // An assertion that stops the test, because the lines below index the first mark.
        ASSERT_EQ(marks.size(), 1u);
        EXPECT_EQ(maptest::pointsOf(scene, *marks[0]).size(), c.points);
        EXPECT_EQ(marks[0]->fill.has_value(), c.filled);
    }
    // Ten points that alternate between the outer radius 10 and the inner radius 4.2, which is why
    // the naval base marks above count 10.
    const auto star = fivePointStarPoints({0, 0}, 10, 4.2);
    EXPECT_NEAR(star[0].x, 0, 1e-12);
    EXPECT_NEAR(star[0].y, -10, 1e-12);  // the top point first
    EXPECT_NEAR(std::hypot(star[1].x, star[1].y), 4.2, 1e-12);
}

// The main world is drawn as exactly one of disc, belt or anomaly, and the zone ring is added
// around the first two only.
TEST(SystemGlyph, WorldDiscZoneRingBeltAndAnomaly) {
    const double R = 60;
    // The disc radius is 0.7 m with m = 0.2 * 60 = 12, so 8.4; the ring and the anomaly symbol
    // below are multiples of it.
    const double r = 0.7 * 12;
    // Right of the centre and below it, at (30, 15.6).
    const MapPoint w{0.5 * R, 0.26 * R};
    // Any water makes the disc blue, no atmosphere makes it white, and air without water gives the
    // brown. Size 0 becomes nine belt dots. The airless case puts another tag before the red zone,
    // so the zone must be looked for among all the tags. The anomaly case has the values of a wet
    // world in a red zone, yet neither disc nor ring may appear.
    struct Case {
        const char* name;
        std::int64_t size, atmosphere, hydrographics;
        std::vector<WorldTag> tags;
        std::string notes;
        SceneRole drawn;
        std::size_t count;
        std::optional<SceneColor> fill;
        std::optional<SceneColor> ring;
    } cases[] = {
        {"wet", 7, 6, 1, {}, "", SceneRole::worldDisc, 1, MapColors::blue, std::nullopt},
        {"airless",
         4,
         0,
         0,
         {WorldTag::plague, WorldTag::redZone},
         "",
         SceneRole::worldDisc,
         1,
         MapColors::white,
         MapColors::red},
        {"dry",
         5,
         4,
         0,
         {WorldTag::amberZone},
         "",
         SceneRole::worldDisc,
         1,
         SceneColor{0.8f, 0.55f, 0.3f, 1},
         MapColors::yellow},
        {"belt",
         0,
         0,
         0,
         {WorldTag::reserved},
         "",
         SceneRole::beltDot,
         9,
         MapColors::white.withAlpha(0.85f),
         SceneColor{0.0f, 1.0f, 0.56f, 1}},
        {"anomaly",
         7,
         6,
         5,
         {WorldTag::redZone},
         "Signals {aNoMaLy} here",
         SceneRole::anomaly,
         1,
         std::nullopt,
         std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WorldData world = maptest::mainWorld(c.size, c.atmosphere, c.hydrographics);
        world.worldTags = c.tags;
        WorldData other = worldWithPort(Starport::typeX);
        // The notes go on the second world, not the main one, so the marker must be found on any
        // world of the system, and in any mix of capitals.
        other.notes = c.notes;
        StarSystem s = systemOf({world, other});
        s.gasGiant = 1;
        // A new scene for each case, so the counts do not add up from one case to the next.
        MapScene scene;
        addWorldGlyph(scene, SystemGlyph::of(s), {0, 0}, R);
        EXPECT_EQ(countOf(scene, c.drawn), c.count);
        EXPECT_EQ(countOf(scene, SceneRole::starportLetter), 1u);
        EXPECT_EQ(countOf(scene, SceneRole::gasGiant), 1u);
        if (c.drawn == SceneRole::worldDisc) {
            const SceneEllipse* disc = itemsOf<SceneEllipse>(scene, SceneRole::worldDisc)[0];
            EXPECT_EQ(disc->center, w);
            EXPECT_NEAR(disc->radiusX, r, 1e-12);
            EXPECT_EQ(disc->fill, c.fill);
            EXPECT_EQ(disc->stroke, (SceneStroke{MapColors::black, 1}));
        } else if (c.drawn == SceneRole::beltDot) {
            EXPECT_EQ(itemsOf<SceneEllipse>(scene, SceneRole::beltDot)[0]->fill, c.fill);
        } else {
            const SceneSymbol* symbol = itemsOf<SceneSymbol>(scene, SceneRole::anomaly)[0];
            EXPECT_EQ(symbol->center, w);
            EXPECT_NEAR(symbol->size, 2.4 * r, 1e-12);
            EXPECT_EQ(countOf(scene, SceneRole::worldDisc), 0u);
        }
        // The radius is 1.45 * 8.4 = 12.18, which leaves a gap around the disc.
        const auto rings = itemsOf<SceneEllipse>(scene, SceneRole::zoneRing);
        ASSERT_EQ(rings.size(), c.ring ? 1u : 0u);
        if (c.ring) {
            EXPECT_EQ(rings[0]->stroke->color, *c.ring);
            EXPECT_NEAR(rings[0]->radiusX, 1.45 * r, 1e-12);
        }
    }
}

// The letter and the gas giant belong to the system, so they are drawn even when there is no world
// to place a disc, a ring or marks for.
TEST(SystemGlyph, ASystemWithoutWorldsShowsXAndStillItsGasGiant) {
    StarSystem s;
    s.stars = {maptest::star()};
    s.gasGiant = 2;
    MapScene scene;
    // 0.2 * 30 equals the lower limit of 6, so below this radius the marks would stop shrinking.
    const double R = 30;  // m = 6
    addWorldGlyph(scene, SystemGlyph::of(s), {0, 0}, R);
    EXPECT_EQ(maptest::textsOf(scene, SceneRole::starportLetter), (std::vector<std::string>{"X"}));
    EXPECT_EQ(countOf(scene, SceneRole::baseMark) + countOf(scene, SceneRole::tradeMark), 0u);
    EXPECT_EQ(countOf(scene, SceneRole::worldDisc) + countOf(scene, SceneRole::zoneRing), 0u);
    const SceneEllipse* ring = itemsOf<SceneEllipse>(scene, SceneRole::gasGiantRing)[0];
    // The gas giant sits at (15, -7.8), the mirror place above the one used for the world disc.
    // Its ring is a flat ellipse of 5.7 by 2.1, tilted by -20 degrees, which the scene stores in
    // radians.
    EXPECT_EQ(ring->center, (MapPoint{15, -0.26 * R}));
    EXPECT_NEAR(ring->radiusX, 0.95 * 6, 1e-12);
    EXPECT_NEAR(ring->radiusY, 0.35 * 6, 1e-12);
    EXPECT_NEAR(ring->rotation, -20 * M_PI / 180, 1e-12);
    EXPECT_EQ(ring->stroke->width, 1);
    EXPECT_FALSE(ring->fill.has_value());
    const SceneText* letter = itemsOf<SceneText>(scene, SceneRole::starportLetter)[0];
    EXPECT_EQ(letter->font, (SceneFont{SceneFontFamily::display, 9}));
    EXPECT_EQ(letter->position, (MapPoint{0, -0.45 * R}));
}

// Dimming comes from the opacity of one layer and not from changed colours, so the way station
// keeps its plain red fill inside it.
TEST(SystemGlyph, DimmedSystemsAreOneLayerAtOneFifthOpacityWithTheWayStationStillRed) {
    WorldData world = maptest::mainWorld();
    world.uwp.bases = {Base::wayStation};
    const SystemGlyph g = SystemGlyph::of(systemOf({world}));
    MapScene scene;
    addSystem(scene, g, {0, 0}, 1, true, true, true);
    // Stops the test if the layer does not come first; std::get would otherwise throw on the next
    // line.
    ASSERT_TRUE(std::holds_alternative<SceneLayer>(scene.items().front()));
    const SceneLayer& layer = std::get<SceneLayer>(scene.items().front());
    EXPECT_EQ(layer.opacity, 0.2);
    // The layer ends where the item list ends, so everything drawn for the system, its name
    // included, fades as one group.
    EXPECT_EQ(layer.endItem, scene.items().size());
    EXPECT_EQ(itemsOf<ScenePath>(scene, SceneRole::baseMark)[0]->fill, MapColors::red);
    EXPECT_EQ(countOf(scene, SceneRole::systemName), 1u);
}

}  // namespace
}  // namespace orv
