/*
 * Builds the rows for three power options and computes the figures shown beside them. Checkboxes,
 * pickers and number rows are bound to fields of HighGuardOptions through member pointers, while
 * readout rows call a text function that works from the whole ShipDesign on each call. Nothing is
 * cached, so a readout follows the design it is handed. The tables, text functions and conditions
 * come together in kRows, which kSection wraps and powerSection() hands out.
 */
#include "core/ships/designer/highguard/PowerSection.h"

#include "core/ships/designer/DesignNumbers.h"
#include "core/ships/designer/highguard/HighGuardReadouts.h"
#include "core/ships/designer/highguard/HighGuardRowTemplate.h"
#include "core/ships/model/ShipDesign.h"

#include <array>

namespace orv {

namespace {

using Row = HighGuardRowTemplate;

// By tier, in case order.
constexpr std::array<double, kBatteryTierCount> kBatteryPricePerTon{0, 100'000, 200'000};
constexpr std::array<double, kBatteryTierCount> kBatteryPowerPerTon{0, 40, 60};
// One price table serves panels and coatings alike; only tons and power depend on which of the two
// is chosen.
constexpr std::array<double, kSolarSystemTierCount> kSolarPricePerUnit{0, 100'000, 200'000, 300'000, 400'000};
constexpr std::array<double, kSolarSystemTierCount> kPanelPowerPerUnit{0, 0.25, 0.5, 1, 2};
// The second and third cases give a coating no power at all; the last two give a tenth of the
// panel figure.
constexpr std::array<double, kSolarSystemTierCount> kCoatingPowerPerUnit{0, 0, 0, 0.1, 0.2};

// A tenth of the plant's tons and of its price (plant tons × the type's price per ton).
std::string emergencyPowerText(const ShipDesign& d) {
    return tonsThenCredits(static_cast<double>(d.powerPlantTonnage) * 0.1, " tons / ",
                           d.powerPlantCost() * 0.1);
}

// Price comes first, then stored power, both proportional to the tonnage: 10 tons in the second
// case give 1,000,000 credits and 400 power.
std::string batteryText(const ShipDesign& d) {
    const double tons = static_cast<double>(d.highGuard.batteryTonnage);
    const BatteryTier tier = d.highGuard.batteryTier;
    return DesignNumbers::credits(byTier(kBatteryPricePerTon, tier) * tons) + " / " +
           DesignNumbers::decimal(byTier(kBatteryPowerPerTon, tier) * tons);
}

// Four units in the third case cost 800,000 credits either way: as panels they take 4 tons and
// give 2 power, as a coating they take no tons and give 0.
std::string solarText(const ShipDesign& d) {
    const HighGuardOptions& hg = d.highGuard;
    const double units = static_cast<double>(hg.solarUnits);
    const double tons = hg.solarIsPanel ? units : 0;
    const double cost = byTier(kSolarPricePerUnit, hg.solarTier) * units;
    double power = 0;
    // Below one unit the power stays at 0, whatever the table says.
    if (hg.solarUnits >= 1)
        power = units * byTier(hg.solarIsPanel ? kPanelPowerPerUnit : kCoatingPowerPerUnit, hg.solarTier);
    return tonsThenCredits(tons, "t / ", cost) + " / " + DesignNumbers::decimal(power);
}

// Looks at the tier alone, so the tonnage row applies while the tonnage is still 0 and can be
// entered.
bool hasBatteries(const ShipDesign& d) {
    return d.highGuard.batteryTier != BatteryTier::none;
}

bool hasSolarSystem(const ShipDesign& d) {
    return d.highGuard.solarTier != SolarSystemTier::none;
}

// Rows that depend on a choice come after the row that makes it. The conditions are captureless,
// which lets the whole table be a compile-time constant.
constexpr std::array kRows{
    Row::checkbox("emergency", "Emergency Power System (10% of power plant tons/cost)",
                  &HighGuardOptions::hasEmergencyPowerSystem),
    Row::readout("emergencyCost", "Emergency Power", emergencyPowerText,
                 [](const ShipDesign& d) { return d.highGuard.hasEmergencyPowerSystem; }),
    Row::tierPicker("batteryTier", "High-Efficiency Batteries", &HighGuardOptions::batteryTier),
    Row::number("batteryTonnage", "Battery Tonnage", &HighGuardOptions::batteryTonnage, 0, 500, hasBatteries),
    Row::readout("batteryCost", "Battery Cost / Stored Power", batteryText, hasBatteries),
    Row::tierPicker("solarTier", "Solar Energy System", &HighGuardOptions::solarTier),
    Row::checkbox("solarPanels", "Solar Panels (vs. Coating)", &HighGuardOptions::solarIsPanel,
                  hasSolarSystem),
    Row::number("solarUnits", "Solar Units", &HighGuardOptions::solarUnits, 0, 200, hasSolarSystem),
    Row::readout("solarOutput", "Solar Tonnage/Cost/Power", solarText, hasSolarSystem),
};

constexpr HighGuardSection kSection{"power", "Power", kRows};

}  // namespace

const HighGuardSection& powerSection() {
    return kSection;
}

}  // namespace orv
