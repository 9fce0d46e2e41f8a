#pragma once
// The modifier of each 2D check the market generator rolls. The generator and the player rolls
// panel both call these, so a typed roll's preview is the check the next run records.

#include "core/trade/TradeOffers.h"
#include "core/trade/TradeSkillSet.h"
#include "core/trade/TradeTables.h"
#include "core/trade/TradeWorldProfile.h"

#include <cstdint>

namespace orv {

struct TradeMarket;

// The best of broker, streetwise and carouse.
std::int64_t bestTrafficSkill(const TradeSkillSet& negotiator);
// High -4, middle and basic 0, low +1.
std::int64_t passageClassDM(TradeTables::PassageClass passageClass);
// Major -4, minor 0, incidental +2.
std::int64_t freightSizeDM(FreightLot::Size size);

std::int64_t passengerStepModifier(const TradeWorldProfile& origin, const TradeSkillSet& negotiator,
                                   const TradeSkillSet& steward, TradeTables::PassageClass passageClass);
// The steward takes no part in freight.
std::int64_t freightStepModifier(const TradeWorldProfile& origin, const TradeSkillSet& negotiator,
                                 FreightLot::Size size);
std::int64_t mailStepModifier(const TradeWorldProfile& origin, const TradeSkillSet& negotiator, bool shipArmed);
// Below TL 8 a negative best skill counts as 0; from TL 8 admin may stand in for it.
std::int64_t supplierStepModifier(const TradeWorldProfile& origin, const TradeSkillSet& negotiator,
                                  std::int64_t failuresThisMonth);
std::int64_t blackMarketStepModifier(const TradeWorldProfile& origin, const TradeSkillSet& negotiator,
                                     std::int64_t failuresThisMonth);
// Finding a buyer for cargo: the best of Broker, Streetwise and Carouse, the starport's DM (as
// the supplier's), less the lot's failed attempts this month.
std::int64_t buyerStepModifier(const TradeWorldProfile& world, const TradeSkillSet& negotiator,
                               std::int64_t failuresThisMonth);

// Failed searches counted in `month`; a count from another month no longer counts.
std::int64_t failuresThisMonth(std::int64_t attempts, std::int64_t attemptsMonth, std::int64_t month);
std::int64_t supplierFailuresThisMonth(const TradeMarket& market, std::int64_t month);
std::int64_t blackMarketFailuresThisMonth(const TradeMarket& market, std::int64_t month);

}  // namespace orv
