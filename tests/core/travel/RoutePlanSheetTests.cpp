/*
 * Fills route plans by hand, without the planner, and compares the texts, symbols and warning
 * flags that come out of routePlanSheet, fuelAndUpkeepLines and thrustText. Small builders make
 * the stops and legs, and a flattening helper turns the sheet's rows into strings so that a whole
 * route compares in one expectation. Totals are set apart from the legs, often to figures the legs
 * do not add up to, which shows which field a text is read from. The locale is shared through
 * TextServices, so a test that changes it has to put it back.
 */
#include "core/travel/RoutePlanSheet.h"

#include "core/util/TextServices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orv {
namespace {

// Every stop lies in column 1 of sector 0, 0, so the row alone places it. The defaults describe a
// stop where no time is spent and nothing is bought.
RouteStop stop(std::int64_t row, std::string name, FuelSource source, double refuel = 0,
               std::optional<std::int64_t> cost = 0) {
    RouteStop s;
    s.coordinates = {0, 0, 1, row};
    s.systemName = std::move(name);
    s.fuelSource = source;
    s.refuelSeconds = refuel;
    s.fuelCostCredits = cost;
    return s;
}

// The distance is the plain row difference, which holds only because both ends share column 1 and
// toRow is the larger. The jump is given in hours, but the manoeuvre in seconds, split evenly over
// departure and arrival: 7'200 becomes two halves of 3'600 and reads "2h 0m" when the sheet adds
// them.
RouteLeg leg(std::int64_t fromRow, std::int64_t toRow, double jumpHours, double maneuver) {
    RouteLeg l;
    l.from = {0, 0, 1, fromRow};
    l.to = {0, 0, 1, toRow};
    l.distanceLY = toRow - fromRow;
    l.jumpSeconds = jumpHours * 3600;
    l.departManeuverSeconds = maneuver / 2;
    l.arriveManeuverSeconds = maneuver / 2;
    return l;
}

// The sector prefix is fixed because the stops above never leave sector 0, 0; row 3 gives
// "00-0103".
std::string location(const GalacticCoordinates& at) {
    return "00-" + GalacticCoordinates::hexCode(at.column, at.row);
}

// The warning flag is not part of the string, so the tests check detailWarns separately.
std::vector<std::string> details(const RoutePlanSheet& sheet) {
    std::vector<std::string> out;
    for (const RoutePlanStopRow& row : sheet.stops)
        out.push_back(row.symbol + " | " + row.title + " | " + row.detail + " | " + row.leg);
    return out;
}

TEST(RoutePlanSheet, AOneJumpGenericPlan) {
    TextServices::setLocale("en_US");
    RoutePlan plan;
    plan.stops = {stop(1, "Regina", FuelSource::refinedStarport), stop(3, "Dry Rock", FuelSource::none)};
    plan.legs = {leg(1, 3, 160, 7'200)};
    plan.totalJumps = 1;
    plan.totalDistanceLY = 2;
    // 167 hours are 6 days and 23 hours. The leg adds up to only 162, so the duration must come
    // from this total.
    plan.totalSeconds = 167 * 3600;
    plan.jumpRating = 2;
    plan.canScoop = false;
    plan.thrustG = 1.5;

    // The flag changes the unit alone: the figure stays 2 in both passes, with no conversion.
    for (const bool traveller : {true, false}) {
        SCOPED_TRACE(traveller);
        const RoutePlanSheet sheet = routePlanSheet(plan, traveller, location);
        const std::string unit = traveller ? "PC" : "LY";
        EXPECT_EQ(sheet.jumps.text, "1 jump");
        EXPECT_EQ(sheet.jumps.symbol, "arrow.triangle.turn.up.right.diamond");
        EXPECT_EQ(sheet.distance.text, "2 " + unit);
        EXPECT_EQ(sheet.duration.text, "6d 23h");
        EXPECT_FALSE(sheet.ship);
        ASSERT_EQ(sheet.inputs.size(), 3u);
        EXPECT_EQ(sheet.inputs[0].text, "Jump-2");
        EXPECT_EQ(sheet.inputs[1].text, "No scoops");
        EXPECT_EQ(sheet.inputs[1].symbol, "fuelpump.slash.fill");
        EXPECT_EQ(sheet.inputs[2].text, "1.5G");
        EXPECT_TRUE(sheet.costLines.empty());
        EXPECT_EQ(details(sheet),
                  (std::vector<std::string>{
                      "location.circle.fill | Regina  \u00B7  00-0101 | Start \u2014 fuel: Refined (starport) | 2 " + unit +
                          " \u00B7 jump 6d 16h \u00B7 maneuver 2h 0m",
                      "flag.checkered | Dry Rock  \u00B7  00-0103 | Destination \u2014 fuel: No fuel | ",
                  }));
        EXPECT_FALSE(sheet.stops[0].detailWarns);
        EXPECT_TRUE(sheet.stops[1].detailWarns);  // shown in red
    }
}

TEST(RoutePlanSheet, AShipPlanWithItsCosts) {
    RoutePlan plan;
    plan.stops = {stop(1, "A", FuelSource::none), stop(2, "B", FuelSource::unrefinedStarport, 10'800, 1'200),
                  stop(3, "C", FuelSource::refinedStarport, 0, 0), stop(4, "D", FuelSource::gasGiant)};
    // The last leg tests the units: 12'345 hours are 514 days and 9 hours, and a leg never turns
    // them into weeks, while 90 seconds of manoeuvre round up to 2 minutes.
    plan.legs = {leg(1, 2, 150, 0), leg(2, 3, 150, 60), leg(3, 4, 12'345, 90)};
    plan.totalJumps = 3;
    plan.totalDistanceLY = 12'345;
    // 60 days are 8 weeks and 4 days; unlike a leg, the total does count weeks.
    plan.totalSeconds = 60 * 86'400;
    plan.jumpRating = 1;
    plan.canScoop = true;
    plan.thrustG = 1;
    plan.shipName = "Empress Marava";
    plan.totalFuelCostCredits = 1'200;
    plan.upkeepPeriods = 2;
    plan.upkeepCostCredits = 1'234'567;

    const RoutePlanSheet sheet = routePlanSheet(plan, true, location);
    EXPECT_EQ(sheet.jumps.text, "3 jumps");
    EXPECT_EQ(sheet.distance.text, "12345 PC");  // never grouped
    EXPECT_EQ(sheet.duration.text, "8w 4d");
    ASSERT_TRUE(sheet.ship);
    EXPECT_EQ(sheet.ship->symbol, "ferry.fill");
    EXPECT_EQ(sheet.ship->text, "Empress Marava");
    // A plan with a ship name shows the ship in place of the jump, scoop and thrust inputs.
    EXPECT_TRUE(sheet.inputs.empty());
    EXPECT_EQ(sheet.costLines, (std::vector<std::string>{"Fuel: Cr1200", "Upkeep (2 periods): Cr1234567"}));
    EXPECT_EQ(details(sheet),
              (std::vector<std::string>{
                  "location.circle.fill | A  \u00B7  00-0101 | Start \u2014 fuel: No fuel | 1 PC \u00B7 jump 6d 6h \u00B7 "
                  "maneuver \u2014",
                  "circle.fill | B  \u00B7  00-0102 | Stop 1 \u2014 refuel: Unrefined (starport) (3h 0m) \u00B7 Cr1200 | 1 PC "
                  "\u00B7 jump 6d 6h \u00B7 maneuver 1m",
                  // Nothing bought: the time reads "—" and no price follows.
                  "circle.fill | C  \u00B7  00-0103 | Stop 2 \u2014 refuel: Refined (starport) (\u2014) | 1 PC \u00B7 jump "
                  "514d 9h \u00B7 maneuver 2m",
                  "flag.checkered | D  \u00B7  00-0104 | Destination \u2014 fuel: Gas-giant skim | ",
              }));
    EXPECT_TRUE(sheet.stops[0].detailWarns);
    EXPECT_FALSE(sheet.stops[1].detailWarns);
    EXPECT_FALSE(sheet.stops[3].detailWarns);
}

// The two lines follow different rules. Fuel needs a cost of at least 1, so 0 and -40 give no
// line; upkeep needs at least one period and a known cost, so even Cr0 and Cr-7 are shown.
TEST(RoutePlanSheet, CostLines) {
    const struct {
        const char* name;
        std::optional<std::int64_t> fuel;
        std::int64_t periods;
        std::optional<std::int64_t> upkeep;
        std::vector<std::string> lines;
    } cases[] = {
        {"nothing to pay", 0, 0, 0, {}},
        {"fuel alone", 1, 0, 0, {"Fuel: Cr1"}},
        {"one period", 0, 1, 5'000, {"Upkeep (1 period): Cr5000"}},
        {"a period that costs nothing", 0, 3, 0, {"Upkeep (3 periods): Cr0"}},
        {"costs that do not fit", std::nullopt, 2, std::nullopt, {}},
        {"a negative price from a design", -40, 1, -7, {"Upkeep (1 period): Cr-7"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RoutePlan plan;
        plan.totalFuelCostCredits = c.fuel;
        plan.upkeepPeriods = c.periods;
        plan.upkeepCostCredits = c.upkeep;
        EXPECT_EQ(fuelAndUpkeepLines(plan), c.lines);
    }
}

TEST(RoutePlanSheet, ThrustInTheUsersLocale) {
    const struct {
        const char* locale;
        double thrust;
        const char* text;
    } cases[] = {
        {"en_US", 2, "2G"},
        {"en_US", 0.125, "0.125G"},
        {"en_US", 1.23456, "1.235G"},  // at most three fraction digits
        {"en_US", 12'345.5, "12,345.5G"},
        {"de_DE", 1.5, "1,5G"},
        {"fr_FR", 0.5, "0,5G"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        // thrustText takes no locale argument, so it must be set before each call.
        TextServices::setLocale(c.locale);
        EXPECT_EQ(thrustText(c.thrust), c.text);
    }
    // The locale outlives the test, and later texts expect English formatting.
    TextServices::setLocale("en_US");
}

}  // namespace
}  // namespace orv
