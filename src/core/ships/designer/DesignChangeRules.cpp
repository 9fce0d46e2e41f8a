/*
 * Holds the edit rules as a table of pairs, a test whether a field differs between two designs and
 * a step that adjusts the design. Influence runs both ways: a new choice raises the technology
 * level through raiseTechLevel, and a new level takes away or lowers choices through
 * withdrawForTechLevel. Since a step may change fields that other rules watch, the order of the
 * table is part of the behaviour. The two mount functions stand outside the table because they
 * need the index of a mount.
 */
#include "core/ships/designer/DesignChangeRules.h"

#include "core/ships/designer/DesignTechLevels.h"

#include <algorithm>
#include <array>

namespace orv {

namespace {

// Each field gets its own plain function, which is what the table's function pointers require.
template <auto Field>
bool fieldDiffers(const ShipDesign& a, const ShipDesign& b) {
    return a.*Field != b.*Field;
}

// A value without a minimum level leaves the design as it is.
template <class E>
void raiseToMinimumOf(ShipDesign& design, E value) {
    if (const std::optional<std::int64_t> level = minimumTechLevel(value))
        raiseTechLevel(design, *level);
}

// A model the level does not allow falls back; where none is allowed it stays.
template <class E, std::size_t N>
void fallBack(E& value, const std::array<E, N>& cases, std::int64_t techLevel) {
    // An empty optional compares below every number, so a value that has no minimum level counts
    // as allowed and is kept.
    if (minimumTechLevel(value) <= techLevel)
        return;
    if (const auto allowed = bestAllowedAt(cases, techLevel))
        value = *allowed;
}

// The types that may keep a pop-up mounting; mountTypeChanged clears it for the others.
bool isTurretStyle(WeaponMountType type) {
    return type == WeaponMountType::fixedMount || type == WeaponMountType::singleTurret ||
           type == WeaponMountType::doubleTurret || type == WeaponMountType::tripleTurret;
}

// Only the dispersed structure has an effect, as it carries no armour. Leaving it does not bring
// the earlier armour back.
void configurationChanged(ShipDesign& d) {
    if (d.configuration != HullConfiguration::dispersedStructure)
        return;
    d.armour = HullArmour::none;
    d.armourProtection = 0;
}

void armourChanged(ShipDesign& d) {
    if (d.armour == HullArmour::none) {
        d.armourProtection = 0;
        return;
    }
    // The level goes up before the clamp, so that the protection is measured against the level the
    // new armour brings and not the old one.
    raiseToMinimumOf(d, d.armour);
    clampArmourProtection(d);
}

void heatShieldingChanged(ShipDesign& d) {
    if (d.heatShielding)
        raiseTechLevel(d, kHeatShieldingTechLevel);
}

void radiationShieldingChanged(ShipDesign& d) {
    if (d.radiationShielding)
        raiseTechLevel(d, kRadiationShieldingTechLevel);
}

// Reflec and stealth exclude each other: switching one on removes the other, here and in
// stealthChanged. Switching one off changes nothing else.
void reflecChanged(ShipDesign& d) {
    if (!d.reflec)
        return;
    d.stealth = StealthType::none;
    raiseTechLevel(d, kReflecTechLevel);
}

void stealthChanged(ShipDesign& d) {
    if (d.stealth == StealthType::none)
        return;
    d.reflec = false;
    raiseToMinimumOf(d, d.stealth);
}

// Only a thrust above what the level allows raises it. A thrust of 0 below its table's first
// level is what the withdrawal leaves there, and raising the level for it would undo the level
// the user just chose (lowering to 8 would come back as 9).
void manoeuvreThrustChanged(ShipDesign& d) {
    if (d.manoeuvreDriveRating <= maximumManoeuvreThrust(d.techLevel))
        return;
    if (const auto level = manoeuvreThrustMinimumTechLevel(d.manoeuvreDriveRating))
        raiseTechLevel(d, *level);
}

void reactionThrustChanged(ShipDesign& d) {
    if (d.reactionDriveRating <= maximumReactionThrust(d.techLevel))
        return;
    if (const auto level = reactionThrustMinimumTechLevel(d.reactionDriveRating))
        raiseTechLevel(d, *level);
}

// Works on the rating alone, whether or not a drive is fitted. It needs no guard like that of the
// thrust rules: the withdrawal keeps the rating where no jump is possible and otherwise lowers it
// to what the level allows.
void jumpRatingChanged(ShipDesign& d) {
    if (const auto level = jumpRatingMinimumTechLevel(d.jumpDriveRating))
        raiseTechLevel(d, *level);
}

void powerPlantTypeChanged(ShipDesign& d) {
    raiseToMinimumOf(d, d.powerPlantType);
}

// The backup is fitted here as well, because a weaker primary can leave it too strong.
void primaryComputerChanged(ShipDesign& d) {
    raiseToMinimumOf(d, d.primaryComputer);
    fitBackupComputer(d);
}

// Only the level is looked after here; the comparison with the primary belongs to the rules for
// the primary and for hasBackupComputer.
void backupComputerChanged(ShipDesign& d) {
    raiseToMinimumOf(d, d.backupComputer);
}

void sensorSuiteChanged(ShipDesign& d) {
    raiseToMinimumOf(d, d.sensorSuite);
}

void holographicControlsChanged(ShipDesign& d) {
    if (d.hasHolographicControls)
        raiseTechLevel(d, kHolographicControlsTechLevel);
}

void holographicHullChanged(ShipDesign& d) {
    if (d.hasHolographicHull)
        raiseTechLevel(d, kHolographicHullTechLevel);
}

void libraryChanged(ShipDesign& d) {
    if (d.hasLibrary)
        raiseTechLevel(d, kLibraryTechLevel);
}

// techLevel stands here twice: the withdrawal comes early, while the plant fallback waits until
// the powerPlantType rule has had its chance to raise the level. The array size must match the
// rows: a surplus row does not compile, and a missing one leaves null function pointers at the
// end.
const std::array<DesignChangeRule, 20> kRules{{
    {"configuration", fieldDiffers<&ShipDesign::configuration>, configurationChanged},
    {"techLevel", fieldDiffers<&ShipDesign::techLevel>, withdrawForTechLevel},
    {"armour", fieldDiffers<&ShipDesign::armour>, armourChanged},
    {"heatShielding", fieldDiffers<&ShipDesign::heatShielding>, heatShieldingChanged},
    {"radiationShielding", fieldDiffers<&ShipDesign::radiationShielding>, radiationShieldingChanged},
    {"reflec", fieldDiffers<&ShipDesign::reflec>, reflecChanged},
    {"stealth", fieldDiffers<&ShipDesign::stealth>, stealthChanged},
    {"manoeuvreDriveRating", fieldDiffers<&ShipDesign::manoeuvreDriveRating>, manoeuvreThrustChanged},
    {"reactionDriveRating", fieldDiffers<&ShipDesign::reactionDriveRating>, reactionThrustChanged},
    {"jumpDriveRating", fieldDiffers<&ShipDesign::jumpDriveRating>, jumpRatingChanged},
    {"powerPlantType", fieldDiffers<&ShipDesign::powerPlantType>, powerPlantTypeChanged},
    {"techLevel", fieldDiffers<&ShipDesign::techLevel>, fitPowerPlantToTechLevel},
    {"tonnage", fieldDiffers<&ShipDesign::tonnage>, withdrawBridgeForTonnage},
    {"primaryComputer", fieldDiffers<&ShipDesign::primaryComputer>, primaryComputerChanged},
    {"backupComputer", fieldDiffers<&ShipDesign::backupComputer>, backupComputerChanged},
    {"hasBackupComputer", fieldDiffers<&ShipDesign::hasBackupComputer>, fitBackupComputer},
    {"sensorSuite", fieldDiffers<&ShipDesign::sensorSuite>, sensorSuiteChanged},
    {"hasHolographicControls", fieldDiffers<&ShipDesign::hasHolographicControls>, holographicControlsChanged},
    {"hasHolographicHull", fieldDiffers<&ShipDesign::hasHolographicHull>, holographicHullChanged},
    {"hasLibrary", fieldDiffers<&ShipDesign::hasLibrary>, libraryChanged},
}};

}  // namespace

std::span<const DesignChangeRule> designChangeRules() {
    return kRules;
}

void raiseTechLevel(ShipDesign& design, std::int64_t level) {
    design.techLevel = std::max(design.techLevel, level);
}

void clampArmourProtection(ShipDesign& design) {
    design.armourProtection = std::min(design.armourProtection, design.maximumArmourProtection());
}

// Each step only lowers, removes or switches off, and none touches the level, so the copy taken at
// the start stays true throughout.
void withdrawForTechLevel(ShipDesign& d) {
    const std::int64_t level = d.techLevel;
    clampArmourProtection(d);
    if (d.heatShielding && level < kHeatShieldingTechLevel)
        d.heatShielding = false;
    if (d.radiationShielding && level < kRadiationShieldingTechLevel)
        d.radiationShielding = false;
    if (d.reflec && level < kReflecTechLevel)
        d.reflec = false;
    // A coating without a minimum level, as an empty result says, is left in place.
    if (const auto stealthLevel = minimumTechLevel(d.stealth); stealthLevel && level < *stealthLevel)
        d.stealth = StealthType::none;
    d.manoeuvreDriveRating = std::min(d.manoeuvreDriveRating, maximumManoeuvreThrust(level));
    d.reactionDriveRating = std::min(d.reactionDriveRating, maximumReactionThrust(level));
    // With a maximum of 2, a rating of 4 becomes 2. With a maximum of 0 the drive goes and the 4
    // remains, so that a rating of 0 is never written here.
    if (const std::int64_t jump = maximumJumpRating(level); jump == 0)
        d.hasJumpDrive = false;
    else
        d.jumpDriveRating = std::min(d.jumpDriveRating, jump);
    // Primary and backup fall back independently and can both land on the best model of the level.
    // primaryComputerChanged, later in the table, is the rule that then moves the backup below the
    // primary.
    fallBack(d.primaryComputer, allComputerModels(), level);
    fallBack(d.backupComputer, allComputerModels(), level);
    fallBack(d.sensorSuite, allSensorSuites(), level);
    // An absent list stays absent and an emptied one stays present. Removing mounts shifts the
    // ones behind them, so indices taken earlier no longer hold.
    if (d.weaponMounts)
        std::erase_if(*d.weaponMounts,
                      [level](const WeaponMount& m) { return m.minimumTechLevel() > level; });
    if (d.hasHolographicControls && level < kHolographicControlsTechLevel)
        d.hasHolographicControls = false;
    if (d.hasHolographicHull && level < kHolographicHullTechLevel)
        d.hasHolographicHull = false;
    if (d.hasLibrary && level < kLibraryTechLevel)
        d.hasLibrary = false;
}

void fitPowerPlantToTechLevel(ShipDesign& d) {
    fallBack(d.powerPlantType, allPowerPlantTypes(), d.techLevel);
}

// The three checks are independent. A hull going from 50 to 51 tons loses its cockpit, and one
// going from 5,001 to 5,000 its command bridge.
void withdrawBridgeForTonnage(ShipDesign& d) {
    if (d.useCockpit && d.tonnage >= 51)
        d.useCockpit = false;
    if (d.commandBridge && d.tonnage <= 5'000)
        d.commandBridge = false;
    if (d.smallerBridge && !smallerBridgeTonnage(d.tonnage))
        d.smallerBridge = false;
}

// Given models of processing 5, 10 and 15 and a primary of 10, a backup of 15 or 10 becomes 5,
// while one of 5 is left alone. The technology level is not consulted here.
void fitBackupComputer(ShipDesign& d) {
    if (!d.hasBackupComputer)
        return;
    const std::int64_t primary = rawValue(d.primaryComputer);
    if (rawValue(d.backupComputer) < primary)
        return;
    std::optional<ComputerModel> below;
    // The whole list is searched, as its order does not follow processing. Of several models with
    // the same processing the first one wins.
    for (ComputerModel model : allComputerModels())
        if (rawValue(model) < primary && (!below || rawValue(model) > rawValue(*below)))
            below = model;
    if (below)
        d.backupComputer = *below;
    else
        d.hasBackupComputer = false;
}

// The list must be present, since the optional is not checked. An index past its end throws from
// at().
void mountTypeChanged(ShipDesign& design, std::size_t index) {
    WeaponMount& mount = design.weaponMounts->at(index);
    if (!isTurretStyle(mount.mountType))
        mount.popUpMounting = false;
    switch (mount.mountType) {
        case WeaponMountType::fixedMount:
        case WeaponMountType::tripleTurret:
            mount.turretWeaponCount = std::clamp<std::int64_t>(mount.turretWeaponCount, 0, 3);
            break;
        case WeaponMountType::doubleTurret:
            mount.turretWeaponCount = std::clamp<std::int64_t>(mount.turretWeaponCount, 0, 2);
            break;
        // These types hold one weapon at most: a count of 3 becomes 1, and 0 stays 0 so that an
        // empty mount is not armed.
        default:
            mount.turretWeaponCount = mount.turretWeaponCount > 0 ? 1 : 0;
            break;
    }
    // Read last, so that the minimum is that of the mount after its pop-up mounting and weapon
    // count were settled.
    raiseTechLevel(design, mount.minimumTechLevel());
}

void mountWeaponChanged(ShipDesign& design, std::size_t index) {
    raiseTechLevel(design, design.weaponMounts->at(index).minimumTechLevel());
}

}  // namespace orv
