/*
 * Checks the clock arithmetic behind the screen's time buttons without a session or a store: each
 * function takes a clock or date and returns the new one together with the message to post. The
 * tables concentrate on year ends, where minutes, hours and days carry into each other, and on the
 * wording of durations. Years have 365 days, so a day past the end is carried over by subtracting
 * 365.
 */
#include "core/campaign/screen/ClockSteps.h"

#include "core/ships/ShipManifest.h"
#include "core/ships/model/ShipDesign.h"

#include <gtest/gtest.h>

#include <limits>

namespace orv {
namespace {

// Steps work on the whole clock, so a carry can run through all the fields. Day 340 plus 28 is
// 368, which becomes day 3 of the next year, and 23:55 on day 365 plus ten minutes becomes 00:05
// on day 1. The steps back borrow in the same way.
TEST(ClockSteps, EveryStepAcrossAYearEnd) {
    struct Row {
        ClockStep step;
        ClockFields from;
        ClockFields to;
        std::string_view message;
    };
    const Row rows[] = {
        {ClockStep::plusMonth, {1105, 340, 9, 0}, {1106, 3, 9, 0}, "Time advanced by 28 days."},
        {ClockStep::plusWeek, {1105, 359, 9, 0}, {1106, 1, 9, 0}, "Time advanced by 7 days."},
        {ClockStep::plusHour, {1105, 365, 23, 40}, {1106, 1, 0, 40}, "Time advanced by 1h."},
        {ClockStep::minusHour, {1105, 1, 0, 40}, {1104, 365, 23, 40}, "Time rewound by 1h."},
        {ClockStep::plusTenMinutes, {1105, 365, 23, 55}, {1106, 1, 0, 5}, "Time advanced by 10m."},
        {ClockStep::minusTenMinutes, {1105, 1, 0, 0}, {1104, 365, 23, 50}, "Time rewound by 10m."},
        {ClockStep::minusTenMinutes, {1105, 40, 12, 5}, {1105, 40, 11, 55}, "Time rewound by 10m."},
        {ClockStep::minusTenMinutes, {1105, 40, 12, 15}, {1105, 40, 12, 5}, "Time rewound by 10m."},
        {ClockStep::minusHour, {1105, 40, 12, 15}, {1105, 40, 11, 15}, "Time rewound by 1h."},
        // A stored day beyond the year: "+10m" carries it into the next year, as the clock's carry does.
        {ClockStep::plusTenMinutes, {1105, 400, 12, 0}, {1106, 35, 12, 10}, "Time advanced by 10m."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.message);
        const ClockEdit edit = clockStepped(row.step, row.from);
        EXPECT_EQ(edit.fields, row.to);
        EXPECT_EQ(edit.message, row.message);
    }
}

// Extreme stored values must not overflow. A year at the maximum stays there, and a huge minute
// count is carried until each smaller field is back in its range.
TEST(ClockSteps, StepsAtTheEndsOfTheYearRangeSaturateRatherThanWrap) {
    constexpr auto max = std::numeric_limits<std::int64_t>::max();
    EXPECT_EQ(clockStepped(ClockStep::plusMonth, {max, 360, 0, 0}).fields.year, max);
    // The exact date does not matter here, only that the carry goes forward and leaves a valid
    // clock.
    const ClockFields carried = clockStepped(ClockStep::plusTenMinutes, {1105, 40, 0, max}).fields;
    EXPECT_GT(carried.year, 1105);
    EXPECT_LT(carried.minutes, 60);
    EXPECT_LT(carried.hour, 24);
    EXPECT_LE(carried.day, 365);
}

TEST(ClockSteps, AdvancesMoveTheDateAndNameTheirDuration) {
    UniverseDate evening;
    evening.year = 1105;
    evening.day = 40;
    evening.hour = 18;
    // 720 minutes are 12 hours, so 18:00 on day 40 becomes 06:00 on day 41.
    const DateEdit twelve = advancedDate(evening, 720);
    EXPECT_EQ(twelve.date.day, 41);
    EXPECT_EQ(twelve.date.hour, 6);
    EXPECT_EQ(twelve.message, "Time advanced by 12h.");
    EXPECT_EQ(advancedDate(evening, 30).message, "Time advanced by 30m.");

    UniverseDate noon;
    noon.year = 1105;
    noon.day = 360;
    noon.hour = 12;
    // 10140 minutes are 169 hours, or 7 days and 1 hour. Day 360 plus 7 is 367, which is day 2 of
    // the next year, and noon becomes 13:00.
    const UniverseDate later = noon.addingMinutes(10140);
    EXPECT_EQ(later.year, 1106);
    EXPECT_EQ(later.day, 2);
    EXPECT_EQ(later.hour, 13);
    EXPECT_EQ(later.minute, 0);

    std::vector<std::string_view> labels;
    for (const TimeAdvanceButton& button : timeAdvanceButtons())
        labels.push_back(button.label);
    EXPECT_EQ(labels, (std::vector<std::string_view>{"+30m", "+ 4 hrs", "+ 6 hrs", "+ 8 hrs", "+ 12 hrs"}));
}

// Sets only what the time functions are tested on here: the thrust, the concealed drive and the
// cargo crane.
ShipDesign shipOfThrust(std::int64_t thrust, bool concealed = false, bool crane = false) {
    ShipDesign ship;
    ship.manoeuvreDriveRating = thrust;
    ship.highGuard.hasConcealedManoeuvreDrive = concealed;
    ship.hasCargoCrane = crane;
    return ship;
}

TEST(ClockSteps, TakeOffAndLandingTimesFollowTheThrust) {
    struct Row {
        std::int64_t thrust;
        bool concealed;
        std::int64_t minutes;
    };
    // Thrust up to 1 takes 30 minutes, 2 takes 20, and 3 or more takes 10. With a concealed drive
    // the times match those of half the thrust, rounded down: 3 counts as 1 and takes 30, 5 counts
    // as 2 and takes 20, 6 counts as 3 and takes 10.
    const Row rows[] = {{0, false, 30}, {1, false, 30}, {2, false, 20}, {3, false, 10}, {4, false, 10},
                        {4, true, 20},  {5, true, 20},  {3, true, 30},  {6, true, 10}};
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.thrust << (row.concealed ? " concealed" : ""));
        EXPECT_EQ(takeOffOrLandingMinutes(shipOfThrust(row.thrust, row.concealed)), row.minutes);
    }

