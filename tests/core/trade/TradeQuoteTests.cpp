/*
 * Pins down how a price per ton comes from a good, a world, skills and dice, and how a lot's
 * destinations are ranked. Two helpers build a world profile and a skill set from neutral ones,
 * changing only what a case is about. A quote sums its components into a modifier, adds the dice,
 * reads a percentage from the table and applies it to the base price. Prospects use the same sale
 * arithmetic with an expected, a best and a worst roll for each destination, and are then sorted
 * by expected revenue less cost.
 */
#include "core/trade/CargoProspect.h"
#include "core/trade/TradeQuote.h"

#include "GenerationWorld.h"

#include <gtest/gtest.h>

#include <limits>

namespace orv {
namespace {

using test::neutralWorld;
using test::parsecsAway;

// Starts from the neutral world, so a test's modifiers come from its arguments. `parsecs` sets the
// world's place on the map, which a prospect later gives as its id; the distance itself is passed
// separately in TradeDestination.
TradeWorldProfile world(std::vector<TradeClass> codes = {}, std::int64_t lawLevel = 4,
                        std::vector<WorldTag> tags = {}, std::int64_t parsecs = 1) {
    test::TradeWorld w = neutralWorld(parsecsAway(parsecs));
    w.tradeClasses = std::move(codes);
    w.lawLevel = lawLevel;
    w.worldTags = std::move(tags);
    return *TradeWorldProfile::fromHex(test::tradeHex(w));
}

TradeSkillSet broker(std::int64_t level) {
    TradeSkillSet set = test::neutralSkills();
    set.broker = level;
    return set;
}

TEST(TradeQuote, APurchaseAndItsComponents) {
    const TradeGood& electronics = *findTradeGood(11);
    // The last two arguments are the supplier's broker skill and the dice total. 8 + 2 − 1 = 9
    // reads 95 % for a buyer, and 95 % of 20,000 is 19,000.
    const TradeQuote q = purchaseQuote(electronics, world(), broker(2), 1, 8);
    EXPECT_EQ(q.diceCount, 3);
    EXPECT_EQ(q.dice, 8);
    EXPECT_EQ(q.modifier, 1);
    EXPECT_EQ(q.percent, 95);
    EXPECT_EQ(q.pricePerTon, 19000);
    // Compared as a whole vector, so labels and order matter and a DM of 0 still needs its entry.
    EXPECT_EQ(q.components, (std::vector<TradeQuote::Component>{{"Broker", 2},
                                                                {"Purchase DM (Common Electronics)", 0},
                                                                {"Sale DM (here)", 0},
                                                                {"Supplier's Broker", -1}}));

    // Each DM in its place: In and Ht give +3 to buy, Ni and Lt −2 against it.
    const TradeQuote busy = purchaseQuote(electronics,
                                          world({TradeClass::industrial, TradeClass::highTechnology,
                                                 TradeClass::nonIndustrial, TradeClass::lowTechnology}),
                                          broker(1), 2, 10);
    EXPECT_EQ(busy.components, (std::vector<TradeQuote::Component>{{"Broker", 1},
                                                                   {"Purchase DM (Common Electronics)", 3},
                                                                   {"Sale DM (here)", -2},
                                                                   {"Supplier's Broker", -2}}));
    // 1 + 3 − 2 − 2 = 0, so the roll of 10 stands as it is and reads 90 %.
    EXPECT_EQ(busy.modifier, 0);
    EXPECT_EQ(busy.percent, 90);

    // Selling turns the signs round: the world's sale DM now helps and its purchase DM counts
    // against the price. −1 + 1 − 1 − 3 = −4.
    const TradeQuote sale =
        saleQuote(electronics, world({TradeClass::poor, TradeClass::rich}), broker(-1), 3, 11);
    EXPECT_EQ(sale.components, (std::vector<TradeQuote::Component>{{"Broker", -1},
                                                                   {"Sale DM (Common Electronics)", 1},
                                                                   {"Purchase DM (there)", -1},
                                                                   {"Buyer's Broker", -3}}));
    EXPECT_EQ(sale.modifier, -4);
    EXPECT_EQ(sale.percent, 75);  // 11 − 4 = 7
    EXPECT_EQ(sale.pricePerTon, 15000);
}

TEST(TradeQuote, TheEndsOfTheTable) {
    const TradeGood& luxuries = *findTradeGood(35);  // 200,000
    const TradeQuote high =
        saleQuote(luxuries, world({TradeClass::rich}), broker(6), 0, 20);  // 20 + 6 + 4 = 30
    // 30 lies past the last row, which starts at 25, and reads as that row.
    EXPECT_EQ(high.percent, 400);
    EXPECT_EQ(high.pricePerTon, 800000);
    const TradeQuote low = purchaseQuote(luxuries, world(), broker(-3), 7, 3);  // 3 − 10 = −7
    // For a buyer the low end is the dear one: −7 falls in the row for −3 and below, three times
    // the base price.
    EXPECT_EQ(low.percent, 300);
    EXPECT_EQ(low.pricePerTon, 600000);
    // Values that are no game's: sums saturate and still answer from the table.
    const auto max = std::numeric_limits<std::int64_t>::max();
    // Taking away the 64-bit minimum would give one more than the maximum even before the broker
    // is added. The modifier stops at the maximum, and adding the maximum roll leaves the sum
    // there, in the cheapest row for a buyer.
    const TradeQuote wild =
        purchaseQuote(luxuries, world(), broker(max), std::numeric_limits<std::int64_t>::min(), max);
    EXPECT_EQ(wild.modifier, max);
    EXPECT_EQ(wild.percent, 15);
}

TEST(TradeQuote, ABannedGoodSellsForAtLeastTheDistanceFromItsLawLevel) {
    const TradeGood& weapons = *findTradeGood(24);  // banned at law level 3; Po +1, amber +2, red +4
    struct Case {
        std::int64_t lawLevel;
        std::vector<WorldTag> tags;
        std::int64_t saleDM;
    };
    // The expected DM is the larger of the world's own DM and the distance of its law level from
    // 3. At 9 the distance 6 beats the red zone's 4; at 4 the distance 1 loses to it; at 0, below
    // the ban, the distance still counts as 3. From the 64-bit minimum the distance does not fit
    // and stops at the maximum.
    const Case cases[] = {
        {9, {}, 6},
        {3, {}, 0},
        {0, {}, 3},
        {9, {WorldTag::redZone}, 6},
        {4, {WorldTag::redZone}, 4},
        {std::numeric_limits<std::int64_t>::min(), {}, std::numeric_limits<std::int64_t>::max()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lawLevel);
        const TradeQuote q = saleQuote(weapons, world({}, c.lawLevel, c.tags), broker(0), 0, 10);
        // The sale DM is entry 1 of a sale but entry 2 of a purchase, so adding or moving a
        // component shifts these indexes.
        EXPECT_EQ(q.components[1].label, "Sale DM (Advanced Weapons)");
        EXPECT_EQ(q.components[1].value, c.saleDM);
        // Buying there, the same DM counts against the price.
        EXPECT_EQ(purchaseQuote(weapons, world({}, c.lawLevel, c.tags), broker(0), 0, 10).components[2].value,
                  -c.saleDM);
    }
}

TEST(CargoProspect, DestinationsByExpectedProfitStableOnTies) {
    const CargoOffer lot{Uuid::random(), 11, 10, 19000, false};  // cost 190,000
    // Less the cost of 190,000 the expected profits are 10,000, −20,000, 30,000 and 10,000. The
    // first and the last tie and keep their given order; the loss is still listed, at the end.
    const std::vector<TradeDestination> destinations = {
        {world({}, 4, {}, 1), 1},                           // 11: 100 %: 200,000
        {world({TradeClass::industrial}, 4, {}, 2), 2},     // 9: 85 %: 170,000
        {world({TradeClass::nonIndustrial}, 4, {}, 3), 3},  // 13: 110 %: 220,000
        {world({}, 4, {}, 4), 4},                           // as the first
    };
    // With the seller's and the buyer's broker at 0, the expected result of 11 is moved by the
    // destination's DM alone.
    const auto prospects = cargoProspects(lot, destinations, broker(0), 0);
    ASSERT_EQ(prospects.size(), 4u);
    EXPECT_EQ(prospects[0].parsecs, 3);
    EXPECT_EQ(prospects[1].parsecs, 1);
    EXPECT_EQ(prospects[2].parsecs, 4);
    EXPECT_EQ(prospects[3].parsecs, 2);
    for (const CargoProspect& p : prospects)
        EXPECT_EQ(p.purchaseCost, 190000);
    EXPECT_EQ(prospects[0].expectedRevenue, 220000);
    EXPECT_EQ(prospects[0].bestRevenue, 20000 * 160 / 100 * 10);  // 18 + 2
    EXPECT_EQ(prospects[0].worstRevenue, 20000 * 65 / 100 * 10);  // 3 + 2
    EXPECT_EQ(prospects[3].expectedRevenue, 170000);
    EXPECT_EQ(prospects[0].id(), parsecsAway(3));

    // No destinations give no prospects, and neither does a lot whose code names no good.
    EXPECT_TRUE(cargoProspects(lot, {}, broker(0), 0).empty());
    EXPECT_TRUE(
        cargoProspects(CargoOffer{Uuid::random(), 67, 10, 100, false}, destinations, broker(0), 0).empty());
}

TEST(CargoProspect, TheWorstRollAndFiguresOutOfRange) {
    // Modifier −6: In and Ht give +3 to buy there, the buyer's Broker 3.
    const CargoOffer lot{Uuid::random(), 11, 10, 19000, false};
    const std::vector<TradeDestination> hard = {
        {world({TradeClass::industrial, TradeClass::highTechnology}), 1}};
    const auto prospects = cargoProspects(lot, hard, broker(0), 3);
    ASSERT_EQ(prospects.size(), 1u);
    // The lowest roll, 3 − 6 = −3, lands in the bottom row: 10 % of 20,000 is 2,000 a ton, 20,000
    // for ten tons.
    EXPECT_EQ(prospects[0].worstRevenue, 20000 * 10 / 100 * 10);

    // A hand-edited lot: its figures would leave the 64-bit range. The cost already: nothing.
    const auto max = std::numeric_limits<std::int64_t>::max();
    EXPECT_TRUE(cargoProspects(CargoOffer{Uuid::random(), 11, max, 2, false}, hard, broker(0), 0).empty());
    // The cost fits, but the best sale at one destination does not: that one is left out.
    const std::int64_t tons = max / (200 * 150);  // 200 credits a ton a percent, up to 150 %
    const CargoOffer huge{Uuid::random(), 11, tons, 1, false};
    const std::vector<TradeDestination> two = {
        {world({}, 4, {}, 1), 1},                            // best 140 %
        {world({TradeClass::nonIndustrial}, 4, {}, 2), 2}};  // best 160 %
    const auto left = cargoProspects(huge, two, broker(0), 0);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].parsecs, 1);
    EXPECT_EQ(left[0].bestRevenue, 200 * 140 * tons);
}

