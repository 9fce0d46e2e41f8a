/*
 * Defines the gear records as plain values, with their comparisons and the declarations for their
 * JSON form. Each type has two notions of sameness: equality compares every field, while ordering
 * looks at the name alone.
 */
#pragma once
// The gear lists of a Traveller. Weapon and Armour read every key as optional (a missing id is a
// new one); Equipment, Augment and Resource require every key. All order by name (see Skill.h).

#include "core/travellers/Skill.h"
#include "core/util/Uuid.h"

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace orv {

// Declared only, since references are all the functions below need; users of this header are
// spared the JSON headers.
class JsonValue;
class JsonWriter;

// Two weapons with the same name but different damage are unequal, yet neither comes before the
// other. A std::set of them would therefore keep just one.
struct Weapon {
    // Runs for each record constructed without an id; copies share the id of their source.
    Uuid id = Uuid::random();
    std::string name;
    std::string details;
    std::string damage;

    // Has to be declared as well, because a hand-written <=> does not bring == with it.
    friend bool operator==(const Weapon&, const Weapon&) = default;
    friend std::weak_ordering operator<=>(const Weapon& a, const Weapon& b) {
        return compareNames(a.name, b.name);
    }
};

struct Armour {
    Uuid id = Uuid::random();
    std::string name;
    std::string details;
    std::string protection;

    friend bool operator==(const Armour&, const Armour&) = default;
    friend std::weak_ordering operator<=>(const Armour& a, const Armour& b) {
        return compareNames(a.name, b.name);
    }
};

struct Equipment {
    Uuid id = Uuid::random();
    std::string name;
    std::string effect;
    std::int64_t price = 0;

    friend bool operator==(const Equipment&, const Equipment&) = default;
    friend std::weak_ordering operator<=>(const Equipment& a, const Equipment& b) {
        return compareNames(a.name, b.name);
    }
};

// The same fields as Equipment, kept a type of its own.
struct Augment {
    Uuid id = Uuid::random();
    std::string name;
    std::string effect;
    std::int64_t price = 0;

    friend bool operator==(const Augment&, const Augment&) = default;
    friend std::weak_ordering operator<=>(const Augment& a, const Augment& b) {
        return compareNames(a.name, b.name);
    }
};

// Carries a number of its own and no descriptive text besides the name.
struct Resource {
    Uuid id = Uuid::random();
    std::string name;
    std::int64_t value = 0;

    friend bool operator==(const Resource&, const Resource&) = default;
    friend std::weak_ordering operator<=>(const Resource& a, const Resource& b) {
        return compareNames(a.name, b.name);
    }
};

// The < is derived from <=>, so these follow compareNames. As byName is overloaded, passing it to
// an algorithm such as std::sort takes a lambda or a cast to choose the overload.
inline bool byName(const Weapon& a, const Weapon& b) {
    return a < b;
}
inline bool byName(const Armour& a, const Armour& b) {
    return a < b;
}
inline bool byName(const Equipment& a, const Equipment& b) {
    return a < b;
}
inline bool byName(const Augment& a, const Augment& b) {
    return a < b;
}
inline bool byName(const Resource& a, const Resource& b) {
    return a < b;
}

// The keys that the strict readers demand are the ones writeJson writes, so written records can be
// read back.
Weapon readWeapon(const JsonValue& json);
Armour readArmour(const JsonValue& json);
Equipment readEquipment(const JsonValue& json);
Augment readAugment(const JsonValue& json);
Resource readResource(const JsonValue& json);
void writeJson(JsonWriter& w, const Weapon& weapon);
void writeJson(JsonWriter& w, const Armour& armour);
void writeJson(JsonWriter& w, const Equipment& equipment);
void writeJson(JsonWriter& w, const Augment& augment);
void writeJson(JsonWriter& w, const Resource& resource);

}  // namespace orv
