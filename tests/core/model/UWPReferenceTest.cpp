/*
 * Checks the wording shown for numeric profile codes, from size and atmosphere up to population
 * and gravity. The table lookups take a bare code, while the others take a UWP on which a test
 * sets a few fields and leaves the rest at their defaults. The locale is state shared across
 * tests, so the fixture sets it before each one. Codes outside a table must still give a defined
 * answer instead of failing.
 */
#include "core/model/UWPReference.h"

#include "core/model/UWP.h"
#include "core/util/TextServices.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

// GoogleTest runs SetUp before each test, so a test that switched the locale cannot change the
// number format the next one expects.
class UWPReferenceTest : public ::testing::Test {
protected:
    void SetUp() override { TextServices::setLocale("en_US"); }
};

TEST_F(UWPReferenceTest, TablesAnswerEveryCode) {
    EXPECT_EQ("800 km (Asteroid)", sizeDescription(0));
    EXPECT_EQ("12,800 km (Earth)", sizeDescription(8));
    EXPECT_EQ("25,600 km", sizeDescription(16));
    EXPECT_EQ("Undefined", sizeDescription(17));
    EXPECT_EQ("Undefined", sizeDescription(34));
    // Size 35 is a lone entry beyond a gap: 17 to 34 lie between the table and it, so a plain
    // upper bound check would miss it.
    EXPECT_EQ("Megastructure", sizeDescription(35));
    EXPECT_EQ("Undefined", sizeDescription(36));
    EXPECT_EQ("Undefined", sizeDescription(-1));

    EXPECT_EQ("Insiduous (C2, P1)", atmosphereDescription(12));
    EXPECT_EQ("Unusual (varies)", atmosphereDescription(15));
    EXPECT_EQ("Undefined", atmosphereDescription(16));

    EXPECT_EQ("Water world (96%-100%)", hydrographicsDescription(10));
    EXPECT_EQ("Undefined", hydrographicsDescription(11));
    EXPECT_EQ("Hundred of thousands", populationWords(5));
    EXPECT_EQ("Quadrillions", populationWords(15));
    EXPECT_EQ("Undefined", populationWords(16));

    EXPECT_EQ("Totalitarian Oligarchy", governmentName(15));
    EXPECT_EQ("Undefined", governmentName(16));
    EXPECT_EQ("Undefined", governmentName(-1));

    EXPECT_EQ("Low Law. Prohibition of \u201cPortable\u201d Weapons.", lawLevelDescription(2));
    EXPECT_EQ("Extreme Law. Routine oppression.", lawLevelDescription(18));
    // Law levels do not use "Undefined": both 19 and -1 fall through to the bare word "Extreme".
    EXPECT_EQ("Extreme", lawLevelDescription(19));
    EXPECT_EQ("Extreme", lawLevelDescription(-1));
}

TEST_F(UWPReferenceTest, AtmosphereGearAndPressure) {
    struct Case {
        std::int64_t atmosphere;
        std::string_view pressure, gear;
    };
    // Codes 8 and 9 share a pressure but not the gear, so neither text can be derived from the
    // other. An en dash stands for no gear.
    const Case cases[] = {
        {0, "0.00", "Vacc Suit"},         {1, "0.001-0.09", "Vacc Suit"},
        {3, "0.1-0.42", "Survival Mask"}, {5, "0.43-0.7", "\u2013"},
        {6, "0.71-1.49", "\u2013"},       {8, "1.5-2.49", "\u2013"},
        {9, "1.5-2.49", "Survival Mask"}, {10, "Varies", "Air Supply/Vacc Suit"},
        {12, "Varies", "Vacc Suit"},      {14, "Varies", "Air Supply/Vacc Suit"},
        {16, "Undefined", "Undefined"},   {-1, "Undefined", "Undefined"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.atmosphere);
        UWP u;
        u.atmosphere = c.atmosphere;
        EXPECT_EQ(c.pressure, pressureText(u));
        EXPECT_EQ(c.gear, gearRequired(u));
    }
}

TEST_F(UWPReferenceTest, StarportAndGovernmentFollowTheProfile) {
    UWP u;
    u.starport = Starport::typeH;
    u.government = 12;
    EXPECT_EQ("Basic (Sp)", starportQuality(u));
    EXPECT_EQ(
        "Charismatic Oligarchy. Government by a select religious, mystic, or psionic group, organization, or "
        "class enjoying the overwhelming confidence of the citizenry.",
        governmentDescription(u));
    u.government = 16;
    EXPECT_EQ("Undefined", governmentDescription(u));
}

TEST_F(UWPReferenceTest, PopulationText) {
    struct Case {
        std::int64_t population, multiplier;
        std::string text;
    };
    // The number is the multiplier times ten to the population: 2 with 4 gives 400. Multiplier 0
    // counts as 1, so 3 with 0 is 1K, while population 0 stays "0" whatever the multiplier.
    const Case cases[] = {{0, 5, "0"}, {6, 3, "3M"}, {3, 0, "1K"}, {2, 4, "400"}, {9, 2, "2B"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        UWP u;
        u.population = c.population;
        u.populationMultiplier = c.multiplier;
        EXPECT_EQ(c.text, populationText(u));
    }
    UWP huge;
    huge.population = 33;
    // Ten to the 33rd does not fit in 64 bits, so the test asks just for some text.
    EXPECT_FALSE(populationText(huge).empty());
}

TEST_F(UWPReferenceTest, Gravity) {
    struct Case {
        std::int64_t size;
        double density;
        std::string text;
    };
    // Gravity is size / 8 times density: 4 / 8 * 0.5 = 0.25. A negative size gives 0.00, not a
    // negative value.
    const Case cases[] = {
        {0, 3.0, "Negligible"}, {4, 0.5, "0.25"},    {8, 1.0, "1.00"},  {16, 1.0, "2.00"},
        {17, 1.0, "Varies"},    {35, 1.0, "Varies"}, {-4, 1.0, "0.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        UWP u;
        u.size = c.size;
        u.density = c.density;
        EXPECT_EQ(c.text, gravityText(u));
    }
}

TEST_F(UWPReferenceTest, GravityFollowsTheLocale) {
    TextServices::setLocale("de_DE");
    UWP u;
    u.size = 8;
    EXPECT_EQ("1,00", gravityText(u));
    TextServices::setLocale("en_US");
}

}  // namespace
}  // namespace orv
