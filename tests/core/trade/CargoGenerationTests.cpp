/*
 * Checks cargo generation at two levels. The first tests call the selection, tonnage and pricing
 * functions directly on a world profile; the later ones run generateMarket through CargoRun, which
 * holds the origin, the request and the scripted dice of one run. A test changes those three,
 * calls run() and reads the offers, the recorded checks and the attempt counters. Scripts have to
 * follow the order in which the generator rolls: the black-market search comes before the supplier
 * search. What a run keeps or rebuilds depends on the checks and lots in request.previous as well
 * as on its dice.
 */
#include "core/trade/CargoGeneration.h"

#include "GenerationWorld.h"
#include "ScriptedTradeDice.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace orv {
namespace {

using test::kOrigin;
using test::neutralWorld;
using test::ScriptedTradeDice;

// Reduces goods to their D66 codes in the order given, so one comparison checks both selection and
// order, and a failure prints plain numbers.
std::vector<std::int64_t> codesOf(const std::vector<const TradeGood*>& goods) {
    std::vector<std::int64_t> codes;
    for (const TradeGood* good : goods)
        codes.push_back(good->d66);
    return codes;
}

// The same for finished lots. Duplicates stay in the list, which matters when the supplier and the
// black market both sell 63.
std::vector<std::int64_t> codesOf(const std::vector<CargoOffer>& offers) {
    std::vector<std::int64_t> codes;
    for (const CargoOffer& offer : offers)
        codes.push_back(offer.goodD66);
    return codes;
}

// Meeting the target is enough, so 8 against 8 is a success and 3 is a failure. Placed in
// request.previous, such a check tells a run how an earlier search ended without rolling it again.
TradeCheck pastSearch(TradeCheck::Step step, bool succeeded) {
    TradeCheck check;
    check.id = Uuid::random();
    check.step = step;
    check.dice = succeeded ? 8 : 3;
    check.target = 8;
    return check;
}

// Nothing is checked here; the callers pass days from 1 to 365.
UniverseDate day(std::int64_t year, std::int64_t dayOfYear) {
    UniverseDate date;
    date.year = year;
    date.day = dayOfYear;
    return date;
}

// A run of the cargo category alone at `origin`.
struct CargoRun {
    test::TradeWorld origin = neutralWorld(kOrigin);
    // Only cargo is selected, so passengers, freight and mail ask for no dice that a script would
    // have to supply. Which searches are rolled is left to each test through stepsToRoll.
    MarketRequest request = [] {
        MarketRequest r = test::emptyRequest();
        r.categories = {TradeCategory::cargo};
        return r;
    }();
    ScriptedTradeDice dice;

    CargoRun() {
        // Unless a test scripts them: every die shows 1, a D66 gives nothing, a price roll 10.
        dice.ndRule = [](std::int64_t count) { return count; };
        // 66 ends a point of population without a good and without a re-roll, so by default each
        // point costs exactly one D66 roll.
        dice.d66Rule = [] { return 66; };
        dice.threeDRule = [] { return 10; };
    }

