/*
 * Numbers mounts that share an id in list order and turns such a number back into a position, by a
 * scan for one lookup or by an index that must be rebuilt when the list changes.
 */
#include "core/ships/designer/WeaponMountSlot.h"

namespace orv {

std::vector<WeaponMountSlot> weaponMountSlots(std::span<const WeaponMount> mounts) {
    std::vector<WeaponMountSlot> slots;
    slots.reserve(mounts.size());
    std::unordered_map<Uuid, std::size_t> seen;
    // The count is stored before it is raised: ids A, B, A give occurrences 0, 0, 1.
    for (const WeaponMount& mount : mounts)
        slots.push_back({mount.id, seen[mount.id]++});
    return slots;
}

std::optional<std::size_t> indexOfSlot(std::span<const WeaponMount> mounts, const WeaponMountSlot& slot) {
    std::size_t earlier = 0;
    for (std::size_t i = 0; i < mounts.size(); ++i) {
        if (mounts[i].id != slot.id)
            continue;
        if (earlier == slot.occurrence)
            return i;
        ++earlier;
    }
    return std::nullopt;
}

WeaponMountIndex::WeaponMountIndex(std::span<const WeaponMount> mounts) {
    // Positions are added in rising order, so the occurrence indexes them directly: A, B, A gives
    // A the positions 0 and 2.
    for (std::size_t i = 0; i < mounts.size(); ++i)
        positions_[mounts[i].id].push_back(i);
}

std::optional<std::size_t> WeaponMountIndex::find(const WeaponMountSlot& slot) const {
    const auto found = positions_.find(slot.id);
    if (found == positions_.end() || slot.occurrence >= found->second.size())
        return std::nullopt;
    return found->second[slot.occurrence];
}

}  // namespace orv
