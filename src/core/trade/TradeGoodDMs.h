#pragma once
// A good's purchase and sale DMs at a world: the largest DM whose subject the world has (0 when
// none matches, so it may be negative); a good banned at some law level sells for at least the
// distance of the world's law level from that level.

#include "core/trade/TradeGood.h"
#include "core/trade/TradeWorldProfile.h"

#include <cstdint>
#include <set>

namespace orv {

std::int64_t purchaseDMAt(const TradeGood& good, const std::set<TradeModifierSubject>& worldSubjects);
std::int64_t saleDMAt(const TradeGood& good, const std::set<TradeModifierSubject>& worldSubjects,
                      std::int64_t lawLevel);

std::int64_t purchaseDMAt(const TradeGood& good, const TradeWorldProfile& world);
std::int64_t saleDMAt(const TradeGood& good, const TradeWorldProfile& world);

}  // namespace orv
