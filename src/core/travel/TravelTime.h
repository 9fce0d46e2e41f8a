#pragma once
// Travel times as the referee reads them and as a campaign's clock takes them: the short text
// of leg, stop and calculator times, the route planner's totals, the whole minutes a time adds
// to a date, and the length of one jump.

#include <cstdint>
#include <optional>
#include <string>

namespace orv {

// "—" when the time is not above 0 or not finite; "<1 min" below 60 s; otherwise the minutes,
// rounded half away from zero, as "45m" up to 59, "46h 1m" below 2,880 (48 hours), and from
// there "3d 20h" (whole days and the whole hours left). Plain digits, never grouped.
std::string formatTravelTime(double seconds);

// A route's total in weeks, days and hours: the hours rounded half away from zero, then "1w",
// "2d", "5h" joined by spaces, leaving out a zero part but always writing one ("0h" for under
// half an hour). "—" when the time is not above 0 or not finite.
std::string durationText(double seconds);

// The whole minutes (rounded half away from zero) that a time adds to a campaign's date: none
// for no time (not above 0), and none for a time that is not finite or whose minutes do not fit
// in 64 bits, which no date can take. Under 30 s this is 0.
std::optional<std::int64_t> travelTimeMinutes(double seconds);

// One jump's hours: 148 plus six dice (154 to 184).
std::int64_t jumpHours();

}  // namespace orv
