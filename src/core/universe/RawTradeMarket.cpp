#include "core/universe/RawTradeMarket.h"

#include "core/util/JsonReader.h"
#include "core/util/JsonWriter.h"

namespace orv {

namespace {

// One text per value, whatever key order or number spelling the file used, so a market read
// back from a save equals the one that was saved.
std::string canonicalText(const JsonValue& json) {
    JsonWriter w(JsonWriter::KeyOrder::Sorted);
    w.value(json);
    auto text = w.finish();
    return text ? std::move(*text) : json.toJson();
}

RawTradeMarket unreadable(const JsonValue& json, RawTradeMarket::Form form) {
    return RawTradeMarket{std::nullopt, canonicalText(json), form};
}

}  // namespace

RawTradeMarket readRawTradeMarket(const JsonValue& json) {
    const auto object = json.asObject("trade market");
    RawTradeMarket market;
    market.coordinates = readGalacticCoordinates(object.require("coordinates"));
    market.json = canonicalText(json);
    return market;
}

void writeJson(JsonWriter& w, const RawTradeMarket& market) {
    w.rawJson(market.json);
}

std::vector<RawTradeMarket> readTradeMarketList(const JsonValue& json) {
    std::vector<RawTradeMarket> markets;
    if (!json.isArray()) {
        markets.push_back(unreadable(json, RawTradeMarket::Form::unreadableList));
        return markets;
    }
    const auto array = json.asArray();
    markets.reserve(array.size());
    for (const JsonValue element : array) {
        try {
            markets.push_back(readRawTradeMarket(element));
        } catch (const JsonDecodeError&) {
            markets.push_back(unreadable(element, RawTradeMarket::Form::unreadable));
        }
    }
    return markets;
}

void writeJson(JsonWriter& w, const std::vector<RawTradeMarket>& markets) {
    // A value that was not a list goes back as it was, until a market is stored beside it.
    if (markets.size() == 1 && markets.front().form == RawTradeMarket::Form::unreadableList) {
        writeJson(w, markets.front());
        return;
    }
    w.beginArray();
    for (const auto& market : markets)
        writeJson(w, market);
    w.endArray();
}

}  // namespace orv
