/*
 * Works the ship designer's form through its live widgets and checks what reaches the design
 * behind it. Each test opens a view with the fixture's open() and looks rows up by a string key
 * such as "hull.tonnage", together with the row type it expects. The design is changed by key
 * events at a widget, by calls on view->form(), or by a direct session().edit(). Results are read
 * back from session().design() and from the row widgets, so both directions between form and
 * session are covered. Rows are refreshed in place, which lets a test hold a widget pointer across
 * edits.
 */
#include "ShipDesignerFixture.h"

#include <gtest/gtest.h>
#include <QTest>

#include <set>
#include <string>

namespace orv {
namespace {

TEST_F(DesignerFixture, TheCommandOpensTheFormOfTheDefaultDesign) {
    ShipDesignerView* view = open();
    ASSERT_NE(view, nullptr);
    // The form formats what it shows: the design holds plain numbers, while the cost cell reads
    // "Cr5,000,000" with separators.
    EXPECT_EQ(row<DesignTextRow>(view, "form.title")->label()->text(), "Ship Designer");
    EXPECT_EQ(row<DesignIntegerRow>(view, "hull.tonnage")->field()->text(), "100");
    EXPECT_EQ(row<DesignStatCell>(view, "hull.cost")->cell()->parameter(), "Cr5,000,000");
    EXPECT_EQ(row<DesignPickerRow>(view, "hull.configuration")->valueLabel()->text(), "Standard");
    // isHidden() reports the row's own hidden state, so these rows exist in the form and can still
    // be looked up; they are just not shown for the default design.
    EXPECT_TRUE(view->formView()->rowWidget("hull.protection")->isHidden());
    EXPECT_TRUE(view->formView()->rowWidget("hull.optionsCost")->isHidden());

    // Each time the command starts another new design.
    const std::size_t before = registry.openCount();
    EXPECT_TRUE(table.run(commands::shipDesigner));
    EXPECT_EQ(registry.openCount(), before + 1);
    EXPECT_NE(registry.lastOpened(), view->window());
}

TEST_F(DesignerFixture, ATypedTonnageIsStoredAsTypedAndTheStepperStopsAtItsEnds) {
    ShipDesignerView* view = open();
    ASSERT_NE(view, nullptr);
    auto* tonnage = row<DesignIntegerRow>(view, "hull.tonnage");
    // Kept to compare at the end: if a commit rebuilt the row, the lookup there would give another
    // pointer.
    QWidget* field = tonnage->field();

    // 5,000 lies above the stepper's top of 2,000, yet typing stores it. Up then leaves it alone,
    // Down lands on 2,000 rather than 4,990, Up stays at 2,000, and the next Down takes the normal
    // step of 10 to 1,990.
    type(tonnage->field(), "5000");
    QTest::keyClick(tonnage->field(), Qt::Key_Return);
    EXPECT_EQ(view->session().design().tonnage, 5'000);
    EXPECT_EQ(tonnage->field()->text(), "5,000");
    EXPECT_EQ(tonnage->stepper()->value(), 5'000);
    // Above the range the stepper goes only down, and then into the range.
    NumberStepper* stepper = tonnage->stepper();
    stepper->setFocus();
    QTest::keyClick(stepper, Qt::Key_Up);
    EXPECT_EQ(view->session().design().tonnage, 5'000);
    QTest::keyClick(stepper, Qt::Key_Down);
    EXPECT_EQ(view->session().design().tonnage, 2'000);
    QTest::keyClick(stepper, Qt::Key_Up);
    EXPECT_EQ(view->session().design().tonnage, 2'000);
    QTest::keyClick(stepper, Qt::Key_Down);
    EXPECT_EQ(view->session().design().tonnage, 1'990);

    type(tonnage->field(), "10000");
    QTest::keyClick(tonnage->field(), Qt::Key_Tab);  // leaving the field commits too
    EXPECT_EQ(view->session().design().tonnage, 10'000);
    EXPECT_EQ(tonnage->field()->text(), "10,000");
    // The row's widgets were refreshed, not built again.
    EXPECT_EQ(row<DesignIntegerRow>(view, "hull.tonnage")->field(), field);
}

TEST_F(DesignerFixture, TypingATechLevelIsOneEditWhenItIsCommitted) {
    ShipDesignerView* view = open();
    ASSERT_NE(view, nullptr);
    // Set up before the counter is connected, so this edit is not counted. Reflec and thrust 6 are
    // valid at both 14 and 12; only a pass through a lower level could lose them.
    view->session().edit([](ShipDesign& d) {
        d.techLevel = 14;
        d.reflec = true;
        d.manoeuvreDriveRating = 6;
    });
    int edits = 0;
    // The lambda captures the counter by reference, so the counter is declared first and outlives
    // the connection.
    ScopedConnection counted = view->session().changed.connect([&] { ++edits; });

    auto* techLevel = row<DesignIntegerRow>(view, "hull.techLevel");
    type(techLevel->field(), "12");
    EXPECT_EQ(edits, 0);  // "1" alone would have stripped reflec and the thrust
    QTest::keyClick(techLevel->field(), Qt::Key_Return);
    EXPECT_EQ(edits, 1);
    EXPECT_EQ(view->session().design().techLevel, 12);
    EXPECT_TRUE(view->session().design().reflec);
    EXPECT_EQ(view->session().design().manoeuvreDriveRating, 6);

    // Text being typed in one field survives a change made by another row.
    type(techLevel->field(), "9");
    // The "9" is typed but not committed. The edit from the other row refreshes the form, and that
    // refresh must not overwrite the pending text with the stored tech level.
    view->form().setChecked("hull.heatShielding", true);
    EXPECT_EQ(techLevel->field()->text(), "9");
}

TEST_F(DesignerFixture, RowsShowAndHideWithTheDesign) {
    ShipDesignerView* view = open();
    ASSERT_NE(view, nullptr);
    DesignFormView* form = view->formView();
    // choose() takes the option's index. Any armour other than the first option needs a protection
    // value, so the row appears, starting at 0.
    view->form().choose("hull.armour", 1);
    EXPECT_FALSE(form->rowWidget("hull.protection")->isHidden());
    EXPECT_EQ(row<DesignStepperRow>(view, "hull.protection")->stepper()->text(), "0 (max 9)");
    row<DesignStepperRow>(view, "hull.protection")->stepper()->stepBy(4);
    EXPECT_EQ(row<DesignStepperRow>(view, "hull.protection")->stepper()->text(), "4 (max 9)");

    // Armour is still chosen with protection at 4 here, so the protection row depends on the
    // configuration as well as on the armour.
    view->form().choose("hull.configuration", 2);
    EXPECT_TRUE(form->rowWidget("hull.armour")->isHidden());
    EXPECT_TRUE(form->rowWidget("hull.protection")->isHidden());
    EXPECT_FALSE(form->rowWidget("hull.dispersedNote")->isHidden());

    // Taken before the choice and read after it, which works because the row updates its readout
    // in place.
    auto* stealth = row<DesignPickerRow>(view, "hull.stealth");
    view->form().choose("hull.stealth", 1);
    EXPECT_EQ(stealth->readoutLabel()->text(), "(DM-2)");
    // Stealth and reflec exclude each other: choosing one greys the input of the other. The menu
    // test below checks the opposite direction.
    EXPECT_FALSE(row<DesignToggleRow>(view, "hull.reflec")->checkBox()->isEnabled());
}

TEST_F(DesignerFixture, MenusGreyTheOptionsAboveTheTechLevelAndCheckTheCurrentOne) {
    ShipDesignerView* view = open();
    ASSERT_NE(view, nullptr);
    view->session().edit([](ShipDesign& d) { d.techLevel = 9; });
    const QList<QAction*> armour = row<DesignPickerRow>(view, "hull.armour")->menu()->actions();
    // An assertion that stops the test, because the lines below index into the list.
    ASSERT_EQ(armour.size(), 5);
    EXPECT_EQ(armour[1]->text(), "Titanium Steel");
    EXPECT_TRUE(armour[0]->isEnabled());
    EXPECT_TRUE(armour[1]->isEnabled());
    EXPECT_FALSE(armour[2]->isEnabled());
    EXPECT_TRUE(armour[0]->isChecked());

    view->form().setChecked("hull.reflec", false);
    // Reflec is set on the session and not through the form, so the greyed stealth button shows
    // that the form follows edits made elsewhere.
    view->session().edit([](ShipDesign& d) { d.reflec = true; });
    EXPECT_FALSE(row<DesignPickerRow>(view, "hull.stealth")->button()->isEnabled());
}

TEST_F(DesignerFixture, EveryInputIsReachedByTabAndWorkedFromTheKeyboard) {
    ShipDesignerView* view = open();
    ASSERT_NE(view, nullptr);
    QWidget* first = row<DesignIntegerRow>(view, "hull.tonnage")->field();
    first->setFocus();
    std::set<QWidget*> reached{first};
    // Forty presses are meant to outnumber the inputs. Going round the chain again does no harm,
    // since a set keeps one entry per widget. Each Tab goes to whichever widget has focus at that
    // moment, just as a user's key would.
    for (int i = 0; i < 40; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached.insert(QApplication::focusWidget());
    }
    const std::vector<QWidget*> inputs{
        row<DesignIntegerRow>(view, "hull.tonnage")->stepper(),
        row<DesignIntegerRow>(view, "hull.techLevel")->field(),
        row<DesignIntegerRow>(view, "hull.techLevel")->stepper(),
        row<DesignPickerRow>(view, "hull.configuration")->button(),
        row<DesignPickerRow>(view, "hull.armour")->button(),
        row<DesignToggleRow>(view, "hull.heatShielding")->checkBox(),
        row<DesignToggleRow>(view, "hull.radiationShielding")->checkBox(),
        row<DesignToggleRow>(view, "hull.reflec")->checkBox(),
        row<DesignPickerRow>(view, "hull.stealth")->button(),
    };
    for (QWidget* input : inputs)
        EXPECT_TRUE(reached.contains(input))
            << input->metaObject()->className() << " " << input->parentWidget()->objectName().toStdString();

    // A check box with Space, a stepper with the arrow keys, a menu with Space, Down and Return.
    QWidget* heat = row<DesignToggleRow>(view, "hull.heatShielding")->checkBox();
    heat->setFocus();
    QTest::keyClick(heat, Qt::Key_Space);
    EXPECT_TRUE(view->session().design().heatShielding);

    QWidget* techStepper = row<DesignIntegerRow>(view, "hull.techLevel")->stepper();
    techStepper->setFocus();
    QTest::keyClick(techStepper, Qt::Key_Up);
    EXPECT_EQ(view->session().design().techLevel, 13);

    QWidget* armour = row<DesignPickerRow>(view, "hull.armour")->button();
    armour->setFocus();
    // Arranged before Space is sent, because an open menu can keep that key press from returning
    // until it closes. The argument is not the option's index: 2 leads to titanium steel, which
    // stands at index 1 in the menu.
    chooseFromOpenMenuLater(2);
    QTest::keyClick(armour, Qt::Key_Space);
    // Runs the event loop so that the delayed menu keys and the resulting edit are done before the
    // design is read.
    QTest::qWait(100);
    EXPECT_EQ(view->session().design().armour, HullArmour::titaniumSteel);

    // Must follow the armour choice: until then this row is hidden, and a hidden widget cannot
    // take the keyboard focus.
    QWidget* protection = row<DesignStepperRow>(view, "hull.protection")->stepper();
    protection->setFocus();
    QTest::keyClick(protection, Qt::Key_Up);
    EXPECT_EQ(view->session().design().armourProtection, 1);
}

TEST_F(DesignerFixture, TheFormScrollsInTheSmallestWindow) {
    ShipDesignerView* view = open();
    ASSERT_NE(view, nullptr);
    QWidget* window = view->window();
    window->resize(window->minimumSizeHint());
    // The new size reaches the columns through layout events, so the heights are read only after
    // these have run.
    QCoreApplication::processEvents();
    EXPECT_LE(view->formColumn()->viewport()->height(), 440);
    // A scroll bar maximum above 0 means the content is taller than the viewport.
    EXPECT_GT(view->formColumn()->verticalScrollBar()->maximum(), 0);
    // The rows keep their width: nothing is squeezed into the narrow column.
    EXPECT_EQ(view->formView()->rowWidget("hull.tonnage")->width(), 430);
}

}  // namespace
}  // namespace orv
