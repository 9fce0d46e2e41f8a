#pragma once
// The Imperial calendar as the campaign screen counts it: 365 days, day 1 the Holiday outside
// weeks and months, then 52 weeks of 7 days and 13 months of 28. All divisions truncate toward
// zero, so a day below 1 (a hand-edited file) gives the values the rules give it.

#include "core/campaign/screen/ClockFields.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace orv {

inline constexpr std::int64_t kDaysPerImperialYear = 365;
inline constexpr std::int64_t kImperialMonths = 13;
inline constexpr std::int64_t kDaysPerImperialMonth = 28;

// "Holiday" for day 1, "Wonday" for day 2 … "Senday" for day 8; "Not Normal" below day 1.
std::string_view imperialWeekdayName(std::int64_t day);
// (day − 2) / 7 + 1: the Holiday counts in week 1.
std::int64_t imperialWeek(std::int64_t day);
// (day − 2) / 28 + 1: the Holiday counts in month 1, days 338 to 365 make month 13.
std::int64_t imperialMonth(std::int64_t day);

// The days a month's grid shows: the Holiday cell above the weeks in month 1, then four rows of
// seven days. A month outside 1 to 13 gives the days its formula gives.
struct MonthGridDays {
    bool holiday = false;
    std::array<std::int64_t, 4 * 7> days{};  // row by row
};
MonthGridDays monthGridDays(std::int64_t month);

// The campaign's date rounded to ten minutes (a minute ending in 1 to 5 drops, 6 to 9 carries
// forward into the next hour, day and year); none when the minute already ends in 0.
std::optional<DateEdit> roundedToTenMinutes(const UniverseDate& date);

// The Year chevrons: one year back or on, refused at the 64-bit limits. "Year set to 1106."
std::optional<ClockEdit> stepYear(const ClockFields& fields, int delta);
// The Day chevrons: one day back or on, from day 1 back to day 365 of the previous year and from
// day 365 on to day 1 of the next. A stored day beyond 365 steps back to 365 and on to day 1 of
// the next year, so the chevrons never leave 1 to 365. "Day set to 365."
std::optional<ClockEdit> stepDay(const ClockFields& fields, int delta);
// A click on a grid day browsed in `shownYear`: that day, and that year when it differs.
// "Day set to 30." or, for the Holiday cell, "Day set to 1 (Holiday)."
ClockEdit gridDayChosen(const ClockFields& fields, std::int64_t day, std::int64_t shownYear);

// The month and year the grid shows. Browsing moves only these; the campaign's date stays.
struct CalendarBrowse {
    std::int64_t month = 1;
    std::int64_t year = 0;

    friend bool operator==(const CalendarBrowse&, const CalendarBrowse&) = default;
};
// The campaign's own month and year.
CalendarBrowse browseOf(const ClockFields& fields);
// The Month chevrons: from 13 on to month 1 of the next year, from 1 back to 13 of the previous;
// unchanged at the 64-bit limits of the year.
CalendarBrowse stepBrowsedMonth(const CalendarBrowse& browse, int delta);
// "Month" while the grid shows the campaign's month of its year, else "Month displayed".
std::string_view monthCaption(const CalendarBrowse& browse, const ClockFields& fields);

}  // namespace orv
