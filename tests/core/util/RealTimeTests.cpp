/*
 * Checks the conversions between `RealTime`, a count of seconds from the start of 2001 in UTC, and
 * its text, number and system clock forms. Reading is strict and returns nothing for input it does
 * not accept, while writing produces a text for any number, NaN included. Both readers keep to the
 * years 1 to 9999.
 */
#include "core/util/RealTime.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <string>

namespace orv {
namespace {

TEST(RealTime, ReadsOnlyTheStrictInternetDateTimeWithinTheCalendarYears) {
    struct Case {
        const char* text;
        std::optional<double> seconds;  // since 2001-01-01T00:00:00Z
    };
    // The expected seconds follow from whole days: year 1 begins 730485 days before the reference
    // date, and 730485 * 86400 = 63113904000. The leap day case is 8459 days plus 45005 seconds,
    // which makes 730902605.
    const Case cases[] = {
        {"2001-01-01T00:00:00Z", 0},
        {"2000-12-31T23:59:59Z", -1},
        {"2024-02-29T12:30:05Z", 730902605},
        {"0001-01-01T00:00:00Z", -63113904000.0},
        {"9999-12-31T23:59:59Z", 252423993599.0},
        {"0000-12-31T23:59:59Z", std::nullopt},   // year 0
        {"10000-01-01T00:00:00Z", std::nullopt},  // year 10000
        {"2023-02-29T00:00:00Z", std::nullopt},   // not a leap year
        {"2001-13-01T00:00:00Z", std::nullopt},
        {"2001-01-01T24:00:00Z", std::nullopt},
        {"2001-01-01T00:60:00Z", std::nullopt},
        {"2001-01-01T00:00:60Z", std::nullopt},
        {"2001-01-01T00:00:00.5Z", std::nullopt},     // a fraction
        {"2001-01-01T00:00:00+02:00", std::nullopt},  // an offset
        {"2001-01-01T00:00:00", std::nullopt},        // no zone
        {"2001-01-01t00:00:00z", std::nullopt},       // lower case
        {"2001-01-01 00:00:00Z", std::nullopt},
        {" 2001-01-01T00:00:00Z", std::nullopt},
        {"2001-1-01T00:00:00Z", std::nullopt},
        {"+001-01-01T00:00:00Z", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto time = parseInternetDateTime(c.text);
        ASSERT_EQ(time.has_value(), c.seconds.has_value());
        if (!time)
            continue;
        // Exact comparison is sound here, because a double holds whole seconds of this size
        // without rounding.
        EXPECT_EQ(time->secondsSinceReferenceDate, *c.seconds);
        // Each accepted text must also come back unchanged when written.
        EXPECT_EQ(internetDateTime(*time), c.text);
    }
}

TEST(RealTime, WritesToTheSecondTowardsThePastAndClampsWhatNoReadMakes) {
    EXPECT_EQ(internetDateTime(RealTime{0.999}), "2001-01-01T00:00:00Z");
    // The fraction is rounded down, not towards zero: -0.5 belongs to the second that starts at
    // -1, still in the year 2000. Cutting off the fraction would give 0 and the wrong year.
    EXPECT_EQ(internetDateTime(RealTime{-0.5}), "2000-12-31T23:59:59Z");
    EXPECT_EQ(internetDateTime(RealTime{-86400.0}), "2000-12-31T00:00:00Z");
    EXPECT_EQ(internetDateTime(RealTime{1e300}), "9999-12-31T23:59:59Z");
    EXPECT_EQ(internetDateTime(RealTime{-1e300}), "0001-01-01T00:00:00Z");
    // NaN has no nearest end to clamp to and is written as the reference date.
    EXPECT_EQ(internetDateTime(RealTime{std::nan("")}), "2001-01-01T00:00:00Z");
}

TEST(RealTime, TheNumberFormKeepsItsValueExactlyWithinTheYears) {
    const double inf = std::numeric_limits<double>::infinity();
    // The lower limit is inclusive and the upper one exclusive: 252423993600 is the first second
    // of year 10000, while 252423993599.999 still lies in 9999. Half a second before year 1 is
    // already refused.
    const std::pair<double, bool> cases[] = {
        {0, true},      {0.1, true},           {-63113904000.0, true},  {252423993599.999, true},
        {1e300, false}, {-1e300, false},       {-63113904000.5, false}, {252423993600.0, false},
        {inf, false},   {std::nan(""), false},
    };
    for (const auto& [seconds, readable] : cases) {
        SCOPED_TRACE(seconds);
        const auto time = realTimeFromSeconds(seconds);
        ASSERT_EQ(time.has_value(), readable);
        if (time) {
            EXPECT_EQ(time->secondsSinceReferenceDate, seconds);
        }
    }
    // The system clock's time at the reference date reads as 0.
    const auto reference = std::chrono::sys_days{std::chrono::year{2001} / 1 / 1};
    EXPECT_EQ(realTimeFrom(reference).secondsSinceReferenceDate, 0);
}

}  // namespace
}  // namespace orv
