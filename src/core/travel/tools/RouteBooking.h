#pragma once
// What the route planner's buttons do with a plan: book it into the selected campaign (its time
// onto the clock, its fuel and upkeep out of the common credits, its destination as the location)
// or record its legs as a faction's rutters. Each returns the line the screen shows, or none when
// there was nothing to act on.

#include "core/travel/RoutePlan.h"
#include "core/travel/Rutter.h"
#include "core/util/Uuid.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orv {

class Gamemastering;
class VelmariUniverse;

enum class RouteAction { addTime, payFuel, payUpkeep, setLocation };

struct RouteActionButton {
    RouteAction action;
    std::string label;   // "Pay Fuel (Cr1200)"
    std::string symbol;
    friend bool operator==(const RouteActionButton&, const RouteActionButton&) = default;
};

// The buttons under a plan, left to right: always Add Time; Pay Fuel and Pay Salaries & Upkeep
// for a cost of 1 or more; Set Location while the destination's hex is in the universe.
std::vector<RouteActionButton> routeActionButtons(const RoutePlan& plan, const VelmariUniverse& universe);

// Moves the selected campaign's date on by the plan's minutes (rounded half away from zero) and
// saves the list: "Added 1w 2d 5h to the campaign clock.".
std::optional<std::string> addRouteTime(Gamemastering& campaigns, const RoutePlan& plan);
// Takes the fuel cost (or the upkeep) from the common credits, which may go negative; an amount
// that would leave the 64-bit range pays nothing and says so.
std::optional<std::string> payRouteFuel(Gamemastering& campaigns, const RoutePlan& plan);
std::optional<std::string> payRouteUpkeep(Gamemastering& campaigns, const RoutePlan& plan);
// Sets the campaign's hex to the destination as the universe holds it now, and its orbits and
// star to the main world's (none, none and 0 without one). None when the hex is gone.
std::optional<std::string> setRouteLocation(Gamemastering& campaigns, const RoutePlan& plan,
                                            const VelmariUniverse& universe);
std::optional<std::string> performRouteAction(RouteAction action, Gamemastering& campaigns, const RoutePlan& plan,
                                              const VelmariUniverse& universe);

// One rutter per leg, appended in one edit of the universe (one notification, one save); the
// count made. None, and nothing written, when `faction` names no faction of the universe.
std::optional<std::int64_t> createRouteRutters(VelmariUniverse& universe, const RoutePlan& plan, const Uuid& faction,
                                               RutterAge age);

}  // namespace orv
