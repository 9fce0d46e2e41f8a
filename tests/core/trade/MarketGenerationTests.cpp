/*
 * Checks generateMarket for passengers, freight and mail, along with the helpers it relies on for
 * destinations and checks. Each test builds a small map around one origin, fills in a request,
 * scripts the dice in the order the generator will ask for them, and then reads the market. Two
 * things decide what happens to a part of the market: a selected category with a ticked step is
 * rolled afresh, and what is not rolled comes over from request.previous. The neutral worlds and
 * skills add no DMs, so a modifier in a result can be traced to what the test changed.
 */
#include "core/trade/MarketGeneration.h"

#include "GenerationWorld.h"
#include "ScriptedTradeDice.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace orv {
namespace {

using test::kOrigin;
using test::neutralWorld;
using test::parsecsAway;
using test::ScriptedTradeDice;
using TradeTables::PassageClass;

// Builds an offer for the world one parsec away at the price for that distance, so it looks like
// one an earlier run could have made.
PassengerOffer passengers(PassageClass passageClass, std::int64_t count) {
    return {Uuid::random(), parsecsAway(1), passageClass, count, *TradeTables::passagePrice(1, passageClass)};
}

// The target is empty for steps that measure traffic instead of passing or failing. The label
// differs from the request's "Referee", which tells a kept check from a new one.
TradeCheck pastCheck(TradeCheck::Step step, std::int64_t dice, std::optional<std::int64_t> target) {
    TradeCheck check;
    check.id = Uuid::random();
    check.step = step;
    check.dice = dice;
    check.target = target;
    check.label = "Earlier";
    return check;
}

// The other tests take their distances from parsecsAway, so a wrong helper would spoil their
// expected numbers. Seven is included because it lies just outside the largest range of 6.
TEST(MarketGeneration, TheMapHelperPutsWorldsAtTheirDistances) {
    for (std::int64_t d = 1; d <= 7; ++d)
        EXPECT_EQ(HexLayout::distance(kOrigin, parsecsAway(d)), d);
}

// Ticked steps do nothing on their own: no category is selected here, so all the steps together
// roll no dice. The request's inputs, date and black-market flag are still copied into the market,
// and each run gets its own id.
TEST(MarketGeneration, NothingToBuildGivesAnEmptyMarketWithANewIdEachRun) {
    const auto hexes = test::hexesOf({neutralWorld(kOrigin), neutralWorld(parsecsAway(1))});
    MarketRequest request = test::emptyRequest();
    request.stepsToRoll = marketSteps();
    request.blackMarket = true;
    request.inputs.supplierBrokerSkill = 4;
    ScriptedTradeDice none;  // nothing may be rolled
    const auto first = generateMarket(hexes, request, none.dice());
    const auto second = generateMarket(hexes, request, none.dice());
    ASSERT_TRUE(first && second);
    EXPECT_NE(first->id, second->id);
    EXPECT_FALSE(first->id.isNil());
    EXPECT_EQ(first->coordinates, kOrigin);
    EXPECT_EQ(first->generatedOn, request.date);
    EXPECT_EQ(first->inputs, request.inputs);
    EXPECT_TRUE(first->blackMarket);
    EXPECT_TRUE(first->passengerOffers.empty() && first->freightLots.empty() && first->cargoOffers.empty());
    EXPECT_TRUE(first->checks.empty());
    EXPECT_EQ(first->mailContainers, 0);
    // Without an earlier market to take counters from, all four start at 0.
    EXPECT_EQ(first->supplierAttempts + first->supplierAttemptsMonth + first->blackMarketAttempts +
                  first->blackMarketAttemptsMonth,
              0);
}

// A missing origin gives no market at all, which differs from the empty market of a request that
// builds nothing.
TEST(MarketGeneration, NoMarketWithoutAnOriginWorld) {
    ScriptedTradeDice none;
    MarketRequest request = test::emptyRequest();
    request.categories = {TradeCategory::passengers};
    request.stepsToRoll = marketSteps();
    // No hex there.
    EXPECT_EQ(generateMarket(test::hexesOf({neutralWorld(parsecsAway(1))}), request, none.dice()),
              std::nullopt);
    // The first hex there has no main world; a later one there does not count.
    std::vector<HexData> hexes = {test::hexWithoutMainWorld(kOrigin), test::tradeHex(neutralWorld(kOrigin))};
    // Both hexes lie at the origin, and the lookup stops at the first, so the neutral world behind
    // it cannot serve as the origin.
    EXPECT_EQ(generateMarket(hexes, request, none.dice()), std::nullopt);
    EXPECT_EQ(generateMarket(std::vector<HexData>{}, request, none.dice()), std::nullopt);
}

// The result keeps the order of the hexes and is not sorted by distance. Dice are rolled
// destination by destination, so this order also decides which roll goes to which world.
TEST(MarketGeneration, DestinationsLieWithinTheClampedRangeInTheOrderOfTheHexes) {
    const auto hexes =
        test::hexesOf({neutralWorld(parsecsAway(7)), neutralWorld(parsecsAway(2)), neutralWorld(kOrigin),
                       neutralWorld(parsecsAway(6)), neutralWorld(parsecsAway(1)), neutralWorld(kOrigin)});
    // A hex without a main world at three parsecs must be passed over, which is why a range of 3
    // finds only the worlds at 2 and 1.
    std::vector<HexData> withUnmapped = hexes;
    withUnmapped.insert(withUnmapped.begin() + 1, test::hexWithoutMainWorld(parsecsAway(3)));
    struct Case {
        std::int64_t maxRange;
        std::vector<std::int64_t> parsecs;
    };
    // The range is held between 1 and 6: 0 and −5 act as 1, while 9 and INT64_MAX act as 6, so the
    // world at seven parsecs is never reached. The origin is on the map twice and is never its own
    // destination.
    const Case cases[] = {
        {0, {1}}, {1, {1}}, {-5, {1}}, {3, {2, 1}}, {6, {2, 6, 1}}, {9, {2, 6, 1}}, {INT64_MAX, {2, 6, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxRange);
        std::vector<std::int64_t> found;
        for (const TradeDestination& d : tradeDestinations(withUnmapped, kOrigin, c.maxRange)) {
            EXPECT_EQ(d.profile.coordinates, parsecsAway(d.parsecs));
            found.push_back(d.parsecs);
        }
        EXPECT_EQ(found, c.parsecs);
    }
}

// One ticked step replaces its own offers and its own check. Everything else, ids included, must
// come through unchanged, even though all categories are selected.
TEST(MarketGeneration, RerollingOneStepKeepsEverythingElse) {
    const auto hexes = test::hexesOf({neutralWorld(kOrigin), neutralWorld(parsecsAway(1))});
    TradeMarket previous;
    previous.id = Uuid::random();
    previous.coordinates = kOrigin;
    // One offer per class with different counts, so that an offer lost, doubled or moved shows at
    // once.
    previous.passengerOffers = {passengers(PassageClass::high, 1), passengers(PassageClass::middle, 2),
                                passengers(PassageClass::basic, 3), passengers(PassageClass::low, 4)};
    previous.freightLots = {{Uuid::random(), parsecsAway(1), FreightLot::Size::major, 30, 1000}};
    previous.mailContainers = 3;
    previous.cargoOffers = {{Uuid::random(), 11, 20, 19000, false}, {Uuid::random(), 62, 2, 300000, true}};
    previous.supplierAttempts = 1;
    previous.supplierAttemptsMonth = 7;
    previous.blackMarketAttempts = 2;
    previous.blackMarketAttemptsMonth = 8;
    // Both searches are recorded as successes, 9 and 8 against 8, so the legal and the illegal lot
    // both have a supplier and may stay. The middle check stands between others to show where its
    // replacement goes.
    previous.checks = {pastCheck(TradeCheck::Step::supplier, 9, 8),
                       pastCheck(TradeCheck::Step::blackMarketSupplier, 8, 8),
                       pastCheck(TradeCheck::Step::passengersMiddle, 4, std::nullopt),
                       pastCheck(TradeCheck::Step::passengersHigh, 6, std::nullopt),
                       pastCheck(TradeCheck::Step::mail, 12, 12)};

    MarketRequest request = test::emptyRequest();
    request.categories = {allTradeCategories().begin(), allTradeCategories().end()};
    request.stepsToRoll = {TradeCheck::Step::passengersMiddle};
    request.blackMarket = true;
    request.previous = previous;
    ScriptedTradeDice dice;
    dice.twoD = {5};  // total 5; one parsec away: result 5, two dice
    // The two dice of passengers show 7, which becomes the new count.
    dice.nd = {7};
    const auto market = generateMarket(hexes, request, dice.dice());
    ASSERT_TRUE(market);
    EXPECT_TRUE(dice.allUsed());
    // A single request for two dice: neither the other classes nor freight may have rolled
    // anything.
    EXPECT_EQ(dice.ndAsked, (std::vector<std::pair<std::int64_t, std::int64_t>>{{2, 0}}));

    ASSERT_EQ(market->passengerOffers.size(), 4u);
    EXPECT_EQ(market->passengerOffers[0], previous.passengerOffers[0]);
    EXPECT_EQ(market->passengerOffers[1].passageClass, PassageClass::middle);
    EXPECT_EQ(market->passengerOffers[1].count, 7);
    EXPECT_EQ(market->passengerOffers[1].creditsEach, 6500);
    EXPECT_EQ(market->passengerOffers[1].destination, parsecsAway(1));
    // A rerolled offer is a new offer and gets a new id, though its class and destination are the
    // same and it takes the old one's place in the list.
    EXPECT_NE(market->passengerOffers[1].id, previous.passengerOffers[1].id);
    EXPECT_EQ(market->passengerOffers[2], previous.passengerOffers[2]);
    EXPECT_EQ(market->passengerOffers[3], previous.passengerOffers[3]);
    EXPECT_EQ(market->freightLots, previous.freightLots);
    EXPECT_EQ(market->mailContainers, 3);
    EXPECT_EQ(market->cargoOffers, previous.cargoOffers);
    EXPECT_EQ(market->supplierAttempts, 1);
    EXPECT_EQ(market->supplierAttemptsMonth, 7);
    EXPECT_EQ(market->blackMarketAttempts, 2);
    EXPECT_EQ(market->blackMarketAttemptsMonth, 8);

    ASSERT_EQ(market->checks.size(), 5u);
    // The old middle check is gone, the ones behind it move up, and the new one stands at the end:
    // the previous indexes 0, 1, 3 and 4 come first.
    EXPECT_EQ(market->checks[0], previous.checks[0]);
    EXPECT_EQ(market->checks[1], previous.checks[1]);
    EXPECT_EQ(market->checks[2], previous.checks[3]);
    EXPECT_EQ(market->checks[3], previous.checks[4]);
    const TradeCheck& middle = market->checks[4];
    EXPECT_EQ(middle.step, TradeCheck::Step::passengersMiddle);
    EXPECT_EQ(middle.source, TradeCheck::Source::rolled);
    EXPECT_EQ(middle.diceCount, 2);
    EXPECT_EQ(middle.dice, 5);
    EXPECT_EQ(middle.modifier, 0);
    EXPECT_EQ(middle.target, std::nullopt);
    EXPECT_EQ(middle.label, "Referee");

    // An unselected category carries over whole, whatever steps are ticked.
    request.categories = {TradeCategory::mail};
    // These steps belong to passengers and freight, which are not selected, while the selected
    // mail has no step ticked. So nothing is rolled, and even the old middle check stays in its
    // place.
    request.stepsToRoll = {TradeCheck::Step::passengersMiddle, TradeCheck::Step::freightMajor};
    ScriptedTradeDice none;
    const auto kept = generateMarket(hexes, request, none.dice());
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->passengerOffers, previous.passengerOffers);
    EXPECT_EQ(kept->freightLots, previous.freightLots);
    EXPECT_EQ(kept->checks, previous.checks);
}

// The check's total drops by 1 for each parsec beyond the first, and the result decides how many
// dice of passengers are rolled. A total of 5 gives 5 − 2 = 3 at three parsecs but only 5 − 4 = 1
// at five.
TEST(MarketGeneration, PassengerTrafficByDestination) {
    struct Case {
        const char* name;
        std::int64_t parsecs;
        std::int64_t dice2D;
        std::int64_t expectedDice;  // dice of passengers
        std::int64_t count;         // what they show
        bool offered;
    };
    // The 16 is more than two dice can show; it is scripted to reach a high result without any
    // modifiers.
    const Case cases[] = {
        {"result 3: one die", 3, 5, 1, 4, true},
        {"result 1: no dice, no offer", 5, 5, 0, 0, false},
        {"a die showing nothing is no offer", 1, 2, 1, 0, false},
        {"result 16: six dice", 1, 16, 6, 21, true},
        {"six parsecs: result 7, three dice", 6, 12, 3, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto hexes = test::hexesOf({neutralWorld(kOrigin), neutralWorld(parsecsAway(c.parsecs))});
        MarketRequest request = test::emptyRequest();
        request.categories = {TradeCategory::passengers};
        request.stepsToRoll = {TradeCheck::Step::passengersBasic};
        ScriptedTradeDice dice;
        dice.twoD = {c.dice2D};
        // When no dice are due, no count is scripted.
        if (c.expectedDice > 0)
            dice.nd = {c.count};
        const auto market = generateMarket(hexes, request, dice.dice());
        ASSERT_TRUE(market);
        EXPECT_TRUE(dice.allUsed());
        // The roller is asked once per destination even when the result allows no dice; the
        // request is then for 0 dice.
        ASSERT_EQ(dice.ndAsked.size(), 1u);
        EXPECT_EQ(dice.ndAsked[0].first, c.expectedDice);
        // A count of 0 must leave no offer behind, whether there were no dice or a die showed
        // nothing.
        ASSERT_EQ(market->passengerOffers.size(), c.offered ? 1u : 0u);
        if (c.offered) {
            EXPECT_EQ(market->passengerOffers[0].count, c.count);
            EXPECT_EQ(market->passengerOffers[0].creditsEach,
                      *TradeTables::passagePrice(c.parsecs, PassageClass::basic));
        }
        // The check is recorded whatever the destinations give.
        ASSERT_EQ(market->checks.size(), 1u);
        EXPECT_EQ(market->checks[0].step, TradeCheck::Step::passengersBasic);
    }
}

// Shows how the parts of the modifier add up for each class when all of them are at work.
TEST(MarketGeneration, PassengerModifiers) {
    // Origin A, population 8 (+5 passenger traffic); best of broker, streetwise and carouse 2;
    // the better steward 3; class DMs −4, 0, 0, +1.
    test::TradeWorld origin = neutralWorld(kOrigin);
    origin.starport = Starport::typeA;
    origin.population = 8;
    // The origin is the only world, so there are no destinations and no dice for passengers to
    // script; the checks are recorded all the same.
    const auto hexes = test::hexesOf({origin});
    MarketRequest request = test::emptyRequest();
    request.negotiator = {1, 2, -1, 3, 0, 7, 0, 0};
    request.steward = {-3, -3, -3, 1, -3, 7, 0, 0};
    request.categories = {TradeCategory::passengers};
    // All steps are ticked, but only the four of the selected passenger category may leave a
    // check.
    request.stepsToRoll = marketSteps();
    request.inputs.manualRolls.passengerLow = 40;  // typed: taken as it is
    ScriptedTradeDice dice;
    // Three rolls for four classes, because the typed low roll takes the place of the fourth.
    dice.twoD = {7, 7, 7};
    const auto market = generateMarket(hexes, request, dice.dice());
    ASSERT_TRUE(market);
    ASSERT_EQ(market->checks.size(), 4u);
    // High passage comes to 2 + 3 − 4 + 5 = 6. The skills are the best single values, not sums: 2
    // out of 1, 2 and −1, and the steward's 3 out of 3 and 1.
    EXPECT_EQ(market->checks[0].modifier, 2 + 3 - 4 + 5);
    EXPECT_EQ(market->checks[1].modifier, 2 + 3 + 5);
    EXPECT_EQ(market->checks[2].modifier, 2 + 3 + 5);
    EXPECT_EQ(market->checks[3].modifier, 2 + 3 + 1 + 5);
    EXPECT_EQ(market->checks[3].source, TradeCheck::Source::entered);
    // The typed 40 is neither limited nor rolled again. It replaces the dice alone: the modifier
    // of 11 is worked out and recorded as for any other roll.
    EXPECT_EQ(market->checks[3].dice, 40);
    EXPECT_EQ(market->checks[0].source, TradeCheck::Source::rolled);
}

// Freight is rolled in two stages for each size and destination: first the number of lots, then
// one die for the tons of each lot. Only two sizes are ticked, so there are exactly two checks.
TEST(MarketGeneration, FreightLotsAndTheirTons) {
    const auto hexes =
        test::hexesOf({neutralWorld(kOrigin), neutralWorld(parsecsAway(1)), neutralWorld(parsecsAway(4))});
    MarketRequest request = test::emptyRequest();
    request.negotiator.steward = 4;  // the steward takes no part in freight
    request.categories = {TradeCategory::freight};
    request.stepsToRoll = {TradeCheck::Step::freightMajor, TradeCheck::Step::freightIncidental};
    ScriptedTradeDice dice;
    // Major: modifier −4, dice 10, total 6: result 6 at one parsec (three dice of lots), 3 at
    // four (one die). Incidental: modifier +2, dice 2, total 4: results 4 (two dice) and 1 (none).
    dice.twoD = {10, 2};
    // The first 3 is the number of major lots at one parsec, and 1, 6 and 4 are their dice, for
    // 10, 60 and 40 tons. At four parsecs the 1 is one lot and the 6 its 60 tons. The 2 stands for
    // two incidental lots of 1 ton each.
    dice.nd = {3, 1, 6, 4, /* four parsecs: */ 1, 6, /* incidental: */ 2, 1, 1};
    const auto market = generateMarket(hexes, request, dice.dice());
    ASSERT_TRUE(market);
    EXPECT_TRUE(dice.allUsed());
    // Ten requests for nine scripted numbers: the last asks for 0 dice, for incidental freight at
    // four parsecs, and needs no script.
    EXPECT_EQ(dice.ndAsked,
              (std::vector<std::pair<std::int64_t, std::int64_t>>{
                  {3, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}, {2, 0}, {1, 0}, {1, 0}, {0, 0}}));
    ASSERT_EQ(market->checks.size(), 2u);
    EXPECT_EQ(market->checks[0].modifier, -4);
    EXPECT_EQ(market->checks[1].modifier, 2);
    struct Lot {
        FreightLot::Size size;
        std::int64_t parsecs;
        std::int64_t tons;
        std::int64_t rate;
    };
    // Lots come grouped by size and within a size by destination. A major lot has 10 tons for each
    // point on its die, an incidental lot 1. The rate depends on the distance and not on the size.
    const Lot expected[] = {
        {FreightLot::Size::major, 1, 10, 1000},     {FreightLot::Size::major, 1, 60, 1000},
        {FreightLot::Size::major, 1, 40, 1000},     {FreightLot::Size::major, 4, 60, 4400},
        {FreightLot::Size::incidental, 1, 1, 1000}, {FreightLot::Size::incidental, 1, 1, 1000}};
    ASSERT_EQ(market->freightLots.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(market->freightLots[i].size, expected[i].size);
        EXPECT_EQ(market->freightLots[i].destination, parsecsAway(expected[i].parsecs));
        EXPECT_EQ(market->freightLots[i].tons, expected[i].tons);
        EXPECT_EQ(market->freightLots[i].creditsPerTon, expected[i].rate);
    }
}

// Mail needs a total of 12 or more. A typed roll takes the modifier like any other, so 15 − 4 = 11
// still fails for the TL5 origin.
TEST(MarketGeneration, Mail) {
    struct Case {
        const char* name;
        TechnologyLevel originTL;
        Starport originPort;
        bool armed;
        TradeSkillSet negotiator;
        std::optional<std::int64_t> typed;
        std::int64_t rolled;
        std::int64_t modifier;
        std::int64_t containers;
    };
    // With an armed ship the modifier is 2 for the arms, 3 for the naval rank and 2 for SOC, 7 in
    // all, and a roll of 5 just reaches 12. The last 1 adds nothing beside the 3.
    const TradeSkillSet ranked{0, -3, -3, 0, -3, 12, 3, 1};  // naval 3, SOC DM +2
    const Case cases[] = {
        {"typed 12, modifier 0", TechnologyLevel::ttl8, Starport::typeC, false, test::neutralSkills(), 12, 0,
         0, 4},
        {"typed 11 fails", TechnologyLevel::ttl8, Starport::typeC, false, test::neutralSkills(), 11, 0, 0, 0},
        {"TL5 unarmed: -4 and no +2", TechnologyLevel::ttl5, Starport::typeC, false, test::neutralSkills(),
         15, 0, -4, 0},
        {"armed, ranked, social", TechnologyLevel::ttl8, Starport::typeC, true, ranked, std::nullopt, 5, 7,
         4},
        {"a busy port: freight band +1", TechnologyLevel::ttl12, Starport::typeA, false,
         test::neutralSkills(), std::nullopt, 11, 1, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TradeWorld origin = neutralWorld(kOrigin);
        origin.techLevel = c.originTL;
        origin.starport = c.originPort;
        // The type A port also gets population 6, and together they lift the freight traffic
        // enough for the +1 in the last case: 11 + 1 = 12.
        origin.population = c.originPort == Starport::typeA ? 6 : 4;
        MarketRequest request = test::emptyRequest();
        request.negotiator = c.negotiator;
        request.shipArmed = c.armed;
        request.categories = {TradeCategory::mail};
        request.stepsToRoll = {TradeCheck::Step::mail};
        request.inputs.manualRolls.mail = c.typed;
        ScriptedTradeDice dice;
        // With a typed roll the 2D must not be used, so nothing is scripted for it.
        if (!c.typed)
            dice.twoD = {c.rolled};
        // Containers are scripted only where the check should succeed; allUsed then confirms that
        // the success led to their roll.
        if (c.containers > 0)
            dice.nd = {c.containers};
        const auto market = generateMarket(test::hexesOf({origin}), request, dice.dice());
        ASSERT_TRUE(market);
        EXPECT_TRUE(dice.allUsed());
        ASSERT_EQ(market->checks.size(), 1u);
        const TradeCheck& check = market->checks[0];
        EXPECT_EQ(check.target, 12);
        EXPECT_EQ(check.modifier, c.modifier);
        EXPECT_EQ(check.source, c.typed ? TradeCheck::Source::entered : TradeCheck::Source::rolled);
        EXPECT_EQ(market->mailContainers, c.containers);
    }
}

// All earlier checks of the step go, not just the first: both mail checks, with dice 1 and 3, are
// removed. The others keep their order, so dice 2 and 4 come first and the new check is last.
TEST(MarketGeneration, RecordCheckReplacesTheStepsCheckAtTheEnd) {
    std::vector<TradeCheck> checks = {
        pastCheck(TradeCheck::Step::mail, 1, 12), pastCheck(TradeCheck::Step::supplier, 2, 8),
        pastCheck(TradeCheck::Step::mail, 3, 12), pastCheck(TradeCheck::Step::sale, 4, {})};
    const TradeCheck fresh = pastCheck(TradeCheck::Step::mail, 9, 12);
    recordCheck(fresh, checks);
    ASSERT_EQ(checks.size(), 3u);
    EXPECT_EQ(checks[0].dice, 2);
    EXPECT_EQ(checks[1].dice, 4);
    EXPECT_EQ(checks[2], fresh);
}

// Pins down the lists that requests are built from, so a step or category added in the wrong place
// shows here.
TEST(MarketGeneration, CategoriesAndSteps) {
    EXPECT_EQ(marketSteps().size(), 10u);
    // Buying and selling are not part of building a market. The plain passengers and freight steps
    // are left out too, since a market rolls these by class and by size.
    for (const auto step : {TradeCheck::Step::purchase, TradeCheck::Step::buyer, TradeCheck::Step::sale,
                            TradeCheck::Step::passengers, TradeCheck::Step::freight})
        EXPECT_FALSE(marketSteps().contains(step));
    EXPECT_EQ(allTradeCategories().front(), TradeCategory::passengers);
    EXPECT_EQ(allTradeCategories().back(), TradeCategory::cargo);
    // Each name must read back as the same category.
    for (const TradeCategory c : allTradeCategories())
        EXPECT_EQ(parseTradeCategory(toString(c)), c);
    // Names are matched with their exact case, and an unknown one gives no value instead of a
    // default category.
    EXPECT_EQ(parseTradeCategory("Cargo"), std::nullopt);
}

}  // namespace
}  // namespace orv
