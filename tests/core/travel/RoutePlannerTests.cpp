/*
 * Checks RoutePlanner::plan from two sides: the requests for which it must give no plan, and the
 * systems a generic route passes through when it does give one. Both tests are tables of cases run
 * in a loop, with hexes built by the route fixtures and turned into requests by genericRequest.
 * The dice are not passed to plan, so a ScriptedRandom has to be in scope, with its rolls
 * scripted, before plan is called. Times and costs are not compared here, only whether a plan
 * exists and the names of its stops.
 */
#include "core/travel/tools/RoutePlanner.h"

#include "core/campaign/Campaign.h"
#include "core/ships/model/SavedShipDesign.h"
#include "core/travel/OrbitalDistance.h"
#include "core/travel/RoutePlanSheet.h"
#include "core/travel/TravelGeometry.h"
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
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Lists the stops in travel order with both ends included, so one comparison covers both the
// choice of systems and their order.
std::vector<std::string> stopNames(const RoutePlan& plan) {
    std::vector<std::string> names;
    for (const RouteStop& stop : plan.stops)
        names.push_back(stop.systemName);
    return names;
}

// Leaves the ship unset, which makes the route generic: stops are judged by what they offer and
// not by what is left in a tank. Thrust is 1 because a thrust of 0 or less is refused.
RouteRequest genericRequest(std::vector<HexData> hexes, GalacticCoordinates from, GalacticCoordinates to,
                            std::int64_t rating, bool canScoop = false) {
    RouteRequest request;
    request.systems = systemsOf(std::move(hexes));
    request.start = from;
    request.end = to;
    request.jumpRating = rating;
    request.canScoop = canScoop;
    request.thrustG = 1;
    return request;
}

// The one-label rule on a ship route (rating 2, a 30-ton tank burning 10 tons a parsec, no
// auxiliary tanks): "Dry" is first reached straight from the start with 10 tons left, which is
// too little for the 2 parsecs on to "Depot", the only way to the destination. Reached through
// "Near" instead it would have 20 tons; that arrival is as many jumps and longer, so it never
// replaces the first.
RouteRequest missedShipRoute() {
    RouteRequest request = genericRequest(
        {systemAt(hexAt(5, 5), "Start", Offers::refined), systemAt(hexAt(3, 3), "Depot", Offers::refined),
         systemAt(hexAt(3, 6), "Near", Offers::refined), systemAt(hexAt(3, 5), "Dry", Offers::nothing),
         systemAt(hexAt(5, 2), "End", Offers::refined)},
        hexAt(5, 5), hexAt(5, 2), 2);
    // The tank is sized for 3 parsecs while the request allows jumps of 2, so a full jump leaves
    // some fuel over: 30 - 2 x 10 = 10 tons.
    request.ship = jumpShip(100, 3);
    return request;
}

TEST(RoutePlanner, NoPlanWhenNoneCanBeMade) {
    const auto line = [] {
        return std::vector<HexData>{systemAt(hexAt(1, 1), "A", Offers::refined), systemAt(hexAt(1, 2), "B", Offers::refined),
                                    systemAt(hexAt(1, 3), "C", Offers::refined)};
    };
    struct Case {
        const char* name;
        RouteRequest request;
        bool cancelled = false;
    };
    std::vector<Case> cases;
    // Each case added here starts from a request that can be planned, A to B to C at rating 1, and
    // change spoils it in one respect, so a missing plan can be put down to that change.
    const auto add = [&](const char* name, auto change, bool cancelled = false) {
        RouteRequest request = genericRequest(line(), hexAt(1, 1), hexAt(1, 3), 1);
        change(request);
        cases.push_back({name, std::move(request), cancelled});
    };
    add("a jump rating of 0", [](RouteRequest& r) { r.jumpRating = 0; });
    add("a negative jump rating", [](RouteRequest& r) { r.jumpRating = -3; });
    add("a thrust of 0", [](RouteRequest& r) { r.thrustG = 0; });
    add("a negative thrust", [](RouteRequest& r) { r.thrustG = -1; });
    // Ordered comparisons with NaN are false, so a test such as thrustG <= 0 would not catch this
    // value by itself.
    add("a thrust that is not a number", [](RouteRequest& r) { r.thrustG = kNaN; });
    add("no systems", [](RouteRequest& r) { r.systems = {}; });
    add("no system at the start", [](RouteRequest& r) { r.start = hexAt(2, 1); });
    add("no system at the end", [](RouteRequest& r) { r.end = hexAt(1, 4); });
    add("the same system at both ends", [](RouteRequest& r) { r.end = r.start; });
    // The two hexes are 8 apart in one column, the rating is 1 and no system lies between them.
    add("out of reach", [](RouteRequest& r) { r.end = hexAt(1, 9); r.systems = systemsOf({systemAt(hexAt(1, 1), "A", Offers::refined), systemAt(hexAt(1, 9), "Z", Offers::refined)}); });
    // A and C are 2 hexes apart at rating 1, so Dry is the only way across. Without a ship there
    // are no tanks to carry fuel through it, and a stop on the way must offer some.
    add("a generic route only through a system without fuel", [](RouteRequest& r) {
        r.systems = systemsOf({systemAt(hexAt(1, 1), "A", Offers::refined), systemAt(hexAt(1, 2), "Dry", Offers::nothing),
                               systemAt(hexAt(1, 3), "C", Offers::refined)});
    });
    // The rating in the request decides here: having no jump drive does not excuse a rating of 0.
    add("a ship without a jump drive given rating 0", [](RouteRequest& r) {
        ShipDesign drifter = jumpShip(100, 1);
        drifter.hasJumpDrive = false;
        r.ship = drifter;
        r.jumpRating = 0;
    });
    // The request itself stays plannable, so only the cancelled token can prevent the plan.
    add("cancelled", [](RouteRequest&) {}, true);
    cases.push_back({"a fuel-feasible ship route the one-label rule misses", missedShipRoute()});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CancelToken cancel;
        if (c.cancelled)
            cancel.cancel();
        ScriptedRandom noDice;  // nothing is rolled without a plan
        EXPECT_FALSE(RoutePlanner::plan(c.request, cancel).has_value());
    }
}

