// How a found route is timed and costed: generic stops by what they offer, a ship's refuelling,
// refining and purchases as its tanks run down, the upkeep of whole 28-day periods, and inputs
// from files that would overflow a number.

#include "core/travel/tools/RoutePlanner.h"

#include "core/campaign/Campaign.h"
#include "core/ships/model/SavedShipDesign.h"
#include "core/travel/OrbitalDistance.h"
#include "core/travel/RoutePlanSheet.h"
#include "core/travel/TravelTime.h"
#include "core/universe/VelmariUniverse.h"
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

// A line of systems down column 1, one hex apart, from row 1.
RouteRequest lineRequest(const std::vector<std::pair<std::string, Offers>>& line, std::int64_t rating,
                         bool sizedMainWorlds = false) {
    RouteRequest request;
    std::vector<HexData> hexes;
    std::int64_t row = 1;
    for (const auto& [name, offers] : line)
        hexes.push_back(systemAt(hexAt(1, row++), name, offers, sizedMainWorlds));
    request.systems = systemsOf(std::move(hexes));
    request.start = hexAt(1, 1);
    // The loop leaves row one past the last system: five systems occupy rows 1 to 5 and row ends
    // at 6, so the destination is row 5.
    request.end = hexAt(1, row - 1);
    request.jumpRating = rating;
    request.thrustG = 1;
    return request;
}

