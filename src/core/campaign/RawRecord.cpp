/*
 * Carries a JSON object through as text, without decoding its members.
 */
#include "core/campaign/RawRecord.h"

#include "core/util/JsonReader.h"
#include "core/util/JsonWriter.h"

namespace orv {

RawRecord readRawRecord(const JsonValue& json, std::string_view what) {
    (void)json.asObject(what);
    // Reached for objects alone, as asObject throws otherwise.
    return RawRecord{json.toJson()};
}

void writeJson(JsonWriter& w, const RawRecord& record) {
    w.rawJson(record.json);
}

}  // namespace orv
