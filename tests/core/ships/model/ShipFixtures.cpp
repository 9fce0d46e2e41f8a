/*
 * Builds ready-made ship designs, option sets and weapon mounts for tests, as plain values that
 * the caller owns and may change. standardTrader takes designerDefault and overwrites what
 * differs, so a change to the default can reach both designs, while the option set and the mount
 * helpers start from freshly constructed objects. Fields not assigned here keep what their types
 * give them on construction.
 */
#include "ShipFixtures.h"

#include <vector>

namespace orv::testing {

ShipDesign designerDefault() {
    ShipDesign d;
    d.tonnage = 100;
    d.techLevel = 12;
    d.configuration = HullConfiguration::standard;
    d.manoeuvreDriveRating = 1;
    d.reactionDriveOperatingHours = 1;
    // The rating is set while hasJumpDrive is left alone, so a test can fit the drive with that
    // one flag and get jump 1.
    d.jumpDriveRating = 1;
    d.jumpsCarried = 1;
    d.powerPlantType = PowerPlantType::fusionTL8;
    d.powerPlantFuelWeeks = 4;
    d.primaryComputer = ComputerModel::computer5;
    d.backupComputer = ComputerModel::computer5;
    d.sensorSuite = SensorSuite::basic;
    // Makes the optional hold an empty list, which differs from holding no list at all.
    d.weaponMounts.emplace();
    d.crewType = CrewType::commercial;
    d.applyTenPercentDiscount = true;
    return d;
}

ShipDesign standardTrader() {
    // Thrust 1, TL12, the standard hull, 4 weeks of plant fuel and one jump carried come from here
    // unchanged, so figures expected of the trader depend on them too.
    ShipDesign d = designerDefault();
    d.tonnage = 200;
    d.hasJumpDrive = true;
    d.jumpDriveRating = 2;
    d.powerPlantType = PowerPlantType::fusionTL12;
    d.powerPlantTonnage = 10;
    d.primaryComputer = ComputerModel::computer10;
    d.primaryComputerJumpControlSpecialisation = true;
    d.software.jumpControlRating = 2;
    d.sensorSuite = SensorSuite::militaryGrade;
    // Replaces the empty list from the default instead of adding to it.
    d.weaponMounts =
        std::vector<WeaponMount>{turret(WeaponMountType::doubleTurret, TurretWeapon::pulseLaser, 2)};
    d.hasFuelScoop = true;
    d.stateroomCount = 10;
    d.commonAreaTonnage = 10;
    d.lowBerthCount = 4;
    return d;
}

HighGuardOptions everyHighGuardOption() {
    // The options are filled in without a ship: nothing here checks that they fit a hull or a tech
    // level.
    HighGuardOptions o;
    o.armouredBulkheadProtectedTonnage = 20;
    o.adjustableHullTier = AdjustableHullTier::tl12;
    o.hasPressureHull = true;
    o.modularHullPercentage = 10;
    o.moduleTonnage = 3;
    o.hasEmergencyPowerSystem = true;
    o.batteryTier = BatteryTier::tl10;
    o.batteryTonnage = 2;
    o.solarTier = SolarSystemTier::basic;
    o.solarIsPanel = true;
    o.solarUnits = 4;
    o.hasConcealedManoeuvreDrive = true;
    o.hasSolarSail = true;
    o.dropTankCapacityTons = 250;
    o.fuelCargoContainerCapacityTons = 20;
    o.fuelTankCompartmentTons = 10;
    o.hasMetalHydrideStorage = true;
    o.mountableTankTons = 5;
    o.hasRamscoops = true;
    o.accelerationBenchCount = 2;
    o.accelerationSeatCount = 2;
    o.barracksPassengerCount = 10;
    o.brigUnitCount = 1;
    o.cabinSpaceTons = 6;
    o.stableTons = 4;
    o.cargoNetCount = 1;
    o.externalCargoMountTons = 10;
    o.jumpNetTier = JumpNetTier::interstellar;
    o.jumpNetCargoTons = 200;
    o.loadingBeltTier = LoadingBeltTier::tl12;
    o.advancedProbeDronesTonnage = 2;
    o.hasCountermeasuresSuite = true;
    o.hasMilitaryCountermeasuresSuite = true;
    o.deepPenetrationScannerTons = 2;
    o.sensorArrayEnhancement = SensorArrayEnhancement::extendedArray;
    o.extensionNetTons = 3;
    o.hasLifeScanner = true;
    o.hasLifeScannerAnalysisSuite = true;
    o.mailDistributionArrayTier = MailDistributionArrayTier::tl13;
    o.hasMineralDetectionSuite = true;
    o.hasShallowPenetrationSuite = true;
    o.signalProcessingTier = SignalProcessingTier::enhanced;
    o.hasSensorStation = true;
    o.hasBreachingTube = true;
    o.dockingClampTier = DockingClampTier::improved;
    o.dockingClampCount = 2;
    o.grapplingArmCount = 1;
    o.heavyGrapplingArmCount = 1;
    o.hasTowCable = true;
    o.additionalAirlockTons = 2;
    o.armouryTons = 2;
    o.biosphereTons = 3;
    o.boobyTrappedAirlockTier = BoobyTrappedAirlockTier::advanced;
    o.briefingRoomCount = 1;
    o.constructionDeckTons = 30;
    o.fullHangarCraftTons = 10;
    o.gravScreenTons = 1;
    o.launchTubeCraftTons = 1;
    o.escapePodType = EscapePodType::reentryPod;
    o.escapePodCount = 4;
    o.recoveryDeckCraftTons = 2;
    o.studioTons = 2;
    o.trainingFacilitiesTrainees = 2;
    o.unrepSystemTons = 2;
    o.vaultTons = 4;
    o.workshopCount = 1;
    o.advancedEntertainmentSystemCost = 250'000;
    o.breweryDistilleryUnits = 2;
    o.gourmetKitchenDiners = 4;
    o.hotTubCapacity = 4;
    o.swimmingPoolType = SwimmingPoolType::standard;
    o.swimmingPoolTons = 4;
    o.theatreTier = TheatreTier::basic;
    o.theatreTons = 5;
    o.hasWetBar = true;
    o.hasZeroGRoomControls = true;
    return o;
}

// Neither the count nor the mount type is checked, so a type that is not a turret would be stored
// as given.
WeaponMount turret(WeaponMountType type, TurretWeapon weapon, std::int64_t count, bool popUp) {
    WeaponMount m;
    m.mountType = type;
    m.turretWeapon = weapon;
    m.turretWeaponCount = count;
    m.popUpMounting = popUp;
    return m;
}

// The mount type is fixed here, so a caller cannot pair a barbette weapon with another mount
// through this function.
WeaponMount barbette(BarbetteWeapon weapon) {
    WeaponMount m;
    m.mountType = WeaponMountType::barbette;
    m.barbetteWeapon = weapon;
    return m;
}

// The size doubles as the mount type, so the caller is expected to pass smallBay, mediumBay or
// largeBay; another mount type would be stored unchecked.
WeaponMount bay(WeaponMountType size, BayWeaponType weapon) {
    WeaponMount m;
    m.mountType = size;
    m.bayWeapon = weapon;
    return m;
}

}  // namespace orv::testing
