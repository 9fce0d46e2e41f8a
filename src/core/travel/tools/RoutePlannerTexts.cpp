/*
 * Builds the sentences and labels of the route planner screen from plain values and a ship design.
 * The functions keep no state and can be called in any order. The ship summary takes its thrust
 * from designThrust(), while the rutter sentences are shaped from a route word supplied by the
 * caller.
 */
#include "core/travel/tools/RoutePlannerTexts.h"

#include "core/model/RoundToInt64.h"
#include "core/util/TextServices.h"

#include <vector>

namespace orv::routePlannerText {

// The extern declaration in the header gives this constant external linkage; a namespace-scope
// const would otherwise be local to its source file. The figures are plain prose, so a change to
// the planning rules has to be repeated here by hand. For the jump time, 148 + 6D6 gives 154 to
// 184 hours, 169 on average, against 168 in a week.
const std::string_view kExplanation =
    "Best route uses the fewest jumps, then the shortest total distance. Each jump takes 148 + 6D6 hours "
    "(\u2248 one week). In-system maneuvering flies the main world to the 100-diameter jump point and back at "
    "the given thrust (t = 2\u221A(D\u2215a)). Refuelling: starport A/B refined and C/D unrefined; with scoops, "
    "gas-giant skimming (including the round trip out to the giant and back) or water scooping at the main "
    "world. Wilderness stops require the scooping option. Times are approximations for planning.\n\n"
    "Specific-ship mode assumes a full top-off at every real fuel stop. The drop tank, collapsible fuel tank, "
    "and fuel/cargo container combine into a range-extension budget that lets the route pass through systems "
    "with no fuel source, consumed by however much fuel that jump needs and repaid at the next real stop "
    "\u2014 including, if needed, the destination itself. Fuel cost follows the same Cr500 refined / Cr100 "
    "unrefined / free-scooped rates used elsewhere; processing unrefined fuel to refined runs concurrently "
    "with the outbound maneuver, so only whichever takes longer adds real time. Upkeep (maintenance, life "
    "support, and NPC salaries) is projected in full 28-day periods once the trip runs that long \u2014 a "
    "planning estimate, not a settlement of any campaign's actual books.";

std::string jumpStepperTitle(std::int64_t rating) {
    return "Jump drive: jump-" + std::to_string(rating);
}

// Whole-number division drops the half: a concealed drive rated 5 gives 2, and one rated 1 gives
// 0, a thrust for which RoutePlanner::plan returns no route.
std::int64_t designThrust(const ShipDesign& design) {
    return design.highGuard.hasConcealedManoeuvreDrive ? design.manoeuvreDriveRating / 2
                                                       : design.manoeuvreDriveRating;
}

// Jump, thrust, fuel and scoops appear for every design; the processor and the extra tanks are
// added only from 1 ton up, so zero or negative values are left out. Fuel is cut to whole tons, so
// 41.9 reads as 41t.
std::string shipSummary(const ShipDesign& design) {
    std::vector<std::string> parts;
    parts.push_back("Jump-" + std::to_string(design.jumpDriveRating));
    parts.push_back("Thrust " + std::to_string(designThrust(design)) + "G");
    parts.push_back("Fuel " + std::to_string(truncateToInt64(design.totalFuelTons())) + "t");
    parts.emplace_back(design.hasFuelScoop ? "Fuel scoops" : "No fuel scoops");
    if (design.fuelProcessorTonnage >= 1) {
        // 20 tons a day per ton of processor; a rating beyond reason must not overflow.
        const std::int64_t perDay = design.fuelProcessorTonnage > INT64_MAX / 20 ? INT64_MAX
                                                                                 : design.fuelProcessorTonnage * 20;
        // Three tons of processor read as 60t/day. The limit is tested by division before
        // multiplying, because signed overflow is undefined behaviour.
        parts.push_back("Processor " + std::to_string(perDay) + "t/day");
    }
    if (design.highGuard.dropTankCapacityTons >= 1)
        parts.push_back("Drop tank " + std::to_string(design.highGuard.dropTankCapacityTons) + "t");
    if (design.collapsibleFuelTankCapacityTons >= 1)
        parts.push_back("Collapsible tank " + std::to_string(design.collapsibleFuelTankCapacityTons) + "t");
    if (design.highGuard.fuelCargoContainerCapacityTons >= 1)
        parts.push_back("Fuel/cargo container " + std::to_string(design.highGuard.fuelCargoContainerCapacityTons) +
                        "t");
    std::string text;
    for (const std::string& part : parts) {
        // The separator goes in front of each part but the first, so the line neither starts nor
        // ends with one.
        if (!text.empty())
            text += " \u00B7 ";
        text += part;
    }
    return text;
}

std::string noRouteText(std::int64_t rating, bool canScoop, bool forShip) {
    std::string text = "No fuel-feasible route within jump-" + std::to_string(rating) + " range";
    // The hint depends on what the user can alter: a generic route can have scooping switched on,
    // while a saved ship's scoops are part of its design and are just stated. With scoops present,
    // neither hint appears. Rating 3 for a ship without them gives "No fuel-feasible route within
    // jump-3 range for this ship (it can't scoop fuel)."
    if (forShip) {
        text += " for this ship";
        if (!canScoop)
            text += " (it can't scoop fuel)";
    } else if (!canScoop) {
        text += " (try enabling fuel scooping)";
    }
    return text + ".";
}

std::string noFactionsDescription(std::string_view routeWord) {
    std::string singular = TextServices::lowercased(routeWord);
    // The singular is made by dropping the last byte, so "Routes" becomes "route". This suits
    // words whose plural just adds an "s". The check is needed because pop_back on an empty string
    // is undefined.
    if (!singular.empty())
        singular.pop_back();
    return "Create a faction before saving routes \u2014 a " + singular + " belongs to a faction.";
}

std::string createdText(std::int64_t count, std::string_view routeWord) {
    return "Created " + std::to_string(count) + " " + TextServices::lowercased(routeWord) + ".";
}

}  // namespace orv::routePlannerText
