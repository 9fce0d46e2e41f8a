#include "core/model/HexData.h"

#include "core/model/HashRange.h"
#include "core/util/JsonReader.h"
#include "core/util/JsonWriter.h"

namespace orv {

HexData readHexData(const JsonValue& json) {
    JsonObject object = json.asObject("hex");
    HexData hex;
    hex.id = object.requireUuid("id");
    hex.coordinates = readGalacticCoordinates(object.require("coordinates"));
    hex.starSystem = readStarSystem(object.require("starSystem"));
    hex.notes = object.requireString("notes");
    return hex;
}

void writeJson(JsonWriter& w, const HexData& hex) {
    w.beginObject();
    w.field("id", hex.id);
    w.key("coordinates");
    writeJson(w, hex.coordinates);
    w.key("starSystem");
    writeJson(w, hex.starSystem);
    w.field("notes", hex.notes);
    w.endObject();
}

}  // namespace orv

std::size_t std::hash<orv::HexData>::operator()(const orv::HexData& hex) const noexcept {
    std::size_t seed = 0;
    orv::hashField(seed, hex.id);
    orv::hashField(seed, hex.coordinates);
    orv::hashField(seed, hex.starSystem);
    orv::hashField(seed, hex.notes);
    return seed;
}
