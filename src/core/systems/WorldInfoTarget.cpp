/*
 * Reads and writes the window's target as a JSON object with its coordinates and an optional world
 * id.
 */
#include "core/systems/WorldInfoTarget.h"

#include "core/util/JsonReader.h"
#include "core/util/JsonWriter.h"

namespace orv {

WorldInfoTarget readWorldInfoTarget(const JsonValue& json) {
    const JsonObject object = json.asObject("WorldInfoTarget");
    WorldInfoTarget value;
    value.coordinates = readGalacticCoordinates(object.require("coordinates"));
    value.worldID = object.optUuid("worldID");
    return value;
}

void writeJson(JsonWriter& w, const WorldInfoTarget& value) {
    w.beginObject();
    w.key("coordinates");
    writeJson(w, value.coordinates);
    // A target without an id leaves the key out instead of writing a null.
    if (value.worldID) w.field("worldID", *value.worldID);
    w.endObject();
}

}  // namespace orv
