/*
 * Does the calendar arithmetic of the campaign screen: weekday, week and month of a day number,
 * the days of a month's grid, and the moves made by chevrons and grid clicks. Each function
 * returns a new value and leaves its input alone. Browsing moves a CalendarBrowse that starts from
 * browseOf, and gridDayChosen brings the browsed year back into the clock fields. The chevrons
 * check their year changes for overflow, while the day formulas saturate.
 */
#include "core/campaign/screen/ImperialCalendar.h"

#include "core/util/CheckedMath.h"

#include <limits>
#include <string>

namespace orv {

std::string_view imperialWeekdayName(std::int64_t day) {
    if (day == 1)
        return "Holiday";
    // The list starts with Senday because it is indexed by (day - 1) % 7: day 2 gives 1, Wonday,
    // and day 8 gives 0, Senday.
    static constexpr std::array<std::string_view, 7> names = {"Senday", "Wonday", "Tuday",  "Thirday",
                                                              "Forday", "Fiday",  "Sixday"};
    const std::int64_t r = saturatingAdd(day, -1) % 7;
    // The remainder takes the sign of day - 1, so day 0 gives -1, which must not reach the cast to
    // an unsigned index.
    if (r < 0)
        return "Not Normal";
    return names[static_cast<std::size_t>(r)];
}

// Day 8 gives 6 / 7 + 1 = 1 and day 9 gives 7 / 7 + 1 = 2. For day 1, -1 / 7 truncates to 0, which
// puts it in week 1 without a special case.
std::int64_t imperialWeek(std::int64_t day) { return saturatingAdd(saturatingAdd(day, -2) / 7, 1); }

std::int64_t imperialMonth(std::int64_t day) {
    return saturatingAdd(saturatingAdd(day, -2) / kDaysPerImperialMonth, 1);
}

MonthGridDays monthGridDays(std::int64_t month) {
    MonthGridDays grid;
    grid.holiday = month == 1;
    // The inverse of imperialMonth: month 2 starts at 28 × 1 + 2 = 30, and month 13 at 338, so its
    // last cell is day 365.
    const std::int64_t first = saturatingAdd(saturatingMul(kDaysPerImperialMonth, saturatingAdd(month, -1)), 2);
    for (std::size_t i = 0; i < grid.days.size(); ++i)
        grid.days[i] = saturatingAdd(first, static_cast<std::int64_t>(i));
    return grid;
}

std::optional<DateEdit> roundedToTenMinutes(const UniverseDate& date) {
    const std::int64_t r = date.minute % 10;
    if (r == 0)
        return std::nullopt;
    UniverseDate rounded = date;
    if (r > 0 && r <= 5) {
        // Dropping at most the last digit cannot leave the hour, so no carry is needed. The other
        // branch can pass the hour, as minute 57 does, and goes through addingMinutes.
        rounded.minute -= r;
    } else {
        // 6 to 9 moves forward; a negative remainder (a hand-edited minute) rounds up the same way.
        const std::int64_t forward = r > 0 ? 10 - r : -r;
        rounded = date.addingMinutes(forward);
        // Puts back the date's own id whatever addingMinutes gave it, so both branches return the
        // same one.
        rounded.id = date.id;
    }
    return DateEdit{rounded, "Time rounded to " + timestampString(rounded) + "."};
}

std::optional<ClockEdit> stepYear(const ClockFields& fields, int delta) {
    // Adds `delta` itself, whereas stepDay and stepBrowsedMonth look only at its sign and move by
    // one.
    const std::optional<std::int64_t> year = checkedAdd(fields.year, delta);
    if (!year)
        return std::nullopt;
    ClockFields next = fields;
    next.year = *year;
    return ClockEdit{next, "Year set to " + std::to_string(*year) + "."};
}

std::optional<ClockEdit> stepDay(const ClockFields& fields, int delta) {
    ClockFields next = fields;
    if (delta < 0) {
        if (fields.day <= 1) {
            const std::optional<std::int64_t> year = checkedAdd(fields.year, -1);
            if (!year)
                return std::nullopt;
            next.year = *year;
            next.day = kDaysPerImperialYear;
        } else {
            next.day = fields.day > kDaysPerImperialYear ? kDaysPerImperialYear : fields.day - 1;
        }
    } else {
        if (fields.day >= kDaysPerImperialYear) {
            const std::optional<std::int64_t> year = checkedAdd(fields.year, 1);
            if (!year)
                return std::nullopt;
            next.year = *year;
            next.day = 1;
        } else {
            // A stored day of 0 or less goes straight to day 1 instead of counting up through
            // invalid days.
            next.day = fields.day < 1 ? 1 : fields.day + 1;
        }
    }
    return ClockEdit{next, "Day set to " + std::to_string(next.day) + "."};
}

ClockEdit gridDayChosen(const ClockFields& fields, std::int64_t day, std::int64_t shownYear) {
    ClockFields next = fields;
    // Grid cells hold days of the year, so the browsed month is not needed. Hour and minute carry
    // over unchanged.
    next.day = day;
    next.year = shownYear;
    if (day == 1)
        return ClockEdit{next, "Day set to 1 (Holiday)."};
    return ClockEdit{next, "Day set to " + std::to_string(day) + "."};
}

CalendarBrowse browseOf(const ClockFields& fields) { return CalendarBrowse{imperialMonth(fields.day), fields.year}; }

CalendarBrowse stepBrowsedMonth(const CalendarBrowse& browse, int delta) {
    CalendarBrowse next = browse;
    if (delta < 0) {
        if (browse.month <= 1) {
            const std::optional<std::int64_t> year = checkedAdd(browse.year, -1);
            // At the limit the position comes back unchanged, so the caller can assign the result
            // without testing it.
            if (!year)
                return browse;
            next.year = *year;
            next.month = kImperialMonths;
        } else {
            // The month can exceed 13 when browsing began from a stored day beyond the year: day
            // 400 gives month 15, and a step back then shows 13.
            next.month = browse.month > kImperialMonths ? kImperialMonths : browse.month - 1;
        }
    } else {
        if (browse.month >= kImperialMonths) {
            const std::optional<std::int64_t> year = checkedAdd(browse.year, 1);
            if (!year)
                return browse;
            next.year = *year;
            next.month = 1;
        } else {
            next.month = browse.month < 1 ? 1 : browse.month + 1;
        }
    }
    return next;
}

std::string_view monthCaption(const CalendarBrowse& browse, const ClockFields& fields) {
    // Compares month and year together, so the same month of another year reads "Month displayed".
    return browse == browseOf(fields) ? std::string_view("Month") : std::string_view("Month displayed");
}

}  // namespace orv
