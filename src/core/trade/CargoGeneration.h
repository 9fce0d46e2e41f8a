#pragma once
// The cargo category of a market: the searches for a black-market supplier and for a supplier
// of speculative cargo, the goods they have, the tons of each and the price of each lot.

#include "core/trade/MarketGeneration.h"
#include "core/trade/TradeGood.h"
#include "core/trade/TradeOffers.h"

#include <cstdint>
#include <map>
#include <span>
#include <vector>

namespace orv {

// Tons of each good by its code, summed over the goods a search selected.
using TradeTonnage = std::map<std::int64_t, std::int64_t>;

// The supplier searches' DM for the origin's starport: A +6, B +4, C +2, any other 0.
std::int64_t supplierStarportDM(Starport starport);
// At most this many D66 re-rolls of an illegal code for one point of population; a source that
// keeps answering 61-65 would otherwise roll for ever.
inline constexpr int kMaxIllegalRerolls = 100;

// Goods 11 to 16, in list order.
std::vector<const TradeGood*> commonGoods(std::span<const TradeGood> goods);
// Goods 21 to 56 available at a world with one of the profile's trade codes, in list order.
std::vector<const TradeGood*> tradeCodeGoods(std::span<const TradeGood> goods,
                                             const TradeWorldProfile& world);
// Illegal goods available at such a world, in list order.
std::vector<const TradeGood*> blackMarketGoods(std::span<const TradeGood> goods,
                                               const TradeWorldProfile& world);

// Adds the good's rolled tons (its dice with the population DM, times its multiplier) to the
// table; a roll of 0 tons or less adds nothing.
void addGoodTonnage(const TradeGood& good, TradeTonnage& tonnage, const TradeWorldProfile& origin,
                    const decltype(TradeDice::rollND)& rollND);
// One offer per entry whose code the goods table has, each priced by a purchase roll.
std::vector<CargoOffer> priceCargoLots(const TradeTonnage& tonnage, const TradeWorldProfile& origin,
                                       const TradeSkillSet& negotiator, const TradeInputs& inputs,
                                       const decltype(TradeDice::roll3D)& roll3D);
// By good code, keeping the order of equal codes.
void sortCargoOffers(std::vector<CargoOffer>& offers);

// The cargo category of generateMarketAt: fills the market's cargo offers and its four search
// counters, and records the searches' checks; `market` holds what the previous market carried.
void generateCargo(const TradeWorldProfile& origin, const MarketRequest& request, const TradeDice& dice,
                   TradeMarket& market);

}  // namespace orv
