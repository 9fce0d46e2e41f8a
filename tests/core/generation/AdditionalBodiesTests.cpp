/*
 * Covers the placing of gas giants, belts and further worlds around a system's stars, from the
 * single rules (orbit rows, free orbit search, world types, giant records) up to whole runs of
 * generateAdditionalBodies. The rolls take their values from the ScriptedRandom in scope without
 * being handed it, so it has to outlive the call. Values are used strictly in order: one roll
 * added or moved in the rules shifts every later value in a script. pad fills in the rolls a test
 * does not depend on, while the two tests of full stars script nothing and must hold for whatever
 * is rolled.
 */
#include "core/generation/AdditionalBodies.h"

#include "GenerationTestSupport.h"
#include "core/generation/GasGiantWorld.h"
#include "core/model/ModelFixtures.h"
#include "core/util/TextServices.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace orv {
namespace {

using test::pad;
using test::script;

TEST(AdditionalBodies, OrbitTableRowsAtTheirEndsAndClamped) {
    struct Case {
        OrbitTable row;
        std::int64_t low, middle, high;
    };
    // Results for the 2D totals 2, 7 and 12. The giant rows give offsets from the habitable zone,
    // which is why they can be negative; the two world rows give orbit numbers directly.
    const std::vector<Case> cases = {
        {OrbitTable::largeGasGiant, -3, 2, 7},   {OrbitTable::smallGasGiant, -2, 3, 8},
        {OrbitTable::iceGiant, 1, 6, 11},        {OrbitTable::otherWorld, 10, 0, 9},
        {OrbitTable::outermostWorld, 17, 12, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.row));
        EXPECT_EQ(orbitForRoll(2, c.row), c.low);
        EXPECT_EQ(orbitForRoll(7, c.row), c.middle);
        EXPECT_EQ(orbitForRoll(12, c.row), c.high);
        // Totals outside 2 to 12 are treated as the nearest end, so 0 reads as 2 and 15 as 12.
        EXPECT_EQ(orbitForRoll(0, c.row), c.low);
        EXPECT_EQ(orbitForRoll(15, c.row), c.high);
    }
    // This row is not a straight line: it falls from 10 at a total of 2 to 0 at 7, then climbs to
    // 9 at 12. These two totals check one point on each side of the turn.
    EXPECT_EQ(orbitForRoll(3, OrbitTable::otherWorld), 8);
    EXPECT_EQ(orbitForRoll(8, OrbitTable::otherWorld), 1);
}

