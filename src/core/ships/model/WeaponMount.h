#pragma once
// One weapon mount of a ship design: a turret or fixed mount, a barbette or a bay, with the
// weapon it carries. Only the fields of the mount's kind count; the others are kept as they are.

#include "core/ships/model/ShipComponents.h"
#include "core/util/Uuid.h"

#include <cstddef>
#include <cstdint>
#include <functional>

namespace orv {

class JsonValue;
class JsonWriter;

struct WeaponMount {
    Uuid id = Uuid::random();  // identity of the mount; two mounts of the same content but other ids differ
    WeaponMountType mountType =
        WeaponMountType::none;   // none: an empty hardpoint entry that counts for nothing
    bool popUpMounting = false;  // a pop-up mounting (counts on a fixed mount or turret only)
    TurretWeapon turretWeapon = TurretWeapon::beamLaser;  // weapon of a turret or fixed mount
    std::int64_t turretWeaponCount = 1;                   // weapons of that kind in the turret or fixed mount
    BarbetteWeapon barbetteWeapon = BarbetteWeapon::beamLaser;  // weapon of a barbette
    BayWeaponType bayWeapon = BayWeaponType::fusionGun;         // weapon of a small, medium or large bay

    friend bool operator==(const WeaponMount&, const WeaponMount&) = default;
};

// All seven keys required, the id a UUID in either case; other keys are ignored.
WeaponMount readWeaponMount(const JsonValue& json);
// All seven keys; the id in upper case.
void writeJson(JsonWriter& w, const WeaponMount& mount);

}  // namespace orv

template <>
struct std::hash<orv::WeaponMount> {
    std::size_t operator()(const orv::WeaponMount& mount) const noexcept;
};
