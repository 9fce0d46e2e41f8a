/*
 * Pins a single star: its texts, its lookup tables, the length of a year at each orbit, the random
 * primary star and the JSON form. The tables are indexed by spectral type and luminosity class and
 * are checked at their corners. randomPrimaryStar builds on them, rolling type, digit and
 * luminosity class before drawing a mass from the matching range; it is checked once with scripted
 * dice and once over many real draws. The JSON tests start from valid members and change one at a
 * time.
 */
#include "core/model/Star.h"

#include "ModelFixtures.h"
#include "core/util/RandomSource.h"
#include "support/RecordJson.h"

#include <gtest/gtest.h>

#include <limits>

namespace orv {
namespace {

using test::makeStar;
using test::Members;
using test::objectText;

TEST(Star, ClassificationDisplayNameAndDescription) {
    Star sol = makeStar(SpectralType::G, 2, LuminosityClass::V);
    EXPECT_EQ(sol.classification(), "G2-V");
    EXPECT_EQ(sol.displayName(), "G2-V");
    // The description joins a colour with the star type name, hence Dwarf and not Main Sequence.
    EXPECT_EQ(sol.description(), "Yellow Dwarf");
    sol.properName = "Sol";
    EXPECT_EQ(sol.displayName(), "Sol (G2-V)");
    sol.properName = "";
    EXPECT_EQ(sol.displayName(), "G2-V");

    Star companion = makeStar(SpectralType::M, 5, LuminosityClass::V, 0.3, Orbits::starOrbit17);
    // A star away from the primary's place gets its orbit as a suffix. Orbit 0 counts as such a
    // place, so it must not be mistaken for having no orbit.
    EXPECT_EQ(companion.classification(), "M5-V.o17");
    companion.orbit = Orbits::starOrbit0;
    EXPECT_EQ(companion.classification(), "M5-V.o0");

    EXPECT_EQ(makeStar(SpectralType::M, 0, LuminosityClass::III).description(), "Orange-Red Giant");
    EXPECT_EQ(makeStar(SpectralType::A, 1, LuminosityClass::D).description(),
              "White (blue-white) White Dwarf");
    EXPECT_EQ(makeStar(SpectralType::F, 9, LuminosityClass::Ia).classification(), "F9-Ia");
}

TEST(Star, TablesAtTheirEdges) {
    for (SpectralType type : kAllSpectralTypes) {
        SCOPED_TRACE(toString(type));
        // White dwarfs share one size and one mass range, whatever their spectral type.
        EXPECT_EQ(Star::relativeSize(type, LuminosityClass::D), 0.011);
        EXPECT_EQ(Star::massRange(type, LuminosityClass::D), std::pair(0.6, 1.1));
        // The table has no orbit P anywhere.
        for (LuminosityClass luminosity : kAllLuminosityClasses) {
            // Orbit P would put the habitable zone at the star itself, at distance 0.
            EXPECT_NE(Star::habitableZoneOrbit(type, luminosity), Orbits::starOrbitP);
        }
    }
    EXPECT_EQ(Star::relativeSize(SpectralType::O, LuminosityClass::Ia), 20);
    EXPECT_EQ(Star::relativeSize(SpectralType::M, LuminosityClass::Ia), 800);
    EXPECT_EQ(Star::relativeSize(SpectralType::M, LuminosityClass::VI), 0.25);
    EXPECT_EQ(Star::relativeSize(SpectralType::G, LuminosityClass::V), 1.0);

    auto kGiant = Star::massRange(SpectralType::K, LuminosityClass::III);
    // DOUBLE_EQ leaves room for rounding in the last bits; the plain pairs further down have to
    // match exactly.
    EXPECT_DOUBLE_EQ(kGiant.first, 0.675);
    EXPECT_DOUBLE_EQ(kGiant.second, 1.2);
    EXPECT_EQ(Star::massRange(SpectralType::M, LuminosityClass::V), std::pair(0.08, 0.45));
    EXPECT_EQ(Star::massRange(SpectralType::O, LuminosityClass::Ia), std::pair(48.0, 180.0));
    auto mSubdwarf = Star::massRange(SpectralType::M, LuminosityClass::VI);
    EXPECT_DOUBLE_EQ(mSubdwarf.first, 0.064);
    EXPECT_DOUBLE_EQ(mSubdwarf.second, 0.36);

    struct Case {
        SpectralType type;
        LuminosityClass luminosity;
        Orbits orbit;
    };
    // The table also answers for combinations the dice do not produce, such as class IV for an M5
    // star, because a stored star may have them.
    for (const Case& c : {Case{SpectralType::O, LuminosityClass::Ia, Orbits::starOrbit15},
                          Case{SpectralType::O, LuminosityClass::D, Orbits::starOrbit1},
                          Case{SpectralType::G, LuminosityClass::V, Orbits::starOrbit3},
                          Case{SpectralType::F, LuminosityClass::VI, Orbits::starOrbit3},
                          Case{SpectralType::K, LuminosityClass::VI, Orbits::starOrbit1},
                          Case{SpectralType::M, LuminosityClass::III, Orbits::starOrbit9},
                          Case{SpectralType::M, LuminosityClass::IV, Orbits::starOrbit0},
                          Case{SpectralType::M, LuminosityClass::D, Orbits::starOrbit0}}) {
        SCOPED_TRACE(std::string(toString(c.type)) + std::string(toString(c.luminosity)));
        EXPECT_EQ(Star::habitableZoneOrbit(c.type, c.luminosity), c.orbit);
    }
}

TEST(Star, OrbitalPeriodHours) {
    Star sun = makeStar(SpectralType::G, 2, LuminosityClass::V, 1.0);
    // The year is 8766 × √(distance³ / mass) hours: 8766 at 1 AU, and for orbit 5 at 2.8 AU about
    // 4.685 times that, 41071. Orbit P has distance 0 and so a year of 0.
    EXPECT_EQ(sun.orbitalPeriodHours(Orbits::starOrbit3), 8766);
    EXPECT_EQ(sun.orbitalPeriodHours(Orbits::starOrbit5), 41071);
    EXPECT_EQ(sun.orbitalPeriodHours(Orbits::starOrbitP), 0);
    Star massless = makeStar(SpectralType::M, 0, LuminosityClass::V, 0.0);
    for (Orbits orbit : allOrbits())
        EXPECT_EQ(massless.orbitalPeriodHours(orbit), 0);
    // A negative mass would put a negative number under the root; it is treated like no mass and
    // gives 0.
    massless.mass = -2.0;
    EXPECT_EQ(massless.orbitalPeriodHours(Orbits::starOrbit3), 0);
    // A star of almost no mass: the period does not fit 64 bits and saturates.
    Star feather = makeStar(SpectralType::M, 0, LuminosityClass::V, 1e-300);
    // The value would be near 10^161 hours. Converting a double that large to a 64-bit integer is
    // undefined, so the limit has to be applied before the conversion.
    EXPECT_EQ(feather.orbitalPeriodHours(Orbits::starOrbit20), std::numeric_limits<std::int64_t>::max());
}

TEST(Star, RandomPrimaryStarDrawsInTheOrderOfTheRules) {
    ScriptedRandom dice;
    // Type K (1-1+7 = 7), digit 7, luminosity index 3 (IV, which K7 turns into V), mass in K V's range.
    dice.ints({1, 1, 7, 1, 5}).doubles({0.5});
    Star star = randomPrimaryStar(Orbits::starOrbit16);
    EXPECT_EQ(star.spectralType, SpectralType::K);
    EXPECT_EQ(star.temperature, 7);
    EXPECT_EQ(star.luminosity, LuminosityClass::V);
    EXPECT_EQ(star.mass, 0.5);
    EXPECT_EQ(star.orbit, Orbits::starOrbit16);
    EXPECT_EQ(star.name, "");
    EXPECT_EQ(star.properName, std::nullopt);
    EXPECT_TRUE(star.worlds.empty());
    EXPECT_FALSE(star.id.isNil());
    EXPECT_EQ(dice.remainingInts(), 0u);
    EXPECT_EQ(dice.remainingDoubles(), 0u);
}

TEST(Star, RandomPrimaryStarStaysInsideTheTables) {
    // No script here, so the stars come from real draws. ASSERT ends the test at the first bad
    // star instead of reporting up to 2000 of them.
    for (int i = 0; i < 2000; ++i) {
        Star star = randomPrimaryStar(Orbits::starOrbitP);
        ASSERT_NE(star.spectralType, SpectralType::O);
        ASSERT_NE(star.spectralType, SpectralType::B);
        // The two corrections of the luminosity roll, seen from outside: no K star of class IV
        // from digit 5 on, and below it no F star of class VI up to digit 4.
        ASSERT_FALSE(star.spectralType == SpectralType::K && star.temperature >= 5 &&
                     star.luminosity == LuminosityClass::IV);
        ASSERT_FALSE(star.spectralType == SpectralType::F && star.temperature <= 4 &&
                     star.luminosity == LuminosityClass::VI);
        ASSERT_GE(star.temperature, 0);
        ASSERT_LE(star.temperature, 9);
        // The range belongs to the final type and class, and both of its ends are allowed.
        auto [low, high] = Star::massRange(star.spectralType, star.luminosity);
        ASSERT_GE(star.mass, low);
        ASSERT_LE(star.mass, high);
    }
}

// properName is left out as the one optional key under test, so that removing or nulling any
// member listed here has to fail the read.
const Members kStarMembers = {
    {"id", R"("6F9619FF-8B86-D011-B42D-00C04FC964FF")"},
    {"name", R"("A")"},
    {"spectralType", R"("G")"},
    {"temperature", "2"},
    {"luminosity", R"("V")"},
    {"mass", "1.02"},
    {"orbit", "-1"},
    {"worlds", "[]"},
};

TEST(Star, JsonReadsProperNameOnlyWhenPresent) {
    auto star = decodeJson(objectText(kStarMembers), readStar);
    ASSERT_TRUE(star.ok()) << star.error();
    EXPECT_EQ(star->properName, std::nullopt);
    EXPECT_EQ(star->classification(), "G2-V");
    EXPECT_EQ(star->mass, 1.02);
    std::string written = testing::jsonText(*star, JsonWriter::KeyOrder::Sorted);
    // An absent name is left out of the output altogether, not written as null.
    EXPECT_EQ(written.find("properName"), std::string::npos);
    auto again = decodeJson(written, readStar);
    ASSERT_TRUE(again.ok()) << again.error();
    EXPECT_EQ(*again, *star);

    // A name that is present is kept by the read and written out again, so present and absent
    // remain two different states in storage.
    auto named = decodeJson(objectText(test::with(kStarMembers, "properName", R"("")")), readStar);
    ASSERT_TRUE(named.ok()) << named.error();
    EXPECT_EQ(named->properName, std::optional<std::string>(""));
    EXPECT_EQ(named->displayName(), "G2-V");
    auto namedAgain = decodeJson(testing::jsonText(*named, JsonWriter::KeyOrder::Sorted), readStar);
    ASSERT_TRUE(namedAgain.ok());
    EXPECT_EQ(namedAgain->properName, std::optional<std::string>(""));
}

TEST(Star, JsonFailsOnMissingOrBadKeys) {
    for (const auto& [key, value] : kStarMembers) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(decodeJson(objectText(test::without(kStarMembers, key)), readStar).ok());
        EXPECT_FALSE(decodeJson(objectText(test::with(kStarMembers, key, "null")), readStar).ok());
    }
    // Each value replaces a good one, or in the case of properName adds a bad one. 21 is one past
    // the last orbit, the orbit is stored as a number and not as its letter, and the digit has to
    // be an integer.
    for (const auto& [key, value] : Members{{"luminosity", R"("Iab")"},
                                            {"spectralType", R"("g")"},
                                            {"orbit", "21"},
                                            {"orbit", R"("P")"},
                                            {"temperature", "2.5"},
                                            {"mass", R"("1")"},
                                            {"properName", "7"}}) {
        // The value is part of the trace because orbit is tried twice.
        SCOPED_TRACE(key + " = " + value);
        EXPECT_FALSE(decodeJson(objectText(test::with(kStarMembers, key, value)), readStar).ok());
    }
}

TEST(Star, EqualityCoversTheWorlds) {
    Star a = makeStar(SpectralType::G, 2, LuminosityClass::V);
    Star b = a;
    EXPECT_EQ(a, b);
    // The copy shares the id and every other field, so the added world alone has to make the two
    // unequal.
    b.worlds.push_back(test::makeWorld(WorldType::planet, Orbits::starOrbit3));
    EXPECT_NE(a, b);
}

}  // namespace
}  // namespace orv
