/*
 * Checks the texts shown for a single hex: its list row, its detail pane, its rutter badges and
 * the helpers they rest on. Each universe is built with the fixtures and passed, mostly together
 * with a hex or its coordinates, to free functions whose results are compared with literal
 * strings. Those results are plain values, so after an edit the tests call the function again
 * instead of reading the old result. Two tests also look at inputs that do not resolve, such as
 * ids naming no faction or a hex that has left the universe.
 */
#include "core/systems/RutterDestinations.h"
#include "core/systems/SystemDetail.h"
#include "core/systems/SystemListRow.h"
#include "core/systems/SystemTexts.h"

#include "SystemsFixtures.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using test::hex;
using test::mainWorld;
using test::world;

class SystemRowTest : public test::SystemsTest {};

// Works on its own copy, so the world passed in stays as it was. Worlds that are not moons keep
// planetOrbit0.
WorldData at(WorldData w, Orbits sun, PlanetOrbits satellite = PlanetOrbits::planetOrbit0) {
    w.sunOrbit = sun;
    w.satelliteOrbit = satellite;
    return w;
}

TEST_F(SystemRowTest, RowOfASystemWithoutMainWorld) {
    auto universe = test::universeWith({hex({0, 0, 1, 1}, "")});
    const SystemListRow row = systemListRow(*universe, universe->data()[0]);
    // The separator dot stays at the end of the location even when there is nothing to follow it.
    EXPECT_EQ(row.location, "00-0101 [00-A] \u00b7");
    EXPECT_EQ(row.systemName, "Unnamed System");
    EXPECT_EQ(row.mainWorldName, "\u2014");
    // Missing names get placeholder text, while a missing main world leaves the summary absent
    // instead of empty.
    EXPECT_EQ(row.mainWorldSummary, std::nullopt);
    EXPECT_TRUE(row.tagNames.empty());
    EXPECT_TRUE(row.factions.empty());
    EXPECT_EQ(row.rutterTitle, "Rutters");
}