    const ClockFields lateEvening{1105, 365, 23, 50};
    // Ten minutes before the year ends, so a take-off of 30 minutes lands on 00:20 of day 1 in
    // 1106.
    const TakeOffOrLanding up = takeOffOrLand(lateEvening, shipOfThrust(1), TravelState::landed);
    EXPECT_EQ(up.state, TravelState::orbit);
    EXPECT_EQ(up.clock.fields, (ClockFields{1106, 1, 0, 20}));
    EXPECT_EQ(up.clock.message, "Took off. Time advanced by 30m.");
    // Only a landed ship takes off. From each of the other states the same call means landing,
    // even from jumpspace.
    for (TravelState from : {TravelState::docked, TravelState::orbit, TravelState::transit, TravelState::hyperspace}) {
        const TakeOffOrLanding down = takeOffOrLand(lateEvening, shipOfThrust(2), from);
        EXPECT_EQ(down.state, TravelState::landed);
        EXPECT_EQ(down.clock.message, "Landed. Time advanced by 20m.");
    }
    EXPECT_EQ(takeOffOrLandLabel(TravelState::landed), "Take off");
    EXPECT_EQ(takeOffOrLandLabel(TravelState::docked), "Land");
}

TEST(ClockSteps, AstrogationAndTheBrokerSpendTheirRolls) {
    // Each point of the astrogation roll costs ten minutes: a 6 takes an hour, a 1 takes 10m.
    const ClockEdit plotted = astrogationPlotted(ClockFields{1105, 365, 23, 30}, 6);
    EXPECT_EQ(plotted.fields, (ClockFields{1106, 1, 0, 30}));
    EXPECT_EQ(plotted.message, "Astrogation plotted. Time advanced by 1h.");
    EXPECT_EQ(astrogationPlotted(ClockFields{1105, 40, 9, 0}, 1).message, "Astrogation plotted. Time advanced by 10m.");

    // Each point of the broker roll costs a day and leaves the time of day alone: day 363 plus 4
    // is 367, so day 2 of 1106. A roll of 1 must read "1 day", not "1 days".
    const ClockEdit broker = brokerSearched(ClockFields{1105, 363, 14, 25}, 4);
    EXPECT_EQ(broker.fields, (ClockFields{1106, 2, 14, 25}));
    EXPECT_EQ(broker.message, "Searched for a broker. Time advanced by 4 days.");
    EXPECT_EQ(brokerSearched(ClockFields{1105, 40, 0, 0}, 1).message, "Searched for a broker. Time advanced by 1 day.");
}

