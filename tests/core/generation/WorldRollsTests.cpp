/*
 * Checks the dice rolls that generate a world, from single codes such as size up to whole
 * profiles, and compares two of them with exact 2D probabilities. The roll functions take no dice
 * argument: a ScriptedRandom alive in the same scope supplies the numbers, so it must exist before
 * the call, and a fresh one per case keeps cases apart. Scripts list dice in the order they are
 * asked for, so a changed roll order upsets the expected values. Where remainingInts() is compared
 * with zero, a script with dice left over fails too.
 */
#include "core/generation/WorldRolls.h"

#include "GenerationTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orv {
namespace {

using test::script;

// The first two dice pick the starport, and each base check that port allows takes two more, naval
// before scout. A shorter script therefore states that a check is not made.
struct PortCase {
    std::string name;
    std::vector<std::int64_t> dice;
    Starport starport;
    BaseSet bases;
};

// As 2D totals, 2 to 4 gives A, 5 and 6 B, 7 and 8 C, 9 D, 10 and 11 E, and 12 X. A base is
// present at or below a limit: at A naval on 6 and scout on 4, at B both on 5, at C scout on 6, at
// D scout on 7.
TEST(WorldRolls, StarportAndBasesFollowThePortRowAndRollNoDeadChecks) {
    const std::vector<PortCase> cases = {
        {"A with both bases",
         {2, 2, 3, 3, 2, 2},
         Starport::typeA,
         {Base::imperialNavalBase, Base::scoutBase}},
        {"A naval only", {1, 3, 3, 3, 3, 2}, Starport::typeA, {Base::imperialNavalBase}},
        {"A scout only", {3, 1, 4, 3, 2, 2}, Starport::typeA, {Base::scoutBase}},
        {"A without bases", {1, 1, 6, 6, 6, 6}, Starport::typeA, {}},
        {"B at both thresholds",
         {3, 3, 2, 3, 3, 2},
         Starport::typeB,
         {Base::imperialNavalBase, Base::scoutBase}},
        {"B just above them", {2, 3, 3, 3, 3, 3}, Starport::typeB, {}},
        {"C has no naval check", {4, 4, 3, 3}, Starport::typeC, {Base::scoutBase}},
        {"C scout missed", {3, 4, 4, 3}, Starport::typeC, {}},
        {"D scout on 7", {4, 5, 3, 4}, Starport::typeD, {Base::scoutBase}},
        {"D scout missed", {4, 5, 4, 4}, Starport::typeD, {}},
        {"E on 10", {5, 5}, Starport::typeE, {}},
        {"E on 11", {5, 6}, Starport::typeE, {}},
        {"X on 12", {6, 6}, Starport::typeX, {}},
    };
    for (const PortCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedRandom dice;
        script(dice, c.dice);
        const StarportAndBases rolled = rollStarportAndBases();
        EXPECT_EQ(rolled.starport, c.starport);
        EXPECT_EQ(rolled.bases, c.bases);
        // A check that is wrongly skipped leaves dice over here, for example two of the six
        // scripted for port B.
        EXPECT_EQ(dice.remainingInts(), 0u);
    }
}

// A total of 12 would give size 10, which is replaced by 9 plus one more die: 6, 6, 1 gives 10 and
// 6, 6, 6 gives 15. The total 11 stays at 9 and takes no third die.
TEST(WorldRolls, SizeIsTwoDiceLessTwoWithTenRerolledHigh) {
    const std::vector<std::pair<std::vector<std::int64_t>, std::int64_t>> cases = {
        {{1, 1}, 0}, {{4, 6}, 8}, {{5, 6}, 9}, {{6, 6, 1}, 10}, {{6, 6, 6}, 15}};
    for (const auto& [rolls, size] : cases) {
        ScriptedRandom dice;
        script(dice, rolls);
        EXPECT_EQ(rollWorldSize(), size);
        EXPECT_EQ(dice.remainingInts(), 0u);
    }
}

// Flux is the first die less the second. Atmosphere is size plus flux, held within 0 to 15.
// Hydrographics is atmosphere plus flux, less 4 for atmospheres below 2 or above 9, held within 0
// to 10 and forced to 0 for sizes 0 and 1.
TEST(WorldRolls, StandardAtmosphereAndHydrographics) {
    {
        ScriptedRandom dice;  // size 0 rolls nothing
        EXPECT_EQ(rollStandardAtmosphere(0), 0);
        // One script serves the next three calls in turn: 8 + 5 = 13, then 2 - 5 is raised to 0,
        // then 15 + 5 is cut to 15.
        script(dice, {6, 1, 1, 6, 6, 1});
        EXPECT_EQ(rollStandardAtmosphere(8), 13);
        EXPECT_EQ(rollStandardAtmosphere(2), 0);
        EXPECT_EQ(rollStandardAtmosphere(15), 15);
    }
    struct Case {
        std::int64_t size, atmosphere;
        std::vector<std::int64_t> flux;
        std::int64_t expected;
    };
    // Atmospheres 9 and 10 at flux 0 sit on either side of the upper limit: 9 stays 9, but 10 - 4
    // = 6. Atmosphere 0 with flux +5 gives 0 + 5 - 4 = 1, so flux and modifier are summed before
    // the result is clamped.
    const std::vector<Case> cases = {
        {0, 5, {6, 1}, 0},   {1, 5, {6, 1}, 0},   {2, 5, {6, 1}, 10}, {8, 10, {3, 3}, 6},
        {8, 9, {3, 3}, 9},   {8, 2, {3, 3}, 2},   {8, 1, {3, 3}, 0},  {8, 0, {6, 1}, 1},
        {8, 15, {6, 1}, 10}, {8, 14, {3, 3}, 10}, {8, 5, {1, 6}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("size " + std::to_string(c.size) + " atmosphere " + std::to_string(c.atmosphere));
        ScriptedRandom dice;
        script(dice, c.flux);
        EXPECT_EQ(rollHydrographics(c.size, c.atmosphere), c.expected);
        EXPECT_EQ(dice.remainingInts(), 0u);  // the flux is rolled even where it is not used
    }
}

// The maximum selects the scale of the result as well as its upper limit. A ttl maximum takes the
// roll as the level itself, while a tl maximum converts it to the shorter scale first and caps it
// afterwards: 10 becomes tl3, but against tl2 it ends as tl2.
TEST(WorldRolls, TechLevelRollConvertsToTheMaximumsScaleAndIsCapped) {
    using enum TechnologyLevel;
    struct Case {
        std::int64_t roll;
        TechnologyLevel maximum, expected;
    };
    const std::vector<Case> cases = {
        {19, ttl15, ttl15}, {-2, ttl15, ttl0},      {12, ttl22, ttl12}, {30, ttl22, ttl22},
        {13, ttl12, ttl12}, {16, tl4Plus, tl4Plus}, {11, tl4Plus, tl4}, {0, tl6, tl0},
        {1, tl6, tl1},      {2, tl6, tl1},          {3, tl6, tl2},      {9, tl6, tl2},
        {10, tl6, tl3},     {11, tl6, tl4},         {15, tl6, tl4},     {16, tl6, tl5},
        {18, tl6, tl5},     {19, tl6, tl6},         {40, tl6, tl6},     {10, tl2, tl2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.roll) + " against " + std::string(toString(c.maximum)));
        EXPECT_EQ(techLevelForRoll(c.roll, c.maximum), c.expected);
    }
    // tl4Plus above came from the cap, where a roll of 16 converts to tl5 and is cut down. Against
    // tl6 the conversion must step from tl4 straight to tl5.
    for (std::int64_t roll = -10; roll <= 30; ++roll)
        EXPECT_NE(techLevelForRoll(roll, tl6), tl4Plus) << roll;
}

TEST(WorldRolls, TechLevelModifiersFromEachCode) {
    // The defaults add up to a modifier of 0, so a case's modifier comes from what it changes. A
    // new default must be neutral too, or the expected numbers shift.
    struct Codes {
        Starport starport = Starport::typeD;
        std::int64_t size = 6, atmosphere = 6, hydrographics = 5, population = 7, government = 7;
    };
    struct Case {
        std::string name;
        void (*change)(Codes&);
        std::int64_t modifier;
    };
    const std::vector<Case> cases = {
        {"none", [](Codes&) {}, 0},
        {"port A", [](Codes& c) { c.starport = Starport::typeA; }, 6},
        {"port B", [](Codes& c) { c.starport = Starport::typeB; }, 4},
        {"port C", [](Codes& c) { c.starport = Starport::typeC; }, 2},
        {"port E", [](Codes& c) { c.starport = Starport::typeE; }, 0},
        {"port X", [](Codes& c) { c.starport = Starport::typeX; }, -4},
        {"spaceport F", [](Codes& c) { c.starport = Starport::typeF; }, 0},
        {"size 0", [](Codes& c) { c.size = 0; }, 2},
        {"size 1", [](Codes& c) { c.size = 1; }, 2},
        {"size 2", [](Codes& c) { c.size = 2; }, 1},
        {"size 4", [](Codes& c) { c.size = 4; }, 1},
        {"size 5", [](Codes& c) { c.size = 5; }, 0},
        {"atmosphere 3", [](Codes& c) { c.atmosphere = 3; }, 1},
        {"atmosphere 4", [](Codes& c) { c.atmosphere = 4; }, 0},
        {"atmosphere 9", [](Codes& c) { c.atmosphere = 9; }, 0},
        {"atmosphere 10", [](Codes& c) { c.atmosphere = 10; }, 1},
        {"atmosphere 15", [](Codes& c) { c.atmosphere = 15; }, 1},
        {"hydrographics 8", [](Codes& c) { c.hydrographics = 8; }, 0},
        {"hydrographics 9", [](Codes& c) { c.hydrographics = 9; }, 1},
        {"hydrographics 10", [](Codes& c) { c.hydrographics = 10; }, 2},
        {"population 5", [](Codes& c) { c.population = 5; }, 1},
        {"population 6", [](Codes& c) { c.population = 6; }, 0},
        {"population 9", [](Codes& c) { c.population = 9; }, 2},
        {"population 10", [](Codes& c) { c.population = 10; }, 4},
        {"population 12", [](Codes& c) { c.population = 12; }, 4},
        {"government 0", [](Codes& c) { c.government = 0; }, 1},
        {"government 5", [](Codes& c) { c.government = 5; }, 1},
        {"government 13", [](Codes& c) { c.government = 13; }, -2},
        {"government 12", [](Codes& c) { c.government = 12; }, 0},
        {"all together", [](Codes& c) { c = {Starport::typeA, 1, 12, 10, 10, 0}; }, 6 + 2 + 1 + 2 + 4 + 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Codes codes;
        c.change(codes);
        ScriptedRandom dice;
        // A die of 3 keeps the sums under the ttl22 maximum. The largest is 3 + 16 = 19, so the
        // cap cannot hide a lost modifier.
        dice.ints({3});
        const TechnologyLevel level =
            rollTechLevel(codes.starport, codes.size, codes.atmosphere, codes.hydrographics, codes.population,
                          codes.government, TechnologyLevel::ttl22);
        EXPECT_EQ(level, techLevelForRoll(3 + c.modifier, TechnologyLevel::ttl22));
    }
}

// Secondary population is 2D less 2, with 2 more off for the atmospheres in the loop below and 1
// off when hydrographics is 0 or lower.
TEST(WorldRolls, SecondaryPopulationAndSpaceport) {
    struct PopulationCase {
        std::int64_t atmosphere, hydrographics;
        std::vector<std::int64_t> dice;
        std::int64_t expected;
    };
    // Both penalties add up: 6, 6 at atmosphere 2 and hydrographics 0 gives 10 - 2 - 1 = 7. With
    // 1, 2 at atmosphere 4 the sum is -2, which is raised to 0.
    std::vector<PopulationCase> cases = {
        {6, 5, {6, 6}, 10}, {3, 5, {6, 6}, 10}, {6, 0, {6, 6}, 9}, {6, -1, {6, 6}, 9},
        {2, 0, {6, 6}, 7},  {4, 0, {1, 2}, 0},  {6, 5, {1, 1}, 0},
    };
    for (std::int64_t tainted : {2, 4, 7, 9, 11, 12})
        cases.push_back({tainted, 5, {6, 6}, 8});
    for (const PopulationCase& c : cases) {
        SCOPED_TRACE("atmosphere " + std::to_string(c.atmosphere) + " hydrographics " +
                     std::to_string(c.hydrographics));
        ScriptedRandom dice;
        script(dice, c.dice);
        EXPECT_EQ(rollSecondaryPopulation(c.atmosphere, c.hydrographics), c.expected);
    }

    // The ports follow population less die. With population 5, dice 6 and 5 give -1 and 0 for Y, 4
    // and 3 give 1 and 2 for H, 2 gives 3 for G, and 1 gives 4 for F.
    const std::vector<std::pair<std::int64_t, Starport>> ports = {{6, Starport::typeY}, {5, Starport::typeY},
                                                                  {4, Starport::typeH}, {3, Starport::typeH},
                                                                  {2, Starport::typeG}, {1, Starport::typeF}};
    for (const auto& [die, port] : ports) {
        ScriptedRandom dice;
        dice.ints({die});
        EXPECT_EQ(rollSecondarySpaceport(5), port) << "population 5, die " << die;
    }
}

// The population limit of 0 cuts the rolled 10 to 0, and then no government, law, port, technology
// or multiplier die is rolled, even with the technology flag set. The density still takes its two
// dice.
TEST(WorldRolls, SecondaryProfileBelowPopulationOneIsUnpopulatedWithoutFurtherDice) {
    for (TechnologyLevel maximum : {TechnologyLevel::ttl12, TechnologyLevel::tl6}) {
        ScriptedRandom dice;
        script(dice, {6, 6, 3, 3});  // population 10, then the density
        const UWP uwp = rollSecondaryProfile(7, 6, 5, 0, {0, true, maximum}, WorldType::planet);
        EXPECT_EQ(dice.remainingInts(), 0u);
        EXPECT_EQ(uwp.population, 0);
        EXPECT_EQ(uwp.government, 0);
        EXPECT_EQ(uwp.lawLevel, 0);
        EXPECT_EQ(uwp.starport, Starport::typeY);
        EXPECT_EQ(uwp.populationMultiplier, 0);
        // An unpopulated body still gets the zero of the scale its maximum belongs to.
        EXPECT_EQ(uwp.techLevel,
                  maximum == TechnologyLevel::tl6 ? TechnologyLevel::tl0 : TechnologyLevel::ttl0);
        EXPECT_EQ(uwp.size, 7);
        EXPECT_EQ(uwp.atmosphere, 6);
        EXPECT_EQ(uwp.hydrographics, 5);
        EXPECT_TRUE(uwp.bases.empty());
    }
}

// The braces hold the population limit, whether technology is rolled, and the highest technology
// level. With the flag off, the maximum is used as it stands and no die is taken. Government
// builds on population and law on government, so a clamp carries forward: 10 + 5 = 15, then 15 + 5
// is cut to 18.
TEST(WorldRolls, SecondaryProfileOfAPopulatedBody) {
    {
        ScriptedRandom dice;
        // population 10, government +5 (clamped 15), law +5 (clamped 18), port die, multiplier, density
        script(dice, {6, 6, 6, 1, 6, 1, 1, 4, 3, 3});
        const UWP uwp =
            rollSecondaryProfile(8, 6, 7, 0, {15, false, TechnologyLevel::tl6}, WorldType::planet);
        EXPECT_EQ(dice.remainingInts(), 0u);
        EXPECT_EQ(uwp.population, 10);
        EXPECT_EQ(uwp.government, 15);
        EXPECT_EQ(uwp.lawLevel, 18);
        EXPECT_EQ(uwp.starport, Starport::typeF);
        EXPECT_EQ(uwp.techLevel, TechnologyLevel::tl6);
        EXPECT_EQ(uwp.populationMultiplier, 4);
    }
    {
        ScriptedRandom dice;
        // population 10 capped at 3, government -5 (clamped 0), law -5 (0), port die 1 -> H,
        // technology die 1 (+1 population, +1 government: 3 -> short-scale 2), multiplier, density
        script(dice, {6, 6, 1, 6, 1, 6, 1, 1, 9, 3, 3});
        // The limit has to apply before the port is worked out: 3 - 1 = 2 gives H, while the
        // uncapped 10 - 1 = 9 would give F.
        const UWP uwp = rollSecondaryProfile(8, 6, 7, 0, {3, true, TechnologyLevel::tl6}, WorldType::planet);
        EXPECT_EQ(dice.remainingInts(), 0u);
        EXPECT_EQ(uwp.population, 3);
        EXPECT_EQ(uwp.government, 0);
        EXPECT_EQ(uwp.lawLevel, 0);
        EXPECT_EQ(uwp.starport, Starport::typeH);
        EXPECT_EQ(uwp.techLevel, TechnologyLevel::tl2);
        EXPECT_EQ(uwp.populationMultiplier, 9);
    }
}

struct ProfileCase {
    std::string name;
    WorldType type;
    // Empty means no limit, which is not the same as 0: a cap of 0 forces size 0, although the
    // size dice are still rolled.
    std::optional<std::int64_t> sizeCap;
    std::int64_t populationCap;
    std::vector<std::int64_t> dice;  // every die the profile rolls, the density's two last
    std::int64_t size, atmosphere, hydrographics, population;
};

TEST(WorldRolls, WorldProfileByType) {
    using enum WorldType;
    // Script length shows which rolls a type skips: belts start at population, and a rad world has
    // no population dice even with a limit of 9. For the planet, 3, 4 gives size 5, 4, 3 makes the
    // atmosphere 6, and 3, 3 leaves hydrographics at 6. The storm world adds 4 to its atmosphere,
    // 6 + 5 + 4 = 15, and at size 0 reaches 4 without atmosphere dice.
    const std::vector<ProfileCase> cases = {
        {"planet", planet, {}, 0, {3, 4, 4, 3, 3, 3, 6, 6, 3, 3}, 5, 6, 6, 0},
        {"planetoid belt", planetoidBelt, {}, 0, {6, 6, 3, 3}, 0, 0, 0, 0},
        {"asteroid belt", asteroidBelt, {}, 0, {6, 6, 3, 3}, 0, 0, 0, 0},
        {"rad world is never populated", radWorld, {}, 9, {3, 4, 3, 3, 3, 3, 3, 3}, 7, 7, 7, 0},
        {"inferno", inferno, {}, 9, {3, 3, 3}, 9, 11, 0, 0},
        {"big world at most 16", bigWorld, {}, 0, {6, 6, 3, 3, 3, 3, 1, 1, 3, 3}, 16, 15, 10, 0},
        {"big world under a cap", bigWorld, 5, 0, {1, 1, 3, 3, 3, 3, 1, 1, 3, 3}, 5, 5, 5, 0},
        {"worldlet", worldlet, {}, 0, {2, 3, 3, 3, 3, 1, 1, 3, 3}, 2, 2, 2, 0},
        {"inner world", innerWorld, {}, 0, {4, 4, 3, 3, 6, 1, 6, 6, 3, 3}, 6, 6, 6, 0},
        {"inner world hydrographics floor", innerWorld, {}, 0, {4, 4, 3, 3, 1, 6, 6, 6, 3, 3}, 6, 6, 0, 0},
        {"storm world", stormWorld, {}, 0, {3, 3, 6, 1, 3, 3, 6, 6, 3, 3}, 6, 15, 6, 0},
        {"storm world of size 0", stormWorld, 0, 0, {3, 3, 3, 3, 6, 6, 3, 3}, 0, 4, 0, 0},
        {"ice world at 2D 8 stays empty", iceworld, {}, 9, {3, 4, 4, 3, 3, 3, 4, 4, 3, 3}, 5, 6, 6, 0},
        {"gas giant rolls like a planet", smallGasGiant, {}, 0, {3, 4, 4, 3, 3, 3, 6, 6, 3, 3}, 5, 6, 6, 0},
    };
    for (const ProfileCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedRandom dice;
        script(dice, c.dice);
        const UWP uwp = rollWorldProfile(c.type, {c.populationCap, false, TechnologyLevel::tl4}, c.sizeCap);
        EXPECT_EQ(dice.remainingInts(), 0u);
        EXPECT_EQ(uwp.size, c.size);
        EXPECT_EQ(uwp.atmosphere, c.atmosphere);
        EXPECT_EQ(uwp.hydrographics, c.hydrographics);
        EXPECT_EQ(uwp.population, c.population);
    }
}

// An ice world takes 6 off the secondary population, so without other penalties 2D must reach 9.
// Flux 0 then keeps government and law at 1, and the port die gives 1 - 6 = -5, hence Y. The
// technology flag is off, so the level is the maximum.
TEST(WorldRolls, IceWorldIsPopulatedFromSecondaryPopulationSeven) {
    ScriptedRandom dice;
    // size 5, atmosphere 6, hydrographics 6, population 2D 9 -> 7 - 6 = 1, then the social dice
    script(dice, {3, 4, 4, 3, 3, 3, 4, 5, 3, 3, 3, 3, 6, 5, 3, 3});
    const UWP uwp = rollWorldProfile(WorldType::iceworld, {9, false, TechnologyLevel::tl4}, std::nullopt);
    EXPECT_EQ(dice.remainingInts(), 0u);
    EXPECT_EQ(uwp.population, 1);
    EXPECT_EQ(uwp.government, 1);
    EXPECT_EQ(uwp.lawLevel, 1);
    EXPECT_EQ(uwp.starport, Starport::typeY);
    EXPECT_EQ(uwp.techLevel, TechnologyLevel::tl4);
    EXPECT_EQ(uwp.populationMultiplier, 5);
}

// Real dice: a table shifted by one would move several percent of the results.
TEST(WorldRollsDistribution, WorldSize) {
    // Sizes 0 to 9 are the totals 2 to 11. The 1/36 chance of a 12 is shared by six sizes, 1/216
    // each.
    std::map<std::int64_t, double> expected;
    for (std::int64_t size = 0; size <= 9; ++size)
        expected[size] = test::p2D(size + 2);
    for (std::int64_t size = 10; size <= 15; ++size)
        expected[size] = test::p2D(12) / 6.0;
    test::expectDistribution(expected, [] { return rollWorldSize(); });
}

TEST(WorldRollsDistribution, StarportClass) {
    // The numerators count the ways to roll each port's totals, such as 1 + 2 + 3 = 6 for A on 2
    // to 4, and they add up to 36.
    const std::map<std::int64_t, double> expected = {
        {static_cast<std::int64_t>(Starport::typeA), 6.0 / 36},
        {static_cast<std::int64_t>(Starport::typeB), 9.0 / 36},
        {static_cast<std::int64_t>(Starport::typeC), 11.0 / 36},
        {static_cast<std::int64_t>(Starport::typeD), 4.0 / 36},
        {static_cast<std::int64_t>(Starport::typeE), 5.0 / 36},
        {static_cast<std::int64_t>(Starport::typeX), 1.0 / 36},
    };
    test::expectDistribution(expected,
                             [] { return static_cast<std::int64_t>(rollStarportAndBases().starport); });
}

}  // namespace
}  // namespace orv
