/*
 * Checks how many satellites a parent gets, which orbit letters they take, and what type and size
 * they end up with. The small rules, rollSatelliteCount and pickSatelliteOrbit, are tested
 * directly, then generateSatellites is run as a whole on scripted dice. Those dice are used up
 * strictly in order, so each script has to follow the generator's sequence of rolls: attempts,
 * table, index, type, then the details of the world.
 */
#include "core/generation/SatelliteGeneration.h"

#include "GenerationTestSupport.h"
#include "core/model/TradeClass.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orv {
namespace {

using enum PlanetOrbits;
using test::pad;
using test::script;

// Joins the orbit letters into one string, which makes a table's content and order readable in a
// single comparison.
std::string letters(const SatelliteOrbitTable& table) {
    std::string text;
    for (PlanetOrbits orbit : table)
        text += toString(orbit);
    return text;
}

TEST(SatelliteGeneration, AttemptsByParentAndZone) {
    struct Case {
        bool gasGiant;
        OrbitZone zone;
        std::int64_t die, attempts;
    };
    // The listed results fit the die less a fixed amount: 1 for a gas giant, and for other parents
    // 5 in the inner, 4 in the temperate and 3 in the outer zone. A 6 around an outer planet gives
    // 6 - 3 = 3, while a 3 gives none.
    const std::vector<Case> cases = {
        {true, OrbitZone::inner, 6, 5},      {true, OrbitZone::outer, 1, 0},
        {false, OrbitZone::inner, 6, 1},     {false, OrbitZone::inner, 5, 0},
        {false, OrbitZone::temperate, 6, 2}, {false, OrbitZone::temperate, 4, 0},
        {false, OrbitZone::outer, 6, 3},     {false, OrbitZone::outer, 3, 0},
    };
    for (const Case& c : cases) {
        // The dice are not passed to the function under test; rolls are drawn from the script
        // while this object exists. A fresh one for each case keeps leftovers from reaching the
        // next.
        ScriptedRandom dice;
        dice.ints({c.die});
        EXPECT_EQ(rollSatelliteCount(c.gasGiant, c.zone), c.attempts)
            << "gas giant " << c.gasGiant << ", zone " << static_cast<int>(c.zone) << ", die " << c.die;
    }
}

TEST(SatelliteGeneration, PickTakesTheIndexThenTheFirstFreeOfEachTable) {
    EXPECT_EQ(letters(closeSatelliteOrbits()), "BCDEFGHIJKL");
    EXPECT_EQ(letters(farSatelliteOrbits()), "OPQRSTUVWXY");

    std::set<PlanetOrbits> allClose(closeSatelliteOrbits().begin(), closeSatelliteOrbits().end());
    std::set<PlanetOrbits> everything = allClose;
    everything.insert(farSatelliteOrbits().begin(), farSatelliteOrbits().end());
    std::set<PlanetOrbits> closeAndTwoFar = allClose;
    // With O and P gone, the first free letter of the far table is Q, which tells a real search
    // from simply taking the first entry.
    closeAndTwoFar.insert({planetOrbitO, planetOrbitP});

    struct Case {
        std::string name;
        std::size_t index;
        bool closeFirst;
        std::set<PlanetOrbits> taken;
        std::optional<PlanetOrbits> expected;
    };
    // Index 5 of the close table is G. If G is taken, the search restarts at the head of the table
    // and yields B, not the next letter H. When the whole first table is full the index is
    // dropped: index 3 leads to O, the head of the second table, and not to R. No free orbit in
    // either table gives nullopt.
    const std::vector<Case> cases = {
        {"free index", 5, true, {}, planetOrbitG},
        {"far table first", 10, false, {}, planetOrbitY},
        {"index taken", 5, true, {planetOrbitG}, planetOrbitB},
        {"index and first entry taken", 5, true, {planetOrbitG, planetOrbitB}, planetOrbitC},
        {"first table full", 3, true, allClose, planetOrbitO},
        {"first table full, second partly", 0, true, closeAndTwoFar, planetOrbitQ},
        {"taken orbits of the other table do not matter", 0, false, allClose, planetOrbitO},
        {"both full", 4, true, everything, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto& first = c.closeFirst ? closeSatelliteOrbits() : farSatelliteOrbits();
        const auto& second = c.closeFirst ? farSatelliteOrbits() : closeSatelliteOrbits();
        EXPECT_EQ(pickSatelliteOrbit(c.index, first, second, c.taken), c.expected);
    }
}

TEST(SatelliteGeneration, SatellitesShareTheParentsPlaceAndTakeDistinctOrbits) {
    ScriptedRandom dice;
    // 1D 3: two attempts. Each: 2D 6 (close table first), flux 0 (index 5), type die 1 (inferno in
    // the inner zone), inferno size die, density.
    script(dice, {3, 3, 3, 3, 3, 1, 3, 3, 3, 3, 3, 3, 3, 1, 3, 3, 3});
    // The last value is the parent's size. At 24 it is far above the rolled sizes, so the limit on
    // satellite size does not interfere here.
    const SatelliteParent parent{Orbits::starOrbit7, 4, OrbitZone::inner, true, 24};
    const std::vector<WorldData> satellites = generateSatellites(parent, {0, false, TechnologyLevel::tl4});
    // After the attempts die, each satellite uses eight dice: two for the table, two for the
    // index, one for type, one for size and two for density. That makes 1 + 2 * 8 = 17, the length
    // of the script.
    EXPECT_EQ(dice.remainingInts(), 0u);
    ASSERT_EQ(satellites.size(), 2u);
    EXPECT_EQ(satellites[0].satelliteOrbit, planetOrbitG);
    // Both attempts roll index 5. The first satellite already holds G, so the second falls back to
    // B, the head of the close table.
    EXPECT_EQ(satellites[1].satelliteOrbit, planetOrbitB);
    for (const WorldData& moon : satellites) {
        EXPECT_EQ(moon.type, WorldType::inferno);
        EXPECT_EQ(moon.uwp.size, 9);
        EXPECT_EQ(moon.sunOrbit, Orbits::starOrbit7);
        EXPECT_EQ(moon.hzOffset, 4);
        EXPECT_FALSE(moon.mainWorld);
        EXPECT_TRUE(moon.name.empty());
        EXPECT_EQ(moon.dayLength, 0);
        EXPECT_EQ(moon.yearLength, 0);
        EXPECT_FALSE(moon.tideLocked);
        EXPECT_EQ(moon.prevalentRace, Race(BuiltInRace::human));
        EXPECT_EQ(moon.tradeClasses, deriveTradeClasses(moon.uwp, moon.climate(), false));
    }
    EXPECT_NE(satellites[0].id, satellites[1].id);
}

TEST(SatelliteGeneration, FarTableFirstOnEightOrMore) {
    ScriptedRandom dice;
    // The index is the flux plus 5, so 6 - 1 + 5 = 10, the last entry of the far table, which is
    // Y.
    script(dice, {2, 4, 4, 6, 1, 1, 3, 3, 3});  // one attempt; 2D 8; flux +5 (index 10)
    const auto satellites = generateSatellites({Orbits::starOrbit2, 0, OrbitZone::inner, true, 24},
                                               {0, false, TechnologyLevel::tl4});
    ASSERT_EQ(satellites.size(), 1u);
    EXPECT_EQ(satellites[0].satelliteOrbit, planetOrbitY);
}

TEST(SatelliteGeneration, SatelliteTypeByZone) {
    using enum WorldType;
    struct Case {
        OrbitZone zone;
        std::int64_t die;
        WorldType expected;
    };
    const std::vector<Case> cases = {
        {OrbitZone::outer, 1, worldlet},    {OrbitZone::outer, 2, iceworld},
        {OrbitZone::outer, 3, bigWorld},    {OrbitZone::outer, 4, stormWorld},
        {OrbitZone::outer, 5, radWorld},    {OrbitZone::outer, 6, iceworld},
        {OrbitZone::inner, 1, inferno},     {OrbitZone::inner, 2, innerWorld},
        {OrbitZone::inner, 3, bigWorld},    {OrbitZone::inner, 4, stormWorld},
        {OrbitZone::inner, 5, radWorld},    {OrbitZone::inner, 6, planet},
        {OrbitZone::temperate, 1, inferno}, {OrbitZone::temperate, 6, planet},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("zone " + std::to_string(static_cast<int>(c.zone)) + ", die " + std::to_string(c.die));
        ScriptedRandom dice;
        // The opening 2 gives a gas giant 2 - 1 = 1 attempt in any of the zones tried. The four
        // threes settle the orbit, which leaves c.die as the type roll.
        script(dice, {2, 3, 3, 3, 3, c.die});  // one attempt of a gas giant, then the type die
        pad(dice, 40);  // threes: every size is at least 3, so no type is settled by size
        const auto satellites =
            generateSatellites({Orbits::starOrbit9, 3, c.zone, true, 24}, {0, false, TechnologyLevel::tl4});
        ASSERT_EQ(satellites.size(), 1u);
        EXPECT_EQ(satellites[0].type, c.expected);
    }
}

TEST(SatelliteGeneration, SatellitesAreSmallerThanTheirParent) {
    {
        ScriptedRandom dice;
        // one attempt in the outer zone, a big world rolled (2D 12 + 7) but capped at size 0
        script(dice, {4, 1, 1, 3, 3, 3, 6, 6, 3, 3, 6, 6, 3, 3});
        // The parent has size 1, and a satellite must be smaller, so 0 is the largest size left.
        // The rolled 12 + 7 = 19 is cut to that, and at size 0 the big world turns into a
        // planetoid belt.
        const auto satellites = generateSatellites({Orbits::starOrbit9, 3, OrbitZone::outer, false, 1},
                                                   {0, false, TechnologyLevel::tl4});
        EXPECT_EQ(dice.remainingInts(), 0u);
        ASSERT_EQ(satellites.size(), 1u);
        EXPECT_EQ(satellites[0].uwp.size, 0);
        EXPECT_EQ(satellites[0].type, WorldType::planetoidBelt);
    }
    {
        ScriptedRandom dice;
        script(dice, {6, 1, 1, 3, 3, 3, 6, 6});  // a big world around a size-6 planet: size 5, a planet
        // A 6 around an outer planet means three attempts, but only the first is scripted. The
        // padding feeds the other two, which is why the checks below look at the first satellite
        // alone.
        pad(dice, 40);
        const auto satellites = generateSatellites({Orbits::starOrbit9, 3, OrbitZone::outer, false, 6},
                                                   {0, false, TechnologyLevel::tl4});
        ASSERT_FALSE(satellites.empty());
        EXPECT_EQ(satellites[0].uwp.size, 5);
        EXPECT_EQ(satellites[0].type, WorldType::planet);
    }
}

}  // namespace
}  // namespace orv
