#pragma once
// The route planner's engine: finds the route (RouteSearch.h), then times every jump, every
// in-system manoeuvre and every refuelling stop and, on a ship route, prices the fuel bought on
// the way and projects the ship's upkeep over the trip. The request is a value filled on the main
// thread, so the plan runs on a worker (TaskRunner, with the manager's whileOpen):
//
//     RouteRequest request{universe->data(), from, to, 2, true, 1.0};
//     flyShip(request, savedDesign, rosterNpcSalaries(*universe, campaign));  // a ship route
//     task_ = tasks.run([request](const CancelToken& cancel) { return RoutePlanner::plan(request, cancel); },
//                       [this](std::optional<RoutePlan> plan) { show(std::move(plan)); },
//                       manager.whileOpen(universe));
//
// Every die goes through Dice: each jump's length and, on a ship route, each refuelling time.

#include "core/model/GalacticCoordinates.h"
#include "core/model/HexData.h"
#include "core/ships/model/ShipDesign.h"
#include "core/travel/RoutePlan.h"
#include "core/util/SharedRecords.h"
#include "core/util/CancelToken.h"

#include <cstdint>
#include <optional>
#include <string>

namespace orv {

struct Campaign;
struct SavedShipDesign;
class VelmariUniverse;

struct RouteRequest {
    SharedRecords<HexData> systems;  // a copy of the universe's data(): a pointer per system
    GalacticCoordinates start;
    GalacticCoordinates end;
    std::int64_t jumpRating = 0;
    bool canScoop = false;
    double thrustG = 0;
    std::optional<ShipDesign> ship;       // none: a generic route
    std::optional<std::string> shipName;  // kept in the plan only with a ship
    // The roster's NPC salaries for a period (rosterNpcSalaries); none when their sum does not fit,
    // and then the plan carries no upkeep cost.
    std::optional<std::int64_t> npcSalaries = 0;
};

// The salaries a period of the campaign's NPC crew costs: for each player of the roster, in
// order, the first Traveller of the universe with the player's Traveller id, when an NPC. 0
// without a campaign; none when the sum does not fit in 64 bits. Call on the main thread.
std::optional<std::int64_t> rosterNpcSalaries(const VelmariUniverse& universe, const Campaign* campaign);

// A saved ship's route: its jump rating and scoops, its manoeuvre rating as the thrust (halved,
// whole-number division, for a concealed manoeuvre drive), its name (or its configuration name)
// and the crew's salaries.
void flyShip(RouteRequest& request, const SavedShipDesign& saved, std::optional<std::int64_t> npcSalaries);

namespace RoutePlanner {

// None when the rating is below 1, the thrust is not above 0 (or not a number), the snapshot has
// no systems, no system lies at either end (the first one in the list at those coordinates counts),
// both ends are the same system, the destination cannot be reached, or `cancel` is set.
std::optional<RoutePlan> plan(const RouteRequest& request, const CancelToken& cancel = CancelToken());

}  // namespace RoutePlanner

}  // namespace orv
