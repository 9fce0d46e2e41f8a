/*
 * Turns the gear records into JSON and back. Weapon and Armour go through one tolerant reader,
 * Equipment and Augment through one strict reader and one writer, and Resource has code of its
 * own. The key names are spelled out separately in readers and writers, so renaming one means
 * changing both sides.
 */
#include "core/travellers/Gear.h"

#include "core/util/HashCombine.h"
#include "core/util/JsonReader.h"
#include "core/util/JsonWriter.h"

namespace orv {

namespace {

// Weapon and Armour share their shape: id, name, details and one more text.
template <class T>
T readLenient(const JsonValue& json, std::string_view what, std::string_view lastKey, std::string T::*last) {
    const JsonObject o = json.asObject(what);
    T record;
    // Without an id the record keeps the random one it was constructed with, so reading the same
    // text twice gives records that are not equal.
    if (auto id = o.optUuid("id"))
        record.id = *id;
    record.name = o.stringOr("name", "");
    record.details = o.stringOr("details", "");
    // The member pointer picks the field that differs between the types; the caller must pass the
    // key that belongs to it.
    record.*last = o.stringOr(lastKey, "");
    return record;
}

// Works for a type with id, name, effect and price fields; the id made at construction is always
// replaced by the one read.
template <class T>
T readPriced(const JsonValue& json, std::string_view what) {
    const JsonObject o = json.asObject(what);
    T record;
    record.id = o.requireUuid("id");
    record.name = o.requireString("name");
    record.effect = o.requireString("effect");
    record.price = o.requireInt("price");
    return record;
}

template <class T>
void writePriced(JsonWriter& w, const T& record) {
    w.beginObject();
    w.field("id", record.id);
    w.field("name", record.name);
    w.field("effect", record.effect);
    w.field("price", record.price);
    w.endObject();
}

template <class T>
std::size_t hashPriced(const T& v) {
    std::size_t seed = 0;
    orv::hashField(seed, v.id);
    orv::hashField(seed, v.name);
    orv::hashField(seed, v.effect);
    orv::hashField(seed, v.price);
    return seed;
}

}  // namespace

// An empty object is accepted and gives a weapon with a new id and empty texts.
Weapon readWeapon(const JsonValue& json) {
    return readLenient<Weapon>(json, "weapon", "damage", &Weapon::damage);
}

Armour readArmour(const JsonValue& json) {
    return readLenient<Armour>(json, "armour", "protection", &Armour::protection);
}

Equipment readEquipment(const JsonValue& json) {
    return readPriced<Equipment>(json, "equipment");
}

Augment readAugment(const JsonValue& json) {
    return readPriced<Augment>(json, "augment");
}

// Written out because a Resource has a value where the priced types have an effect and a price.
Resource readResource(const JsonValue& json) {
    const JsonObject o = json.asObject("resource");
    Resource r;
    r.id = o.requireUuid("id");
    r.name = o.requireString("name");
    r.value = o.requireInt("value");
    return r;
}

// Writes the id each time, so a weapon that was read without one keeps its new id once saved.
void writeJson(JsonWriter& w, const Weapon& weapon) {
    w.beginObject();
    w.field("id", weapon.id);
    w.field("name", weapon.name);
    w.field("details", weapon.details);
    w.field("damage", weapon.damage);
    w.endObject();
}

void writeJson(JsonWriter& w, const Armour& armour) {
    w.beginObject();
    w.field("id", armour.id);
    w.field("name", armour.name);
    w.field("details", armour.details);
    w.field("protection", armour.protection);
    w.endObject();
}

void writeJson(JsonWriter& w, const Equipment& equipment) {
    writePriced(w, equipment);
}

void writeJson(JsonWriter& w, const Augment& augment) {
    writePriced(w, augment);
}

void writeJson(JsonWriter& w, const Resource& resource) {
    w.beginObject();
    w.field("id", resource.id);
    w.field("name", resource.name);
    w.field("value", resource.value);
    w.endObject();
}

}  // namespace orv
