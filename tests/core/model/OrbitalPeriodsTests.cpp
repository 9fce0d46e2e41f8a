/*
 * Pins the day length, year length and tidal locking that computeOrbitalPeriods gives the worlds
 * of a star, and the smaller functions behind those numbers. ScriptedRandom supplies the dice
 * although no call receives it as an argument, so a script has to list the rolls in the order the
 * worlds are visited, four dice to a spin. Checking that no dice remain then shows that the
 * expected worlds rolled. Years follow from the star's mass and the orbit's distance; a free
 * world's day is its rolled spin, while a locked one takes its day from the year or from its
 * period around its parent.
 */
#include "core/model/OrbitalPeriods.h"

#include "ModelFixtures.h"
#include "core/util/RandomSource.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using test::makeStar;
using test::makeWorld;

TEST(OrbitalPeriods, SynodicDayLength) {
    struct Case {
        std::int64_t period, year, day;
    };
    // The expected days fit period × year / |year − period|, rounded: 30 in 720 gives 21600 / 690
    // = 31.3, so 31, and swapping the two changes nothing. Equal values would make the divisor
    // zero, so the period itself comes back, as it does for a zero or negative period and for a
    // zero year.
    for (const Case& c : {Case{30, 8766, 30}, Case{30, 720, 31}, Case{720, 30, 31}, Case{100, 100, 100},
                          Case{0, 100, 0}, Case{30, 0, 30}, Case{-5, 100, -5}, Case{1, 2, 2}}) {
        SCOPED_TRACE(std::to_string(c.period) + " in " + std::to_string(c.year));
        EXPECT_EQ(synodicDayLength(c.period, c.year), c.day);
    }
}

TEST(OrbitalPeriods, RollDayLengthIsTwoDicePlusSixteenPlusThirdMinusFourth) {
    ScriptedRandom dice;
    // Four dice to a call. The first two groups are the extremes six-sided dice allow, 13 and 33;
    // the third is 2 + 3 + 16 + 4 − 4 = 21.
    dice.ints({1, 1, 1, 6, 6, 6, 6, 1, 2, 3, 4, 4});
    EXPECT_EQ(rollDayLength(), 13);
    EXPECT_EQ(rollDayLength(), 33);
    EXPECT_EQ(rollDayLength(), 21);
}

TEST(OrbitalPeriods, SatellitePeriodAroundItsParent) {
    WorldData rock = makeWorld(WorldType::planet, Orbits::starOrbit3, PlanetOrbits::planetOrbit0, 8);
    EXPECT_EQ(satelliteOrbitPeriodHours(rock, PlanetOrbits::planetOrbitA), 32);
    EXPECT_EQ(satelliteOrbitPeriodHours(rock, PlanetOrbits::planetOrbitL), 926);
    EXPECT_EQ(satelliteOrbitPeriodHours(rock, PlanetOrbits::planetOrbitM), 1348);
    // planetOrbit0 marks no satellite orbit, so there is no period to compute. A parent without
    // size or density has no mass to circle and gives 0 as well.
    EXPECT_EQ(satelliteOrbitPeriodHours(rock, PlanetOrbits::planetOrbit0), 0);
    rock.uwp.size = 0;
    EXPECT_EQ(satelliteOrbitPeriodHours(rock, PlanetOrbits::planetOrbitA), 0);
    // The size is restored first, so that the zero density alone accounts for the next 0.
    rock.uwp.size = 8;
    rock.uwp.density = 0;
    EXPECT_EQ(satelliteOrbitPeriodHours(rock, PlanetOrbits::planetOrbitA), 0);
    // A gas giant's diameter comes from its size table.
    WorldData giant = makeWorld(WorldType::largeGasGiant, Orbits::starOrbit6, PlanetOrbits::planetOrbit0, 27);
    WorldData rockOfSize27 = makeWorld(WorldType::planet, Orbits::starOrbit6, PlanetOrbits::planetOrbit0, 27);
    EXPECT_GT(satelliteOrbitPeriodHours(giant, PlanetOrbits::planetOrbitA), 0);
    EXPECT_EQ(satelliteOrbitPeriodHours(rockOfSize27, PlanetOrbits::planetOrbitA),
              0);  // no mass beyond size 16
}

