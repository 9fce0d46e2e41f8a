/*
 * Works out how many weeks the main tanks can run the power plant, turns that count into a
 * coloured gauge, and burns one week on request. The gauge takes its number from the weeks
 * function, while the burn reads and changes the fuel in the campaign's manifest directly. Without
 * a ship the count is 0 and the burn does nothing.
 */
#include "core/campaign/screen/PowerPlantFuel.h"

#include "core/campaign/Campaign.h"
#include "core/campaign/screen/JumpFuel.h"
#include "core/ships/model/ShipDesign.h"

#include <algorithm>
#include <cmath>

namespace orv {

std::int64_t powerPlantWeeksRemaining(const ShipManifest& manifest, const ShipDesign* ship) {
    if (ship == nullptr || ship->powerPlantFuelWeeks < 1 || !(ship->powerPlantFuelTons() > 0))
        return 0;
    const double week = weeklyPlantFuel(ship);
    if (!(week > 0))
        return 0;
    // Only whole weeks count: 25 tons at 10 a week gives 2.
    const double weeks = std::floor(mainTankFuel(manifest) / week);
    if (!(weeks > 0))
        return 0;
    // The cap is compared as doubles, so a huge quotient never reaches the integer cast. With 4
    // weeks carried, 55 tons at 10 a week gives 4, not 5.
    const auto carried = static_cast<double>(ship->powerPlantFuelWeeks);
    return weeks >= carried ? ship->powerPlantFuelWeeks : static_cast<std::int64_t>(weeks);
}

PowerPlantGauge powerPlantGauge(const ShipManifest& manifest, const ShipDesign* ship) {
    PowerPlantGauge gauge;
    const std::int64_t n = powerPlantWeeksRemaining(manifest, ship);
    const std::int64_t carried = ship == nullptr ? 0 : ship->powerPlantFuelWeeks;
    // At least one segment, so the division for the fill stays defined without a ship.
    gauge.segments = carried >= 2 ? carried : 1;
    gauge.colour = n <= 1 ? GaugeColour::red : n == 2 ? GaugeColour::orange : GaugeColour::green;
    gauge.fill = std::clamp(static_cast<double>(n) / static_cast<double>(gauge.segments), 0.0, 1.0);
    gauge.help = std::to_string(n) + " of " + std::to_string(gauge.segments) + " week" + (carried >= 2 ? "s" : "") +
                 " of power plant fuel remaining.";
    return gauge;
}

std::optional<std::string> burnPowerPlantWeek(Campaign& campaign, const ShipDesign* ship) {
    if (ship == nullptr || ship->powerPlantFuelWeeks < 1)
        return std::nullopt;
    const double week = weeklyPlantFuel(ship);
    if (!(week > 0))
        return std::nullopt;
    ShipManifest& m = campaign.manifest;
    const double aboard = m.refinedFuelTons + m.unrefinedFuelTons;
    // Tested before either tank is touched; the negated form also refuses a NaN.
    if (!(week <= aboard))
        return "Not enough fuel for a week of power plant operation \u2014 need " + tonsText(week) + " tons, missing " +
               tonsText(week - aboard) + ".";
    // With 10 tons needed, 4 refined and 20 unrefined aboard, r is 4 and u is 6. The check above
    // keeps u within the unrefined fuel.
    const double r = std::max(0.0, std::min(week, m.refinedFuelTons));
    const double u = week - r;
    m.refinedFuelTons -= r;
    m.unrefinedFuelTons -= u;
    if (r > 0 && u > 0)
        return tonsText(week) + " tons of fuel used for one week of power plant operation (" + tonsText(r) +
               " refined, " + tonsText(u) + " unrefined).";
    if (u > 0)
        return tonsText(u) + " tons of unrefined fuel used for one week of power plant operation.";
    return tonsText(r) + " tons of refined fuel used for one week of power plant operation.";
}

}  // namespace orv
