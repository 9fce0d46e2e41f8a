#pragma once
// The campaign screen's clock rules: the month the calendar shows, the carry of an overflowing
// clock, the text of a time span, and the upkeep of the monthly accrual markers. The month by
// which monthly payments are counted is tradeMonthIndex (UniverseDate.h); what is owed for a
// marker is monthsOwed (PlayerFinance.h).

#include "core/campaign/screen/ClockFields.h"

#include <cstdint>
#include <string>

namespace orv {

struct Campaign;

// The Imperial month of the campaign's date, (day − 2) / 28 + 1 truncating: the Holiday and
// days 2 to 29 give 1, days 338 to 365 give 13. 1 without a campaign.
std::int64_t currentMonth(const Campaign* campaign);

// Carries overflow upward, minutes into hours, hours into days, days past 365 into years; a
// value below its range is left as it is. Sums past the 64-bit range saturate.
void normalizeClock(ClockFields& clock);

// "0m" for no time; "1 day", "3 days" for whole days; else "1d1h10m", the zero parts left out.
std::string campaignDurationText(std::int64_t minutes);

// Lowers every set marker of the campaign and its roster that lies after the accrual month of
// its date to that month. True when one changed.
bool lowerAccrualMarkers(Campaign& campaign);

// Sets the campaign's maintenance and life-support markers that are unset to the accrual month
// of its date (the roster's are left). True when one changed.
bool fillMissingAccrualMarkers(Campaign& campaign);

}  // namespace orv
