#pragma once
// One world's market: the result of one run of the trade procedure, stored at its hex, then
// changed in place as the referee books from it.

#include "core/model/GalacticCoordinates.h"
#include "core/model/UniverseDate.h"
#include "core/trade/TradeCheck.h"
#include "core/trade/TradeInputs.h"
#include "core/trade/TradeOffers.h"
#include "core/util/Uuid.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

class JsonValue;
class JsonWriter;

struct TradeMarket {
    Uuid id;
    GalacticCoordinates coordinates;
    UniverseDate generatedOn;  // compared by its value, not its id
    TradeInputs inputs;
    bool blackMarket = false;  // generated with the black-market search on
    // Failed supplier searches in the month whose key (tradeMonthIndex) is stored beside them.
    std::int64_t supplierAttempts = 0;
    std::int64_t supplierAttemptsMonth = 0;
    std::int64_t blackMarketAttempts = 0;
    std::int64_t blackMarketAttemptsMonth = 0;
    std::vector<PassengerOffer> passengerOffers;
    std::vector<FreightLot> freightLots;
    std::int64_t mailContainers = 0;
    std::vector<CargoOffer> cargoOffers;
    // The run's checks in the order made, then those of later purchases and sales here.
    std::vector<TradeCheck> checks;

    friend bool operator==(const TradeMarket&, const TradeMarket&) = default;
};

// "coordinates" and "generatedOn" required (read first); every other key optional, a market
// without "id" getting a new random one. Throws JsonDecodeError.
TradeMarket readTradeMarket(const JsonValue& json);
void writeJson(JsonWriter& w, const TradeMarket& market);

}  // namespace orv

template <>
struct std::hash<orv::TradeMarket> {
    std::size_t operator()(const orv::TradeMarket& market) const noexcept;
};
