/*
 * Reads and writes a faction list as a JSON object with an id, a name and an array of faction ids.
 * The array keeps the list's order in both directions.
 */
#include "core/factions/FactionList.h"

#include "core/util/HashCombine.h"
#include "core/util/JsonReader.h"
#include "core/util/JsonWriter.h"

namespace orv {

FactionList readFactionList(const JsonValue& json) {
    const JsonObject o = json.asObject("faction list");
    FactionList list;
    // Replaces the random id that a new FactionList is given, so the list keeps its identity
    // across loads.
    list.id = o.requireUuid("id");
    list.name = o.requireString("name");
    for (JsonValue member : o.requireArray("factionIDs"))
        list.factionIDs.push_back(member.asUuid("factionIDs"));
    return list;
}

void writeJson(JsonWriter& w, const FactionList& list) {
    w.beginObject();
    w.field("id", list.id);
    w.field("name", list.name);
    w.key("factionIDs");
    w.beginArray();
    for (const Uuid& id : list.factionIDs)
        w.value(id);
    w.endArray();
    w.endObject();
}

}  // namespace orv
