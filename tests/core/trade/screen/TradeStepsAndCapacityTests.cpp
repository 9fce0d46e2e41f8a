// Which steps a run rolls and how its checks tick them, and the room aboard the campaign's ship.

#include "core/ships/ShipManifest.h"
#include "core/ships/model/ShipDesign.h"
#include "core/trade/screen/TradeCapacity.h"
#include "core/trade/screen/TradeSteps.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using Step = TradeCheck::Step;

TradeCheck check(Step step, std::int64_t dice, std::int64_t modifier, std::optional<std::int64_t> target) {
    TradeCheck c;
    c.step = step;
    c.dice = dice;
    c.modifier = modifier;
    c.target = target;
    return c;
}

TEST(TradeSteps, EachCategoryRollsItsOwnSteps) {
    EXPECT_EQ(stepsForCategories({TradeCategory::passengers}),
              (TradeSteps{Step::passengersHigh, Step::passengersMiddle, Step::passengersBasic, Step::passengersLow}));
    EXPECT_EQ(stepsForCategories({TradeCategory::freight}),
              (TradeSteps{Step::freightMajor, Step::freightMinor, Step::freightIncidental}));
    EXPECT_EQ(stepsForCategories({TradeCategory::mail}), (TradeSteps{Step::mail}));
    EXPECT_EQ(stepsForCategories({TradeCategory::cargo}), (TradeSteps{Step::supplier, Step::blackMarketSupplier}));
    EXPECT_EQ(stepsForCategories({allTradeCategories().begin(), allTradeCategories().end()}), marketSteps());
    EXPECT_TRUE(stepsForCategories({}).empty());
}

