/*
 * Checks the breakdown part of a ship summary: which rows appear, in what order, and what detail,
 * tons, cost and total they show. A test starts from a fixture design, changes a few fields, then
 * builds a ShipSummary from it and looks lines up by key. The change has to come before the
 * summary is built, since the summary is made from the design as it then stands. The label and
 * detail functions are also called directly, without a summary, to pin their wording. Expected
 * values are literal en_US strings, so the fixture sets that locale before each test.
 */
#include "core/ships/ShipSummary.h"
#include "core/ships/ShipSummaryTexts.h"
#include "core/ships/model/ShipDesign.h"
#include "core/util/TextServices.h"

#include "SummaryLookup.h"
#include "model/ShipFixtures.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace orv {
namespace {

using testing::designerDefault;
using testing::isShown;
using testing::lineOf;
using testing::shownLines;
using testing::turret;

// Stands in a cell that has no figure to show. The total test also relies on it to tell rows
// without a cost from rows to add up.
const std::string kDash = "\u2014";

struct ShipBreakdownTest : ::testing::Test {
    void SetUp() override { TextServices::setLocale("en_US"); }
};

// The detail, tons and cost of a breakdown row as the panel shows them.
struct Cells {
    // Tons and cost are compared as formatted text, not numbers, so a change of rounding or number
    // format fails these tests too. Costs are in millions of credits: Cr1,500,000 reads "1.5".
    std::string detail;
    std::string tons;
    std::string cost;
    friend bool operator==(const Cells&, const Cells&) = default;
};
// GoogleTest finds this through the namespace of Cells and uses it to print both sides of a failed
// comparison; without it a mismatch would be shown as raw bytes.
std::ostream& operator<<(std::ostream& os, const Cells& c) {
    return os << "{" << c.detail << " | " << c.tons << " | " << c.cost << "}";
}
Cells cellsOf(const ShipSummary& summary, std::string_view key) {
    const ShipSummaryLine& line = lineOf(summary, key);
    return {line.detail, line.tons, line.cost};
}

TEST_F(ShipBreakdownTest, RowsShowTheirDetailTonsAndCostAsTheRulesGiveThem) {
    struct Case {
        const char* name;
        std::function<void(ShipDesign&)> change;
        const char* key;
        Cells cells;
    };
    // Each change is applied to a fresh default design of 100 tons, so a case sets just the fields
    // it is about. The last two cases treat cargo as what is left: with 9 tons of common area 80
    // remain, so the other parts take 11, while 120 tons overfill the hull and give a dash instead
    // of a negative number.
    const std::vector<Case> cases = {
        {"a 100-ton standard hull", [](ShipDesign&) {}, "breakdown.hull", {"100 tons, Standard", kDash, "5"}},
        {"a 150-ton dispersed structure",
         [](ShipDesign& d) {
             // The standard hull above costs 5 for 100 tons, or 0.05 a ton. At that rate 150 tons
             // would cost 7.5; the dispersed structure is expected at half, 3.75.
             d.tonnage = 150;
             d.configuration = HullConfiguration::dispersedStructure;
         },
         "breakdown.hull",
         {"150 tons, Dispersed Structure", kDash, "3.75"}},
        {"its drives are sized on 200 tons",
         [](ShipDesign& d) {
             // Same hull as the case before, but the drive is not sized on its 150 tons: 2 tons is
             // 1 percent of 200, where 1 percent of 150 would give 1.5.
             d.tonnage = 150;
             d.configuration = HullConfiguration::dispersedStructure;
         },
         "breakdown.mDrive",
         {"Thrust 1", "2", "4"}},
        {"a thrust without a hull fraction", [](ShipDesign& d) { d.manoeuvreDriveRating = 12; }, "breakdown.mDrive",
         {"Thrust 12", kDash, kDash}},
        {"a jump drive of rating 0 keeps its fixed 5 tons",
         [](ShipDesign& d) {
             // Ratings 0 and 10 both come out at the bare 5 tons and 7.5, so a rating without a
             // hull percentage adds nothing to the fixed part and does not blank the row, unlike
             // the thrust of 12 above.
             d.hasJumpDrive = true;
             d.jumpDriveRating = 0;
         },
         "breakdown.jDrive",
         {"Jump 0", "5", "7.5"}},
        {"a jump drive of rating 10 too",
         [](ShipDesign& d) {
             d.hasJumpDrive = true;
             d.jumpDriveRating = 10;
         },
         "breakdown.jDrive",
         {"Jump 10", "5", "7.5"}},
        {"a cockpit", [](ShipDesign& d) { d.useCockpit = true; }, "breakdown.bridge", {"Cockpit", "1.5", "0.01"}},
        {"a dual cockpit with ejector seats",
         [](ShipDesign& d) { d.useCockpit = d.dualCockpit = d.cockpitEjectorSeat = true; }, "breakdown.bridge",
         {"Dual Cockpit", "2.5", "0.02"}},
        {"a smaller bridge on a hull without a smaller size, at half price",
         [](ShipDesign& d) {
             d.tonnage = 40;
             d.smallerBridge = true;
         },
         "breakdown.bridge",
         {"Smaller Bridge", "3", "0.25"}},
        {"a command bridge marked smaller",
         [](ShipDesign& d) {
             // With both flags set the detail names the command bridge alone.
             d.tonnage = 200;
             d.smallerBridge = d.commandBridge = true;
         },
         "breakdown.bridge",
         {"Command Bridge", "46", "30.5"}},
        {"a basic sensor suite", [](ShipDesign&) {}, "breakdown.sensors", {"Basic", kDash, kDash}},
        {"an enhanced military suite",
         [](ShipDesign& d) {
             // The detail names the suite but not the enhancement fitted to it.
             d.sensorSuite = SensorSuite::militaryGrade;
             d.highGuard.sensorArrayEnhancement = SensorArrayEnhancement::rapidDeploymentExtendedArray;
         },
         "breakdown.sensors",
         {"Military Grade", "6", "20.5"}},
        {"no staterooms of any kind", [](ShipDesign&) {}, "breakdown.staterooms", {kDash, kDash, kDash}},
        {"staterooms of two kinds",
         [](ShipDesign& d) {
             // The figures fit 4 tons and 0.5 for a standard stateroom, 10 tons and 1.5 for a
             // luxury one: 40 + 20 = 60 tons, 5 + 3 = 8.
             d.stateroomCount = 10;
             d.luxuryStateroomCount = 2;
         },
         "breakdown.staterooms",
         {"Standard x10, Luxury x2", "60", "8"}},
        {"low and emergency low berths",
         [](ShipDesign& d) {
             // Fits half a ton and 0.05 for a low berth, one ton and 1 for an emergency one: 10 +
             // 4 = 14 tons, 1 + 4 = 5.
             d.lowBerthCount = 20;
             d.emergencyLowBerthCount = 4;
         },
         "breakdown.lowBerths",
         {"x20, 4 Emergency", "14", "5"}},
        {"the plant's output in its detail",
         [](ShipDesign& d) {
             // Power in the detail follows from the plant's tonnage: 10 tons at 15 a ton give 150.
             d.powerPlantType = PowerPlantType::fusionTL12;
             d.powerPlantTonnage = 10;
         },
         "breakdown.powerPlant",
         {"Fusion (TL12), Power 150", "10", "10"}},
        {"armour", [](ShipDesign& d) {
             // Four points take 5 of the hull's 100 tons, which is 1.25 percent a point.
             d.armour = HullArmour::crystaliron;
             d.armourProtection = 4;
         },
         "breakdown.armour", {"Crystaliron, Protection 4", "5", "1"}},
        {"fuel shows the jump rating, not the jumps carried, and never a cost",
         [](ShipDesign& d) {
             d.hasJumpDrive = true;
             d.jumpDriveRating = 2;
             // The jumps count in the tons though the detail leaves them out: 10 percent of 100
             // tons, times rating 2, times 3 jumps, is 60.
             d.jumpsCarried = 3;
         },
         "breakdown.fuelTanks",
         {"J-2, 4 weeks", "60", kDash}},
        {"cargo over the tonnage", [](ShipDesign& d) { d.commonAreaTonnage = 120; }, "breakdown.cargo",
         {"", kDash, kDash}},
        {"cargo left", [](ShipDesign& d) { d.commonAreaTonnage = 9; }, "breakdown.cargo", {"", "80", kDash}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShipDesign d = designerDefault();
        c.change(d);
        const ShipSummary summary(d);
        EXPECT_EQ(cellsOf(summary, c.key), c.cells);
        // Checked apart from the cells, because a row of nothing but dashes, such as staterooms
        // with none fitted, must still be visible.
        EXPECT_TRUE(isShown(summary, c.key));
    }
}

TEST_F(ShipBreakdownTest, APlainDesignShowsTenRowsBetweenItsHeaderAndTotal) {
    // The design is a temporary that is gone after this statement, so the checks below need a
    // summary that does not point back into it.
    const ShipSummary summary(designerDefault());
    std::vector<std::string> labels;
    // Rows are recorded by their visible text, the other lines by their key. Comparing the whole
    // list pins the order as well, and any optional row that slipped in would fail it.
    for (const ShipSummaryLine* line : shownLines(summary, "breakdown"))
        labels.push_back(line->role == ShipSummaryRole::breakdownRow ? line->text : std::string(line->key));
    EXPECT_EQ(labels, (std::vector<std::string>{"breakdown.header", "breakdown.headerDivider", "Hull", "M-Drive",
                                                "Power Plant", "Fuel Tanks", "Bridge", "Computer", "Sensors",
                                                "Software", "Staterooms", "Cargo", "breakdown.totalDivider",
                                                "breakdown.total"}));
    EXPECT_EQ(lineOf(summary, "breakdown.header").text, "TL12");
    EXPECT_FALSE(lineOf(summary, "breakdown.hull").tons.empty());
}

TEST_F(ShipBreakdownTest, OptionalRowsShowWhenTheirComponentIsFitted) {
    struct Case {
        const char* name;
        std::function<void(ShipDesign&)> change;
        const char* key;
        bool shown;
    };
    // The default design has a mount list that is present but empty: the second case leaves it as
    // it is, and the third pushes through the optional without a check. Absent and empty must both
    // hide the row, while an entry with no mount type still shows it.
    const std::vector<Case> cases = {
        {"an absent mount list", [](ShipDesign& d) { d.weaponMounts.reset(); }, "breakdown.weapons", false},
        {"an empty mount list", [](ShipDesign&) {}, "breakdown.weapons", false},
        {"an empty hardpoint entry is a mount",
         [](ShipDesign& d) { d.weaponMounts->push_back(turret(WeaponMountType::none, TurretWeapon::beamLaser, 0)); },
         "breakdown.weapons", true},
        {"high staterooms alone are no optional system", [](ShipDesign& d) { d.highStateroomCount = 2; },
         "breakdown.systems", false},
        {"a fuel scoop costs without taking tons", [](ShipDesign& d) { d.hasFuelScoop = true; }, "breakdown.systems",
         true},
        {"a common area under a ton", [](ShipDesign& d) { d.commonAreaTonnage = 0; }, "breakdown.commonAreas", false},
        {"an emergency low berth alone", [](ShipDesign& d) { d.emergencyLowBerthCount = 1; }, "breakdown.lowBerths",
         true},
        {"a reaction drive", [](ShipDesign& d) { d.hasReactionDrive = true; }, "breakdown.rDrive", true},
        {"a High Guard option", [](ShipDesign& d) { d.highGuard.hasCountermeasuresSuite = true; },
         "breakdown.highGuard", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShipDesign d = designerDefault();
        c.change(d);
        EXPECT_EQ(isShown(ShipSummary(d), c.key), c.shown);
    }
}

TEST_F(ShipBreakdownTest, HighAndLuxuryStateroomsAreCountedOnceWithTheStaterooms) {
    ShipDesign d = designerDefault();
    d.hasFuelScoop = true;  // Cr1,000,000, no tons
    d.hasCargoScoop = true;  // 2 tons, Cr500,000
    d.highStateroomCount = 2;
    d.luxuryStateroomCount = 1;
    d.stateroomCount = 3;
    const ShipSummary summary(d);
    // Tons are 0 + 2 and cost is 1 + 0.5. Staterooms leaking into this row would raise both
    // figures. The names come in a fixed order, not the order the fields were set in.
    EXPECT_EQ(cellsOf(summary, "breakdown.systems"), (Cells{"Cargo Scoop, Fuel Scoop", "2", "1.5"}));
    // At 4, 6 and 10 tons each, 3 standard, 2 high and 1 luxury take 12 + 12 + 10 = 34 tons; at
    // 0.5, 0.8 and 1.5 they cost 1.5 + 1.6 + 1.5 = 4.6.
    EXPECT_EQ(cellsOf(summary, "breakdown.staterooms"), (Cells{"Standard x3, High x2, Luxury x1", "34", "4.6"}));
}

TEST_F(ShipBreakdownTest, TheTotalIsTheDesignsPriceWithWhatHasNoRowAndNoDiscount) {
    ShipDesign d = testing::standardTrader();
    d.carriedCraftName = "Ship's Boat";
    d.carriedCraftTonnage = 30;
    d.carriedCraftPrice = 16'473'500;
    d.heatShielding = true;
    // Set so that a discount reaching the total would show up: the difference checked at the end
    // holds only with the total at full price.
    d.applyTenPercentDiscount = true;
    const ShipSummary summary(d);
    const ShipSummaryLine& total = lineOf(summary, "breakdown.total");
    EXPECT_EQ(total.text, "Total");
    EXPECT_EQ(total.figure, d.totalCost());
    EXPECT_EQ(total.cost, "MCr" + TextServices::formatDecimal(d.totalCost() / 1e6, 0, 4));
    // Adds the numeric figures in credits rather than parsing the cells, which hold rounded text
    // in millions.
    double column = 0;
    for (const ShipSummaryLine* line : shownLines(summary, "breakdown"))
        if (line->role == ShipSummaryRole::breakdownRow && line->cost != kDash)
            column += line->figure;
    // What the rows do not account for must be exactly the carried craft and the hull options. The
    // small tolerance absorbs rounding from summing doubles.
    EXPECT_NEAR(d.totalCost() - column, 16'473'500 + d.hullOptionsCost(), 1e-3);
}

TEST_F(ShipBreakdownTest, WeaponMountLabels) {
    struct Case {
        WeaponMount mount;
        const char* label;
    };
    WeaponMount none;
    // The order matters: the joined detail at the end of this test takes entries 1 and 5 by index.
    // Note the turret with a count of 0, which reads "empty x0" whatever weapon it names.
    const Case cases[] = {
        {none, "None"},
        {turret(WeaponMountType::doubleTurret, TurretWeapon::beamLaser, 2, true), "Double Turret (Pop-Up): Beam Laser x2"},
        {turret(WeaponMountType::singleTurret, TurretWeapon::sandcaster, 0), "Single Turret: empty x0"},
        {turret(WeaponMountType::fixedMount, TurretWeapon::railgun, 1), "Fixed Mount: Railgun x1"},
        {turret(WeaponMountType::tripleTurret, TurretWeapon::missileRack, 3), "Triple Turret: Missile Rack x3"},
        {testing::barbette(BarbetteWeapon::particle), "Barbette: Particle Barbette"},
        {testing::barbette(BarbetteWeapon::ionCannon), "Barbette: Ion Cannon"},
        {testing::bay(WeaponMountType::smallBay, BayWeaponType::missile), "Small Bay: Missile Bay"},
        {testing::bay(WeaponMountType::largeBay, BayWeaponType::orbitalStrikeMassDriver),
         "Large Bay: Orbital Strike Mass Driver Bay"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(weaponMountLabel(c.mount), c.label);

    // A pop-up barbette shows neither its flag nor a count.
    WeaponMount popUpBarbette = testing::barbette(BarbetteWeapon::torpedo);
    popUpBarbette.popUpMounting = true;
    EXPECT_EQ(weaponMountLabel(popUpBarbette), "Barbette: Torpedo");

    ShipDesign d = designerDefault();
    d.weaponMounts = std::vector<WeaponMount>{cases[1].mount, cases[5].mount};
    EXPECT_EQ(weaponsDetail(d), "Double Turret (Pop-Up): Beam Laser x2, Barbette: Particle Barbette");
}

TEST_F(ShipBreakdownTest, ComputerAndSoftwareDetails) {
    ShipDesign d = designerDefault();
    d.primaryComputer = ComputerModel::computer10;
    // Jump control specialisation adds "bis" and hardened systems add "fib", in that order, so
    // both together read "10bisfib" and clearing the first leaves "10fib".
    d.primaryComputerJumpControlSpecialisation = d.primaryComputerHardenedSystems = true;
    EXPECT_EQ(computerDetail(d), "Computer/10bisfib");
    d.primaryComputerJumpControlSpecialisation = false;
    d.hasBackupComputer = true;
    d.backupComputer = ComputerModel::core60;
    d.backupComputerJumpControlSpecialisation = true;  // the backup's own options are not shown
    EXPECT_EQ(computerDetail(d), "Computer/10fib + Core/60");

    struct Case {
        const char* name;
        std::function<void(SoftwareSuite&)> fit;
        const char* detail;
    };
    // The three basic programs lead each expected list. Rated programs follow in a fixed order
    // with their rating, and a rating of zero leaves its program out.
    const std::vector<Case> cases = {
        {"nothing fitted", [](SoftwareSuite&) {}, "Manoeuvre, Intellect, Library"},
        {"Jump Control 2 alone", [](SoftwareSuite& s) { s.jumpControlRating = 2; },
         "Manoeuvre, Intellect, Library, Jump Control/2"},
        {"the four rated programs",
         [](SoftwareSuite& s) {
             s.jumpControlRating = 1;
             s.evadeRating = 2;
             s.fireControlRating = 3;
             s.autoRepairRating = 1;
         },
         "Manoeuvre, Intellect, Library, Jump Control/1, Evade/2, Fire Control/3, Auto-Repair/1"},
        {"any other program",
         [](SoftwareSuite& s) {
             // A program outside the four rated ones is not named; it appears as the general entry
             // "Advanced Software" at the end.
             s.jumpControlRating = 2;
             s.hasScreenOptimiser = true;
         },
         "Manoeuvre, Intellect, Library, Jump Control/2, Advanced Software"},
        {"a virtual crew rating without the program", [](SoftwareSuite& s) { s.virtualCrewRating = 1; },
         "Manoeuvre, Intellect, Library"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShipDesign s = designerDefault();
        c.fit(s.software);
        EXPECT_EQ(softwareDetail(s), c.detail);
    }
}

}  // namespace
}  // namespace orv
