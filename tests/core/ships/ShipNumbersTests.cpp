/*
 * Checks how ship figures are turned into text: megacredits rounded to at most four decimals,
 * credits cut to whole numbers, and separators taken from the current locale.
 */
#include "core/ships/ShipNumbers.h"
#include "core/util/TextServices.h"

#include <gtest/gtest.h>

#include <limits>

namespace orv {
namespace {

// The locale is shared by the whole process, so it is set before each test and put back
// afterwards.
struct ShipNumbersTest : ::testing::Test {
    void SetUp() override { TextServices::setLocale("en_US"); }
    void TearDown() override { TextServices::setLocale("en_US"); }
};

TEST_F(ShipNumbersTest, MegacreditsHaveUpToFourFractionDigitsHalfwayToEven) {
    struct Case {
        double credits;
        const char* text;
    };
    // Trailing zeros are dropped. 12,250 credits are 0.01225, a tie, which goes to the even
    // 0.0122; 12,350 goes up to 0.0124. Negative zero loses its sign.
    const Case cases[] = {
        {37'450'000, "37.45"},
        {10'000, "0.01"},
        {15'000'000, "15"},
        {12'345, "0.0123"},
        {12'250, "0.0122"},  // halfway: to the even digit
        {12'350, "0.0124"},
        {12'351, "0.0124"},
        {6'591'465'000, "6,591.465"},
        {0, "0"},
        {-0.0, "0"},
        {-2'500'000, "-2.5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShipNumbers::megacredits(c.credits), c.text) << c.credits;
}

TEST_F(ShipNumbersTest, FollowTheLocale) {
    TextServices::setLocale("de_DE");
    EXPECT_EQ(ShipNumbers::megacredits(1'234'567'800), "1.234,5678");
    EXPECT_EQ(ShipNumbers::credits(12'308.7), "Cr12.308");
    EXPECT_EQ(ShipNumbers::decimal(1'250.25), "1.250,25");
}

// 12,308.7 loses its fraction instead of becoming 12,309, and NaN reads as 0.
TEST_F(ShipNumbersTest, CreditsAreTruncatedTowardZero) {
    EXPECT_EQ(ShipNumbers::credits(12'308.7), "Cr12,308");
    EXPECT_EQ(ShipNumbers::wholeCredits(-1'999.99), "-1,999");
    EXPECT_EQ(ShipNumbers::wholeCredits(std::numeric_limits<double>::quiet_NaN()), "0");
}

}  // namespace
}  // namespace orv
