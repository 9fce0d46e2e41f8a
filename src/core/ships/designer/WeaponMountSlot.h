#pragma once
// How the mount blocks and the mount rules find their mount in the design's list: by its id and,
// as a hand-written file may repeat an id, by which of the mounts of that id it is. With unique
// ids (every mount the designer adds) the second part is always 0.

#include "core/ships/model/WeaponMount.h"
#include "core/util/Uuid.h"

#include <cstddef>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

namespace orv {

struct WeaponMountSlot {
    Uuid id;
    std::size_t occurrence = 0;  // 0 for the first mount of this id in the list, 1 for the next

    friend bool operator==(const WeaponMountSlot&, const WeaponMountSlot&) = default;
};

// The slot of every mount of `mounts`, in list order.
std::vector<WeaponMountSlot> weaponMountSlots(std::span<const WeaponMount> mounts);
// Where the slot's mount stands in `mounts`; none when there is no such mount.
std::optional<std::size_t> indexOfSlot(std::span<const WeaponMount> mounts, const WeaponMountSlot& slot);

// The positions of a list's mounts by slot, for looking up many at once.
class WeaponMountIndex {
public:
    explicit WeaponMountIndex(std::span<const WeaponMount> mounts);
    std::optional<std::size_t> find(const WeaponMountSlot& slot) const;

private:
    std::unordered_map<Uuid, std::vector<std::size_t>> positions_;
};

}  // namespace orv