TEST(CargoProspect, SortingKeepsTheOrderOfEqualProfits) {
    std::vector<CargoProspect> prospects;
    // The profits are 50, 50, 90, 50 and two that leave the 64-bit range, the minimum less 1 and
    // the maximum plus 1. These must stop at the ends of the range, as wrapping round would swap
    // first and last place.
    for (const auto& [parsecs, revenue, cost] :
         std::vector<std::tuple<std::int64_t, std::int64_t, std::int64_t>>{
             {1, 100, 50},
             {2, 300, 250},
             {3, 90, 0},
             {4, 60, 10},
             {5, std::numeric_limits<std::int64_t>::min(), 1},
             {6, std::numeric_limits<std::int64_t>::max(), -1}}) {
        CargoProspect p;
        p.parsecs = parsecs;
        p.expectedRevenue = revenue;
        p.purchaseCost = cost;
        prospects.push_back(p);
    }
    sortCargoProspects(prospects);
    std::vector<std::int64_t> order;
    for (const CargoProspect& p : prospects)
        order.push_back(p.parsecs);
    // The three profits of 50 stay as 1, 2, 4, the order they went in, which std::sort alone would
    // not promise.
    EXPECT_EQ(order, (std::vector<std::int64_t>{6, 3, 1, 2, 4, 5}));
}

}  // namespace
}  // namespace orv
