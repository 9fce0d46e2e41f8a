/*
 * Exercises buying, scooping, processing and transferring ship fuel, from the sources a system
 * offers to the resulting manifest, credits and date. Availability depends on the hex, the travel
 * state and the ship; the button flags narrow it by the room and the fuel in the tanks. The
 * actions change the Campaign in place and answer with a success text, an out-of-range text, or an
 * empty result when there is nothing to do. A refused purchase leaves the campaign unchanged. The
 * rolled hours are passed in as an argument, which keeps the expected times fixed.
 */
#include "core/campaign/Campaign.h"
#include "core/campaign/screen/Refuelling.h"
#include "core/model/Star.h"
#include "core/util/TextServices.h"

#include "ShipFuelFixtures.h"

#include <gtest/gtest.h>

#include <limits>

namespace orv {
namespace {

using Tank = ShipManifest::AuxiliaryTank;

// One star, one main world with the given starport, bases, hydrographics; `gasGiants` counted.
HexData systemWith(Starport port, BaseSet bases = {}, std::int64_t hydro = 0, std::int64_t gasGiants = 0) {
    HexData hex;
    hex.id = Uuid::random();
    hex.starSystem.name = "Beta";
    hex.starSystem.gasGiant = gasGiants;
    WorldData main;
    main.id = Uuid::random();
    main.name = "Beta";
    main.mainWorld = true;
    main.uwp.starport = port;
    main.uwp.bases = std::move(bases);
    main.uwp.hydrographics = hydro;
    Star star;
    // The system is built from the inside out because each brace list copies its element: a field
    // set on the world after this line would not reach the hex.
    star.worlds = {main};
    hex.starSystem.stars = {star};
    return hex;
}

struct Refuelling : ::testing::Test {
    void SetUp() override {
        TextServices::setLocale("en_US");
        campaign.commonCredits = 100'000;
        // A random id lets a test see that a purchase copies it into the manifest.
        campaign.shipDesignID = Uuid::random();
        campaign.date.year = 1105;
    }
    Campaign campaign;
    // 40 tons for the jump plus 4 for the plant: max(1, 40 × 0.1) × 4 × 0.25 = 4.
    ShipDesign ship = test::fuelShip();  // 44 tons of main tanks
};

TEST_F(Refuelling, WhereFuelIsToBeHad) {
    ShipDesign scooping = ship;
    scooping.hasFuelScoop = true;
    struct Row {
        HexData hex;
        const ShipDesign* ship;
        TravelState state;
        FuelAvailability expected;
    };
    // The third flag is scooping. It needs a scoop on the ship and a source that suits the state:
    // the gas giant in transit, the main world's water when landed, and neither in hyperspace. The
    // first two flags come from the port: type A sets both, type C only the second. A scout base
    // at a type E port also gives the second, while an embassy gives nothing.
    const Row rows[] = {
        {systemWith(Starport::typeA), &ship, TravelState::orbit, {true, true, false}},
        {systemWith(Starport::typeC), &ship, TravelState::landed, {false, true, false}},
        {systemWith(Starport::typeE, {Base::scoutBase}), &ship, TravelState::landed, {false, true, false}},
        {systemWith(Starport::typeX, {Base::embassy}), &ship, TravelState::landed, {false, false, false}},
        {systemWith(Starport::typeX, {Base::embassy}), &scooping, TravelState::transit, {false, false, false}},
        {systemWith(Starport::typeX, {Base::embassy}, 0, 1), &scooping, TravelState::transit, {false, false, true}},
        {systemWith(Starport::typeX, {}, 3), &scooping, TravelState::landed, {false, false, true}},
        {systemWith(Starport::typeX, {}, 3), &scooping, TravelState::hyperspace, {false, false, false}},
        {systemWith(Starport::typeX, {}, 3), &ship, TravelState::landed, {false, false, false}},
    };
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(fuelAvailability(&rows[i].hex, rows[i].state, rows[i].ship), rows[i].expected);
    }
    EXPECT_EQ(fuelAvailability(nullptr, TravelState::landed, &scooping), FuelAvailability{});
}

TEST_F(Refuelling, ButtonsFollowTheTanksAndTheState) {
    const HexData port = systemWith(Starport::typeA);
    ship.fuelProcessorTonnage = 1;
    // The ship has a processor, but there is no unrefined fuel on board yet, so the last flag
    // stays off.
    EXPECT_EQ(refuelButtons(&campaign, &port, TravelState::landed, &ship), (RefuelButtons{true, true, false, false}));
    campaign.manifest.unrefinedFuelTons = 10;
    // Processing works on fuel already on board, so it remains possible in hyperspace, where
    // buying is not.
    EXPECT_EQ(refuelButtons(&campaign, &port, TravelState::hyperspace, &ship),
              (RefuelButtons{false, false, false, true}));
    // 34 refined and 10 unrefined make 44: both kinds share the main tanks, so their sum decides
    // whether there is room to buy either.
    campaign.manifest.refinedFuelTons = 34;  // full
    EXPECT_EQ(refuelButtons(&campaign, &port, TravelState::landed, &ship), (RefuelButtons{false, false, false, true}));
    EXPECT_EQ(refuelButtons(nullptr, &port, TravelState::landed, &ship), RefuelButtons{});
    EXPECT_EQ(refuelButtons(&campaign, &port, TravelState::landed, nullptr), RefuelButtons{});
}

TEST_F(Refuelling, TopsOffTheMainTanks) {
    campaign.manifest.refinedFuelTons = 3.75;  // 40.25 to go
    const UniverseDate start = campaign.date;
    // The 3 is the rolled number of hours for a complete fill, 180 minutes; a partial fill takes
    // its share of that.
    EXPECT_EQ(refuelMainTanks(campaign, &ship, true, TravelState::landed, FuelPurchase::refined, 3),
              "40.25 tons of refined fuel added. Time advanced by 2h45m.");
    // 40.25 tons at 500 credits each are 20,125.
    EXPECT_EQ(campaign.commonCredits, 100'000 - 20'125);
    EXPECT_DOUBLE_EQ(campaign.manifest.refinedFuelTons, 44);
    EXPECT_EQ(campaign.manifest.shipDesignID, campaign.shipDesignID);
    EXPECT_EQ(campaign.date, start.addingMinutes(165));  // ceiling(40.25 × 180 ÷ 44)

    // Full tanks: nothing happens.
    const Campaign full = campaign;
    EXPECT_FALSE(refuelMainTanks(campaign, &ship, true, TravelState::landed, FuelPurchase::refined, 3));
    EXPECT_EQ(campaign, full);

    // From empty, a 40-ton tank: 1D hours whatever the size, and the balance may go negative.
    ShipDesign forty = ship;
    // With no plant weeks only the 40 tons of jump fuel remain, so this fill is a complete one and
    // takes exactly the rolled 3 hours.
    forty.powerPlantFuelWeeks = 0;
    Campaign poor;
    poor.commonCredits = 100;
    EXPECT_EQ(refuelMainTanks(poor, &forty, true, TravelState::orbit, FuelPurchase::refined, 3),
              "40.0 tons of refined fuel added. Time advanced by 3h.");
    EXPECT_EQ(poor.commonCredits, -19'900);

    // Scooping costs nothing and lands as unrefined fuel.
    Campaign scooped;
    EXPECT_EQ(refuelMainTanks(scooped, &forty, true, TravelState::transit, FuelPurchase::scooped, 2),
              "40.0 tons of unrefined fuel added. Time advanced by 2h.");
    EXPECT_EQ(scooped.commonCredits, 0);
    EXPECT_EQ(scooped.manifest.unrefinedFuelTons, 40);

    // No system, jumpspace, no ship: refused without change.
    Campaign idle;
    EXPECT_FALSE(refuelMainTanks(idle, &ship, false, TravelState::landed, FuelPurchase::refined, 3));
    EXPECT_FALSE(refuelMainTanks(idle, &ship, true, TravelState::hyperspace, FuelPurchase::refined, 3));
    EXPECT_FALSE(refuelMainTanks(idle, nullptr, true, TravelState::landed, FuelPurchase::refined, 3));
    EXPECT_EQ(idle.manifest.refinedFuelTons, 0);
}

TEST_F(Refuelling, CostsAreRoundedAndChecked) {
    EXPECT_EQ(fuelCost(12.5, 100), 1250);
    EXPECT_EQ(fuelCost(2.125, 100), 213);  // 212.5 away from zero
    // The range has to be tested while the cost is still a double: converting a value beyond 64
    // bits, or a NaN, to an integer is undefined behaviour.
    EXPECT_EQ(fuelCost(1e20, 500), std::nullopt);
    EXPECT_EQ(fuelCost(std::numeric_limits<double>::quiet_NaN(), 500), std::nullopt);
    // One decimal is the minimum, and a second appears only when it is needed.
    EXPECT_EQ(refuelTonsText(40), "40.0");
    EXPECT_EQ(refuelTonsText(40.25), "40.25");
    EXPECT_EQ(refuelTonsText(12.5), "12.5");

    // A design with 1e20 tons of fuel: the purchase is refused and nothing else changes.
    ShipDesign huge = ship;
    // A jump-2 hull burns a fifth of its tonnage, so about 2e17 tons. At 500 credits each that is
    // about 1e20, above the 64-bit limit of about 9.2e18.
    huge.tonnage = 1'000'000'000'000'000'000;
    huge.jumpsCarried = 1;
    ASSERT_GT(huge.totalFuelTons(), 1e17);
    const Campaign before = campaign;
    // An overflow is reported as a text rather than an empty result, so the caller can tell it
    // from full tanks.
    EXPECT_EQ(refuelMainTanks(campaign, &huge, true, TravelState::landed, FuelPurchase::refined, 3),
              std::string(kOutOfRangeMessage));
    EXPECT_EQ(campaign, before);

    // A balance near the lower limit: the debit would pass it.
    campaign.commonCredits = std::numeric_limits<std::int64_t>::min() + 10;
    const Campaign low = campaign;
    EXPECT_EQ(refuelMainTanks(campaign, &ship, true, TravelState::landed, FuelPurchase::unrefined, 3),
              std::string(kOutOfRangeMessage));
    EXPECT_EQ(campaign, low);
}

TEST_F(Refuelling, ProcessingAtTheDailyRate) {
    struct Row {
        std::int64_t processors;
        double unrefined;
        double converted;
        const char* message;
    };
    // A processor ton converts 20 tons a day, and one call runs for a day at most. Ten of them
    // handle 200 a day, so 50 tons take 50 ÷ 200 × 24 = 6 hours; a single one stops at 20 of the
    // 100 tons. Conversion happens in place, so the 44-ton tank size sets no limit here.
    const Row rows[] = {
        {10, 50, 50, "Processed 50.0 tons of fuel. Time advanced by 6h."},
        {1, 100, 20, "Processed 20.0 tons of fuel. Time advanced by 1 day."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.message);
        // Working on a copy keeps the fixture's design without a processor, which the last check
        // of this test relies on.
        ShipDesign s = ship;
        s.fuelProcessorTonnage = row.processors;
        Campaign c = campaign;
        c.manifest.unrefinedFuelTons = row.unrefined;
        EXPECT_EQ(processFuel(c, &s), row.message);
        EXPECT_EQ(c.manifest.refinedFuelTons, row.converted);
        EXPECT_EQ(c.manifest.unrefinedFuelTons, row.unrefined - row.converted);
        EXPECT_EQ(c.commonCredits, campaign.commonCredits);
    }
    Campaign dry = campaign;
    ShipDesign s = ship;
    s.fuelProcessorTonnage = 1;
    // Here a processor has no unrefined fuel to work on; the next call lacks both the fuel and the
    // processor.
    EXPECT_FALSE(processFuel(dry, &s));
    EXPECT_FALSE(processFuel(dry, &ship));
}

TEST_F(Refuelling, AuxiliaryTanks) {
    ship.highGuard.dropTankCapacityTons = 40;
    ship.highGuard.fuelCargoContainerCapacityTons = 20;
    EXPECT_EQ(auxiliaryTankLevelText(&ship, campaign.manifest, Tank::container), "Fuel/Cargo Container 0/20 tons");
    EXPECT_EQ(auxiliaryTankCapacity(&ship, campaign.manifest, Tank::collapsibleTank), 0);  // no row

    const HexData port = systemWith(Starport::typeA);
    // The last flag depends on the tank: jettison for the drop tank, transfer to the main tanks
    // for the others. It is on here because the drop tank is still empty.
    EXPECT_EQ(tankButtons(campaign, &port, TravelState::landed, &ship, Tank::dropTank),
              (TankButtons{true, true, false, true}));
    EXPECT_EQ(refuelAuxiliaryTank(campaign, &ship, true, TravelState::landed, Tank::dropTank, FuelPurchase::refined, 3),
              "40.0 tons of refined fuel added to the Drop Tank. Time advanced by 3h.");
    EXPECT_EQ(campaign.commonCredits, 80'000);
    EXPECT_EQ(campaign.manifest.dropTankRefinedFuelTons, 40);
    EXPECT_EQ(auxiliaryTankLevelText(&ship, campaign.manifest, Tank::dropTank), "Drop Tank 40/40 tons");
    // Full and holding fuel: no buying, no jettison.
    EXPECT_EQ(tankButtons(campaign, &port, TravelState::landed, &ship, Tank::dropTank), TankButtons{});
    EXPECT_FALSE(jettisonDropTank(campaign));
    EXPECT_FALSE(campaign.manifest.dropTankJettisoned);

    // Jettison refuses a tank that holds fuel, so it has to be emptied before the next call can
    // succeed.
    campaign.manifest.dropTankRefinedFuelTons = 0;  // a jump emptied it
    EXPECT_EQ(jettisonDropTank(campaign), "Drop tank jettisoned.");
    // The loss is recorded in the manifest, not in the design: the ship still lists 40 tons, yet
    // the capacity now reads 0, and that also blocks the refill below.
    EXPECT_EQ(auxiliaryTankCapacity(&ship, campaign.manifest, Tank::dropTank), 0);
    EXPECT_FALSE(refuelAuxiliaryTank(campaign, &ship, true, TravelState::landed, Tank::dropTank,
                                     FuelPurchase::refined, 3));

    // In jumpspace only the transfer stays.
    campaign.manifest.containerRefinedFuelTons = 2.5;
    EXPECT_EQ(tankButtons(campaign, &port, TravelState::hyperspace, &ship, Tank::container),
              (TankButtons{false, false, false, true}));
    EXPECT_EQ(jettisonHelp(&ship), "Jumping on drop tank fuel applies DM-15 + TL12 to the Engineer (J-drive) check. "
                                   "Once empty, jettison to shed its mass \u2014 a jettisoned tank can never be filled "
                                   "again.");
}

TEST_F(Refuelling, TransferRefinedFirstUpToTheFreeRoom) {
    ship.collapsibleFuelTankCapacityTons = 30;
    campaign.manifest.refinedFuelTons = 29;  // 15 free of 44
    campaign.manifest.collapsibleTankRefinedFuelTons = 10;
    campaign.manifest.collapsibleTankUnrefinedFuelTons = 10;
    // The 15 free tons take all 10 refined first and then 5 of the 10 unrefined, so the main tanks
    // end at 39 + 5 = 44 and 5 unrefined tons stay behind.
    EXPECT_EQ(transferTankFuelToMain(campaign, &ship, Tank::collapsibleTank),
              "Transferred 15 tons of fuel from the Collapsible Tank to the main tanks.");
    EXPECT_EQ(campaign.manifest.refinedFuelTons, 39);
    EXPECT_EQ(campaign.manifest.unrefinedFuelTons, 5);
    EXPECT_EQ(campaign.manifest.collapsibleTankRefinedFuelTons, 0);
    EXPECT_EQ(campaign.manifest.collapsibleTankUnrefinedFuelTons, 5);
    // Full main tanks: the button is off and a press changes nothing.
    const Campaign full = campaign;
    EXPECT_FALSE(tankButtons(campaign, nullptr, TravelState::landed, &ship, Tank::collapsibleTank).last);
    EXPECT_FALSE(transferTankFuelToMain(campaign, &ship, Tank::collapsibleTank));
    EXPECT_EQ(campaign, full);

    Campaign c;
    c.manifest.containerRefinedFuelTons = 2.5;
    // The text gives whole tons, but the tanks move the exact 2.5.
    EXPECT_EQ(transferTankFuelToMain(c, &ship, Tank::container),
              "Transferred 2 tons of fuel from the Fuel/Cargo Container to the main tanks.");
    EXPECT_EQ(c.manifest.refinedFuelTons, 2.5);
}

}  // namespace
}  // namespace orv
