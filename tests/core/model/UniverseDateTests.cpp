/*
 * Checks calendar arithmetic, trade month numbering, ordering, text forms and JSON for a date made
 * of year, day, hour and minute. The calendar has 365-day years with no leap years, and year 0
 * exists. Fields may hold out-of-range values: reading keeps them as stored, and addingMinutes()
 * brings them into range. Each date also has an id, which comparison and hashing ignore, so tests
 * that care about it check it separately.
 */
#include "core/model/UniverseDate.h"

#include "support/RecordJson.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <unordered_set>

namespace orv {
namespace {

using orv::testing::jsonText;
using orv::testing::readJsonText;

// Stores the fields as given, without range checks, so tests can build dates such as day 366 or
// minute -1. Each call yields a date with its own id.
UniverseDate date(std::int64_t year, std::int64_t day, std::int64_t hour, std::int64_t minute) {
    UniverseDate d;
    d.year = year;
    d.day = day;
    d.hour = hour;
    d.minute = minute;
    return d;
}

struct AddCase {
    const char* name;
    UniverseDate from;
    std::int64_t offset;
    UniverseDate expected;
};

TEST(UniverseDateTest, AddingMinutesCarriesAndBorrowsAcrossYears) {
    // One year is 365 * 24 * 60 = 525600 minutes. In the forward row, the 90 extra minutes turn
    // 12:30 into 14:00 three years on. Across year zero, 31 minutes back from 00:30 on day 1 lands
    // on the last minute of year -1. Rows with offset 0 show that the call normalises even when
    // nothing is added.
    const AddCase cases[] = {
        {"last minute of the year forward", date(1105, 365, 23, 59), 1, date(1106, 1, 0, 0)},
        {"first minute of the year back", date(1105, 1, 0, 0), -1, date(1104, 365, 23, 59)},
        {"one whole year back", date(1105, 1, 0, 0), -525600, date(1104, 1, 0, 0)},
        {"one year and a minute back", date(1105, 1, 0, 0), -525601, date(1103, 365, 23, 59)},
        {"several years forward", date(1105, 200, 12, 30), 3 * 525600 + 90, date(1108, 200, 14, 0)},
        {"across year zero", date(0, 1, 0, 30), -31, date(-1, 365, 23, 59)},
        {"stored day 366 normalises", date(1105, 366, 0, 0), 0, date(1106, 1, 0, 0)},
        {"stored hour 24 carries", date(1105, 10, 24, 0), 0, date(1105, 11, 0, 0)},
        {"stored negative minute borrows", date(1105, 1, 0, -1), 0, date(1104, 365, 23, 59)},
        {"a day of minutes", date(1105, 12, 5, 7), 1440, date(1105, 13, 5, 7)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const UniverseDate result = c.from.addingMinutes(c.offset);
        // Fields are compared one by one so that a failure names the field that is off.
        EXPECT_EQ(result.year, c.expected.year);
        EXPECT_EQ(result.day, c.expected.day);
        EXPECT_EQ(result.hour, c.expected.hour);
        EXPECT_EQ(result.minute, c.expected.minute);
    }
}

TEST(UniverseDateTest, AddingMinutesGivesANewIdentity) {
    const UniverseDate d = date(1105, 12, 5, 7);
    const UniverseDate same = d.addingMinutes(0);
    EXPECT_EQ(same, d);
    // Even adding 0 gives a new id. The equality above still holds because it leaves the id out.
    EXPECT_NE(same.id, d.id);
}

TEST(UniverseDateTest, ExtremeValuesNeitherOverflowNorWrap) {
    const auto max = std::numeric_limits<std::int64_t>::max();
    const auto min = std::numeric_limits<std::int64_t>::min();
    // With each part at its limit, carrying from minutes into days and years would overflow plain
    // 64-bit sums. The year has to stop at the limit while the smaller fields stay within their
    // normal ranges.
    const UniverseDate late = date(max, max, max, max).addingMinutes(max);
    EXPECT_EQ(late.year, max);
    EXPECT_GE(late.day, 1);
    EXPECT_LE(late.day, 365);
    const UniverseDate early = date(min, min, min, min).addingMinutes(min);
    EXPECT_EQ(early.year, min);
    EXPECT_GE(early.hour, 0);
    EXPECT_LE(early.hour, 23);
}

TEST(UniverseDateTest, TradeMonthIndexCountsTwelveMonthsOf28DaysAndALongLastOne) {
    const auto max = std::numeric_limits<std::int64_t>::max();
    const auto min = std::numeric_limits<std::int64_t>::min();
    struct Case {
        std::int64_t year;
        std::int64_t day;
        std::int64_t month;
    };
    // The index is 13 * year + (day - 1) / 28, with the month part capped at 12. Day 29 gives 28 /
    // 28 = 1 and day 337 gives 336 / 28 = 12; day 365 gives 364 / 28 = 13, which the cap brings
    // back to 12. Year -1, day 29 gives -13 + 1 = -12. With year max / 13 the product still fits,
    // just 7 below the limit, but adding 12 does not, so the sum must saturate too.
    const Case cases[] = {
        {1105, 1, 13 * 1105},       {1105, 2, 13 * 1105},       {1105, 28, 13 * 1105},
        {1105, 29, 13 * 1105 + 1},  {1105, 56, 13 * 1105 + 1},  {1105, 57, 13 * 1105 + 2},
        {1105, 336, 13 * 1105 + 11}, {1105, 337, 13 * 1105 + 12}, {1105, 365, 13 * 1105 + 12},
        // A file may hold any day: none below 1 is before the first month, none above 365 after the last.
        {1105, 0, 13 * 1105},       {1105, min, 13 * 1105},     {1105, 400, 13 * 1105 + 12},
        {1105, max, 13 * 1105 + 12}, {-1, 29, -12},              {0, 1, 0},
        // Thirteen times the year saturates instead of wrapping.
        {max, 365, max},            {max / 13, 365, max},       {min, 1, min},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + " day " + std::to_string(c.day));
        EXPECT_EQ(tradeMonthIndex(date(c.year, c.day, 0, 0)), c.month);
    }
}

TEST(UniverseDateTest, EqualityOrderAndHashIgnoreTheId) {
    const UniverseDate a = date(1105, 12, 5, 7);
    const UniverseDate b = date(1105, 12, 5, 7);
    ASSERT_NE(a.id, b.id);
    EXPECT_EQ(a, b);
    EXPECT_FALSE(a < b);
    EXPECT_FALSE(b < a);
    // Equal dates need equal hashes, or unordered containers would treat them as different keys.
    EXPECT_EQ(std::hash<UniverseDate>{}(a), std::hash<UniverseDate>{}(b));

    // The year outranks the day, and years compare as numbers: 3 comes before 10, although as text
    // "10" would sort first.
    EXPECT_LT(date(3, 300, 0, 0), date(10, 1, 0, 0));
    EXPECT_LT(date(5, 2, 0, 0), date(6, 1, 0, 0));
    EXPECT_LT(date(-1, 365, 23, 59), date(0, 1, 0, 0));
    EXPECT_LT(date(5, 2, 3, 59), date(5, 2, 4, 0));
    EXPECT_GE(date(5, 2, 4, 1), date(5, 2, 4, 0));
    EXPECT_LE(date(5, 2, 4, 0), date(5, 2, 4, 0));
}

TEST(UniverseDateTest, TextForms) {
    struct Case {
        UniverseDate d;
        const char* timestamp;
        const char* dayYear;
        const char* labelled;
    };
    // Days are padded to three digits and hours and minutes to two, but the year is not padded. A
    // negative year keeps its minus sign after the separator, hence the double hyphen in
    // "100--42".
    const Case cases[] = {
        {date(1105, 12, 5, 7), "05:07-012-1105", "012-1105", "Y: 1105 D: 012 H: 05:07"},
        {date(1105, 7, 0, 0), "00:00-007-1105", "007-1105", "Y: 1105 D: 007 H: 00:00"},
        {date(1105, 45, 10, 59), "10:59-045-1105", "045-1105", "Y: 1105 D: 045 H: 10:59"},
        {date(1105, 365, 23, 9), "23:09-365-1105", "365-1105", "Y: 1105 D: 365 H: 23:09"},
        {date(-42, 100, 9, 10), "09:10-100--42", "100--42", "Y: -42 D: 100 H: 09:10"},
        {date(7, 1, 0, 0), "00:00-001-7", "001-7", "Y: 7 D: 001 H: 00:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.timestamp);
        EXPECT_EQ(timestampString(c.d), c.timestamp);
        EXPECT_EQ(dayYearString(c.d), c.dayYear);
        EXPECT_EQ(c.d.labelledString(), c.labelled);
    }
}

TEST(UniverseDateTest, JsonRoundTripKeepsTheIdAndAStoredDay366) {
    UniverseDate d = date(1105, 366, 0, 0);
    const std::string text = jsonText(d);
    EXPECT_EQ(text.find("\"id\""), text.find('"'));  // id comes first
    auto back = readJsonText(text, readUniverseDate);
    ASSERT_TRUE(back.ok()) << back.error();
    // The id needs its own check, since the date comparison below would pass with a different one.
    EXPECT_EQ(back->id, d.id);
    EXPECT_EQ(back->day, 366);  // read as stored; normalised only when added to
    EXPECT_EQ(*back, d);
}

TEST(UniverseDateTest, JsonNeedsEveryKey) {
    const char* valid =
        R"({"id":"6F9619FF-8B86-4011-B42D-00C04FC964FF","day":12,"year":1105,"hour":5,"minute":7})";
    // The intact text has to be accepted first; otherwise the rejections below could come from an
    // unrelated mistake in it.
    ASSERT_TRUE(readJsonText(valid, readUniverseDate).ok());
    // Covers a missing id, a malformed id, a missing day, a null year, a fractional hour, a minute
    // given as text and a top-level array. No field falls back to a default.
    const char* bad[] = {
        R"({"day":12,"year":1105,"hour":5,"minute":7})",
        R"({"id":"not-a-uuid","day":12,"year":1105,"hour":5,"minute":7})",
        R"({"id":"6F9619FF-8B86-4011-B42D-00C04FC964FF","year":1105,"hour":5,"minute":7})",
        R"({"id":"6F9619FF-8B86-4011-B42D-00C04FC964FF","day":12,"year":null,"hour":5,"minute":7})",
        R"({"id":"6F9619FF-8B86-4011-B42D-00C04FC964FF","day":12,"year":1105,"hour":5.5,"minute":7})",
        R"({"id":"6F9619FF-8B86-4011-B42D-00C04FC964FF","day":12,"year":1105,"hour":5,"minute":"7"})",
        R"([])",
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(readJsonText(text, readUniverseDate).ok());
    }
}

}  // namespace
}  // namespace orv
