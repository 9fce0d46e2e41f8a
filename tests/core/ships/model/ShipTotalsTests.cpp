#include "core/ships/model/ShipDesign.h"

#include "ShipFixtures.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace orv {
namespace {

using testing::designerDefault;
using Entry = PowerAllocationEntry;
using Supply = PowerAllocationEntry::Status;
using Entries = std::vector<PowerAllocationEntry>;

TEST(ShipTotalsTest, AHullWithoutDrives) {
    // 100 t standard hull, standard bridge, Computer/5, basic sensors, nothing else. A thrust of 0
    // is still a drive of 0.5 t and Cr1,000,000: 5,000,000 + 1,000,000 + 500,000 + 30,000.
    ShipDesign d = designerDefault();
    d.manoeuvreDriveRating = 0;
    EXPECT_EQ(d.totalCost(), 6'530'000);
    EXPECT_EQ(d.totalTonnageUsed(), 10.5);
    // Only a thrust outside the table has no drive: hull, bridge and computer.
    d.manoeuvreDriveRating = 12;
    EXPECT_EQ(d.totalCost(), 5'530'000);
    EXPECT_EQ(d.totalTonnageUsed(), 10);
}

TEST(ShipTotalsTest, ItemsOfTheTonnageAndTheCost) {
    struct Case {
        std::string name;
        std::function<void(ShipDesign&)> set;
        double extraTons, extraCost;  // beyond the 100 t default design: 11 t, Cr7,530,000
    };
    const std::vector<Case> cases{
        {"basic stealth takes 0.02 of the hull", [](ShipDesign& d) { d.stealth = StealthType::basic; }, 2,
         4'000'000},
        {"improved stealth takes nothing", [](ShipDesign& d) { d.stealth = StealthType::improved; }, 0,
         10'000'000},
        {"staterooms, common area, berths",
         [](ShipDesign& d) {
             d.stateroomCount = 2;          // 8 t, Cr1,000,000
             d.commonAreaTonnage = 3;       // 3 t, Cr300,000
             d.lowBerthCount = 3;           // 1.5 t, Cr150,000
             d.emergencyLowBerthCount = 2;  // 2 t, Cr2,000,000
         },
         14.5, 3'450'000},
        // 6 t of armour at Cr50,000 a ton, on a hull of Cr6,000,000 instead of Cr5,000,000.
        {"armour",
         [](ShipDesign& d) {
             d.configuration = HullConfiguration::streamlined;
             d.armour = HullArmour::titaniumSteel;
             d.armourProtection = 2;
         },
         6, 1'000'000 + 300'000},
        {"enhanced sensors",
         [](ShipDesign& d) {
             d.sensorSuite = SensorSuite::civilianGrade;
             d.highGuard.sensorArrayEnhancement = SensorArrayEnhancement::rapidDeploymentExtendedArray;
         },
         3, 15'000'000},
        {"software", [](ShipDesign& d) { d.software.evadeRating = 1; }, 0, 1'000'000},
        {"carried craft", [](ShipDesign& d) { d.carriedCraftPrice = 2'500'000.5; }, 0, 2'500'000.5},
        // 10 t of reaction drive at thrust 5 (Cr2,000,000) and its fuel for 2 hours: 100 × 0.025 × 5 × 2.
        {"reaction drive and fuel",
         [](ShipDesign& d) {
             d.hasReactionDrive = true;
             d.reactionDriveRating = 5;
             d.reactionDriveOperatingHours = 2;
         },
         10 + 25, 2'000'000},
        // 7.5 t of jump drive (Cr11,250,000) and 10 t of fuel.
        {"jump drive and fuel", [](ShipDesign& d) { d.hasJumpDrive = true; }, 17.5, 11'250'000},
        // 20 t of plant (Cr10,000,000) and 2 t of fuel per 4 weeks; emergency power: 2 t and
        // 0.1 × the plant's price.
        {"emergency power",
         [](ShipDesign& d) {
             d.powerPlantTonnage = 20;
             d.highGuard.hasEmergencyPowerSystem = true;
         },
         20 + 2 + 2, 10'000'000 + 1'000'000},
        // The fuel (2 t) takes its room again and costs 200,000 a ton.
        {"metal hydride storage",
         [](ShipDesign& d) {
             d.powerPlantTonnage = 20;
             d.highGuard.hasMetalHydrideStorage = true;
         },
         20 + 2 + 2, 10'000'000 + 400'000},
        // 0.05 × the hull, 0.1 × the hull price; 0.01 × the hull, 1.0 × the hull price.
        {"adjustable hull TL12",
         [](ShipDesign& d) { d.highGuard.adjustableHullTier = AdjustableHullTier::tl12; }, 5, 500'000},
        {"adjustable hull TL15",
         [](ShipDesign& d) { d.highGuard.adjustableHullTier = AdjustableHullTier::tl15; }, 1, 5'000'000},
        // A streamlined hull of Cr6,000,000 (1,000,000 more), 25 t and 10 × its price.
        {"pressure hull",
         [](ShipDesign& d) {
             d.configuration = HullConfiguration::streamlined;
             d.highGuard.hasPressureHull = true;
         },
         25, 1'000'000 + 60'000'000},
        {"modular hull", [](ShipDesign& d) { d.highGuard.modularHullPercentage = 30; }, 0, 1'500'000},
        // 5 t, 0.05 × 100 × 200,000; 1 t, 0.01 × 100 × 5,000.
        {"solar sail", [](ShipDesign& d) { d.highGuard.hasSolarSail = true; }, 5, 1'000'000},
        {"tow cable", [](ShipDesign& d) { d.highGuard.hasTowCable = true; }, 1, 5'000},
        {"ramscoops on 100 t take 10", [](ShipDesign& d) { d.highGuard.hasRamscoops = true; }, 10, 2'500'000},
        // The options that do not follow the hull: a 2 t countermeasures suite.
        {"High Guard options", [](ShipDesign& d) { d.highGuard.hasCountermeasuresSuite = true; }, 2,
         4'000'000},
        // The discount is shown by the screens, never taken off the total.
        {"the discount", [](ShipDesign& d) { d.applyTenPercentDiscount = false; }, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShipDesign d = designerDefault();
        c.set(d);
        EXPECT_EQ(d.totalTonnageUsed(), 11 + c.extraTons);
        EXPECT_EQ(d.totalCost(), 7'530'000 + c.extraCost);
    }

    // Ramscoops grow past 500 t: 0.01 × 400 + 5 = 9 → 10 t; 0.01 × 1,000 + 5 = 15 t.
    for (auto [tonnage, tons] : std::vector<std::pair<std::int64_t, double>>{{400, 10}, {1'000, 15}}) {
        SCOPED_TRACE(tonnage);
        ShipDesign d = designerDefault();
        d.tonnage = tonnage;
        const double tonsBefore = d.totalTonnageUsed();
        const double costBefore = d.totalCost();
        d.highGuard.hasRamscoops = true;
        EXPECT_EQ(d.totalTonnageUsed() - tonsBefore, tons);
        EXPECT_EQ(d.totalCost() - costBefore, tons * 250'000);
    }
}

TEST(ShipTotalsTest, PriceRunningCostsAndSpace) {
    ShipDesign d = designerDefault();
    ASSERT_EQ(d.totalCost(), 7'530'000);
    EXPECT_EQ(d.discountedPrice(), 7'530'000 * 0.9);
    EXPECT_EQ(wholeCredits(d.discountedPrice()), 6'777'000);
    // 6,777,000 / 13,000 = 521.3: divided unrounded, truncated once.
    EXPECT_EQ(wholeCredits(d.monthlyMaintenance()), 521);
    d.applyTenPercentDiscount = false;
    EXPECT_EQ(d.discountedPrice(), 7'530'000);
    EXPECT_EQ(wholeCredits(d.monthlyMaintenance()), 579);  // 579.2

    for (auto [tonnage, airlocks] :
         std::vector<std::pair<std::int64_t, std::int64_t>>{{99, 0}, {100, 1}, {1'250, 12}}) {
        d.tonnage = tonnage;
        EXPECT_EQ(d.freeAirlocks(), airlocks);
    }

    d = designerDefault();
    EXPECT_EQ(d.cargoSpace(), 89);
    d.commonAreaTonnage = 89;  // exactly the hull
    EXPECT_EQ(d.cargoSpace(), 0);
    d.commonAreaTonnage = 99;
    d.lowBerthCount = 1;  // 10.5 t beyond the hull
    EXPECT_EQ(d.totalTonnageUsed(), 110.5);
    EXPECT_EQ(d.cargoSpace(), 0);

    EXPECT_EQ(wholeCredits(12'308.7), 12'308);
    EXPECT_EQ(wholeCredits(-12'308.7), -12'308);
    EXPECT_EQ(wholeCredits(1e300), INT64_MAX);
    EXPECT_EQ(wholeCredits(-1e300), INT64_MIN);
    EXPECT_EQ(wholeCredits(0.0 / 0.0), 0);
}

// 200 t, jump 2 (jump power 40), thrust 1: basic systems 40, the manoeuvre drive 20.
ShipDesign jumper(PowerPlantType plant, std::int64_t plantTons) {
    ShipDesign d = designerDefault();
    d.tonnage = 200;
    d.hasJumpDrive = true;
    d.jumpDriveRating = 2;
    d.powerPlantType = plant;
    d.powerPlantTonnage = plantTons;
    return d;
}

TEST(ShipAllocationTest, ThePlantSharedOutInJump) {
    struct Case {
        std::string name;
        ShipDesign design;
        Entries entries;
    };
    std::vector<Case> cases;
    // Output 150: 110 after the jump drive; basic systems 40 → 70; military sensors 2 → 68.
    ShipDesign sensors = jumper(PowerPlantType::fusionTL12, 10);
    sensors.sensorSuite = SensorSuite::militaryGrade;
    cases.push_back({"output 150",
                     sensors,
                     {{"Jump Drive", 40, Supply::full},
                      {"Basic Ship Systems", 40, Supply::full},
                      {"Manoeuvre Drive", 20, Supply::off},
                      {"Sensors", 2, Supply::full}}});
    // Output 50: 10 left; basic systems need 40 (half 20): off; the sensors' 2 still fit.
    ShipDesign small = jumper(PowerPlantType::fusionTL8, 5);
    small.sensorSuite = SensorSuite::militaryGrade;
    cases.push_back({"output 50",
                     small,
                     {{"Jump Drive", 40, Supply::full},
                      {"Basic Ship Systems", 40, Supply::off},
                      {"Manoeuvre Drive", 20, Supply::off},
                      {"Sensors", 2, Supply::full}}});
    // Output 60: exactly half of basic systems is left (a tie is powered), then nothing.
    ShipDesign half = jumper(PowerPlantType::fusionTL8, 6);
    half.lowBerthCount = 1;
    cases.push_back({"half power",
                     half,
                     {{"Jump Drive", 40, Supply::full},
                      {"Basic Ship Systems", 40, Supply::half},
                      {"Manoeuvre Drive", 20, Supply::off},
                      {"Low Berths", 1, Supply::off}}});
    // Output 85, 45 left: basic systems 40 → 5; then each line in order, a later, smaller system
    // on where a larger one was not; weapons that draw nothing have no line.
    ShipDesign order = jumper(PowerPlantType::chemical, 17);
    order.lowBerthCount = 12;                   // 2
    order.emergencyLowBerthCount = 1;           // + 1 = 3 → 2 left
    order.sensorSuite = SensorSuite::improved;  // 4: off
    order.highGuard.hasLifeScanner = true;      // 1 → 1 left
    order.fuelProcessorTonnage = 2;             // 2: off
    order.weaponMounts =
        std::vector<WeaponMount>{testing::turret(WeaponMountType::fixedMount, TurretWeapon::sandcaster, 1),
                                 testing::turret(WeaponMountType::fixedMount, TurretWeapon::railgun, 0)};
    cases.push_back({"each line in its turn",
                     order,
                     {{"Jump Drive", 40, Supply::full},
                      {"Basic Ship Systems", 40, Supply::full},
                      {"Manoeuvre Drive", 20, Supply::off},
                      {"Low Berths", 3, Supply::full},
                      {"Sensors", 4, Supply::off},
                      {"High Guard Options", 1, Supply::full},
                      {"Optional Systems", 2, Supply::off}}});
    // The weapons (no power drawn above) appear once they draw: 1 left, a railgun draws 2.
    order.weaponMounts->back().turretWeaponCount = 1;
    Entries withWeapons = cases.back().entries;
    withWeapons.push_back({"Weapons", 2, Supply::off});
    cases.push_back({"weapons last", order, withWeapons});
    // No plant: the jump drive is still full, and everything else is off.
    ShipDesign none = jumper(PowerPlantType::fusionTL8, 0);
    none.manoeuvreDriveRating = 0;
    none.hasHolographicHull = true;
    cases.push_back({"no plant",
                     none,
                     {{"Jump Drive", 40, Supply::full},
                      {"Basic Ship Systems", 40, Supply::off},
                      {"Manoeuvre Drive", 5, Supply::off},
                      {"Optional Systems", 100, Supply::off}}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.design.powerAllocationEntries(), c.entries);
    }

    EXPECT_FALSE(cases[0].design.basicSystemsOffDuringJump());
    EXPECT_TRUE(cases[1].design.basicSystemsOffDuringJump());
    EXPECT_FALSE(cases[2].design.basicSystemsOffDuringJump());

    ShipDesign noJump = designerDefault();
    noJump.powerPlantTonnage = 0;
    EXPECT_EQ(noJump.powerAllocationEntries(), Entries{});
    EXPECT_FALSE(noJump.basicSystemsOffDuringJump());

    EXPECT_EQ((Entry{"Sensors", 4, Supply::full}.drawnPower()), 4);
    EXPECT_EQ((Entry{"Basic Ship Systems", 40, Supply::half}.drawnPower()), 20);
    EXPECT_EQ((Entry{"Weapons", 9, Supply::off}.drawnPower()), 0);
}

}  // namespace
}  // namespace orv
