/*
 * Works out what a jump costs in fuel and what the tanks can still cover, then turns the figures
 * into burns, warnings and text. Two demands feed the calculations: jumpFuel for the distance and
 * weeklyPlantFuel for a week of running. The drop tank may serve only the jump, while the week
 * comes from the main tanks. Tank figures are lowered only through burnJumpAndWeekFuel; the
 * forecasts work on copies. Because jumpLeavesLessThanAWeek subtracts the jump and the week
 * itself, it has to be asked before the burn.
 */
#include "core/campaign/screen/JumpFuel.h"

#include "core/util/TextServices.h"
#include "core/campaign/Campaign.h"
#include "core/model/RoundToInt64.h"
#include "core/ships/model/ShipDesign.h"

#include <algorithm>

namespace orv {

double mainTankFuel(const ShipManifest& manifest) { return manifest.refinedFuelTons + manifest.unrefinedFuelTons; }

double dropTankFuel(const ShipManifest& manifest) {
    return manifest.dropTankRefinedFuelTons + manifest.dropTankUnrefinedFuelTons;
}

double dropTankCapacity(const ShipDesign* ship, const ShipManifest& manifest) {
    if (ship == nullptr || manifest.dropTankJettisoned)
        return 0;
    return static_cast<double>(ship->highGuard.dropTankCapacityTons);
}

double jumpFuel(const ShipDesign* ship, std::int64_t parsecs) {
    return ship == nullptr ? 0 : ship->jumpFuelForDistance(parsecs);
}

double weeklyPlantFuel(const ShipDesign* ship) {
    // The weeks test also guards the division below. A design carrying 40 tons for 4 weeks gives
    // 10 tons a week.
    if (ship == nullptr || ship->powerPlantFuelWeeks < 1)
        return 0;
    return ship->powerPlantFuelTons() / static_cast<double>(ship->powerPlantFuelWeeks);
}

namespace {

// Takes what the tank holds of what is still needed.
double take(double& tank, double& needed) {
    // Clamped at zero so that a negative tank figure gives nothing instead of raising the need.
    // With 12 tons in the tank and 20 needed it takes 12 and leaves 8 for the next tank.
    const double taken = std::max(0.0, std::min(tank, needed));
    tank -= taken;
    needed -= taken;
    return taken;
}

}  // namespace

std::optional<BurnRecord> burnJumpAndWeekFuel(ShipManifest& manifest, const ShipDesign* ship, std::int64_t parsecs) {
    const double fuel = jumpFuel(ship, parsecs);
    // Written as !(fuel > 0) so that NaN is turned away along with zero and negative amounts.
    if (ship == nullptr || !(fuel > 0))
        return std::nullopt;
    double needed = fuel;
    // Each call lowers `needed` for the next, so the order of these four lines is the order the
    // tanks empty. A 40-ton jump with 30 refined in the drop tank, 8 refined and 20 unrefined in
    // the main tanks takes 30, 0, 8 and 2.
    const double a = take(manifest.dropTankRefinedFuelTons, needed);
    const double b = take(manifest.dropTankUnrefinedFuelTons, needed);
    const double c = take(manifest.refinedFuelTons, needed);
    const double d = take(manifest.unrefinedFuelTons, needed);
    // The record is kept by grade and not by tank: the 30, 0, 8 and 2 above become 38 refined and
    // 2 unrefined.
    BurnRecord burned{a + c, b + d, 0, 0};
    if (ship->powerPlantFuelWeeks >= 1) {
        // Runs after the jump has drawn its share, so the week gets only what is left in the main
        // tanks, even if the drop tank still holds fuel.
        double week = weeklyPlantFuel(ship);
        burned.weekRefined = take(manifest.refinedFuelTons, week);
        burned.weekUnrefined = take(manifest.unrefinedFuelTons, week);
    }
    return burned;
}

bool jumpLeavesLessThanAWeek(const ShipManifest& manifest, const ShipDesign* ship, std::int64_t parsecs) {
    const double fuel = jumpFuel(ship, parsecs);
    if (ship == nullptr || !(fuel > 0))
        return false;
    const double week = weeklyPlantFuel(ship);
    // The drop tank's share is capped at the jump's need, so its surplus is not counted towards
    // the plant's weeks.
    const double fromMain = fuel - std::min(dropTankFuel(manifest), fuel);
    // With a 40-ton jump, a 10-ton week and 20 tons in the drop tank, a main tank of 50 leaves 20
    // and gives no warning; one of 35 leaves 5 and does.
    return (mainTankFuel(manifest) - fromMain) - week < week;
}

std::int64_t jumpsRemaining(const ShipManifest& manifest, const ShipDesign* ship, std::int64_t parsecs) {
    const double fuel = jumpFuel(ship, parsecs);
    if (ship == nullptr || !(fuel > 0))
        return 0;
    const double week = weeklyPlantFuel(ship);
    double main = mainTankFuel(manifest);
    double drop = dropTankFuel(manifest);
    std::int64_t count = 0;
    // Plays the jumps through on local copies. With a 40-ton jump, a 2-ton week, 100 tons in the
    // main tanks and 40 in the drop tank, the main tanks go 98, 56, 14, and the fourth jump would
    // need 42, so the count is 3. The cap ends the loop when fuel is plentiful.
    while (count < kMaxJumpsCounted) {
        const double fromDrop = std::min(fuel, drop);
        const double need = week + (fuel - fromDrop);
        if (!(need <= main))  // NaN stops too
            break;
        ++count;
        main -= need;
        drop -= fromDrop;
    }
    return count;
}

std::string tonsText(double tons) { return TextServices::formatDecimal(tons, 0, 6); }

std::string fuelTonsText(double refined, double unrefined) {
    if (refined > 0 && unrefined > 0)
        return tonsText(refined) + " refined, " + tonsText(unrefined) + " unrefined";
    // Two zero amounts end here too, giving "0 refined" instead of an empty text.
    if (!(unrefined > 0))
        return tonsText(refined) + " refined";
    return tonsText(unrefined) + " unrefined";
}

std::vector<std::string> burnMessages(const std::string& lead, const std::string& jumpPhrase, const BurnRecord& burned,
                                      const std::string& weekPhrase, bool shortOfWeek) {
    std::vector<std::string> out;
    std::string text = lead + fuelTonsText(burned.jumpRefined, burned.jumpUnrefined) + jumpPhrase;
    // Stored before its ending is chosen, so this shortest form has no closing full stop.
    out.push_back(text);
    // Only the other branch adds a full stop; `weekPhrase` has to bring its own.
    if (burned.weekRefined > 0 || burned.weekUnrefined > 0)
        text += " and " + fuelTonsText(burned.weekRefined, burned.weekUnrefined) + weekPhrase;
    else
        text += ".";
    out.push_back(text);
    if (shortOfWeek)
        out.push_back(text + kShortOfWeekSentence);
    return out;
}

std::vector<std::string> burnJumpFuelWithoutDeparting(Campaign& campaign, const ShipDesign* ship,
                                                      std::int64_t parsecs) {
    // Taken before the burn, since the check subtracts the jump itself; afterwards the same jump
    // would count twice.
    const bool shortOfWeek = jumpLeavesLessThanAWeek(campaign.manifest, ship, parsecs);
    const auto burned = burnJumpAndWeekFuel(campaign.manifest, ship, parsecs);
    if (!burned)
        return {};
    return burnMessages("Burned ", " tons of fuel for a " + std::to_string(parsecs) + "-PC jump", *burned,
                        " tons for a week of power plant operation.", shortOfWeek);
}

std::string burnButtonHelp(std::int64_t parsecs) {
    return "Burns fuel for a jump-" + std::to_string(parsecs) + " jump without departing.";
}

std::string jumpDistanceHelp() {
    return "Distance of the next jump on \"Depart\" \u2014 burns 10% of hull tonnage per parsec.";
}

std::string jumpDistanceText(std::int64_t parsecs) { return std::to_string(parsecs) + " PC"; }

JumpsGauge jumpsGauge(const ShipManifest& manifest, const ShipDesign* ship, std::int64_t parsecs) {
    JumpsGauge gauge;
    gauge.segments = std::max<std::int64_t>(0, jumpsRemaining(manifest, ship, parsecs));
    gauge.fill = gauge.segments >= 1 ? 1.0 : 0.0;
    // Independent of the count: with 48 tons in the main tanks, a 40-ton jump and a 5-ton week,
    // one jump is possible, but the 3 tons left raise the warning.
    gauge.warning = jumpLeavesLessThanAWeek(manifest, ship, parsecs);
    const std::string n = std::to_string(gauge.segments);
    if (gauge.warning)
        gauge.help = n + " jump" + (gauge.segments == 1 ? "" : "s") +
                     " remaining \u2014 jumping now would leave less than a week of fuel for power plant operation.";
    else
        gauge.help = n + " jumps remaining at the current jump distance.";
    return gauge;
}

FuelBox fuelBox(const ShipManifest& manifest, const ShipDesign* ship) {
    const auto whole = [](double tons) { return std::to_string(truncateToInt64(tons)); };
    FuelBox box;
    const double capacity = ship == nullptr ? 0 : ship->totalFuelTons();
    const double dropCapacity = dropTankCapacity(ship, manifest);
    box.capacityLine = "Fuel [" + whole(capacity) + "t";
    if (dropCapacity > 0)
        box.capacityLine += " + Drop " + whole(dropTankFuel(manifest)) + "/" + whole(dropCapacity) + "t";
    box.capacityLine += "]";
    const double main = mainTankFuel(manifest);
    box.fuelLine = TextServices::formatDecimal(main, 2);
    // Counts the drop tank as well, so the box can show "0.00" for the main tanks and still not be
    // marked empty.
    box.empty = !(main + dropTankFuel(manifest) > 0);
    return box;
}

}  // namespace orv
