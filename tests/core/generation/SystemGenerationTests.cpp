/*
 * Checks the generation of a whole star system, from its single steps up to statistics over many
 * results. orderStars, rollMainWorldOrbit and rollMainWorldPlacement are tested by themselves; the
 * remaining tests call generateStarSystem, which orders the stars before it places the main world.
 * Scripted dice pin down exact outcomes, while the later tests use unscripted rolls and check
 * rules or frequencies. A new roll inserted in the generator shifts the scripts used here.
 */
#include "core/generation/SystemGeneration.h"

#include "GenerationTestSupport.h"
#include "core/model/ModelFixtures.h"
#include "core/model/TradeClass.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace orv {
namespace {

using test::pad;
using test::script;

// Gives the habitable-zone orbit as a plain number, so that a world's offset can be checked by
// subtraction.
std::int64_t habitableZone(const Star& star) {
    return rawValue(Star::habitableZoneOrbit(star.spectralType, star.luminosity));
}

TEST(SystemGeneration, HotterCompanionBecomesThePrimary) {
    Star k = test::makeStar(SpectralType::K, 3, LuminosityClass::V, 0.7);
    k.properName = "Home";
    k.name = "old";
    const Star a = test::makeStar(SpectralType::A, 5, LuminosityClass::IV, 2.1, Orbits::starOrbit17);
    // The swap exchanges the stars but not their places: the A star takes the primary's orbit and
    // the K star moves out to orbit 17, where its companion was.
    const std::vector<Star> swapped = orderStars({k, a});
    ASSERT_EQ(swapped.size(), 2u);
    EXPECT_EQ(swapped[0].spectralType, SpectralType::A);
    EXPECT_EQ(swapped[0].temperature, 5);
    EXPECT_EQ(swapped[0].luminosity, LuminosityClass::IV);
    EXPECT_EQ(swapped[0].mass, 2.1);
    EXPECT_EQ(swapped[0].orbit, Orbits::starOrbitP);
    EXPECT_EQ(swapped[1].spectralType, SpectralType::K);
    EXPECT_EQ(swapped[1].temperature, 3);
    EXPECT_EQ(swapped[1].luminosity, LuminosityClass::V);
    EXPECT_EQ(swapped[1].mass, 0.7);
    EXPECT_EQ(swapped[1].orbit, Orbits::starOrbit17);
    for (const Star& star : swapped) {
        // Swapped stars are given new ids, and the proper name "Home" is dropped. Code that holds
        // an id from before the call cannot use it to find the star afterwards.
        EXPECT_NE(star.id, k.id);
        EXPECT_NE(star.id, a.id);
        EXPECT_FALSE(star.properName);
    }
    EXPECT_EQ(swapped[0].name, "A");
    EXPECT_EQ(swapped[1].name, "B");

    struct Kept {
        std::string name;
        Star primary, companion;
    };
    // Only the spectral type decides. A G0 companion is hotter than a G8 primary, but both are
    // type G, so they stay as they are.
    const std::vector<Kept> kept = {
        {"cooler companion", k,
         test::makeStar(SpectralType::M, 2, LuminosityClass::V, 0.3, Orbits::starOrbit15)},
        {"same type, hotter digit", test::makeStar(SpectralType::G, 8, LuminosityClass::V),
         test::makeStar(SpectralType::G, 0, LuminosityClass::V, 1.1, Orbits::starOrbit20)},
    };
    for (const Kept& c : kept) {
        SCOPED_TRACE(c.name);
        const std::vector<Star> ordered = orderStars({c.primary, c.companion});
        // Without a swap the ids survive, but the names are still rewritten: the primary k came in
        // as "old" and leaves as "A".
        EXPECT_EQ(ordered[0].id, c.primary.id);
        EXPECT_EQ(ordered[1].id, c.companion.id);
        EXPECT_EQ(ordered[0].name, "A");
        EXPECT_EQ(ordered[1].name, "B");
    }
}

TEST(SystemGeneration, MainWorldOrbitOffsetsBySpectralType) {
    struct Case {
        std::string name;
        SpectralType type;
        LuminosityClass luminosity;
        std::vector<std::int64_t> flux;
        std::int64_t orbit, offset;
    };
    using enum SpectralType;
    const auto V = LuminosityClass::V;
    // Flux is the first die minus the second, from -5 to +5. The orbit is the habitable zone plus
    // the offset: for G the zone lies at orbit 3, so {5, 3} gives flux +2, offset 1 and orbit 4.
    // The offset depends on the type as well, since flux -3 leaves a G star's world at 0 but moves
    // a B star's to -1.
    const std::vector<Case> cases = {
        {"G lowest", G, V, {1, 6}, 2, -1},
        {"G flux -4", G, V, {1, 5}, 2, -1},
        {"G flux -3", G, V, {1, 4}, 3, 0},
        {"G flux +1", G, V, {4, 3}, 3, 0},
        {"G flux +2", G, V, {5, 3}, 4, 1},
        {"G highest", G, V, {6, 1}, 5, 2},
        {"M never below 0", M, V, {1, 6}, 0, 0},
        {"M flux +3 reaches +2", M, V, {4, 1}, 2, 2},
        {"M highest", M, V, {6, 1}, 2, 2},
        {"O lowest", O, V, {1, 6}, 9, -2},
        {"O highest is +1", O, V, {6, 1}, 12, 1},
        {"B highest is +1", B, V, {6, 1}, 10, 1},
        {"B flux -3", B, V, {1, 4}, 8, -1},
        // A habitable zone at orbit 0 clamps the orbit but keeps the negative offset.
        {"K white dwarf", K, LuminosityClass::D, {1, 6}, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedRandom dice;
        script(dice, c.flux);
        const MainWorldOrbit rolled = rollMainWorldOrbit(test::makeStar(c.type, 2, c.luminosity));
        EXPECT_EQ(rawValue(rolled.orbit), c.orbit);
        EXPECT_EQ(rolled.hzOffset, c.offset);
    }
}

TEST(SystemGeneration, MainWorldIsAPlanetOrOnLowFluxASatellite) {
    using enum WorldType;
    using enum PlanetOrbits;
    struct Case {
        std::string name;
        std::vector<std::int64_t> dice;
        MainWorldPlacement expected;
    };
    // Three fluxes in a row. The first picks planet (-2 and up), close satellite (-3) or far
    // satellite (-4 and -5). The second picks the parent: above zero a planet, otherwise a gas
    // giant. The third plus 5 is the index into the orbit table, so {1, 6} gives entry 0, B or O,
    // and {6, 1} gives entry 10, L in the close table.
    const std::vector<Case> cases = {
        {"flux -2", {1, 3}, {planet, planetOrbit0}},
        {"flux +5", {6, 1}, {planet, planetOrbit0}},
        {"close, around a planet", {1, 4, 4, 3, 1, 6}, {closeSatelliteP, planetOrbitB}},
        {"close, around a gas giant", {1, 4, 3, 3, 6, 1}, {closeSatelliteGG, planetOrbitL}},
        {"far, around a planet", {1, 5, 4, 3, 3, 3}, {farSatelliteP, planetOrbitT}},
        {"far, around a gas giant", {1, 6, 3, 4, 1, 6}, {farSatelliteGG, planetOrbitO}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedRandom dice;
        script(dice, c.dice);
        EXPECT_EQ(rollMainWorldPlacement(), c.expected);
        // A planet must stop after two dice and a satellite after six. A needless extra roll would
        // shift the results that follow in a full generation.
        EXPECT_EQ(dice.remainingInts(), 0u);
    }
}

TEST(SystemGeneration, ChosenKPrimaryWithARandomACompanionSwaps) {
    const Star chosen = test::makeStar(SpectralType::K, 4, LuminosityClass::V, 0.7);
    ScriptedRandom dice;
    // The companion orbit 1D 2 (orbit 16), then the companion: spectral index 1 - 6 + 7 = 2 (A),
    // digit 5, luminosity index 7 (V) and its mass.
    script(dice, {2, 1, 6, 5, 3, 3});
    // Doubles are queued apart from the integer dice. The value has to lie in the mass range of
    // the star just scripted, so it is taken from the A V range and must change along with the
    // dice above.
    dice.doubles({Star::massRange(SpectralType::A, LuminosityClass::V).first});
    pad(dice);
    const StarSystem system = generateStarSystem(chosen, true, TechnologyLevel::tl4, false);
    ASSERT_EQ(system.stars.size(), 2u);
    EXPECT_EQ(system.stars[0].spectralType, SpectralType::A);
    EXPECT_EQ(system.stars[0].orbit, Orbits::starOrbitP);
    EXPECT_EQ(system.stars[1].spectralType, SpectralType::K);
    EXPECT_EQ(system.stars[1].temperature, 4);
    // The chosen star ends up as the companion, on orbit 16 that was rolled for the other star,
    // and under a new id.
    EXPECT_EQ(system.stars[1].orbit, Orbits::starOrbit16);
    EXPECT_NE(system.stars[1].id, chosen.id);
    EXPECT_EQ(system.stars[0].name, "A");
    EXPECT_EQ(system.stars[1].name, "B");
    ASSERT_TRUE(system.mainWorld());
    // Threes everywhere: flux 0 puts the main world on the new primary's habitable-zone orbit.
    EXPECT_EQ(system.mainWorld()->sunOrbit, Star::habitableZoneOrbit(SpectralType::A, LuminosityClass::V));
}

TEST(SystemGeneration, TechnologyLevelOfTheMainWorld) {
    for (int i = 0; i < 20; ++i) {
        // With the last argument false the main world gets exactly the given level; with true, as
        // below, the level is rolled and the given one is the upper bound.
        const StarSystem fixed = generateStarSystem(std::nullopt, false, TechnologyLevel::tl4Plus, false);
        EXPECT_EQ(fixed.mainWorld()->uwp.techLevel, TechnologyLevel::tl4Plus);
    }
    for (int i = 0; i < 300; ++i) {
        const StarSystem rolled = generateStarSystem(std::nullopt, true, TechnologyLevel::ttl12, true);
        for (const WorldData& world : rolled.allWorlds()) {
            // The scale needs a check of its own, because the upper bound alone would not show
            // that a level belongs to the Traveller scale.
            EXPECT_TRUE(isTravellerScale(world.uwp.techLevel));
            EXPECT_LE(world.uwp.techLevel, TechnologyLevel::ttl12);
        }
        const StarSystem shortScale = generateStarSystem(std::nullopt, false, TechnologyLevel::tl4Plus, true);
        for (const WorldData& world : shortScale.allWorlds())
            EXPECT_LE(world.uwp.techLevel, TechnologyLevel::tl4Plus);
    }
}

// Every rule that holds for any roll, over many real systems.
TEST(SystemGeneration, InvariantsOfGeneratedSystems) {
    for (int trial = 0; trial < 2000; ++trial) {
        // Even trials have two stars and odd ones have one, so both shapes get 1000 runs.
        const bool binary = trial % 2 == 0;
        const StarSystem system = generateStarSystem(std::nullopt, binary, TechnologyLevel::ttl15, true);
        SCOPED_TRACE(trial);
        ASSERT_EQ(system.stars.size(), binary ? 2u : 1u);
        EXPECT_TRUE(system.velmaris);
        EXPECT_FALSE(system.sathar || system.other || system.surveyed);
        EXPECT_TRUE(system.name.empty());

        const auto mainIndex = system.mainWorldIndex();
        ASSERT_TRUE(mainIndex);
        EXPECT_EQ(mainIndex->star, 0u);
        const WorldData main = *system.mainWorld();
        EXPECT_GE(main.uwp.population, 2);
        EXPECT_LE(main.uwp.population, 15);

        std::int64_t total = 0, giantsPresent = 0, flagged = 0;
        for (const Star& star : system.stars) {
            total += static_cast<std::int64_t>(star.worlds.size());
            // These sets start afresh for each star, because two stars may each have a planet at
            // the same orbit number.
            std::set<std::int64_t> planetOrbits;
            std::set<std::pair<std::int64_t, PlanetOrbits>> moonOrbits;
            for (const WorldData& world : star.worlds) {
                flagged += world.mainWorld ? 1 : 0;
                const std::int64_t orbit = rawValue(world.sunOrbit);
                // planetOrbit0 marks a world that circles the star itself; another value is a
                // satellite's orbit around the planet that shares its sunOrbit.
                if (world.satelliteOrbit == PlanetOrbits::planetOrbit0) {
                    EXPECT_TRUE(planetOrbits.insert(orbit).second) << "two planets at orbit " << orbit;
                    giantsPresent += isGasGiant(world.type) ? 1 : 0;
                } else {
                    // The key is the pair of orbit and letter, since satellites of different
                    // planets may use the same letter.
                    EXPECT_TRUE(moonOrbits.insert({orbit, world.satelliteOrbit}).second);
                }
                if (!world.mainWorld) {
                    // Only the main world's parent and satellites may lie beyond orbit 12.
                    if (&star != &system.stars[0] || world.sunOrbit != main.sunOrbit) {
                        EXPECT_LE(orbit, 12);
                    }
                    // The main world is left out because its offset can differ from this
                    // subtraction: a habitable zone at orbit 0 with offset -1 still gives orbit 0.
                    EXPECT_EQ(world.hzOffset, orbit - habitableZone(star)) << toString(world.type);
                    EXPECT_LE(world.uwp.population, main.uwp.population - 1);
                }
                EXPECT_EQ(world.tradeClasses,
                          deriveTradeClasses(world.uwp, world.climate(), world.tideLocked));
            }
            // Runs after the loop over the worlds, so the check does not depend on a parent being
            // listed before its satellites.
            for (const auto& [orbit, letter] : moonOrbits)
                EXPECT_TRUE(planetOrbits.contains(orbit))
                    << "a satellite without a parent at orbit " << orbit;
        }
        EXPECT_EQ(flagged, 1);
        EXPECT_EQ(system.totalNumberOfWorlds, total);
        // A gas giant that the main world circles is counted on top of the rolled number, which
        // itself runs from 0 to 4, so the system's total can reach 5.
        const std::int64_t parentGiant = isGasGiantSatellite(main.type) ? 1 : 0;
        EXPECT_GE(system.gasGiant, parentGiant);
        EXPECT_LE(system.gasGiant, 4 + parentGiant);
        // gasGiant may be higher than the number of giants found among the worlds, so the two are
        // compared as a bound and not as equals.
        EXPECT_LE(giantsPresent, system.gasGiant);
        EXPECT_GE(giantsPresent, parentGiant);
        EXPECT_GE(system.planetoidBelts, 0);
        EXPECT_LE(system.planetoidBelts, 3);
    }
}

TEST(SystemGenerationDistribution, GasGiantsBeltsAndMainWorldPopulation) {
    std::vector<std::int64_t> giants, belts, populations;
    for (int i = 0; i < 20000; ++i) {
        const StarSystem system = generateStarSystem(std::nullopt, false, TechnologyLevel::tl4, false);
        const WorldData main = *system.mainWorld();
        // Takes the main world's own parent out again, leaving the rolled number that the expected
        // shares describe.
        giants.push_back(system.gasGiant - (isGasGiantSatellite(main.type) ? 1 : 0));
        belts.push_back(system.planetoidBelts);
        populations.push_back(main.uwp.population);
    }
    // The shares are those of 2D halved, less 2 and not below 0. A sum of 5 or less gives none,
    // with 1 + 2 + 3 + 4 = 10 of 36 throws; 6 and 7 give one, with 5 + 6 = 11; only a 12 gives
    // four.
    test::expectShares({{0, 10.0 / 36}, {1, 11.0 / 36}, {2, 9.0 / 36}, {3, 5.0 / 36}, {4, 1.0 / 36}}, giants);
    test::expectShares({{0, 0.5}, {1, 1.0 / 6}, {2, 1.0 / 6}, {3, 1.0 / 6}}, belts);
    std::map<std::int64_t, double> population;
    for (std::int64_t p = 2; p <= 11; ++p)
        population[p] = test::p2D(p);
    // The single throw of 12 is spread evenly over 12 to 15, so each has a share of 1/36 / 4 =
    // 1/144, about 139 of the 20000 systems.
    for (std::int64_t p = 12; p <= 15; ++p)
        population[p] = test::p2D(12) / 4.0;
    test::expectShares(population, populations);
}

}  // namespace
}  // namespace orv
