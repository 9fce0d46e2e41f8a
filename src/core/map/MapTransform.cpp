/*
 * Converts the star map's pan and zoom from and to JSON. The writer emits the shape the reader
 * demands, so the two must change together.
 */
#include "core/map/MapTransform.h"

#include "core/util/JsonReader.h"
#include "core/util/JsonWriter.h"

namespace orv {

MapTransform readMapTransform(const JsonValue& json) {
    const auto object = json.asObject("mapTransform");
    MapTransform t;
    t.scale = object.requireDouble("scale");
    const auto offset = object.requireArray("offset");
    if (offset.size() != 2)
        throw JsonDecodeError("The map offset must hold a width and a height.");
    // The pair has no keys: position alone tells width from height, and writeJson relies on the
    // same order.
    auto it = offset.begin();
    t.offset.width = (*it).asDouble("offset width");
    ++it;
    t.offset.height = (*it).asDouble("offset height");
    return t;
}

void writeJson(JsonWriter& w, const MapTransform& transform) {
    w.beginObject();
    w.field("scale", transform.scale);
    w.key("offset");
    w.beginArray();
    w.value(transform.offset.width);
    w.value(transform.offset.height);
    w.endArray();
    w.endObject();
}

}  // namespace orv
