/*
 * Pins down how travel times are worded, rounded and offered as table cells. The first tests take
 * seconds to short texts, route totals and whole minutes, and script the dice of a jump. The table
 * tests then go from a distance and a thrust to the cells. Those depend on the process-wide
 * locale, so they set it before they format.
 */
#include "core/travel/TravelTime.h"
#include "core/travel/TravelTimeTable.h"

#include "core/util/RandomSource.h"
#include "core/util/TextServices.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace orv {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The unit is chosen after rounding to whole minutes, except that times under 60 s are caught
// first: 59.9 s is "<1 min", not "1m". Hours run up to 48; from there days and hours are written
// and the minutes dropped.
TEST(TravelTime, ShortTextsInMinutesHoursOrDays) {
    const struct {
        double seconds;
        const char* text;
    } cases[] = {
        {0, "\u2014"},
        {-5, "\u2014"},
        {kNaN, "\u2014"},
        {kInf, "\u2014"},
        {30, "<1 min"},
        {59.9, "<1 min"},
        {60, "1m"},
        {90, "2m"},  // 1.5 minutes round up
        {2'700, "45m"},
        {3'569, "59m"},
        {3'570, "1h 0m"},  // 59.5 minutes round to an hour
        {3'600, "1h 0m"},
        {165'677.85, "46h 1m"},
        {172'740, "47h 59m"},
        {172'770, "2d 0h"},  // 2,879.5 minutes round to 2,880
        {172'800, "2d 0h"},
        {331'355.7, "3d 20h"},
        {1e6 * 86'400, "1000000d 0h"},  // never grouped
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(formatTravelTime(c.seconds), c.text);
    }
    // Beyond what minutes can count: still a text, never undefined.
    EXPECT_FALSE(formatTravelTime(1e300).empty());
}

// Seconds are rounded to whole hours, then split: 193 h is 168 + 24 + 1, so "1w 1d 1h". Parts of
// zero are left out unless nothing else would remain.
TEST(TravelTime, RouteTotalsInWeeksDaysAndHours) {
    const struct {
        double seconds;
        const char* text;
    } cases[] = {
        {0, "\u2014"},
        {-3'600, "\u2014"},
        {kNaN, "\u2014"},
        {kInf, "\u2014"},
        {1'000, "0h"},  // under half an hour still writes one part
        {1'800, "1h"},  // half an hour rounds away from zero
        {72 * 3'600, "3d"},
        {168 * 3'600, "1w"},
        {193 * 3'600, "1w 1d 1h"},
        {(2 * 168 + 5) * 3'600, "2w 5h"},  // no empty days part
        {(168 + 2 * 24 + 5) * 3'600, "1w 2d 5h"},
        {1e6 * 168 * 3'600, "1000000w"},  // never grouped
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(durationText(c.seconds), c.text);
    }
    EXPECT_FALSE(durationText(1e300).empty());  // beyond 64-bit hours: a text, never undefined
}

TEST(TravelTime, AJumpIs148HoursAndSixDice) {
    ScriptedRandom dice;
    // Six dice per jump: 6 × 1 gives 154, 6 × 6 gives 184, and 3 + 4 + 1 + 2 + 6 + 5 = 21 gives
    // 169.
    dice.ints({1, 1, 1, 1, 1, 1, 6, 6, 6, 6, 6, 6, 3, 4, 1, 2, 6, 5});
    EXPECT_EQ(jumpHours(), 154);
    EXPECT_EQ(jumpHours(), 184);
    EXPECT_EQ(jumpHours(), 169);
    EXPECT_EQ(dice.remainingInts(), 0u);
}

// An empty result means there is no usable time, which differs from 0 minutes. 331,355.7 s is
// 5,522.6 minutes and rounds to 5,523; 9.3e18 minutes exceed the 64-bit maximum of about 9.22e18.
TEST(TravelTime, MinutesADateCanTake) {
    const struct {
        double seconds;
        std::optional<std::int64_t> minutes;
    } cases[] = {
        {331'355.7, 5'523},
        {29.9, 0},  // a time, of no whole minute
        {30, 1},    // halves away from zero
        {0, std::nullopt},
        {-60, std::nullopt},
        {kNaN, std::nullopt},
        {kInf, std::nullopt},
        {60.0 * 9.3e18, std::nullopt},  // more minutes than 64 bits hold
        {60.0 * 4e18, 4'000'000'000'000'000'000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(travelTimeMinutes(c.seconds), c.minutes);
    }
}

std::vector<std::string> texts(const TravelTimeRow& row) {
    std::vector<std::string> out;
    for (const TravelTimeCell& cell : row.cells)
        out.push_back(cell.text);
    return out;
}

TEST(TravelTimeTable, OneCellPerStandardThrustAndOneForTheCustomThrust) {
    TextServices::setLocale("en_US");
    // Time falls with the square root of the thrust, so the 4G cell holds half the 1G time:
    // 331,355.7 s becomes 165,677.85 s, "46h 1m". The seventh cell is the custom thrust, here 1.0,
    // and so repeats the first.
    const TravelTimeRow row = travelTimeRow(Uuid::random(), "A → B", "269,276,167 km", 269'276'167.26, 1.0, true);
    EXPECT_EQ(texts(row),
              (std::vector<std::string>{"3d 20h", "2d 17h", "2d 5h", "46h 1m", "41h 10m", "37h 35m", "3d 20h"}));
    for (const TravelTimeCell& cell : row.cells) {
        EXPECT_TRUE(cell.enabled);
        EXPECT_EQ(cell.help, "Add this travel time to the campaign's current date");
    }
    EXPECT_NEAR(row.cells[0].seconds, 331'355.7, 0.1);
    EXPECT_EQ(travelTimeHeadings(1.0), (std::vector<std::string>{"1G", "2G", "3G", "4G", "5G", "6G", "1G"}));

    // Without a campaign nothing can be pressed, and the help says why.
    const TravelTimeRow withoutCampaign = travelTimeRow(Uuid(), "", "", 1e9, 2.5, false);
    for (const TravelTimeCell& cell : withoutCampaign.cells) {
        EXPECT_FALSE(cell.enabled);
        EXPECT_EQ(cell.help, "Select a campaign to add this travel time");
    }
}

TEST(TravelTimeTable, CustomThrustsThatGiveNoTime) {
    TextServices::setLocale("en_US");
    const struct {
        const char* name;
        double thrust;
        const char* heading;
    } cases[] = {
        {"0", 0, "0G"},
        {"-0", -0.0, "-0G"},
        {"below 0", -2, "-2G"},
        {"too small for the time to be held", 1e-300, "0G"},
        {"too large for the acceleration to be held", 1e308, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TravelTimeCell cell = travelTimeCell(269'276'167.26, c.thrust, true);
        EXPECT_EQ(cell.text, "\u2014");
        EXPECT_FALSE(cell.enabled);
        // A null heading marks a thrust whose label is not compared.
        if (c.heading) {
            EXPECT_EQ(customThrustLabel(c.thrust), c.heading);
        }
    }
    // A thrust above the stepper's range is taken as typed.
    EXPECT_EQ(travelTimeCell(269'276'167.26, 20, true).text, "20h 35m");
    EXPECT_EQ(customThrustLabel(1.5), "1.5G");
    // 2.25 is exact in binary, so this is a true tie, and it goes to the even digit.
    EXPECT_EQ(customThrustLabel(2.25), "2.2G");  // one decimal at most, as the locale rounds
    TextServices::setLocale("de_DE");
    EXPECT_EQ(customThrustLabel(1.5), "1,5G");
    // The locale outlives the test, so it is put back for those that run after it.
    TextServices::setLocale("en_US");
}

}  // namespace
}  // namespace orv
