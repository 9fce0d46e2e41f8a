// Whole designs with every statistic worked out by hand from the rules.

#include "core/ships/model/ShipDesign.h"

#include "ShipFixtures.h"

#include "core/util/TextServices.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace orv {
namespace {

using testing::designerDefault;
using testing::standardTrader;
using Supply = PowerAllocationEntry::Status;
using Entries = std::vector<PowerAllocationEntry>;
using Lines = std::vector<std::string>;

struct Totals {
    double tonsUsed, cargoSpace, cost;
    std::int64_t discountedPrice, maintenance;  // whole credits
};
struct Power {
    double dayToDay, withJump, output;
    bool powerDown;
};
struct Fuel {
    double jump, plant, reaction, total;
};
struct Fittings {
    std::int64_t hullPoints;
    double armourTons, bridgeTons, bridgeCost, computersCost;
    bool softwareFits;
    std::int64_t hardpointsUsed, hardpointsAvailable;
    double weaponTons, weaponCost, weaponPower;
};
struct Crew {
    std::int64_t engineers, maintenance, gunners, stewards, administrators, sensorOperators, medics, officers,
        core, base, aboard;
    double salaries, lifeSupport;
};
struct Figures {
    Totals totals;
    Power power;
    Fuel fuel;
    Fittings fittings;
    Crew crew;
    Entries allocation;
    Lines optionalSystems;
    Lines highGuard;
};

void expectFigures(const ShipDesign& d, const Figures& f) {
    EXPECT_EQ(d.totalTonnageUsed(), f.totals.tonsUsed);
    EXPECT_EQ(d.cargoSpace(), f.totals.cargoSpace);
    EXPECT_EQ(d.totalCost(), f.totals.cost);
    EXPECT_EQ(wholeCredits(d.discountedPrice()), f.totals.discountedPrice);
    EXPECT_EQ(wholeCredits(d.monthlyMaintenance()), f.totals.maintenance);
    EXPECT_EQ(d.totalPowerRequired(), f.power.dayToDay);
    EXPECT_EQ(d.totalPowerRequired() + d.jumpDrivePower(), f.power.withJump);
    EXPECT_EQ(d.powerPlantOutput(), f.power.output);
    EXPECT_EQ(d.needsPowerDownForJump(), f.power.powerDown);
    EXPECT_EQ(d.jumpFuelTons(), f.fuel.jump);
    EXPECT_EQ(d.powerPlantFuelTons(), f.fuel.plant);
    EXPECT_EQ(d.reactionFuelTons(), f.fuel.reaction);
    EXPECT_EQ(d.totalFuelTons(), f.fuel.total);
    EXPECT_EQ(d.hullPoints(), f.fittings.hullPoints);
    EXPECT_EQ(d.armourTonnage(), f.fittings.armourTons);
    EXPECT_EQ(d.bridgeTonnage(), f.fittings.bridgeTons);
    EXPECT_EQ(d.bridgeCost(), f.fittings.bridgeCost);
    EXPECT_EQ(d.computersCost(), f.fittings.computersCost);
    EXPECT_EQ(d.softwareFitsComputer(), f.fittings.softwareFits);
    EXPECT_EQ(d.hardpointsUsed(), f.fittings.hardpointsUsed);
    EXPECT_EQ(d.hardpointsAvailable(), f.fittings.hardpointsAvailable);
    EXPECT_EQ(d.weaponMountsTonnage(), f.fittings.weaponTons);
    EXPECT_EQ(d.weaponsCost(), f.fittings.weaponCost);
    EXPECT_EQ(d.weaponsPower(), f.fittings.weaponPower);
    EXPECT_EQ(d.engineerCount(), f.crew.engineers);
    EXPECT_EQ(d.maintenanceCrewCount(), f.crew.maintenance);
    EXPECT_EQ(d.gunnerCount(), f.crew.gunners);
    EXPECT_EQ(d.stewardCount(), f.crew.stewards);
    EXPECT_EQ(d.administratorCount(), f.crew.administrators);
    EXPECT_EQ(d.sensorOperatorCount(), f.crew.sensorOperators);
    EXPECT_EQ(d.medicCount(), f.crew.medics);
    EXPECT_EQ(d.officerCount(), f.crew.officers);
    EXPECT_EQ(d.coreCrewCount(), f.crew.core);
    EXPECT_EQ(d.baseCrewCount(), f.crew.base);
    EXPECT_EQ(d.peopleAboard(), f.crew.aboard);
    EXPECT_EQ(d.monthlySalaries(), f.crew.salaries);
    EXPECT_EQ(d.monthlyLifeSupportCost(), f.crew.lifeSupport);
    EXPECT_EQ(d.powerAllocationEntries(), f.allocation);
    EXPECT_EQ(d.basicSystemsOffDuringJump(), false);
    EXPECT_EQ(d.optionalSystemsSummary(), f.optionalSystems);
    EXPECT_EQ(d.highGuard.summaryLines(), f.highGuard);
}

class WholeShipTest : public ::testing::Test {
protected:
    void SetUp() override { TextServices::setLocale("en_US"); }
};

TEST_F(WholeShipTest, TheDesignersDefault) {
    // Manoeuvre drive 1 t, bridge 10 t. Hull 5,000,000 + drive 2,000,000 + bridge 500,000 +
    // Computer/5 30,000; less 10 %: 6,777,000, / 13,000 = 521.3. Power 20 + 10. Crew: command 2,
    // engineer (1 / 35 → 1), maintenance, administrator and sensor operator 1 each: 6; medic
    // 6 / 120 → 1; aboard 7. Salaries 16,000 + 4,000 + 1,000 + 1,500 + 4,000 + 4,000.
    expectFigures(designerDefault(), {{11, 89, 7'530'000, 6'777'000, 521},
                                      {30, 30, 0, false},
                                      {0, 0, 0, 0},
                                      {40, 0, 10, 500'000, 30'000, true, 0, 1, 0, 0, 0},
                                      {1, 1, 0, 0, 1, 1, 1, 0, 6, 6, 7, 30'500, 7'000},
                                      {},
                                      {},
                                      {}});
}

TEST_F(WholeShipTest, AStandardTrader) {
    // Tons: manoeuvre 200 × 0.01 = 2, jump 0.05 × 200 + 5 = 15, plant 10, fuel 200 × 0.1 × 2 × 1
    // = 40 + 1 × 4 × 0.25 = 1, bridge 10, turret 1, staterooms 40, common area 10, low berths 2,
    // sensors 2: 133.
    // Credits: hull 10,000,000, manoeuvre 4,000,000, jump 22,500,000, plant 10,000,000, bridge
    // 1,000,000, Computer/10 bis 240,000, Jump Control 2 200,000, sensors 4,100,000, turret 500,000 +
    // 2 × 1,000,000, fuel scoop 1,000,000, staterooms 5,000,000, common area 1,000,000, low berths
    // 200,000: 61,740,000; × 0.9 = 55,566,000; / 13,000 = 4,274.3.
    // Power: basic 40 + manoeuvre 20 + sensors 2 + turret 1 + 2 × 4 + low berths 1 = 72; jump 40.
    // In jump 150 − 40 = 110: basic 40 → 70, low berths 1 → 69, sensors 2 → 67, weapons 9 → 58.
    // Crew: command 3, engineer (27 / 35 → 1), maintenance 1, gunner 1, administrator 1, sensor
    // operator 1: core 8; 2 spare berths: 1 steward; base 9; medic (9 + 2) / 120 → 1; aboard 10.
    // Salaries 16,000 + 5,000 + 4,000 + 1,000 + 2,000 + 2,000 + 1,500 + 4,000 + 4,000; life support
    // 10,000 + 10,000 + 400.
    expectFigures(standardTrader(), {{133, 67, 61'740'000, 55'566'000, 4'274},
                                     {72, 112, 150, false},
                                     {40, 1, 0, 41},
                                     {80, 0, 10, 1'000'000, 240'000, true, 1, 2, 1, 2'500'000, 9},
                                     {1, 1, 1, 1, 1, 1, 1, 0, 8, 9, 10, 39'500, 20'400},
                                     {{"Jump Drive", 40, Supply::full},
                                      {"Basic Ship Systems", 40, Supply::full},
                                      {"Manoeuvre Drive", 20, Supply::off},
                                      {"Low Berths", 1, Supply::full},
                                      {"Sensors", 2, Supply::full},
                                      {"Weapons", 9, Supply::full}},
                                     {"Fuel Scoop"},
                                     {}});
}

// The crew rules' 200 t ship: the trader without its turret.
ShipDesign unarmedTrader() {
    ShipDesign d = standardTrader();
    d.weaponMounts.emplace();
    return d;
}

const Entries kUnarmedTraderAllocation{{"Jump Drive", 40, Supply::full},
                                       {"Basic Ship Systems", 40, Supply::full},
                                       {"Manoeuvre Drive", 20, Supply::off},
                                       {"Low Berths", 1, Supply::full},
                                       {"Sensors", 2, Supply::full}};

TEST_F(WholeShipTest, TheCrewRulesShipCommercialAndMilitary) {
    // The trader less its turret: 132 t, 59,240,000 (× 0.9 = 53,316,000, / 13,000 = 4,101.2),
    // power 63. Core 3 + 1 + 1 + 0 + 1 + 1 = 7; 3 spare berths: 1 steward; base 8; medic
    // (8 + 3) / 120 → 1; aboard 10; salaries 37,500 without the gunner.
    const Figures commercial{{132, 68, 59'240'000, 53'316'000, 4'101},
                             {63, 103, 150, false},
                             {40, 1, 0, 41},
                             {80, 0, 10, 1'000'000, 240'000, true, 0, 2, 0, 0, 0},
                             {1, 1, 0, 1, 1, 1, 1, 0, 7, 8, 10, 37'500, 20'400},
                             kUnarmedTraderAllocation,
                             {"Fuel Scoop"},
                             {}};
    expectFigures(unarmedTrader(), commercial);
    // Military: command 5, maintenance 200 / 500 → 1, administrator 200 / 1,000 → 1, sensor
    // operator 200 × 3 / 7,500 → 1: core 9; 1 spare berth: 1 steward; base 10; medic 10 / 120 → 1
    // (no passengers); officer 10 / 10 = 1; aboard 12. Salaries 28,000 + 5,000 + 4,000 + 1,000 +
    // 2,000 + 1,500 + 4,000 + 4,000 + 5,000; life support 10,000 + 12,000 + 400.
    ShipDesign military = unarmedTrader();
    military.crewType = CrewType::military;
    Figures militaryFigures = commercial;  // the same ship but for its crew
    militaryFigures.crew = {1, 1, 0, 1, 1, 1, 1, 1, 9, 10, 12, 54'500, 22'400};
    expectFigures(military, militaryFigures);
}

TEST_F(WholeShipTest, TheTotalsRulesShips) {
    // 100 t with a thrust-0 drive (0.5 t, 1,000,000) and nothing else: 6,530,000; × 0.9 / 13,000 =
    // 452.1. Power 20 + 100 × 0.1 × 0.25 = 22.5. Engineer 0.5 / 35 → 1.
    ShipDesign bare = designerDefault();
    bare.manoeuvreDriveRating = 0;
    expectFigures(bare, {{10.5, 89.5, 6'530'000, 5'877'000, 452},
                         {22.5, 22.5, 0, false},
                         {0, 0, 0, 0},
                         {40, 0, 10, 500'000, 30'000, true, 0, 1, 0, 0, 0},
                         {1, 1, 0, 0, 1, 1, 1, 0, 6, 6, 7, 30'500, 7'000},
                         {},
                         {},
                         {}});

    // 200 t, jump 2, a 10 t fusion (TL12) plant of 150, military sensors. Tons 2 + 15 + 10 + 41 +
    // 10 + 2 = 80. Credits 10,000,000 + 4,000,000 + 22,500,000 + 10,000,000 + 1,000,000 + 30,000
    // + 4,100,000 = 51,630,000; × 0.9 / 13,000 = 3,574.4. In jump 110 left: basic 40 → 70, sensors
    // 2 → 68. No berths: core 7, base 7, aboard 8; salaries 35,500; life support 8,000.
    ShipDesign jumper = designerDefault();
    jumper.tonnage = 200;
    jumper.hasJumpDrive = true;
    jumper.jumpDriveRating = 2;
    jumper.powerPlantType = PowerPlantType::fusionTL12;
    jumper.powerPlantTonnage = 10;
    jumper.sensorSuite = SensorSuite::militaryGrade;
    expectFigures(jumper, {{80, 120, 51'630'000, 46'467'000, 3'574},
                           {62, 102, 150, false},
                           {40, 1, 0, 41},
                           {80, 0, 10, 1'000'000, 30'000, true, 0, 2, 0, 0, 0},
                           {1, 1, 0, 0, 1, 1, 1, 0, 7, 7, 8, 35'500, 8'000},
                           {{"Jump Drive", 40, Supply::full},
                            {"Basic Ship Systems", 40, Supply::full},
                            {"Manoeuvre Drive", 20, Supply::off},
                            {"Sensors", 2, Supply::full}},
                           {},
                           {}});
}

TEST_F(WholeShipTest, AMilitaryShipOver5000Tons) {
    ShipDesign d = designerDefault();
    d.tonnage = 6'000;
    d.techLevel = 14;
    d.crewType = CrewType::military;
    d.manoeuvreDriveRating = 2;
    d.hasJumpDrive = true;
    d.jumpDriveRating = 3;
    d.powerPlantType = PowerPlantType::fusionTL12;
    d.powerPlantTonnage = 200;
    d.commandBridge = true;
    d.primaryComputer = ComputerModel::core60;
    d.primaryComputerJumpControlSpecialisation = true;
    d.software.jumpControlRating = 3;
    d.software.fireControlRating = 2;
    d.sensorSuite = SensorSuite::improved;
    d.weaponMounts =
        std::vector<WeaponMount>{testing::turret(WeaponMountType::tripleTurret, TurretWeapon::beamLaser, 3),
                                 testing::barbette(BarbetteWeapon::particle),
                                 testing::bay(WeaponMountType::largeBay, BayWeaponType::missile)};
    d.stateroomCount = 40;
    d.commonAreaTonnage = 20;
    // Tons: manoeuvre 6,000 × 0.02 = 120, jump 0.075 × 6,000 + 5 = 455, plant 200, fuel 6,000 × 0.1
    // × 3 × 1 = 1,800 + 20 × 4 × 0.25 = 20, bridge 60 + 40, weapons 1 + 5 + 500, staterooms 160,
    // common area 20, sensors 3: 3,384.
    // Credits: hull 300,000,000, manoeuvre 240,000,000, jump 682,500,000, plant 200,000,000, bridge
    // 30,000,000 + 30,000,000, Core/60 bis 112,500,000, software 300,000 + 4,000,000, sensors
    // 4,300,000, weapons 1,000,000 + 3 × 500,000 + 8,000,000 + 25,000,000, staterooms 20,000,000,
    // common area 2,000,000: 1,661,100,000; × 0.9 = 1,494,990,000; / 13,000 = 114,999.2.
    // Power: basic 1,200 + manoeuvre 1,200 + sensors 4 + weapons 13 + 15 + 20 = 2,452; jump 1,800;
    // the plant's 3,000 covers the first but not both. In jump 1,200 is left: exactly the basic
    // systems (a tie is powered), nothing for the rest.
    // Crew (× 0.75): engineers 775 / 35 → 23 → 17.25 → 18; maintenance 6,000 / 500 = 12 → 9;
    // gunners 2 + 2 + 4 = 8 → 6; administrators 6 → 4.5 → 5; sensor operators 0.8 × 3 → 3 → 2.25
    // → 3; core 5 + 18 + 9 + 6 + 5 + 3 = 46, more than the 40 berths: no steward; medic 46 / 120 → 1;
    // officers 46 / 10 = 4; aboard 51. Salaries 28,000 + 5,000 + 72,000 + 9,000 + 12,000 + 7,500 +
    // 12,000 + 4,000 + 20,000; life support 40,000 + 51,000.
    expectFigures(d, {{3'384, 2'616, 1'661'100'000, 1'494'990'000, 114'999},
                      {2'452, 4'252, 3'000, true},
                      {1'800, 20, 0, 1'820},
                      {2'400, 0, 100, 60'000'000, 112'500'000, true, 7, 60, 506, 35'500'000, 48},
                      {18, 9, 6, 0, 5, 3, 1, 4, 46, 46, 51, 169'500, 91'000},
                      {{"Jump Drive", 1'800, Supply::full},
                       {"Basic Ship Systems", 1'200, Supply::full},
                       {"Manoeuvre Drive", 1'200, Supply::off},
                       {"Sensors", 4, Supply::off},
                       {"Weapons", 48, Supply::off}},
                      {},
                      {}});
    EXPECT_EQ(d.crewSizeFactor(), 0.75);
    EXPECT_EQ(d.bridgeDM(), 0);
    EXPECT_EQ(d.primaryJumpProcessing(), 65);
}

TEST_F(WholeShipTest, EveryHighGuardOption) {
    ShipDesign d = designerDefault();
    d.tonnage = 1'000;
    d.techLevel = 15;
    d.manoeuvreDriveRating = 2;
    d.hasJumpDrive = true;
    d.jumpDriveRating = 2;
    d.powerPlantType = PowerPlantType::fusionTL15;
    d.powerPlantTonnage = 50;
    d.primaryComputer = ComputerModel::computer35;
    d.sensorSuite = SensorSuite::militaryGrade;
    d.stateroomCount = 10;
    d.commonAreaTonnage = 10;
    d.applyTenPercentDiscount = false;
    d.highGuard = testing::everyHighGuardOption();
    // Tons: concealed manoeuvre drive 1,000 × 0.02 × 1.25 = 25, jump 55, plant 50, fuel 200 + 5,
    // bridge 20, staterooms 40, common area 10, sensors 2 × 3 (extended array) = 6; the options
    // that follow the hull: adjustable hull 50, pressure hull 250, solar sail 50, tow cable 10,
    // ramscoops 15, emergency power 5, metal hydride storage 205; the others 287: 1,283.
    // Credits: hull 50,000,000, manoeuvre 50,000,000, jump 82,500,000, plant 100,000,000, bridge
    // 5,000,000, Computer/35 30,000,000, sensors 3 × 4,100,000, staterooms 5,000,000, common area
    // 1,000,000; adjustable hull 0.1 × 50,000,000, pressure hull 10 × 50,000,000, modular hull 10 %
    // 5,000,000, solar sail 10,000,000, tow cable 50,000, ramscoops 15 × 250,000, emergency power
    // 0.1 × 100,000,000, metal hydride 205 × 200,000; the others 121,574,000: 1,032,174,000, no
    // discount: / 13,000 = 79,398 exactly.
    // Power: basic 200 + manoeuvre 200 + sensors 6 + options 78 = 484; jump 200. In jump 800 left.
    // Crew: engineers 130 / 35 → 4, maintenance 1, administrator 1, sensor operator 1: core 10 =
    // the berths; medic 1; aboard 11. Salaries 16,000 + 5,000 + 16,000 + 1,000 + 1,500 + 4,000 +
    // 4,000; life support 10,000 + 11,000 + barracks 5,000 + brig 4,000 + cabin 1,500 + stable 1,000.
    expectFigures(d, {{1'283, 0, 1'032'174'000, 1'032'174'000, 79'398},
                      {484, 684, 1'000, false},
                      {200, 5, 0, 205},
                      {400, 0, 20, 5'000'000, 30'000'000, true, 0, 10, 0, 0, 0},
                      {4, 1, 0, 0, 1, 1, 1, 0, 10, 10, 11, 47'500, 32'500},
                      {{"Jump Drive", 200, Supply::full},
                       {"Basic Ship Systems", 200, Supply::full},
                       {"Manoeuvre Drive", 200, Supply::off},
                       {"Sensors", 6, Supply::full},
                       {"High Guard Options", 78, Supply::full}},
                      {},
                      testing::everyHighGuardOption().summaryLines()});
    EXPECT_EQ(d.highGuard.summaryLines().size(), 58u);
    EXPECT_EQ(d.manoeuvreDriveCost(), 50'000'000);  // the concealed drive's quarter costs too
}

TEST_F(WholeShipTest, AbsurdValuesStayDefined) {
    // Whatever a hand-written file holds, every figure is computed without undefined behaviour
    // (the sanitizer build checks it): counts saturate, doubles are clamped before they become Ints.
    ShipDesign d = standardTrader();
    d.highGuard = testing::everyHighGuardOption();
    for (std::int64_t v : std::initializer_list<std::int64_t>{INT64_MIN, -1, INT64_MAX}) {
        SCOPED_TRACE(v);
        d.tonnage = v;
        d.techLevel = v;
        d.armourProtection = v;
        d.armour = HullArmour::molecularBonded;
        d.manoeuvreDriveRating = v;
        d.hasReactionDrive = true;
        d.reactionDriveRating = v;
        d.jumpDriveRating = v;
        d.powerPlantTonnage = v;
        d.powerPlantFuelWeeks = v;
        d.jumpsCarried = v;
        d.stateroomCount = v;
        d.doubleOccupancy = true;
        d.highStateroomCount = v;
        d.luxuryStateroomCount = v;
        d.lowBerthCount = v;
        d.emergencyLowBerthCount = v;
        d.overrideActualCrewCount = v < 0;
        d.actualCrewCount = v;
        d.weaponMounts->front().turretWeaponCount = v;
        d.highGuard.advancedProbeDronesTonnage = v;
        d.highGuard.escapePodCount = v;
        d.software.jumpControlRating = v;
        (void)d.totalTonnageUsed();
        (void)d.totalCost();
        (void)d.monthlyMaintenance();
        (void)d.powerAllocationEntries();
        (void)d.optionalSystemsSummary();
        (void)d.highGuard.summaryLines();
        (void)d.softwareFitsComputer();
        (void)d.combinedThrust();
        (void)d.middlePassengers();
        (void)d.emergencyLowBerthCapacity();
        (void)d.maximumArmourProtection();
        (void)d.monthlySalaries();
        (void)d.monthlyLifeSupportCost();
        (void)d.recommendedCommonAreaTonnage();
        (void)d.jumpFuelForDistance(v);
        (void)d.hardpointsAvailable();
        (void)d.freeAirlocks();
        (void)d.primaryJumpProcessing();
        (void)d.bridgeDM();
        (void)d.crewAboard();
        EXPECT_GE(d.berths(), v < 0 ? INT64_MIN : 0);
        EXPECT_GE(d.peopleAboard(), d.berths());
    }
}

}  // namespace
}  // namespace orv
