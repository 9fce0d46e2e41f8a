#pragma once
// A record whose type does not exist yet, kept as the compact JSON text it was read as and
// written back unchanged (keys re-sorted where the document sorts them).

#include "core/util/JsonReader.h"
#include "core/util/JsonWriter.h"

#include <string>

namespace orv {

struct RawJsonRecord {
    std::string json;
    friend bool operator==(const RawJsonRecord&, const RawJsonRecord&) = default;
};

inline RawJsonRecord readRawJsonRecord(const JsonValue& json) {
    json.asObject("record");  // only objects are records
    return RawJsonRecord{json.toJson()};
}
inline void writeJson(JsonWriter& w, const RawJsonRecord& record) {
    w.rawJson(record.json);
}

}  // namespace orv
