/*
 * Checks the scene that the map builder makes from a universe, a view transform and a view size.
 * Each test puts together a small universe, wraps it in a MapHarness, builds, and then picks items
 * out of the scene by their role. The harness works on the universe it was given, so settings
 * changed between two builds show in the second. Expected positions are worked out apart from the
 * builder, with toView and a hex radius of 60 map points, which makes columns 90 apart and rows √3
 * × 60 ≈ 103.9.
 */
#include "core/map/scene/MapSceneBuilder.h"

#include "MapFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace orv {
namespace {

using maptest::centerOf;
using maptest::countOf;
using maptest::itemsOf;
using maptest::MapHarness;
using maptest::system;
using maptest::textsOf;
using maptest::universeWith;

// Returns the first text with this role and wording, or null. The pointer leads into the scene's
// own items, so it is good only as long as those are.
const SceneText* textAt(const MapScene& scene, SceneRole role, const std::string& text) {
    for (const SceneText* t : itemsOf<SceneText>(scene, role))
        if (t->text == text)
            return t;
    return nullptr;
}

TEST(MapSceneBuilder, WhatIsDrawnFollowsTheZoomThresholds) {
    auto u = universeWith({system(4, 4, "Alpha")});
    MapHarness map(*u);
    // The scales sit on or just beside the switching points: 0.19 against 0.2 for the grid, and 26
    // / 60 for the glyph, where the hex radius reaches 26 points on screen; at 0.4 it is 24 and
    // the glyph is still missing.
    struct Case {
        double scale;
        bool grid, numbers, names, glyph;
    } cases[] = {
        {0.19, false, false, false, false},  {0.2, true, false, false, false},
        {0.3, true, false, true, false},     {0.4, true, true, true, false},
        {26.0 / 60, true, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale);
        const MapScene& s = map.buildAround(centerOf(4, 4), c.scale);
        EXPECT_EQ(countOf(s, SceneRole::grid), c.grid ? 2u : 0u);  // shared and border sides
        EXPECT_EQ(countOf(s, SceneRole::subsectorOutline) > 0, c.grid);
        EXPECT_EQ(countOf(s, SceneRole::subsectorLetter) > 0, c.grid);
        EXPECT_EQ(countOf(s, SceneRole::hexNumber) > 0, c.numbers);
        EXPECT_EQ(countOf(s, SceneRole::systemName), c.names ? 1u : 0u);
        EXPECT_EQ(countOf(s, SceneRole::starportLetter), c.glyph ? 1u : 0u);
        EXPECT_EQ(countOf(s, SceneRole::star), 1u);
        EXPECT_EQ(countOf(s, SceneRole::sectorOutline), 1u);  // at every zoom
        EXPECT_EQ(textsOf(s, SceneRole::sectorCode), (std::vector<std::string>{"00"}));
    }
    // The grid covers the bounds (the system ±2 hexes). Every side of those 25 hexes is drawn
    // once: a side two of them share at the opacity of two strokes of 0.15, the others at 0.15.
    const MapScene& s = map.buildAround(centerOf(4, 4), 1);
    // Repeats the transform buildAround uses, with the given map point at the middle of an 800 ×
    // 600 view, so that the sides computed below land on the drawn ones.
    const MapTransform t{1, {400 - centerOf(4, 4).x, 300 - centerOf(4, 4).y}};
    std::map<std::pair<std::pair<long, long>, std::pair<long, long>>, int> sides;
    // Names a side by its two ends, rounded to 1/64 of a point to absorb floating-point noise and
    // put in a fixed order, so that two hexes walking a shared side in opposite directions get the
    // same key.
    const auto key = [](MapPoint a, MapPoint b) {
        auto pa = std::pair{std::lround(a.x * 64), std::lround(a.y * 64)};
        auto pb = std::pair{std::lround(b.x * 64), std::lround(b.y * 64)};
        return pa < pb ? std::pair{pa, pb} : std::pair{pb, pa};
    };
    // Columns and rows 2 to 6 are the 25 hexes around (4, 4). Their 150 sides fall on 94 keys: 56
    // counted twice because two of the hexes share them, and 38 on the border counted once.
    for (std::int64_t c = 2; c <= 6; ++c)
        for (std::int64_t w = 2; w <= 6; ++w) {
            const auto corners = HexLayout{60}.corners(HexLayout::coordinatesFromGlobal(c, w));
            for (std::size_t k = 0; k < 6; ++k)
                ++sides[key(toView(t, corners[k]), toView(t, corners[(k + 1) % 6]))];
        }
    const auto grids = itemsOf<ScenePath>(s, SceneRole::grid);
    ASSERT_EQ(grids.size(), 2u);
    std::size_t drawn = 0;
    for (const ScenePath* grid : grids) {
        // The shared sides come first. Two strokes of 0.15 laid over each other let 0.85 × 0.85 =
        // 0.7225 through, so one stroke of 0.2775 looks the same.
        const bool inner = grid == grids[0];
        EXPECT_EQ(grid->stroke->color, MapColors::white.withAlpha(inner ? 1.0f - 0.85f * 0.85f : 0.15f));
        EXPECT_EQ(grid->stroke->width, 1);
        EXPECT_FALSE(grid->fill.has_value());
        for (const SceneSubpath& side : s.subpaths(grid->geometry)) {
            const auto points = s.points(side);
            ASSERT_EQ(points.size(), 2u);
            const auto found = sides.find(key(points[0], points[1]));
            ASSERT_NE(found, sides.end());
            EXPECT_EQ(found->second, inner ? 2 : 1);
            found->second = -1;  // a side drawn twice would fail here
            ++drawn;
        }
    }
    // Each drawn side matched a key of its own above, so equal totals mean that no side is
    // missing.
    EXPECT_EQ(drawn, sides.size());
    EXPECT_EQ(textsOf(s, SceneRole::hexNumber).size(), 25u);
}

TEST(MapSceneBuilder, HexNumbersAndSectorCodesUseSectorRelativeNumbersForNegativeHexes) {
    // Global (-32, 0) is column 1, row 1 of sector (-1, 0); (-1, -1) is column 32, row 40 of (-1, 1).
    auto u = universeWith({system(-32, 0), system(-1, -1), system(-10, -60)});
    MapHarness map(*u);
    const double scale = 0.5;
    const MapScene& s = map.buildAround(centerOf(-16, -30), scale, 3000, 6000);
    for (auto [c, w, number] :
         {std::tuple<std::int64_t, std::int64_t, const char*>{-32, 0, "0101"}, {-1, -1, "3240"}}) {
        SCOPED_TRACE(number);
        const auto numbers = itemsOf<SceneText>(s, SceneRole::hexNumber);
        // The view is 3000 × 6000 here, so its middle is (1500, 3000).
        const MapTransform t{scale,
                             {1500 - centerOf(-16, -30).x * scale, 3000 - centerOf(-16, -30).y * scale}};
        const MapPoint expected = toView(t, centerOf(c, w));
        // Finds the number by place and not by text, since other sectors in view can repeat the
        // same number. It sits 39.6 = 0.66 × 60 map points above the hex centre, 19.8 on screen at
        // this scale.
        const auto it = std::find_if(numbers.begin(), numbers.end(), [&](const SceneText* n) {
            return std::abs(n->position.x - expected.x) < 1e-9 &&
                   std::abs(n->position.y - (expected.y - 39.6 * scale)) < 1e-9;
        });
        ASSERT_NE(it, numbers.end());
        EXPECT_EQ((*it)->text, number);
        EXPECT_EQ((*it)->font, (SceneFont{SceneFontFamily::system, 5}));
        EXPECT_EQ((*it)->color, MapColors::white.withAlpha(0.4f));
    }
    const auto codes = textsOf(s, SceneRole::sectorCode);
    // Sector rows count upwards while hex rows count downwards: row -60 lies in the second block
    // of 40 above row 0, so the third system is in sector (-1, 2) and gets "A2".
    EXPECT_NE(std::find(codes.begin(), codes.end(), "A0"), codes.end());
    EXPECT_NE(std::find(codes.begin(), codes.end(), "A1"), codes.end());
    EXPECT_NE(std::find(codes.begin(), codes.end(), "A2"), codes.end());
}

TEST(MapSceneBuilder, SubsectorLettersRunAcrossASectorAndSitInsideTheirTopLeadingCorner) {
    // Systems in opposite corners of the sector stretch the drawn bounds over all sixteen
    // subsectors.
    auto u = universeWith({system(0, 0), system(31, 39)});
    MapHarness map(*u);
    const MapTransform t{0.25, {100, 100}};
    const MapScene& s = map.build(t, 1200, 1400);
    const double rowHeight = std::sqrt(3.0) * 60;
    // Subsector (k, j) begins at column 8k and row 10j, half a column and half a row before that
    // hex's centre. Its letter is expected 6 points right of and 4 below that corner on screen,
    // whatever the scale; an empty result means no letter is there.
    const auto letterAt = [&](int k, int j) -> std::string {
        const MapPoint corner = toView(t, {(8.0 * k - 0.5) * 90, rowHeight * (10.0 * j - 0.5)});
        for (const SceneText* letter : itemsOf<SceneText>(s, SceneRole::subsectorLetter))
            if (std::abs(letter->position.x - corner.x - 6) < 1e-9 &&
                std::abs(letter->position.y - corner.y - 4) < 1e-9)
                return letter->text;
        return "";
    };
    EXPECT_EQ(letterAt(0, 0) + letterAt(1, 0) + letterAt(2, 0) + letterAt(3, 0), "ABCD");
    EXPECT_EQ(letterAt(0, 3) + letterAt(1, 3) + letterAt(2, 3) + letterAt(3, 3), "MNOP");
    // The bounds reach two hexes past the system at (0, 0), so the last subsector of the diagonal
    // neighbour is drawn as well.
    EXPECT_EQ(letterAt(-1, -1), "P");  // the sector above and to the left
    const SceneText* a = textAt(s, SceneRole::subsectorLetter, "A");
    EXPECT_EQ(a->anchor, TextAnchor::topLeading);
    const ScenePath* dashed = itemsOf<ScenePath>(s, SceneRole::subsectorOutline).front();
    EXPECT_EQ(dashed->stroke->dashOn, 4);
    EXPECT_EQ(dashed->stroke->dashOff, 4);
    EXPECT_EQ(dashed->stroke->color, MapColors::white.withAlpha(0.22f));
    // Sector outlines come after every subsector outline.
    const auto roles = maptest::roleRuns(s);
    const auto lastSub = std::find(roles.rbegin(), roles.rend(), SceneRole::subsectorOutline);
    const auto firstSector = std::find(roles.begin(), roles.end(), SceneRole::sectorOutline);
    // The distance from a reverse iterator to rend() is its forward index plus one, hence the - 1
    // before comparing it with a forward index.
    EXPECT_LT(roles.rend() - lastSub - 1, firstSector - roles.begin());
}

TEST(MapSceneBuilder, ABlockIsOutlinedWholeWhereverTheViewCutsIt) {
    // One system in the sector's top-left subsector: its bounds reach column 6 and row 6.
    auto u = universeWith({system(4, 4)});
    MapHarness map(*u);
    // At scale 1 an offset of (dx, dy) makes the view begin at map point (-dx, -dy).
    const auto outlines = [&](double dx, double dy, double width, double height) {
        const MapScene& s = map.build(MapTransform{1, {dx, dy}}, width, height);
        return std::pair{countOf(s, SceneRole::sectorOutline), countOf(s, SceneRole::subsectorOutline)};
    };
    // The whole sector in view; a strip of it far beyond the systems; a strip below the
    // subsector the system is in; a strip outside the sector.
    EXPECT_EQ(outlines(100, 100, 3200, 4400), (std::pair<std::size_t, std::size_t>{1, 1}));
    // The view covers map x 2000 to 2200. The sector runs to 31.5 × 90 = 2835, so it is cut, but
    // the system's subsector ends at 7.5 × 90 = 675.
    EXPECT_EQ(outlines(-2000, -100, 200, 300), (std::pair<std::size_t, std::size_t>{1, 0}));
    // Map y 800 to 1000 lies below the system's bounds, which end near 675, yet it still cuts the
    // subsector, whose lower edge is at 9.5 × 103.9 ≈ 987. The outline therefore has to follow the
    // whole block and not the bounds.
    EXPECT_EQ(outlines(0, -800, 300, 200), (std::pair<std::size_t, std::size_t>{1, 1}));
    EXPECT_EQ(outlines(-4000, 0, 200, 200), (std::pair<std::size_t, std::size_t>{0, 0}));
}

TEST(MapSceneBuilder, SystemsOutsideTheWidenedViewAreNotDrawn) {
    // Scale 1, offset 0: the view is x 0..800; the culling margin is 200 points.
    auto u = universeWith({system(11, 2, "Inside"), system(12, 2, "Outside"), system(-2, 2, "Left")});
    MapHarness map(*u);
    const MapScene& s = map.build(MapTransform{1, {0, 0}});
    EXPECT_EQ(textsOf(s, SceneRole::systemName), (std::vector<std::string>{"Inside", "Left"}));
    EXPECT_EQ(countOf(s, SceneRole::star), 2u);

    // A name long enough to reach into the view from beyond the margin (80 bytes of 11 points:
    // up to 880 points each side) brings its system in; one that cannot reach does not.
    for (const auto& [column, name, drawn] :
         {std::tuple{13, std::string(80, 'W'), true}, std::tuple{13, std::string("Short"), false},
          std::tuple{19, std::string(80, 'W'), false}}) {
        SCOPED_TRACE(column);
        auto far = universeWith({system(column, 2, name)});
        MapHarness farMap(*far);
        EXPECT_EQ(countOf(farMap.build(MapTransform{1, {0, 0}}), SceneRole::systemName), drawn ? 1u : 0u);
    }
}

TEST(MapSceneBuilder, SystemsFailingTheTradeFilterAreDrawnWholeInsideAFadedLayer) {
    HexData farm = system(0, 0, "Farm");
    maptest::mainWorldOf(farm).tradeClasses = {TradeClass::agricultural};
    HexData rock = system(2, 0, "Rock");
    // A system without any world has no trade class to match, so it fails the filter just as Rock
    // does.
    HexData empty = system(4, 0, "Empty");
    empty.starSystem.stars.front().worlds.clear();
    auto u = universeWith({farm, rock, empty});
    u->setMapFilterTradeClasses({TradeClass::agricultural});
    MapHarness map(*u);
    const MapScene& s = map.buildAround(centerOf(2, 0), 1);
    const auto layers = itemsOf<SceneLayer>(s, SceneRole::dimmedSystem);
    ASSERT_EQ(layers.size(), 2u);
    for (const SceneLayer* layer : layers) {
        EXPECT_EQ(layer->opacity, 0.2);
        EXPECT_EQ(layer->blurRadius, 0);
    }
    // The first faded layer holds Rock's glyph, star and name; Farm is drawn plainly before it.
    const auto& items = s.items();
    const auto first = std::find_if(items.begin(), items.end(),
                                    [](const SceneItem& i) { return std::holds_alternative<SceneLayer>(i); });
    const std::size_t begin = static_cast<std::size_t>(first - items.begin());
    // A layer is an item followed by its contents in the same flat list. endItem is the index just
    // past the last of them, so the contents run from begin + 1 up to but not including end.
    const std::size_t end = std::get<SceneLayer>(*first).endItem;
    std::vector<std::string> names;
    bool star = false, letter = false;
    for (std::size_t i = begin + 1; i < end; ++i) {
        if (const auto* t = std::get_if<SceneText>(&items[i]); t && t->role == SceneRole::systemName)
            names.push_back(t->text);
        if (const auto* t = std::get_if<SceneText>(&items[i]))
            letter = letter || t->role == SceneRole::starportLetter;
        if (const auto* e = std::get_if<SceneEllipse>(&items[i]))
            star = star || e->role == SceneRole::star;
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Rock"}));
    EXPECT_TRUE(star);
    EXPECT_TRUE(letter);
    // Fading changes neither the order nor the number of names.
    EXPECT_EQ(textsOf(s, SceneRole::systemName), (std::vector<std::string>{"Farm", "Rock", "Empty"}));
}

TEST(MapSceneBuilder, SystemNamesAreRedForCapitalsUpperCaseWhenPopulousAndUnnamedWhenEmpty) {
    HexData capital = system(0, 0, "Regina");
    maptest::mainWorldOf(capital).uwp.population = 9;
    maptest::mainWorldOf(capital).tradeClasses = {TradeClass::subsectorCapital};
    HexData crowded = system(2, 0, "");
    maptest::mainWorldOf(crowded).uwp.population = 10;
    HexData quiet = system(4, 0, "quiet");
    maptest::mainWorldOf(quiet).uwp.population = 8;
    HexData noMain = system(6, 0, "drift");
    // With the main-world mark removed, the population of 12 and the capital class no longer
    // count, so "drift" stays in lower case and white.
    maptest::mainWorldOf(noMain).mainWorld = false;
    maptest::mainWorldOf(noMain).uwp.population = 12;
    maptest::mainWorldOf(noMain).tradeClasses = {TradeClass::capital};
    auto u = universeWith({capital, crowded, quiet, noMain});
    MapHarness map(*u);
    const MapScene& s = map.buildAround(centerOf(3, 0), 0.5);
    const auto names = itemsOf<SceneText>(s, SceneRole::systemName);
    ASSERT_EQ(names.size(), 4u);
    EXPECT_EQ(names[0]->text, "REGINA");
    EXPECT_EQ(names[0]->color, MapColors::red);
    EXPECT_EQ(names[1]->text, "Unnamed");
    EXPECT_EQ(names[2]->text, "quiet");
    EXPECT_EQ(names[3]->text, "drift");
    EXPECT_EQ(names[3]->color, MapColors::white);
    // 0.7 R below the centre, in the display face at max(9, 11 × scale).
    const MapTransform t{0.5, {400 - centerOf(3, 0).x * 0.5, 300 - centerOf(3, 0).y * 0.5}};
    const MapPoint p = toView(t, centerOf(0, 0));
    EXPECT_NEAR(names[0]->position.x, p.x, 1e-9);
    // 0.7 × 60 × 0.5 = 21 points.
    EXPECT_NEAR(names[0]->position.y, p.y + 21, 1e-9);
    EXPECT_EQ(names[0]->anchor, TextAnchor::center);
    // 11 × 0.5 = 5.5 would be too small, so the lower limit of 9 applies.
    EXPECT_EQ(names[0]->font, (SceneFont{SceneFontFamily::display, 9}));
    // At scale 2 the size is 11 × 2 = 22, above the limit. The names are looked up again because
    // the earlier pointers belong to the scene before this build.
    map.buildAround(centerOf(3, 0), 2);
    EXPECT_EQ(itemsOf<SceneText>(map.scene, SceneRole::systemName)[0]->font.size, 22);
}

TEST(MapSceneBuilder, CampaignLocationIsOutlinedAtEveryZoomWhereverItLies) {
    auto u = universeWith({system(0, 0)});
    MapHarness map(*u);
    // At scale 0.05 this hex is at about x = 400 + 500 × 90 × 0.05 = 2650, far outside the
    // 800-point view as well, so neither culling nor the drawn sectors may drop the outline.
    const GalacticCoordinates far = HexLayout::coordinatesFromGlobal(500, -300);  // no sector drawn there
    const MapTransform t{0.05, {400, 300}};
    const MapScene& s = map.build(t, 800, 600, far);
    const auto outline = itemsOf<ScenePath>(s, SceneRole::campaignLocation);
    ASSERT_EQ(outline.size(), 1u);
    const auto points = maptest::pointsOf(s, *outline[0]);
    // Six points and a closed flag: the first corner is not repeated at the end.
    ASSERT_EQ(points.size(), 6u);
    EXPECT_TRUE(s.subpaths(outline[0]->geometry)[0].closed);
    const MapPoint corner0 = toView(t, HexLayout{60}.corners(far)[0]);
    EXPECT_NEAR(points[0].x, corner0.x, 1e-9);
    EXPECT_NEAR(points[0].y, corner0.y, 1e-9);
    EXPECT_EQ(outline[0]->stroke->width, 2.5);
    // Without a campaign location passed in, nothing is outlined.
    EXPECT_EQ(countOf(map.build(t), SceneRole::campaignLocation), 0u);
}

TEST(MapSceneBuilder, LayersComeInFrameOrderAndFollowTheirSwitches) {
    // The order can only be checked if every role in the list occurs, so the universe gets one
    // nebula, region, rutter and label, and the build is given a campaign location.
    HexData a = system(0, 0, "A");
    HexData b = system(3, 0, "B");
    auto u = universeWith({a, b});
    Nebula nebula;
    nebula.hexes = {a.coordinates};
    u->setNebulae({nebula});
    Region region;
    region.anchors = {{a.coordinates, 0}, {b.coordinates, 3}};
    u->setRegions({region});
    Faction f;
    u->setFactions({f});
    Rutter r;
    r.factionID = f.id;
    r.age = RutterAge::recent;
    r.start = a.coordinates;
    r.end = b.coordinates;
    u->setRutters({r});
    StarmapLabel label;
    label.text = "Marches";
    u->setStarmapLabels({label});
    MapHarness map(*u);

    const std::vector<SceneRole> order{
        SceneRole::nebulaCloud,   SceneRole::nebulaName,       SceneRole::grid,
        SceneRole::hexNumber,     SceneRole::campaignLocation, SceneRole::subsectorOutline,
        SceneRole::sectorOutline, SceneRole::regionOutline,    SceneRole::regionName,
        SceneRole::rutterLine,    SceneRole::rutterDistance,   SceneRole::starportLetter,
        SceneRole::star,          SceneRole::systemName,       SceneRole::labelShadow,
        SceneRole::label};
    const MapScene& withCampaign =
        map.build(MapTransform{1, {400 - centerOf(1, 0).x, 300}}, 800, 600, a.coordinates);
    const auto roles = maptest::roleRuns(withCampaign);
    std::ptrdiff_t last = -1;
    for (SceneRole role : order) {
        // Takes the first run of each role. Glyph, star and name come again for the second system,
        // so later runs of these roles say nothing about the order of the layers.
        const auto it = std::find(roles.begin(), roles.end(), role);
        ASSERT_NE(it, roles.end()) << static_cast<int>(role);
        EXPECT_GT(it - roles.begin(), last) << static_cast<int>(role);
        last = it - roles.begin();
    }

    // The harness is not rebuilt: the next build reads the switches from the universe. Systems
    // have no switch here, so both stars remain.
    u->setMapShowNebulae(false);
    u->setMapShowRegions(false);
    u->setMapShowRutters(false);
    u->setMapShowLabels(false);
    const MapScene& bare = map.buildAround(centerOf(1, 0), 1);
    for (SceneRole role :
         {SceneRole::nebulaCloud, SceneRole::regionOutline, SceneRole::rutterLine, SceneRole::label})
        EXPECT_EQ(countOf(bare, role), 0u) << static_cast<int>(role);
    EXPECT_EQ(countOf(bare, SceneRole::star), 2u);
}

TEST(MapSceneBuilder, PlayerViewDrawsWorldGlyphsOnlyForSurveyedSystemsAndOnlyWithSurveyedData) {
    HexData seen = system(0, 0, "Seen");
    HexData unseen = system(2, 0, "Unseen");
    unseen.starSystem.surveyed = false;
    auto u = universeWith({seen, unseen});
    MapHarness map(*u);
    // With the view mode left as it is, being unsurveyed hides nothing and both glyphs are drawn.
    EXPECT_EQ(countOf(map.buildAround(centerOf(1, 0), 1), SceneRole::starportLetter), 2u);
    u->setMapViewMode(MapViewMode::player);
    EXPECT_EQ(countOf(map.buildAround(centerOf(1, 0), 1), SceneRole::starportLetter), 1u);
    u->setMapShowSurveyedData(false);
    EXPECT_EQ(countOf(map.buildAround(centerOf(1, 0), 1), SceneRole::starportLetter), 0u);
    // Only the glyphs depend on the survey; the star of an unsurveyed system is still drawn in the
    // player view.
    EXPECT_EQ(countOf(map.scene, SceneRole::star), 2u);
}

}  // namespace
}  // namespace orv
