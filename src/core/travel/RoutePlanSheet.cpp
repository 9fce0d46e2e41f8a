/*
 * Flattens a route plan into display texts in one pass and keeps nothing between calls.
 * routePlanSheet fills the header totals, then either the ship or the generic inputs, then the
 * cost lines and a row per stop, leaving the wording to the small functions above it. Costs the
 * plan doesn't know leave their text out instead of showing a placeholder.
 */
#include "core/travel/RoutePlanSheet.h"

#include "core/travel/TravelTime.h"
#include "core/util/TextServices.h"

namespace orv {

namespace {

// Only a count of exactly 1 stays singular, so 0 gives "0 jumps". The noun must form its plural
// with a plain "s".
std::string plural(std::int64_t count, std::string_view noun) {
    std::string text = std::to_string(count);
    text += ' ';
    text += noun;
    if (count != 1)
        text += 's';
    return text;
}

// Both ends of the route name only their fuel source; a refuel time or cost stored on them is not
// shown. In between, a refuel time of 0 reads "(—)", and a cost that is absent or below 1 is
// dropped.
std::string stopDetail(const RouteStop& stop, std::string_view label, bool end) {
    std::string text(label);
    if (end) {
        text += " \u2014 fuel: ";
        text += fuelSourceLabel(stop.fuelSource);
        return text;
    }
    text += " \u2014 refuel: ";
    text += fuelSourceLabel(stop.fuelSource);
    text += " (" + formatTravelTime(stop.refuelSeconds) + ")";
    if (stop.fuelCostCredits && *stop.fuelCostCredits >= 1)
        text += " \u00B7 Cr" + std::to_string(*stop.fuelCostCredits);
    return text;
}

std::string legLine(const RouteLeg& leg, std::string_view unit) {
    std::string text = std::to_string(leg.distanceLY);
    text += ' ';
    text += unit;
    text += " \u00B7 jump " + formatTravelTime(leg.jumpSeconds);
    // The two maneuvers are added before rounding: 90 s and 90 s read "3m", where rounding each
    // first would make 4 minutes.
    text += " \u00B7 maneuver " + formatTravelTime(leg.departManeuverSeconds + leg.arriveManeuverSeconds);
    return text;
}

}  // namespace

std::vector<std::string> fuelAndUpkeepLines(const RoutePlan& plan) {
    std::vector<std::string> lines;
    if (plan.totalFuelCostCredits && *plan.totalFuelCostCredits >= 1)
        lines.push_back("Fuel: Cr" + std::to_string(*plan.totalFuelCostCredits));
    // Unlike fuel, an upkeep cost of 0 is still listed, as "Cr0", once at least one period has
    // passed.
    if (plan.upkeepPeriods >= 1 && plan.upkeepCostCredits)
        lines.push_back("Upkeep (" + plural(plan.upkeepPeriods, "period") + "): Cr" +
                        std::to_string(*plan.upkeepCostCredits));
    return lines;
}

std::string_view distanceUnit(bool travellerScale) {
    return travellerScale ? "PC" : "LY";
}

std::string jumpCountText(std::int64_t jumps) {
    return plural(jumps, "jump");
}

std::string thrustText(double thrustG) {
    return TextServices::formatDecimal(thrustG, 0, 3) + "G";
}

std::string stopLabel(std::size_t index, std::size_t count) {
    // Tested before the destination, so a route of a single stop reads "Start". Four stops read
    // Start, Stop 1, Stop 2, Destination.
    if (index == 0)
        return "Start";
    if (index + 1 == count)
        return "Destination";
    return "Stop " + std::to_string(index);
}

RoutePlanSheet routePlanSheet(const RoutePlan& plan, bool travellerScale,
                              const std::function<std::string(const GalacticCoordinates&)>& locationLabel) {
    const std::string_view unit = distanceUnit(travellerScale);
    RoutePlanSheet sheet;
    sheet.jumps = {"arrow.triangle.turn.up.right.diamond", jumpCountText(plan.totalJumps)};
    sheet.distance = {"ruler", std::to_string(plan.totalDistanceLY) + " " + std::string(unit)};
    sheet.duration = {"clock", durationText(plan.totalSeconds)};
    if (plan.shipName) {
        sheet.ship = SymbolText{"ferry.fill", *plan.shipName};
    } else {
        sheet.inputs = {
            {"sparkles", "Jump-" + std::to_string(plan.jumpRating)},
            plan.canScoop ? SymbolText{"fuelpump.fill", "Fuel scoops"} : SymbolText{"fuelpump.slash.fill", "No scoops"},
            {"gauge.with.needle", thrustText(plan.thrustG)},
        };
    }
    sheet.costLines = fuelAndUpkeepLines(plan);

    const std::size_t count = plan.stops.size();
    sheet.stops.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const RouteStop& stop = plan.stops[i];
        const bool first = i == 0;
        const bool last = i + 1 == count;
        RoutePlanStopRow row;
        row.symbol = first ? "location.circle.fill" : last ? "flag.checkered" : "circle.fill";
        row.title = stop.systemName + "  \u00B7  " + locationLabel(stop.coordinates);
        row.detail = stopDetail(stop, stopLabel(i, count), first || last);
        row.detailWarns = (first || last) && stop.fuelSource == FuelSource::none;
        // Leg i leaves stop i, so n stops need n - 1 legs. If the plan holds fewer, the rows
        // beyond them keep an empty leg.
        if (!last && i < plan.legs.size())
            row.leg = legLine(plan.legs[i], unit);
        sheet.stops.push_back(std::move(row));
    }
    return sheet;
}

}  // namespace orv