ManifestEntry entry(ManifestEntry::Kind kind, std::int64_t tons) {
    ManifestEntry e;
    e.kind = kind;
    e.tons = tons;
    return e;
}

// Freight, mail and cargo count by the ton, at 6 minutes with a crane and 12 without: 35 tons with
// a crane take 210 minutes, 130 tons without one take 1560, or 1d2h. Passenger entries add
// nothing, whatever their tons say, which is why the second row counts 1 ton and not 41.
TEST(ClockSteps, CargoTimeCountsFreightMailAndCargoAtTheCraneRate) {
    UniverseDate date;
    date.year = 1105;
    date.day = 40;
    struct Row {
        std::vector<ManifestEntry> entries;
        bool crane;
        std::string_view message;
        std::int64_t minutes;
    };
    const Row rows[] = {
        {{entry(ManifestEntry::Kind::freight, 20), entry(ManifestEntry::Kind::mail, 5), entry(ManifestEntry::Kind::cargo, 10)},
         true, "Loaded/unloaded 35 tons of cargo. Time advanced by 3h30m.", 210},
        {{entry(ManifestEntry::Kind::cargo, 1), entry(ManifestEntry::Kind::passengers, 40)},
         false, "Loaded/unloaded 1 tons of cargo. Time advanced by 12m.", 12},
        {{entry(ManifestEntry::Kind::freight, 130)}, false, "Loaded/unloaded 130 tons of cargo. Time advanced by 1d2h.", 1560},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.message);
        ShipManifest manifest;
        manifest.entries = row.entries;
        const ShipDesign ship = shipOfThrust(2, false, row.crane);
        const std::optional<DateEdit> edit = cargoHandled(date, manifest, &ship);
        ASSERT_TRUE(edit);
        EXPECT_EQ(edit->message, row.message);
        EXPECT_EQ(edit->date, date.addingMinutes(row.minutes));
    }

    ShipManifest passengersOnly;
    passengersOnly.entries = {entry(ManifestEntry::Kind::passengers, 12)};
    // Nothing to load is a valid sum of 0, unlike the sum out of range below, which has no value
    // at all. Neither gives an edit, so no time passes and no message is made.
    EXPECT_EQ(cargoTons(passengersOnly), 0);
    EXPECT_FALSE(cargoHandled(date, passengersOnly, nullptr));

    // Sums that leave the 64-bit range are no cargo, never a wrapped figure.
    ShipManifest huge;
    huge.entries = {entry(ManifestEntry::Kind::cargo, std::numeric_limits<std::int64_t>::max()),
                    entry(ManifestEntry::Kind::freight, 1)};
    EXPECT_FALSE(cargoTons(huge));
    EXPECT_FALSE(cargoHandled(date, huge, nullptr));
}

}  // namespace
}  // namespace orv
