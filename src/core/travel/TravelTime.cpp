/*
 * Turns seconds into short texts or whole minutes, and rolls the length of a jump. The three
 * conversions share one guard, written as !(seconds > 0) so that NaN fails it too, and each rounds
 * once to its smallest unit before splitting or returning it.
 */
#include "core/travel/TravelTime.h"

#include "core/model/Dice.h"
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
    // Tested on rounded minutes, so 3,599 s becomes 60 minutes and reads "1h 0m", never "60m".
    // From 2,880 the minutes are cut off: 5,500 reads "3d 19h".
    if (minutes <= 59)
        return std::to_string(minutes) + "m";
    if (minutes < 2880)
        return std::to_string(minutes / 60) + "h " + std::to_string(minutes % 60) + "m";
    return std::to_string(minutes / 1440) + "d " + std::to_string((minutes / 60) % 24) + "h";
}

std::string durationText(double seconds) {
    if (!(seconds > 0) || !std::isfinite(seconds))
        return "\u2014";
    // 200 hours give "1w 1d 8h", and exactly 168 give "1w".
    const std::int64_t hours = roundToInt64(seconds / 3600.0);
    std::string text;
    const auto part = [&text](std::int64_t value, char unit) {
        if (!text.empty())
            text += ' ';
        text += std::to_string(value);
        text += unit;
    };
    if (hours >= 168)
        part(hours / 168, 'w');
    if (hours % 168 >= 24)
        part(hours % 168 / 24, 'd');
    if (hours % 24 >= 1 || text.empty())
        part(hours % 24, 'h');
    return text;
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

std::int64_t jumpHours() {
    return Dice::rollDice(6, 148);
}

}  // namespace orv
