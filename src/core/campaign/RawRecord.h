#pragma once
// A record whose own type is not built yet (a ship's manifest, a trade-skill source), kept as
// the JSON object it was read as and written back unchanged, so this version loses nothing of
// it.

#include <string>
#include <string_view>

namespace orv {

class JsonValue;
class JsonWriter;

struct RawRecord {
    std::string json;  // one JSON object as compact text

    // Two records are equal when their texts are: a conservative stand-in for the type's own
    // equality (the same value written another way counts as a change).
    friend bool operator==(const RawRecord&, const RawRecord&) = default;
};

// Throws JsonDecodeError naming `what` unless `json` is an object.
RawRecord readRawRecord(const JsonValue& json, std::string_view what);
void writeJson(JsonWriter& w, const RawRecord& record);

}  // namespace orv
