/*
 * Turns the window's value into a two-member JSON object and back; both members are required on
 * reading, and the keys must stay alike in the two functions for a written value to read back.
 */
#include "core/ships/ShipImageReference.h"

#include "core/util/JsonReader.h"
#include "core/util/JsonWriter.h"

namespace orv {

ShipImageReference readShipImageReference(const JsonValue& json) {
    const JsonObject object = json.asObject("ShipImageReference");
    ShipImageReference value;
    value.designID = object.requireUuid("designID");
    value.filename = object.requireString("filename");
    return value;
}

void writeJson(JsonWriter& w, const ShipImageReference& value) {
    w.beginObject();
    w.field("designID", value.designID);
    w.field("filename", value.filename);
    w.endObject();
}

}  // namespace orv
