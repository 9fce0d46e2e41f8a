/*
 * Builds the starting design by setting the fields that differ from a freshly constructed
 * ShipDesign, leaving the rest to its own defaults.
 */
#include "core/ships/designer/DefaultShipDesign.h"

namespace orv {

ShipDesign defaultShipDesign() {
    ShipDesign design;
    design.tonnage = 100;
    design.techLevel = 12;
    design.configuration = HullConfiguration::standard;
    design.manoeuvreDriveRating = 1;
    design.reactionDriveOperatingHours = 1;
    design.jumpDriveRating = 1;
    design.jumpsCarried = 1;
    design.powerPlantType = PowerPlantType::fusionTL8;
    design.powerPlantFuelWeeks = 4;
    design.primaryComputer = ComputerModel::computer5;
    // Equal to the primary, which does no harm while no backup is fitted: fitBackupComputer
    // returns early then.
    design.backupComputer = ComputerModel::computer5;
    design.sensorSuite = SensorSuite::basic;
    design.weaponMounts = std::vector<WeaponMount>{};
    design.crewType = CrewType::commercial;
    design.applyTenPercentDiscount = true;
    return design;
}

}  // namespace orv
