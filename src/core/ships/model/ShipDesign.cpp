/*
 * Converts a ship design to and from JSON and computes its hash. Encoding first checks that the
 * design can be written, then emits its fields in key order; decoding parses the text and fills a
 * design field by field, throwing at the first member that is missing or wrong. Reader and writer
 * find their keys through one enumeration that indexes one list of names, so the two must stay
 * aligned. Nested parts, namely weapon mounts, high guard options and software, are handed to
 * their own readers and writers. A new stored field needs an enumerator, a name, a read, a write
 * and a hash line.
 */
#include "core/ships/model/ShipDesign.h"

#include "core/model/HashRange.h"
#include "core/ships/model/ShipRecordJson.h"
#include "core/util/HashCombine.h"
#include "core/util/JsonReader.h"
#include "core/util/JsonWriter.h"

#include <cmath>

namespace orv {

namespace {

// Positions in kKeys, counted from 0. The enumeration is unscoped so that its values convert to an
// index without a cast. The order is that of the key texts, not of the design's fields, and a new
// entry goes in at the same place in both lists.
enum {
    keyActualCrewCount,
    keyApplyTenPercentDiscount,
    keyArmour,
    keyArmourProtection,
    keyBackupComputer,
    keyBackupComputerHardenedSystems,
    keyBackupComputerJumpControlSpecialisation,
    keyCargoCraneCargoSpaceTons,
    // The three carried craft keys run name, price, tonnage here, although the reader takes the
    // tonnage before the price.
    keyCarriedCraftName,
    keyCarriedCraftPrice,
    keyCarriedCraftTonnage,
    keyCockpitEjectorSeat,
    keyCollapsibleFuelTankCapacityTons,
    keyCommandBridge,
    keyCommonAreaTonnage,
    keyConcealedCompartmentTonnage,
    keyConfiguration,
    keyCrewType,
    keyDockingSpaceTonnage,
    keyDoubleOccupancy,
    keyDualCockpit,
    keyEmergencyLowBerthCount,
    keyFuelProcessorTonnage,
    keyHasAerofins,
    keyHasAirRaft,
    keyHasBackupComputer,
    keyHasCargoCrane,
    keyHasCargoScoop,
    keyHasFuelScoop,
    keyHasHolographicControls,
    keyHasHolographicHull,
    keyHasJumpDrive,
    keyHasLibrary,
    keyHasReactionDrive,
    keyHeatShielding,
    // Comes before keyHighStateroomCount because the texts first differ at "G" against "S". The
    // same letter-by-letter comparison settles the place of a new key.
    keyHighGuard,
    keyHighStateroomCount,
    keyJumpDriveRating,
    keyJumpsCarried,
    keyLaboratoryTonnage,
    keyLowBerthCount,
    keyLuxuryStateroomCount,
    keyManoeuvreDriveRating,
    keyMedicalBayCount,
    keyMiningDronesTonnage,
    keyMultiEnvironmentTonnage,
    keyOverrideActualCrewCount,
    keyPowerPlantFuelWeeks,
    keyPowerPlantTonnage,
    keyPowerPlantType,
    keyPrimaryComputer,
    keyPrimaryComputerHardenedSystems,
    keyPrimaryComputerJumpControlSpecialisation,
    keyProbeDronesTonnage,
    keyRadiationShielding,
    keyReactionDriveOperatingHours,
    keyReactionDriveRating,
    keyReflec,
    keyRepairDronesTonnage,
    keySensorSuite,
    keySmallerBridge,
    keySoftware,
    keyStateroomCount,
    keyStealth,
    keyTechLevel,
    keyTonnage,
    keyUseCockpit,
    keyWeaponMounts
};
// These spellings are the stored format: renaming one makes existing designs fail to load if the
// field is required, or lose the value if it is optional. The size must equal the number of
// enumerators above; more names than that don't compile.
constexpr std::array<std::string_view, 68> kKeys{
    "actualCrewCount",
    "applyTenPercentDiscount",
    "armour",
    "armourProtection",
    "backupComputer",
    "backupComputerHardenedSystems",
    "backupComputerJumpControlSpecialisation",
    "cargoCraneCargoSpaceTons",
    "carriedCraftName",
    "carriedCraftPrice",
    "carriedCraftTonnage",
    "cockpitEjectorSeat",
    "collapsibleFuelTankCapacityTons",
    "commandBridge",
    "commonAreaTonnage",
    "concealedCompartmentTonnage",
    "configuration",
    "crewType",
    "dockingSpaceTonnage",
    "doubleOccupancy",
    "dualCockpit",
    "emergencyLowBerthCount",
    "fuelProcessorTonnage",
    "hasAerofins",
    "hasAirRaft",
    "hasBackupComputer",
    "hasCargoCrane",
    "hasCargoScoop",
    "hasFuelScoop",
    "hasHolographicControls",
    "hasHolographicHull",
    "hasJumpDrive",
    "hasLibrary",
    "hasReactionDrive",
    "heatShielding",
    "highGuard",
    "highStateroomCount",
    "jumpDriveRating",
    "jumpsCarried",
    "laboratoryTonnage",
    "lowBerthCount",
    "luxuryStateroomCount",
    "manoeuvreDriveRating",
    "medicalBayCount",
    "miningDronesTonnage",
    "multiEnvironmentTonnage",
    "overrideActualCrewCount",
    "powerPlantFuelWeeks",
    "powerPlantTonnage",
    "powerPlantType",
    "primaryComputer",
    "primaryComputerHardenedSystems",
    "primaryComputerJumpControlSpecialisation",
    "probeDronesTonnage",
    "radiationShielding",
    "reactionDriveOperatingHours",
    "reactionDriveRating",
    "reflec",
    "repairDronesTonnage",
    "sensorSuite",
    "smallerBridge",
    "software",
    "stateroomCount",
    "stealth",
    "techLevel",
    "tonnage",
    "useCockpit",
    "weaponMounts",
};
// Fails the build when a name is out of place. It looks at the names only: two enumerators swapped
// above would still compile, and the reader and writer would then both use the wrong key for those
// fields.
static_assert(inByteOrder(kKeys));

// The counterpart of requireCase for computers, which are stored as numbers and so can't go
// through a text parser.
ComputerModel requireComputerModel(const JsonMembers<kKeys.size()>& m, std::size_t i) {
    // The raw value is the processing, an integer: "computer5" is a wrong type, 45 no model.
    const std::int64_t raw = m.requireInt(i);
    // For example, 40 gives core40 and is returned here, while 45 gives no model and falls through
    // to the error.
    if (auto model = computerModelFromRawValue(raw))
        return *model;
    // Has to leave by an exception, as the function has no value to return after it. The number is
    // turned into text for the message.
    throwUnknownRawValue(kKeys[i], std::to_string(raw));
}

// Keeps a missing list apart from an empty one: the first gives no vector, the second a vector
// without elements. The writer and the hash preserve the same difference.
std::optional<std::vector<WeaponMount>> readWeaponMounts(const JsonMembers<kKeys.size()>& m, std::size_t i) {
    const auto list = m.optArray(i);
    if (!list)
        return std::nullopt;
    std::vector<WeaponMount> mounts;
    // The final size is known, so the vector is allocated once instead of growing as mounts are
    // added.
    mounts.reserve(list->size());
    for (JsonValue mount : *list) {
        // Checked here so that the message can name the list's key and the type found. One bad
        // element rejects the whole list, and with it the design; no element is skipped.
        if (!mount.isObject())
            throw JsonDecodeError("Expected an object for each element of \"" + std::string(kKeys[i]) +
                                  "\" but found " + mount.typeName() + ".");
        mounts.push_back(readWeaponMount(mount));
    }
    return mounts;
}

}  // namespace

// Members are looked up by index, so the order of keys in the text doesn't matter. The order of
// these lines only decides which problem is reported first when there are several. All members are
// required except the weapon mounts and the carried craft's name, tonnage and price.
ShipDesign readShipDesign(const JsonValue& json) {
    const JsonMembers m(json.asObject("design"), kKeys);
    ShipDesign design;
    design.tonnage = m.requireInt(keyTonnage);
    design.techLevel = m.requireInt(keyTechLevel);
    // The parser passed in must belong to the field's own enumeration, since texts such as "none"
    // and "basic" are valid in more than one.
    design.configuration = requireCase(m, kKeys, keyConfiguration, &parseHullConfiguration);
    design.armour = requireCase(m, kKeys, keyArmour, &parseHullArmour);
    design.armourProtection = m.requireInt(keyArmourProtection);
    design.heatShielding = m.requireBool(keyHeatShielding);
    design.radiationShielding = m.requireBool(keyRadiationShielding);
    design.reflec = m.requireBool(keyReflec);
    design.stealth = requireCase(m, kKeys, keyStealth, &parseStealthType);
    design.manoeuvreDriveRating = m.requireInt(keyManoeuvreDriveRating);
    design.hasReactionDrive = m.requireBool(keyHasReactionDrive);
    // Required and kept even when hasReactionDrive is false, so a rating survives saving and
    // loading while the drive is switched off. The jump drive's rating works the same way.
    design.reactionDriveRating = m.requireInt(keyReactionDriveRating);
    design.hasJumpDrive = m.requireBool(keyHasJumpDrive);
    design.jumpDriveRating = m.requireInt(keyJumpDriveRating);
    design.powerPlantType = requireCase(m, kKeys, keyPowerPlantType, &parsePowerPlantType);
    design.powerPlantTonnage = m.requireInt(keyPowerPlantTonnage);
    design.reactionDriveOperatingHours = m.requireInt(keyReactionDriveOperatingHours);
    design.jumpsCarried = m.requireInt(keyJumpsCarried);
    design.powerPlantFuelWeeks = m.requireInt(keyPowerPlantFuelWeeks);
    design.useCockpit = m.requireBool(keyUseCockpit);
    design.dualCockpit = m.requireBool(keyDualCockpit);
    design.cockpitEjectorSeat = m.requireBool(keyCockpitEjectorSeat);
    design.smallerBridge = m.requireBool(keySmallerBridge);
    design.commandBridge = m.requireBool(keyCommandBridge);
    design.primaryComputer = requireComputerModel(m, keyPrimaryComputer);
    design.primaryComputerJumpControlSpecialisation =
        m.requireBool(keyPrimaryComputerJumpControlSpecialisation);
    design.primaryComputerHardenedSystems = m.requireBool(keyPrimaryComputerHardenedSystems);
    design.hasBackupComputer = m.requireBool(keyHasBackupComputer);
    // Needs a valid model even when hasBackupComputer is false; leaving it out is an error, not a
    // sign that there is no backup.
    design.backupComputer = requireComputerModel(m, keyBackupComputer);
    design.backupComputerJumpControlSpecialisation =
        m.requireBool(keyBackupComputerJumpControlSpecialisation);
    design.backupComputerHardenedSystems = m.requireBool(keyBackupComputerHardenedSystems);
    design.sensorSuite = requireCase(m, kKeys, keySensorSuite, &parseSensorSuite);
    // No further check ties the list to other fields, so mounts are taken as stored whatever the
    // tonnage.
    design.weaponMounts = readWeaponMounts(m, keyWeaponMounts);
    design.hasAerofins = m.requireBool(keyHasAerofins);
    design.hasCargoCrane = m.requireBool(keyHasCargoCrane);
    design.cargoCraneCargoSpaceTons = m.requireInt(keyCargoCraneCargoSpaceTons);
    design.hasCargoScoop = m.requireBool(keyHasCargoScoop);
    design.collapsibleFuelTankCapacityTons = m.requireInt(keyCollapsibleFuelTankCapacityTons);
    design.concealedCompartmentTonnage = m.requireInt(keyConcealedCompartmentTonnage);
    design.dockingSpaceTonnage = m.requireInt(keyDockingSpaceTonnage);
    // These three are independent of each other: a craft with a name but no price loads, and the
    // price simply stays unset.
    design.carriedCraftName = m.optString(keyCarriedCraftName);
    design.carriedCraftTonnage = m.optInt(keyCarriedCraftTonnage);
    design.carriedCraftPrice = m.optDouble(keyCarriedCraftPrice);
    design.miningDronesTonnage = m.requireInt(keyMiningDronesTonnage);
    design.probeDronesTonnage = m.requireInt(keyProbeDronesTonnage);
    design.repairDronesTonnage = m.requireInt(keyRepairDronesTonnage);
    design.fuelProcessorTonnage = m.requireInt(keyFuelProcessorTonnage);
    design.hasFuelScoop = m.requireBool(keyHasFuelScoop);
    design.hasAirRaft = m.requireBool(keyHasAirRaft);
    design.highStateroomCount = m.requireInt(keyHighStateroomCount);
    design.hasHolographicControls = m.requireBool(keyHasHolographicControls);
    design.hasHolographicHull = m.requireBool(keyHasHolographicHull);
    design.laboratoryTonnage = m.requireInt(keyLaboratoryTonnage);
    design.hasLibrary = m.requireBool(keyHasLibrary);
    design.luxuryStateroomCount = m.requireInt(keyLuxuryStateroomCount);
    design.medicalBayCount = m.requireInt(keyMedicalBayCount);
    design.multiEnvironmentTonnage = m.requireInt(keyMultiEnvironmentTonnage);
    design.crewType = requireCase(m, kKeys, keyCrewType, &parseCrewType);
    design.overrideActualCrewCount = m.requireBool(keyOverrideActualCrewCount);
    // Always read, but the crew calculations use it only while overrideActualCrewCount is set.
    design.actualCrewCount = m.requireInt(keyActualCrewCount);
    design.stateroomCount = m.requireInt(keyStateroomCount);
    design.doubleOccupancy = m.requireBool(keyDoubleOccupancy);
    design.commonAreaTonnage = m.requireInt(keyCommonAreaTonnage);
    design.lowBerthCount = m.requireInt(keyLowBerthCount);
    design.emergencyLowBerthCount = m.requireInt(keyEmergencyLowBerthCount);
    design.applyTenPercentDiscount = m.requireBool(keyApplyTenPercentDiscount);
    // require only fetches the member; its contents are interpreted by the nested reader, which
    // works with keys of its own. The software below is treated alike.
    design.highGuard = readHighGuardOptions(m.require(keyHighGuard));
    design.software = readSoftwareSuite(m.require(keySoftware));
    return design;
}

// Writes one complete object, so it can also serve as a value inside a larger document. It doesn't
// test the carried craft's price; a caller other than encodeShipDesign has to run checkWritable
// first.
void writeJson(JsonWriter& w, const ShipDesign& design) {
    // In byte order, so a sorted writer has nothing to reorder.
    w.beginObject();
    w.field(kKeys[keyActualCrewCount], design.actualCrewCount);
    w.field(kKeys[keyApplyTenPercentDiscount], design.applyTenPercentDiscount);
    w.field(kKeys[keyArmour], toString(design.armour));
    w.field(kKeys[keyArmourProtection], design.armourProtection);
    // A number such as 10, matching the integer that requireComputerModel expects. The other
    // enumerations are written as text through toString.
    w.field(kKeys[keyBackupComputer], rawValue(design.backupComputer));
    w.field(kKeys[keyBackupComputerHardenedSystems], design.backupComputerHardenedSystems);
    w.field(kKeys[keyBackupComputerJumpControlSpecialisation],
            design.backupComputerJumpControlSpecialisation);
    w.field(kKeys[keyCargoCraneCargoSpaceTons], design.cargoCraneCargoSpaceTons);
    // An unset optional leaves its key out altogether instead of writing a null, and the reader
    // takes the missing key as unset again.
    if (design.carriedCraftName)
        w.field(kKeys[keyCarriedCraftName], *design.carriedCraftName);
    if (design.carriedCraftPrice)
        w.field(kKeys[keyCarriedCraftPrice], *design.carriedCraftPrice);
    if (design.carriedCraftTonnage)
        w.field(kKeys[keyCarriedCraftTonnage], *design.carriedCraftTonnage);
    w.field(kKeys[keyCockpitEjectorSeat], design.cockpitEjectorSeat);
    w.field(kKeys[keyCollapsibleFuelTankCapacityTons], design.collapsibleFuelTankCapacityTons);
    w.field(kKeys[keyCommandBridge], design.commandBridge);
    w.field(kKeys[keyCommonAreaTonnage], design.commonAreaTonnage);
    w.field(kKeys[keyConcealedCompartmentTonnage], design.concealedCompartmentTonnage);
    w.field(kKeys[keyConfiguration], toString(design.configuration));
    w.field(kKeys[keyCrewType], toString(design.crewType));
    w.field(kKeys[keyDockingSpaceTonnage], design.dockingSpaceTonnage);
    w.field(kKeys[keyDoubleOccupancy], design.doubleOccupancy);
    w.field(kKeys[keyDualCockpit], design.dualCockpit);
    w.field(kKeys[keyEmergencyLowBerthCount], design.emergencyLowBerthCount);
    w.field(kKeys[keyFuelProcessorTonnage], design.fuelProcessorTonnage);
    w.field(kKeys[keyHasAerofins], design.hasAerofins);
    w.field(kKeys[keyHasAirRaft], design.hasAirRaft);
    w.field(kKeys[keyHasBackupComputer], design.hasBackupComputer);
    w.field(kKeys[keyHasCargoCrane], design.hasCargoCrane);
    w.field(kKeys[keyHasCargoScoop], design.hasCargoScoop);
    w.field(kKeys[keyHasFuelScoop], design.hasFuelScoop);
    w.field(kKeys[keyHasHolographicControls], design.hasHolographicControls);
    w.field(kKeys[keyHasHolographicHull], design.hasHolographicHull);
    w.field(kKeys[keyHasJumpDrive], design.hasJumpDrive);
    w.field(kKeys[keyHasLibrary], design.hasLibrary);
    w.field(kKeys[keyHasReactionDrive], design.hasReactionDrive);
    w.field(kKeys[keyHeatShielding], design.heatShielding);
    // A nested object has no field call: the key is written first, and the very next write must be
    // its value.
    w.key(kKeys[keyHighGuard]);
    writeJson(w, design.highGuard);
    w.field(kKeys[keyHighStateroomCount], design.highStateroomCount);
    w.field(kKeys[keyJumpDriveRating], design.jumpDriveRating);
    w.field(kKeys[keyJumpsCarried], design.jumpsCarried);
    w.field(kKeys[keyLaboratoryTonnage], design.laboratoryTonnage);
    w.field(kKeys[keyLowBerthCount], design.lowBerthCount);
    w.field(kKeys[keyLuxuryStateroomCount], design.luxuryStateroomCount);
    w.field(kKeys[keyManoeuvreDriveRating], design.manoeuvreDriveRating);
    w.field(kKeys[keyMedicalBayCount], design.medicalBayCount);
    w.field(kKeys[keyMiningDronesTonnage], design.miningDronesTonnage);
    w.field(kKeys[keyMultiEnvironmentTonnage], design.multiEnvironmentTonnage);
    w.field(kKeys[keyOverrideActualCrewCount], design.overrideActualCrewCount);
    w.field(kKeys[keyPowerPlantFuelWeeks], design.powerPlantFuelWeeks);
    w.field(kKeys[keyPowerPlantTonnage], design.powerPlantTonnage);
    w.field(kKeys[keyPowerPlantType], toString(design.powerPlantType));
    // Written by the same rule as the backup computer, so both come back through
    // requireComputerModel.
    w.field(kKeys[keyPrimaryComputer], rawValue(design.primaryComputer));
    w.field(kKeys[keyPrimaryComputerHardenedSystems], design.primaryComputerHardenedSystems);
    w.field(kKeys[keyPrimaryComputerJumpControlSpecialisation],
            design.primaryComputerJumpControlSpecialisation);
    w.field(kKeys[keyProbeDronesTonnage], design.probeDronesTonnage);
    w.field(kKeys[keyRadiationShielding], design.radiationShielding);
    w.field(kKeys[keyReactionDriveOperatingHours], design.reactionDriveOperatingHours);
    w.field(kKeys[keyReactionDriveRating], design.reactionDriveRating);
    w.field(kKeys[keyReflec], design.reflec);
    w.field(kKeys[keyRepairDronesTonnage], design.repairDronesTonnage);
    w.field(kKeys[keySensorSuite], toString(design.sensorSuite));
    w.field(kKeys[keySmallerBridge], design.smallerBridge);
    w.key(kKeys[keySoftware]);
    writeJson(w, design.software);
    w.field(kKeys[keyStateroomCount], design.stateroomCount);
    w.field(kKeys[keyStealth], toString(design.stealth));
    w.field(kKeys[keyTechLevel], design.techLevel);
    w.field(kKeys[keyTonnage], design.tonnage);
    w.field(kKeys[keyUseCockpit], design.useCockpit);
    // An unset list writes no key, while an empty one writes an empty array. Dropping this
    // distinction would turn one into the other on the next load.
    if (design.weaponMounts) {
        w.key(kKeys[keyWeaponMounts]);
        w.beginArray();
        // Mounts keep their order, so each has the same position after loading.
        for (const WeaponMount& mount : *design.weaponMounts)
            writeJson(w, mount);
        w.endArray();
    }
    w.endObject();
}

// JSON has no notation for NaN or infinity, so such a price has to be caught before writing. It is
// the one field that this file reads as a floating-point number itself. An unset price passes.
Status checkWritable(const ShipDesign& design) {
    if (design.carriedCraftPrice && !std::isfinite(*design.carriedCraftPrice))
        return fail("The carried craft's price isn't a finite number, so the design can't be written.");
    // A Status made without an error means success, which is what the caller tests for.
    return {};
}

Result<std::string> encodeShipDesign(const ShipDesign& design) {
    // Done before the writer exists, so a design that can't be written yields an error and no
    // partial text. The message is passed on unchanged.
    if (Status writable = checkWritable(design); !writable)
        return fail(writable.error());
    // Asks for sorted keys. The calls in writeJson already arrive in that order, so a field added
    // out of place there would give the writer work to do.
    JsonWriter w(JsonWriter::KeyOrder::Sorted);
    writeJson(w, design);
    return w.finish();
}

// Passes the parsed root to readShipDesign, so a design given as text follows the same field rules
// as one taken from an already parsed value.
Result<ShipDesign> decodeShipDesign(std::string_view text) {
    return decodeJson(text, [](const JsonValue& root) { return readShipDesign(root); });
}

}  // namespace orv

