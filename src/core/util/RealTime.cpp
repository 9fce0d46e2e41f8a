/*
 * Converts between system clock times, seconds since the start of 2001 and UTC text, using the
 * calendar types of std::chrono. Writing and parsing both go through a day number counted from
 * 2001 plus a second within that day. isWithinCalendarYears is the shared range test: numbers
 * outside it are refused on reading, and the writer clamps them.
 */
#include "core/util/RealTime.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace orv {
namespace {

// 0001-01-01T00:00:00Z and 10000-01-01T00:00:00Z in seconds since 2001-01-01T00:00:00Z.
constexpr double kFirstSecond = -63113904000.0;
// Exclusive: the last time that can be written is one second earlier.
constexpr double kEndSecond = 252423993600.0;
// Days from 1970-01-01 to 2001-01-01.
constexpr std::int64_t kReferenceDay = 11323;

// The caller must have checked that the text reaches at + count. Signs and spaces fail, and value
// is only meaningful when true is returned.
bool digitsAt(std::string_view text, std::size_t at, std::size_t count, int& value) {
    value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

}  // namespace

RealTime realTimeFrom(std::chrono::system_clock::time_point time) {
    const std::chrono::duration<double> sinceEpoch = time.time_since_epoch();
    // The clock counts from 1970, so the 11323 days up to 2001, 978307200 seconds, are taken off;
    // the fraction is kept.
    return RealTime{sinceEpoch.count() - static_cast<double>(kReferenceDay * 86400)};
}

RealTime realTimeNow() {
    return realTimeFrom(std::chrono::system_clock::now());
}

bool isWithinCalendarYears(RealTime time) {
    const double s = time.secondsSinceReferenceDate;
    return std::isfinite(s) && s >= kFirstSecond && s < kEndSecond;
}

std::string internetDateTime(RealTime time) {
    double s = time.secondsSinceReferenceDate;
    // NaN becomes 2001-01-01T00:00:00Z, minus infinity the first second of year 1, and plus
    // infinity 9999-12-31T23:59:59Z.
    if (!isWithinCalendarYears(time))  // never made by a read; kept from undefined conversions
        s = std::isnan(s) ? 0 : s < kFirstSecond ? kFirstSecond : kEndSecond - 1;
    const auto whole = static_cast<std::int64_t>(std::floor(s));
    // Integer division rounds towards zero, so negative times are rounded down by hand. For whole
    // = -1 this gives day -1 and second 86399, which is 2000-12-31T23:59:59Z.
    const std::int64_t days = whole >= 0 ? whole / 86400 : -((-whole + 86399) / 86400);
    const std::int64_t secondOfDay = whole - days * 86400;
    const std::chrono::year_month_day ymd{std::chrono::sys_days{std::chrono::days{days + kReferenceDay}}};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                  static_cast<int>(secondOfDay / 3600), static_cast<int>(secondOfDay / 60 % 60),
                  static_cast<int>(secondOfDay % 60));
    return text;
}

std::optional<RealTime> parseInternetDateTime(std::string_view text) {
    // YYYY-MM-DDTHH:MM:SSZ
    if (text.size() != 20 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
        text[16] != ':' || text[19] != 'Z')
        return std::nullopt;
    int year, month, day, hour, minute, second;
    if (!digitsAt(text, 0, 4, year) || !digitsAt(text, 5, 2, month) || !digitsAt(text, 8, 2, day) ||
        !digitsAt(text, 11, 2, hour) || !digitsAt(text, 14, 2, minute) || !digitsAt(text, 17, 2, second))
        return std::nullopt;
    const std::chrono::year_month_day ymd{std::chrono::year{year},
                                          std::chrono::month{static_cast<unsigned>(month)},
                                          std::chrono::day{static_cast<unsigned>(day)}};
    // std::chrono counts year 0 as valid, so it is refused separately; ok() refuses days such as
    // 30 February.
    if (year < 1 || !ymd.ok() || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    const std::int64_t days = std::chrono::sys_days{ymd}.time_since_epoch().count() - kReferenceDay;
    // "2001-01-02T00:00:10Z" is day 1 and second 10, which gives 86410.
    return RealTime{static_cast<double>(days * 86400 + hour * 3600 + minute * 60 + second)};
}

std::optional<RealTime> realTimeFromSeconds(double secondsSinceReferenceDate) {
    const RealTime time{secondsSinceReferenceDate};
    if (!isWithinCalendarYears(time))
        return std::nullopt;
    return time;
}

}  // namespace orv