TEST(TradeSteps, ARunsChecksTickWhatFailedAndUntickWhatPassedOrHadNoTarget) {
    TradeMarket market;
    market.checks = {
        check(Step::supplier, 6, 2, 8),           // total equal to the target: a success
        check(Step::mail, 7, -1, 8),              // a failure
        check(Step::freightMajor, 3, 0, std::nullopt),  // no target: never a failure
        check(Step::passengersHigh, 2, 0, 8),     // a failure, but its category was not chosen
        check(Step::mail, 12, 0, 8),              // the first check of a step counts, not this one
    };
    const TradeSteps rolled{Step::supplier, Step::mail, Step::freightMajor, Step::freightMinor};
    struct Case {
        const char* name;
        TradeSteps before;
        TradeSteps after;
    } cases[] = {
        {"all ticked", TradeSteps(marketSteps()),
         {Step::blackMarketSupplier, Step::passengersHigh, Step::passengersMiddle, Step::passengersBasic,
          Step::passengersLow, Step::freightMinor, Step::freightIncidental, Step::mail}},
        // An unticked step of a chosen category whose check failed is ticked again; an unticked
        // one without a check stays unticked.
        {"none ticked", {}, {Step::mail}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TradeSteps checked = c.before;
        updateCheckedRows(checked, rolled, market);
        EXPECT_EQ(checked, c.after);
    }
}

TEST(TradeSteps, AWorldRollsItsFailedChecksAndWhatTheShipHasBerthsFor) {
    ShipDesign noHigh;
    noHigh.highStateroomCount = 0;
    noHigh.stateroomCount = 4;
    noHigh.lowBerthCount = 2;
    ShipDesign crowded;  // 10 staterooms for two each, and a crew of 20
    crowded.highStateroomCount = 1;
    crowded.stateroomCount = 10;
    crowded.doubleOccupancy = true;
    crowded.overrideActualCrewCount = true;
    crowded.actualCrewCount = 20;
    crowded.lowBerthCount = 0;
    ASSERT_EQ(crowded.berths(), 20);
    TradeMarket stored;
    stored.checks = {check(Step::supplier, 10, 0, 8), check(Step::mail, 2, 0, 12),
                     check(Step::freightMinor, 4, 0, std::nullopt), check(Step::passengersHigh, 2, 0, 8)};

    const TradeSteps all(marketSteps());
    auto without = [&all](std::initializer_list<Step> steps) {
        TradeSteps s = all;
        for (Step step : steps)
            s.erase(step);
        return s;
    };
    struct Case {
        const char* name;
        const TradeMarket* market;
        const ShipDesign* ship;
        TradeSteps expected;
    } cases[] = {
        {"no market, no ship", nullptr, nullptr, all},
        {"no high staterooms", nullptr, &noHigh, without({Step::passengersHigh})},
        {"every berth taken by the crew", nullptr, &crowded,
         without({Step::passengersMiddle, Step::passengersBasic, Step::passengersLow})},
        // Passed, failed and target-less checks; the ship decides only steps without a check.
        {"a stored market", &stored, &crowded,
         without({Step::supplier, Step::freightMinor, Step::passengersMiddle, Step::passengersBasic,
                  Step::passengersLow})},
        {"a stored market, no ship", &stored, nullptr, without({Step::supplier, Step::freightMinor})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(stepsToRoll(c.market, c.ship), c.expected);
    }
}

TEST(TradeCapacity, FreeCargoTonsCountContainersSpareHullAndTheLotsAboard) {
    // A hull whose parts take more than its tonnage: its spare tons count as none.
    ShipDesign overfull;
    overfull.tonnage = 10;
    overfull.stateroomCount = 4;  // 16 tons
    ASSERT_GT(overfull.totalTonnageUsed(), 10.0);
    overfull.highGuard.fuelCargoContainerCapacityTons = 10;

    ShipManifest manifest;
    manifest.containerRefinedFuelTons = 5.0;
    manifest.containerUnrefinedFuelTons = 1.3;  // 3.7 tons left in the containers
    ManifestEntry freight;
    freight.kind = ManifestEntry::Kind::freight;
    freight.tons = 2;
    ManifestEntry passengers;
    passengers.kind = ManifestEntry::Kind::passengers;
    passengers.tons = 30;
    manifest.entries = {freight, passengers};
    EXPECT_EQ(freeCargoTons(&overfull, &manifest), 1);

    // The collapsible tank's fuel takes space too; never below 0.
    manifest.collapsibleTankRefinedFuelTons = 2.0;
    EXPECT_EQ(freeCargoTons(&overfull, &manifest), 0);
    manifest.collapsibleTankRefinedFuelTons = 0;
    freight.tons = 9;
    manifest.entries = {freight};
    EXPECT_EQ(freeCargoTons(&overfull, &manifest), 0);

    // A hull with room and no containers: its spare tons, whole.
    manifest.containerRefinedFuelTons = 0;
    manifest.containerUnrefinedFuelTons = 0;
    ShipDesign roomy;
    roomy.tonnage = 400;
    const double spare = roomy.cargoSpace();
    ASSERT_GT(spare, 9.0);
    EXPECT_EQ(freeCargoTons(&roomy, &manifest), static_cast<std::int64_t>(spare) - 9);

    EXPECT_EQ(freeCargoTons(nullptr, &manifest), 0);
    EXPECT_EQ(freeCargoTons(&roomy, nullptr), 0);
    // A hand-edited lot far beyond the hold does not wrap.
    freight.tons = std::numeric_limits<std::int64_t>::min();
    manifest.entries = {freight, freight};
    EXPECT_GE(freeCargoTons(&roomy, &manifest), 0);
}

TEST(TradeCapacity, BerthsOfEachClassLessThePassengersOfItsGroupAboard) {
    ShipDesign ship;
    ship.highStateroomCount = 2;
    ship.stateroomCount = 10;
    ship.overrideActualCrewCount = true;
    ship.actualCrewCount = 4;
    ship.lowBerthCount = 6;
    using Class = TradeTables::PassageClass;
    ShipManifest manifest;
    ManifestEntry middle;
    middle.kind = ManifestEntry::Kind::passengers;
    middle.passageClass = Class::middle;
    middle.count = 5;
    ManifestEntry high = middle;
    high.passageClass = Class::high;
    high.count = 3;
    manifest.entries = {middle, high};
    EXPECT_EQ(berthCapacity(ship, Class::middle), 6);
    EXPECT_EQ(freeBerths(ship, manifest, Class::middle), 1);
    EXPECT_EQ(freeBerths(ship, manifest, Class::basic), 1);  // middle and basic share berths
    EXPECT_EQ(freeBerths(ship, manifest, Class::high), 0);   // more aboard than berths: none free
    EXPECT_EQ(freeBerths(ship, manifest, Class::low), 6);
}

}  // namespace
}  // namespace orv