TEST(OrbitalPeriods, PlanetsByOrbit) {
    // With a mass of 1 the year is 8766 × distance^1.5 hours: orbit 1 at 0.4 AU gives 2217.6,
    // stored as 2218. The planets at P, 0 and 1 are locked without a roll and their day equals
    // their year, which is why eight dice are enough for five worlds.
    Star sun = makeStar(SpectralType::G, 2, LuminosityClass::V, 1.0);
    sun.worlds = {
        makeWorld(WorldType::planet, Orbits::starOrbitP),
        makeWorld(WorldType::planet, Orbits::starOrbit0),
        makeWorld(WorldType::planet, Orbits::starOrbit1),
        makeWorld(WorldType::planet, Orbits::starOrbit3),
        makeWorld(WorldType::asteroidBelt, Orbits::starOrbit5, PlanetOrbits::planetOrbit0, 0),
    };
    ScriptedRandom dice;
    dice.ints({2, 3, 4, 1,    // orbit 3: 2+3+16+4-1 = 24
               6, 6, 6, 1});  // the belt at orbit 5: 33
    auto stars = computeOrbitalPeriods({sun});
    EXPECT_EQ(dice.remainingInts(), 0u);
    const auto& w = stars[0].worlds;
    struct Expected {
        std::int64_t day, year;
        bool locked;
    };
    const Expected expected[] = {
        {0, 0, true}, {784, 784, true}, {2218, 2218, true}, {24, 8766, false}, {33, 41071, false}};
    // Stops the test on a size mismatch, because the loop uses one index for both arrays.
    ASSERT_EQ(w.size(), std::size(expected));
    for (std::size_t i = 0; i < w.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(w[i].dayLength, expected[i].day);
        EXPECT_EQ(w[i].yearLength, expected[i].year);
        EXPECT_EQ(w[i].tideLocked, expected[i].locked);
    }
}

TEST(OrbitalPeriods, SpinAtLeastTheYearLocksAPlanet) {
    // So heavy a star that a year at orbit 2 lasts 5 hours.
    Star heavy = makeStar(SpectralType::O, 0, LuminosityClass::Ia, 1e6);
    heavy.worlds = {makeWorld(WorldType::planet, Orbits::starOrbit2)};
    ScriptedRandom dice;
    // The spin is 1 + 1 + 16 + 1 − 6 = 13 hours, against a year of 8766 × 0.7^1.5 / √1000000 = 5.1
    // hours. Since 13 is not below 5, the planet locks and its day becomes the year.
    dice.ints({1, 1, 1, 6});
    auto stars = computeOrbitalPeriods({heavy});
    EXPECT_EQ(stars[0].worlds[0].yearLength, 5);
    EXPECT_EQ(stars[0].worlds[0].dayLength, 5);
    EXPECT_TRUE(stars[0].worlds[0].tideLocked);
}

