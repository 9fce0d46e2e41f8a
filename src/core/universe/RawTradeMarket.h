#pragma once
// Stand-in for a generated trade market until the market record exists: the object as it was
// read, written back unchanged, with only the coordinates that find, replace and remove need.

#include "core/model/GalacticCoordinates.h"

#include <string>

namespace orv {

class JsonValue;
class JsonWriter;

struct RawTradeMarket {
    GalacticCoordinates coordinates;
    std::string json;  // the whole market object, compact
    friend bool operator==(const RawTradeMarket&, const RawTradeMarket&) = default;
};

// Throws JsonDecodeError unless `json` is an object whose "coordinates" read.
RawTradeMarket readRawTradeMarket(const JsonValue& json);
void writeJson(JsonWriter& w, const RawTradeMarket& market);

}  // namespace orv
