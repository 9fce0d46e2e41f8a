// Inputs from files and typed values at the limits: a plan comes back in bounded time and never
// shows or charges a figure that does not fit.

#include "core/travel/tools/RoutePlanner.h"

#include "core/model/HexLayout.h"
#include "core/travel/RoutePlanSheet.h"
#include "core/travel/TravelTime.h"
#include "RouteFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace orv {
namespace {

using namespace testing;

// A block of 64 × 64 hexes over four sectors (sector Y counts up the map, so the block's lower
// half is sector Y -1), every system a port except the ones `dry` picks.
SharedRecords<HexData> block(bool (*dry)(std::int64_t column, std::int64_t row)) {
    std::vector<HexData> hexes;
    for (std::int64_t column = 1; column <= 64; ++column) {
        for (std::int64_t row = 1; row <= 64; ++row) {
            GalacticCoordinates at{(column - 1) / 32, -((row - 1) / 40), (column - 1) % 32 + 1, (row - 1) % 40 + 1};
            hexes.push_back(systemAt(at, "S", dry(column, row) ? Offers::nothing : Offers::refined));
        }
    }
    return systemsOf(std::move(hexes));
}

TEST(RouteLimits, AHugeJumpRatingPlansInBoundedTime) {
    RouteRequest request;
    request.systems = block([](std::int64_t column, std::int64_t row) { return column % 4 == 0 && row % 3 == 0; });
    request.start = {0, 0, 1, 1};
    request.end = {1, -1, 32, 24};
    request.jumpRating = 1'000'000'000;
    request.thrustG = 1;
    ScriptedRandom dice;
    scriptJumps(dice, 1, 20);
    const auto generic = RoutePlanner::plan(request);
    ASSERT_TRUE(generic);
    EXPECT_EQ(generic->totalJumps, 1);

    // A ship whose tanks hold one parsec: every settled system looks at all the others.
    request.ship = jumpShip(100, 1);
    request.ship->jumpsCarried = 1;
    SeededRandom seeded(7);
    const auto ship = RoutePlanner::plan(request);
    ASSERT_TRUE(ship);
    EXPECT_EQ(ship->totalDistanceLY, HexLayout::distance(request.start, request.end));
    EXPECT_EQ(ship->totalJumps, ship->totalDistanceLY);
}

TEST(RouteLimits, ThrustsAtTheEndsOfADouble) {
    // A generic route through a gas giant: flights out to the jump points (1,287,475.2 km) and
    // out to the giant and back (14,484,096 km each way).
    RouteRequest request;
    request.systems = systemsOf({systemAt(hexAt(1, 1), "A", Offers::refined, true),
                                 systemAt(hexAt(1, 2), "Giant", Offers::gasGiant, true),
                                 systemAt(hexAt(1, 3), "B", Offers::refined, true)});
    request.start = hexAt(1, 1);
    request.end = hexAt(1, 3);
    request.jumpRating = 1;
    request.canScoop = true;

    const struct {
        const char* name;
        double thrust;
        const char* duration;
        const char* maneuver;
    } cases[] = {
        // The flights to the jump points take about 2.3e154 s, more minutes than 64 bits count:
        // the leg reads the most days a count of minutes holds. The giant's is beyond a double.
        {"1e-300 G", 1e-300, "\u2014", "6405119470038038d 18h"},
        // The acceleration overflows: no time at all.
        {"1e308 G", 1e308, "2w 6h", "\u2014"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        request.thrustG = c.thrust;
        ScriptedRandom dice;
        scriptJumps(dice, 2, 20);
        const auto plan = RoutePlanner::plan(request);
        ASSERT_TRUE(plan);
        const RoutePlanSheet sheet = routePlanSheet(*plan, false, [](const GalacticCoordinates&) { return std::string("X"); });
        EXPECT_EQ(sheet.duration.text, c.duration);
        EXPECT_EQ(sheet.stops[0].leg, std::string("1 LY \u00B7 jump 7d 0h \u00B7 maneuver ") + c.maneuver);
        EXPECT_TRUE(sheet.costLines.empty());
    }

    // A ship's trip that long has no number of periods, so it carries no upkeep cost.
    ShipDesign ship = jumpShip(100, 1);
    ship.hasJumpDrive = false;
    request.ship = ship;
    request.thrustG = 1e-300;
    ScriptedRandom dice;
    scriptJumps(dice, 2, 20);
    const auto plan = RoutePlanner::plan(request);
    ASSERT_TRUE(plan);
    EXPECT_TRUE(std::isfinite(plan->totalSeconds));
    EXPECT_EQ(plan->upkeepPeriods, 0);
    EXPECT_EQ(plan->upkeepCostCredits, std::nullopt);
    EXPECT_TRUE(fuelAndUpkeepLines(*plan).empty());
}

TEST(RouteLimits, CostsThatDoNotFitAreLeftOut) {
    const auto trip = [](const ShipDesign& ship, std::optional<std::int64_t> salaries, Offers stop) {
        RouteRequest request;
        request.systems = systemsOf({systemAt(hexAt(1, 1), "A", Offers::refined), systemAt(hexAt(1, 2), "B", stop),
                                     systemAt(hexAt(1, 3), "C", Offers::refined), systemAt(hexAt(1, 4), "D", Offers::refined),
                                     systemAt(hexAt(1, 5), "E", Offers::refined)});
        request.start = hexAt(1, 1);
        request.end = hexAt(1, 5);
        request.jumpRating = 1;
        request.thrustG = 1;
        request.ship = ship;
        request.npcSalaries = salaries;
        // Four jumps of a week: one period; a ship with a jump drive first refuels at B, C and D.
        ScriptedRandom dice;
        if (ship.hasJumpDrive)
            dice.ints({1, 1, 1});
        scriptJumps(dice, 4, 20);
        return RoutePlanner::plan(request);
    };
    ShipDesign huge = jumpShip(std::numeric_limits<std::int64_t>::max() / 4, 1);
    huge.hasJumpDrive = false;
    ShipDesign tanker = jumpShip(200'000'000'000'000'000, 1);  // 2e16 tons a parsec, at Cr500
    ShipDesign small = jumpShip(100, 1);
    small.hasJumpDrive = false;

    const struct {
        const char* name;
        ShipDesign ship;
        std::optional<std::int64_t> salaries;
        bool fuelFits;
        bool upkeepFits;
    } cases[] = {
        {"a hull whose maintenance is beyond 64 bits", huge, 0, true, false},
        {"salaries whose sum did not fit", small, std::nullopt, true, false},
        {"fuel at a price beyond 64 bits", tanker, 0, false, true},
        {"salaries that fit", small, 1'000, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto plan = trip(c.ship, c.salaries, Offers::refined);
        ASSERT_TRUE(plan);  // the route is shown in any case
        EXPECT_EQ(plan->totalFuelCostCredits.has_value(), c.fuelFits);
        EXPECT_EQ(plan->upkeepPeriods, 1);
        EXPECT_EQ(plan->upkeepCostCredits.has_value(), c.upkeepFits);
        std::size_t lines = 0;
        for (const std::string& line : fuelAndUpkeepLines(*plan)) {
            const bool fuel = line.rfind("Fuel: Cr", 0) == 0;
            EXPECT_TRUE(fuel ? c.fuelFits : c.upkeepFits) << line;
            ++lines;
        }
        // Every cost that fits and is 1 or more has its line.
        EXPECT_EQ(lines, static_cast<std::size_t>(c.upkeepFits) +
                             static_cast<std::size_t>(c.fuelFits && plan->totalFuelCostCredits.value_or(0) >= 1));
    }
}

}  // namespace
}  // namespace orv
