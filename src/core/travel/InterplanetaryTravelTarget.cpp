/*
 * Converts the travel window's value to and from JSON, with both directions using the same two
 * keys so that a written value reads back equal.
 */
#include "core/travel/InterplanetaryTravelTarget.h"

#include "core/util/JsonReader.h"
#include "core/util/JsonWriter.h"

namespace orv {

InterplanetaryTravelTarget readInterplanetaryTravelTarget(const JsonValue& json) {
    const JsonObject object = json.asObject("InterplanetaryTravelTarget");
    InterplanetaryTravelTarget value;
    value.coordinates = readGalacticCoordinates(object.require("coordinates"));
    value.fromWorldID = object.optUuid("fromWorldID");
    return value;
}

void writeJson(JsonWriter& w, const InterplanetaryTravelTarget& value) {
    w.beginObject();
    w.key("coordinates");
    writeJson(w, value.coordinates);
    // The key is left out when no world is set, which the reader takes as an empty optional.
    if (value.fromWorldID) w.field("fromWorldID", *value.fromWorldID);
    w.endObject();
}

}  // namespace orv