// Feeds the fields one after another into a running seed, in the reader's order and not in key
// order. Designs that compare equal must hash equal, so a field that equality ignores must not be
// added here. As the function is noexcept, an exception escaping from it would end the program.
std::size_t std::hash<orv::ShipDesign>::operator()(const orv::ShipDesign& d) const noexcept {
    // Each call below takes this by reference and updates it, so every result depends on the
    // fields before it.
    std::size_t seed = 0;
    orv::hashField(seed, d.tonnage);
    orv::hashField(seed, d.techLevel);
    orv::hashField(seed, d.configuration);
    orv::hashField(seed, d.armour);
    orv::hashField(seed, d.armourProtection);
    orv::hashField(seed, d.heatShielding);
    orv::hashField(seed, d.radiationShielding);
    orv::hashField(seed, d.reflec);
    orv::hashField(seed, d.stealth);
    orv::hashField(seed, d.manoeuvreDriveRating);
    orv::hashField(seed, d.hasReactionDrive);
    orv::hashField(seed, d.reactionDriveRating);
    orv::hashField(seed, d.hasJumpDrive);
    orv::hashField(seed, d.jumpDriveRating);
    orv::hashField(seed, d.powerPlantType);
    orv::hashField(seed, d.powerPlantTonnage);
    orv::hashField(seed, d.reactionDriveOperatingHours);
    orv::hashField(seed, d.jumpsCarried);
    orv::hashField(seed, d.powerPlantFuelWeeks);
    orv::hashField(seed, d.useCockpit);
    orv::hashField(seed, d.dualCockpit);
    orv::hashField(seed, d.cockpitEjectorSeat);
    orv::hashField(seed, d.smallerBridge);
    orv::hashField(seed, d.commandBridge);
    orv::hashField(seed, d.primaryComputer);
    orv::hashField(seed, d.primaryComputerJumpControlSpecialisation);
    orv::hashField(seed, d.primaryComputerHardenedSystems);
    orv::hashField(seed, d.hasBackupComputer);
    orv::hashField(seed, d.backupComputer);
    orv::hashField(seed, d.backupComputerJumpControlSpecialisation);
    orv::hashField(seed, d.backupComputerHardenedSystems);
    orv::hashField(seed, d.sensorSuite);
    // Records whether there is a list at all. Without it, an unset list would leave no trace in
    // the seed.
    orv::hashField(seed, d.weaponMounts.has_value());
    // The list may only be dereferenced when it is set; its mounts then go in by position.
    if (d.weaponMounts)
        orv::hashRange(seed, *d.weaponMounts);
    orv::hashField(seed, d.hasAerofins);
    orv::hashField(seed, d.hasCargoCrane);
    orv::hashField(seed, d.cargoCraneCargoSpaceTons);
    orv::hashField(seed, d.hasCargoScoop);
    orv::hashField(seed, d.collapsibleFuelTankCapacityTons);
    orv::hashField(seed, d.concealedCompartmentTonnage);
    orv::hashField(seed, d.dockingSpaceTonnage);
    // The three carried craft fields are passed as optionals, without being dereferenced, so they
    // need no presence test here.
    orv::hashField(seed, d.carriedCraftName);
    orv::hashField(seed, d.carriedCraftTonnage);
    orv::hashField(seed, d.carriedCraftPrice);
    orv::hashField(seed, d.miningDronesTonnage);
    orv::hashField(seed, d.probeDronesTonnage);
    orv::hashField(seed, d.repairDronesTonnage);
    orv::hashField(seed, d.fuelProcessorTonnage);
    orv::hashField(seed, d.hasFuelScoop);
    orv::hashField(seed, d.hasAirRaft);
    orv::hashField(seed, d.highStateroomCount);
    orv::hashField(seed, d.hasHolographicControls);
    orv::hashField(seed, d.hasHolographicHull);
    orv::hashField(seed, d.laboratoryTonnage);
    orv::hashField(seed, d.hasLibrary);
    orv::hashField(seed, d.luxuryStateroomCount);
    orv::hashField(seed, d.medicalBayCount);
    orv::hashField(seed, d.multiEnvironmentTonnage);
    orv::hashField(seed, d.crewType);
    orv::hashField(seed, d.overrideActualCrewCount);
    // Included even when the override is off, so two designs that differ only in this unused
    // number are still fed in differently.
    orv::hashField(seed, d.actualCrewCount);
    orv::hashField(seed, d.stateroomCount);
    orv::hashField(seed, d.doubleOccupancy);
    orv::hashField(seed, d.commonAreaTonnage);
    orv::hashField(seed, d.lowBerthCount);
    orv::hashField(seed, d.emergencyLowBerthCount);
    orv::hashField(seed, d.applyTenPercentDiscount);
    // The nested parts are hashed as single values, so a field added to one of them belongs in
    // that type's own hash, not here.
    orv::hashField(seed, d.highGuard);
    orv::hashField(seed, d.software);
    return seed;
}
