#include "core/travel/TravelTime.h"

#include "core/model/RoundToInt64.h"

#include <cmath>

namespace orv {

std::string formatTravelTime(double seconds) {
    if (!(seconds > 0) || !std::isfinite(seconds))
        return "\u2014";
    if (seconds < 60)
        return "<1 min";
    // Saturates for a time beyond 64-bit minutes, which still reads as a number of days.
    const std::int64_t minutes = roundToInt64(seconds / 60.0);
    if (minutes <= 59)
        return std::to_string(minutes) + "m";
    if (minutes < 2880)
        return std::to_string(minutes / 60) + "h " + std::to_string(minutes % 60) + "m";
    return std::to_string(minutes / 1440) + "d " + std::to_string((minutes / 60) % 24) + "h";
}

std::optional<std::int64_t> travelTimeMinutes(double seconds) {
    if (!(seconds > 0) || !std::isfinite(seconds))
        return std::nullopt;
    const double minutes = std::round(seconds / 60.0);
    // 2^63 minutes is the first count an int64 cannot hold.
    if (minutes >= 9223372036854775808.0)
        return std::nullopt;
    return roundToInt64(seconds / 60.0);
}

}  // namespace orv
