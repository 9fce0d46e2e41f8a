/*
 * Pins the texts DesignNumbers makes from numbers: grouping, fraction digits, truncation, signs
 * and locale. The fixture resets the shared locale before each test, because the expected
 * separators depend on it.
 */
#include "core/ships/designer/DesignNumbers.h"
#include "core/util/TextServices.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace orv {
namespace {

struct DesignNumbersTest : ::testing::Test {
    void SetUp() override { TextServices::setLocale("en_US"); }
};

TEST_F(DesignNumbersTest, DecimalsAreGroupedWithoutTrailingZerosAndAtMostSixFractionDigits) {
    // In binary floating point 100 * 0.07 is slightly above 7; rounding to six digits removes the
    // tail.
    EXPECT_EQ(DesignNumbers::decimal(100 * 0.07), "7");
    EXPECT_EQ(DesignNumbers::decimal(1'250.25), "1,250.25");
    EXPECT_EQ(DesignNumbers::decimal(2.5), "2.5");
    EXPECT_EQ(DesignNumbers::decimal(1.0 / 3), "0.333333");
    EXPECT_EQ(DesignNumbers::decimal(-0.0), "0");
    EXPECT_EQ(DesignNumbers::tons(10), "10 tons");
}

TEST_F(DesignNumbersTest, CreditsAreTruncatedTowardZeroAndNeverFail) {
    EXPECT_EQ(DesignNumbers::credits(5'000'000), "Cr5,000,000");
    EXPECT_EQ(DesignNumbers::credits(1'999.99), "Cr1,999");
    EXPECT_EQ(DesignNumbers::credits(-1'999.99), "Cr-1,999");
    // Beyond the 64-bit range the result stops at the largest signed value, 2^63 - 1; NaN gives 0.
    EXPECT_EQ(DesignNumbers::credits(1e30), "Cr9,223,372,036,854,775,807");
    EXPECT_EQ(DesignNumbers::credits(std::numeric_limits<double>::quiet_NaN()), "Cr0");
}

TEST_F(DesignNumbersTest, CountsArePlainAndModifiersSigned) {
    EXPECT_EQ(DesignNumbers::plain(12'345), "12345");
    EXPECT_EQ(DesignNumbers::signedNumber(-2), "-2");
    EXPECT_EQ(DesignNumbers::signedNumber(1), "+1");
    EXPECT_EQ(DesignNumbers::signedNumber(0), "0");
}

TEST_F(DesignNumbersTest, FollowTheLocale) {
    TextServices::setLocale("de_DE");
    EXPECT_EQ(DesignNumbers::decimal(1'250.25), "1.250,25");
    EXPECT_EQ(DesignNumbers::credits(5'000'000), "Cr5.000.000");
    // The locale outlives this test, so it is put back for code that does not set it.
    TextServices::setLocale("en_US");
}

}  // namespace
}  // namespace orv
