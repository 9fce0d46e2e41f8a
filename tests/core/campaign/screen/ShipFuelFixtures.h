#pragma once
// Ships for the fuel and upkeep tests: a 200-ton jump-2 hull whose jump of 2 parsecs burns 40
// tons, with a fusion plant whose fuel lasts `weeks` weeks.

#include "core/ships/model/ShipDesign.h"

#include <cstdint>

namespace orv::test {

// Plant fuel: max(1, plant tons × 0.1 rounded up) × weeks × 0.25, so 40 tons for 4 weeks give
// 4 tons (a ton a week) and 10 tons give 1 ton (a quarter a week).
inline ShipDesign fuelShip(std::int64_t plantTons = 40, std::int64_t weeks = 4) {
    ShipDesign d;
    d.tonnage = 200;
    d.techLevel = 12;
    d.hasJumpDrive = true;
    d.jumpDriveRating = 2;
    d.jumpsCarried = 1;
    d.manoeuvreDriveRating = 1;
    d.powerPlantType = PowerPlantType::fusionTL12;
    d.powerPlantTonnage = plantTons;
    d.powerPlantFuelWeeks = weeks;
    return d;
}

}  // namespace orv::test
