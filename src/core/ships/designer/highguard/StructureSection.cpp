/*
 * Builds the rows for three hull options and computes the tons and credits each one takes.
 * Bulkheads are sized by the tonnage they protect, whereas the adjustable and pressure hulls are
 * sized and priced from the hull itself. Each input row is followed by its readout, whose
 * condition tests the same field that the input sets.
 */
#include "core/ships/designer/highguard/StructureSection.h"

#include "core/ships/designer/highguard/HighGuardReadouts.h"
#include "core/ships/designer/highguard/HighGuardRowTemplate.h"
#include "core/ships/model/ShipDesign.h"

#include <array>
#include <cstddef>

namespace orv {

namespace {

using Row = HighGuardRowTemplate;

// By tier, in case order: a share of the hull's tons and of its basic cost.
constexpr std::array<double, kAdjustableHullTierCount> kAdjustableTonsShare{0, 0.05, 0.01};
// The second case is heavy and cheap, the third light and dear: 1.0 means the full basic hull cost
// once more.
constexpr std::array<double, kAdjustableHullTierCount> kAdjustableCostShare{0, 0.1, 1.0};

// The readouts take the hull as entered, also for a dispersed structure; hullCost() is the basic
// hull cost, (tons × 50,000) × the configuration's factor.
double hullTons(const ShipDesign& d) {
    return static_cast<double>(d.tonnage);
}

// A tenth of the protected tonnage, at 200,000 credits per ton of bulkhead: protecting 50 tons
// takes 5 tons and costs 1,000,000 credits.
std::string bulkheadText(const ShipDesign& d) {
    const double tons = static_cast<double>(d.highGuard.armouredBulkheadProtectedTonnage) * 0.1;
    return tonsThenCredits(tons, " tons / ", tons * 200'000);
}

std::string adjustableHullText(const ShipDesign& d) {
    // The case's numeric value is the table index, so the tables must keep the order of the
    // enumeration. at() throws on a value outside them instead of reading past the end.
    const auto tier = static_cast<std::size_t>(d.highGuard.adjustableHullTier);
    return tonsThenCredits(hullTons(d) * kAdjustableTonsShare.at(tier), " tons / ",
                           kAdjustableCostShare.at(tier) * d.hullCost());
}

// For a 200-ton hull with a configuration factor of 1, the basic cost is 10,000,000, which gives
// 50 tons and 100,000,000 credits.
std::string pressureHullText(const ShipDesign& d) {
    return tonsThenCredits(hullTons(d) * 0.25, " tons / ", d.hullCost() * 10);
}

// The adjustable hull's picker and readout share a label and differ in their first string.
constexpr std::array kRows{
    Row::number("bulkhead", "Bulkhead-Protected Item", &HighGuardOptions::armouredBulkheadProtectedTonnage, 0,
                2000),
    Row::readout("bulkheadCost", "Armoured Bulkhead", bulkheadText,
                 [](const ShipDesign& d) { return d.highGuard.armouredBulkheadProtectedTonnage >= 1; }),
    Row::tierPicker("adjustableHull", "Adjustable Hull", &HighGuardOptions::adjustableHullTier),
    Row::readout(
        "adjustableHullCost", "Adjustable Hull", adjustableHullText,
        [](const ShipDesign& d) { return d.highGuard.adjustableHullTier != AdjustableHullTier::none; }),
    Row::checkbox("pressureHull", "Pressure Hull (25% tonnage, \u00d710 hull cost, intrinsic Armour +4)",
                  &HighGuardOptions::hasPressureHull),
    Row::readout("pressureHullCost", "Pressure Hull", pressureHullText,
                 [](const ShipDesign& d) { return d.highGuard.hasPressureHull; }),
};

constexpr HighGuardSection kSection{"structure", "Structure", kRows};

}  // namespace

const HighGuardSection& structureSection() {
    return kSection;
}

}  // namespace orv