    // Set origin, request and dice before calling this. The check on allUsed catches a scripted
    // roll that the generator never asked for, such as a search that was skipped. When there is no
    // market the test is already marked as failed, and value_or lets the caller go on with an
    // empty market instead of reading an empty optional.
    TradeMarket run() {
        auto market = generateMarket(test::hexesOf({origin}), request, dice.dice());
        EXPECT_TRUE(market.has_value());
        EXPECT_TRUE(dice.allUsed());
        return market.value_or(TradeMarket{});
    }
};

// The first check of that step; an empty one (and a failure) when there is none.
TradeCheck checkOf(const TradeMarket& market, TradeCheck::Step step) {
    for (const TradeCheck& check : market.checks)
        if (check.step == step)
            return check;
    // ADD_FAILURE records the failure but does not leave the function, so a value must still be
    // returned for the caller's own expectations.
    ADD_FAILURE() << "no check of " << toString(step);
    return {};
}

// For tests that expect a step to be absent; checkOf would fail the test in that case.
bool hasCheck(const TradeMarket& market, TradeCheck::Step step) {
    return std::any_of(market.checks.begin(), market.checks.end(),
                       [step](const TradeCheck& check) { return check.step == step; });
}

// One trade class feeds two separate picks: the asteroid world gets 31, 42, 44, 45 and 53 as legal
// goods, while 63 shows up only in the black-market pick.
TEST(CargoGeneration, GoodsSelections) {
    test::TradeWorld asteroid = neutralWorld(kOrigin);
    asteroid.tradeClasses = {TradeClass::asteroid};
    const auto world = *TradeWorldProfile::fromHex(test::tradeHex(asteroid));
    // The common goods take no world profile: they are the same everywhere.
    EXPECT_EQ(codesOf(commonGoods(TradeGood::all())), (std::vector<std::int64_t>{11, 12, 13, 14, 15, 16}));
    EXPECT_EQ(codesOf(tradeCodeGoods(TradeGood::all(), world)),
              (std::vector<std::int64_t>{31, 42, 44, 45, 53}));
    EXPECT_EQ(codesOf(blackMarketGoods(TradeGood::all(), world)), (std::vector<std::int64_t>{63}));
    // A neutral world has no trade classes, so both picks that depend on them must come back empty
    // rather than fall back to the common goods.
    const auto none = *TradeWorldProfile::fromHex(test::tradeHex(neutralWorld(kOrigin)));
    EXPECT_TRUE(tradeCodeGoods(TradeGood::all(), none).empty());
    EXPECT_TRUE(blackMarketGoods(TradeGood::all(), none).empty());
    EXPECT_EQ(supplierStarportDM(Starport::typeA), 6);
    EXPECT_EQ(supplierStarportDM(Starport::typeB), 4);
    EXPECT_EQ(supplierStarportDM(Starport::typeC), 2);
    for (const Starport other :
         {Starport::typeD, Starport::typeE, Starport::typeX, Starport::typeF, Starport::typeY})
        EXPECT_EQ(supplierStarportDM(other), 0);
}

// The population DM joins the dice before the multiplication. Population 3 with dice of 7 gives (7
// − 3) × 20 = 80 tons; population 9 with dice of 5 gives (5 + 3) × 20 = 160.
TEST(CargoGeneration, TonnageByPopulation) {
    struct Case {
        std::int64_t population;
        std::int64_t dice;  // shown by the good's dice
        std::int64_t expectedDM;
        std::int64_t tons;  // added; 0: no entry
    };
    // The DM changes between 3 and 4 and between 8 and 9, and stays at −3 and +3 for the outlying
    // values −1 and 15. At population 3, dice of 3 and 2 come to 0 and −1; neither may add tons,
    // and the second may not take any away.
    const Case cases[] = {{3, 7, -3, 80}, {3, 3, -3, 0},  {3, 2, -3, 0},  {-1, 9, -3, 120},
                          {4, 5, 0, 100}, {8, 5, 0, 100}, {9, 5, 3, 160}, {15, 2, 3, 100}};
    const TradeGood& rawMaterials = *findTradeGood(14);  // 2D × 20
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.population) + " / " + std::to_string(c.dice));
        test::TradeWorld w = neutralWorld(kOrigin);
        w.population = c.population;
        const auto origin = *TradeWorldProfile::fromHex(test::tradeHex(w));
        ScriptedTradeDice dice;
        dice.nd = {c.dice};
        // Starting from 1 ton shows that the function adds to an existing entry instead of
        // overwriting it: the first case must end at 81.
        TradeTonnage tonnage = {{14, 1}};
        addGoodTonnage(rawMaterials, tonnage, origin, dice.dice().rollND);
        // The DM is handed to the roller together with the two dice, so the request itself can be
        // checked and not just the resulting tons.
        EXPECT_EQ(dice.ndAsked, (std::vector<std::pair<std::int64_t, std::int64_t>>{{2, c.expectedDM}}));
        EXPECT_EQ(tonnage.at(14), 1 + c.tons);
        // With an empty map the other half of the rule shows: a good that gains nothing must not
        // leave an entry of 0 tons behind.
        TradeTonnage fresh;
        dice.nd = {c.dice};
        addGoodTonnage(rawMaterials, fresh, origin, dice.dice().rollND);
        EXPECT_EQ(fresh.contains(14), c.tons > 0);
    }
}