TEST_F(SystemRowTest, NamedOtherWorldsSkipDefaultNamesAndFollowOrbits) {
    // This name is just what a body of type largeGasGiant is called by default, so the row leaves
    // it out until it is renamed.
    WorldData giant = at(world("Large Gas Giant"), Orbits::starOrbit5);
    giant.type = WorldType::largeGasGiant;
    WorldData belt = at(world("Asteroid Belt"), Orbits::starOrbit3);
    // Size 0 makes the body a belt, so its name counts as the default one and is skipped too.
    belt.uwp.size = 0;
    WorldData main = at(mainWorld("Home"), Orbits::starOrbit2);
    main.uwp.populationMultiplier = 3;
    main.notes = "capital\nof the cluster";
    main.worldTags = {WorldTag::goldRush, WorldTag::area51};
    // Stored out of order on purpose of the check: the row sorts by star orbit first, then by
    // satellite orbit. Inner at P comes first, and Moon A precedes Moon B within orbit 4 although
    // B is stored before it.
    HexData h = hex({0, 0, 1, 1}, "Home",
                    {giant, belt, at(world(""), Orbits::starOrbit1), main,
                     at(world("Moon B"), Orbits::starOrbit4, PlanetOrbits::planetOrbitB),
                     at(world("Moon A"), Orbits::starOrbit4, PlanetOrbits::planetOrbitA),
                     at(world("Inner"), Orbits::starOrbitP)});
    // The digits 312 in the summary are put together from two places: multiplier 3 from the main
    // world, then 1 belt and 2 gas giants from the system.
    h.starSystem.planetoidBelts = 1;
    h.starSystem.gasGiant = 2;
    auto universe = test::universeWith({h});
    const SystemListRow row = systemListRow(*universe, universe->data()[0]);
    std::vector<std::string> names;
    for (const auto& w : row.otherWorlds)
        names.push_back(w.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Inner", "Moon A", "Moon B"}));
    ASSERT_TRUE(row.mainWorldSummary);
    EXPECT_EQ(*row.mainWorldSummary, "X800000-0 \u2014 312 D:\u2014\\Y:\u2014 []");
    EXPECT_EQ(row.tagNames, (std::vector<std::string>{"Gold-Rush", "Area-51"}));  // stored order
    EXPECT_EQ(shapeOf(row), (SystemListRowShape{5, 2, true, false, false}));

    // Renaming a default-named body lists it in its orbit's place.
    universe->edit<HexData>(universe->data()[0].id,
                            [](HexData& edited) { edited.starSystem.stars[0].worlds[0].name = "Jove"; });
    // The earlier row is a snapshot and still lacks the renamed giant, so it has to be computed
    // again.
    const SystemListRow renamed = systemListRow(*universe, universe->data()[0]);
    ASSERT_EQ(renamed.otherWorlds.size(), 4u);
    // Orbit 5 lies beyond the moons' orbit 4, which puts the giant last, at index 3.
    EXPECT_EQ(renamed.otherWorlds[3].name, "Jove");
    // The shape can be had from the hex and a shared context without building the texts; it must
    // equal the shape of the full row.
    EXPECT_EQ(systemListRowShape(universe->data()[0], SystemListRowShapeContext::of(*universe)),
              shapeOf(renamed));
}

// A letter is raised when it starts the text or follows something that is not a letter. Digits and
// apostrophes count as such breaks, hence X2Y and O'Neill; letters already in capitals are left
// alone.
TEST_F(SystemRowTest, WordStartsAreCapitalised) {
    const std::pair<const char*, const char*> cases[] = {
        {"gold-rush", "Gold-Rush"},
        {"area-51", "Area-51"},
        {"abandoned-colony", "Abandoned-Colony"},
        {"Captive Government/Colony", "Captive Government/Colony"},
        {"x2y", "X2Y"},
        {"o'neill", "O'Neill"},
        {"", ""},
    };
    for (const auto& [raw, shown] : cases)
        EXPECT_EQ(capitalisedWordStarts(raw), shown) << raw;
}

TEST_F(SystemRowTest, RutterDestinationsSeenFromTheHex) {
    Faction traders;
    traders.color = FactionColor::teal;
    const GalacticCoordinates home{0, 0, 1, 1};
    const GalacticCoordinates far{0, 0, 5, 1};  // four parsecs along a row of columns
    auto universe = test::universeWith({hex(home, "Home"), hex(far, "Far"), hex({-1, 2, 12, 5}, "")});
    universe->setFactions({traders});
    // Results keep this order, and the last rutter drops out because neither end is at home. The
    // indices into the colours below depend on that.
    universe->setRutters({
        test::rutter(traders.id, home, far),
        test::rutter(traders.id, far, home),             // ends here: named after its start
        test::rutter(Uuid::random(), home, home),        // to itself: once, distance 0, faction gone
        test::rutter(traders.id, home, {-1, 2, 12, 5}),  // an unnamed system
        test::rutter(traders.id, {3, 3, 3, 3}, home),    // an empty hex
        test::rutter(traders.id, far, {-1, 2, 12, 5}),   // not touching the hex
    });
    std::vector<std::string> badges;
    std::vector<FactionColor> colors;
    for (const RutterDestination& d : rutterDestinations(*universe, home)) {
        badges.push_back(rutterBadgeText(d));
        colors.push_back(d.color);
    }
    // An end without a named system shows its location, whether the system is unnamed or the hex
    // is empty. Sector -1 is written as A, so {-1, 2, 12, 5} becomes A2-1205.
    EXPECT_EQ(badges, (std::vector<std::string>{
                          "Far [4]", "Far [4]", "Home [0]",
                          "A2-1205 [" + std::to_string(HexLayout::distance(home, {-1, 2, 12, 5})) + "]",
                          "33-0303 [" + std::to_string(HexLayout::distance(home, {3, 3, 3, 3})) + "]"}));
    // Index 2 is the rutter from home to itself, whose random id matches no faction, so the colour
    // falls back to grey.
    EXPECT_EQ(colors[2], FactionColor::grey);
    EXPECT_EQ(colors[0], FactionColor::teal);
    EXPECT_EQ(rutterSectionTitle(*universe), "Rutters");

    // A first system with a main world on the Traveller scale makes them "Routes".
    universe->edit<HexData>(universe->data()[0].id, [](HexData& edited) {
        WorldData w = mainWorld("Home");
        w.uwp.techLevel = TechnologyLevel::ttl12;
        edited.starSystem.stars[0].worlds = {w};
    });
    // The title is worked out from the universe, not from one row, so a single edited hex changes
    // it for the section and for the list row alike.
    EXPECT_EQ(rutterSectionTitle(*universe), "Routes");
    EXPECT_EQ(systemListRow(*universe, universe->data()[0]).rutterTitle, "Routes");
}

TEST_F(SystemRowTest, DetailPaneReadsTheCurrentHexByItsId) {
    Faction known;
    known.short_ = "KN";
    WorldData main = mainWorld("");
    main.uwp.populationMultiplier = 3;
    main.factionIDs = {Uuid::random(), known.id};  // the first names no faction
    HexData h = hex({0, 0, 1, 1}, "", {main});
    h.starSystem.planetoidBelts = 1;
    h.starSystem.gasGiant = 2;
    auto universe = test::universeWith({h});
    universe->setFactions({known});

    // The local hex serves mainly to give the id; the pane looks up the current version in the
    // universe.
    SystemDetail detail = systemDetail(*universe, h);
    EXPECT_EQ(detail.systemName, "Unnamed System");
    EXPECT_EQ(detail.location, "HEX: 00-0101 [00-A]");
    EXPECT_EQ(detail.mainWorldName, "\u2014");
    // The same profile as in the list row, except that a line break comes before the brackets.
    EXPECT_EQ(detail.profileLine, "X800000-0 \u2014 312 D:\u2014\\Y:\u2014\n[]");
    // Of the two ids on the world only the second can be resolved; the other is dropped without
    // leaving a gap.
    ASSERT_EQ(detail.factions.size(), 1u);
    EXPECT_EQ(detail.factions[0].shortName, "KN");
    EXPECT_EQ(detail.factions[0].symbol, "inset.filled.square.dashed.micro");
    EXPECT_TRUE(detail.rutters.empty());

    universe->edit<HexData>(universe->data()[0].id,
                            [](HexData& edited) { edited.starSystem.name = "Saved"; });
    // The local copy still has an empty name, so this text can only have come from the universe.
    EXPECT_EQ(systemDetail(*universe, h).systemName, "Saved");
    HexData twin = universe->data()[0];  // an old file may hold an id twice: the first one shows
    twin.starSystem.name = "Twin";
    universe->insert(twin);
    EXPECT_EQ(systemDetail(*universe, h).systemName, "Saved");
    universe->setData({});
    // With no hex left under the id, the pane falls back to the copy passed in, whose name is
    // still empty.
    EXPECT_EQ(systemDetail(*universe, h).systemName, "Unnamed System");  // the pushed hex, once deleted

    HexData bare = hex({0, 0, 1, 1}, "Bare");
    // Without a main world the line is empty, not a row of dashes.
    EXPECT_EQ(mainWorldProfileLine(bare.starSystem), "");
}

}  // namespace
}  // namespace orv
