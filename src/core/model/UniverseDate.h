#pragma once
// In-game time: year, day of the year, hour and minute on a calendar of 365 days with no
// months or leap years. The id only identifies a date in lists; it is no part of its value.

#include "core/util/Uuid.h"

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace orv {

class JsonValue;
class JsonWriter;

struct UniverseDate {
    static constexpr std::int64_t minutesPerDay = 1440;
    static constexpr std::int64_t minutesPerYear = 525600;

    Uuid id = Uuid::random();
    std::int64_t day = 1;
    std::int64_t year = 0;
    std::int64_t hour = 0;
    std::int64_t minute = 0;

    // A normalised date `offset` minutes later (earlier when negative), with a new id. A stored
    // day 366 or hour 24 carries over even for an offset of 0. Years beyond the 64-bit range
    // saturate.
    UniverseDate addingMinutes(std::int64_t offset) const;

    // "Y: 1105 D: 012 H: 05:07"
    std::string labelledString() const;

    friend bool operator==(const UniverseDate& a, const UniverseDate& b) {
        return a.year == b.year && a.day == b.day && a.hour == b.hour && a.minute == b.minute;
    }
    friend std::strong_ordering operator<=>(const UniverseDate& a, const UniverseDate& b) {
        if (auto c = a.year <=> b.year; c != 0)
            return c;
        if (auto c = a.day <=> b.day; c != 0)
            return c;
        if (auto c = a.hour <=> b.hour; c != 0)
            return c;
        return a.minute <=> b.minute;
    }
};

// "05:07-012-1105": hour and minute, then day and year.
std::string timestampString(const UniverseDate& date);
// "012-1105"
std::string dayYearString(const UniverseDate& date);

// The month of a date for monthly counts (trade searches, accruals): 13 × year plus the 28-day
// month of the day, 0 to 12 (day 1 or below gives 0, day 337 and above 12). Saturates at the
// 64-bit limits rather than overflow.
std::int64_t tradeMonthIndex(const UniverseDate& date);

// All five keys required; a missing or malformed one throws JsonDecodeError.
UniverseDate readUniverseDate(const JsonValue& json);
void writeJson(JsonWriter& w, const UniverseDate& date);

}  // namespace orv

template <>
struct std::hash<orv::UniverseDate> {
    std::size_t operator()(const orv::UniverseDate& date) const noexcept;
};
