#include "core/travel/TravelGeometry.h"

#include "TravelFixtures.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace orv {
namespace {

using testing::body;
using testing::hexOf;
using testing::star;

Star starOf(SpectralType type, LuminosityClass luminosity, Orbits orbit, std::vector<WorldData> worlds = {}) {
    Star s = star("", orbit, std::move(worlds));
    s.spectralType = type;
    s.luminosity = luminosity;
    return s;
}

WorldData mainWorld(WorldData world) {
    world.mainWorld = true;
    return world;
}

// Worked by hand (1 AU = 149,597,870.7 km; a star's diameter 2 × relative size × 1,392,700 km;
// a world's 1,609.344 km per size step; the limit 100 diameters):
// - a G V star (size 1.0) reaches 100 × 2,785,400 = 278,540,000 km, less the world's distance;
// - size 8 at orbit 3 (1.0 AU): 278,540,000 − 149,597,870.7 = 128,942,129.3 beats 1,287,475.2;
// - size 8 at orbit 7 (10 AU): the star's reach is negative, the world's own 1,287,475.2 governs;
// - a white dwarf (0.011) reaches 100 × 30,639.4 = 3,063,940 km: from a world at 0.2 AU it falls
//   short, but a world of a companion at the dwarf's separation (1.0 AU out, at orbit 3 of the
//   companion) lies on it (|1.0 − 1.0| = 0), so the full 3,063,940 governs over the companion's
//   own M V reach, 111,416,000 − 149,597,870.7, and the world's 160,934.4;
// - a G V primary and a G V companion at orbit 1 (0.4 AU) seen from orbit 0 (0.2 AU): both reach
//   278,540,000 − 29,919,574.14 = 248,620,425.86; the star listed first governs;
// - a Jupiter-sized gas giant (90,000 mi): 14,484,096 km of its own; at orbit 4 (1.6 AU) the star
//   reaches 278,540,000 − 239,356,593.12 = 39,183,406.88.
TEST(TravelGeometry, JumpClearancesWorkedByHand) {
    const auto gv = [](std::vector<WorldData> worlds) {
        return starOf(SpectralType::G, LuminosityClass::V, Orbits::starOrbitP, std::move(worlds));
    };
    const WorldData atOrbit3 = body("Inner", Orbits::starOrbit3, PlanetOrbits::planetOrbit0, 8);
    const WorldData atOrbit7 = body("Outer", Orbits::starOrbit7, PlanetOrbits::planetOrbit0, 8);
    const WorldData atOrbit0 = body("Close", Orbits::starOrbit0, PlanetOrbits::planetOrbit0, 8);
    const WorldData belt = body("Belt", Orbits::starOrbit3, PlanetOrbits::planetOrbit0, 0, WorldType::asteroidBelt);
    const WorldData companionWorld = body("Far", Orbits::starOrbit3, PlanetOrbits::planetOrbit0, 1);
    const WorldData giant = body("Giant", Orbits::starOrbit4, PlanetOrbits::planetOrbit0, 27, WorldType::largeGasGiant);
    const WorldData farGiant = body("Far Giant", Orbits::starOrbit7, PlanetOrbits::planetOrbit0, 27, WorldType::largeGasGiant);

    const Star single = gv({atOrbit3});
    const Star dwarf = starOf(SpectralType::K, LuminosityClass::D, Orbits::starOrbitP, {atOrbit0});
    const Star companion = starOf(SpectralType::M, LuminosityClass::V, Orbits::starOrbit3, {companionWorld});
    const Star primary = gv({atOrbit0});
    const Star twin = starOf(SpectralType::G, LuminosityClass::V, Orbits::starOrbit1);

    const struct {
        const char* name;
        const WorldData& world;
        const Star& own;
        std::vector<Star> stars;
        double km;
        std::optional<Uuid> governing;
    } cases[] = {
        {"size 8 at orbit 3: the star", atOrbit3, single, {single}, 128'942'129.3, single.id},
        {"size 8 at orbit 7: the world's own", atOrbit7, single, {single}, 1'287'475.2, std::nullopt},
        {"a white dwarf falls short of 0.2 AU", atOrbit0, dwarf, {dwarf}, 1'287'475.2, std::nullopt},
        {"a white dwarf's full reach on its line", companionWorld, companion, {dwarf, companion}, 3'063'940, dwarf.id},
        {"equal reaches: the primary listed first", atOrbit0, primary, {primary, twin}, 248'620'425.86, primary.id},
        {"equal reaches: the companion listed first", atOrbit0, primary, {twin, primary}, 248'620'425.86, twin.id},
        {"a belt has no limit of its own", belt, single, {single}, 128'942'129.3, single.id},
        {"a gas giant inside the star's shadow", giant, single, {single}, 39'183'406.88, single.id},
        {"a gas giant by its own size", farGiant, single, {single}, 14'484'096, std::nullopt},
        {"no stars at all: the world's own", atOrbit3, single, {}, 1'287'475.2, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const JumpClearance clearance = TravelGeometry::jumpClearance(c.world, c.own, c.stars);
        EXPECT_NEAR(clearance.distanceKm, c.km, 0.01);
        EXPECT_EQ(clearance.governingStarID, c.governing);
    }
}

TEST(TravelGeometry, TheBodyAShipLeavesFrom) {
    const auto gv = [](std::vector<WorldData> worlds) {
        return starOf(SpectralType::G, LuminosityClass::V, Orbits::starOrbitP, std::move(worlds));
    };
    const GalacticCoordinates at{0, 0, 1, 1};
    const WorldData mainAtOrbit7 = mainWorld(body("Main", Orbits::starOrbit7, PlanetOrbits::planetOrbit0, 8));
    const WorldData beltMain = mainWorld(body("Belt", Orbits::starOrbit3, PlanetOrbits::planetOrbit0, 0, WorldType::asteroidBelt));
    const WorldData otherBelt = body("Ring", Orbits::starOrbit2, PlanetOrbits::planetOrbit0, 0, WorldType::asteroidBelt);
    const WorldData sized = body("Rock", Orbits::starOrbit10, PlanetOrbits::planetOrbit0, 5);
    const WorldData giant = body("Giant", Orbits::starOrbit7, PlanetOrbits::planetOrbit0, 27, WorldType::largeGasGiant);

    const struct {
        const char* name;
        HexData hex;
        double km;
    } cases[] = {
        // 100 × 8 × 1,609.344; the star's reach at 10 AU is negative.
        {"the main world", hexOf(at, "A", {gv({giant, mainAtOrbit7})}), 1'287'475.2},
        // The belt main world has no diameter: the first sized world or gas giant in stored order.
        {"a belt main world: the first sized world", hexOf(at, "B", {gv({beltMain, otherBelt, sized, giant})}), 804'672},
        {"a belt main world: the first gas giant", hexOf(at, "C", {gv({beltMain, giant, sized})}), 14'484'096},
        {"no body with a diameter", hexOf(at, "D", {gv({beltMain, otherBelt})}), 0},
        {"no stars", hexOf(at, "E", {}), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(TravelGeometry::departureClearance(c.hex), c.km, 0.01);
    }
}

TEST(TravelGeometry, AGasGiantAndAGivenWorld) {
    const GalacticCoordinates at{0, 0, 1, 1};
    const WorldData planet = mainWorld(body("Planet", Orbits::starOrbit7, PlanetOrbits::planetOrbit0, 8));
    const WorldData moon = body("Moon", Orbits::starOrbit7, PlanetOrbits::planetOrbitA, 2);
    const WorldData innerMoon = body("Inner Moon", Orbits::starOrbit3, PlanetOrbits::planetOrbitB, 2);
    const WorldData giant = body("Giant", Orbits::starOrbit4, PlanetOrbits::planetOrbit0, 27, WorldType::largeGasGiant);
    const WorldData belt = body("Belt", Orbits::starOrbit2, PlanetOrbits::planetOrbit0, 0, WorldType::asteroidBelt);
    Star primary = starOf(SpectralType::G, LuminosityClass::V, Orbits::starOrbitP, {planet, moon, innerMoon});
    Star companion = starOf(SpectralType::G, LuminosityClass::V, Orbits::starOrbit11, {giant, belt});
    const HexData hex = hexOf(at, "Sys", {primary, companion});

    // The giant's star is its own companion, 154 AU out from the primary: the companion's reach at
    // 1.6 AU governs (the primary, 152.4 AU away along the line, reaches nowhere near).
    EXPECT_NEAR(TravelGeometry::gasGiantClearance(hex), 39'183'406.88, 0.01);
    EXPECT_EQ(TravelGeometry::gasGiantClearance(hexOf(at, "No giant", {primary})), 0);

    const struct {
        const char* name;
        const WorldData& world;
        double km;
    } cases[] = {
        {"a satellite at 10 AU: its own 100 × 2 × 1,609.344", moon, 321'868.8},
        {"a satellite at its planet's 1.0 AU: the star's shadow", innerMoon, 128'942'129.3},
        {"a world without a diameter", belt, 0},
        // A copy with an id no star lists: the clearance of the system's departure body.
        {"a world no star lists", body("Stray", Orbits::starOrbit3, PlanetOrbits::planetOrbit0, 8), 1'287'475.2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(TravelGeometry::worldClearance(hex, c.world), c.km, 0.01);
    }
}

}  // namespace
}  // namespace orv