TEST(RouteTiming, AGenericRouteStopsAsLongAsItsFuelTakes) {
    RouteRequest request = lineRequest({{"Start", Offers::refined},
                                        {"Port", Offers::unrefined},
                                        {"Giant", Offers::gasGiant},
                                        {"Wet", Offers::water},
                                        {"End", Offers::nothing}},
                                       1, true);
    // Needed for the route to exist at all: at rating 1 the line cannot bypass Giant, which counts
    // as a fuel stop only with scoops.
    request.canScoop = true;
    request.thrustG = 2;
    request.shipName = "Ignored";  // a name without a ship is not kept
    ScriptedRandom dice;
    // A jump lasts 148 hours plus the scripted roll, in order of travel: 6, 36, 21 and 10 give the
    // 154, 184, 169 and 158 hours expected below.
    script(dice, jumpDice(6));
    script(dice, jumpDice(36));
    script(dice, jumpDice(21));
    script(dice, jumpDice(10));
    const auto plan = RoutePlanner::plan(request);
    ASSERT_TRUE(plan);
    // No roll is left over, so a generic route draws dice for its jumps and its refuelling times
    // are fixed.
    EXPECT_EQ(dice.remainingInts(), 0u);

    // Each sized main world at 10 AU: its own 1,287,475.2 km; the giant's own 14,484,096 km.
    const double maneuver = flipAndBurnSeconds(1'287'475.2, 2);
    // The flight to the giant is separate from the one to the main world. It is counted in the
    // refuelling time of that stop, once out and once back, and not in the legs.
    const double giantFlight = flipAndBurnSeconds(14'484'096, 2);
    const double hours[] = {154, 184, 169, 158};
    ASSERT_EQ(plan->legs.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(plan->legs[i].from, hexAt(1, static_cast<std::int64_t>(i) + 1));
        EXPECT_EQ(plan->legs[i].to, hexAt(1, static_cast<std::int64_t>(i) + 2));
        EXPECT_EQ(plan->legs[i].distanceLY, 1);
        EXPECT_EQ(plan->legs[i].jumpSeconds, hours[i] * 3600);
        EXPECT_NEAR(plan->legs[i].departManeuverSeconds, maneuver, 1e-6);
        EXPECT_NEAR(plan->legs[i].arriveManeuverSeconds, maneuver, 1e-6);
    }
    // A starport with unrefined fuel takes 6 hours, a gas giant 6 hours plus the two flights, and
    // water 4 hours. The refined port at the start and the dry end add nothing.
    const struct {
        FuelSource source;
        double refuel;
    } stops[] = {{FuelSource::refinedStarport, 0},
                 {FuelSource::unrefinedStarport, 21'600},
                 {FuelSource::gasGiant, 21'600 + 2 * giantFlight},
                 {FuelSource::water, 14'400},
                 {FuelSource::none, 0}};
    ASSERT_EQ(plan->stops.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(plan->stops[i].fuelSource, stops[i].source);
        EXPECT_NEAR(plan->stops[i].refuelSeconds, stops[i].refuel, 1e-6);
        EXPECT_EQ(plan->stops[i].fuelCostCredits, 0);
        EXPECT_EQ(plan->stops[i].processingSeconds, 0);
    }
    EXPECT_EQ(plan->totalJumps, 4);
    EXPECT_EQ(plan->totalDistanceLY, 4);
    // The jumps come to 665 hours. Four legs with a departure and an arrival each make 8
    // manoeuvres, and the fixed refuelling is 21,600 + 21,600 + 14,400 = 57,600 seconds.
    EXPECT_NEAR(plan->totalSeconds, (154 + 184 + 169 + 158) * 3600.0 + 8 * maneuver + 57'600 + 2 * giantFlight, 1e-6);
    EXPECT_EQ(plan->jumpRating, 1);
    EXPECT_TRUE(plan->canScoop);
    EXPECT_EQ(plan->thrustG, 2);
    EXPECT_EQ(plan->shipName, std::nullopt);
    EXPECT_EQ(plan->totalFuelCostCredits, 0);
    // Jumps and fixed refuelling alone take 2,451,600 seconds, more than the 2,419,200 of a 28-day
    // period, so the zero comes from having no ship to keep up and not from a short trip.
    EXPECT_EQ(plan->upkeepPeriods, 0);
    EXPECT_EQ(plan->upkeepCostCredits, 0);
}

// Traces the fuel over three jumps: 20 tons at Start, 10 on reaching Dry, none on reaching Depot,
// then 20 again after refuelling. A ship may thus pass a system without fuel, which a generic
// route may not do.
TEST(RouteTiming, AShipCarriesItsFuelThroughASystemWithout) {
    // 10 tons a parsec, a 10-ton main tank and 10 tons of collapsible tanks.
    ShipDesign ship = jumpShip(100, 1);
    ship.collapsibleFuelTankCapacityTons = 10;
    RouteRequest request = lineRequest(
        {{"Start", Offers::refined}, {"Dry", Offers::nothing}, {"Depot", Offers::unrefined}, {"End", Offers::refined}}, 1);
    request.ship = ship;
    request.shipName = "Beowulf";

    ScriptedRandom dice;
    dice.ints({4});  // the refuelling at Depot comes first, then the jumps
    scriptJumps(dice, 3, 20);
    const auto plan = RoutePlanner::plan(request);
    ASSERT_TRUE(plan);
    EXPECT_EQ(dice.remainingInts(), 0u);
    ASSERT_EQ(plan->stops.size(), 4u);
    // Nothing is bought at the start, at Dry (no fuel) or at the end; at Depot the 10 auxiliary
    // tons and the empty main tank's 10, at Cr100.
    const std::optional<std::int64_t> costs[] = {0, 0, 2'000, 0};
    // The whole capacity of 20 tons is filled at Depot, so the scripted 4 counts in full: 4 hours,
    // or 14,400 seconds.
    const double refuel[] = {0, 0, 20.0 / 20 * 4 * 3600, 0};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(plan->stops[i].fuelCostCredits, costs[i]);
        EXPECT_EQ(plan->stops[i].refuelSeconds, refuel[i]);
        EXPECT_EQ(plan->stops[i].processingSeconds, 0);  // no fuel processor
    }
    EXPECT_EQ(plan->totalFuelCostCredits, 2'000);
    EXPECT_EQ(plan->shipName, "Beowulf");
    EXPECT_EQ(plan->totalSeconds, 3 * 168 * 3600.0 + 14'400);  // belts only: no manoeuvres

    // Without the collapsible tanks the jump on from Dry cannot be made.
    request.ship->collapsibleFuelTankCapacityTons = 0;
    // With the main tank alone the ship reaches Dry empty, and at rating 1 no other system leads
    // on.
    EXPECT_FALSE(RoutePlanner::plan(request));
}

// Each case flies start, stop and end in two equal jumps and looks only at the middle stop. Where
// the ship burns fuel it arrives with its tanks empty and fills them completely, so 15, 20 and 80
// tons take the same 3 hours for a roll of 3.
TEST(RouteTiming, WhatAShipBuysAndRefinesAtOneStop) {
    const auto standard150 = jumpShip(150, 1);
    ShipDesign dispersed150 = jumpShip(150, 1);
    dispersed150.configuration = HullConfiguration::dispersedStructure;
    // The two days of refining follow from these numbers: 80 tons through 2 tons of processor is
    // 40 tons for each processor ton, at 20 a day.
    ShipDesign processor80 = jumpShip(400, 2);  // 80 tons, 40 a parsec
    processor80.fuelProcessorTonnage = 2;
    processor80.hasFuelScoop = true;
    ShipDesign noDrive = jumpShip(100, 1);
    noDrive.hasJumpDrive = false;

    const double slowFlight = flipAndBurnSeconds(1'287'475.2, 0.0001);  // longer than two days
    const struct {
        const char* name;
        ShipDesign ship;
        Offers stop;
        // Doubles as the jump rating, so the end, at twice this distance, cannot be reached in one
        // jump and the middle system has to be a stop.
        std::int64_t hexesApart;  // between the start, the stop and the end
        double thrust;
        // Unsized worlds need no manoeuvre, which leaves the refining time as the whole departure.
        // Only the last case sets this, to have a flight to compare with the refining.
        bool sized;
        std::optional<std::int64_t> cost;
        double refuel;      // at the stop
        double processing;  // at the stop
        // Refining goes on during the flight out, so the departure is the longer of the two and
        // not their sum: 172,800 seconds against no flight, but slowFlight when that is longer.
        double departure;   // of the leg leaving it
    } cases[] = {
        {"a standard 150-ton hull: 15 tons at Cr500", standard150, Offers::refined, 1, 1, false, 7'500, 3 * 3600, 0, 0},
        {"a dispersed 150-ton hull counts as 200: 20 tons", dispersed150, Offers::refined, 1, 1, false, 10'000, 3 * 3600, 0,
         0},
        {"no jump drive: no fuel burnt, none bought", noDrive, Offers::refined, 1, 1, false, 0, 0, 0, 0},
        {"80 unrefined tons through a 2-ton processor: two days", processor80, Offers::unrefined, 2, 1, false, 8'000,
         3 * 3600, 172'800, 172'800},
        {"refined fuel needs no processing", processor80, Offers::refined, 2, 1, false, 40'000, 3 * 3600, 0, 0},
        {"skimmed fuel is free and refined", processor80, Offers::gasGiant, 2, 1, false, 0, 3 * 3600, 172'800, 172'800},
        {"a flight out longer than the refining", processor80, Offers::unrefined, 2, 0.0001, true, 8'000, 3 * 3600,
         172'800, slowFlight},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RouteRequest request;
        request.systems = systemsOf({systemAt(hexAt(1, 1), "Start", Offers::refined, c.sized),
                                     systemAt(hexAt(1, 1 + c.hexesApart), "Stop", c.stop, c.sized),
                                     systemAt(hexAt(1, 1 + 2 * c.hexesApart), "End", Offers::nothing, c.sized)});
        request.start = hexAt(1, 1);
        request.end = hexAt(1, 1 + 2 * c.hexesApart);
        request.jumpRating = c.hexesApart;
        request.canScoop = c.ship.hasFuelScoop;
        request.thrustG = c.thrust;
        request.ship = c.ship;
        ScriptedRandom dice;
        // A ship that takes on no fuel rolls no refuelling die. Scripting one regardless would
        // leave it unused and fail the remainingInts check.
        if (c.refuel > 0)
            dice.ints({3});
        scriptJumps(dice, 2, 20);
        const auto plan = RoutePlanner::plan(request);
        ASSERT_TRUE(plan);
        EXPECT_EQ(dice.remainingInts(), 0u);
        const RouteStop& stop = plan->stops[1];
        EXPECT_EQ(stop.fuelCostCredits, c.cost);
        EXPECT_EQ(stop.refuelSeconds, c.refuel);
        EXPECT_EQ(stop.processingSeconds, c.processing);
        EXPECT_NEAR(plan->legs[1].departManeuverSeconds, c.departure, 1e-6);
        // The total equals the cost at the middle stop, so nothing was charged at the start or the
        // end.
        EXPECT_EQ(plan->totalFuelCostCredits, c.cost);
    }
}

// A ship without a jump drive on a line of refined ports, so no die but the jumps' is rolled;
// each jump takes `hours` (154 to 184) and the belts need no manoeuvre.
std::optional<RoutePlan> upkeepTrip(std::size_t jumps, std::int64_t hours, const ShipDesign& ship,
                                    std::optional<std::int64_t> npcSalaries) {
    std::vector<std::pair<std::string, Offers>> line;
    // Runs to jumps inclusive because a trip of n jumps touches n + 1 ports.
    for (std::size_t i = 0; i <= jumps; ++i)
        line.emplace_back("P" + std::to_string(i), Offers::refined);
    RouteRequest request = lineRequest(line, 1);
    request.ship = ship;
    request.npcSalaries = npcSalaries;
    ScriptedRandom dice;
    // Takes off the fixed 148 hours to get the roll: 168 hours needs a 20.
    scriptJumps(dice, jumps, hours - 148);
    return RoutePlanner::plan(request);
}

// Only completed 28-day periods are charged, and one that ends exactly on arrival counts: 8 x 168
// hours is 56 days and gives 2, while 8 x 167 is 8 hours short and gives 1. A period costs
// salaries, price / 13,000 and life support, and rounding comes after multiplying by the periods.
TEST(RouteTiming, UpkeepOfWholePeriods) {
    ShipDesign ship = jumpShip(200, 1);
    // Without a drive no fuel is burnt or taken on, so the trip lasts exactly jumps x hours and
    // can be placed right on a period boundary.
    ship.hasJumpDrive = false;
    ShipDesign discounted = ship;
    discounted.applyTenPercentDiscount = true;
    // Taken from the ship without the discount; the discounted case applies 0.9 to this price
    // only, leaving salaries and life support whole.
    const double price = ship.totalCost();
    const double lifeSupport = ship.monthlyLifeSupportCost();
    // With a price of 0 the discounted and the full case would expect the same cost and prove
    // nothing.
    ASSERT_GT(price, 0);

    const struct {
        const char* name;
        std::size_t jumps;
        std::int64_t hours;
        const ShipDesign& ship;
        std::int64_t periods;
        std::optional<std::int64_t> cost;
    } cases[] = {
        {"27 days: no period", 4, 162, ship, 0, 0},
        {"56 days: two periods", 8, 168, ship, 2, std::llround((1'500 + (price / 13'000 + lifeSupport)) * 2)},
        {"the 10% discount", 8, 168, discounted, 2, std::llround((1'500 + (price * 0.9 / 13'000 + lifeSupport)) * 2)},
        {"a little short of 56 days", 8, 167, ship, 1, std::llround(1'500 + (price / 13'000 + lifeSupport))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto plan = upkeepTrip(c.jumps, c.hours, c.ship, 1'500);
        ASSERT_TRUE(plan);
        EXPECT_EQ(plan->upkeepPeriods, c.periods);
        EXPECT_EQ(plan->upkeepCostCredits, c.cost);
    }
}

// The sum is 1,200 + 800 = 2,000. The player character's 5,000 is left out although he is on the
// roster, and the random id, which matches no traveller, adds nothing.
TEST(RouteTiming, OnlyTheRostersNpcsDrawASalary) {
    auto universe = VelmariUniverse::make();
    const auto traveller = [&](bool npc, std::int64_t salary) {
        Traveller t;
        t.npc = npc;
        t.salary = salary;
        universe->insert(t);
        return t.id;
    };
    const Uuid pc = traveller(false, 5'000);
    const Uuid pilot = traveller(true, 1'200);
    const Uuid steward = traveller(true, 800);
    traveller(true, 10'000);  // not on the roster
    Traveller again;
    again.id = pilot;  // a second record with the pilot's id: the first counts
    again.npc = true;
    again.salary = 99'999;
    // Inserted after the pilot's own record. If the later one counted, the sum would be 99,999 +
    // 800 = 100,799.
    universe->insert(again);

    Campaign campaign;
    for (const Uuid& id : {pc, pilot, steward, Uuid::random()})
        campaign.players.push_back(CampaignPlayer{"", id});
    EXPECT_EQ(rosterNpcSalaries(*universe, &campaign), 2'000);
    EXPECT_EQ(rosterNpcSalaries(*universe, nullptr), 0);

    const Uuid rich = traveller(true, std::numeric_limits<std::int64_t>::max());
    campaign.players.push_back(CampaignPlayer{"", rich});
    // Adding the largest 64-bit value to 2,000 would overflow, so the result is no value and not a
    // wrapped number.
    EXPECT_EQ(rosterNpcSalaries(*universe, &campaign), std::nullopt);
}

// flyShip copies rating, scoops, thrust, name and design from the saved ship into the request. The
// configuration name serves until the ship has a name of its own.
TEST(RouteTiming, ASavedShipFliesAtItsOwnRatings) {
    SavedShipDesign saved;
    saved.configurationName = "Far Trader";
    saved.design = jumpShip(200, 2);
    saved.design.hasFuelScoop = true;
    saved.design.manoeuvreDriveRating = 3;
    saved.design.highGuard.hasConcealedManoeuvreDrive = true;
    RouteRequest request;
    flyShip(request, saved, 700);
    EXPECT_EQ(request.jumpRating, 2);
    EXPECT_TRUE(request.canScoop);
    EXPECT_EQ(request.thrustG, 1);  // 3 halved by whole-number division
    EXPECT_EQ(request.shipName, "Far Trader");
    EXPECT_EQ(request.npcSalaries, 700);
    ASSERT_TRUE(request.ship);
    EXPECT_EQ(request.ship->tonnage, 200);

    saved.shipName = "Empress Marava";
    saved.design.highGuard.hasConcealedManoeuvreDrive = false;
    // Reuses the same request, so thrust and name from the first call must be overwritten.
    flyShip(request, saved, std::nullopt);
    EXPECT_EQ(request.thrustG, 3);
    EXPECT_EQ(request.shipName, "Empress Marava");
}

}  // namespace
}  // namespace orv
