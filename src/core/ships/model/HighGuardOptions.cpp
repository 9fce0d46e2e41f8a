/*
 * Converts the High Guard options to and from JSON and hashes them. One table of key names,
 * addressed through a matching enumeration, serves both reader and writer, so the two cannot
 * disagree on a spelling. The reader fills the structure in the order of its declaration, while
 * the writer emits the keys in the order of the table. The hash covers the same 76 fields. A new
 * option therefore has to be added to the enumeration, the table and its size, the reader, the
 * writer and the hash; equality follows by itself, being defaulted in the structure.
 */
#include "core/ships/model/HighGuardOptions.h"

#include "core/ships/model/ShipRecordJson.h"
#include "core/util/HashCombine.h"
#include "core/util/JsonReader.h"
#include "core/util/JsonWriter.h"

namespace orv {

namespace {

// Positions in kKeys, counted from 0 for keyAccelerationBenchCount to 75 for keyWorkshopCount. The
// enumeration is unscoped so that its values convert to an index without a cast. Both lists must
// have the same names in the same order: if an entry were inserted in one of them only, every
// later constant would point at a neighbour's key, and values would be read and written under
// wrong names.
enum {
    keyAccelerationBenchCount,
    keyAccelerationSeatCount,
    keyAdditionalAirlockTons,
    keyAdjustableHullTier,
    keyAdvancedEntertainmentSystemCost,
    keyAdvancedProbeDronesTonnage,
    keyArmouredBulkheadProtectedTonnage,
    keyArmouryTons,
    keyBarracksPassengerCount,
    keyBatteryTier,
    keyBatteryTonnage,
    keyBiosphereTons,
    keyBoobyTrappedAirlockTier,
    keyBreweryDistilleryUnits,
    keyBriefingRoomCount,
    keyBrigUnitCount,
    keyCabinSpaceTons,
    keyCargoNetCount,
    keyConstructionDeckTons,
    keyDeepPenetrationScannerTons,
    keyDockingClampCount,
    keyDockingClampTier,
    keyDropTankCapacityTons,
    keyEscapePodCount,
    keyEscapePodType,
    keyExtensionNetTons,
    keyExternalCargoMountTons,
    keyFuelCargoContainerCapacityTons,
    keyFuelTankCompartmentTons,
    keyFullHangarCraftTons,
    keyGourmetKitchenDiners,
    keyGrapplingArmCount,
    keyGravScreenTons,
    keyHasBreachingTube,
    keyHasConcealedManoeuvreDrive,
    keyHasCountermeasuresSuite,
    keyHasEmergencyPowerSystem,
    keyHasLifeScanner,
    keyHasLifeScannerAnalysisSuite,
    keyHasMetalHydrideStorage,
    keyHasMilitaryCountermeasuresSuite,
    keyHasMineralDetectionSuite,
    keyHasPressureHull,
    keyHasRamscoops,
    keyHasSensorStation,
    keyHasShallowPenetrationSuite,
    keyHasSolarSail,
    keyHasTowCable,
    keyHasWetBar,
    keyHasZeroGRoomControls,
    keyHeavyGrapplingArmCount,
    keyHotTubCapacity,
    keyJumpNetCargoTons,
    keyJumpNetTier,
    keyLaunchTubeCraftTons,
    keyLoadingBeltTier,
    keyMailDistributionArrayTier,
    keyModularHullPercentage,
    keyModuleTonnage,
    keyMountableTankTons,
    keyRecoveryDeckCraftTons,
    keySensorArrayEnhancement,
    keySignalProcessingTier,
    keySolarIsPanel,
    keySolarTier,
    keySolarUnits,
    keyStableTons,
    keyStudioTons,
    keySwimmingPoolTons,
    keySwimmingPoolType,
    keyTheatreTier,
    keyTheatreTons,
    keyTrainingFacilitiesTrainees,
    keyUnrepSystemTons,
    keyVaultTons,
    keyWorkshopCount
};
// The names as they stand in stored designs. Renaming one makes existing data unreadable, since
// the reader requires every key. The size is spelled out, so an extra name fails to compile until
// the number is raised along with it.
constexpr std::array<std::string_view, 76> kKeys{
    "accelerationBenchCount",
    "accelerationSeatCount",
    "additionalAirlockTons",
    "adjustableHullTier",
    "advancedEntertainmentSystemCost",
    "advancedProbeDronesTonnage",
    "armouredBulkheadProtectedTonnage",
    "armouryTons",
    "barracksPassengerCount",
    "batteryTier",
    "batteryTonnage",
    "biosphereTons",
    "boobyTrappedAirlockTier",
    "breweryDistilleryUnits",
    "briefingRoomCount",
    "brigUnitCount",
    "cabinSpaceTons",
    "cargoNetCount",
    "constructionDeckTons",
    "deepPenetrationScannerTons",
    "dockingClampCount",
    "dockingClampTier",
    "dropTankCapacityTons",
    "escapePodCount",
    "escapePodType",
    "extensionNetTons",
    "externalCargoMountTons",
    "fuelCargoContainerCapacityTons",
    "fuelTankCompartmentTons",
    "fullHangarCraftTons",
    "gourmetKitchenDiners",
    "grapplingArmCount",
    "gravScreenTons",
    "hasBreachingTube",
    "hasConcealedManoeuvreDrive",
    "hasCountermeasuresSuite",
    "hasEmergencyPowerSystem",
    "hasLifeScanner",
    "hasLifeScannerAnalysisSuite",
    "hasMetalHydrideStorage",
    "hasMilitaryCountermeasuresSuite",
    "hasMineralDetectionSuite",
    "hasPressureHull",
    "hasRamscoops",
    "hasSensorStation",
    "hasShallowPenetrationSuite",
    "hasSolarSail",
    "hasTowCable",
    "hasWetBar",
    "hasZeroGRoomControls",
    "heavyGrapplingArmCount",
    "hotTubCapacity",
    "jumpNetCargoTons",
    "jumpNetTier",
    "launchTubeCraftTons",
    "loadingBeltTier",
    "mailDistributionArrayTier",
    "modularHullPercentage",
    "moduleTonnage",
    "mountableTankTons",
    "recoveryDeckCraftTons",
    "sensorArrayEnhancement",
    "signalProcessingTier",
    "solarIsPanel",
    "solarTier",
    "solarUnits",
    "stableTons",
    "studioTons",
    "swimmingPoolTons",
    "swimmingPoolType",
    "theatreTier",
    "theatreTons",
    "trainingFacilitiesTrainees",
    "unrepSystemTons",
    "vaultTons",
    "workshopCount",
};
// Stops the build when a key is put out of byte order, for example at the end of the list instead
// of at its sorted place. It looks at the names only; that the enumeration matches them is not
// checked here and has to be kept by hand.
static_assert(inByteOrder(kKeys));

}  // namespace

// Builds a complete set of options from one JSON value. Each field is read independently of the
// others, so combinations are taken as they come: a battery tonnage of 20 with a battery tier of
// none is kept as 20 and none. Numbers are not clamped to the limits of the designer's rows
// either; a value of 600 for batteryTonnage arrives as 600 although that row goes up to 500. Code
// that uses the result must cope with both.
HighGuardOptions readHighGuardOptions(const JsonValue& json) {
    const JsonMembers m(json.asObject("highGuard"), kKeys);
    // Starts from the defaults, but all 76 fields are assigned below, so a default never stands in
    // for an absent key. A field added to the structure and forgotten here would silently stay at
    // its default.
    HighGuardOptions hg;
    hg.armouredBulkheadProtectedTonnage = m.requireInt(keyArmouredBulkheadProtectedTonnage);
    // Tiers are stored as text, so each one goes through the parser of its own enumeration. The
    // key constant and the parser have to belong together: several enumerations have a case called
    // none, and a mismatched key could go unnoticed as long as the stored text is one that both
    // parsers know.
    hg.adjustableHullTier = requireCase(m, kKeys, keyAdjustableHullTier, &parseAdjustableHullTier);
    hg.hasPressureHull = m.requireBool(keyHasPressureHull);
    hg.modularHullPercentage = m.requireInt(keyModularHullPercentage);
    hg.moduleTonnage = m.requireInt(keyModuleTonnage);
    hg.hasEmergencyPowerSystem = m.requireBool(keyHasEmergencyPowerSystem);
    hg.batteryTier = requireCase(m, kKeys, keyBatteryTier, &parseBatteryTier);
    // Read whatever the tier above it says. The tonnage must not be dropped for tier none, because
    // the design's tonnage total counts it all the same.
    hg.batteryTonnage = m.requireInt(keyBatteryTonnage);
    hg.solarTier = requireCase(m, kKeys, keySolarTier, &parseSolarSystemTier);
    // Decides how solarUnits is understood: with true, 10 units are 10 tons of panels; with false,
    // they are a coating that the solar readout shows with 0 tons.
    hg.solarIsPanel = m.requireBool(keySolarIsPanel);
    hg.solarUnits = m.requireInt(keySolarUnits);
    hg.hasConcealedManoeuvreDrive = m.requireBool(keyHasConcealedManoeuvreDrive);
    hg.hasSolarSail = m.requireBool(keyHasSolarSail);
    hg.dropTankCapacityTons = m.requireInt(keyDropTankCapacityTons);
    hg.fuelCargoContainerCapacityTons = m.requireInt(keyFuelCargoContainerCapacityTons);
    hg.fuelTankCompartmentTons = m.requireInt(keyFuelTankCompartmentTons);
    hg.hasMetalHydrideStorage = m.requireBool(keyHasMetalHydrideStorage);
    hg.mountableTankTons = m.requireInt(keyMountableTankTons);
    hg.hasRamscoops = m.requireBool(keyHasRamscoops);
    hg.accelerationBenchCount = m.requireInt(keyAccelerationBenchCount);
    hg.accelerationSeatCount = m.requireInt(keyAccelerationSeatCount);
    hg.barracksPassengerCount = m.requireInt(keyBarracksPassengerCount);
    hg.brigUnitCount = m.requireInt(keyBrigUnitCount);
    hg.cabinSpaceTons = m.requireInt(keyCabinSpaceTons);
    hg.stableTons = m.requireInt(keyStableTons);
    hg.cargoNetCount = m.requireInt(keyCargoNetCount);
    hg.externalCargoMountTons = m.requireInt(keyExternalCargoMountTons);
    hg.jumpNetTier = requireCase(m, kKeys, keyJumpNetTier, &parseJumpNetTier);
    // Kept apart from the tier for the same reason as the battery tonnage: cargo tons without a
    // net tier are a valid stored state.
    hg.jumpNetCargoTons = m.requireInt(keyJumpNetCargoTons);
    hg.loadingBeltTier = requireCase(m, kKeys, keyLoadingBeltTier, &parseLoadingBeltTier);
    hg.advancedProbeDronesTonnage = m.requireInt(keyAdvancedProbeDronesTonnage);
    hg.hasCountermeasuresSuite = m.requireBool(keyHasCountermeasuresSuite);
    hg.hasMilitaryCountermeasuresSuite = m.requireBool(keyHasMilitaryCountermeasuresSuite);
    hg.deepPenetrationScannerTons = m.requireInt(keyDeepPenetrationScannerTons);
    hg.sensorArrayEnhancement =
        requireCase(m, kKeys, keySensorArrayEnhancement, &parseSensorArrayEnhancement);
    hg.extensionNetTons = m.requireInt(keyExtensionNetTons);
    hg.hasLifeScanner = m.requireBool(keyHasLifeScanner);
    // Does not depend on hasLifeScanner, in line with the designer, where either box can be ticked
    // alone.
    hg.hasLifeScannerAnalysisSuite = m.requireBool(keyHasLifeScannerAnalysisSuite);
    hg.mailDistributionArrayTier =
        requireCase(m, kKeys, keyMailDistributionArrayTier, &parseMailDistributionArrayTier);
    hg.hasMineralDetectionSuite = m.requireBool(keyHasMineralDetectionSuite);
    hg.hasShallowPenetrationSuite = m.requireBool(keyHasShallowPenetrationSuite);
    hg.signalProcessingTier = requireCase(m, kKeys, keySignalProcessingTier, &parseSignalProcessingTier);
    hg.hasSensorStation = m.requireBool(keyHasSensorStation);
    hg.hasBreachingTube = m.requireBool(keyHasBreachingTube);
    hg.dockingClampTier = requireCase(m, kKeys, keyDockingClampTier, &parseDockingClampTier);
    hg.dockingClampCount = m.requireInt(keyDockingClampCount);
    hg.grapplingArmCount = m.requireInt(keyGrapplingArmCount);
    hg.heavyGrapplingArmCount = m.requireInt(keyHeavyGrapplingArmCount);
    hg.hasTowCable = m.requireBool(keyHasTowCable);
    hg.additionalAirlockTons = m.requireInt(keyAdditionalAirlockTons);
    hg.armouryTons = m.requireInt(keyArmouryTons);
    hg.biosphereTons = m.requireInt(keyBiosphereTons);
    hg.boobyTrappedAirlockTier =
        requireCase(m, kKeys, keyBoobyTrappedAirlockTier, &parseBoobyTrappedAirlockTier);
    hg.briefingRoomCount = m.requireInt(keyBriefingRoomCount);
    hg.constructionDeckTons = m.requireInt(keyConstructionDeckTons);
    hg.fullHangarCraftTons = m.requireInt(keyFullHangarCraftTons);
    hg.gravScreenTons = m.requireInt(keyGravScreenTons);
    hg.launchTubeCraftTons = m.requireInt(keyLaunchTubeCraftTons);
    // The kind of pod and the number of pods are two separate keys, so a count can be stored while
    // the kind is none.
    hg.escapePodType = requireCase(m, kKeys, keyEscapePodType, &parseEscapePodType);
    hg.escapePodCount = m.requireInt(keyEscapePodCount);
    hg.recoveryDeckCraftTons = m.requireInt(keyRecoveryDeckCraftTons);
    hg.studioTons = m.requireInt(keyStudioTons);
    hg.trainingFacilitiesTrainees = m.requireInt(keyTrainingFacilitiesTrainees);
    hg.unrepSystemTons = m.requireInt(keyUnrepSystemTons);
    hg.vaultTons = m.requireInt(keyVaultTons);
    hg.workshopCount = m.requireInt(keyWorkshopCount);
    // A sum in whole credits among fields that are mostly counts and tons; the amount is entered
    // directly and not derived from a tier or a size.
    hg.advancedEntertainmentSystemCost = m.requireInt(keyAdvancedEntertainmentSystemCost);
    hg.breweryDistilleryUnits = m.requireInt(keyBreweryDistilleryUnits);
    hg.gourmetKitchenDiners = m.requireInt(keyGourmetKitchenDiners);
    hg.hotTubCapacity = m.requireInt(keyHotTubCapacity);
    hg.swimmingPoolType = requireCase(m, kKeys, keySwimmingPoolType, &parseSwimmingPoolType);
    hg.swimmingPoolTons = m.requireInt(keySwimmingPoolTons);
    hg.theatreTier = requireCase(m, kKeys, keyTheatreTier, &parseTheatreTier);
    hg.theatreTons = m.requireInt(keyTheatreTons);
    hg.hasWetBar = m.requireBool(keyHasWetBar);
    hg.hasZeroGRoomControls = m.requireBool(keyHasZeroGRoomControls);
    return hg;
}

// Writes one object holding every option, including those not fitted. Leaving out zeros or false
// flags to save space would break loading, because readHighGuardOptions() requires each key. The
// fields follow the order of the key table and not that of the structure, so the output lists its
// keys in byte order, and equal options give the same sequence of fields. A new field belongs at
// its sorted place here too.
void writeJson(JsonWriter& w, const HighGuardOptions& hg) {
    w.beginObject();
    // Names are taken from the table by constant and never typed out again. The constant and the
    // member on each line must match: swapping two integer members would still compile, and the
    // values would change places on the next load.
    w.field(kKeys[keyAccelerationBenchCount], hg.accelerationBenchCount);
    w.field(kKeys[keyAccelerationSeatCount], hg.accelerationSeatCount);
    w.field(kKeys[keyAdditionalAirlockTons], hg.additionalAirlockTons);
    // Tiers go out as text, not as numbers, so stored designs do not depend on the order of the
    // cases. The text from toString() has to be one that the parser used in readHighGuardOptions()
    // accepts, or a design could be saved but not loaded again.
    w.field(kKeys[keyAdjustableHullTier], toString(hg.adjustableHullTier));
    w.field(kKeys[keyAdvancedEntertainmentSystemCost], hg.advancedEntertainmentSystemCost);
    w.field(kKeys[keyAdvancedProbeDronesTonnage], hg.advancedProbeDronesTonnage);
    w.field(kKeys[keyArmouredBulkheadProtectedTonnage], hg.armouredBulkheadProtectedTonnage);
    w.field(kKeys[keyArmouryTons], hg.armouryTons);
    w.field(kKeys[keyBarracksPassengerCount], hg.barracksPassengerCount);
    w.field(kKeys[keyBatteryTier], toString(hg.batteryTier));
    w.field(kKeys[keyBatteryTonnage], hg.batteryTonnage);
    w.field(kKeys[keyBiosphereTons], hg.biosphereTons);
    w.field(kKeys[keyBoobyTrappedAirlockTier], toString(hg.boobyTrappedAirlockTier));
    w.field(kKeys[keyBreweryDistilleryUnits], hg.breweryDistilleryUnits);
    w.field(kKeys[keyBriefingRoomCount], hg.briefingRoomCount);
    w.field(kKeys[keyBrigUnitCount], hg.brigUnitCount);
    w.field(kKeys[keyCabinSpaceTons], hg.cabinSpaceTons);
    w.field(kKeys[keyCargoNetCount], hg.cargoNetCount);
    w.field(kKeys[keyConstructionDeckTons], hg.constructionDeckTons);
    w.field(kKeys[keyDeepPenetrationScannerTons], hg.deepPenetrationScannerTons);
    w.field(kKeys[keyDockingClampCount], hg.dockingClampCount);
    w.field(kKeys[keyDockingClampTier], toString(hg.dockingClampTier));
    w.field(kKeys[keyDropTankCapacityTons], hg.dropTankCapacityTons);
    w.field(kKeys[keyEscapePodCount], hg.escapePodCount);
    w.field(kKeys[keyEscapePodType], toString(hg.escapePodType));
    w.field(kKeys[keyExtensionNetTons], hg.extensionNetTons);
    w.field(kKeys[keyExternalCargoMountTons], hg.externalCargoMountTons);
    w.field(kKeys[keyFuelCargoContainerCapacityTons], hg.fuelCargoContainerCapacityTons);
    w.field(kKeys[keyFuelTankCompartmentTons], hg.fuelTankCompartmentTons);
    w.field(kKeys[keyFullHangarCraftTons], hg.fullHangarCraftTons);
    w.field(kKeys[keyGourmetKitchenDiners], hg.gourmetKitchenDiners);
    w.field(kKeys[keyGrapplingArmCount], hg.grapplingArmCount);
    w.field(kKeys[keyGravScreenTons], hg.gravScreenTons);
    w.field(kKeys[keyHasBreachingTube], hg.hasBreachingTube);
    w.field(kKeys[keyHasConcealedManoeuvreDrive], hg.hasConcealedManoeuvreDrive);
    w.field(kKeys[keyHasCountermeasuresSuite], hg.hasCountermeasuresSuite);
    w.field(kKeys[keyHasEmergencyPowerSystem], hg.hasEmergencyPowerSystem);
    w.field(kKeys[keyHasLifeScanner], hg.hasLifeScanner);
    w.field(kKeys[keyHasLifeScannerAnalysisSuite], hg.hasLifeScannerAnalysisSuite);
    w.field(kKeys[keyHasMetalHydrideStorage], hg.hasMetalHydrideStorage);
    w.field(kKeys[keyHasMilitaryCountermeasuresSuite], hg.hasMilitaryCountermeasuresSuite);
    w.field(kKeys[keyHasMineralDetectionSuite], hg.hasMineralDetectionSuite);
    w.field(kKeys[keyHasPressureHull], hg.hasPressureHull);
    w.field(kKeys[keyHasRamscoops], hg.hasRamscoops);
    w.field(kKeys[keyHasSensorStation], hg.hasSensorStation);
    w.field(kKeys[keyHasShallowPenetrationSuite], hg.hasShallowPenetrationSuite);
    w.field(kKeys[keyHasSolarSail], hg.hasSolarSail);
    w.field(kKeys[keyHasTowCable], hg.hasTowCable);
    w.field(kKeys[keyHasWetBar], hg.hasWetBar);
    w.field(kKeys[keyHasZeroGRoomControls], hg.hasZeroGRoomControls);
    w.field(kKeys[keyHeavyGrapplingArmCount], hg.heavyGrapplingArmCount);
    w.field(kKeys[keyHotTubCapacity], hg.hotTubCapacity);
    w.field(kKeys[keyJumpNetCargoTons], hg.jumpNetCargoTons);
    w.field(kKeys[keyJumpNetTier], toString(hg.jumpNetTier));
    w.field(kKeys[keyLaunchTubeCraftTons], hg.launchTubeCraftTons);
    w.field(kKeys[keyLoadingBeltTier], toString(hg.loadingBeltTier));
    w.field(kKeys[keyMailDistributionArrayTier], toString(hg.mailDistributionArrayTier));
    w.field(kKeys[keyModularHullPercentage], hg.modularHullPercentage);
    w.field(kKeys[keyModuleTonnage], hg.moduleTonnage);
    w.field(kKeys[keyMountableTankTons], hg.mountableTankTons);
    w.field(kKeys[keyRecoveryDeckCraftTons], hg.recoveryDeckCraftTons);
    w.field(kKeys[keySensorArrayEnhancement], toString(hg.sensorArrayEnhancement));
    w.field(kKeys[keySignalProcessingTier], toString(hg.signalProcessingTier));
    // Written even when solarTier is none, so that the choice between panels and coating survives
    // saving and loading while no solar system is fitted.
    w.field(kKeys[keySolarIsPanel], hg.solarIsPanel);
    w.field(kKeys[keySolarTier], toString(hg.solarTier));
    w.field(kKeys[keySolarUnits], hg.solarUnits);
    w.field(kKeys[keyStableTons], hg.stableTons);
    w.field(kKeys[keyStudioTons], hg.studioTons);
    w.field(kKeys[keySwimmingPoolTons], hg.swimmingPoolTons);
    w.field(kKeys[keySwimmingPoolType], toString(hg.swimmingPoolType));
    w.field(kKeys[keyTheatreTier], toString(hg.theatreTier));
    w.field(kKeys[keyTheatreTons], hg.theatreTons);
    w.field(kKeys[keyTrainingFacilitiesTrainees], hg.trainingFacilitiesTrainees);
    w.field(kKeys[keyUnrepSystemTons], hg.unrepSystemTons);
    w.field(kKeys[keyVaultTons], hg.vaultTons);
    w.field(kKeys[keyWorkshopCount], hg.workshopCount);
    w.endObject();
}

}  // namespace orv

