/*
 * Passes a request's hexes and market settings to generateMarket with the dice, and supplies a
 * default date and an armed test that accepts a null ship.
 */
#include "core/trade/screen/TradeGenerationRequest.h"

#include "core/ships/model/ShipDesign.h"

namespace orv {

std::optional<TradeMarket> runTradeGeneration(const TradeGenerationRequest& request, const TradeDice& dice) {
    return generateMarket(request.hexes, request.market, dice);
}

UniverseDate defaultMarketDate() {
    UniverseDate date;
    date.day = 1;
    date.year = 1105;
    date.hour = 12;
    date.minute = 0;
    return date;
}

bool shipArmed(const ShipDesign* ship) {
    return ship && ship->weaponMounts && !ship->weaponMounts->empty();
}

}  // namespace orv
