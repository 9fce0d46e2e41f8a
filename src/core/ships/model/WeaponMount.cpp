/*
 * Reads and writes a WeaponMount as a JSON object and hashes it. As enumerators index the sorted
 * kKeys, reader and writer take a key's spelling from one place. Every weapon field is handled
 * whatever the mount type, so a bay's turret settings survive a round trip.
 */
#include "core/ships/model/WeaponMount.h"

#include "core/ships/model/ShipRecordJson.h"
#include "core/util/HashCombine.h"
#include "core/util/JsonReader.h"
#include "core/util/JsonWriter.h"

namespace orv {

namespace {

// Positions in kKeys, so the two lists must change together: keyId is 2 and kKeys[2] is "id".
enum {
    keyBarbetteWeapon,
    keyBayWeapon,
    keyId,
    keyMountType,
    keyPopUpMounting,
    keyTurretWeapon,
    keyTurretWeaponCount
};
constexpr std::array<std::string_view, 7> kKeys{
    "barbetteWeapon", "bayWeapon", "id", "mountType", "popUpMounting", "turretWeapon", "turretWeaponCount",
};
static_assert(inByteOrder(kKeys));

}  // namespace

WeaponMount readWeaponMount(const JsonValue& json) {
    const JsonMembers m(json.asObject("weapon mount"), kKeys);
    WeaponMount mount;
    mount.id = m.requireUuid(keyId);
    // The enum fields pair a parser here with toString in writeJson, so a new case needs both to
    // agree on its text.
    mount.mountType = requireCase(m, kKeys, keyMountType, &parseWeaponMountType);
    mount.popUpMounting = m.requireBool(keyPopUpMounting);
    mount.turretWeapon = requireCase(m, kKeys, keyTurretWeapon, &parseTurretWeapon);
    mount.turretWeaponCount = m.requireInt(keyTurretWeaponCount);
    mount.barbetteWeapon = requireCase(m, kKeys, keyBarbetteWeapon, &parseBarbetteWeapon);
    mount.bayWeapon = requireCase(m, kKeys, keyBayWeapon, &parseBayWeaponType);
    return mount;
}

void writeJson(JsonWriter& w, const WeaponMount& mount) {
    w.beginObject();
    w.field(kKeys[keyBarbetteWeapon], toString(mount.barbetteWeapon));
    w.field(kKeys[keyBayWeapon], toString(mount.bayWeapon));
    w.field(kKeys[keyId], mount.id);
    w.field(kKeys[keyMountType], toString(mount.mountType));
    w.field(kKeys[keyPopUpMounting], mount.popUpMounting);
    w.field(kKeys[keyTurretWeapon], toString(mount.turretWeapon));
    w.field(kKeys[keyTurretWeaponCount], mount.turretWeaponCount);
    w.endObject();
}

}  // namespace orv

// Includes the id, as equality does, so two mounts with the same weapons but different ids are
// distinct keys.
std::size_t std::hash<orv::WeaponMount>::operator()(const orv::WeaponMount& m) const noexcept {
    std::size_t seed = 0;
    orv::hashField(seed, m.id);
    orv::hashField(seed, m.mountType);
    orv::hashField(seed, m.popUpMounting);
    orv::hashField(seed, m.turretWeapon);
    orv::hashField(seed, m.turretWeaponCount);
    orv::hashField(seed, m.barbetteWeapon);
    orv::hashField(seed, m.bayWeapon);
    return seed;
}
