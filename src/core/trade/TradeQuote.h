#pragma once
// One cargo price roll broken into its dice, its labelled DMs, the percentage of the base price
// they give and the price per ton, as the referee sees it when buying or selling a lot.

#include "core/trade/TradeGood.h"
#include "core/trade/TradeSkillSet.h"
#include "core/trade/TradeWorldProfile.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace orv {

struct TradeQuote {
    struct Component {
        std::string label;
        std::int64_t value = 0;  // signed, as it enters the sum
        friend bool operator==(const Component&, const Component&) = default;
    };

    std::int64_t diceCount = 3;
    std::int64_t dice = 0;
    std::int64_t modifier = 0;  // the sum of the components (saturating)
    std::int64_t percent = 0;   // of the base price, for dice + modifier
    std::int64_t pricePerTon = 0;
    std::vector<Component> components;  // broker, the good's DM, the other DM, the counterparty's broker

    friend bool operator==(const TradeQuote&, const TradeQuote&) = default;
};

// Buying `good` at `world`: the buyer's Broker, the purchase DM there, minus the sale DM there,
// minus the supplier's Broker; the purchase percentage.
TradeQuote purchaseQuote(const TradeGood& good, const TradeWorldProfile& world, const TradeSkillSet& buyer,
                         std::int64_t supplierBroker, std::int64_t dice);
// Selling it there: the seller's Broker, the sale DM there, minus the purchase DM there, minus
// the buyer's Broker; the sale percentage.
TradeQuote saleQuote(const TradeGood& good, const TradeWorldProfile& world, const TradeSkillSet& seller,
                     std::int64_t buyerBroker, std::int64_t dice);

}  // namespace orv

template <>
struct std::hash<orv::TradeQuote::Component> {
    std::size_t operator()(const orv::TradeQuote::Component& component) const noexcept;
};
template <>
struct std::hash<orv::TradeQuote> {
    std::size_t operator()(const orv::TradeQuote& quote) const noexcept;
};
