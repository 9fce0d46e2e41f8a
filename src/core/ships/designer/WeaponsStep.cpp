/*
 * Appends the weapons step from top to bottom: a block for each mount, the add button, then the
 * hardpoint balance and the totals. Slots are taken from the current list on each call, so blocks
 * and list agree while the rows are built. The totals come from the model and not from the blocks.
 */
#include "core/ships/designer/WeaponsStep.h"

#include "core/ships/designer/DesignNumbers.h"
#include "core/ships/designer/DesignRowList.h"
#include "core/ships/designer/WeaponMountBlock.h"

#include <cstddef>
#include <vector>

namespace orv {

void appendWeaponsStep(DesignRowList& rows) {
    const ShipDesign& d = rows.design();
    rows.stepHeading("weapons.heading", "Step 8: Install Weapons");
    rows.caption("weapons.scope",
                 "Scoped to mount/weapon tonnage, cost, and Power \u2014 damage, traits, ammunition, screens, "
                 "spinal mounts, and Black Globe generators aren't modeled. A ship can carry several mounts, "
                 "each drawing on the same pool of Hardpoints below.");
    // An absent list and an empty one look the same here: no blocks and hidden totals, with the
    // add button still there.
    const bool anyMount = d.weaponMounts && !d.weaponMounts->empty();
    if (anyMount) {
        const std::vector<WeaponMountSlot> slots = weaponMountSlots(*d.weaponMounts);
        for (std::size_t i = 0; i < slots.size(); ++i)
            appendWeaponMountBlock(rows, i, slots[i]);
    }
    rows.button("weapons.add", "Add Weapon Mount", "plus.circle", &addWeaponMount);

    const std::int64_t used = d.hardpointsUsed();
    const std::int64_t available = d.hardpointsAvailable();
    rows.statCell("weapons.hardpoints", "Hardpoints Used",
                  DesignNumbers::plain(used) + " of " + DesignNumbers::plain(available));
    // Using every hardpoint is allowed: 3 of 3 stays quiet, 4 of 3 warns. It only informs, and the
    // add button above stays in place.
    rows.warning("weapons.hardpointWarning",
                 "Not enough Hardpoints (or Firmpoints) available for the installed mounts.")
        .shown = used > available;
    rows.statCell("weapons.totalTons", "Total Weapon Tonnage", DesignNumbers::tons(d.weaponMountsTonnage()))
        .shown = anyMount;
    rows.statCell("weapons.totalCost", "Total Weapon Cost", DesignNumbers::credits(d.weaponsCost())).shown =
        anyMount;
    rows.statCell("weapons.totalPower", "Total Weapon Power", DesignNumbers::decimal(d.weaponsPower())).shown =
        anyMount;
}

}  // namespace orv
