/*
 * Prices one ton of a good for a purchase or a sale. Both public functions gather four signed,
 * labelled DMs and pass them to one shared helper, which sums them, adds the dice, looks up the
 * percentage and applies it to the base price. The dice total is supplied by the caller; nothing
 * is rolled here.
 */
#include "core/trade/TradeQuote.h"

#include "core/model/HashRange.h"
#include "core/trade/TradeGoodDMs.h"
#include "core/trade/TradeSums.h"
#include "core/trade/TradeTables.h"

namespace orv {

namespace {

// A negated DM; the negation of the lowest integer saturates.
std::int64_t minus(std::int64_t value) {
    return saturatingDifference(0, value);
}

TradeQuote quote(const TradeGood& good, std::int64_t dice, std::vector<TradeQuote::Component> components,
                 bool purchase) {
    TradeQuote q;
    q.dice = dice;
    // Dice of 10 with components 2, 1, -3 and -2 give a modifier of -2, so the table is asked for
    // 8.
    for (const auto& component : components)
        q.modifier = saturatingAdd(q.modifier, component.value);
    const auto percents = TradeTables::modifiedPricePercents(saturatingAdd(dice, q.modifier));
    q.percent = purchase ? percents.purchase : percents.sale;
    // Multiplying before dividing keeps the percentage, since 85 / 100 alone would be 0. The
    // division drops fractions: a base of 50 at 75 percent gives 3750 / 100 = 37.
    q.pricePerTon = good.basePrice * q.percent / 100;  // table prices: far inside the range
    // Moved only now because the sum above still had to read them.
    q.components = std::move(components);
    return q;
}

}  // namespace

TradeQuote purchaseQuote(const TradeGood& good, const TradeWorldProfile& world, const TradeSkillSet& buyer,
                         std::int64_t supplierBroker, std::int64_t dice) {
    // What helps the other side is negated: a supplier's Broker of 2 enters as -2, and an
    // untrained -3 enters as +3.
    return quote(good, dice,
                 {{"Broker", buyer.broker},
                  {"Purchase DM (" + good.name + ")", purchaseDMAt(good, world)},
                  {"Sale DM (here)", minus(saleDMAt(good, world))},
                  {"Supplier's Broker", minus(supplierBroker)}},
                 true);
}

TradeQuote saleQuote(const TradeGood& good, const TradeWorldProfile& world, const TradeSkillSet& seller,
                     std::int64_t buyerBroker, std::int64_t dice) {
    // The two DMs of the good swap roles against a purchase: its sale DM now counts for the roller
    // and its purchase DM against.
    return quote(good, dice,
                 {{"Broker", seller.broker},
                  {"Sale DM (" + good.name + ")", saleDMAt(good, world)},
                  {"Purchase DM (there)", minus(purchaseDMAt(good, world))},
                  {"Buyer's Broker", minus(buyerBroker)}},
                 false);
}

}  // namespace orv

std::size_t std::hash<orv::TradeQuote::Component>::operator()(
    const orv::TradeQuote::Component& c) const noexcept {
    std::size_t seed = 0;
    orv::hashField(seed, c.label);
    orv::hashField(seed, c.value);
    return seed;
}

std::size_t std::hash<orv::TradeQuote>::operator()(const orv::TradeQuote& quote) const noexcept {
    std::size_t seed = 0;
    orv::hashField(seed, quote.diceCount);
    orv::hashField(seed, quote.dice);
    orv::hashField(seed, quote.modifier);
    orv::hashField(seed, quote.percent);
    orv::hashField(seed, quote.pricePerTon);
    // Labels and values both count, so quotes with the same total but a different breakdown are
    // unequal and are hashed from different data.
    orv::hashRange(seed, quote.components);
    return seed;
}