TEST(AdditionalBodies, FindFreeOrbitSearchesInwardFirstWithinTheLimit) {
    std::set<std::int64_t> inner13;
    for (std::int64_t o = 0; o <= 12; ++o)
        inner13.insert(o);
    struct Case {
        std::string name;
        std::int64_t target;
        std::set<std::int64_t> used;
        std::int64_t limit;
        // Empty when no orbit from 0 to the limit is free.
        std::optional<std::int64_t> expected;
    };
    // The limit is first brought into 0 to 20 and the target into 0 to the limit. The search then
    // widens one step at a time, inward before outward: for target 3 with 2 and 3 taken it returns
    // 4, not 1, because distance counts before direction.
    const std::vector<Case> cases = {
        {"beyond the limit lands on it", 17, {}, 12, 12},
        {"limit taken, only inward", 17, {12}, 12, 11},
        {"taken target, inner neighbour first", 3, {3}, 12, 2},
        {"inner neighbour taken too", 3, {2, 3}, 12, 4},
        {"orbit 0 taken", 0, {0}, 12, 1},
        {"negative target", -4, {}, 12, 0},
        {"every orbit taken", 5, inner13, 12, std::nullopt},
        {"orbits beyond the limit do not help", 5, inner13, 12, std::nullopt},
        {"limit above 20 is 20", 25, {}, 25, 20},
        {"negative limit is 0", 5, {}, -3, 0},
        {"negative limit, orbit 0 taken", 5, {0}, -3, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(findFreeOrbit(c.target, c.used, c.limit), c.expected);
    }
}

TEST(AdditionalBodies, OtherWorldTypeByZone) {
    using enum WorldType;
    const std::vector<WorldType> outer = {worldlet, iceworld, bigWorld, iceworld, radWorld, iceworld};
    // Shared by the inner and temperate zones; only the outer zone has a list of its own. A die of
    // n picks entry n - 1.
    const std::vector<WorldType> inner = {inferno, innerWorld, bigWorld, stormWorld, radWorld, planet};
    for (std::int64_t die = 1; die <= 6; ++die) {
        ScriptedRandom dice;
        // One value for each of the three calls below, as a type takes a single die.
        script(dice, {die, die, die});
        EXPECT_EQ(rollOtherWorldType(OrbitZone::outer), outer[static_cast<std::size_t>(die - 1)]) << die;
        EXPECT_EQ(rollOtherWorldType(OrbitZone::inner), inner[static_cast<std::size_t>(die - 1)]) << die;
        EXPECT_EQ(rollOtherWorldType(OrbitZone::temperate), inner[static_cast<std::size_t>(die - 1)]) << die;
    }
}

TEST(AdditionalBodies, GasGiantRecordAndNote) {
    TextServices::setLocale("en_US");
    EXPECT_EQ(gasGiantNote(WorldType::largeGasGiant, 28),
              "Large Gas Giant (2 Mj), 125,000 mi diameter, 2.6 G.");
    EXPECT_EQ(gasGiantNote(WorldType::smallGasGiant, 22), "Small Gas Giant, 40,000 mi diameter, 1.2 G.");
    // rfind with position 0 matches only at the start, so the figures after the name are left
    // open.
    EXPECT_EQ(gasGiantNote(WorldType::iceGiant, 21).rfind("Ice Giant (Neptune), ", 0), 0u);
    TextServices::setLocale("de_DE");
    // The wording stays English; only the digit grouping and the decimal mark follow the locale.
    EXPECT_EQ(gasGiantNote(WorldType::largeGasGiant, 28),
              "Large Gas Giant (2 Mj), 125.000 mi diameter, 2,6 G.");
    // Needed by the notes checked below, which expect the English separators again.
    TextServices::setLocale("en_US");

    for (TechnologyLevel maximum : {TechnologyLevel::ttl12, TechnologyLevel::tl4Plus}) {
        ScriptedRandom dice;
        dice.ints({3, 3});  // density
        const WorldData giant =
            makeGasGiantWorld(28, WorldType::largeGasGiant, Orbits::starOrbit9, 6, maximum);
        EXPECT_EQ(giant.type, WorldType::largeGasGiant);
        EXPECT_EQ(giant.sunOrbit, Orbits::starOrbit9);
        EXPECT_EQ(giant.satelliteOrbit, PlanetOrbits::planetOrbit0);
        EXPECT_EQ(giant.hzOffset, 6);
        EXPECT_EQ(giant.uwp.starport, Starport::typeX);
        EXPECT_EQ(giant.uwp.size, 28);
        EXPECT_EQ(giant.uwp.atmosphere + giant.uwp.hydrographics + giant.uwp.population +
                      giant.uwp.government + giant.uwp.lawLevel + giant.uwp.populationMultiplier,
                  0);
        // An uninhabited giant gets level zero on the scale of the maximum it is given: ttl12
        // leads to ttl0, and tl4Plus to tl0.
        EXPECT_EQ(giant.uwp.techLevel,
                  isTravellerScale(maximum) ? TechnologyLevel::ttl0 : TechnologyLevel::tl0);
        EXPECT_EQ(giant.notes, "Large Gas Giant (2 Mj), 125,000 mi diameter, 2.6 G.");
        EXPECT_FALSE(giant.mainWorld);
    }
}

// Worlds of a star that circle it directly, by orbit number.
std::map<std::int64_t, WorldData> planetsByOrbit(const Star& star) {
    std::map<std::int64_t, WorldData> planets;
    for (const WorldData& world : star.worlds) {
        // Satellites carry the same sunOrbit as the planet they circle, so they would collide with
        // it in the map.
        if (world.satelliteOrbit == PlanetOrbits::planetOrbit0) {
            // emplace keeps the first world and reports false for a second one at that orbit,
            // which turns a double booking into a test failure.
            EXPECT_TRUE(planets.emplace(rawValue(world.sunOrbit), world).second)
                << "two planets at one orbit";
        }
    }
    return planets;
}

WorldData planetMainWorld(Orbits orbit, std::int64_t size = 8) {
    WorldData main = test::makeWorld(WorldType::planet, orbit, PlanetOrbits::planetOrbit0, size);
    main.mainWorld = true;
    return main;
}

TEST(AdditionalBodies, BodiesTakeTurnsOverTheStarsAndNonLargeGiantsAlternate) {
    std::vector<Star> stars = {
        test::makeStar(SpectralType::G, 2, LuminosityClass::V),                             // HZ 3
        test::makeStar(SpectralType::M, 5, LuminosityClass::V, 0.3, Orbits::starOrbit17)};  // HZ 0
    ScriptedRandom dice;
    // The turn over the stars runs on from giants to belts: giant 3 goes to the primary, so belt 1
    // goes to the companion. Large giants don't affect the alternation, which is why giant 2 is
    // small and giant 3 is ice although a large one came first. Giant orbits are the star's
    // habitable zone plus the row's value for a total of 7: 3 + 2 = 5, 0 + 3 = 3 and 3 + 6 = 9.
    script(dice, {
                     1,                    // main world (temperate): no satellites
                     6, 6, 3, 4, 3, 3, 1,  // giant 1, primary: code 31 large, offset +2 -> orbit 5
                     1, 1, 3, 4, 3, 3, 1,  // giant 2, companion: code 21 small, offset +3 -> orbit 3
                     1, 2, 3, 4, 3, 3, 1,  // giant 3, primary: code 22, second non-large: ice, +6 -> 9
                     2, 2, 1, 1, 3, 3,     // belt 1, companion: 0 + 4 - 3 -> orbit 1
                     4, 4, 1, 1, 3, 3,     // belt 2, primary: 3 + 8 - 3 -> orbit 8
                 });
    pad(dice);  // the spins of the orbital periods
    // The counts are giants, belts and further worlds, in that order.
    const auto result = generateAdditionalBodies(stars, planetMainWorld(Orbits::starOrbit3), {3, 2, 0},
                                                 {0, false, TechnologyLevel::tl4});
    ASSERT_EQ(result.size(), 2u);
    const auto primary = planetsByOrbit(result[0]);
    const auto companion = planetsByOrbit(result[1]);
    ASSERT_EQ(primary.size(), 4u);
    ASSERT_EQ(companion.size(), 2u);
    EXPECT_TRUE(primary.at(3).mainWorld);
    EXPECT_EQ(primary.at(5).type, WorldType::largeGasGiant);
    EXPECT_EQ(companion.at(3).type, WorldType::smallGasGiant);
    EXPECT_EQ(primary.at(9).type, WorldType::iceGiant);
    EXPECT_EQ(companion.at(1).type, WorldType::planetoidBelt);
    EXPECT_EQ(primary.at(8).type, WorldType::planetoidBelt);
    // Offsets are against the star each body circles.
    EXPECT_EQ(primary.at(5).hzOffset, 2);
    EXPECT_EQ(companion.at(3).hzOffset, 3);
    EXPECT_EQ(primary.at(9).hzOffset, 6);
    EXPECT_EQ(companion.at(1).hzOffset, 1);
    EXPECT_EQ(primary.at(8).hzOffset, 5);
}

TEST(AdditionalBodies, OnlyTheLastFurtherWorldUsesTheOutermostRow) {
    for (Orbits mainOrbit : {Orbits::starOrbit3, Orbits::starOrbit12}) {
        SCOPED_TRACE(rawValue(mainOrbit));
        const std::vector<Star> stars = {test::makeStar(SpectralType::G, 2, LuminosityClass::V)};
        ScriptedRandom dice;
        // Both further worlds get the same dice, so their different orbits can only come from the
        // row used. The first reads 10 from the ordinary row, the last 17 from the outermost one.
        script(dice, {1});  // main world satellites: none
        // Each further world: 2D 2, worldlet, size 1, atmosphere, hydrographics, population,
        // density, no satellites.
        for (int world = 0; world < 2; ++world)
            script(dice, {1, 1, 1, 1, 3, 3, 3, 3, 1, 1, 3, 3, 1});
        pad(dice);
        const auto result = generateAdditionalBodies(stars, planetMainWorld(mainOrbit), {0, 0, 2},
                                                     {0, false, TechnologyLevel::tl4});
        const auto planets = planetsByOrbit(result[0]);
        ASSERT_EQ(planets.size(), 3u);
        EXPECT_EQ(planets.count(10), 1u);  // the other-world row's 2
        // The outermost row's 17 lands on 12, or on 11 when the main world holds 12.
        const std::int64_t outermost = mainOrbit == Orbits::starOrbit12 ? 11 : 12;
        ASSERT_EQ(planets.count(outermost), 1u);
        EXPECT_EQ(planets.at(outermost).type, WorldType::worldlet);
        EXPECT_EQ(planets.at(outermost).hzOffset, outermost - 3);
    }
}

TEST(AdditionalBodies, ASatelliteMainWorldGetsItsParentFirstAndNoSatellites) {
    const std::vector<Star> stars = {test::makeStar(SpectralType::G, 2, LuminosityClass::V)};
    {
        WorldData main = planetMainWorld(Orbits::starOrbit4);
        main.type = WorldType::closeSatelliteGG;
        main.satelliteOrbit = PlanetOrbits::planetOrbitG;
        ScriptedRandom dice;
        // The parent is rolled before anything else, and no value is set aside for satellites of
        // the main world. An extra roll ahead of the parent would take the first 6 and change the
        // size code.
        script(dice, {6, 6, 3, 3});  // the parent's size code 31 and its density
        pad(dice);
        const auto result = generateAdditionalBodies(stars, main, {}, {0, false, TechnologyLevel::tl4});
        ASSERT_EQ(result[0].worlds.size(), 2u);
        // The parent has to stand directly before its satellite in the list.
        const WorldData& parent = result[0].worlds[0];
        EXPECT_EQ(parent.type, WorldType::largeGasGiant);
        EXPECT_EQ(parent.sunOrbit, Orbits::starOrbit4);
        EXPECT_EQ(parent.satelliteOrbit, PlanetOrbits::planetOrbit0);
        // Orbit 4 against a habitable zone at 3.
        EXPECT_EQ(parent.hzOffset, 1);
        EXPECT_EQ(parent.uwp.size, 31);
        EXPECT_EQ(result[0].worlds[1].id, main.id);
    }
    {
        WorldData main = planetMainWorld(Orbits::starOrbit4);
        // This type asks for a parent that is not a gas giant, so its kind comes from the world
        // type roll, where a 3 gives a big world.
        main.type = WorldType::farSatelliteP;
        main.satelliteOrbit = PlanetOrbits::planetOrbitT;
        ScriptedRandom dice;
        pad(dice);  // threes: the parent rolls as a big world of size 13
        const auto result = generateAdditionalBodies(stars, main, {}, {0, false, TechnologyLevel::tl4});
        ASSERT_EQ(result[0].worlds.size(), 2u);
        EXPECT_EQ(result[0].worlds[0].type, WorldType::bigWorld);
        EXPECT_EQ(result[0].worlds[0].uwp.size, 13);
        EXPECT_EQ(result[0].worlds[0].sunOrbit, Orbits::starOrbit4);
        EXPECT_EQ(result[0].worlds[0].satelliteOrbit, PlanetOrbits::planetOrbit0);
        EXPECT_EQ(result[0].worlds[1].id, main.id);
    }
}

TEST(AdditionalBodies, AFullStarDropsTheBodiesThatFindNoOrbit) {
    const std::vector<Star> stars = {test::makeStar(SpectralType::G, 2, LuminosityClass::V)};
    // Real rolls, repeated because each run tries the orbits in a different order.
    for (int trial = 0; trial < 50; ++trial) {
        const auto result = generateAdditionalBodies(stars, planetMainWorld(Orbits::starOrbit3), {4, 3, 12},
                                                     {5, true, TechnologyLevel::ttl12});
        const auto planets = planetsByOrbit(result[0]);
        // A body is dropped only when findFreeOrbit has nothing left, so all 13 orbits fill up
        // whatever the dice say and 7 of the 20 bodies go without a place.
        EXPECT_EQ(planets.size(), 13u);  // 19 bodies and the main world for orbits 0 to 12
        for (const auto& [orbit, world] : planets)
            EXPECT_LE(orbit, 12);
    }
}

TEST(AdditionalBodies, HugeCountsFromAFileEndOnceTheStarsAreFull) {
    const std::vector<Star> stars = {test::makeStar(SpectralType::G, 2, LuminosityClass::V)};
    const std::int64_t huge = std::numeric_limits<std::int64_t>::max();
    // Placement has to stop once no star has a free orbit. Counting through these numbers would
    // not end in any practical time, and adding them together would overflow.
    const auto result = generateAdditionalBodies(stars, planetMainWorld(Orbits::starOrbit3),
                                                 {huge, huge, huge}, {5, true, TechnologyLevel::ttl12});
    EXPECT_EQ(planetsByOrbit(result[0]).size(), 13u);
}

}  // namespace
}  // namespace orv
