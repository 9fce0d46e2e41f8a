/*
 * Reads and writes the reference as a JSON object with two required keys; the key names in both
 * functions must stay the same for a written value to read back.
 */
#include "core/travellers/TravellerImageReference.h"

#include "core/util/JsonReader.h"
#include "core/util/JsonWriter.h"

namespace orv {

TravellerImageReference readTravellerImageReference(const JsonValue& json) {
    const JsonObject object = json.asObject("TravellerImageReference");
    TravellerImageReference value;
    value.travellerID = object.requireUuid("travellerID");
    value.filename = object.requireString("filename");
    return value;
}

void writeJson(JsonWriter& w, const TravellerImageReference& value) {
    w.beginObject();
    w.field("travellerID", value.travellerID);
    w.field("filename", value.filename);
    w.endObject();
}

}  // namespace orv
