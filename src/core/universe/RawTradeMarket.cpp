#include "core/universe/RawTradeMarket.h"

#include "core/util/JsonReader.h"
#include "core/util/JsonWriter.h"

namespace orv {

RawTradeMarket readRawTradeMarket(const JsonValue& json) {
    const auto object = json.asObject("trade market");
    RawTradeMarket market;
    market.coordinates = readGalacticCoordinates(object.require("coordinates"));
    market.json = json.toJson();
    return market;
}

void writeJson(JsonWriter& w, const RawTradeMarket& market) {
    w.rawJson(market.json);
}

}  // namespace orv