TEST(RoutePlanner, WhichSystemsAGenericRouteGoesThrough) {
    using Names = std::vector<std::string>;
    const struct Case {
        const char* name;
        std::vector<HexData> hexes;
        GalacticCoordinates from, to;
        std::int64_t rating;
        bool canScoop;
        // Holds the stop names from start to end, or nullopt when no route may be found.
        std::optional<Names> expected;
    } cases[] = {
        {"ends without fuel are accepted",
         {systemAt(hexAt(1, 1), "Dry Start", Offers::nothing), systemAt(hexAt(1, 2), "Port", Offers::unrefined),
          systemAt(hexAt(1, 3), "Dry End", Offers::nothing)},
         hexAt(1, 1), hexAt(1, 3), 1, false, Names{"Dry Start", "Port", "Dry End"}},
        {"a base and a refuelling stop give fuel",
         {systemAt(hexAt(1, 1), "A", Offers::nothing), systemAt(hexAt(1, 2), "Base", Offers::base),
          systemAt(hexAt(1, 3), "C", Offers::nothing)},
         hexAt(1, 1), hexAt(1, 3), 1, false, Names{"A", "Base", "C"}},
        {"a gas giant without scoops is no stop",
         {systemAt(hexAt(1, 1), "A", Offers::refined), systemAt(hexAt(1, 2), "Giant", Offers::gasGiant),
          systemAt(hexAt(1, 3), "C", Offers::refined)},
         hexAt(1, 1), hexAt(1, 3), 1, false, std::nullopt},
        {"a gas giant with scoops is",
         {systemAt(hexAt(1, 1), "A", Offers::refined), systemAt(hexAt(1, 2), "Giant", Offers::gasGiant),
          systemAt(hexAt(1, 3), "C", Offers::refined)},
         hexAt(1, 1), hexAt(1, 3), 1, true, Names{"A", "Giant", "C"}},
        // Rating 3: "Off" makes 2 jumps of 6 hexes; "Close", "Far" 3 jumps of 5.
        {"fewer jumps beat a shorter route",
         {systemAt(hexAt(1, 2), "S", Offers::refined), systemAt(hexAt(3, 4), "Off", Offers::refined),
          systemAt(hexAt(5, 4), "Far", Offers::refined), systemAt(hexAt(2, 2), "Close", Offers::refined),
          systemAt(hexAt(6, 3), "T", Offers::refined)},
         hexAt(1, 2), hexAt(6, 3), 3, false, Names{"S", "Off", "T"}},
        // Two hexes between the ends, each one jump from both: the earlier listed is the last hop.
        {"equal routes: the earlier-listed last hop",
         {systemAt(hexAt(2, 2), "S", Offers::refined), systemAt(hexAt(4, 2), "T", Offers::refined),
          systemAt(hexAt(3, 2), "Upper", Offers::refined), systemAt(hexAt(3, 3), "Lower", Offers::refined)},
         hexAt(2, 2), hexAt(4, 2), 1, false, Names{"S", "Upper", "T"}},
        {"equal routes listed the other way",
         {systemAt(hexAt(2, 2), "S", Offers::refined), systemAt(hexAt(4, 2), "T", Offers::refined),
          systemAt(hexAt(3, 3), "Lower", Offers::refined), systemAt(hexAt(3, 2), "Upper", Offers::refined)},
         hexAt(2, 2), hexAt(4, 2), 1, false, Names{"S", "Lower", "T"}},
        // Two systems on each end's hex: the first listed is the end, and no jump joins two
        // systems of one hex.
        {"the first system on a hex is the end",
         {systemAt(hexAt(1, 3), "End", Offers::nothing), systemAt(hexAt(1, 1), "Start", Offers::refined),
          systemAt(hexAt(1, 3), "Twin End", Offers::refined), systemAt(hexAt(1, 1), "Twin Start", Offers::refined),
          systemAt(hexAt(1, 2), "Mid", Offers::refined)},
         hexAt(1, 1), hexAt(1, 3), 1, false, Names{"Start", "Mid", "End"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedRandom dice;
        // Scripts six jumps of 148 + 21 = 169 hours, more than the 2 jumps of each expected route.
        // Rolls left over are not checked in this test.
        scriptJumps(dice, 6, 21);
        const auto plan = RoutePlanner::plan(genericRequest(c.hexes, c.from, c.to, c.rating, c.canScoop));
        // Ends the test on a mismatch, so that expected holds a value whenever plan does and can
        // be dereferenced below.
        ASSERT_EQ(plan.has_value(), c.expected.has_value());
        if (plan) {
            EXPECT_EQ(stopNames(*plan), *c.expected);
        }
    }
}

}  // namespace
}  // namespace orv
