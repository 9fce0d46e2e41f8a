/*
 * Plans a route between two hexes and works out its times, fuel costs and upkeep. plan() finds
 * both ends in the request's systems, lets searchRoute() choose the path, then builds stops, hops
 * and legs from it and sums them. A request with a ship gets fuel bought by the ton and upkeep
 * through timeShipStops() and addUpkeep(); one without gets fixed stop times. flyShip() and
 * rosterNpcSalaries() prepare the ship's part of the request beforehand. Costs that cannot be
 * known or do not fit are carried as none, not as 0.
 */
#include "core/travel/tools/RoutePlanner.h"

#include "core/campaign/Campaign.h"
#include "core/model/Dice.h"
#include "core/model/HexLayout.h"
#include "core/model/RoundToInt64.h"
#include "core/ships/model/SavedShipDesign.h"
#include "core/travel/OrbitalDistance.h"
#include "core/travel/TravelGeometry.h"
#include "core/travel/TravelTime.h"
#include "core/travel/tools/HexNeighbourIndex.h"
#include "core/travel/tools/RouteSearch.h"
#include "core/universe/VelmariUniverse.h"
#include "core/util/CheckedMath.h"

#include <algorithm>
#include <cmath>

namespace orv {

namespace {

constexpr double kSecondsPerHour = 3600;
constexpr double kSecondsPerDay = 86'400;
constexpr double kUpkeepPeriodDays = 28;
constexpr double kStarportStopSeconds = 21'600;  // six hours at a starport, installation or gas giant
constexpr double kWaterStopSeconds = 14'400;     // four hours scooping water
constexpr double kProcessedTonsPerDay = 20;      // per ton of fuel processor
constexpr double kMaintenanceDivisor = 13'000;

// Whole credits, halves away from zero; none for a value no int64 holds (or not a number).
std::optional<std::int64_t> wholeCredits(double credits) {
    const double rounded = std::round(credits);
    // The upper bound is exclusive because 2^63 is a valid double but one more than the largest
    // int64. The negated test also turns away a NaN, for which both comparisons are false.
    if (!(rounded >= -9223372036854775808.0 && rounded < 9223372036854775808.0))
        return std::nullopt;
    return roundToInt64(credits);
}

// Returns the index the search uses for a hex; when coordinates occur twice, the first record
// counts.
std::optional<std::size_t> firstAt(const SharedRecords<HexData>& systems, const GalacticCoordinates& at) {
    for (std::size_t i = 0; i < systems.size(); ++i) {
        if (systems[i].coordinates == at)
            return i;
    }
    return std::nullopt;
}

RouteStop stopAt(const HexData& hex, FuelSource source) {
    RouteStop stop;
    stop.coordinates = hex.coordinates;
    stop.systemName = hex.starSystem.name.empty() ? "Unnamed System" : hex.starSystem.name;
    stop.fuelSource = source;
    return stop;
}

// Generic route: a fixed time at each stop between the ends, by what it offers.
double genericRefuelSeconds(const HexData& hex, FuelSource source, double thrustG) {
    switch (source) {
        case FuelSource::refinedStarport:
        case FuelSource::unrefinedStarport:
        case FuelSource::installation: return kStarportStopSeconds;
        case FuelSource::gasGiant:
            // The clearance is flown twice on top of the fixed stop: at 3,600 s each way, 21,600 +
            // 7,200 = 28,800 s.
            return kStarportStopSeconds + 2 * flipAndBurnSeconds(TravelGeometry::gasGiantClearance(hex), thrustG);
        case FuelSource::water: return kWaterStopSeconds;
        case FuelSource::none: break;
    }
    return 0;
}

// Ship route: what is bought at each stop, carrying the main tank and the auxiliary fuel used
// along the route as the search did.
void timeShipStops(RoutePlan& plan, const std::vector<std::int64_t>& hops, const ShipDesign& ship) {
    const RouteTanks tanks = RouteTanks::of(ship);
    const double capacity = tanks.auxiliary + tanks.main;
    double tank = tanks.main;
    double auxiliaryUsed = 0;
    // Needs at least one stop, or the subtraction would wrap around.
    const std::size_t last = plan.stops.size() - 1;
    for (std::size_t i = 0; i <= last; ++i) {
        RouteStop& stop = plan.stops[i];
        const bool hasFuel = stop.fuelSource != FuelSource::none;
        // The start, and a destination with fuel, count as full without a purchase, so no cost or
        // refuelling time is set for either.
        if (i == 0 || (i == last && hasFuel)) {
            tank = tanks.main;
            auxiliaryUsed = 0;
        } else if (i != last && hasFuel) {
            // With 40 t in the main tank and 20 t auxiliary, a hop of 50 t empties the main tank
            // and uses 10 t auxiliary. The next stop then buys 10 + 40 = 50 t, and a roll of 3
            // gives 50 / 60 * 3 = 2.5 hours.
            const double deficit = tanks.main - tank;
            const double tons = auxiliaryUsed + (deficit >= 0 ? deficit : 0);
            if (tons > 0) {
                stop.fuelCostCredits = wholeCredits(tons * static_cast<double>(fuelPricePerTon(stop.fuelSource)));
                if (capacity > 0)
                    stop.refuelSeconds = tons / capacity * static_cast<double>(Dice::d6()) * kSecondsPerHour;
                // Fuel other than refined takes processing time when the ship has processors: 50 t
                // through 5 t of them is 50 / (20 * 5) = half a day, or 43,200 s.
                if (stop.fuelSource != FuelSource::refinedStarport && ship.fuelProcessorTonnage > 0)
                    stop.processingSeconds = tons / (kProcessedTonsPerDay * static_cast<double>(ship.fuelProcessorTonnage)) *
                                             24 * kSecondsPerHour;
            }
            tank = tanks.main;
            auxiliaryUsed = 0;
        }
        // There is one hop fewer than there are stops, so the last stop must not read hops[i].
        if (i == last)
            break;
        const double need = ship.jumpFuelForDistance(hops[i]);
        // The main tank is drained first and the remainder is booked as auxiliary fuel, to be
        // replaced at the next stop that has fuel.
        const double fromTank = std::min(need, tank);
        tank -= fromTank;
        auxiliaryUsed += need - fromTank;
    }
}

void addUpkeep(RoutePlan& plan, const ShipDesign& ship, std::optional<std::int64_t> npcSalaries) {
    // Only full periods are charged: 27 days make 0 and 60 days make 2.
    const double periods = std::trunc(plan.totalSeconds / kSecondsPerDay / kUpkeepPeriodDays);
    plan.upkeepPeriods = 0;
    plan.upkeepCostCredits = 0;
    // Also true for a NaN, and it must come before the cast below, which is undefined for a value
    // int64 cannot hold.
    if (!(periods < 9223372036854775808.0)) {
        plan.upkeepCostCredits = std::nullopt;  // a trip without end, or longer than any count
        return;
    }
    if (periods < 1)
        return;
    plan.upkeepPeriods = static_cast<std::int64_t>(periods);
    // The period count is kept though the cost is unknown. A trip shorter than one period has
    // already returned with a cost of 0, whatever the salaries.
    if (!npcSalaries) {
        plan.upkeepCostCredits = std::nullopt;
        return;
    }
    const double price = ship.applyTenPercentDiscount ? ship.totalCost() * 0.9 : ship.totalCost();
    // A price of 130,000,000 gives 10,000 per period.
    const double maintenance = price / kMaintenanceDivisor;
    const double perPeriod = static_cast<double>(*npcSalaries) + (maintenance + ship.monthlyLifeSupportCost());
    plan.upkeepCostCredits = wholeCredits(perPeriod * periods);
}

}  // namespace

std::optional<std::int64_t> rosterNpcSalaries(const VelmariUniverse& universe, const Campaign* campaign) {
    std::optional<std::int64_t> total = 0;
    if (!campaign)
        return total;
    for (const CampaignPlayer& player : campaign->players) {
        const Traveller* traveller = universe.find<Traveller>(player.travellerID);
        // Once a sum overflows, `total` is none and stays so, because the last condition stops
        // further adding. Players whose traveller is not found are skipped.
        if (traveller && traveller->npc && total)
            total = checkedAdd(*total, traveller->salary);
    }
    return total;
}

void flyShip(RouteRequest& request, const SavedShipDesign& saved, std::optional<std::int64_t> npcSalaries) {
    const ShipDesign& design = saved.design;
    request.jumpRating = design.jumpDriveRating;
    request.canScoop = design.hasFuelScoop;
    // The halved rating drops its fraction: 5 becomes 2, and 1 becomes 0, for which plan() returns
    // none.
    const std::int64_t thrust = design.highGuard.hasConcealedManoeuvreDrive ? design.manoeuvreDriveRating / 2
                                                                           : design.manoeuvreDriveRating;
    request.thrustG = static_cast<double>(thrust);
    request.ship = design;
    request.shipName = saved.displayName();
    request.npcSalaries = npcSalaries;
}

namespace RoutePlanner {

std::optional<RoutePlan> plan(const RouteRequest& request, const CancelToken& cancel) {
    // Written as a negation so that a NaN thrust is refused as well.
    if (request.jumpRating < 1 || !(request.thrustG > 0))
        return std::nullopt;
    const SharedRecords<HexData>& systems = request.systems;
    const auto start = firstAt(systems, request.start);
    const auto end = firstAt(systems, request.end);
    if (!start || !end || *start == *end)
        return std::nullopt;

    const ShipDesign* ship = request.ship ? &*request.ship : nullptr;
    const HexNeighbourIndex index(systems);
    // The same object serves the search and the stops below, so a stop names the source its hex
    // had during the search.
    FuelSources fuel(systems, request.canScoop);
    const auto found = searchRoute(index, fuel, {*start, *end, request.jumpRating, ship}, cancel);
    if (!found)
        return std::nullopt;
    const std::vector<std::size_t>& path = found->path;

    RoutePlan plan;
    plan.jumpRating = request.jumpRating;
    plan.canScoop = request.canScoop;
    plan.thrustG = request.thrustG;
    if (ship)
        plan.shipName = request.shipName;
    plan.stops.reserve(path.size());
    std::vector<double> departures;  // each stop's departure clearance, flown at the thrust
    departures.reserve(path.size());
    for (std::size_t position : path) {
        const HexData& hex = systems[position];
        plan.stops.push_back(stopAt(hex, fuel.at(position)));
        departures.push_back(flipAndBurnSeconds(TravelGeometry::departureClearance(hex), request.thrustG));
    }
    std::vector<std::int64_t> hops;
    // Start and end differ, so a path joining them has at least two entries and the subtraction
    // cannot wrap.
    hops.reserve(path.size() - 1);
    for (std::size_t i = 0; i + 1 < path.size(); ++i)
        hops.push_back(index.distance(path[i], path[i + 1]));

    // A ship's stops are worked out before its legs, a generic route's after: the dice fall in
    // that order.
    if (ship)
        timeShipStops(plan, hops, *ship);
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        RouteLeg leg;
        leg.from = plan.stops[i].coordinates;
        leg.to = plan.stops[i + 1].coordinates;
        leg.distanceLY = hops[i];
        leg.jumpSeconds = static_cast<double>(jumpHours()) * kSecondsPerHour;
        // Processing overlaps the flight out, so the longer of the two counts: 43,200 s of
        // processing against 18,000 s of flight gives 43,200. It is not added again in the totals.
        leg.departManeuverSeconds = std::max(departures[i], plan.stops[i].processingSeconds);
        // Arriving is reckoned as the same flight as leaving that stop.
        leg.arriveManeuverSeconds = departures[i + 1];
        plan.legs.push_back(leg);
    }
    if (!ship) {
        // Both ends are left out, since a generic route refuels only in between.
        for (std::size_t i = 1; i + 1 < path.size(); ++i)
            plan.stops[i].refuelSeconds =
                genericRefuelSeconds(systems[path[i]], plan.stops[i].fuelSource, request.thrustG);
    }

    plan.totalJumps = static_cast<std::int64_t>(plan.legs.size());
    double seconds = 0;
    for (const RouteLeg& leg : plan.legs) {
        // Saturating, so an extreme distance stays at the limit instead of overflowing.
        plan.totalDistanceLY = saturatingAdd(plan.totalDistanceLY, leg.distanceLY);
        seconds += leg.jumpSeconds + leg.departManeuverSeconds + leg.arriveManeuverSeconds;
    }
    std::optional<std::int64_t> fuelCost = 0;
    for (const RouteStop& stop : plan.stops) {
        seconds += stop.refuelSeconds;
        // One stop without a known cost, or a sum that overflows, makes the total none for good; a
        // partial sum would look like the full price.
        fuelCost = fuelCost && stop.fuelCostCredits ? checkedAdd(*fuelCost, *stop.fuelCostCredits) : std::nullopt;
    }
    plan.totalSeconds = seconds;
    plan.totalFuelCostCredits = fuelCost;
    // Has to follow the assignment of totalSeconds, from which the upkeep periods are counted.
    if (ship)
        addUpkeep(plan, *ship, request.npcSalaries);
    return plan;
}

}  // namespace RoutePlanner

}  // namespace orv
