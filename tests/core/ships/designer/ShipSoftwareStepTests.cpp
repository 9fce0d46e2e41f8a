/*
 * Checks the rows of the software step: the ratings typed in, the bandwidth and price shown for a
 * fitted program, the totals, and the two warnings. Each test starts a form through the harness,
 * in most cases with a function that adjusts the starting design, then changes it by row input or
 * by an edit of the session. The rows are looked up again by key after each change, since their
 * text and visibility follow the current design.
 */
#include "core/ships/designer/DesignFormHarness.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace orv {
namespace {

using DesignForm = testing::DesignFormHarness;

// These are the result rows. The rows that take the number have the same keys with "Rating" added.
const char* const kProgramRows[] = {"software.jumpControl", "software.evade", "software.fireControl",
                                    "software.autoRepair"};

TEST(ShipSoftwareStep, AnEmptySuiteShowsOnlyItsTotals) {
    DesignForm f;
    EXPECT_EQ(f.text("software.note"),
              "Manoeuvre, Intellect and Library are free/Included and aren't shown. Programs are gated by "
              "Bandwidth, not tonnage.");
    for (const char* key : kProgramRows)
        EXPECT_FALSE(f.shown(key)) << key;
    EXPECT_FALSE(f.shown("software.dronesWarning"));
    EXPECT_FALSE(f.shown("software.bandwidthWarning"));
    EXPECT_EQ(f.text("software.bandwidth"), "0");
    EXPECT_EQ(f.text("software.cost"), "Cr0");

    const DesignRow& rating = f.row("software.jumpControlRating");
    EXPECT_EQ(rating.kind, DesignRowKind::integer);
    EXPECT_EQ(rating.label, "Jump Control Rating (0-6)");
    EXPECT_EQ(rating.placeholder, "Jump Control Rating (0-6)");
    // The maximum agrees with the 0-6 in the label. It describes the range and does not stop a
    // larger number from being entered.
    EXPECT_EQ(rating.range.maximum, 6);
    EXPECT_EQ(f.row("software.evadeRating").range.maximum, 3);
    EXPECT_EQ(f.row("software.fireControlRating").range.maximum, 5);
    EXPECT_EQ(f.row("software.autoRepairRating").range.maximum, 2);
}

TEST(ShipSoftwareStep, AFittedProgramShowsItsBandwidthAndPrice) {
    DesignForm f([](ShipDesign& d) { d.primaryComputer = ComputerModel::computer10; });
    EXPECT_TRUE(f.form.enterInteger("software.jumpControlRating", 1));
    EXPECT_TRUE(f.shown("software.jumpControl"));
    // Jump Control is the only program fitted, so the two totals below repeat its own figures.
    EXPECT_EQ(f.text("software.jumpControl"), "Bandwidth 5 / Cr100,000");
    EXPECT_EQ(f.text("software.bandwidth"), "5");
    EXPECT_EQ(f.text("software.cost"), "Cr100,000");

    // A rating the table lacks is kept as typed and costs nothing.
    EXPECT_TRUE(f.form.enterInteger("software.jumpControlRating", 7));
    // 7 is one above the row's maximum. The program still counts as fitted, so its row stays
    // visible with zeros.
    EXPECT_EQ(f.design().software.jumpControlRating, 7);
    EXPECT_EQ(f.row("software.jumpControlRating").value, 7);
    EXPECT_EQ(f.text("software.jumpControl"), "Bandwidth 0 / Cr0");

    // Programs the step does not edit still count in the totals.
    EXPECT_TRUE(f.form.enterInteger("software.jumpControlRating", 0));
    f.session.edit([](ShipDesign& d) { d.software.antiHijackRating = 1; });
    EXPECT_EQ(f.text("software.bandwidth"), std::to_string(f.design().software.totalBandwidth()));
    EXPECT_NE(f.text("software.cost"), "Cr0");
}

TEST(ShipSoftwareStep, AutoRepairWarnsWithoutRepairDrones) {
    DesignForm f([](ShipDesign& d) { d.primaryComputer = ComputerModel::computer10; });
    EXPECT_TRUE(f.form.enterInteger("software.autoRepairRating", 1));
    EXPECT_TRUE(f.shown("software.autoRepair"));
    EXPECT_TRUE(f.shown("software.dronesWarning"));
    EXPECT_EQ(f.text("software.dronesWarning"),
              "Auto-Repair requires the ship to carry repair drones (Step 9).");

    // The warning needs both a rating above 0 and no drones. One ton of drones is enough to remove
    // it, while the program's own row stays.
    f.session.edit([](ShipDesign& d) { d.repairDronesTonnage = 1; });
    EXPECT_TRUE(f.shown("software.autoRepair"));
    EXPECT_FALSE(f.shown("software.dronesWarning"));

    // The drones go first, so the warning's other condition is met again and only the rating of 0
    // can keep it hidden.
    f.session.edit([](ShipDesign& d) { d.repairDronesTonnage = 0; });
    EXPECT_TRUE(f.form.enterInteger("software.autoRepairRating", 0));
    EXPECT_FALSE(f.shown("software.autoRepair"));
    EXPECT_FALSE(f.shown("software.dronesWarning"));
}

TEST(ShipSoftwareStep, TheBandwidthWarningFollowsTheComputer) {
    const char* warning =
        "Not enough computer Bandwidth for the installed software (Jump Control gets +5 with /bis).";
    DesignForm f([](ShipDesign& d) {
        d.techLevel = 14;
        d.primaryComputer = ComputerModel::computer25;
        d.software.jumpControlRating = 6;  // bandwidth 30
    });
    // Jump Control 6 needs 30 and the computer offers 25, so the software does not fit.
    EXPECT_TRUE(f.shown("software.bandwidthWarning"));
    EXPECT_EQ(f.text("software.bandwidthWarning"), warning);

    // The specialisation adds 5 for Jump Control: 25 + 5 = 30 meets the 30 needed, and an exact
    // fit is enough.
    EXPECT_TRUE(f.form.setChecked("computer.primarySpecialisation", true));
    EXPECT_FALSE(f.shown("software.bandwidthWarning"));

    // Brings the warning back, so that its going away next is due to the larger computer alone.
    EXPECT_TRUE(f.form.setChecked("computer.primarySpecialisation", false));
    EXPECT_TRUE(f.shown("software.bandwidthWarning"));
    EXPECT_TRUE(f.form.choose("computer.primary", 5));  // Computer/30
    EXPECT_FALSE(f.shown("software.bandwidthWarning"));
}

}  // namespace
}  // namespace orv
