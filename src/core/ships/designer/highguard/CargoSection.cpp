/*
 * Describes the cargo rows as a constant table, with small functions that work out the readouts
 * and conditions from the design they are given. The jump net and loading belt figures are looked
 * up by tier in the price and crew arrays, so those arrays must follow the order of the tier
 * enums. Conditions hide rows without clearing what is stored behind them.
 */
#include "core/ships/designer/highguard/CargoSection.h"

#include "core/ships/designer/DesignNumbers.h"
#include "core/ships/designer/highguard/HighGuardReadouts.h"
#include "core/ships/designer/highguard/HighGuardRowTemplate.h"
#include "core/ships/model/ShipDesign.h"

#include <array>
#include <cstdint>

namespace orv {

namespace {

using Row = HighGuardRowTemplate;

// By tier, in case order.
constexpr std::array<double, kJumpNetTierCount> kJumpNetPricePerTon{0, 100'000, 300'000};
// The size comes from the tier count, so a tier added there without a figure here would still
// compile and read 0.
constexpr std::array<std::int64_t, kLoadingBeltTierCount> kLoadingBeltCrewEquivalent{0, 10, 25};

// A ton of net for every 100 tons of cargo it covers.
std::string jumpNetText(const ShipDesign& d) {
    // Converted before dividing so that part tons count: 250 tons of cargo need 2.5 tons of net,
    // which at 100,000 a ton costs 250,000.
    const double tons = static_cast<double>(d.highGuard.jumpNetCargoTons) / 100;
    return tonsThenCredits(tons, "t / ", byTier(kJumpNetPricePerTon, d.highGuard.jumpNetTier) * tons);
}

std::string crewEquivalentText(const ShipDesign& d) {
    return DesignNumbers::plain(byTier(kLoadingBeltCrewEquivalent, d.highGuard.loadingBeltTier));
}

// It only informs: the mount stays stored and counted on any hull.
bool mountNotAllowed(const ShipDesign& d) {
    // Needs a mount of at least 1 ton as well as one of the two hulls, so a streamlined hull
    // without a mount shows no warning.
    return d.highGuard.externalCargoMountTons >= 1 &&
           (d.configuration == HullConfiguration::streamlined ||
            d.configuration == HullConfiguration::dispersedStructure);
}

// Governs both the covered cargo field and the readout; with no net chosen, the cargo figure stays
// in the design and returns with the next tier picked.
bool hasJumpNet(const ShipDesign& d) {
    return d.highGuard.jumpNetTier != JumpNetTier::none;
}

constexpr std::array kRows{
    Row::number("cargoNets", "Cargo Nets", &HighGuardOptions::cargoNetCount, 0, 20),
    Row::number("externalMount", "External Cargo Mount", &HighGuardOptions::externalCargoMountTons, 0, 500),
    Row::warning("mountWarning",
                 "External cargo mounts aren't allowed on streamlined or dispersed-structure hulls.",
                 mountNotAllowed),
    Row::tierPicker("jumpNet", "Jump Net", &HighGuardOptions::jumpNetTier),
    Row::number("jumpNetCargo", "Cargo Covered by Net", &HighGuardOptions::jumpNetCargoTons, 0, 5000,
                hasJumpNet),
    Row::readout("jumpNetCost", "Jump Net Tonnage/Cost", jumpNetText, hasJumpNet),
    Row::tierPicker("loadingBelt", "Loading Belt", &HighGuardOptions::loadingBeltTier),
    Row::readout("crewEquivalent", "Crew Equivalent", crewEquivalentText,
                 [](const ShipDesign& d) { return d.highGuard.loadingBeltTier != LoadingBeltTier::none; }),
};

constexpr HighGuardSection kSection{"cargo", "Cargo", kRows};

}  // namespace

const HighGuardSection& cargoSection() {
    return kSection;
}

}  // namespace orv
