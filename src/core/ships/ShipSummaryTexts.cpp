/*
 * Turns a ship design's choices into the short texts shown beside the figures of the summary
 * panel. Each function reads the design and keeps no state between calls. The software, stateroom,
 * low berth and crew lists grow piece by piece through appendJoined, so a part that isn't fitted
 * leaves no stray comma. Mount labels are written straight onto the caller's string, so a list of
 * mounts and a single label read alike.
 */
#include "core/ships/ShipSummaryTexts.h"

#include "core/ships/model/ShipDesign.h"

#include <initializer_list>
#include <string_view>

namespace orv {

namespace {

// The comma goes in only when something already stands there, so callers need not know which piece
// comes first: "High x1" and then "Luxury x2" on an empty string give "High x1, Luxury x2".
void appendJoined(std::string& out, std::string_view piece) {
    if (!out.empty())
        out += ", ";
    out += piece;
}

}  // namespace

std::string fuelTanksDetail(const ShipDesign& design) {
    std::string text;
    if (design.hasJumpDrive)
        text = "J-" + std::to_string(design.jumpDriveRating) + ", ";
    return text + std::to_string(design.powerPlantFuelWeeks) + " weeks";
}

std::string computerDetail(const ShipDesign& design) {
    std::string text(displayName(design.primaryComputer));
    // Both suffixes belong to the primary computer, so they must be added before the backup's name
    // follows.
    if (design.primaryComputerJumpControlSpecialisation)
        text += "bis";
    if (design.primaryComputerHardenedSystems)
        text += "fib";
    if (design.hasBackupComputer) {
        text += " + ";
        text += displayName(design.backupComputer);
    }
    return text;
}

std::string weaponsDetail(const ShipDesign& design) {
    std::string text;
    // A design without a mount list gives an empty text, just as an empty list does.
    if (!design.weaponMounts)
        return text;
    // Room for 32 characters a mount, 320 for ten, saves regrowing the string; longer labels still
    // fit.
    text.reserve(32 * design.weaponMounts->size());
    for (const WeaponMount& mount : *design.weaponMounts) {
        if (!text.empty())
            text += ", ";
        appendWeaponMountLabel(text, mount);
    }
    return text;
}

std::string softwareDetail(const ShipDesign& design) {
    const SoftwareSuite& s = design.software;
    std::string text = "Manoeuvre, Intellect, Library";
    const auto rated = [&text](const char* name, std::int64_t rating) {
        if (rating >= 1)
            appendJoined(text, name + std::to_string(rating));
    };
    rated("Jump Control/", s.jumpControlRating);
    rated("Evade/", s.evadeRating);
    rated("Fire Control/", s.fireControlRating);
    rated("Auto-Repair/", s.autoRepairRating);
    // Any program beyond the four costs more than their four ratings do.
    const double basic = s.jumpControlCost() + s.evadeCost() + s.fireControlCost() + s.autoRepairCost();
    // If the four ratings cost 30 together and the whole suite costs 30, nothing is added; at 35
    // the extra 5 must come from another program.
    if (s.totalCost() > basic)
        appendJoined(text, "Advanced Software");
    return text;
}

std::string stateroomsDetail(const ShipDesign& design) {
    std::string text;
    const auto kind = [&text](const char* name, std::int64_t count) {
        if (count >= 1)
            appendJoined(text, name + std::to_string(count));
    };
    kind("Standard x", design.stateroomCount);
    kind("High x", design.highStateroomCount);
    kind("Luxury x", design.luxuryStateroomCount);
    return text.empty() ? "\u2014" : text;
}

std::string lowBerthsDetail(const ShipDesign& design) {
    std::string text;
    if (design.lowBerthCount >= 1)
        text = "x" + std::to_string(design.lowBerthCount);
    // With no ordinary berths this piece starts the text: counts of 0 and 4 give "4 Emergency".
    // When both are 0 the text stays empty, without the dash that stateroomsDetail puts in.
    if (design.emergencyLowBerthCount >= 1)
        appendJoined(text, std::to_string(design.emergencyLowBerthCount) + " Emergency");
    return text;
}

void appendWeaponMountLabel(std::string& text, const WeaponMount& mount) {
    text += displayName(mount.mountType);
    // There is no default case, so a new mount type needs its own case here or its label stops at
    // the type's name.
    switch (mount.mountType) {
        case WeaponMountType::none:
            break;
        case WeaponMountType::fixedMount:
        case WeaponMountType::singleTurret:
        case WeaponMountType::doubleTurret:
        case WeaponMountType::tripleTurret:
            // Only fixed mounts and turrets read this flag; on a barbette or bay it has no effect
            // on the label.
            if (mount.popUpMounting)
                text += " (Pop-Up)";
            text += ": ";
            // At a count of 0 the chosen weapon is ignored, so a leftover choice doesn't show, but
            // the count still follows as "x0".
            text += mount.turretWeaponCount >= 1 ? displayName(mount.turretWeapon) : "empty";
            text += " x";
            text += std::to_string(mount.turretWeaponCount);
            break;
        case WeaponMountType::barbette:
            text += ": ";
            text += displayName(mount.barbetteWeapon);
            break;
        case WeaponMountType::smallBay:
        case WeaponMountType::mediumBay:
        case WeaponMountType::largeBay:
            text += ": ";
            text += displayName(mount.bayWeapon);
            break;
    }
}

std::string weaponMountLabel(const WeaponMount& mount) {
    std::string text;
    appendWeaponMountLabel(text, mount);
    return text;
}

std::string crewRolesText(const ShipDesign& design) {
    std::string text = "Captain, Pilot";
    if (design.hasJumpDrive)
        text += ", Astrogator";
    // The order here is the order shown. All the counts are worked out before the loop, which then
    // drops the roles whose count is below 1.
    const std::initializer_list<std::pair<const char*, std::int64_t>> roles{
        {"Engineer", design.engineerCount()},
        {"Maintenance", design.maintenanceCrewCount()},
        {"Gunner", design.gunnerCount()},
        {"Steward", design.stewardCount()},
        {"Administrator", design.administratorCount()},
        {"Sensor Operator", design.sensorOperatorCount()},
        {"Medic", design.medicCount()},
        {"Officer", design.officerCount()},
    };
    for (const auto& [role, count] : roles)
        if (count >= 1)
            appendJoined(text, role);
    return text;
}

}  // namespace orv
