/*
 * Sorts an hour count into a unit band, then formats it in that unit. Both public functions switch
 * on bandOf, so the long and short texts change unit at the same hour counts.
 */
#include "core/model/DurationText.h"

#include "core/model/RoundToInt64.h"
#include "core/util/TextServices.h"

namespace orv {

namespace {

constexpr std::string_view kEmDash = "\u2014";
constexpr double kHoursPerDay = 24.0;
constexpr double kHoursPerYear = 8766.0;

enum class Band { none, hours, days, years, manyYears };

Band bandOf(std::int64_t hours) {
    if (hours < 1)
        return Band::none;
    if (hours <= 47)
        return Band::hours;
    double h = static_cast<double>(hours);
    // The cut is 365 days, not a year of 8766 hours: 8759 hours (364.96 days) stays in days, while
    // 8760 is already years, as 0.9993 of one.
    if (h / kHoursPerDay < 365.0)
        return Band::days;
    // The band is chosen before rounding, so 876599 hours (99.9999 years) still gets one decimal,
    // and 876600, exactly 100, goes to whole years.
    if (h / kHoursPerYear < 100.0)
        return Band::years;
    return Band::manyYears;
}

std::int64_t roundedDays(std::int64_t hours) {
    return roundToInt64(static_cast<double>(hours) / kHoursPerDay);
}
std::int64_t roundedYears(std::int64_t hours) {
    return roundToInt64(static_cast<double>(hours) / kHoursPerYear);
}
std::string oneFractionYears(std::int64_t hours) {
    return TextServices::formatDecimal(static_cast<double>(hours) / kHoursPerYear, 1);
}

}  // namespace

std::string standardDurationText(std::int64_t hours) {
    switch (bandOf(hours)) {
        case Band::none:
            return std::string(kEmDash);
        case Band::hours:
            return std::to_string(hours) + " Std. hr";
        case Band::days:
            return std::to_string(roundedDays(hours)) + " Std. days";
        case Band::years:
            return oneFractionYears(hours) + " Std. years";
        case Band::manyYears:
            return TextServices::formatInteger(roundedYears(hours)) + " Std. years";
    }
    return std::string(kEmDash);
}

std::string shortDurationText(std::int64_t hours) {
    switch (bandOf(hours)) {
        case Band::none:
            return std::string(kEmDash);
        case Band::hours:
            return std::to_string(hours) + "h";
        case Band::days:
            return std::to_string(roundedDays(hours)) + "d";
        case Band::years:
            return oneFractionYears(hours) + "y";
        case Band::manyYears:
            return std::to_string(roundedYears(hours)) + "y";
    }
    return std::string(kEmDash);
}

}  // namespace orv
