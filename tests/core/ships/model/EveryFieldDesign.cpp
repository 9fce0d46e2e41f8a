/*
 * Builds one fully populated ShipDesign in memory, and gives the path and raw text of its JSON
 * twin, so that tests can hold a reader or a writer against known values. The design is put
 * together from the inside out: the option record, the software and two weapon mounts are filled
 * as locals, then copied into the ship, which is returned by value. The text is read from disk on
 * each call and nothing is kept between calls. A value changed here has to change in the fixture
 * as well.
 */
#include "EveryFieldDesign.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace orv::testing {

// ORV_TESTS_DIR comes from the build and must be something std::string can take. Wrapping it turns
// the + into a string concatenation; two bare literals cannot be added.
std::string everyFieldFixturePath() {
    return std::string(ORV_TESTS_DIR) + "/core/ships/fixtures/every-field.json";
}

// A file that cannot be opened records a test failure with its path and yields an empty string, so
// the caller keeps running.
std::string everyFieldFixtureText() {
    // Binary mode keeps line endings as they are on disk, also on platforms that would translate
    // CR LF.
    std::ifstream in(everyFieldFixturePath(), std::ios::binary);
    // EXPECT and not ASSERT: gtest's ASSERT macros return without a value, so they compile only in
    // functions that return void.
    EXPECT_TRUE(in.good()) << everyFieldFixturePath();
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

ShipDesign everyFieldDesign() {
    HighGuardOptions hg;
    // The counts, tonnages and the percentage of this record run from 101 to 144 with no number
    // used twice, so a codec that mixes up two of them gives a design that compares unequal. A new
    // member needs a number not yet taken.
    hg.armouredBulkheadProtectedTonnage = 105;
    hg.adjustableHullTier = AdjustableHullTier::tl15;
    hg.hasPressureHull = true;
    hg.modularHullPercentage = 132;
    hg.moduleTonnage = 133;
    hg.hasEmergencyPowerSystem = true;
    hg.batteryTier = BatteryTier::tl12;
    hg.batteryTonnage = 108;
    hg.solarTier = SolarSystemTier::improved;
    hg.solarIsPanel = true;
    hg.solarUnits = 136;
    hg.hasConcealedManoeuvreDrive = true;
    hg.hasSolarSail = true;
    hg.dropTankCapacityTons = 118;
    hg.fuelCargoContainerCapacityTons = 122;
    hg.fuelTankCompartmentTons = 123;
    hg.hasMetalHydrideStorage = true;
    hg.mountableTankTons = 134;
    hg.hasRamscoops = true;
    hg.accelerationBenchCount = 101;
    hg.accelerationSeatCount = 102;
    hg.barracksPassengerCount = 107;
    hg.brigUnitCount = 112;
    hg.cabinSpaceTons = 113;
    hg.stableTons = 137;
    hg.cargoNetCount = 114;
    hg.externalCargoMountTons = 120;
    hg.jumpNetTier = JumpNetTier::interstellar;
    hg.jumpNetCargoTons = 130;
    hg.loadingBeltTier = LoadingBeltTier::tl7;
    hg.advancedProbeDronesTonnage = 104;
    hg.hasCountermeasuresSuite = true;
    hg.hasMilitaryCountermeasuresSuite = true;
    hg.deepPenetrationScannerTons = 116;
    hg.sensorArrayEnhancement = SensorArrayEnhancement::rapidDeploymentExtendedArray;
    hg.extensionNetTons = 121;
    hg.hasLifeScanner = true;
    hg.hasLifeScannerAnalysisSuite = true;
    hg.mailDistributionArrayTier = MailDistributionArrayTier::tl13;
    hg.hasMineralDetectionSuite = true;
    hg.hasShallowPenetrationSuite = true;
    hg.signalProcessingTier = SignalProcessingTier::enhanced;
    hg.hasSensorStation = true;
    hg.hasBreachingTube = true;
    hg.dockingClampTier = DockingClampTier::advanced;
    hg.dockingClampCount = 117;
    hg.grapplingArmCount = 126;
    hg.heavyGrapplingArmCount = 128;
    hg.hasTowCable = true;
    hg.additionalAirlockTons = 103;
    hg.armouryTons = 106;
    hg.biosphereTons = 109;
    hg.boobyTrappedAirlockTier = BoobyTrappedAirlockTier::enhanced;
    hg.briefingRoomCount = 111;
    hg.constructionDeckTons = 115;
    hg.fullHangarCraftTons = 124;
    hg.gravScreenTons = 127;
    hg.launchTubeCraftTons = 131;
    hg.escapePodType = EscapePodType::reentryPod;
    hg.escapePodCount = 119;
    hg.recoveryDeckCraftTons = 135;
    hg.studioTons = 138;
    hg.trainingFacilitiesTrainees = 141;
    hg.unrepSystemTons = 142;
    hg.vaultTons = 143;
    // The one negative number here: a reader that clamps at zero or takes an unsigned value would
    // not give back -144.
    hg.workshopCount = -144;
    hg.advancedEntertainmentSystemCost = 250000;
    hg.breweryDistilleryUnits = 110;
    hg.gourmetKitchenDiners = 125;
    hg.hotTubCapacity = 129;
    hg.swimmingPoolType = SwimmingPoolType::endless;
    hg.swimmingPoolTons = 139;
    hg.theatreTier = TheatreTier::advanced;
    hg.theatreTons = 140;
    hg.hasWetBar = true;
    hg.hasZeroGRoomControls = true;

    SoftwareSuite software;
    software.jumpControlRating = 5;
    software.evadeRating = 3;
    software.fireControlRating = 4;
    software.autoRepairRating = 1;
    software.advancedFireControlRating = 2;
    software.antiHijackRating = 3;
    software.battleNetworkRating = 2;
    software.battleSystemRating = 3;
    software.hasBroadSpectrumEW = true;
    software.consciousIntelligenceRating = 1;
    software.electronicWarfareRating = 2;
    software.launchSolutionRating = 1;
    software.pointDefenceRating = 2;
    software.hasScreenOptimiser = true;
    software.hasVirtualCrew = true;
    software.virtualCrewRating = 1;
    software.hasVirtualGunner = true;
    software.virtualGunnerRating = 2;

    WeaponMount turret;
    // The result of parse is dereferenced unchecked, so the text must be a well-formed UUID.
    turret.id = *Uuid::parse("3F2504E0-4F89-41D3-9A0C-0305E82C3301");
    turret.mountType = WeaponMountType::tripleTurret;
    turret.popUpMounting = true;
    turret.turretWeapon = TurretWeapon::pulseLaser;
    turret.turretWeaponCount = 2;
    // The mount is a turret, yet the barbette and bay weapons are set too, because the record
    // stores all three whatever the mount type.
    turret.barbetteWeapon = BarbetteWeapon::torpedo;
    turret.bayWeapon = BayWeaponType::mesonGun;
    WeaponMount bay;
    bay.id = *Uuid::parse("9B2C6D1E-7A44-4C1F-8E2D-5F6A7B8C9D0E");
    bay.mountType = WeaponMountType::largeBay;
    // The bay has the one false flag in the design and a zero count, against the turret's true and
    // 2.
    bay.popUpMounting = false;
    bay.turretWeapon = TurretWeapon::sandcaster;
    bay.turretWeaponCount = 0;
    bay.barbetteWeapon = BarbetteWeapon::ionCannon;
    bay.bayWeapon = BayWeaponType::repulsor;

    ShipDesign d;
    d.tonnage = 1200;
    d.techLevel = 15;
    d.configuration = HullConfiguration::streamlined;
    d.armour = HullArmour::crystaliron;
    d.armourProtection = 4;
    d.heatShielding = true;
    d.radiationShielding = true;
    d.reflec = true;
    d.stealth = StealthType::enhanced;
    d.manoeuvreDriveRating = 4;
    d.hasReactionDrive = true;
    d.reactionDriveRating = 5;
    d.hasJumpDrive = true;
    d.jumpDriveRating = 3;
    d.powerPlantType = PowerPlantType::fusionTL15;
    d.powerPlantTonnage = 45;
    d.reactionDriveOperatingHours = 16;
    d.jumpsCarried = 2;
    d.powerPlantFuelWeeks = 13;
    // The record holds these flags side by side, so a cockpit, a smaller bridge and a command
    // bridge can all be on. Read it as coverage of members, not as a ship to build.
    d.useCockpit = true;
    d.dualCockpit = true;
    d.cockpitEjectorSeat = true;
    d.smallerBridge = true;
    d.commandBridge = true;
    d.primaryComputer = ComputerModel::core90;
    d.primaryComputerJumpControlSpecialisation = true;
    d.primaryComputerHardenedSystems = true;
    d.hasBackupComputer = true;
    d.backupComputer = ComputerModel::computer15;
    d.backupComputerJumpControlSpecialisation = true;
    d.backupComputerHardenedSystems = true;
    d.sensorSuite = SensorSuite::advanced;
    // Order matters: the turret is element 0, which a path such as weaponMounts.0.id reaches.
    d.weaponMounts = std::vector<WeaponMount>{turret, bay};
    d.hasAerofins = true;
    d.hasCargoCrane = true;
    d.cargoCraneCargoSpaceTons = 151;
    d.hasCargoScoop = true;
    d.collapsibleFuelTankCapacityTons = 40;
    d.concealedCompartmentTonnage = 3;
    d.dockingSpaceTonnage = 33;
    // The double quotes must be escaped in JSON, while the apostrophe and the angle brackets may
    // stand as they are.
    d.carriedCraftName = "Ship's Boat \"Kestrel\" <b>";
    d.carriedCraftTonnage = 30;
    // The half is exact in a binary double, so an exact comparison works without a tolerance.
    d.carriedCraftPrice = 16473500.5;
    d.miningDronesTonnage = 9;
    d.probeDronesTonnage = 10;
    d.repairDronesTonnage = 17;
    d.fuelProcessorTonnage = 5;
    d.hasFuelScoop = true;
    d.hasAirRaft = true;
    d.highStateroomCount = 6;
    d.hasHolographicControls = true;
    d.hasHolographicHull = true;
    d.laboratoryTonnage = 8;
    d.hasLibrary = true;
    d.luxuryStateroomCount = 1;
    d.medicalBayCount = 7;
    d.multiEnvironmentTonnage = 11;
    d.crewType = CrewType::military;
    d.overrideActualCrewCount = true;
    d.actualCrewCount = 23;
    d.stateroomCount = 18;
    d.doubleOccupancy = true;
    d.commonAreaTonnage = 12;
    d.lowBerthCount = 14;
    d.emergencyLowBerthCount = 2;
    d.applyTenPercentDiscount = true;
    // These are copies: a change to hg or software below this point would not reach the ship.
    d.highGuard = hg;
    d.software = software;
    return d;
}

}  // namespace orv::testing
