/*
 * Does the whole-number arithmetic behind the campaign's clock: month numbers, carries, span texts
 * and accrual markers. The functions keep no state and work only on what they are given. A
 * negative marker means unset: lowerAccrualMarkers passes over it, fillMissingAccrualMarkers sets
 * it.
 */
#include "core/campaign/screen/CampaignClock.h"

#include "core/campaign/Campaign.h"
#include "core/util/CheckedMath.h"

#include <algorithm>
#include <limits>

namespace orv {

std::int64_t currentMonth(const Campaign* campaign) {
    if (!campaign)
        return 1;
    // A hand-edited day at the 64-bit floor must not overflow the subtraction.
    const std::int64_t day = std::max(campaign->date.day, std::numeric_limits<std::int64_t>::min() + 2);
    return (day - 2) / 28 + 1;
}

void normalizeClock(ClockFields& clock) {
    // Smaller units go first because each carry can push the next unit over: day 365 at 23:60
    // becomes hour 24, then day 366, then day 1 of the next year at 0:00.
    if (clock.minutes >= 60) {
        clock.hour = saturatingAdd(clock.hour, clock.minutes / 60);
        clock.minutes %= 60;
    }
    if (clock.hour >= 24) {
        clock.day = saturatingAdd(clock.day, clock.hour / 24);
        clock.hour %= 24;
    }
    if (clock.day >= 366) {
        // Subtracting 1 first keeps day 365 in its year: day 730 gives 729 / 365 = 1 year and day
        // 365, where 730 / 365 would give 2 years and day 0.
        const std::int64_t years = (clock.day - 1) / 365;
        clock.year = saturatingAdd(clock.year, years);
        clock.day -= 365 * years;
    }
}

std::string campaignDurationText(std::int64_t minutes) {
    if (minutes <= 0)
        return "0m";
    constexpr std::int64_t perDay = 1440;
    const std::int64_t days = minutes / perDay;
    const std::int64_t rest = minutes % perDay;
    if (rest == 0)
        return std::to_string(days) + (days == 1 ? " day" : " days");
    std::string text;
    if (days > 0)
        text += std::to_string(days) + "d";
    if (rest >= 60)
        text += std::to_string(rest / 60) + "h";
    if (rest % 60 != 0)
        text += std::to_string(rest % 60) + "m";
    return text;
}

namespace {

bool lowered(std::int64_t& marker, std::int64_t index) {
    if (marker < 0 || index >= marker)
        return false;  // unset, or not after the date's month
    marker = index;
    return true;
}

}  // namespace

bool lowerAccrualMarkers(Campaign& campaign) {
    const std::int64_t index = tradeMonthIndex(campaign.date);
    bool changed = lowered(campaign.maintenanceAccruedMonth, index);
    // Written with |= because a short-circuiting || would skip the remaining markers once one had
    // changed.
    changed |= lowered(campaign.lifeSupportAccruedMonth, index);
    for (CampaignPlayer& player : campaign.players) {
        changed |= lowered(player.pensionAccruedMonth, index);
        changed |= lowered(player.monthlyPaymentAccruedMonth, index);
        changed |= lowered(player.livingExpensesAccruedMonth, index);
        changed |= lowered(player.salaryAccruedMonth, index);
    }
    return changed;
}

bool fillMissingAccrualMarkers(Campaign& campaign) {
    const std::int64_t index = tradeMonthIndex(campaign.date);
    bool changed = false;
    for (std::int64_t* marker : {&campaign.maintenanceAccruedMonth, &campaign.lifeSupportAccruedMonth}) {
        // The second test matters when the index itself is negative: a marker already equal to it
        // is not reported as a change.
        if (*marker < 0 && *marker != index) {
            *marker = index;
            changed = true;
        }
    }
    return changed;
}

}  // namespace orv
