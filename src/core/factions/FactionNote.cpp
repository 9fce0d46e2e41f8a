/*
 * Converts a chronicle note to and from JSON, leaving the nested date object to the Stardate
 * functions.
 */
#include "core/factions/FactionNote.h"

#include "core/util/HashCombine.h"
#include "core/util/JsonReader.h"
#include "core/util/JsonWriter.h"

namespace orv {

FactionNote readFactionNote(const JsonValue& json) {
    const JsonObject o = json.asObject("note");
    FactionNote note;
    note.id = o.requireInt("id");
    note.title = o.requireString("title");
    note.date = readStardate(o.require("date"));
    note.content = o.requireString("content");
    return note;
}

void writeJson(JsonWriter& w, const FactionNote& note) {
    w.beginObject();
    w.field("id", note.id);
    w.field("title", note.title);
    // The key has to come first; the call after it supplies the date object as that key's value.
    w.key("date");
    writeJson(w, note.date);
    w.field("content", note.content);
    w.endObject();
}

}  // namespace orv
