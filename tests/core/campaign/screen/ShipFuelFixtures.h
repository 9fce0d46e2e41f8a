#pragma once
// Ships for the fuel and upkeep tests: a 200-ton jump-2 hull whose jump of 2 parsecs burns 40
// tons, with a fusion plant whose fuel lasts `weeks` weeks; and the standard trader that carries
// 41 tons of fuel and costs a month of upkeep.

#include "core/ships/model/ShipDesign.h"
#include "core/ships/model/WeaponMount.h"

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

// The 200-ton standard trader at TL12 with the purchase discount: Cr4,274 of maintenance and
// Cr20,400 of life support a month.
inline ShipDesign discountedTrader() {
    ShipDesign d;
    d.tonnage = 200;
    d.techLevel = 12;
    d.configuration = HullConfiguration::standard;
    d.manoeuvreDriveRating = 1;
    d.reactionDriveOperatingHours = 1;
    d.hasJumpDrive = true;
    d.jumpDriveRating = 2;
    d.jumpsCarried = 1;
    d.powerPlantType = PowerPlantType::fusionTL12;
    d.powerPlantTonnage = 10;
    d.powerPlantFuelWeeks = 4;
    d.primaryComputer = ComputerModel::computer10;
    d.primaryComputerJumpControlSpecialisation = true;
    d.backupComputer = ComputerModel::computer5;
    d.software.jumpControlRating = 2;
    d.sensorSuite = SensorSuite::militaryGrade;
    WeaponMount mount;
    mount.mountType = WeaponMountType::doubleTurret;
    mount.turretWeapon = TurretWeapon::pulseLaser;
    mount.turretWeaponCount = 2;
    d.weaponMounts = std::vector<WeaponMount>{mount};
    d.hasFuelScoop = true;
    d.stateroomCount = 10;
    d.commonAreaTonnage = 10;
    d.lowBerthCount = 4;
    d.crewType = CrewType::commercial;
    d.applyTenPercentDiscount = true;
    return d;
}

}  // namespace orv::test
