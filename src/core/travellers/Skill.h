#pragma once
// A Traveller's skill (also the type of the skill in training). Every key is required in JSON.
// Like every Traveller list record, skills order by name alone in plain code-point order after
// canonical normalisation, case-sensitive.

#include "core/util/Uuid.h"

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace orv {

class JsonValue;
class JsonWriter;

// The name order shared by Travellers and their list records ("Broker" before "broker").
std::weak_ordering compareNames(std::string_view a, std::string_view b);

struct Skill {
    Uuid id = Uuid::random();
    std::string name;
    std::string speciality;
    std::int64_t rank = 0;
    std::string description;

    friend bool operator==(const Skill&, const Skill&) = default;
    friend std::weak_ordering operator<=>(const Skill& a, const Skill& b) {
        return compareNames(a.name, b.name);
    }
};

// True when a's name comes before b's; what the stat block and the package rules sort with.
inline bool byName(const Skill& a, const Skill& b) {
    return a < b;
}

Skill readSkill(const JsonValue& json);
void writeJson(JsonWriter& w, const Skill& skill);

}  // namespace orv
