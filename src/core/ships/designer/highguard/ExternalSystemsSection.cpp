/*
 * Describes the rows for equipment fitted outside the hull and works out the text of the tow cable
 * readout. Most rows edit an option directly, while the cable has a check box alone, as its size
 * comes from the hull's tonnage. The generic builder calls the text function and the conditions
 * with the current design.
 */
#include "core/ships/designer/highguard/ExternalSystemsSection.h"

#include "core/ships/designer/highguard/HighGuardReadouts.h"
#include "core/ships/designer/highguard/HighGuardRowTemplate.h"
#include "core/ships/model/ShipDesign.h"

#include <array>

namespace orv {

namespace {

using Row = HighGuardRowTemplate;

// 1 % of the hull as entered, then Cr5,000 a ton of cable.
std::string towCableText(const ShipDesign& d) {
    // A 200-ton hull takes 2 tons of cable at Cr10,000. The tons stay fractional, so a 150-ton
    // hull gives 1.5 tons and Cr7,500.
    const double tons = static_cast<double>(d.tonnage) * 0.01;
    return tonsThenCredits(tons, "t / ", tons * 5'000);
}

constexpr std::array kRows{
    Row::checkbox("breachingTube", "Breaching Tube", &HighGuardOptions::hasBreachingTube),
    Row::tierPicker("dockingClampTier", "Docking Clamp Tier", &HighGuardOptions::dockingClampTier),
    // Hidden under None, the count stays stored and the design still counts its tons.
    Row::number("dockingClampCount", "Docking Clamp Count", &HighGuardOptions::dockingClampCount, 0, 20,
                [](const ShipDesign& d) { return d.highGuard.dockingClampTier != DockingClampTier::none; }),
    Row::number("grapplingArms", "Grappling Arms", &HighGuardOptions::grapplingArmCount, 0, 20),
    Row::number("heavyGrapplingArms", "Heavy Grappling Arms", &HighGuardOptions::heavyGrapplingArmCount, 0,
                20),
    Row::checkbox("towCable", "Tow Cable (1% tonnage, Cr5000/ton)", &HighGuardOptions::hasTowCable),
    Row::readout("towCableCost", "Tow Cable", towCableText,
                 [](const ShipDesign& d) { return d.highGuard.hasTowCable; }),
};

// Points at kRows without copying it, so both live as namespace constants.
constexpr HighGuardSection kSection{"externalSystems", "External Systems", kRows};

}  // namespace

const HighGuardSection& externalSystemsSection() {
    return kSection;
}

}  // namespace orv
