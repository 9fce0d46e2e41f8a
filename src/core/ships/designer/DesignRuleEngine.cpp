#include "core/ships/designer/DesignRuleEngine.h"

#include "core/ships/designer/DesignChangeRules.h"

#include <cstddef>
#include <optional>

namespace orv {

namespace {

const WeaponMount* findMount(const ShipDesign& design, const Uuid& id) {
    if (!design.weaponMounts)
        return nullptr;
    for (const WeaponMount& mount : *design.weaponMounts)
        if (mount.id == id)
            return &mount;
    return nullptr;
}

std::optional<std::size_t> indexOfMount(const ShipDesign& design, const Uuid& id) {
    if (!design.weaponMounts)
        return std::nullopt;
    for (std::size_t i = 0; i < design.weaponMounts->size(); ++i)
        if ((*design.weaponMounts)[i].id == id)
            return i;
    return std::nullopt;
}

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
    for (const WeaponMount& mount : *now.weaponMounts) {
        const WeaponMount* old = findMount(seen, mount.id);
        if (!old)
            continue;  // a new mount: nothing of it has changed
        const bool typeChanged = old->mountType != mount.mountType;
        const bool weaponChanged = weaponDiffers(*old, mount);
        if (!typeChanged && !weaponChanged)
            continue;
        ran = true;
        // A rule above may have removed the mount meanwhile (a lower technology level).
        if (const auto index = indexOfMount(design, mount.id); index && typeChanged)
            mountTypeChanged(design, *index);
        if (const auto index = indexOfMount(design, mount.id); index && weaponChanged)
            mountWeaponChanged(design, *index);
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
