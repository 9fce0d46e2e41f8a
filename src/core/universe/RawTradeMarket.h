#pragma once
// Stand-in for a generated trade market until the market record exists: the object as it was
// read, written back unchanged, with only the coordinates that find, replace and remove need.
// Entries that do not read as markets are kept too, so a save never loses what a file held.

#include "core/model/GalacticCoordinates.h"

#include <optional>
#include <string>
#include <vector>

namespace orv {

class JsonValue;
class JsonWriter;

struct RawTradeMarket {
    // What the entry is: a market, an element of the list that does not read as one, or the
    // whole list's value when that is not a list at all.
    enum class Form : unsigned char { market, unreadable, unreadableList };

    // None for an entry that did not read; such an entry is at no hex.
    std::optional<GalacticCoordinates> coordinates;
    std::string json;  // the entry as JSON text, keys sorted when it was read from a file
    Form form = Form::market;
    friend bool operator==(const RawTradeMarket&, const RawTradeMarket&) = default;
};

// Throws JsonDecodeError unless `json` is an object whose "coordinates" read.
RawTradeMarket readRawTradeMarket(const JsonValue& json);
void writeJson(JsonWriter& w, const RawTradeMarket& market);

// The "tradeMarkets" value of a universe file. Never fails: what does not read is kept as it was.
std::vector<RawTradeMarket> readTradeMarketList(const JsonValue& json);
void writeJson(JsonWriter& w, const std::vector<RawTradeMarket>& markets);

}  // namespace orv