TEST(OrbitalPeriods, SatellitesFollowTheLastParentAtTheirOrbit) {
    Star sun = makeStar(SpectralType::G, 2, LuminosityClass::V, 1.0);
    WorldData small = makeWorld(WorldType::planet, Orbits::starOrbit3, PlanetOrbits::planetOrbit0, 1);
    small.uwp.density = 4000;  // a satellite at M circles it in 21 hours
    WorldData big = makeWorld(WorldType::planet, Orbits::starOrbit3, PlanetOrbits::planetOrbit0, 8);
    // Parents are found by orbit and not by list position: the first satellite stands before both
    // planets and still circles `small`.
    sun.worlds = {
        makeWorld(WorldType::closeSatelliteP, Orbits::starOrbit3, PlanetOrbits::planetOrbitA, 2),
        big,
        makeWorld(WorldType::farSatelliteP, Orbits::starOrbit3, PlanetOrbits::planetOrbitM, 2),
        small,  // the last planet at orbit 3: every satellite there circles it
        makeWorld(WorldType::farSatelliteP, Orbits::starOrbit3, PlanetOrbits::planetOrbitM, 2),
        makeWorld(WorldType::closeSatelliteP, Orbits::starOrbit7, PlanetOrbits::planetOrbitB,
                  2),  // no parent
    };
    ScriptedRandom dice;
    // Dice are used up in list order, also by the satellite at A, whose result does not depend on
    // them. Leaving out its four would shift every later spin.
    dice.ints({1, 1, 1, 6,    // satellite A: 13, locked anyway
               2, 2, 2, 2,    // big planet: 20
               1, 1, 1, 6,    // satellite M, spin 13 below its 21-hour period: free
               3, 3, 3, 3,    // small planet: 22
               6, 6, 6, 1,    // satellite M, spin 33 at least its period: locked
               3, 4, 5, 6});  // orphan satellite at orbit 7, treated like a planet: 22
    auto stars = computeOrbitalPeriods({sun});
    EXPECT_EQ(dice.remainingInts(), 0u);
    const auto& w = stars[0].worlds;
    // Orbit A around the dense little planet takes about an hour; the satellite is locked to it.
    EXPECT_TRUE(w[0].tideLocked);
    EXPECT_EQ(w[0].dayLength,
              synodicDayLength(satelliteOrbitPeriodHours(small, PlanetOrbits::planetOrbitA), 8766));
    EXPECT_EQ(w[0].yearLength, 8766);
    EXPECT_EQ(satelliteOrbitPeriodHours(small, PlanetOrbits::planetOrbitM), 21);
    EXPECT_FALSE(w[2].tideLocked);
    EXPECT_EQ(w[2].dayLength, 13);
    EXPECT_TRUE(w[4].tideLocked);
    // A locked satellite gets the synodic day of its period: 21 × 8766 / 8745 = 21.05, so 21 and
    // not the rolled 33.
    EXPECT_EQ(w[4].dayLength, 21);
    EXPECT_FALSE(w[5].tideLocked);
    EXPECT_EQ(w[5].dayLength, 22);
    EXPECT_EQ(w[5].yearLength, 277205);
}

TEST(OrbitalPeriods, MasslessStarGivesNoYears) {
    Star dark = makeStar(SpectralType::M, 9, LuminosityClass::VI, 0.0);
    dark.worlds = {
        makeWorld(WorldType::planet, Orbits::starOrbit4),
        makeWorld(WorldType::closeSatelliteP, Orbits::starOrbit4, PlanetOrbits::planetOrbitA, 2),
        makeWorld(WorldType::planet, Orbits::starOrbit1),
    };
    ScriptedRandom dice;
    // Two rolls for three worlds, as the planet at orbit 1 locks without dice.
    dice.ints({1, 1, 1, 6, 6, 6, 6, 1});
    auto stars = computeOrbitalPeriods({dark});
    const auto& w = stars[0].worlds;
    EXPECT_EQ(w[0].yearLength, 0);
    EXPECT_EQ(w[0].dayLength, 13);
    // A year of 0 means there is none and must stay out of the spin comparison; otherwise 13 ≥ 0
    // would lock this planet.
    EXPECT_FALSE(w[0].tideLocked);
    EXPECT_EQ(w[1].yearLength, 0);
    EXPECT_TRUE(w[1].tideLocked);
    EXPECT_EQ(w[1].dayLength, 32);  // its period around the planet
    EXPECT_EQ(w[2].yearLength, 0);
    EXPECT_EQ(w[2].dayLength, 0);
    EXPECT_TRUE(w[2].tideLocked);
}

}  // namespace
}  // namespace orv
