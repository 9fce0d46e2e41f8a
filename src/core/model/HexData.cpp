#include "core/model/HexData.h"

#include "core/model/HashRange.h"
#include "core/util/JsonReader.h"
#include "core/util/JsonWriter.h"

namespace orv {

HexData readHexData(const JsonValue& json) {
    // In byte order, the order files are written in, so each member is found on the first try.
    enum { kCoordinates, kId, kNotes, kStarSystem };
    static constexpr std::array<std::string_view, 4> kKeys = {"coordinates", "id", "notes", "starSystem"};
    const JsonMembers object(json.asObject("hex"), kKeys);
    HexData hex;
    hex.id = object.requireUuid(kId);
    hex.coordinates = readGalacticCoordinates(object.require(kCoordinates));
    hex.starSystem = readStarSystem(object.require(kStarSystem));
    hex.notes = object.requireString(kNotes);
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
