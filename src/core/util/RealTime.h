#pragma once
// A point in real (wall-clock) time as records store it, with its two written forms: ISO 8601
// internet date-time text in UTC, and seconds since 1 January 2001 as a number. Both are read
// strictly and only within the years 1 to 9999, so whatever reads can be written again.

#include <chrono>
#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace orv {

struct RealTime {
    // Kept as the number form holds it, so a time read from a number is written back exactly.
    double secondsSinceReferenceDate = 0;

    friend bool operator==(const RealTime&, const RealTime&) = default;
    friend auto operator<=>(const RealTime&, const RealTime&) = default;
};

// A time of the system clock, and the current one.
RealTime realTimeFrom(std::chrono::system_clock::time_point time);
RealTime realTimeNow();

// True for a finite time from 0001-01-01T00:00:00Z up to (not including) the year 10000.
bool isWithinCalendarYears(RealTime time);

// "2025-02-03T09:00:00Z": to the second, a fraction dropped (towards the past). A time outside
// the calendar years is written as the nearest end of them.
std::string internetDateTime(RealTime time);
// Exactly that form: four-digit year 0001 to 9999, a real calendar day, hour 00–23, minute and
// second 00–59, "T" and "Z" in upper case. No offset, no fraction, nothing around it.
std::optional<RealTime> parseInternetDateTime(std::string_view text);

// The number form: a time within the calendar years, else none.
std::optional<RealTime> realTimeFromSeconds(double secondsSinceReferenceDate);

}  // namespace orv
