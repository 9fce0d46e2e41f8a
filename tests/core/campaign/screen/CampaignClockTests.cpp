/*
 * Pins down the calendar arithmetic as tables of inputs and results: the month shown for a day,
 * the month index used for accruals, the carrying of clock fields and the text of a duration. The
 * last two tests apply the accrual index to the markers stored in a campaign and its players,
 * where -1 means unset. One function lowers markers that lie ahead of the date and the other fills
 * unset ones, and both return whether they changed anything.
 */
#include "core/campaign/Campaign.h"
#include "core/campaign/screen/CampaignClock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace orv {
namespace {

Campaign onDay(std::int64_t year, std::int64_t day) {
    Campaign c;
    c.date.year = year;
    c.date.day = day;
    return c;
}

TEST(CampaignClockTest, TheShownMonthAndTheAccrualMonthOfADay) {
    struct Row {
        std::int64_t year, day, month, index;
    };
    // The accrual month turns a day before the shown month on days 29, 57, … 337.
    const Row rows[] = {{1105, 1, 1, 14365},   {1105, 28, 1, 14365},  {1105, 29, 1, 14366},
                        {1105, 30, 2, 14366},  {1105, 337, 12, 14377}, {1105, 338, 13, 14377},
                        {1105, 365, 13, 14377}, {1106, 1, 1, 14378},   {1105, 0, 1, 14365}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.year) + " day " + std::to_string(row.day));
        const Campaign c = onDay(row.year, row.day);
        EXPECT_EQ(currentMonth(&c), row.month);
        EXPECT_EQ(tradeMonthIndex(c.date), row.index);
    }
    EXPECT_EQ(currentMonth(nullptr), 1);
    const Campaign floor = onDay(1105, std::numeric_limits<std::int64_t>::min());
    EXPECT_LT(currentMonth(&floor), 0);  // no overflow at the 64-bit floor
}

TEST(CampaignClockTest, NormalizeCarriesOverflowUpwardOnly) {
    struct Row {
        ClockFields in, out;
    };
    // Overflow moves from minutes to hours to days to years. In the first row 70 minutes become 1
    // hour and 10 minutes, hour 24 becomes day 366, and that becomes day 1 of 1106.
    const Row rows[] = {
        {{1105, 365, 23, 70}, {1106, 1, 0, 10}},
        {{1105, 10, 12, -10}, {1105, 10, 12, -10}},  // below the range: left alone
        {{1105, 0, -1, 0}, {1105, 0, -1, 0}},
        {{1105, 1, 48, 0}, {1105, 3, 0, 0}},
        {{1105, 366, 0, 0}, {1106, 1, 0, 0}},
        {{1105, 731, 0, 0}, {1107, 1, 0, 0}},
        {{1105, 365, 0, 0}, {1105, 365, 0, 0}},
        {{1105, 200, 10, 40320 + 30}, {1105, 228, 10, 30}},  // "+1M" on the minutes
    };
    for (const Row& row : rows) {
        ClockFields clock = row.in;
        normalizeClock(clock);
        EXPECT_EQ(clock, row.out) << row.in.year << " " << row.in.day << " " << row.in.hour << ":" << row.in.minutes;
    }
    // Day 400 carries one year and leaves 400 - 365 = 35, but the year is already at its maximum
    // and must not wrap.
    ClockFields huge{std::numeric_limits<std::int64_t>::max(), 400, 0, 0};
    normalizeClock(huge);
    EXPECT_EQ(huge.year, std::numeric_limits<std::int64_t>::max());  // saturates
    EXPECT_EQ(huge.day, 35);
}

TEST(CampaignClockTest, DurationTexts) {
    // Whole days are written out as words; any remainder switches to the short form without zero
    // parts. 1510 is 1440 + 60 + 10, hence "1d1h10m", and negative durations read as "0m".
    const std::pair<std::int64_t, const char*> rows[] = {
        {-5, "0m"},        {0, "0m"},          {45, "45m"},      {60, "1h"},         {61, "1h1m"},
        {270, "4h30m"},    {1440, "1 day"},    {1441, "1d1m"},   {1500, "1d1h"},     {1510, "1d1h10m"},
        {2880, "2 days"},  {3000, "2d2h"},     {4320, "3 days"}, {10140, "7d1h"},    {40320, "28 days"},
    };
    for (const auto& [minutes, text] : rows)
        EXPECT_EQ(campaignDurationText(minutes), text) << minutes;
}

TEST(CampaignClockTest, MarkersAreLoweredToTheDatesMonthAndUnsetOnesAreLeft) {
    Campaign c = onDay(1105, 20);  // index 14365
    // Day 60 lies in the third 28-day month: 14365 + 59 / 28 = 14367, two months ahead of the
    // campaign's date.
    const std::int64_t day60 = 14367;
    c.maintenanceAccruedMonth = day60;
    c.lifeSupportAccruedMonth = 14365;  // not after the date
    CampaignPlayer player;
    player.salaryAccruedMonth = day60;
    player.pensionAccruedMonth = -1;
    // An earlier marker is kept, since lowering must never raise one.
    player.monthlyPaymentAccruedMonth = 14000;
    player.livingExpensesAccruedMonth = 99999;
    c.players = {player};
    EXPECT_TRUE(lowerAccrualMarkers(c));
    EXPECT_EQ(c.maintenanceAccruedMonth, 14365);
    EXPECT_EQ(c.lifeSupportAccruedMonth, 14365);
    EXPECT_EQ(c.players[0].salaryAccruedMonth, 14365);
    EXPECT_EQ(c.players[0].pensionAccruedMonth, -1);
    EXPECT_EQ(c.players[0].monthlyPaymentAccruedMonth, 14000);
    EXPECT_EQ(c.players[0].livingExpensesAccruedMonth, 14365);
    EXPECT_FALSE(lowerAccrualMarkers(c));  // nothing left to lower
}

TEST(CampaignClockTest, FillingSetsTheCampaignsUnsetMarkersOnly) {
    // The expected fill value is again 14365 + 2 = 14367.
    Campaign c = onDay(1105, 60);
    c.maintenanceAccruedMonth = -1;
    c.lifeSupportAccruedMonth = 100;
    CampaignPlayer player;  // every marker -1
    c.players = {player};
    EXPECT_TRUE(fillMissingAccrualMarkers(c));
    EXPECT_EQ(c.maintenanceAccruedMonth, 14367);
    EXPECT_EQ(c.lifeSupportAccruedMonth, 100);
    // The player's unset markers must stay at -1; the campaign's own are the ones filled.
    EXPECT_EQ(c.players[0], player);
    EXPECT_FALSE(fillMissingAccrualMarkers(c));
}

}  // namespace
}  // namespace orv
