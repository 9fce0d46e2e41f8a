/*
 * Does calendar arithmetic by turning a date into minutes counted from the start of its year, then
 * splitting the sum back into fields. The year is kept apart and only shifted by whole years, with
 * a 128-bit type holding the steps between. The text functions print the stored fields as they
 * are, so an unnormalised date shows unnormalised.
 */
#include "core/model/UniverseDate.h"

#include "core/util/HashCombine.h"
#include "core/util/JsonReader.h"
#include "core/util/JsonWriter.h"
#include "core/util/ZeroPad.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string_view>

namespace orv {

namespace {

__extension__ typedef __int128 Wide;

// Rounds down where C++ division rounds toward zero: -1 over 525600 gives -1, not 0. The remainder
// in addingMinutes is therefore never negative.
Wide floorDiv(Wide a, Wide b) {
    Wide q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

std::int64_t saturate(Wide v) {
    constexpr auto lo = std::numeric_limits<std::int64_t>::min();
    constexpr auto hi = std::numeric_limits<std::int64_t>::max();
    if (v < lo)
        return lo;
    if (v > hi)
        return hi;
    return static_cast<std::int64_t>(v);
}

}  // namespace

UniverseDate UniverseDate::addingMinutes(std::int64_t offset) const {
    // 128-bit so that any stored fields plus any offset stay exact.
    const Wide t = (Wide(day) - 1) * minutesPerDay + Wide(hour) * 60 + Wide(minute) + Wide(offset);
    // One minute before day 1, 00:00 gives t = -1, a shift of -1 and 525599 minutes in the year:
    // day 365, 23:59 of the year before.
    const Wide yearShift = floorDiv(t, minutesPerYear);
    const Wide inYear = t - yearShift * minutesPerYear;  // 0 … 525599

    UniverseDate result;
    result.day = static_cast<std::int64_t>(inYear / minutesPerDay) + 1;
    result.hour = static_cast<std::int64_t>((inYear % minutesPerDay) / 60);
    result.minute = static_cast<std::int64_t>(inYear % 60);
    result.year = saturate(Wide(year) + yearShift);
    return result;
}

std::string UniverseDate::labelledString() const {
    return "Y: " + std::to_string(year) + " D: " + zeroPaddedThree(day) + " H: " + zeroPaddedTwo(hour) + ":" +
           zeroPaddedTwo(minute);
}

std::string timestampString(const UniverseDate& date) {
    return zeroPaddedTwo(date.hour) + ":" + zeroPaddedTwo(date.minute) + "-" + zeroPaddedThree(date.day) +
           "-" + std::to_string(date.year);
}

std::string dayYearString(const UniverseDate& date) {
    return zeroPaddedThree(date.day) + "-" + std::to_string(date.year);
}

std::int64_t tradeMonthIndex(const UniverseDate& date) {
    std::int64_t month = 0;
    // Day 29 starts month 1. Day 365 would come out as 13, which is month 0 of the next year, so
    // it stays in month 12.
    if (date.day >= 2)  // "day - 1 is at least 1", without the subtraction that could overflow
        month = std::min<std::int64_t>((date.day - 1) / 28, 12);
    return saturate(Wide(date.year) * 13 + month);
}

UniverseDate readUniverseDate(const JsonValue& json) {
    static constexpr std::array<std::string_view, 5> kKeys = {"id", "day", "year", "hour", "minute"};
    // The numbers are positions in kKeys, which follows the field order the aggregate below is
    // filled in.
    const JsonMembers<5> o(json.asObject("date"), kKeys);
    // Every member given: no random id is drawn only to be replaced (notes read thousands).
    return UniverseDate{o.requireUuid(0), o.requireInt(1), o.requireInt(2), o.requireInt(3), o.requireInt(4)};
}

void writeJson(JsonWriter& w, const UniverseDate& date) {
    w.beginObject();
    w.field("id", date.id);
    w.field("day", date.day);
    w.field("year", date.year);
    w.field("hour", date.hour);
    w.field("minute", date.minute);
    w.endObject();
}

}  // namespace orv

// Leaves out the id, as operator== does, so equal dates hash alike.
std::size_t std::hash<orv::UniverseDate>::operator()(const orv::UniverseDate& date) const noexcept {
    std::size_t seed = 0;
    orv::hashField(seed, date.year);
    orv::hashField(seed, date.day);
    orv::hashField(seed, date.hour);
    orv::hashField(seed, date.minute);
    return seed;
}
