/*
 * Reads and writes a sector as a flat JSON object; the reader has a default for each member, so an
 * empty object still gives a complete record, while the writer puts out all four members whatever
 * they hold.
 */
#include "core/model/SectorInfo.h"

#include "core/util/JsonReader.h"
#include "core/util/JsonWriter.h"

namespace orv {

SectorInfo readSectorInfo(const JsonValue& json) {
    const JsonObject object = json.asObject("sector");
    SectorInfo s;
    s.sectorX = object.intOr("sectorX", 0);
    s.sectorY = object.intOr("sectorY", 0);
    s.name = object.stringOr("name", "");
    s.abbreviation = object.stringOr("abbreviation", "");
    return s;
}

void writeJson(JsonWriter& w, const SectorInfo& value) {
    w.beginObject();
    w.field("sectorX", value.sectorX);
    w.field("sectorY", value.sectorY);
    w.field("name", value.name);
    w.field("abbreviation", value.abbreviation);
    w.endObject();
}

}  // namespace orv