// Lets options serve as keys in unordered containers. It takes in every field that the defaulted
// equality compares, so equal options start from the same seed, add the same values in the same
// order and end with the same hash. It is defined after namespace orv is closed because it belongs
// to a specialisation in std, which cannot be defined from inside orv. Being noexcept, it would
// end the program if hashing a field threw.
std::size_t std::hash<orv::HighGuardOptions>::operator()(const orv::HighGuardOptions& o) const noexcept {
    std::size_t seed = 0;
    // The fields follow the order of the structure, which makes it easy to compare the two lists.
    // Leaving a field out would keep the hash valid, but designs that differ only in that field
    // would then collide.
    orv::hashField(seed, o.armouredBulkheadProtectedTonnage);
    orv::hashField(seed, o.adjustableHullTier);
    orv::hashField(seed, o.hasPressureHull);
    orv::hashField(seed, o.modularHullPercentage);
    orv::hashField(seed, o.moduleTonnage);
    orv::hashField(seed, o.hasEmergencyPowerSystem);
    orv::hashField(seed, o.batteryTier);
    orv::hashField(seed, o.batteryTonnage);
    orv::hashField(seed, o.solarTier);
    // Hashed without regard to solarTier, as equality does: two sets of options without a solar
    // system still differ if only one of them has the panel flag set.
    orv::hashField(seed, o.solarIsPanel);
    orv::hashField(seed, o.solarUnits);
    orv::hashField(seed, o.hasConcealedManoeuvreDrive);
    orv::hashField(seed, o.hasSolarSail);
    orv::hashField(seed, o.dropTankCapacityTons);
    orv::hashField(seed, o.fuelCargoContainerCapacityTons);
    orv::hashField(seed, o.fuelTankCompartmentTons);
    orv::hashField(seed, o.hasMetalHydrideStorage);
    orv::hashField(seed, o.mountableTankTons);
    orv::hashField(seed, o.hasRamscoops);
    orv::hashField(seed, o.accelerationBenchCount);
    orv::hashField(seed, o.accelerationSeatCount);
    orv::hashField(seed, o.barracksPassengerCount);
    orv::hashField(seed, o.brigUnitCount);
    orv::hashField(seed, o.cabinSpaceTons);
    orv::hashField(seed, o.stableTons);
    orv::hashField(seed, o.cargoNetCount);
    orv::hashField(seed, o.externalCargoMountTons);
    orv::hashField(seed, o.jumpNetTier);
    // Tonnages whose tier is none are included too; they are part of the value and count in
    // comparisons.
    orv::hashField(seed, o.jumpNetCargoTons);
    orv::hashField(seed, o.loadingBeltTier);
    orv::hashField(seed, o.advancedProbeDronesTonnage);
    orv::hashField(seed, o.hasCountermeasuresSuite);
    orv::hashField(seed, o.hasMilitaryCountermeasuresSuite);
    orv::hashField(seed, o.deepPenetrationScannerTons);
    orv::hashField(seed, o.sensorArrayEnhancement);
    orv::hashField(seed, o.extensionNetTons);
    orv::hashField(seed, o.hasLifeScanner);
    orv::hashField(seed, o.hasLifeScannerAnalysisSuite);
    orv::hashField(seed, o.mailDistributionArrayTier);
    orv::hashField(seed, o.hasMineralDetectionSuite);
    orv::hashField(seed, o.hasShallowPenetrationSuite);
    orv::hashField(seed, o.signalProcessingTier);
    orv::hashField(seed, o.hasSensorStation);
    orv::hashField(seed, o.hasBreachingTube);
    orv::hashField(seed, o.dockingClampTier);
    orv::hashField(seed, o.dockingClampCount);
    orv::hashField(seed, o.grapplingArmCount);
    orv::hashField(seed, o.heavyGrapplingArmCount);
    orv::hashField(seed, o.hasTowCable);
    orv::hashField(seed, o.additionalAirlockTons);
    orv::hashField(seed, o.armouryTons);
    orv::hashField(seed, o.biosphereTons);
    orv::hashField(seed, o.boobyTrappedAirlockTier);
    orv::hashField(seed, o.briefingRoomCount);
    orv::hashField(seed, o.constructionDeckTons);
    orv::hashField(seed, o.fullHangarCraftTons);
    orv::hashField(seed, o.gravScreenTons);
    orv::hashField(seed, o.launchTubeCraftTons);
    orv::hashField(seed, o.escapePodType);
    orv::hashField(seed, o.escapePodCount);
    orv::hashField(seed, o.recoveryDeckCraftTons);
    orv::hashField(seed, o.studioTons);
    orv::hashField(seed, o.trainingFacilitiesTrainees);
    orv::hashField(seed, o.unrepSystemTons);
    orv::hashField(seed, o.vaultTons);
    orv::hashField(seed, o.workshopCount);
    orv::hashField(seed, o.advancedEntertainmentSystemCost);
    orv::hashField(seed, o.breweryDistilleryUnits);
    orv::hashField(seed, o.gourmetKitchenDiners);
    orv::hashField(seed, o.hotTubCapacity);
    orv::hashField(seed, o.swimmingPoolType);
    orv::hashField(seed, o.swimmingPoolTons);
    orv::hashField(seed, o.theatreTier);
    orv::hashField(seed, o.theatreTons);
    orv::hashField(seed, o.hasWetBar);
    orv::hashField(seed, o.hasZeroGRoomControls);
    // The result serves lookups in memory; the JSON written above does not contain it, so changing
    // the order of the fields leaves stored designs readable.
    return seed;
}
