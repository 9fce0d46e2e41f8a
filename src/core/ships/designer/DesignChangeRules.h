#pragma once
// The rules that keep a design consistent while it is edited. Each watches one field and runs
// after that field has changed, reading the design as it stands: it either withdraws what the
// new value no longer allows (switching options off, clamping ratings, falling back to a lower
// model) or raises the technology level to what the new choice needs. Rules are plain functions;
// DesignRuleEngine decides when they run.

#include "core/ships/model/ShipDesign.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace orv {

// One rule of the table: the field it watches and what it does once that field has changed.
struct DesignChangeRule {
    std::string_view watched;  // the field's name, for the tests and diagnostics
    bool (*differs)(const ShipDesign& a, const ShipDesign& b);
    void (*apply)(ShipDesign& design);  // the field's new value is in `design`; conditions inside
};

// The twenty rules in the order they run: configuration, techLevel (withdrawal), armour, the
// three hull options, stealth, the three drive ratings, powerPlantType, techLevel (power-plant
// fallback), tonnage, the computers, the sensor suite and the three Step 9 options.
std::span<const DesignChangeRule> designChangeRules();

// --- The steps the rules are made of, each usable alone ---

// techLevel becomes the larger of itself and `level`; never lowers it.
void raiseTechLevel(ShipDesign& design, std::int64_t level);
// armourProtection becomes the smaller of itself and the design's maximum protection.
void clampArmourProtection(ShipDesign& design);
// What a new technology level no longer allows, in order: the protection clamped; heat and
// radiation shielding and reflec off below 6, 7 and 10; the stealth coating removed below its
// level; the drive ratings lowered to the level's maximum; the jump drive off where the level
// allows no jump (its rating kept), else its rating lowered; the primary computer, the backup
// model (fitted or not) and the sensor suite fallen back; the mounts above the level removed;
// holographic controls, holographic hull and library off below 9, 10 and 8.
void withdrawForTechLevel(ShipDesign& design);
// A plant type the level does not allow becomes the allowed type with the highest level; below
// 6, where none is allowed, it stays.
void fitPowerPlantToTechLevel(ShipDesign& design);
// A cockpit from 51 tons, a command bridge at 5,000 tons or less and a smaller bridge where the
// hull has none are switched off.
void withdrawBridgeForTonnage(ShipDesign& design);
// While a backup is fitted, a backup model not below the primary's processing becomes the model
// with the highest processing below it; with none below (Computer/5) the backup is switched off.
void fitBackupComputer(ShipDesign& design);

// The two rules every weapon mount carries, for the mount at `index` of the design's list.
// A new mount type: pop-up off unless turret-style, the weapon count fitted to the type, then the
// technology level raised to the mount's minimum.
void mountTypeChanged(ShipDesign& design, std::size_t index);
// A new pop-up mounting or weapon: the technology level raised to the mount's minimum.
void mountWeaponChanged(ShipDesign& design, std::size_t index);

}  // namespace orv
