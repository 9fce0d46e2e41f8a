#pragma once
// One weapon mount of a ship design: a turret or fixed mount, a barbette or a bay, with the
// weapon it carries. Only the fields of the mount's kind count; the others are kept as they are.

#include "core/ships/model/ShipComponents.h"
#include "core/util/Uuid.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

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

    // What the mount takes and draws, by its kind (ShipCommandAndWeapons.cpp). A turret or fixed
    // mount counts its weapons up to its capacity (3, 1, 2, 3), none below 1; a pop-up mounting
    // counts on those alone; none counts nothing.
    // The mount's tons: 0 fixed, 1 per turret, 5 barbette, 50, 100, 500 bays; + 1 pop-up.
    double tonnage() const;
    // The weapons alone: the counted turret weapons × their price, the barbette's or the bay's weapon.
    double weaponsCost() const;
    // The mount's price (+ 1,000,000 pop-up) + weaponsCost().
    double cost() const;
    // 1 per turret (an empty one too) + the counted turret weapons × their power; a barbette's or
    // bay's weapon power.
    double power() const;
    // The larger of the weapon's level (counted even at 0 weapons) and the mount's own (turrets 7,
    // 8, 9; 10 with a pop-up mounting); 0 for none.
    std::int64_t minimumTechLevel() const;

    friend bool operator==(const WeaponMount&, const WeaponMount&) = default;
};

// The bay size of a mount type: 0 small, 1 medium, 2 large; none for the other kinds.
std::optional<std::int64_t> baySizeIndex(WeaponMountType type);
// The lowest technology level of a bay weapon at a bay size (0, 1, 2); meson guns and particle
// beams 11 + size, repulsors 15 − size, the others one level for every size. A size outside 0 to 2
// gives 0.
std::int64_t bayWeaponMinimumTechLevel(std::int64_t sizeIndex, BayWeaponType weapon);

// The turret weapons a fixed mount or turret holds (3, 1, 2, 3); none for the other kinds.
std::optional<std::int64_t> turretWeaponCapacity(WeaponMountType type);
// The lowest technology level of a turret or barbette weapon, the mount aside.
std::int64_t turretWeaponMinimumTechLevel(TurretWeapon weapon);
std::int64_t barbetteWeaponMinimumTechLevel(BarbetteWeapon weapon);
// Whether any of `mounts` is a small, medium or large bay.
bool hasBayWeapons(std::span<const WeaponMount> mounts);

// All seven keys required, the id a UUID in either case; other keys are ignored.
WeaponMount readWeaponMount(const JsonValue& json);
// All seven keys; the id in upper case.
void writeJson(JsonWriter& w, const WeaponMount& mount);

}  // namespace orv

template <>
struct std::hash<orv::WeaponMount> {
    std::size_t operator()(const orv::WeaponMount& mount) const noexcept;
};
