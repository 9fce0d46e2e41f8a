/*
 * Checks the derived figures of a ship design against worked numbers: hull, armour, drives, power
 * and fuel. The tests take a default design of a chosen tonnage, change a few fields and read the
 * figures back, and the figures reflect the latest edits. Several tests run tables of cases, some
 * with a small function that edits the design. Doubles are compared exactly, so expected values
 * have to match to the last bit. Tonnage comes in two kinds, raw and effective, and the expected
 * numbers tell which one a figure uses.
 */
#include "core/ships/model/ShipDesign.h"

#include "ShipFixtures.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace orv {
namespace {

using testing::designerDefault;

// Apart from tonnage and shape the design keeps the defaults: thrust 1, jump rating 1 without a
// drive, TL12 and a plant of 0 tons. Expected values below count on these even where a case does
// not mention them.
ShipDesign hull(std::int64_t tonnage, HullConfiguration configuration = HullConfiguration::standard) {
    ShipDesign d = designerDefault();
    d.tonnage = tonnage;
    d.configuration = configuration;
    return d;
}

TEST(ShipHullTest, EffectiveTonnageAndHullPoints) {
    struct Case {
        std::int64_t tonnage;
        HullConfiguration configuration;
        double effective;
        std::int64_t hullPoints;
    };
    // A dispersed structure counts in full hundreds, rounded up: 250 gives 300, 300 stays, 301
    // gives 400. The other shapes here count their raw tons. Hull points are the effective tons /
    // 2.5, so 400 gives 160. INT64_MAX becomes 2^63 as a double, and doubles near the quotient lie
    // 512 apart, so the last row ends in 910528 where exact arithmetic would give 910323.
    const std::vector<Case> cases{
        {99, HullConfiguration::standard, 99, 39},    // 99 / 2.5 = 39.6
        {100, HullConfiguration::standard, 100, 40},  // 100 / 2.5 = 40
        {250, HullConfiguration::dispersedStructure, 300, 120},
        {300, HullConfiguration::dispersedStructure, 300, 120},
        {301, HullConfiguration::dispersedStructure, 400, 160},
        {250, HullConfiguration::streamlined, 250, 100},
        {0, HullConfiguration::standard, 0, 0},
        {-5, HullConfiguration::standard, -5, -2},  // rounded down: -2
        {INT64_MAX, HullConfiguration::standard, 9223372036854775807.0, 3689348814741910528},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.tonnage) + " " + std::string(toString(c.configuration)));
        const ShipDesign d = hull(c.tonnage, c.configuration);
        EXPECT_EQ(d.effectiveHullTonnage(), c.effective);
        EXPECT_EQ(d.hullPoints(), c.hullPoints);
    }
}