// The price is a percentage looked up from 3D + broker + purchase DM − sale DM − the supplier's
// broker skill; a higher total is cheaper for the buyer. In the first case the total of 9 means 95
// %, so 19000 per ton comes from a base price of 20000.
TEST(CargoGeneration, LotPrices) {
    struct Case {
        const char* name;
        std::int64_t code;
        std::vector<TradeClass> codes;
        std::int64_t lawLevel;
        std::int64_t broker;
        std::int64_t supplierBroker;
        std::int64_t dice;
        std::int64_t pricePerTon;
    };
    // The last two cases push the total far out in both directions. Before the good's own DMs they
    // stand at 3 − 3 − 3 = −3 and 18 + 3 − 0 = 21.
    const Case cases[] = {
        // 1 + 0 − 0 − 2 = −1; 10 − 1 = 9: 95 %.
        {"no DMs", 11, {}, 4, 1, 2, 10, 19000},
        // +3 (the largest of +3 and −4) − 1 (As sells at +1) − 2 = 0; 8: 100 %.
        {"the largest purchase DM", 15, {TradeClass::agricultural, TradeClass::asteroid}, 4, 0, 2, 8, 500},
        // Banned at law 3, sold at law 9: a sale DM of at least 6; 1 − 6 − 2 = −7; 10 − 7 = 3: 125 %.
        {"a banned good", 24, {}, 9, 1, 2, 10, 187500},
        {"the worst price", 45, {}, 4, -3, 3, 3, 3000000},
        {"the best price", 12, {TradeClass::industrial}, 4, 3, 0, 18, 1500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TradeWorld w = neutralWorld(kOrigin);
        w.tradeClasses = c.codes;
        w.lawLevel = c.lawLevel;
        const auto origin = *TradeWorldProfile::fromHex(test::tradeHex(w));
        // Only broker is replaced. The other skills stay neutral, so a price that moves between
        // cases cannot come from them.
        TradeSkillSet negotiator = test::neutralSkills();
        negotiator.broker = c.broker;
        TradeInputs inputs;
        inputs.supplierBrokerSkill = c.supplierBroker;
        ScriptedTradeDice dice;
        dice.threeD = {c.dice};
        const auto lots =
            priceCargoLots({{c.code, 7}, {67, 5}}, origin, negotiator, inputs, dice.dice().roll3D);
        // An assertion rather than an expectation, because the lines below index lots[0].
        ASSERT_EQ(lots.size(), 1u);  // 67 is no good
        EXPECT_EQ(lots[0].goodD66, c.code);
        EXPECT_EQ(lots[0].tons, 7);
        EXPECT_EQ(lots[0].purchasePricePerTon, c.pricePerTon);
        // Law level 9 raises the price of 24 but does not mark the lot illegal; the ban works
        // through the sale DM alone.
        EXPECT_EQ(lots[0].illegal, false);
        EXPECT_FALSE(lots[0].id.isNil());
    }
}

// The search modifier is the starport's +2 plus the best skill that counts. Below TL8 admin is
// left out, so an admin of 4 beside a 1 still gives 2 + 1 = 3. From TL8 it joins in: 2 + 2 = 4
// when it is the best, 2 + 3 = 5 when another skill beats it.
TEST(CargoGeneration, SupplierSkillAndTechnologyLevel) {
    struct Case {
        const char* name;
        TechnologyLevel tl;
        TradeSkillSet negotiator;
        std::int64_t modifier;  // with starport C's +2
    };
    const Case cases[] = {
        {"TL7: a best skill of −3 counts as 0", TechnologyLevel::ttl7, {-3, -3, -3, 0, 2, 7, 0, 0}, 2},
        {"TL8: admin counts", TechnologyLevel::ttl8, {-3, -3, -3, 0, 2, 7, 0, 0}, 4},
        {"TL8: the better of them", TechnologyLevel::ttl9, {-3, 3, -3, 0, 2, 7, 0, 0}, 5},
        {"TL7: admin does not count", TechnologyLevel::ttl7, {1, -3, -3, 0, 4, 7, 0, 0}, 3},
        {"TL8: a negative best stays", TechnologyLevel::ttl8, {-2, -3, -3, 0, -3, 7, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CargoRun run;
        run.origin.techLevel = c.tl;
        run.request.negotiator = c.negotiator;
        run.request.stepsToRoll = {TradeCheck::Step::supplier};
        // A roll of 2 makes the search fail in all the cases, since the largest modifier gives 2 +
        // 5 = 7 against 8. No goods or prices are needed for this test.
        run.dice.twoD = {2};
        const TradeMarket market = run.run();
        EXPECT_EQ(checkOf(market, TradeCheck::Step::supplier).modifier, c.modifier);
        EXPECT_EQ(checkOf(market, TradeCheck::Step::supplier).target, 8);
    }
}

// A month is 28 days counted from day 1, and the last one takes the remainder: day 336 = 12 × 28
// closes the twelfth, day 337 opens the last, and day 365 still belongs to it. Each failure in the
// same month lowers the next search by 1; failures from another month do not count.
TEST(CargoGeneration, FailedSearchesCountWithinTheirMonth) {
    struct Case {
        const char* name;
        UniverseDate previous;
        std::int64_t attempts;
        UniverseDate now;
        std::int64_t failures;
    };
    const Case cases[] = {
        {"two failures this month", day(1105, 10), 2, day(1105, 20), 2},
        {"day 29 starts a month", day(1105, 10), 2, day(1105, 29), 0},
        {"day 1 and day 28 share one", day(1105, 1), 1, day(1105, 28), 1},
        {"day 28 and 29 do not", day(1105, 28), 1, day(1105, 29), 0},
        {"days 337 to 365 share the last", day(1105, 337), 3, day(1105, 365), 3},
        {"day 336 is the month before", day(1105, 336), 3, day(1105, 337), 0},
        {"a new year", day(1105, 365), 1, day(1106, 1), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both searches follow the same rule with separate counters, so each case runs once
        // without and once with the black market.
        for (const bool blackMarket : {false, true}) {
            CargoRun run;
            TradeMarket previous;
            previous.coordinates = kOrigin;
            previous.supplierAttempts = c.attempts;
            previous.supplierAttemptsMonth = tradeMonthIndex(c.previous);
            previous.blackMarketAttempts = c.attempts;
            previous.blackMarketAttemptsMonth = tradeMonthIndex(c.previous);
            run.request.previous = previous;
            run.request.date = c.now;
            run.request.blackMarket = blackMarket;
            run.request.stepsToRoll = {TradeCheck::Step::supplier, TradeCheck::Step::blackMarketSupplier};
            // One 2 for each search that is made. With a modifier of at most +2 the total is 4 at
            // best, so both searches fail and the counters go up.
            run.dice.twoD = blackMarket ? std::deque<std::int64_t>{2, 2} : std::deque<std::int64_t>{2};
            const TradeMarket market = run.run();
            EXPECT_EQ(checkOf(market, TradeCheck::Step::supplier).modifier, 2 - c.failures);
            // The count goes on within the month and restarts in a new one: after two failures it
            // becomes 3 on day 20, but 1 on day 29.
            EXPECT_EQ(market.supplierAttempts, c.failures + 1);
            EXPECT_EQ(market.supplierAttemptsMonth, tradeMonthIndex(c.now));
            if (blackMarket) {
                EXPECT_EQ(checkOf(market, TradeCheck::Step::blackMarketSupplier).modifier, 2 - c.failures);
                EXPECT_EQ(market.blackMarketAttempts, c.failures + 1);
                EXPECT_EQ(market.blackMarketAttemptsMonth, tradeMonthIndex(c.now));
            } else {
                // Not searched: the counters stay as they were.
                EXPECT_EQ(market.blackMarketAttempts, c.attempts);
                EXPECT_FALSE(hasCheck(market, TradeCheck::Step::blackMarketSupplier));
            }
            EXPECT_TRUE(market.cargoOffers.empty());
        }
    }
    // A success starts again from 0.
    CargoRun run;
    // The earlier failures are dated to the month of the request, so all four count against this
    // search.
    TradeMarket previous;
    previous.supplierAttempts = 4;
    previous.supplierAttemptsMonth = tradeMonthIndex(run.request.date);
    run.request.previous = previous;
    run.request.stepsToRoll = {TradeCheck::Step::supplier};
    // 10 + 2 − 4 = 8 meets the target exactly. One more failure counted would turn this into a
    // miss and leave no cargo.
    run.dice.twoD = {10};
    const TradeMarket market = run.run();
    EXPECT_EQ(checkOf(market, TradeCheck::Step::supplier).modifier, -2);
    EXPECT_EQ(market.supplierAttempts, 0);
    EXPECT_EQ(codesOf(market.cargoOffers), (std::vector<std::int64_t>{11, 12, 13, 14, 15, 16}));
}

// Each point of population gives one D66 roll for a random good. The default 66 adds nothing, so
// the number of rolls is the population itself, and the lots come only from the common goods and
// the trade class.
TEST(CargoGeneration, PopulationDecidesTheRandomGoods) {
    struct Case {
        std::int64_t population;
        int d66Rolls;
        std::int64_t tonsDM;
    };
    for (const Case c : {Case{0, 0, -3}, Case{3, 3, -3}, Case{9, 9, 3}}) {
        SCOPED_TRACE(c.population);
        CargoRun run;
        run.origin.population = c.population;
        run.origin.tradeClasses = {TradeClass::industrial};
        run.request.stepsToRoll = {TradeCheck::Step::supplier};
        run.dice.twoD = {6};
        // With the default of 1 on every die, the DM of −3 would leave goods on one die without
        // tons. A 4 still leaves 4 − 3 = 1, so all three populations offer the same codes.
        run.dice.ndRule = [](std::int64_t count) { return 4 * count; };  // every die shows 4
        const TradeMarket market = run.run();
        EXPECT_EQ(run.dice.d66Rolls, c.d66Rolls);
        for (const auto& [count, modifier] : run.dice.ndAsked)
            EXPECT_EQ(modifier, c.tonsDM);
        // The common goods and the goods of its trade codes.
        EXPECT_EQ(codesOf(market.cargoOffers),
                  (std::vector<std::int64_t>{11, 12, 13, 14, 15, 16, 21, 22, 23, 24, 25, 43, 46, 56}));
    }
}

// Whether an illegal code is kept or rolled again depends on a black-market supplier being known.
// The three blocks cover none, one found in an earlier run, and dice that never show a legal code.
TEST(CargoGeneration, IllegalCodesAndTheBlackMarket) {
    // No black-market supplier: 63 is rolled again.
    {
        CargoRun run;
        run.origin.population = 4;
        run.request.stepsToRoll = {TradeCheck::Step::supplier};
        // 6 plus the starport's 2 reaches the target of 8 exactly.
        run.dice.twoD = {6};
        run.dice.d66 = {63, 31, 61, 65, 66, 52};
        run.dice.ndRule = [](std::int64_t count) { return 3 * count; };
        const TradeMarket market = run.run();
        EXPECT_EQ(run.dice.d66Rolls, 7);  // 63 31, 61 65 66, 52, and the fourth point's 66
        EXPECT_EQ(codesOf(market.cargoOffers), (std::vector<std::int64_t>{11, 12, 13, 14, 15, 16, 31, 52}));
    }
    // Found before (and not searched again): 63 is added, and is an illegal lot.
    {
        CargoRun run;
        run.origin.population = 4;
        TradeMarket previous;
        // The black-market search is not among the steps to roll, so this recorded success is the
        // run's only sign that such a supplier exists.
        previous.checks = {pastSearch(TradeCheck::Step::blackMarketSupplier, true)};
        run.request.previous = previous;
        run.request.blackMarket = true;
        run.request.stepsToRoll = {TradeCheck::Step::supplier};
        run.dice.twoD = {6};
        run.dice.d66 = {63, 66, 66, 66};
        run.dice.ndRule = [](std::int64_t count) { return 3 * count; };
        const TradeMarket market = run.run();
        EXPECT_EQ(codesOf(market.cargoOffers), (std::vector<std::int64_t>{11, 12, 13, 14, 15, 16, 63}));
        EXPECT_TRUE(market.cargoOffers.back().illegal);
        EXPECT_EQ(std::count_if(market.cargoOffers.begin(), market.cargoOffers.end(),
                                [](const CargoOffer& o) { return o.illegal; }),
                  1);

        // The next run without the black market treats it as an illegal lot: it goes.
        CargoRun next;
        // The finished market goes back in as the previous one and no step is asked for. The
        // supplier's recorded success keeps the legal lots, and only the illegal one is dropped.
        next.request.previous = market;
        next.request.blackMarket = false;
        const TradeMarket after = next.run();
        EXPECT_EQ(codesOf(after.cargoOffers), (std::vector<std::int64_t>{11, 12, 13, 14, 15, 16}));
    }
    // A source that only ever answers illegal codes: each point gives up after 100 re-rolls.
    {
        CargoRun run;
        run.origin.population = 2;
        run.request.stepsToRoll = {TradeCheck::Step::supplier};
        run.dice.twoD = {6};
        run.dice.d66Rule = [] { return 64; };
        run.dice.ndRule = [](std::int64_t count) { return 3 * count; };  // 2D + (−3): 3 tons a point
        const TradeMarket market = run.run();
        // Each of the two points makes one first roll and then 100 re-rolls, 202 in all. Without
        // the limit this source would keep the generator rolling forever. A point that gives up
        // adds no good, so just the common goods remain.
        EXPECT_EQ(run.dice.d66Rolls, 2 * (1 + kMaxIllegalRerolls));
        EXPECT_EQ(codesOf(market.cargoOffers), (std::vector<std::int64_t>{11, 12, 13, 14, 15, 16}));
    }
}

// Covers a run in which both searches succeed and both sources offer the same code.
TEST(CargoGeneration, LotsComeOrderedByCodeTheSuppliersFirst) {
    CargoRun run;
    run.origin.population = 4;
    run.origin.tradeClasses = {TradeClass::highPopulation};
    run.request.blackMarket = true;
    run.request.stepsToRoll = {TradeCheck::Step::supplier, TradeCheck::Step::blackMarketSupplier};
    run.dice.twoD = {6, 6};  // both searches: 2 + 6 = 8
    run.dice.d66 = {63, 66, 66, 66};
    // Every die shows 3: 63 is 1D × 1, so 3 tons from the supplier; the black market has 63 as
    // its own good and rolls it again on 1D + 60 = 63: 6 tons.
    run.dice.ndRule = [](std::int64_t count) { return 3 * count; };
    const TradeMarket market = run.run();
    EXPECT_EQ(codesOf(market.cargoOffers),
              (std::vector<std::int64_t>{11, 12, 13, 14, 15, 16, 35, 36, 42, 63, 63}));
    ASSERT_GE(market.cargoOffers.size(), 2u);
    // The two lots of 63 are not merged. Ordering by code alone would leave their order open; the
    // supplier's 3 tons must come before the black market's 6.
    EXPECT_EQ(market.cargoOffers[9].tons, 3);
    EXPECT_EQ(market.cargoOffers[10].tons, 6);
    EXPECT_TRUE(market.cargoOffers[9].illegal && market.cargoOffers[10].illegal);
    // A success resets the count to 0 but still records the month of the search.
    EXPECT_EQ(market.blackMarketAttempts, 0);
    EXPECT_EQ(market.blackMarketAttemptsMonth, tradeMonthIndex(run.request.date));
    ASSERT_EQ(market.checks.size(), 2u);
    // The black market is searched first because its outcome decides whether the supplier's rolls
    // may keep illegal codes.
    EXPECT_EQ(market.checks[0].step, TradeCheck::Step::blackMarketSupplier);
    EXPECT_EQ(market.checks[1].step, TradeCheck::Step::supplier);
}

// Each case starts from one legal and one illegal lot and shows which survive. Without a supplier
// there is no cargo at all, not even from a black market that was found.
TEST(CargoGeneration, TheBlackMarketSearchBesideTheSupplier) {
    const CargoOffer legal{Uuid::random(), 11, 20, 19000, false};
    const CargoOffer illegal{Uuid::random(), 62, 2, 300000, true};
    // The earlier black-market search is a success in every case; only the supplier's outcome
    // varies.
    const auto previousMarket = [&](bool supplierFound) {
        TradeMarket previous;
        previous.cargoOffers = {legal, illegal};
        previous.checks = {pastSearch(TradeCheck::Step::supplier, supplierFound),
                           pastSearch(TradeCheck::Step::blackMarketSupplier, true)};
        previous.supplierAttempts = 0;
        previous.blackMarketAttempts = 1;
        return previous;
    };
    struct Case {
        const char* name;
        bool blackMarket;
        std::set<TradeCheck::Step> steps;
        std::deque<std::int64_t> twoD;
        bool supplierFoundBefore;
        std::vector<std::int64_t> codes;
        std::int64_t blackMarketAttempts;
        std::int64_t supplierAttempts;
    };
    // In the first case the 6 belongs to the black market, 6 + 2 = 8, and the 2 to the supplier, 2
    // + 2 = 4. Swapping the two numbers would swap the outcomes.
    const Case cases[] = {
        {"the supplier fails, the black market succeeds: no cargo",
         true,
         {TradeCheck::Step::supplier, TradeCheck::Step::blackMarketSupplier},
         {6, 2},
         true,
         {},
         0,
         1},
        {"only the black market again, found: new illegal lots",
         true,
         {TradeCheck::Step::blackMarketSupplier},
         {6},
         true,
         {11, 61, 62, 65},
         0,
         0},
        {"only the black market again, not found: the legal lots",
         true,
         {TradeCheck::Step::blackMarketSupplier},
         {2},
         true,
         {11},
         1,
         0},
        {"the black market switched off, nothing rolled", false, {}, {}, true, {11}, 1, 0},
        {"nothing rolled: both kept", true, {}, {}, true, {11, 62}, 1, 0},
        {"no supplier before: nothing", true, {}, {}, false, {}, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CargoRun run;
        run.origin.tradeClasses = {TradeClass::highTechnology};
        run.request.previous = previousMarket(c.supplierFoundBefore);
        // The one earlier failure is moved to the month before, so it does not lower the new
        // search; counted, it would make 6 + 2 − 1 = 7, a miss. Where nothing is searched, the old
        // count of 1 has to stay.
        run.request.previous->blackMarketAttemptsMonth = tradeMonthIndex(run.request.date) - 1;
        run.request.blackMarket = c.blackMarket;
        run.request.stepsToRoll = c.steps;
        run.dice.twoD = c.twoD;
        // The black market's own goods at Ht are 62 and 65; its 1D + 60 shows 61, whatever the world.
        run.dice.ndRule = [](std::int64_t count) { return count; };
        const TradeMarket market = run.run();
        EXPECT_EQ(codesOf(market.cargoOffers), c.codes);
        EXPECT_EQ(market.blackMarketAttempts, c.blackMarketAttempts);
        EXPECT_EQ(market.supplierAttempts, c.supplierAttempts);
        if (!c.codes.empty() && c.codes.front() == 11) {
            // Comparing the whole offer, id included, shows that the kept lot is the earlier one
            // and not a new lot that happens to have the same code.
            EXPECT_EQ(market.cargoOffers.front(), legal);
        }
    }
}

}  // namespace
}  // namespace orv
