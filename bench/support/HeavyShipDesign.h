/*
 * Builds two ship designs from fixed values, one field at a time, for benchmarks to measure. The
 * heavy design fills hull, drives, power, mounts and fittings first, then writes its options and
 * programs through references into the same object. The small trader sets only a handful of fields
 * and leaves the others at their defaults. The two share no state, and each call hands back its
 * own object, which callers alter freely: the summary benchmark resizes the power plant and the
 * stepper benchmark changes the tonnage. Every value assigned is a constant or follows from a loop
 * index, so repeated calls describe the same ship.
 */
#pragma once
// A fully fitted ship design for the benchmarks of the statistics, the summary panel and the
// datasheet: what the designer recomputes on every edit at its heaviest.

#include "core/ships/model/ShipDesign.h"

#include <vector>

namespace orv::bench {

// 2,000 tons, 40 mounts of every kind, every High Guard option and every program.
inline ShipDesign heavyDesign() {
    ShipDesign d;
    // DesignerTonnageStep takes this as its base and alternates between 2,010 and 2,000 tons, so a
    // change here moves both ends of that step.
    d.tonnage = 2'000;
    d.techLevel = 15;
    // BM_SummaryRefreshedAfterAnEdit replaces this with the standard configuration, because the
    // fuel scoop it toggles has a cost only on an unstreamlined hull.
    d.configuration = HullConfiguration::streamlined;
    d.armour = HullArmour::crystaliron;
    d.armourProtection = 8;
    d.heatShielding = d.radiationShielding = true;
    d.stealth = StealthType::enhanced;
    d.manoeuvreDriveRating = 4;
    d.hasReactionDrive = true;
    d.reactionDriveRating = 6;
    d.reactionDriveOperatingHours = 10;
    d.hasJumpDrive = true;
    d.jumpDriveRating = 4;
    d.jumpsCarried = 2;
    d.powerPlantType = PowerPlantType::fusionTL15;
    // Must not be zero: fullyFittedDesign divides the plant's output by this tonnage to get the
    // output per ton. It then resizes the plant to the required power over that figure, cut to a
    // whole number, plus one; a need of 1,500 at 20 a ton would give 76 tons.
    d.powerPlantTonnage = 120;
    d.powerPlantFuelWeeks = 8;
    d.smallerBridge = true;
    d.primaryComputer = ComputerModel::core60;
    d.primaryComputerJumpControlSpecialisation = d.primaryComputerHardenedSystems = true;
    d.hasBackupComputer = true;
    d.backupComputer = ComputerModel::computer30;
    d.sensorSuite = SensorSuite::advanced;
    std::vector<WeaponMount> mounts;
    for (int i = 0; i < 40; ++i) {
        WeaponMount m;
        // The cast is unchecked, so the range must follow the enum. The values run from 1 to 8,
        // passing over 0, and 40 mounts give five of each type.
        m.mountType = static_cast<WeaponMountType>(1 + i % 8);
        m.popUpMounting = i % 3 == 0;
        // Weapon and mount type cycle at 9 and 8, which share no factor, so no pair of the two
        // repeats within 40 mounts. The count cycles at 3, a divisor of 9, so a given weapon comes
        // with the same count each time: weapon 4 always has 2.
        m.turretWeapon = static_cast<TurretWeapon>(i % 9);
        m.turretWeaponCount = 1 + i % 3;
        m.barbetteWeapon = static_cast<BarbetteWeapon>(i % 9);
        m.bayWeapon = static_cast<BayWeaponType>(i % 11);
        mounts.push_back(m);
    }
    d.weaponMounts = std::move(mounts);
    // The scoop starts fitted, so in the edit benchmark the first refresh takes it out and the
    // second puts it back.
    d.hasAerofins = d.hasCargoCrane = d.hasCargoScoop = d.hasFuelScoop = d.hasAirRaft = true;
    d.cargoCraneCargoSpaceTons = 400;
    d.collapsibleFuelTankCapacityTons = 100;
    d.concealedCompartmentTonnage = 10;
    d.dockingSpaceTonnage = 40;
    d.carriedCraftName = "Ship's Boat";
    d.carriedCraftTonnage = 30;
    d.carriedCraftPrice = 16'473'500;
    d.miningDronesTonnage = d.probeDronesTonnage = d.repairDronesTonnage = 10;
    d.fuelProcessorTonnage = 20;
    d.highStateroomCount = 4;
    d.hasHolographicControls = d.hasHolographicHull = d.hasLibrary = true;
    d.laboratoryTonnage = 8;
    d.luxuryStateroomCount = 2;
    d.medicalBayCount = 2;
    d.multiEnvironmentTonnage = 40;
    d.crewType = CrewType::military;
    d.stateroomCount = 40;
    d.doubleOccupancy = true;
    d.commonAreaTonnage = 60;
    d.lowBerthCount = 20;
    d.emergencyLowBerthCount = 4;
    d.applyTenPercentDiscount = true;

    // A reference, not a copy: what is written through it lands in the design that is returned.
    HighGuardOptions& o = d.highGuard;
    o.armouredBulkheadProtectedTonnage = 200;
    o.adjustableHullTier = AdjustableHullTier::tl15;
    o.hasPressureHull = o.hasEmergencyPowerSystem = o.hasConcealedManoeuvreDrive = o.hasSolarSail = true;
    o.modularHullPercentage = 10;
    o.moduleTonnage = 20;
    o.batteryTier = BatteryTier::tl12;
    o.batteryTonnage = 10;
    o.solarTier = SolarSystemTier::advanced;
    o.solarIsPanel = true;
    o.solarUnits = 10;
    o.dropTankCapacityTons = 200;
    o.fuelCargoContainerCapacityTons = 50;
    o.fuelTankCompartmentTons = 20;
    o.hasMetalHydrideStorage = o.hasRamscoops = true;
    o.mountableTankTons = 10;
    o.accelerationBenchCount = o.accelerationSeatCount = 10;
    o.barracksPassengerCount = 30;
    o.brigUnitCount = 2;
    o.cabinSpaceTons = 20;
    o.stableTons = 10;
    o.cargoNetCount = 4;
    o.externalCargoMountTons = 0;
    o.jumpNetTier = JumpNetTier::interstellar;
    o.jumpNetCargoTons = 500;
    o.loadingBeltTier = LoadingBeltTier::tl12;
    o.advancedProbeDronesTonnage = 5;
    o.hasCountermeasuresSuite = o.hasMilitaryCountermeasuresSuite = true;
    o.deepPenetrationScannerTons = 4;
    o.sensorArrayEnhancement = SensorArrayEnhancement::rapidDeploymentExtendedArray;
    o.extensionNetTons = 6;
    o.hasLifeScanner = o.hasLifeScannerAnalysisSuite = o.hasMineralDetectionSuite = true;
    o.hasShallowPenetrationSuite = o.hasSensorStation = o.hasBreachingTube = o.hasTowCable = true;
    o.mailDistributionArrayTier = MailDistributionArrayTier::tl13;
    o.signalProcessingTier = SignalProcessingTier::enhanced;
    o.dockingClampTier = DockingClampTier::advanced;
    o.dockingClampCount = o.grapplingArmCount = o.heavyGrapplingArmCount = 2;
    o.additionalAirlockTons = o.armouryTons = o.biosphereTons = 10;
    o.boobyTrappedAirlockTier = BoobyTrappedAirlockTier::enhanced;
    o.briefingRoomCount = 2;
    o.constructionDeckTons = 100;
    o.fullHangarCraftTons = 40;
    o.gravScreenTons = 4;
    o.launchTubeCraftTons = 10;
    o.escapePodType = EscapePodType::highSurvivabilityCapsule;
    o.escapePodCount = 20;
    o.recoveryDeckCraftTons = 10;
    o.studioTons = 5;
    o.trainingFacilitiesTrainees = 10;
    o.unrepSystemTons = 10;
    o.vaultTons = 20;
    o.workshopCount = 2;
    o.advancedEntertainmentSystemCost = 5'000;
    o.breweryDistilleryUnits = o.gourmetKitchenDiners = o.hotTubCapacity = 10;
    o.swimmingPoolType = SwimmingPoolType::endless;
    o.swimmingPoolTons = 20;
    o.theatreTier = TheatreTier::advanced;
    o.theatreTons = 20;
    o.hasWetBar = o.hasZeroGRoomControls = true;

    // The statistics benchmark only adds the result of softwareFitsComputer to its sum, so it runs
    // whether or not these ratings fit the computer chosen above.
    SoftwareSuite& s = d.software;
    s.jumpControlRating = 4;
    s.evadeRating = 3;
    s.fireControlRating = 5;
    s.autoRepairRating = 2;
    s.advancedFireControlRating = 3;
    s.antiHijackRating = 3;
    s.battleNetworkRating = 2;
    s.battleSystemRating = 3;
    s.hasBroadSpectrumEW = s.hasScreenOptimiser = s.hasVirtualCrew = s.hasVirtualGunner = true;
    s.consciousIntelligenceRating = 3;
    s.electronicWarfareRating = 3;
    s.launchSolutionRating = 3;
    s.pointDefenceRating = 2;
    s.virtualCrewRating = s.virtualGunnerRating = 2;
    return d;
}

// The 200-ton jump-2 trader of the campaign benches: 40 tons a jump of 2 parsecs, a quarter ton of
// plant fuel a week; the discount touches only its cost.
inline ShipDesign jumpTwoTrader() {
    ShipDesign d;
    d.tonnage = 200;
    d.techLevel = 12;
    d.hasJumpDrive = true;
    d.jumpDriveRating = 2;
    d.jumpsCarried = 1;
    d.manoeuvreDriveRating = 1;
    d.powerPlantType = PowerPlantType::fusionTL12;
    d.powerPlantTonnage = 10;
    d.powerPlantFuelWeeks = 4;
    d.applyTenPercentDiscount = true;
    return d;
}

}  // namespace orv::bench
