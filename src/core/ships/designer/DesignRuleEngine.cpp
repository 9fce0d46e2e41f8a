#include "core/ships/designer/DesignRuleEngine.h"

#include "core/ships/designer/DesignChangeRules.h"
#include "core/ships/designer/WeaponMountSlot.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace orv {

namespace {

bool weaponDiffers(const WeaponMount& a, const WeaponMount& b) {
    return a.popUpMounting != b.popUpMounting || a.turretWeapon != b.turretWeapon ||
           a.barbetteWeapon != b.barbetteWeapon || a.bayWeapon != b.bayWeapon;
}

// One pass: the rules for what differs between `seen` and `now`, applied to `design` (which
// starts equal to `now`). True when any rule ran.
bool runPass(const ShipDesign& seen, const ShipDesign& now, ShipDesign& design) {
    bool ran = false;
    for (const DesignChangeRule& rule : designChangeRules()) {
        if (rule.differs(seen, now)) {
            rule.apply(design);
            ran = true;
        }
    }
    if (!now.weaponMounts)
        return ran;
    // Mounts are matched by slot (their id, and which of that id), never by position.
    const std::vector<WeaponMount>& mounts = *now.weaponMounts;
    const std::vector<WeaponMount> none;
    const WeaponMountIndex before(seen.weaponMounts ? *seen.weaponMounts : none);
    const std::vector<WeaponMountSlot> slots = weaponMountSlots(mounts);
    for (std::size_t i = 0; i < mounts.size(); ++i) {
        const auto old = before.find(slots[i]);
        if (!old)
            continue;  // a new mount: nothing of it has changed
        const WeaponMount& was = (*seen.weaponMounts)[*old];
        const bool typeChanged = was.mountType != mounts[i].mountType;
        const bool weaponChanged = weaponDiffers(was, mounts[i]);
        if (!typeChanged && !weaponChanged)
            continue;
        ran = true;
        // A rule above may have removed the mount meanwhile (a lower technology level).
        auto index = [&] {
            return design.weaponMounts ? indexOfSlot(*design.weaponMounts, slots[i]) : std::nullopt;
        };
        if (const auto at = index(); at && typeChanged)
            mountTypeChanged(design, *at);
        if (const auto at = index(); at && weaponChanged)
            mountWeaponChanged(design, *at);
    }
    return ran;
}

}  // namespace

RuleRun runChangeRules(const ShipDesign& before, ShipDesign& design) {
    RuleRun run;
    ShipDesign seen = before;
    while (true) {
        if (design == seen)
            return run;
        if (run.passes == kMaximumRulePasses) {
            run.settled = false;
            return run;
        }
        const ShipDesign now = design;
        if (!runPass(seen, now, design))
            return run;  // what changed is watched by no rule
        ++run.passes;
        seen = now;
    }
}

}  // namespace orv
