#pragma once
// Which steps of market generation the next run rolls: the steps each category rolls, what a
// stored market and the ship leave to roll, and how a run's checks tick and untick them.

#include "core/trade/MarketGeneration.h"
#include "core/trade/TradeCheck.h"
#include "core/trade/TradeMarket.h"

#include <set>

namespace orv {

struct ShipDesign;

using TradeSteps = std::set<TradeCheck::Step>;

// Passengers: the four classes; freight: major, minor, incidental; mail; cargo: both suppliers.
TradeSteps stepsForCategories(const std::set<TradeCategory>& categories);

// Its target is set and the total is below it; a check without a target never fails.
bool failedCheck(const TradeCheck& check);

// The first check of `step` in the market, or null.
const TradeCheck* firstCheckOf(const TradeMarket& market, TradeCheck::Step step);

// The steps to roll for a world: a step the market has a check for exactly when that check
// failed; any other step unless the ship (when one is loaded) has no berth for it.
TradeSteps stepsToRoll(const TradeMarket* market, const ShipDesign* ship);

// After a run: each rolled step with a check in the new market is ticked when that check
// failed and unticked otherwise; a rolled step without a check keeps its tick.
void updateCheckedRows(TradeSteps& checkedRows, const TradeSteps& rolled, const TradeMarket& market);

}  // namespace orv
