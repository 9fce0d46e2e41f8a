#pragma once
// What a market generation takes to its worker: values only, copied on the main thread when
// Generate is pressed, so later edits on the screen never reach a run under way.

#include "core/model/HexData.h"
#include "core/model/UniverseDate.h"
#include "core/trade/MarketGeneration.h"
#include "core/trade/TradeDice.h"
#include "core/util/SharedRecords.h"

#include <optional>

namespace orv {

struct ShipDesign;

struct TradeGenerationRequest {
    SharedRecords<HexData> hexes;  // the universe's systems, shared, never copied
    MarketRequest market;
};

// The generator on the request; for a worker.
std::optional<TradeMarket> runTradeGeneration(const TradeGenerationRequest& request, const TradeDice& dice);

// The date of a market generated without a selected campaign: day 1 of 1105 at 12:00.
UniverseDate defaultMarketDate();

// The ship counts as armed with at least one weapon mount; no ship, no list or an empty one is
// unarmed.
bool shipArmed(const ShipDesign* ship);

}  // namespace orv
