/*
 * Checks the arithmetic of a 365-day calendar whose day 1 is a holiday outside the seven weekdays,
 * followed by 13 months of 28 days. The cases cover naming and grouping days, laying out a month
 * grid, rounding a time to ten minutes, and stepping the day, year or browsed month. Edits come
 * back as new values with a message for the user, leaving the caller to store them, and an empty
 * optional means there is nothing to change or no room to change it. Browsing keeps its own month
 * and year, which reach the campaign's clock when a grid day is chosen.
 */
#include "core/campaign/screen/ImperialCalendar.h"

#include <gtest/gtest.h>

#include <limits>

namespace orv {
namespace {

TEST(ImperialCalendar, WeekdayWeekAndMonthOfTheDaysAroundTheirEdges) {
    struct Row {
        std::int64_t day;
        std::string_view weekday;
        std::int64_t week;
        std::int64_t month;
    };
    // Day 1 counts towards week 1 and month 1, so the regular cycle starts at day 2. For later
    // days the rows fit week = (day - 2) / 7 + 1 and month = (day - 2) / 28 + 1 in whole numbers:
    // day 337 gives 335 / 7 + 1 = 48 and 335 / 28 + 1 = 12, while day 338 gives 49 and 13.
    const Row rows[] = {
        {1, "Holiday", 1, 1},    {2, "Wonday", 1, 1},    {8, "Senday", 1, 1},    {9, "Wonday", 2, 1},
        {29, "Senday", 4, 1},    {30, "Wonday", 5, 2},   {337, "Senday", 48, 12}, {338, "Wonday", 49, 13},
        {365, "Senday", 52, 13}, {3, "Tuday", 1, 1},     {7, "Sixday", 1, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.day);
        EXPECT_EQ(imperialWeekdayName(row.day), row.weekday);
        EXPECT_EQ(imperialWeek(row.day), row.week);
        EXPECT_EQ(imperialMonth(row.day), row.month);
    }
    EXPECT_EQ(imperialWeekdayName(0), "Not Normal");
    EXPECT_EQ(imperialWeekdayName(-5), "Not Normal");
    // The smallest integer would overflow if anything were subtracted from it, so days below 1
    // have to be caught before such arithmetic.
    EXPECT_EQ(imperialWeekdayName(std::numeric_limits<std::int64_t>::min()), "Not Normal");
}

TEST(ImperialCalendar, MonthGridsHoldTheirDaysAndOnlyMonthOneTheHoliday) {
    // The holiday is a flag beside the grid and not one of its cells, so month 1 starts at day 2
    // and ends at 29.
    const MonthGridDays first = monthGridDays(1);
    EXPECT_TRUE(first.holiday);
    EXPECT_EQ(first.days.front(), 2);
    EXPECT_EQ(first.days.back(), 29);
    const MonthGridDays second = monthGridDays(2);
    EXPECT_FALSE(second.holiday);
    EXPECT_EQ(second.days.front(), 30);
    EXPECT_EQ(second.days[7], 37);  // the second row starts a week later
    // Month 13 starts at 2 + 12 * 28 = 338, and its 28 cells end exactly on the last day of the
    // year.
    const MonthGridDays last = monthGridDays(13);
    EXPECT_FALSE(last.holiday);
    EXPECT_EQ(last.days.front(), 338);
    EXPECT_EQ(last.days.back(), 365);
}

UniverseDate at(std::int64_t year, std::int64_t day, std::int64_t hour, std::int64_t minute) {
    UniverseDate date;
    date.year = year;
    date.day = day;
    date.hour = hour;
    date.minute = minute;
    return date;
}

TEST(ImperialCalendar, RoundingToTenMinutesCarriesAndReports) {
    struct Row {
        UniverseDate from;
        UniverseDate to;
        std::string_view message;
    };
    // Halves go down: minute 5 becomes 0, 45 becomes 40 and 55 becomes 50, while 6 goes up to 10.
    // Rounding up from 12:56 carries into the hour, and from 23:57 on day 365 it carries through
    // hour, day and year to 00:00 on day 1 of 1106.
    const Row rows[] = {
        {at(1105, 40, 12, 5), at(1105, 40, 12, 0), "Time rounded to 12:00-040-1105."},
        {at(1105, 40, 12, 6), at(1105, 40, 12, 10), "Time rounded to 12:10-040-1105."},
        {at(1105, 40, 12, 45), at(1105, 40, 12, 40), "Time rounded to 12:40-040-1105."},
        {at(1105, 40, 12, 55), at(1105, 40, 12, 50), "Time rounded to 12:50-040-1105."},
        {at(1105, 40, 12, 56), at(1105, 40, 13, 0), "Time rounded to 13:00-040-1105."},
        {at(1105, 365, 23, 57), at(1106, 1, 0, 0), "Time rounded to 00:00-001-1106."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.message);
        const std::optional<DateEdit> edit = roundedToTenMinutes(row.from);
        ASSERT_TRUE(edit);
        EXPECT_EQ(edit->date, row.to);
        EXPECT_EQ(edit->date.id, row.from.id);  // the date keeps its identity
        EXPECT_EQ(edit->message, row.message);
    }
    // A minute that is already a multiple of ten yields no edit, so there is no message about a
    // rounding that changed nothing.
    EXPECT_FALSE(roundedToTenMinutes(at(1105, 40, 12, 30)));
    EXPECT_FALSE(roundedToTenMinutes(at(1105, 40, 12, 0)));
}

TEST(ImperialCalendar, DayAndYearChevronsWrapTheYearAndStopAtTheLimits) {
    // The fields run year, day, hour, minute. Stepping must leave the last two alone even when the
    // year wraps.
    const ClockFields firstDay{1105, 1, 8, 30};
    std::optional<ClockEdit> back = stepDay(firstDay, -1);
    // Guards the dereferences below, since a step can yield no edit.
    ASSERT_TRUE(back);
    EXPECT_EQ(back->fields, (ClockFields{1104, 365, 8, 30}));
    EXPECT_EQ(back->message, "Day set to 365.");
    std::optional<ClockEdit> on = stepDay(ClockFields{1105, 365, 8, 30}, 1);
    ASSERT_TRUE(on);
    EXPECT_EQ(on->fields, (ClockFields{1106, 1, 8, 30}));
    EXPECT_EQ(on->message, "Day set to 1.");  // the plain message, not the Holiday cell's
    EXPECT_EQ(stepDay(ClockFields{1105, 40, 0, 0}, 1)->fields.day, 41);

    // A stored day beyond the year never leads the chevrons further out.
    EXPECT_EQ(stepDay(ClockFields{1105, 400, 0, 0}, -1)->fields, (ClockFields{1105, 365, 0, 0}));
    // Day 400 is treated as the end of the year: a step back lands on 365, not 399, and a step
    // forward wraps to day 1 of the next year just as 365 does.
    EXPECT_EQ(stepDay(ClockFields{1105, 400, 0, 0}, 1)->fields, (ClockFields{1106, 1, 0, 0}));

    EXPECT_EQ(stepYear(ClockFields{1105, 40, 0, 0}, 1)->message, "Year set to 1106.");
    EXPECT_EQ(stepYear(ClockFields{1105, 40, 0, 0}, -1)->fields.year, 1104);
    constexpr auto max = std::numeric_limits<std::int64_t>::max();
    constexpr auto min = std::numeric_limits<std::int64_t>::min();
    // At the ends of the integer range the step is refused instead of overflowing.
    EXPECT_FALSE(stepYear(ClockFields{max, 40, 0, 0}, 1));
    EXPECT_FALSE(stepYear(ClockFields{min, 40, 0, 0}, -1));
    // A day step can hit the same limits, because leaving day 365 forwards or day 1 backwards has
    // to move the year.
    EXPECT_FALSE(stepDay(ClockFields{max, 365, 0, 0}, 1));
    EXPECT_FALSE(stepDay(ClockFields{min, 1, 0, 0}, -1));
}

TEST(ImperialCalendar, BrowsingMovesOnlyTheShownMonthAndYear) {
    const ClockFields campaign{1105, 30, 9, 0};  // month 2
    CalendarBrowse browse = browseOf(campaign);
    EXPECT_EQ(browse, (CalendarBrowse{2, 1105}));
    EXPECT_EQ(monthCaption(browse, campaign), "Month");

    // From month 2 of 1105, one step back is month 1 and the next wraps to month 13 of 1104.
    browse = stepBrowsedMonth(stepBrowsedMonth(browse, -1), -1);
    EXPECT_EQ(browse, (CalendarBrowse{13, 1104}));
    EXPECT_EQ(monthCaption(browse, campaign), "Month displayed");
    // Month 2 of another year is not the campaign's month either.
    browse = stepBrowsedMonth(stepBrowsedMonth(browse, 1), 1);
    EXPECT_EQ(browse, (CalendarBrowse{2, 1105}));
    EXPECT_EQ(monthCaption(CalendarBrowse{2, 1104}, campaign), "Month displayed");
    EXPECT_EQ(stepBrowsedMonth(CalendarBrowse{13, 1105}, 1), (CalendarBrowse{1, 1106}));

    constexpr auto max = std::numeric_limits<std::int64_t>::max();
    // At the last representable year the browse value comes back unchanged, whereas stepYear and
    // stepDay return an empty optional there.
    EXPECT_EQ(stepBrowsedMonth(CalendarBrowse{13, max}, 1), (CalendarBrowse{13, max}));
}

TEST(ImperialCalendar, GridClicksSetTheDayAndTheBrowsedYear) {
    const ClockFields campaign{1105, 30, 9, 15};
    // The day comes from the clicked cell and the year from the browsed one, while hour and minute
    // stay the campaign's 9:15. Day 1 has its own message here, unlike the same day reached with a
    // chevron.
    ClockEdit holiday = gridDayChosen(campaign, 1, 1105);
    EXPECT_EQ(holiday.fields, (ClockFields{1105, 1, 9, 15}));
    EXPECT_EQ(holiday.message, "Day set to 1 (Holiday).");
    // The campaign is in 1105 but the grid showed 1104, so the click moves the year back as well.
    ClockEdit lastYear = gridDayChosen(campaign, 340, 1104);
    EXPECT_EQ(lastYear.fields, (ClockFields{1104, 340, 9, 15}));
    EXPECT_EQ(lastYear.message, "Day set to 340.");
}

}  // namespace
}  // namespace orv
