/*
 * Pins the travel arithmetic between worlds: how far a moon lies from its planet, the least gap
 * between two bodies, the time to cross it, and the sort orders and labels used to show them.
 * Worlds are built in memory from a star, an orbit number and a satellite orbit, and a moon is
 * tied to its planet by sharing the orbit number under the same star. Results chain from test to
 * test: the distances that the satellite and closest-approach tests expect are fed into the
 * travel-time and text tests as literals, so changing an orbit or size constant means updating
 * each of them.
 */
#include "core/travel/OrbitalDistance.h"

#include "core/model/Star.h"
#include "core/util/TextServices.h"
#include "TravelFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace orv {
namespace {

using testing::body;
using testing::star;

using O = Orbits;
using S = PlanetOrbits;

TEST(OrbitalDistance, SatelliteOrbitsLieAMultipleOfThePlanetsDiameterOut) {
    const std::pair<PlanetOrbits, double> multipliers[] = {
        {S::planetOrbit0, 0}, {S::planetOrbitA, 4.0},   {S::planetOrbitB, 4.6},
        {S::planetOrbitC, 5.38}, {S::planetOrbitD, 6.394}, {S::planetOrbitZ, 1413.28},
    };
    for (const auto& [orbit, want] : multipliers) {
        SCOPED_TRACE(std::string(toString(orbit)));
        EXPECT_NEAR(satelliteOrbitDiameters(orbit), want, 0.005);
    }

    // A size-8 planet is 12,874.752 km across; a gas giant's size is a row of its own table
    // (27: 90,000 miles).
    const Star rock = star("A", O::starOrbitP,
                           {body("Rock", O::starOrbit3, S::planetOrbit0, 8), body("Moon", O::starOrbit3, S::planetOrbitC)});
    // 5.38 diameters of 12,874.752 km make 69,266.17 km, measured from the planet sharing orbit 3.
    // The planet itself, at planetOrbit0, has radius 0.
    EXPECT_NEAR(satelliteOrbitRadiusKm(rock, rock.worlds[1]), 69'266.17, 0.005);
    EXPECT_EQ(satelliteOrbitRadiusKm(rock, rock.worlds[0]), 0);
    // The moon is listed before its planet here, so the lookup cannot depend on the order of
    // worlds.
    const Star giant = star("A", O::starOrbitP,
                            {body("Moon", O::starOrbit6, S::planetOrbitA),
                             body("Giant", O::starOrbit6, S::planetOrbit0, 27, WorldType::largeGasGiant)});
    EXPECT_NEAR(satelliteOrbitRadiusKm(giant, giant.worlds[0]), 4.0 * 90'000 * 1.609344, 1e-6);
    // No planet at the satellite's orbit: it stands where its planet would.
    const Star orphan = star("A", O::starOrbitP, {body("Moon", O::starOrbit3, S::planetOrbitC),
                                                   body("Far", O::starOrbit4, S::planetOrbit0, 8)});
    // The star does have a size-8 planet, but on orbit 4. It must not be borrowed for a moon on
    // orbit 3.
    EXPECT_EQ(satelliteOrbitRadiusKm(orphan, orphan.worlds[0]), 0);
}

TEST(OrbitalDistance, ClosestApproachOfTwoBodies) {
    // The cases below pick bodies by index, so a body inserted in the middle shifts them. Orbit 7
    // holds a planet with two moons, and orbit 9 a moon with no planet.
    const Star primary = star("A", O::starOrbitP,
                              {body("Inner", O::starOrbit3), body("Outer", O::starOrbit5),
                               body("Rock", O::starOrbit7, S::planetOrbit0, 8), body("B", O::starOrbit7, S::planetOrbitB),
                               body("C", O::starOrbit7, S::planetOrbitC), body("Far moon", O::starOrbit5, S::planetOrbitA),
                               body("Orphan", O::starOrbit9, S::planetOrbitD)});
    const Star companion = star("B", O::starOrbit8, {body("Near", O::starOrbit1), body("Twin", O::starOrbit3)});
    const Star close = star("C", O::starOrbit5, {body("Close", O::starOrbit4)});
    // The positions point into the stars above, which therefore have to outlive the case table.
    const auto at = [](const Star& s, std::size_t i) { return BodyPosition{&s, &s.worlds[i]}; };

    struct Case {
        const char* name;
        BodyPosition from, to;
        double km;
    };
    // Under one star the gap is the difference of the orbits, while across stars both orbits come
    // off the stars' separation. Orbits 3 and 1 leave 18.2 AU, and orbits 3 and 3 leave 17.6,
    // since orbit 3 lies 0.6 AU further out than orbit 1. A negative remainder becomes 0. Moons of
    // one planet differ by their multipliers: 5.38 - 4.6 = 0.78 diameters.
    const Case cases[] = {
        {"orbits 3 and 5 of one star", at(primary, 0), at(primary, 1), 269'276'167.26},
        {"the other way round", at(primary, 1), at(primary, 0), 269'276'167.26},
        {"orbit 3 of a primary, orbit 1 of a companion at 8", at(primary, 0), at(companion, 0), 2'722'681'246.74},
        {"orbits reaching past the stars' separation", at(primary, 1), at(close, 0), 0},
        {"a planet and its moon at C", at(primary, 2), at(primary, 4), 69'266.17},
        {"two moons of one planet", at(primary, 3), at(primary, 4), 0.78 * 12'874.752},
        {"moons of two planets: their orbits alone", at(primary, 5), at(primary, 4), 7.2 * kKilometresPerAU},
        {"a moon without its planet stands at its planet's orbit", at(primary, 6), at(primary, 2),
         28.8 * kKilometresPerAU},
        {"the same body twice", at(primary, 0), at(primary, 0), 0},
        {"one orbit, two stars: not one planet", at(primary, 0), at(companion, 1), 17.6 * kKilometresPerAU},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(closestApproachKm(c.from, c.to), c.km, 0.01);
    }
}

TEST(OrbitalDistance, FlipAndBurnTimes) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        double km, g, seconds;
    };
    // Accelerating for half the way and braking for the other half takes 2 * sqrt(d / a). With
    // 9.81 m/s² per G, 269,276,167,260 m gives 2 * 165,677.85 = 331,355.7 s. The -0 and NaN rows
    // matter because -0.0 < 0 and comparisons with NaN are false, so a plain test for negative
    // thrust lets both through.
    const Case cases[] = {
        {"1.8 AU at 1 G", 269'276'167.26, 1, 331'355.7},
        {"the moon at C at 1 G", 69'266.17, 1, 5'314.4},
        {"no distance", 0, 1, 0},
        {"a distance below 0", -5, 1, 0},
        {"no thrust", 1000, 0, 0},
        {"thrust -0", 1000, -0.0, 0},
        {"thrust below 0", 1000, -1, 0},
        {"thrust not a number", 1000, nan, 0},
        {"a thrust too large to hold in m/s²", 1000, 1e308, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(flipAndBurnSeconds(c.km, c.g), c.seconds, 0.1);
    }
    // Too small a thrust gives a time no number holds; callers treat it as no time.
    EXPECT_EQ(flipAndBurnSeconds(269'276'167.26, 1e-300), inf);
}

TEST(OrbitalDistance, StableOrdersForStarsAndBodies) {
    std::vector<Star> stars{star("far", O::starOrbit8), star("first at 2", O::starOrbit2), star("primary", O::starOrbitP),
                            star("second at 2", O::starOrbit2), star("inner", O::starOrbit0)};
    // The two stars at orbit 2 keep their input order only if the comparator calls neither one
    // less than the other. The primary's orbit sorts ahead of orbit 0.
    std::stable_sort(stars.begin(), stars.end(), starOrbitOrder);
    std::vector<std::string> names;
    for (const Star& s : stars)
        names.push_back(s.name);
    EXPECT_EQ(names, (std::vector<std::string>{"primary", "inner", "first at 2", "second at 2", "far"}));

    std::vector<WorldData> bodies{body("moon B", O::starOrbit3, S::planetOrbitB), body("twin 1", O::starOrbit5),
                                  body("planet", O::starOrbit3),   body("moon A", O::starOrbit3, S::planetOrbitA),
                                  body("twin 2", O::starOrbit5),   body("at P", O::starOrbitP),
                                  body("moon Z", O::starOrbit3, S::planetOrbitZ)};
    // The star orbit decides first and the satellite orbit second, with planetOrbit0 lowest, so a
    // planet heads its own moons wherever they stood in the input.
    std::stable_sort(bodies.begin(), bodies.end(), bodyOrbitOrder);
    names.clear();
    for (const WorldData& w : bodies)
        names.push_back(w.name);
    EXPECT_EQ(names,
              (std::vector<std::string>{"at P", "planet", "moon A", "moon B", "moon Z", "twin 1", "twin 2"}));
}

TEST(OrbitalDistance, OrbitLabelsAndKilometreTexts) {
    // The escape takes exactly four hex digits, so the final C is the satellite's letter and not
    // part of the character code.
    EXPECT_EQ(orbitLabel(body("", O::starOrbit3, S::planetOrbitC)), "\u21B3C");
    EXPECT_EQ(orbitLabel(body("", O::starOrbit12)), "12");
    EXPECT_EQ(orbitLabel(body("", O::starOrbitP)), "-1");

    const struct {
        const char* locale;
        double km;
        const char* text;
    } texts[] = {
        {"en_US", 269'276'167.26, "269,276,167 km"},
        {"de_DE", 269'276'167.26, "269.276.167 km"},
        {"en_US", 0.5, "1 km"},  // halves away from zero
        {"en_US", 0.49, "0 km"},
        {"en_US", std::numeric_limits<double>::quiet_NaN(), "0 km"},
    };
    for (const auto& t : texts) {
        SCOPED_TRACE(t.text);
        // The locale is set through a static call and stays in force after it, so each row sets
        // its own before formatting.
        TextServices::setLocale(t.locale);
        EXPECT_EQ(kilometreText(t.km), t.text);
    }
    // Puts en_US back whatever the last row used, so reordering the table cannot leak another
    // locale into later tests.
    TextServices::setLocale("en_US");
}

}  // namespace
}  // namespace orv