TEST(ShipHullTest, ArmourTonnageAndLimits) {
    struct Case {
        std::string name;
        std::int64_t tonnage;
        HullConfiguration configuration;
        HullArmour armour;
        std::int64_t protection;
        double tons;
    };
    using HC = HullConfiguration;
    // Where a result may not be a tidy double, the expected value is written as the product
    // itself, grouped as in the formula: the comparison is exact, and another order of
    // multiplication can differ in the last bit.
    const std::vector<Case> cases{
        // 1 × 1.2 × (0.025 × 100 × 2) = 6
        {"streamlined 100 t", 100, HC::streamlined, HullArmour::titaniumSteel, 2, 6},
        // Size factor 2 under 100 t: 2 × 1.2 × (0.025 × 99 × 2)
        {"streamlined 99 t", 99, HC::streamlined, HullArmour::titaniumSteel, 2, 2 * 1.2 * (0.025 * 99 * 2)},
        // 3 × 1.0 × (0.0125 × 20 × 4) = 3
        {"20 t crystaliron", 20, HC::standard, HullArmour::crystaliron, 4, 3},
        // 4 × 1.0 × (0.005 × 10 × 1) = 0.2
        {"10 t molecular", 10, HC::standard, HullArmour::molecularBonded, 1, 4 * 1.0 * (0.005 * 10 * 1)},
        // 1 × 1.0 × (0.008 × 1000 × 5) = 40
        {"1000 t bonded", 1000, HC::standard, HullArmour::bondedSuperdense, 5, 1 * 1.0 * (0.008 * 1000 * 5)},
        {"dispersed", 250, HC::dispersedStructure, HullArmour::crystaliron, 4, 0},
        {"no armour", 100, HC::standard, HullArmour::none, 4, 0},
        {"protection 0", 100, HC::standard, HullArmour::titaniumSteel, 0, 0},
        {"protection -1", 100, HC::standard, HullArmour::titaniumSteel, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShipDesign d = hull(c.tonnage, c.configuration);
        d.armour = c.armour;
        d.armourProtection = c.protection;
        EXPECT_EQ(d.armourTonnage(), c.tons);
    }

    // The limit depends on the material: titanium steel stops at 9, below the tech level,
    // crystaliron and bonded superdense reach 12, and molecular bonded goes 4 above the level.
    const std::vector<std::pair<HullArmour, std::int64_t>> atTL12{{HullArmour::none, 0},
                                                                  {HullArmour::titaniumSteel, 9},
                                                                  {HullArmour::crystaliron, 12},
                                                                  {HullArmour::bondedSuperdense, 12},
                                                                  {HullArmour::molecularBonded, 16}};
    for (auto [armour, limit] : atTL12) {
        SCOPED_TRACE(std::string(toString(armour)));
        ShipDesign d = hull(100);
        d.armour = armour;
        EXPECT_EQ(d.maximumArmourProtection(), limit);
        d.configuration = HullConfiguration::dispersedStructure;
        EXPECT_EQ(d.maximumArmourProtection(), 0);
    }
    ShipDesign d = hull(100);
    // Crystaliron is capped: its limit equals the level at TL12, but at TL15 it is 13 and not 15.
    d.techLevel = 15;
    d.armour = HullArmour::crystaliron;
    EXPECT_EQ(d.maximumArmourProtection(), 13);
    d.armour = HullArmour::molecularBonded;
    d.techLevel = INT64_MAX;  // saturates
    EXPECT_EQ(d.maximumArmourProtection(), INT64_MAX);
    // The limit is not held at 0 from below: -6 + 4 = -2.
    d.techLevel = -6;
    EXPECT_EQ(d.maximumArmourProtection(), -2);
}

TEST(ShipHullTest, HullArmourAndOptionPrices) {
    // The base price is 50,000 per ton, so 100 tons cost 5,000,000, and a streamlined hull costs
    // 1.2 times that.
    ShipDesign d = hull(100);
    EXPECT_EQ(d.hullCost(), 5'000'000);
    d.configuration = HullConfiguration::streamlined;
    EXPECT_EQ(d.hullCost(), 6'000'000);
    EXPECT_EQ(hull(250, HullConfiguration::dispersedStructure).hullCost(), 6'250'000);  // raw tons × 0.5

    d = hull(100);
    // The options add up independently, priced per ton: 100,000 for heat shielding, 25,000 for
    // radiation shielding, 100,000 for reflec and 1,000,000 for advanced stealth.
    d.heatShielding = true;
    EXPECT_EQ(d.hullOptionsCost(), 10'000'000);
    d.radiationShielding = true;
    d.reflec = true;
    d.stealth = StealthType::advanced;
    // 10,000,000 + 2,500,000 + 10,000,000 + 100,000,000
    EXPECT_EQ(d.hullOptionsCost(), 122'500'000);
    // Priced on the raw tonnage of a dispersed structure.
    d = hull(250, HullConfiguration::dispersedStructure);
    d.stealth = StealthType::basic;
    EXPECT_EQ(d.hullOptionsCost(), 10'000'000);  // 40,000 × 250

    d = hull(100, HullConfiguration::streamlined);
    d.armour = HullArmour::titaniumSteel;
    d.armourProtection = 2;
    EXPECT_EQ(d.armourCost(), 300'000);  // 6 tons × 50,000
}

TEST(ShipDrivesTest, TablesByThrustAndTechLevel) {
    // Thrust 0 has a fraction of its own, half that of thrust 1, so a manoeuvre drive rated 0
    // still takes up 0.5 tons of a 100-ton hull.
    EXPECT_EQ(manoeuvreDriveHullFraction(0), 0.005);
    EXPECT_EQ(manoeuvreDriveHullFraction(3), 0.03);
    EXPECT_EQ(manoeuvreDriveHullFraction(11), 0.11);
    // Outside the table the lookup returns an empty optional, which is not the same as a fraction
    // of 0; the tonnage methods then count the share of the hull as 0.
    EXPECT_FALSE(manoeuvreDriveHullFraction(12));
    EXPECT_FALSE(manoeuvreDriveHullFraction(-1));
    EXPECT_EQ(reactionDriveHullFraction(0), 0.01);
    EXPECT_EQ(reactionDriveHullFraction(7), 0.14);
    EXPECT_EQ(reactionDriveHullFraction(16), 0.32);
    EXPECT_FALSE(reactionDriveHullFraction(17));
    EXPECT_EQ(jumpDriveHullFraction(3), 0.075);  // the literal, not 0.025 × 3
    EXPECT_EQ(jumpDriveHullFraction(9), 0.225);
    EXPECT_FALSE(jumpDriveHullFraction(0));
    EXPECT_FALSE(jumpDriveHullFraction(10));

    struct Level {
        std::int64_t techLevel, manoeuvre, reaction, jump;
    };
    // A row gives the highest rating for each drive at a level. Levels below the first entry give
    // 0, and levels above the last keep the top ratings of 11, 16 and 9; the two 64-bit extremes
    // check both ends.
    const std::vector<Level> levels{
        {INT64_MIN, 0, 0, 0}, {6, 0, 0, 0},    {7, 0, 3, 0},    {8, 0, 6, 0},    {9, 1, 9, 1},
        {10, 3, 12, 1},       {11, 5, 15, 2},  {12, 6, 16, 3},  {13, 7, 16, 4},  {14, 8, 16, 5},
        {15, 9, 16, 6},       {16, 10, 16, 7}, {17, 11, 16, 8}, {18, 11, 16, 9}, {INT64_MAX, 11, 16, 9},
    };
    for (const Level& l : levels) {
        SCOPED_TRACE(l.techLevel);
        EXPECT_EQ(maximumManoeuvreThrust(l.techLevel), l.manoeuvre);
        EXPECT_EQ(maximumReactionThrust(l.techLevel), l.reaction);
        EXPECT_EQ(maximumJumpRating(l.techLevel), l.jump);
    }
    // Thrusts 2 and 3 share a level.
    EXPECT_EQ(manoeuvreThrustMinimumTechLevel(2), 10);
    // These lookups run the other way from the table above: the maximum is thrust 1 at TL9 and 3
    // at TL10, so 2 and 3 both first appear at 10.
    EXPECT_EQ(manoeuvreThrustMinimumTechLevel(3), 10);
    EXPECT_EQ(manoeuvreThrustMinimumTechLevel(11), 17);
    EXPECT_FALSE(manoeuvreThrustMinimumTechLevel(12));
    EXPECT_EQ(reactionThrustMinimumTechLevel(0), 7);
    EXPECT_EQ(reactionThrustMinimumTechLevel(16), 12);
    EXPECT_FALSE(reactionThrustMinimumTechLevel(-1));
    EXPECT_EQ(jumpRatingMinimumTechLevel(1), 9);
    EXPECT_EQ(jumpRatingMinimumTechLevel(9), 18);
    EXPECT_FALSE(jumpRatingMinimumTechLevel(0));
}

TEST(ShipDrivesTest, DriveTonnagesAndPrices) {
    struct Case {
        std::string name;
        std::function<void(ShipDesign&)> set;
        double manoeuvre, reaction, jump;
    };
    // The cases start from a 100-ton hull with thrust 1, so a case that leaves hull and manoeuvre
    // drive alone expects 100 × 0.01 = 1 in the first column. Reaction and jump drives that are
    // not fitted expect 0 whatever their rating.
    const std::vector<Case> cases{
        // 100 × 0.02 = 2; 100 × 0.02 × 1.25 = 2.5
        {"thrust 2", [](ShipDesign& d) { d.manoeuvreDriveRating = 2; }, 2, 0, 0},
        {"concealed thrust 2",
         [](ShipDesign& d) {
             d.manoeuvreDriveRating = 2;
             d.highGuard.hasConcealedManoeuvreDrive = true;
         },
         2.5, 0, 0},
        {"thrust 0", [](ShipDesign& d) { d.manoeuvreDriveRating = 0; }, 0.5, 0, 0},
        {"thrust 12 has no fraction", [](ShipDesign& d) { d.manoeuvreDriveRating = 12; }, 0, 0, 0},
        // 150 t dispersed counts 200 t: 200 × 0.01 = 2
        {"dispersed 150 t",
         [](ShipDesign& d) {
             d.tonnage = 150;
             d.configuration = HullConfiguration::dispersedStructure;
         },
         2, 0, 0},
        // 100 × 0.06 = 6
        {"reaction 3",
         [](ShipDesign& d) {
             d.hasReactionDrive = true;
             d.reactionDriveRating = 3;
         },
         1, 6, 0},
        {"reaction 3 switched off", [](ShipDesign& d) { d.reactionDriveRating = 3; }, 1, 0, 0},
        {"reaction 17 has no fraction",
         [](ShipDesign& d) {
             d.hasReactionDrive = true;
             d.reactionDriveRating = 17;
         },
         1, 0, 0},
        // 0.025 × 100 + 5 = 7.5; 0.05 × 100 + 5 = 10
        {"jump 1", [](ShipDesign& d) { d.hasJumpDrive = true; }, 1, 0, 7.5},
        {"jump 2",
         [](ShipDesign& d) {
             d.hasJumpDrive = true;
             d.jumpDriveRating = 2;
         },
         1, 0, 10},
        {"jump 0 still 5 tons",
         [](ShipDesign& d) {
             // The 5 tons are a fixed part that comes with the drive itself, added to the share of
             // the hull, so a rating without a fraction still leaves 5.
             d.hasJumpDrive = true;
             d.jumpDriveRating = 0;
         },
         1, 0, 5},
        {"jump 10 still 5 tons",
         [](ShipDesign& d) {
             d.hasJumpDrive = true;
             d.jumpDriveRating = 10;
         },
         1, 0, 5},
        {"jump rating without the drive", [](ShipDesign& d) { d.jumpDriveRating = 2; }, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShipDesign d = hull(100);
        c.set(d);
        EXPECT_EQ(d.manoeuvreDriveTonnage(), c.manoeuvre);
        EXPECT_EQ(d.reactionDriveTonnage(), c.reaction);
        EXPECT_EQ(d.jumpDriveTonnage(), c.jump);
        // Prices follow from the tons, so whatever adds tons adds cost: the concealed thrust 2
        // drive costs 2.5 × 2,000,000 = 5,000,000, against 4,000,000 for the plain one.
        EXPECT_EQ(d.manoeuvreDriveCost(), c.manoeuvre * 2'000'000);
        EXPECT_EQ(d.reactionDriveCost(), c.reaction * 200'000);
        EXPECT_EQ(d.jumpDriveCost(), c.jump * 1'500'000);
    }

    ShipDesign d = hull(100);
    d.manoeuvreDriveRating = 2;
    EXPECT_EQ(d.combinedThrust(), 2);
    d.reactionDriveRating = 3;
    EXPECT_EQ(d.combinedThrust(), 2);  // no reaction drive fitted
    d.hasReactionDrive = true;
    EXPECT_EQ(d.combinedThrust(), 5);
    // The sum saturates: INT64_MAX + 3 stays at INT64_MAX, where a plain signed addition would
    // overflow, which is undefined.
    d.manoeuvreDriveRating = INT64_MAX;
    EXPECT_EQ(d.combinedThrust(), INT64_MAX);
}

TEST(ShipPowerTest, DrivesPlantAndDayToDayNeeds) {
    ShipDesign d = hull(100);
    EXPECT_EQ(d.manoeuvreDrivePower(), 10);  // 100 × 0.1 × 1
    d.manoeuvreDriveRating = 0;
    EXPECT_EQ(d.manoeuvreDrivePower(), 2.5);  // 100 × 0.1 × 0.25
    d.manoeuvreDriveRating = 12;              // no fraction, but it draws power
    EXPECT_EQ(d.manoeuvreDrivePower(), 100 * 0.1 * 12);
    d.manoeuvreDriveRating = 1;
    d.jumpDriveRating = 2;
    EXPECT_EQ(d.jumpDrivePower(), 0);
    d.hasJumpDrive = true;
    EXPECT_EQ(d.jumpDrivePower(), 20);

    struct Plant {
        PowerPlantType type;
        std::int64_t tons;
        double output, price;
    };
    // Output and price are a rate per type times the plant's tons: 10 tons of fusion (TL12) give
    // 10 × 15 = 150 and cost 10 × 1,000,000. The design is reused from above because the loop
    // overwrites both the type and the tons.
    for (const Plant& p : std::vector<Plant>{{PowerPlantType::fusionTL12, 10, 150, 10'000'000},
                                             {PowerPlantType::fission, 5, 40, 2'000'000},
                                             {PowerPlantType::chemical, 4, 20, 1'000'000},
                                             {PowerPlantType::fusionTL8, 3, 30, 1'500'000},
                                             {PowerPlantType::fusionTL15, 2, 40, 4'000'000},
                                             {PowerPlantType::antimatter, 1, 100, 10'000'000},
                                             {PowerPlantType::fusionTL8, 0, 0, 0}}) {
        SCOPED_TRACE(std::string(toString(p.type)) + " " + std::to_string(p.tons));
        d.powerPlantType = p.type;
        d.powerPlantTonnage = p.tons;
        EXPECT_EQ(d.powerPlantOutput(), p.output);
        EXPECT_EQ(d.powerPlantCost(), p.price);
    }

    // Every item of the day-to-day figure, on a 200 t hull: basic 40, manoeuvre 200 × 0.1 × 2 = 40,
    // advanced sensors 6 × 3 = 18, a single turret with a beam laser 1 + 4 = 5, holographic hull
    // 100, fuel processor 3, medical bays 2, multi-environment 0.05 × 40 = 2, 11 low berths 2, 3
    // emergency low berths 3, a life scanner 1: 216; the jump drive is not in it.
    d = hull(200);
    d.manoeuvreDriveRating = 2;
    d.sensorSuite = SensorSuite::advanced;
    d.highGuard.sensorArrayEnhancement = SensorArrayEnhancement::distributedArray;
    d.weaponMounts =
        std::vector<WeaponMount>{testing::turret(WeaponMountType::singleTurret, TurretWeapon::beamLaser, 1)};
    d.hasHolographicHull = true;
    d.fuelProcessorTonnage = 3;
    d.medicalBayCount = 2;
    d.multiEnvironmentTonnage = 40;
    d.lowBerthCount = 11;
    d.emergencyLowBerthCount = 3;
    d.highGuard.hasLifeScanner = true;
    d.hasJumpDrive = true;
    EXPECT_EQ(d.totalPowerRequired(), 216);
    EXPECT_EQ(d.basicSystemsPower(), 40);
    EXPECT_EQ(d.sensorPower(), 18);
    EXPECT_EQ(d.lowBerthsPower(), 5);
    // Holographic hull 100, fuel processor 3, medical bays 2 and multi-environment space 2 make
    // 107. The life scanner is in the total but not in this part: 40 + 40 + 18 + 5 + 107 + 5 =
    // 215, and its 1 makes 216.
    EXPECT_EQ(d.optionalSystemsPower(), 107);
    d.lowBerthCount = -3;  // no low berths: no power, and no rounding of a negative count
    EXPECT_EQ(d.lowBerthsPower(), 3);
}

// The answer is true in a narrow band, where the plant covers the day-to-day need but not that
// need and the jump together. A plant too small even for the day-to-day need gives false, as does
// a ship without a jump drive.
TEST(ShipPowerTest, PowerDownForJump) {
    struct Case {
        std::string name;
        bool jumpDrive;
        std::int64_t plantTons;
        bool powerDown;
    };
    // 100 t, thrust 1, jump 1, fusion (TL8): day to day 20 + 10 = 30, jump 10 more.
    const std::vector<Case> cases{
        {"no plant, no jump drive", false, 0, false},
        {"no jump drive, tiny plant", false, 1, false},
        {"does not cover day to day", true, 2, false},  // 20 < 30
        {"covers day to day exactly", true, 3, true},   // 30 ≤ 30, 40 > 30
        {"covers both exactly", true, 4, false},        // 40 ≤ 40
        {"covers both", true, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShipDesign d = hull(100);
        d.hasJumpDrive = c.jumpDrive;
        // The default fusion (TL8) plant gives 10 per ton, so 3 tons yield 30 and 4 tons yield 40.
        // Another default type would shift all the boundaries in the table.
        d.powerPlantTonnage = c.plantTons;
        EXPECT_EQ(d.needsPowerDownForJump(), c.powerDown);
    }
}

TEST(ShipFuelTest, EachPartAndTheTotal) {
    struct Case {
        std::string name;
        std::function<void(ShipDesign&)> set;
        double jump, plant, reaction;
    };
    const std::vector<Case> cases{
        {"nothing burns", [](ShipDesign& d) { d.powerPlantFuelWeeks = 0; }, 0, 0, 0},
        // The larger of 1 and 0.5 rounded up = 1, × 1 × 0.25
        {"5 t fission, 1 week",
         [](ShipDesign& d) {
             // A tenth of 5 tons is 0.5, which rounds up to 1 and so meets the minimum of 1 ton.
             // That amount lasts 4 weeks, and one week takes a quarter of it.
             d.powerPlantType = PowerPlantType::fission;
             d.powerPlantTonnage = 5;
             d.powerPlantFuelWeeks = 1;
         },
         0, 0.25, 0},
        // 4 × 10 × (2 × 0.5) = 40
        {"4 t chemical, 2 weeks",
         [](ShipDesign& d) {
             d.powerPlantType = PowerPlantType::chemical;
             d.powerPlantTonnage = 4;
             d.powerPlantFuelWeeks = 2;
         },
         0, 40, 0},
        // 2.5 rounded up = 3, × 4 × 0.25 = 3
        {"25 t fusion, 4 weeks", [](ShipDesign& d) { d.powerPlantTonnage = 25; }, 0, 3, 0},
        {"plant without weeks",
         [](ShipDesign& d) {
             d.powerPlantTonnage = 25;
             // The weeks multiply the whole amount, the rounding and the 1-ton minimum included,
             // so 0 weeks need no fuel.
             d.powerPlantFuelWeeks = 0;
         },
         0, 0, 0},
        // 100 × 0.1 × 2 × 3 = 60
        {"jump 2, three jumps",
         [](ShipDesign& d) {
             d.hasJumpDrive = true;
             d.jumpDriveRating = 2;
             d.jumpsCarried = 3;
         },
         60, 0, 0},
        {"no jumps carried",
         [](ShipDesign& d) {
             d.hasJumpDrive = true;
             // Rating and jumps carried are both factors, so either one at 0 leaves a fitted drive
             // without fuel.
             d.jumpsCarried = 0;
         },
         0, 0, 0},
        {"jump rating 0",
         [](ShipDesign& d) {
             d.hasJumpDrive = true;
             d.jumpDriveRating = 0;
         },
         0, 0, 0},
        // 100 × 0.025 × 2 × 10 = 50
        {"reaction 2 for 10 hours",
         [](ShipDesign& d) {
             d.hasReactionDrive = true;
             d.reactionDriveRating = 2;
             d.reactionDriveOperatingHours = 10;
         },
         0, 0, 50},
        // 0.25 × 10, whatever the hull
        {"reaction 0 for 10 hours",
         [](ShipDesign& d) {
             d.tonnage = 5'000;
             d.hasReactionDrive = true;
             // Thrust 0 burns a flat 0.25 tons an hour. The hull is set to 5,000 tons so that a
             // formula using its size would give a far larger number.
             d.reactionDriveRating = 0;
             d.reactionDriveOperatingHours = 10;
         },
         0, 0, 2.5},
        // A negative thrust (a hand-written file) takes the rule for thrusts other than 0:
        // 100 × 0.025 × -1 × 10 = -25
        {"reaction -1 for 10 hours",
         [](ShipDesign& d) {
             d.hasReactionDrive = true;
             d.reactionDriveRating = -1;
             d.reactionDriveOperatingHours = 10;
         },
         0, 0, -25},
        {"reaction hours without the drive",
         [](ShipDesign& d) {
             d.reactionDriveRating = 2;
             d.reactionDriveOperatingHours = 10;
         },
         0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShipDesign d = hull(100);
        c.set(d);
        EXPECT_EQ(d.jumpFuelTons(), c.jump);
        EXPECT_EQ(d.powerPlantFuelTons(), c.plant);
        EXPECT_EQ(d.reactionFuelTons(), c.reaction);
        // The grouping matters because adding doubles is not associative and the comparison is
        // exact: plant + reaction first could differ in the last bit.
        EXPECT_EQ(d.totalFuelTons(), c.plant + (c.reaction + c.jump));
    }

    // One jump of a given length ignores the rating and the jumps carried.
    ShipDesign d = hull(250, HullConfiguration::dispersedStructure);
    EXPECT_EQ(d.jumpFuelForDistance(2), 0);  // no jump drive
    d.hasJumpDrive = true;
    // With no jumps carried the design's own jump fuel is 0, yet a single jump of 2 still costs
    // 300 × 0.1 × 2 = 60, on the effective tonnage of 300 and not the raw 250.
    d.jumpsCarried = 0;
    EXPECT_EQ(d.jumpFuelTons(), 0);
    EXPECT_EQ(d.jumpFuelForDistance(2), 300 * 0.1 * 2);
    // Distances of 0 and below need no fuel. A negative distance does not come through as a
    // negative amount, in contrast to the negative reaction thrust above.
    EXPECT_EQ(d.jumpFuelForDistance(0), 0);
    EXPECT_EQ(d.jumpFuelForDistance(-3), 0);
}

}  // namespace
}  // namespace orv
