/*
 * Builds the rows that show and edit one weapon mount, and holds the two list changes behind the
 * add and remove buttons. Rows do not keep a pointer to their mount: each binding holds the slot
 * and looks the mount up again whenever it reads or writes, so a row left from before a list
 * change cannot touch freed memory. Writes take a copy of the list, change it and hand it back
 * through the one list binding. Which rows show is settled by the mount type while the block is
 * built.
 */
#include "core/ships/designer/WeaponMountBlock.h"

#include "core/ships/designer/ConvertingBindings.h"
#include "core/ships/designer/DesignNumbers.h"
#include "core/ships/designer/DesignRowList.h"

#include <cstddef>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace orv {

namespace {

// A field of the slot's mount, written through the mount list binding. `hint`, where the mount
// stood when the block was built, spares the search when the rows read it; a mount that has gone
// meanwhile reads as a new one and takes no write.
template <auto Field>
auto bindMountField(const WeaponMountSlot& slot, std::size_t hint) {
    using T = std::remove_cvref_t<decltype(std::declval<WeaponMount&>().*Field)>;
    return DesignBinding<T>{
        [slot, hint](const ShipDesign& d) {
            if (!d.weaponMounts)
                return WeaponMount{}.*Field;
            const std::vector<WeaponMount>& mounts = *d.weaponMounts;
            // The position is only a short cut, so its range and id are checked before use. A
            // repeat, say occurrence 1, goes to the counting search, as a matching id alone does
            // not tell which repeat stands there.
            if (hint < mounts.size() && mounts[hint].id == slot.id && slot.occurrence == 0)
                return mounts[hint].*Field;
            const auto at = indexOfSlot(mounts, slot);
            return at ? mounts[*at].*Field : WeaponMount{}.*Field;
        },
        [slot](ShipDesign& d, T value) {
            const auto binding = weaponMountsBinding();
            std::vector<WeaponMount> mounts = binding.get(d);
            // Searched in the fresh copy, without the hint. When the mount is gone the function
            // leaves before the set, so the design is not changed and an edit that ran it counts
            // as no change.
            const auto at = indexOfSlot(mounts, slot);
            if (!at)
                return;
            mounts[*at].*Field = std::move(value);
            binding.set(d, std::move(mounts));
        }};
}

// Fixes the result as an optional whole number, the same type the bay picker's lambda spells out
// below.
std::optional<std::int64_t> turretLevel(TurretWeapon weapon) {
    return turretWeaponMinimumTechLevel(weapon);
}

std::optional<std::int64_t> barbetteLevel(BarbetteWeapon weapon) {
    return barbetteWeaponMinimumTechLevel(weapon);
}

}  // namespace

std::string weaponMountKey(const WeaponMountSlot& slot) {
    std::string key = "weapons.mount." + slot.id.toString();
    // Keeps the row keys of mounts with the same id apart. Occurrences count from 0 but the suffix
    // from 2, so occurrence 1 ends in "-2" and the first mount has no suffix.
    if (slot.occurrence > 0)
        key += "-" + std::to_string(slot.occurrence + 1);
    return key;
}

std::string weaponCountText(std::int64_t count) {
    return count == 0 ? "0 (empty)" : DesignNumbers::plain(count);
}

