/*
 * Checks the replacement of a system's bodies around its kept main world. otherWorldsToRegenerate
 * works out from the stored totals and the world lists how many further worlds to ask for, and
 * regenerateSystemBodies returns a system with newly rolled bodies. Those rolls are not scripted
 * here, so the tests compare ids, counts and upper bounds rather than particular worlds. systemOf
 * stores totals exactly as given, which lets a case hold totals that its lists don't match.
 */
#include "core/generation/BodyRegeneration.h"

#include "core/generation/SystemGeneration.h"
#include "core/model/ModelFixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orv {
namespace {

using enum PlanetOrbits;
using test::makeStar;
using test::makeWorld;

// Counts what circles a star directly, giants and belts included, over all stars. Satellites are
// left out, so this can be lower than the length of the world lists.
std::int64_t planetCount(const StarSystem& system) {
    std::int64_t planets = 0;
    for (const WorldData& world : system.allWorlds())
        planets += world.satelliteOrbit == planetOrbit0 ? 1 : 0;
    return planets;
}

WorldData mainWorld(WorldType type, Orbits orbit, PlanetOrbits satelliteOrbit = planetOrbit0) {
    WorldData main = makeWorld(type, orbit, satelliteOrbit);
    main.mainWorld = true;
    main.uwp.population = 6;
    main.uwp.techLevel = TechnologyLevel::ttl11;
    return main;
}

// The totals are not derived from the worlds: an imported system may state ten worlds and list
// only one. All listed worlds go to the single G2 star; a test that needs a companion adds it
// afterwards.
StarSystem systemOf(std::vector<WorldData> worlds, std::int64_t total, std::int64_t giants,
                    std::int64_t belts) {
    StarSystem system;
    system.id = Uuid::random();
    system.stars = {makeStar(SpectralType::G, 2, LuminosityClass::V)};
    system.stars[0].worlds = std::move(worlds);
    system.totalNumberOfWorlds = total;
    system.gasGiant = giants;
    system.planetoidBelts = belts;
    return system;
}

TEST(BodyRegeneration, FurtherWorldsLeaveOutWhatTheListsHoldBesides) {
    using enum WorldType;
    using enum Orbits;
    struct Case {
        std::string name;
        StarSystem system;
        std::int64_t expected;
    };
    // Six worlds less the main world, one giant and the companion's one satellite leave 3, so
    // satellites have to be looked for on every star and not just the first.
    StarSystem onCompanion = systemOf({mainWorld(planet, starOrbit3)}, 6, 1, 0);
    onCompanion.stars.push_back(makeStar(SpectralType::M, 1, LuminosityClass::V, 0.3, starOrbit16));
    onCompanion.stars[1].worlds = {makeWorld(planet, starOrbit2),
                                   makeWorld(worldlet, starOrbit2, planetOrbitD)};
    // Expected is the total less the main world, giants, belts and listed satellites, and less the
    // main world's parent if that is a planet. The second case is 8 - 1 - 1 - 1 - 3 = 2. A gas
    // giant parent is already among the giants and must not be taken off twice: 3 - 1 - 1 = 1.
    // Totals too small for their parts give 0, not a negative count.
    const std::vector<Case> cases = {
        {"imported: only the main world", systemOf({mainWorld(planet, starOrbit3)}, 10, 2, 1), 6},
        {"generated, satellites present",
         systemOf({mainWorld(planet, starOrbit3), makeWorld(inferno, starOrbit3, planetOrbitB),
                   makeWorld(radWorld, starOrbit3, planetOrbitC), makeWorld(smallGasGiant, starOrbit6),
                   makeWorld(iceworld, starOrbit6, planetOrbitR), makeWorld(planetoidBelt, starOrbit8),
                   makeWorld(worldlet, starOrbit1), makeWorld(iceworld, starOrbit10)},
                  8, 1, 1),
         2},
        {"main world around a planet",
         systemOf({makeWorld(bigWorld, starOrbit4), mainWorld(closeSatelliteP, starOrbit4, planetOrbitG),
                   makeWorld(iceworld, starOrbit9)},
                  3, 0, 0),
         1},
        {"main world around a gas giant, which is one of the giants",
         systemOf({makeWorld(largeGasGiant, starOrbit4),
                   mainWorld(closeSatelliteGG, starOrbit4, planetOrbitL), makeWorld(iceworld, starOrbit9)},
                  3, 1, 0),
         1},
        {"satellites of a companion's worlds", onCompanion, 3},
        {"counts above the total", systemOf({mainWorld(planet, starOrbit3)}, 1, 3, 2), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(otherWorldsToRegenerate(c.system), c.expected);
    }
}

TEST(BodyRegeneration, SystemsWithoutAWorldOnTheFirstStarComeBackUnchanged) {
    StarSystem noStars;
    noStars.id = Uuid::random();
    noStars.totalNumberOfWorlds = 5;
    EXPECT_EQ(regenerateSystemBodies(noStars), noStars);

    StarSystem emptyPrimary = systemOf({}, 4, 1, 0);
    emptyPrimary.stars.push_back(makeStar(SpectralType::M, 1, LuminosityClass::V, 0.3, Orbits::starOrbit16));
    // Even a flagged main world doesn't help here: with nothing on the first star the system is
    // returned as it was, totals included.
    emptyPrimary.stars[1].worlds = {mainWorld(WorldType::planet, Orbits::starOrbit1)};
    EXPECT_EQ(regenerateSystemBodies(emptyPrimary), emptyPrimary);
}

TEST(BodyRegeneration, KeepsTheMainWorldAndTheSystemsOwnFields) {
    WorldData main = mainWorld(WorldType::planet, Orbits::starOrbit3);
    main.name = "Home";
    main.notes = "the referee's notes";
    main.worldTags = {WorldTag::redZone};
    main.tradeClasses = {TradeClass::capital, TradeClass::garden};  // not what the profile derives
    WorldData edited = makeWorld(WorldType::iceworld, Orbits::starOrbit9);
    edited.name = "Typed in";
    // The edited world comes first, so the main world has to be found by its flag and not by its
    // place in the list.
    StarSystem system = systemOf({edited, main}, 9, 2, 1);
    system.name = "Sol";
    system.sathar = true;
    system.surveyed = true;
    system.stars[0].name = "A";

    const StarSystem regenerated = regenerateSystemBodies(system);
    EXPECT_EQ(regenerated.id, system.id);
    EXPECT_EQ(regenerated.name, "Sol");
    EXPECT_EQ(regenerated.gasGiant, 2);
    EXPECT_EQ(regenerated.planetoidBelts, 1);
    EXPECT_TRUE(regenerated.sathar);
    EXPECT_TRUE(regenerated.surveyed);
    EXPECT_FALSE(regenerated.velmaris);
    ASSERT_EQ(regenerated.stars.size(), 1u);
    EXPECT_EQ(regenerated.stars[0].id, system.stars[0].id);
    EXPECT_EQ(regenerated.stars[0].name, "A");
    // Being typed in by hand does not protect a world; apart from the main world, the old ones are
    // replaced.
    EXPECT_FALSE(regenerated.indexOfWorld(edited.id));
    // The stored total of 9 is replaced by the number of worlds now listed, satellites included.
    // This is why the next regeneration has to take satellites off again.
    EXPECT_EQ(regenerated.totalNumberOfWorlds, static_cast<std::int64_t>(regenerated.stars[0].worlds.size()));

    const auto index = regenerated.indexOfWorld(main.id);
    ASSERT_TRUE(index);
    WorldData kept = regenerated.stars[index->star].worlds[index->world];
    // Its periods are worked out with the rest of the system; every other field comes through.
    kept.dayLength = main.dayLength;
    kept.yearLength = main.yearLength;
    kept.tideLocked = main.tideLocked;
    EXPECT_EQ(kept, main);
}

TEST(BodyRegeneration, WithoutAFlaggedWorldTheFirstIsKeptUnflagged) {
    WorldData first = makeWorld(WorldType::planet, Orbits::starOrbit2);
    first.uwp.population = 3;
    // No world is flagged, so the first in the list takes the main world's part without gaining
    // the flag.
    const StarSystem system = systemOf({first, makeWorld(WorldType::iceworld, Orbits::starOrbit7)}, 5, 0, 0);
    const StarSystem regenerated = regenerateSystemBodies(system);
    ASSERT_TRUE(regenerated.indexOfWorld(first.id));
    EXPECT_FALSE(regenerated.mainWorld());
    EXPECT_EQ(planetCount(regenerated), 5);  // the main world and four further worlds, all placed
}

TEST(BodyRegeneration, TheMainWorldBoundsPopulationAndTechnology) {
    for (int trial = 0; trial < 200; ++trial) {
        WorldData main = mainWorld(WorldType::planet, Orbits::starOrbit3);
        // Alternates between an empty and an inhabited main world to reach both sides of the bound
        // below.
        main.uwp.population = trial % 2 == 0 ? 0 : 4;
        main.uwp.techLevel = TechnologyLevel::ttl9;
        const StarSystem regenerated = regenerateSystemBodies(systemOf({main}, 12, 3, 2));
        for (const WorldData& world : regenerated.allWorlds()) {
            if (world.id == main.id)
                continue;
            // Other worlds stay at least one below the main world, so 4 allows up to 3. The floor
            // of 0 matters for an empty main world, where 0 - 1 would ask for a negative
            // population.
            EXPECT_LE(world.uwp.population, std::max<std::int64_t>(main.uwp.population - 1, 0));
            EXPECT_TRUE(isTravellerScale(world.uwp.techLevel));
            EXPECT_LE(world.uwp.techLevel, TechnologyLevel::ttl9);
        }
    }
}

TEST(BodyRegeneration, AnImportedSystemGetsItsStoredCount) {
    const StarSystem imported = systemOf({mainWorld(WorldType::planet, Orbits::starOrbit3)}, 10, 2, 1);
    // Measured in planets, since new satellites come on top of the ten and would make the list
    // longer.
    const StarSystem regenerated = regenerateSystemBodies(imported);
    EXPECT_EQ(planetCount(regenerated), 10);  // two giants, a belt, six further worlds and the main world
}

// Regenerating again and again must not grow the system: before the old satellites were left out
// of the count, each pass added them back as further worlds.
TEST(BodyRegeneration, RepeatedRegenerationDoesNotInflateTheSystem) {
    for (int trial = 0; trial < 300; ++trial) {
        StarSystem system = generateStarSystem(std::nullopt, trial % 3 == 0, TechnologyLevel::ttl12, true);
        std::int64_t asked = otherWorldsToRegenerate(system);
        EXPECT_LE(asked, 12);
        for (int pass = 0; pass < 5; ++pass) {
            // Each pass works on the result of the one before, so even a small surplus would add
            // up over the five.
            system = regenerateSystemBodies(std::move(system));
            const std::int64_t next = otherWorldsToRegenerate(system);
            // The number may fall, because a body that finds no free orbit is dropped, but it must
            // not rise.
            EXPECT_LE(next, asked) << "trial " << trial << ", pass " << pass;
            // Moves the bound down with the system, so a later pass can't climb back to an
            // earlier, higher count.
            asked = next;
            std::int64_t giants = 0;
            for (const WorldData& world : system.allWorlds())
                giants += isGasGiant(world.type) && world.satelliteOrbit == planetOrbit0 ? 1 : 0;
            // The stored count is an upper limit rather than an exact figure, as a giant may also
            // find no orbit.
            EXPECT_LE(giants, system.gasGiant);
        }
    }
}

}  // namespace
}  // namespace orv
