/*
 * Checks how one step of the designer window acts on others: a lower tech level cuts back the
 * drive and the computer, a weaker primary computer replaces the backup, and a drive's switch
 * shows and hides rows in two steps. The starting state goes in through session().edit(), and the
 * form follows without a separate refresh. The tests then act through a field, a menu or a
 * checkbox and read both the design and the rows. A last test measures whether long texts wrap and
 * show whole.
 */
#include "ShipDesignerFixture.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QTest>

namespace orv {
namespace {

// Gives an empty string for a missing row, so that the comparison fails instead of following a
// null pointer.
QString stepperText(ShipDesignerView* view, const char* key) {
    auto* row = DesignerFixture::row<DesignStepperRow>(view, key);
    return row ? row->stepper()->text() : QString();
}

// Reads the label that shows the current choice, not the checked entry of the menu.
QString pickerText(ShipDesignerView* view, const char* key) {
    auto* row = DesignerFixture::row<DesignPickerRow>(view, key);
    return row ? row->valueLabel()->text() : QString();
}

TEST_F(DesignerFixture, ALowerTypedTechLevelClampsTheDriveAndFallsBackTheComputer) {
    ShipDesignerView* view = open();
    ASSERT_NE(view, nullptr);
    // Starts from a thrust and a computer that tech level 9 does not allow, so that both have to
    // give way.
    view->session().edit([](ShipDesign& d) {
        d.manoeuvreDriveRating = 3;
        d.primaryComputer = ComputerModel::core60;
    });
    EXPECT_EQ(stepperText(view, "drives.manoeuvreThrust"), "Thrust 3");
    EXPECT_EQ(pickerText(view, "computer.primary"), "Core/60");

    auto* techLevel = row<DesignIntegerRow>(view, "hull.techLevel");
    type(techLevel->field(), "9");
    QTest::keyClick(techLevel->field(), Qt::Key_Return);
    EXPECT_EQ(view->session().design().techLevel, 9);
    // The thrust drops from 3 to 1 and the computer from Core/60 to Computer/10, whose processing
    // readout must follow to 10.
    EXPECT_EQ(stepperText(view, "drives.manoeuvreThrust"), "Thrust 1");
    EXPECT_EQ(pickerText(view, "computer.primary"), "Computer/10");
    EXPECT_EQ(row<DesignStatCell>(view, "computer.primaryProcessing")->cell()->parameter(), "10");
}

TEST_F(DesignerFixture, AWeakerPrimaryReplacesTheBackupAndRaisesTheLevel) {
    ShipDesignerView* view = open();
    ASSERT_NE(view, nullptr);
    view->session().edit([](ShipDesign& d) {
        d.techLevel = 11;
        d.primaryComputer = ComputerModel::core60;
        d.hasBackupComputer = true;
        d.backupComputer = ComputerModel::core50;
    });
    EXPECT_FALSE(view->formView()->rowWidget("computer.backupModel")->isHidden());
    EXPECT_EQ(pickerText(view, "computer.backupModel"), "Core/50");

    auto* backup = row<DesignPickerRow>(view, "computer.backupModel");
    EXPECT_EQ(backup->menu()->title(), "Backup Computer");
    EXPECT_EQ(backup->button()->accessibleName(), "Backup Computer");
    // The entries are read by position below: 6 is Computer/35, 7 is Core/40, 8 is Core/50 and 9
    // is Core/60. A new model in the list would shift these numbers.
    QList<QAction*> backups = backup->menu()->actions();
    ASSERT_EQ(backups.size(), 14);
    // A backup has to be weaker than the primary and within the tech level, here 11.
    EXPECT_TRUE(backups[8]->isEnabled());   // Core/50 under Core/60
    EXPECT_FALSE(backups[9]->isEnabled());  // Core/60 is not below itself
    EXPECT_FALSE(backups[6]->isEnabled());  // Computer/35 needs 15

    const QList<QAction*> primaries = row<DesignPickerRow>(view, "computer.primary")->menu()->actions();
    ASSERT_EQ(primaries.size(), 14);
    EXPECT_EQ(primaries[7]->text(), "Core/40");
    // Core/40 leaves no Core model beneath it, so the backup falls from Core/50 to Computer/35.
    // That one needs tech level 15, and the design is raised from 11 to match.
    primaries[7]->trigger();
    EXPECT_EQ(pickerText(view, "computer.primary"), "Core/40");
    EXPECT_EQ(pickerText(view, "computer.backupModel"), "Computer/35");
    EXPECT_EQ(view->session().design().techLevel, 15);
    EXPECT_EQ(row<DesignIntegerRow>(view, "hull.techLevel")->field()->text(), "15");
    // The actions are fetched again, so that the checks do not rest on pointers from before the
    // change.
    backups = backup->menu()->actions();
    EXPECT_TRUE(backups[6]->isChecked());
    EXPECT_FALSE(backups[7]->isEnabled());  // no Core/ model under a Core/40
}

TEST_F(DesignerFixture, SwitchingTheReactionDriveOffHidesItsRowsAndKeepsTheirValues) {
    ShipDesignerView* view = open();
    ASSERT_NE(view, nullptr);
    view->session().edit([](ShipDesign& d) {
        d.hasReactionDrive = true;
        d.reactionDriveRating = 3;
        d.reactionDriveOperatingHours = 12;
    });
    DesignFormView* form = view->formView();
    // The switch governs rows of two steps, drives and fuel, so both are listed.
    const char* reactionRows[] = {"drives.reactionThrust", "drives.reactionTons", "drives.reactionCost",
                                  "fuel.reactionHours", "fuel.reactionFuel"};
    for (const char* key : reactionRows)
        EXPECT_FALSE(form->rowWidget(key)->isHidden()) << key;
    EXPECT_EQ(stepperText(view, "fuel.reactionHours"), "12 h");

    QCheckBox* toggle = row<DesignToggleRow>(view, "drives.reaction")->checkBox();
    toggle->setFocus();
    QTest::keyClick(toggle, Qt::Key_Space);
    EXPECT_FALSE(view->session().design().hasReactionDrive);
    for (const char* key : reactionRows)
        EXPECT_TRUE(form->rowWidget(key)->isHidden()) << key;
    // With the reaction drive off only the manoeuvre drive's 1 is left. Switched on again, the
    // kept rating of 3 makes it 4.
    EXPECT_EQ(row<DesignStatCell>(view, "drives.combinedThrust")->cell()->parameter(), "1");

    QTest::keyClick(toggle, Qt::Key_Space);
    for (const char* key : reactionRows)
        EXPECT_FALSE(form->rowWidget(key)->isHidden()) << key;
    EXPECT_EQ(stepperText(view, "drives.reactionThrust"), "Thrust 3");
    EXPECT_EQ(stepperText(view, "fuel.reactionHours"), "12 h");
    EXPECT_EQ(row<DesignStatCell>(view, "drives.combinedThrust")->cell()->parameter(), "4");
}

TEST_F(DesignerFixture, LongWarningsAndNotesWrapAndShowWhole) {
    ShipDesignerView* view = open();
    ASSERT_NE(view, nullptr);
    // A narrow window makes the long texts need more than one line.
    view->window()->resize(900, 800);
    view->session().edit([](ShipDesign& d) {
        d.powerPlantTonnage = 0;  // short of power
        d.software.autoRepairRating = 1;
    });
    // The labels have their final widths only after the layout has run.
    QCoreApplication::processEvents();
    for (const char* key : {"power.shortfall", "software.note", "software.bandwidthWarning"}) {
        SCOPED_TRACE(key);
        QLabel* label = row<DesignTextRow>(view, key)->label();
        ASSERT_FALSE(label->isHidden());
        // One and a half line heights separate one line from two: with a font 16 high the limit is
        // 24, which one line stays under and two lines, 32, pass.
        EXPECT_GT(label->heightForWidth(label->width()), label->fontMetrics().height() * 3 / 2);  // two lines
        // The label must get at least the height its wrapped text needs, or the last line would be
        // cut off.
        EXPECT_GE(label->height(), label->heightForWidth(label->width()));
    }
}

}  // namespace
}  // namespace orv
