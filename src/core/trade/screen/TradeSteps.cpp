/*
 * Decides which generation steps the next run rolls and keeps the ticked rows in line with the
 * results. Categories expand to steps, while a stored market and a ship narrow the full step list
 * down to what is still worth rolling. Both the narrowing and the tick update judge a step by the
 * first check found for it and by the same failure test.
 */
#include "core/trade/screen/TradeSteps.h"

#include "core/ships/model/ShipDesign.h"
#include "core/trade/screen/TradeCapacity.h"

namespace orv {

namespace {

using Step = TradeCheck::Step;

// A step the ship can take passengers for; every step that is not passengers counts as one.
bool shipCanCarry(const ShipDesign& ship, Step step) {
    using Class = TradeTables::PassageClass;
    switch (step) {
        case Step::passengersHigh: return berthCapacity(ship, Class::high) > 0;
        case Step::passengersMiddle: return berthCapacity(ship, Class::middle) > 0;
        case Step::passengersBasic: return berthCapacity(ship, Class::basic) > 0;
        case Step::passengersLow: return berthCapacity(ship, Class::low) > 0;
        default: return true;
    }
}

}  // namespace

TradeSteps stepsForCategories(const std::set<TradeCategory>& categories) {
    TradeSteps steps;
    for (TradeCategory category : categories) {
        switch (category) {
            case TradeCategory::passengers:
                steps.insert({Step::passengersHigh, Step::passengersMiddle, Step::passengersBasic, Step::passengersLow});
                break;
            case TradeCategory::freight:
                steps.insert({Step::freightMajor, Step::freightMinor, Step::freightIncidental});
                break;
            case TradeCategory::mail: steps.insert(Step::mail); break;
            case TradeCategory::cargo: steps.insert({Step::supplier, Step::blackMarketSupplier}); break;
        }
    }
    return steps;
}

bool failedCheck(const TradeCheck& check) {
    // A total equal to the target passes: with target 8, a total of 7 fails and 8 does not.
    return check.target && check.total() < *check.target;
}

const TradeCheck* firstCheckOf(const TradeMarket& market, TradeCheck::Step step) {
    for (const TradeCheck& check : market.checks)
        if (check.step == step)
            return &check;
    return nullptr;
}

TradeSteps stepsToRoll(const TradeMarket* market, const ShipDesign* ship) {
    TradeSteps steps;
    for (Step step : marketSteps()) {
        // A stored check settles the step by itself, so the ship is consulted only for steps
        // without one. With neither market nor ship, every step of `marketSteps()` is returned.
        if (const TradeCheck* check = market ? firstCheckOf(*market, step) : nullptr) {
            if (failedCheck(*check))
                steps.insert(step);
        } else if (!ship || shipCanCarry(*ship, step)) {
            steps.insert(step);
        }
    }
    return steps;
}

void updateCheckedRows(TradeSteps& checkedRows, const TradeSteps& rolled, const TradeMarket& market) {
    // `rolled` must be a different set from `checkedRows`, because erasing the element being
    // visited would invalidate this loop's iterator.
    for (Step step : rolled) {
        const TradeCheck* check = firstCheckOf(market, step);
        if (!check)
            continue;
        if (failedCheck(*check))
            checkedRows.insert(step);
        else
            checkedRows.erase(step);
    }
}

}  // namespace orv
