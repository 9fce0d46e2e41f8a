/*
 * Checks that times in whole seconds and their one accepted text form turn into each other without
 * loss, and that anything else is refused with an empty optional. The form has a fixed width and a
 * four-digit year, which sets the range of times that can be written.
 */
#include "core/util/InternetDate.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace orv {
namespace {

using namespace std::chrono;

TEST(InternetDate, WritesAndReadsWholeSecondsInUtc) {
    const WholeSeconds when = sys_days{2025y / February / 3} + 9h + 5min + 7s;
    EXPECT_EQ(formatInternetDate(when), "2025-02-03T09:05:07Z");
    EXPECT_EQ(parseInternetDate("2025-02-03T09:05:07Z"), when);
    // The epoch, both ends of the year range 0 to 9999, and a leap day.
    for (const WholeSeconds edge : {WholeSeconds{}, sys_days{0y / January / 1} + 0s,
                                    sys_days{9999y / December / 31} + 23h + 59min + 59s,
                                    sys_days{2024y / February / 29} + 12h + 0s}) {
        const auto text = formatInternetDate(edge);
        ASSERT_TRUE(text.has_value());
        EXPECT_EQ(parseInternetDate(*text), edge) << *text;
    }
    // One year past either end no longer fits four plain digits, so there is no text instead of a
    // wrong one.
    EXPECT_FALSE(formatInternetDate(sys_days{10000y / January / 1} + 0s).has_value());
    EXPECT_FALSE(formatInternetDate(sys_days{-1y / December / 31} + 0s).has_value());
    const WholeSeconds now = nowInWholeSeconds();
    EXPECT_EQ(parseInternetDate(formatInternetDate(now).value()), now);
}

TEST(InternetDate, ReadsOnlyTheOneForm) {
    // Some rows have the right shape but no such day: 2025 is no leap year, so February 29 fails.
    // +025 has the right width but a sign for a digit, and the last row starts with a full-width
    // 2.
    for (const char* text : {"", "2025-02-03", "2025-02-03T09:05:07", "2025-02-03T09:05:07.000Z",
                             "2025-02-03T09:05:07+00:00", "2025-02-03 09:05:07Z", "2025-02-03t09:05:07z",
                             "2025-2-03T09:05:07Z", "2025-02-29T09:05:07Z", "2025-13-01T09:05:07Z",
                             "2025-00-01T09:05:07Z", "2025-01-00T09:05:07Z", "2025-02-03T24:00:00Z",
                             "2025-02-03T09:60:07Z", "2025-02-03T09:05:60Z", "+025-02-03T09:05:07Z",
                             "2025-02-03T09:05:07Z ", "２025-02-03T09:05:07Z"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(parseInternetDate(text).has_value());
    }
}

}  // namespace
}  // namespace orv
