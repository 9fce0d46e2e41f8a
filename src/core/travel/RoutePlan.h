#pragma once
// A planned chain of jumps, timed and costed: what the route search returns, what the route
// planner and the route plan window show, and what the universe keeps in memory as its pinned
// route. A plain value; it does not follow later edits of the universe. Money is whole credits;
// a cost that does not fit in 64 bits is none, so nothing can show or charge a wrong figure.

#include "core/model/GalacticCoordinates.h"
#include "core/travel/FuelSource.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orv {

// One system of the route.
struct RouteStop {
    GalacticCoordinates coordinates;
    std::string systemName;  // "Unnamed System" for a system without a name
    FuelSource fuelSource = FuelSource::none;
    double refuelSeconds = 0;
    std::optional<std::int64_t> fuelCostCredits = 0;  // none when the price does not fit
    double processingSeconds = 0;  // refining the unrefined fuel taken on here
};

// One jump: leg i goes from stop i to stop i + 1.
struct RouteLeg {
    GalacticCoordinates from;
    GalacticCoordinates to;
    std::int64_t distanceLY = 0;  // hexes; shown as "PC" or "LY"
    double jumpSeconds = 0;
    // The flight out to the jump point, or on a ship route the refining at the departure stop
    // when that takes longer.
    double departManeuverSeconds = 0;
    double arriveManeuverSeconds = 0;
};

struct RoutePlan {
    std::vector<RouteStop> stops;  // the start first, the destination last; never fewer than two
    std::vector<RouteLeg> legs;    // one fewer than the stops
    std::int64_t totalJumps = 0;
    std::int64_t totalDistanceLY = 0;  // saturates rather than overflows
    double totalSeconds = 0;           // the legs' three times and the stops' refuelling
    // The inputs the plan was made with.
    std::int64_t jumpRating = 0;
    bool canScoop = false;
    double thrustG = 0;
    std::optional<std::string> shipName;  // a ship route's; none on a generic route
    // The stops' fuel costs; none when one of them, or their sum, does not fit.
    std::optional<std::int64_t> totalFuelCostCredits = 0;
    std::int64_t upkeepPeriods = 0;  // whole 28-day periods of the trip; 0 on a generic route
    // The upkeep of those periods; none when it does not fit.
    std::optional<std::int64_t> upkeepCostCredits = 0;
};

// The route planner's cost lines, also the route plan window's: "Fuel: Cr1200" when the fuel
// cost is 1 or more, "Upkeep (2 periods): Cr5000" when the trip lasts a period or more. A cost
// that does not fit gives no line. Plain digits, never grouped.
std::vector<std::string> fuelAndUpkeepLines(const RoutePlan& plan);

}  // namespace orv
