/*
 * Pins the two orbit scales and the gas giant size table. Star orbits are stored as integers from
 * -1 to 20 and map to distances in AU; satellite orbits are stored as the text 0 or a letter A to
 * Z and map to an index. Both are written to JSON and read back value by value, then tried with
 * input just outside what they accept.
 */
#include "core/model/Orbits.h"

#include "support/RecordJson.h"

#include <gtest/gtest.h>

#include <cmath>

namespace orv {
namespace {

using testing::jsonText;
using testing::readJsonText;

TEST(Orbits, TheNumberedOrbitsAreZeroToTwentyWithoutThePrimary) {
    const auto& numbered = numberedOrbits();
    ASSERT_EQ(numbered.size(), 21u);
    for (std::size_t i = 0; i < numbered.size(); ++i)
        EXPECT_EQ(rawValue(numbered[i]), static_cast<std::int64_t>(i));
}

// The list starts with the primary's own orbit, raw value -1, so index i holds orbit i − 1. Table
// values are compared exactly, the formula only within 1e-9.
TEST(Orbits, DistanceTable) {
    const double want[] = {0.0,    0.2,    0.4,    0.7,     1.0,     1.6,    2.8,   5.2,
                           10.0,   19.6,   38.8,   77.2,    154.0,   307.6,  614.8, 1229.2,
                           2458.0, 4915.6, 9830.8, 19661.2, 39322.0, 78643.6};
    const auto& all = allOrbits();
    ASSERT_EQ(std::size(want), all.size());
    for (std::size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(static_cast<std::int64_t>(i) - 1, rawValue(all[i]));
        EXPECT_EQ(want[i], distanceAU(all[i]));
        // The formula does not reach further in: for orbit 1 it would give 0.4 + 0.3 × 0.5 = 0.55,
        // but the table says 0.4. At i = 7, orbit 6, it gives 0.4 + 0.3 × 16 = 5.2.
        if (i >= 3) {
            // The table follows 0.4 + 0.3 × 2^(orbit − 2) from orbit 2 on.
            EXPECT_NEAR(0.4 + 0.3 * std::pow(2.0, static_cast<double>(i) - 3), distanceAU(all[i]), 1e-9);
        }
    }
}

TEST(Orbits, RawValues) {
    EXPECT_EQ(Orbits::starOrbitP, orbitsFromRawValue(-1));
    EXPECT_EQ(Orbits::starOrbit20, orbitsFromRawValue(20));
    // One step past either end and the smallest 64-bit value give nullopt; values are not clamped
    // to the nearest orbit.
    EXPECT_EQ(std::nullopt, orbitsFromRawValue(21));
    EXPECT_EQ(std::nullopt, orbitsFromRawValue(-2));
    EXPECT_EQ(std::nullopt, orbitsFromRawValue(INT64_MIN));
    EXPECT_LT(Orbits::starOrbitP, Orbits::starOrbit0);

    EXPECT_EQ("-1", jsonText(Orbits::starOrbitP));
    for (Orbits orbit : allOrbits()) {
        auto read = readJsonText(jsonText(orbit), readOrbits);
        ASSERT_TRUE(read) << read.error();
        EXPECT_EQ(orbit, *read);
    }
    EXPECT_EQ("Unknown Orbits raw value: 21", readJsonText("21", readOrbits).error());
    // The JSON form has to be an integer: neither a quoted number nor a number with a fraction
    // part is converted.
    EXPECT_FALSE(readJsonText("\"3\"", readOrbits));
    EXPECT_FALSE(readJsonText("3.0", readOrbits));
}

TEST(PlanetOrbits, RawValuesAndIndices) {
    const auto& all = allPlanetOrbits();
    ASSERT_EQ(27u, all.size());
    EXPECT_EQ("0", toString(all.front()));
    EXPECT_EQ("Z", toString(all.back()));
    EXPECT_EQ(0, satelliteIndex(PlanetOrbits::planetOrbit0));
    EXPECT_EQ(1, satelliteIndex(PlanetOrbits::planetOrbitA));
    EXPECT_EQ(26, satelliteIndex(PlanetOrbits::planetOrbitZ));
    for (PlanetOrbits orbit : all) {
        SCOPED_TRACE(toString(orbit));
        EXPECT_EQ(orbit, parsePlanetOrbits(toString(orbit)));
        auto read = readJsonText(jsonText(orbit), readPlanetOrbits);
        ASSERT_TRUE(read) << read.error();
        EXPECT_EQ(orbit, *read);
    }
    // Parsing is exact: lower case, surrounding spaces and extra letters are refused, and so is 1,
    // although 1 is the index of A.
    for (std::string_view bad : {"a", "1", "", "AB", " A"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(std::nullopt, parsePlanetOrbits(bad));
    }
    EXPECT_FALSE(readJsonText("\"a\"", readPlanetOrbits));
    // The number 0 fails because this scale is stored as text, unlike the star orbits.
    EXPECT_FALSE(readJsonText("0", readPlanetOrbits));
}

TEST(Orbits, GasGiantSizes) {
    struct Case {
        std::int64_t size;
        GasGiantSizeInfo want;
    };
    // Sizes up to 20 share the smallest entry and sizes from 32 up share the largest, so no input
    // is out of range. Gravity does not rise steadily with size: 31 has 2.6, 32 has 2.4.
    const Case cases[] = {
        {INT64_MIN, {"", 20000, 1.1}},        {5, {"", 20000, 1.1}},         {20, {"", 20000, 1.1}},
        {21, {"Neptune", 30000, 1.2}},        {25, {"Saturn", 70000, 1.2}},  {27, {"Jupiter", 90000, 2.5}},
        {31, {"8 Mj", 250000, 2.6}},          {32, {">10 Mj", 350000, 2.4}}, {40, {">10 Mj", 350000, 2.4}},
        {INT64_MAX, {">10 Mj", 350000, 2.4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        GasGiantSizeInfo got = gasGiantSizeInfo(c.size);
        EXPECT_EQ(c.want.name, got.name);
        EXPECT_EQ(c.want.diameterMiles, got.diameterMiles);
        EXPECT_EQ(c.want.gravity, got.gravity);
    }
}

}  // namespace
}  // namespace orv