void appendWeaponMountBlock(DesignRowList& rows, std::size_t index, const WeaponMountSlot& slot) {
    const ShipDesign& d = rows.design();
    // The list must be present and hold this index; appendWeaponsStep meets this by taking both
    // index and slot from the list itself. The reference is good only while the list is unchanged,
    // which is why the bindings below take the slot instead.
    const WeaponMount& mount = d.weaponMounts->at(index);
    const std::string key = weaponMountKey(slot);
    const WeaponMountType type = mount.mountType;
    // These two also sort the mount into its family: a type with a turret capacity shows the
    // turret rows, one with a bay size the bay row. Barbettes are tested for by name.
    const std::optional<std::int64_t> capacity = turretWeaponCapacity(type);
    const std::optional<std::int64_t> baySize = baySizeIndex(type);
    const bool armed = type != WeaponMountType::none;

    rows.beginBlock(key);
    // The slot is captured by value, so the button finds its mount by id when pressed, wherever
    // that mount stands by then.
    DesignRow& header = rows.button(key + ".remove", "Remove", "trash",
                                    [slot](ShipDesign& design) { removeWeaponMount(design, slot); });
    header.text = "Weapon Mount";
    header.destructive = true;
    rows.picker(key + ".type", "Mount", bindMountField<&WeaponMount::mountType>(slot, index), allWeaponMountTypes());
    rows.toggle(key + ".popUp", "Pop-Up Mounting (TL10, +1 ton, +Cr1M)",
                bindMountField<&WeaponMount::popUpMounting>(slot, index))
        .shown = capacity.has_value();

    // One weapon row per family, only the type's own shown: the others keep their weapons for a
    // later change of type.
    rows.picker(key + ".turretWeapon", "Weapon", bindMountField<&WeaponMount::turretWeapon>(slot, index),
                allTurretWeapons(), &turretLevel)
        .shown = capacity.has_value();
    rows.picker(key + ".barbetteWeapon", "Weapon", bindMountField<&WeaponMount::barbetteWeapon>(slot, index),
                allBarbetteWeapons(), &barbetteLevel)
        .shown = type == WeaponMountType::barbette;
    // The bay weapon's minimum level depends on the bay size too, so this picker needs a capturing
    // function. The 0 merely fills in for a mount that is no bay, whose row is hidden.
    const std::int64_t size = baySize.value_or(0);
    rows.picker(key + ".bayWeapon", "Weapon", bindMountField<&WeaponMount::bayWeapon>(slot, index), allBayWeaponTypes(),
                [size](BayWeaponType weapon) -> std::optional<std::int64_t> {
                    return bayWeaponMinimumTechLevel(size, weapon);
                })
        .shown = baySize.has_value();

    // A capacity of 3 asks for the range 0 to 3, so a turret may stand empty. A type without
    // capacity asks for 0 to 0 on a row that is hidden anyway.
    rows.stepper(key + ".count", "Weapon Count", weaponCountText(mount.turretWeaponCount),
                 bindMountField<&WeaponMount::turretWeaponCount>(slot, index),
                 DesignRowList::validRange(0, capacity.value_or(0)))
        .shown = capacity.has_value();

    // Asked of the design, whereas the three readouts after it come from the mount alone.
    rows.statCell(key + ".hardpoints", "Hardpoints Used", DesignNumbers::plain(d.mountHardpoints(mount))).shown =
        armed;
    rows.statCell(key + ".tons", "Weapon Tonnage", DesignNumbers::tons(mount.tonnage())).shown = armed;
    rows.statCell(key + ".cost", "Weapon Cost", DesignNumbers::credits(mount.cost())).shown = armed;
    rows.statCell(key + ".power", "Weapon Power", DesignNumbers::decimal(mount.power())).shown = armed;
    rows.endGroup();
}

void addWeaponMount(ShipDesign& design) {
    const auto binding = weaponMountsBinding();
    std::vector<WeaponMount> mounts = binding.get(design);
    mounts.push_back(WeaponMount{});
    binding.set(design, std::move(mounts));
}

void removeWeaponMount(ShipDesign& design, const WeaponMountSlot& slot) {
    // Must come before the get and set below, so that an absent list is left as it is and not
    // stored back as an empty one.
    if (!design.weaponMounts)
        return;
    const auto binding = weaponMountsBinding();
    std::vector<WeaponMount> mounts = binding.get(design);
    // Removing a mount renumbers later ones of the same id: of two equal ids, taking occurrence 0
    // leaves the other as occurrence 0. Slots taken before the removal must then be taken anew.
    if (const auto at = indexOfSlot(mounts, slot))
        mounts.erase(mounts.begin() + static_cast<std::ptrdiff_t>(*at));
    binding.set(design, std::move(mounts));
}

}  // namespace orv
