#include "core/model/HexData.h"

#include "core/model/HashMix.h"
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
    orv::hashMix(seed, hex.id);
    orv::hashMix(seed, hex.coordinates);
    orv::hashMix(seed, hex.starSystem);
    orv::hashMix(seed, hex.notes);
    return seed;
}
