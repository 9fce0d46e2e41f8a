#pragma once
// One block of Step 8 per weapon mount: its header with the remove button, the mount type, the
// pop-up mounting, the weapon of the type's family and the weapon count, and the mount's four
// readouts. Every row of a block is keyed by the mount's slot and writes that mount alone.

#include "core/ships/designer/WeaponMountSlot.h"
#include "core/ships/model/ShipDesign.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace orv {

class DesignRowList;

// "weapons.mount.<ID>", with "-2", "-3" ... for a repeated id: the prefix of the block's keys.
std::string weaponMountKey(const WeaponMountSlot& slot);

// The block of the mount at `index` of the design's list, whose slot is `slot`.
void appendWeaponMountBlock(DesignRowList& rows, std::size_t index, const WeaponMountSlot& slot);

// The add button: a new mount (a fresh id, no type, a beam laser in each family but the bays'
// fusion gun, one turret weapon) at the end of the list; an absent list becomes one of one.
void addWeaponMount(ShipDesign& design);
// The remove button: the slot's mount alone leaves the list, which stays present (empty when it
// was the last); an absent list stays absent.
void removeWeaponMount(ShipDesign& design, const WeaponMountSlot& slot);

// "0 (empty)" for no weapons, else the count.
std::string weaponCountText(std::int64_t count);

}  // namespace orv
