/*
 * Defines the name order that skills and Travellers sort by, and carries a Skill to and from JSON;
 * the writer emits exactly the five keys the reader requires.
 */
#include "core/travellers/Skill.h"

#include "core/util/HashCombine.h"
#include "core/util/JsonReader.h"
#include "core/util/JsonWriter.h"
#include "core/util/Ordering.h"
#include "core/util/TextServices.h"

namespace orv {

std::weak_ordering compareNames(std::string_view a, std::string_view b) {
    // Both names are normalised first, so an accented letter compares equal whether stored as one
    // code point or as two.
    return weakOrderingOf(TextServices::normalized(a).compare(TextServices::normalized(b)));
}

Skill readSkill(const JsonValue& json) {
    const JsonObject o = json.asObject("skill");
    Skill skill;
    skill.id = o.requireUuid("id");
    skill.name = o.requireString("name");
    skill.speciality = o.requireString("speciality");
    skill.rank = o.requireInt("rank");
    skill.description = o.requireString("description");
    return skill;
}

void writeJson(JsonWriter& w, const Skill& skill) {
    w.beginObject();
    w.field("id", skill.id);
    w.field("name", skill.name);
    w.field("speciality", skill.speciality);
    w.field("rank", skill.rank);
    w.field("description", skill.description);
    w.endObject();
}

}  // namespace orv
