/*
 * Covers two separate choices: the share of the hull made modular, and a standalone module with a
 * tonnage of its own. The share is priced from the hull's cost and the module at a flat rate per
 * ton. Each readout stays hidden until its option reaches 1.
 */
#include "core/ships/designer/highguard/ModularHullSection.h"

#include "core/ships/designer/DesignNumbers.h"
#include "core/ships/designer/highguard/HighGuardReadouts.h"
#include "core/ships/designer/highguard/HighGuardRowTemplate.h"
#include "core/ships/model/ShipDesign.h"

#include <array>

namespace orv {

namespace {

using Row = HighGuardRowTemplate;

std::string percentageText(const ShipDesign& d) {
    // Shown on the stepper itself, so it also has to read well at zero: "0%".
    return DesignNumbers::plain(d.highGuard.modularHullPercentage) + "%";
}

// The share is taken first and then applied, so a 17-ton hull at 29 % reads Cr246,499 here while
// the design's total, which takes (price × 29) / 100, counts Cr246,500.
std::string modularText(const ShipDesign& d) {
    const double share = static_cast<double>(d.highGuard.modularHullPercentage) / 100;
    // Half of a 200-ton hull reads 100 tons and half the hull's cost.
    return tonsThenCredits(share * static_cast<double>(d.tonnage), " tons / +", d.hullCost() * share);
}

std::string moduleCostText(const ShipDesign& d) {
    // Cr25,000 a ton, so 40 tons cost Cr1,000,000; the cast comes first to keep the product out of
    // 64-bit integers.
    return DesignNumbers::credits(static_cast<double>(d.highGuard.moduleTonnage) * 25'000);
}

constexpr std::array kRows{
    Row::stepper("percentage", "Modular Percentage (0-75%)", &HighGuardOptions::modularHullPercentage, 0, 75,
                 percentageText),
    Row::readout("modularCost", "Modular Tonnage / Cost", modularText,
                 [](const ShipDesign& d) { return d.highGuard.modularHullPercentage >= 1; }),
    Row::number("module", "Standalone Module", &HighGuardOptions::moduleTonnage, 0, 2000),
    Row::readout("moduleCost", "Module Cost", moduleCostText,
                 [](const ShipDesign& d) { return d.highGuard.moduleTonnage >= 1; }),
};

constexpr HighGuardSection kSection{"modularHull", "Modular Hull", kRows};

}  // namespace

const HighGuardSection& modularHullSection() {
    return kSection;
}

}  // namespace orv
