/*
 * Exercises the bridge and computer rows of the ship designer's form through a harness that joins
 * one design with the form over it. A function given to the harness sets design fields directly,
 * as if read from a file, while form.setChecked and form.choose act as the user does and let the
 * form's rules run. Tests then read texts, visibility and enabled options by row key, or the
 * design itself. The way in matters: directly set fields can hold combinations that the form would
 * refuse or undo.
 */
#include "core/ships/designer/DesignFormHarness.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace orv {
namespace {

using DesignForm = testing::DesignFormHarness;

const char* const kSmallerBridgeDM =
    "DM-1 to spacecraft operations checks (Astrogation, Pilot) made from this bridge.";

TEST(BridgeStep, BridgeFiguresAndTheSmallerBridgesDM) {
    struct Case {
        const char* name;
        std::function<void(ShipDesign&)> start;
        const char* tons;
        const char* cost;
        bool dm;
    };
    const std::vector<Case> cases{
        {"a cockpit",
         [](ShipDesign& d) {
             d.tonnage = 40;
             d.useCockpit = true;
         },
         "1.5 tons", "Cr10,000", false},
        {"a dual cockpit with ejector seat",
         [](ShipDesign& d) {
             d.tonnage = 40;
             d.useCockpit = true;
             d.dualCockpit = true;
             d.cockpitEjectorSeat = true;
         },
         "2.5 tons", "Cr20,000", false},
        {"a smaller bridge asked for beside a cockpit",
         [](ShipDesign& d) {
             // The cockpit takes precedence: the figures match the plain cockpit, and no DM
             // appears even though smallerBridge is set.
             d.tonnage = 40;
             d.useCockpit = true;
             d.smallerBridge = true;
         },
         "1.5 tons", "Cr10,000", false},
        {"200 t standard", [](ShipDesign& d) { d.tonnage = 200; }, "10 tons", "Cr1,000,000", false},
        {"200 t smaller",
         [](ShipDesign& d) {
             d.tonnage = 200;
             d.smallerBridge = true;
         },
         "6 tons", "Cr500,000", true},
        {"6,000 t with the command bridge",
         [](ShipDesign& d) {
             d.tonnage = 6'000;
             d.commandBridge = true;
         },
         "100 tons", "Cr60,000,000", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DesignForm f(c.start);
        EXPECT_EQ(f.text("bridge.tons"), c.tons);
        EXPECT_EQ(f.text("bridge.cost"), c.cost);
        EXPECT_EQ(f.shown("bridge.dm"), c.dm);
        // The row exists with its warning kind even while hidden, so this holds for every case;
        // the text is compared just where the row shows.
        EXPECT_EQ(f.row("bridge.dm").kind, DesignRowKind::warning);
        if (c.dm) {
            EXPECT_EQ(f.text("bridge.dm"), kSmallerBridgeDM);
        }
    }
}

TEST(BridgeStep, TheHullDecidesWhichBridgeTogglesShow) {
    struct Case {
        std::int64_t tonnage;
        bool cockpit;
        bool smaller;
        bool command;
    };
    // The values sit on both sides of each limit: a cockpit is offered at 50 tons, the smaller
    // bridge from 51 and the command bridge from 5,001.
    for (const Case& c : {Case{50, true, false, false}, Case{51, false, true, false},
                          Case{5'000, false, true, false}, Case{5'001, false, true, true}}) {
        SCOPED_TRACE(c.tonnage);
        DesignForm f([&](ShipDesign& d) { d.tonnage = c.tonnage; });
        EXPECT_EQ(f.shown("bridge.cockpit"), c.cockpit);
        EXPECT_EQ(f.shown("bridge.smaller"), c.smaller);
        EXPECT_EQ(f.shown("bridge.command"), c.command);
        // These rows depend on a cockpit being chosen, not on it being offered, so at 50 tons they
        // are still hidden.
        for (const char* key : {"bridge.dualCockpit", "bridge.ejectorSeat", "bridge.cockpitNote"})
            EXPECT_FALSE(f.shown(key)) << key;
    }

    // The branch follows the field: a design read with a cockpit on a 60 t hull keeps its
    // cockpit rows though the hull no longer offers the toggle.
    DesignForm read([](ShipDesign& d) {
        d.tonnage = 60;
        d.useCockpit = true;
    });
    EXPECT_FALSE(read.shown("bridge.cockpit"));
    for (const char* key : {"bridge.dualCockpit", "bridge.ejectorSeat", "bridge.cockpitNote"})
        EXPECT_TRUE(read.shown(key)) << key;
    // A 60 t hull would offer the smaller bridge, as 51 t does above, but the chosen cockpit takes
    // that branch away.
    EXPECT_FALSE(read.shown("bridge.smaller"));
    EXPECT_EQ(read.text("bridge.cockpitNote"),
              "Cockpits only have 24 hours of life support and aren't designed for long-term use.");

    // Choosing the cockpit on a small hull swaps the branch.
    DesignForm small([](ShipDesign& d) { d.tonnage = 50; });
    EXPECT_TRUE(small.form.setChecked("bridge.cockpit", true));
    EXPECT_TRUE(small.shown("bridge.dualCockpit"));
    EXPECT_TRUE(small.form.setChecked("bridge.dualCockpit", true));
    // Going dual adds one ton to the cockpit's 1.5. The dual cockpit with an ejector seat has the
    // same 2.5 in the figures test, so the ejector seat takes no tonnage.
    EXPECT_EQ(small.text("bridge.tons"), "2.5 tons");
}

TEST(ComputerStep, JumpProcessingAndPrices) {
    DesignForm f([](ShipDesign& d) {
        d.primaryComputer = ComputerModel::computer10;
        d.primaryComputerJumpControlSpecialisation = true;
    });
    EXPECT_EQ(f.text("computer.primary"), "Computer/10");
    // The specialisation raises Processing by half, from the model's 10 to 15.
    EXPECT_EQ(f.text("computer.primaryProcessing"), "15");
    EXPECT_EQ(f.text("computer.primaryCost"), "Cr240,000");
    EXPECT_EQ(f.text("computer.totalCost"), "Cr240,000");
    for (const char* key : {"computer.backupHeading", "computer.backupModel", "computer.backupSpecialisation",
                            "computer.backupHardened", "computer.backupProcessing", "computer.backupCost",
                            "computer.backupWarning"})
        EXPECT_FALSE(f.shown(key)) << key;

    EXPECT_TRUE(f.form.setChecked("computer.backup", true));
    // Switching the backup on shows Computer/5 without a choice being made. It is weaker than the
    // primary, so the warning stays hidden.
    EXPECT_EQ(f.text("computer.backupModel"), "Computer/5");
    EXPECT_EQ(f.row("computer.backupModel").label, "Computer");
    EXPECT_EQ(f.row("computer.backupModel").menuTitle, "Backup Computer");
    EXPECT_TRUE(f.form.setChecked("computer.backupHardened", true));
    // Hardening leaves Processing at the model's 5. The total below is the sum of both computers:
    // 240,000 + 45,000 = 285,000.
    EXPECT_EQ(f.text("computer.backupProcessing"), "5");
    EXPECT_EQ(f.text("computer.backupCost"), "Cr45,000");
    EXPECT_EQ(f.text("computer.totalCost"), "Cr285,000");
    EXPECT_FALSE(f.shown("computer.backupWarning"));

    // Switched off, the backup's rows go and the total is the primary's again; the model stays.
    EXPECT_TRUE(f.form.setChecked("computer.backup", false));
    EXPECT_FALSE(f.shown("computer.backupModel"));
    EXPECT_EQ(f.text("computer.totalCost"), "Cr240,000");
    // Hidden settings stay in the design, so the rows and the total have to follow the backup
    // switch and not the values stored behind it.
    EXPECT_TRUE(f.design().backupComputerHardenedSystems);
}

TEST(ComputerStep, PickerOptionsFollowTheLevelAndTheBackupThePrimary) {
    using B = std::vector<bool>;
    //                          C/5    C/10   C/15   C/20   C/25   C/30   C/35   Co/40  Co/50  Co/60  Co/70
    //                          Co/80  Co/90  Co/100
    const B atNine{true, true,  false, false, false, false, false,
                   true, false, false, false, false, false, false};
    // One entry stands for each of the 14 models in menu order. Whole vectors are compared, so a
    // wrong length fails too.
    const B none(14, false);
    struct Case {
        const char* name;
        // The level limits the primary's models: at 12 the menu enables Computer/5 to /20 and
        // Core/40 to /70. A backup needs strictly less Processing than the primary, so under a
        // Core/100 at level 15 the other 13 models are enabled.
        std::int64_t techLevel;
        ComputerModel primary;
        B primaryOptions;
        B backupOptions;
    };
    const std::vector<Case> cases{
        {"level 9",
         9,
         ComputerModel::computer10,
         atNine,
         {true, false, false, false, false, false, false, false, false, false, false, false, false, false}},
        {"level 6", 6, ComputerModel::computer5, none, none},
        {"Computer/5 leaves no backup", 15, ComputerModel::computer5, B(14, true), none},
        {"Computer/10 at 15",
         15,
         ComputerModel::computer10,
         B(14, true),
         {true, false, false, false, false, false, false, false, false, false, false, false, false, false}},
        {"Computer/20 at 12",
         12,
         ComputerModel::computer20,
         {true, true, true, true, false, false, false, true, true, true, true, false, false, false},
         {true, true, true, false, false, false, false, false, false, false, false, false, false, false}},
        {"by processing, not case order: Core/40",
         15,
         ComputerModel::core40,
         B(14, true),
         {true, true, true, true, true, true, true, false, false, false, false, false, false, false}},
        {"Core/100 at 15",
         15,
         ComputerModel::core100,
         B(14, true),
         {true, true, true, true, true, true, true, true, true, true, true, true, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DesignForm f([&](ShipDesign& d) {
            d.techLevel = c.techLevel;
            d.primaryComputer = c.primary;
            d.hasBackupComputer = true;
        });
        // The options don't correct a model already in the design: at level 6 the primary is a
        // Computer/5 though its menu enables nothing.
        EXPECT_EQ(f.optionsEnabled("computer.primary"), c.primaryOptions);
        EXPECT_EQ(f.optionsEnabled("computer.backupModel"), c.backupOptions);
    }

    DesignForm f([](ShipDesign& d) {
        d.primaryComputer = ComputerModel::computer20;
        d.hasBackupComputer = true;
    });
    EXPECT_FALSE(f.form.choose("computer.backupModel", 3));  // Computer/20 under a Computer/20
    // Index 2 is Computer/15, the strongest model below the primary.
    EXPECT_TRUE(f.form.choose("computer.backupModel", 2));
    EXPECT_EQ(f.design().backupComputer, ComputerModel::computer15);
}

TEST(ComputerStep, TheBackupWarningComparesProcessingWithoutTheSpecialisation) {
    // Design values as read from a file: the backup rule has not run on them.
    struct Case {
        const char* name;
        ComputerModel primary;
        bool backupSpecialised;
        bool primarySpecialised;
        bool warned;
    };
    // The last case settles the rule: a specialised Computer/10 would reach 15 and tie with the
    // primary's 15, yet no warning shows because the plain 10 is compared. In the second case the
    // models tie at 10, so the warning shows.
    const std::vector<Case> cases{
        {"equal", ComputerModel::computer10, false, false, true},
        {"only the backup specialised", ComputerModel::computer10, true, false, true},
        {"the primary's bonus does not count", ComputerModel::computer5, false, true, true},
        {"a stronger primary", ComputerModel::computer15, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DesignForm f([&](ShipDesign& d) {
            d.primaryComputer = c.primary;
            d.primaryComputerJumpControlSpecialisation = c.primarySpecialised;
            d.hasBackupComputer = true;
            d.backupComputer = ComputerModel::computer10;
            d.backupComputerJumpControlSpecialisation = c.backupSpecialised;
        });
        EXPECT_EQ(f.shown("computer.backupWarning"), c.warned);
        // The text is set whether or not the row is visible, so it can be checked in every case.
        EXPECT_EQ(f.text("computer.backupWarning"),
                  "The backup computer must have a lower Processing score than the primary.");
    }

    // Under a Computer/5 there is no weaker model: switching the backup on is undone at once.
    DesignForm weakest;
    weakest.form.setChecked("computer.backup", true);
    // The rule has run by the time setChecked returns, so the design is already corrected and no
    // warning is left for a backup that is gone.
    EXPECT_FALSE(weakest.design().hasBackupComputer);
    EXPECT_FALSE(weakest.shown("computer.backupWarning"));
}

}  // namespace
}  // namespace orv
