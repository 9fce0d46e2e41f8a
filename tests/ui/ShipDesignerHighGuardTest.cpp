// The High Guard groups of the designer window, worked as a referee would: opened and closed
// from the keyboard, their rows reached by Tab in order, a tick showing its readouts at once, an
// advanced program counted by Step 6 as soon as it is set.

#include "ShipDesignerFixture.h"

#include "core/ships/designer/DefaultShipDesign.h"
#include "core/ships/designer/DesignNumbers.h"
#include "ui/app/CollapsibleSection.h"
#include "ui/ships/designer/DesignGroupRows.h"
#include "ui/ships/designer/DesignPickerRow.h"

#include <vector>

namespace orv {
namespace {

// The row keys of the groups the keyboard test walks. Each must name a DesignGroupRow that starts
// collapsed, or that test fails under the key's trace.
const char* const kGroups[] = {
    "hg.structure",       "hg.modularHull", "hg.power",           "hg.drives",  "hg.fuel",
    "hg.accommodations",  "hg.cargo",       "hg.drones",          "hg.sensors", "hg.externalSystems",
    "hg.internalSystems", "hg.commonAreas", "hg.advancedSoftware"};

// Finds the collapsible section behind a group's row key. A missing row, or one of another class,
// comes out of the cast as null, which records a failure without stopping the test, so a caller
// that goes on to use the section should assert on it first.
CollapsibleSection* group(ShipDesignerView* view, const char* key) {
    auto* row = qobject_cast<DesignGroupRow*>(view->formView()->rowWidget(key));
    EXPECT_NE(row, nullptr) << key;
    return row ? row->section() : nullptr;
}

// Follows one tick through three places: the design's flag, the two readouts under the checkbox
// and the consumed tonnage of the cargo step. No events are processed between the click and the
// checks, so the form has to update within the click itself.
TEST_F(DesignerFixture, TickingRamscoopsShowsTheirReadoutsAndTheDesignCountsThem) {
    ShipDesignerView* view = open();
    ASSERT_NE(view, nullptr);
    type(row<DesignIntegerRow>(view, "hull.tonnage")->field(), "400");
    // The tonnage is committed by Return, which goes to whatever holds the focus, so the field
    // must still have it after the typing.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(view->session().design().tonnage, 400);
    // Read after the hull is set to 400 tons, so that the later difference is owed to the
    // ramscoops alone.
    const double used = view->session().design().totalTonnageUsed();
    auto* consumed = row<DesignStatCell>(view, "cargo.consumed");
    EXPECT_EQ(consumed->cell()->parameter().toStdString(), DesignNumbers::decimal(used) + " of 400 tons");

    CollapsibleSection* fuel = group(view, "hg.fuel");
    ASSERT_NE(fuel, nullptr);
    EXPECT_FALSE(fuel->isExpanded());
    // The rows of a closed group are not visible, so the group is opened before its checkbox can
    // be clicked.
    QTest::mouseClick(fuel->header(), Qt::LeftButton);
    ASSERT_TRUE(fuel->isExpanded());

    QCheckBox* ramscoops = row<DesignToggleRow>(view, "hg.fuel.ramscoops")->checkBox();
    ASSERT_TRUE(ramscoops->isVisible());
    // The cost readout stays out of sight until the option is ticked.
    EXPECT_FALSE(view->formView()->rowWidget("hg.fuel.ramscoopsCost")->isVisible());
    QTest::mouseClick(ramscoops, Qt::LeftButton);
    ASSERT_TRUE(view->session().design().highGuard.hasRamscoops);

    auto* cost = row<DesignStatCell>(view, "hg.fuel.ramscoopsCost");
    auto* collection = row<DesignStatCell>(view, "hg.fuel.collection");
    EXPECT_TRUE(cost->isVisible());
    EXPECT_TRUE(collection->isVisible());
    EXPECT_EQ(cost->cell()->parameter(), "10t / Cr2,500,000");
    EXPECT_EQ(collection->cell()->parameter(), "50 tons");
    // The 10 tons in the cost readout are the same 10 the design adds to its total, and the cargo
    // step must show that new sum as well.
    EXPECT_EQ(view->session().design().totalTonnageUsed(), used + 10);
    EXPECT_EQ(consumed->cell()->parameter().toStdString(),
              DesignNumbers::decimal(used + 10) + " of 400 tons");
}

// Opens and closes each group in turn with Space on its header, and checks that the content's
// visibility goes with the expanded state.
TEST_F(DesignerFixture, EveryHighGuardGroupOpensAndClosesFromTheKeyboard) {
    ShipDesignerView* view = open();
    ASSERT_NE(view, nullptr);
    for (const char* key : kGroups) {
        SCOPED_TRACE(key);
        CollapsibleSection* section = group(view, key);
        ASSERT_NE(section, nullptr);
        EXPECT_FALSE(section->isExpanded());
        EXPECT_FALSE(section->content()->isVisible());
        QWidget* header = section->header();
        // Scrolls the header into the visible part of the form column, since the groups further
        // down may lie below it.
        view->formColumn()->ensureWidgetVisible(header);
        header->setFocus(Qt::TabFocusReason);
        // QTest delivers a key to the widget it is given even without focus, so this assertion is
        // what proves that the header holds it.
        ASSERT_TRUE(header->hasFocus());
        QTest::keyClick(header, Qt::Key_Space);
        EXPECT_TRUE(section->isExpanded());
        EXPECT_TRUE(section->content()->isVisible());
        QTest::keyClick(header, Qt::Key_Space);
        EXPECT_FALSE(section->isExpanded());
    }
    // Opening a group writes nothing.
    EXPECT_EQ(view->session().design(), defaultShipDesign());
}

// Walks the open power group by Tab alone and compares each stop with the expected widget, up to
// the header of the group after it.
TEST_F(DesignerFixture, TabRunsThroughAnOpenGroupsRowsInOrder) {
    ShipDesignerView* view = open();
    ASSERT_NE(view, nullptr);
    // Both tiers are chosen first, because the walk below counts on the battery tonnage and solar
    // rows that go with them.
    view->session().edit([](ShipDesign& d) {
        d.highGuard.batteryTier = BatteryTier::tl10;
        d.highGuard.solarTier = SolarSystemTier::basic;
    });
    CollapsibleSection* power = group(view, "hg.power");
    ASSERT_NE(power, nullptr);
    power->setExpanded(true);
    // Lets the pending show and layout events run, as Tab passes over widgets that are not
    // visible.
    QCoreApplication::processEvents();

    // The stops in order. An integer row gives two, its field and then its stepper, and the
    // readouts give none. The last entry shows that Tab leaves the group for the next header and
    // is not caught inside.
    const std::vector<QWidget*> expected{
        row<DesignToggleRow>(view, "hg.power.emergency")->checkBox(),
        row<DesignPickerRow>(view, "hg.power.batteryTier")->button(),
        row<DesignIntegerRow>(view, "hg.power.batteryTonnage")->field(),
        row<DesignIntegerRow>(view, "hg.power.batteryTonnage")->stepper(),
        row<DesignPickerRow>(view, "hg.power.solarTier")->button(),
        row<DesignToggleRow>(view, "hg.power.solarPanels")->checkBox(),
        row<DesignIntegerRow>(view, "hg.power.solarUnits")->field(),
        row<DesignIntegerRow>(view, "hg.power.solarUnits")->stepper(),
        group(view, "hg.drives")->header(),
    };
    // Starting on the group's own header makes the first Tab land on the first row.
    power->header()->setFocus(Qt::TabFocusReason);
    std::vector<QWidget*> reached;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // The key goes to the widget focused at that moment, so each Tab carries on from where the
        // last one ended.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached.push_back(QApplication::focusWidget());
    }
    // Compared only after the walk is complete, so that a failure lists every wrong stop, with the
    // class of the widget reached.
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(reached[i], expected[i])
            << i << " reached " << (reached[i] ? reached[i]->metaObject()->className() : "nothing");

    // Worked from the keyboard: a typed battery tonnage and the readout under it.
    QWidget* tonnage = expected[2];
    // The walk ended on the drives header, so the focus is brought back to the battery tonnage
    // field, which is the third entry of the expected list. A change to that list's order must be
    // matched in the index.
    tonnage->setFocus();
    type(qobject_cast<QLineEdit*>(tonnage), "20");
    QTest::keyClick(tonnage, Qt::Key_Return);
    EXPECT_EQ(view->session().design().highGuard.batteryTonnage, 20);
    // The 20 tons typed give Cr2,000,000 and 800, which is Cr100,000 and 40 for each ton at this
    // battery tier.
    EXPECT_EQ(row<DesignStatCell>(view, "hg.power.batteryCost")->cell()->parameter(), "Cr2,000,000 / 800");
}

// Takes the virtual gunner through ticked, rated, unticked and ticked again, and compares its own
// readout with the bandwidth total of the software step each time.
TEST_F(DesignerFixture, AVirtualGunnerKeepsItsRatingAndStep6FollowsAtOnce) {
    ShipDesignerView* view = open();
    ASSERT_NE(view, nullptr);
    // The warning depends on the computer as well as on the program, so the expectations below
    // hold only while the default design has this model.
    ASSERT_EQ(view->session().design().primaryComputer, ComputerModel::computer5);
    CollapsibleSection* software = group(view, "hg.advancedSoftware");
    ASSERT_NE(software, nullptr);
    software->setExpanded(true);
    QCoreApplication::processEvents();

    QCheckBox* gunner = row<DesignToggleRow>(view, "hg.advancedSoftware.virtualGunner")->checkBox();
    auto* rating = row<DesignIntegerRow>(view, "hg.advancedSoftware.virtualGunnerRating");
    auto* readout = row<DesignStatCell>(view, "hg.advancedSoftware.virtualGunnerBandwidth");
    auto* bandwidth = row<DesignStatCell>(view, "software.bandwidth");
    QWidget* warning = view->formView()->rowWidget("software.bandwidthWarning");
    ASSERT_NE(warning, nullptr);
    EXPECT_FALSE(rating->isVisible());
    EXPECT_FALSE(readout->isVisible());

    // Brings the checkbox into the visible part of the column before the mouse goes to it.
    view->formColumn()->ensureWidgetVisible(gunner);
    QTest::mouseClick(gunner, Qt::LeftButton);
    ASSERT_TRUE(view->session().design().software.hasVirtualGunner);
    EXPECT_TRUE(rating->isVisible());
    EXPECT_TRUE(readout->isVisible());
    EXPECT_EQ(readout->cell()->parameter(), "Bandwidth 5 / Cr1,000,000");
    // The total is 5, all of it from this program, and on this computer that raises no warning.
    EXPECT_EQ(bandwidth->cell()->parameter(), "5");
    // isHidden() reads the row's own state, so the answer does not depend on whether its
    // surroundings are on screen.
    EXPECT_TRUE(warning->isHidden());

    type(rating->field(), "2");
    QTest::keyClick(rating->field(), Qt::Key_Return);
    ASSERT_EQ(view->session().design().software.virtualGunnerRating, 2);
    // Raising the rating to 2 takes the total from 5 to 15, which is enough to bring the warning
    // up.
    EXPECT_EQ(bandwidth->cell()->parameter(), "15");
    EXPECT_FALSE(warning->isHidden());

    // Unticked by keyboard: the pair goes and Step 6 lets the program go; ticked again, both
    // come back with the rating kept.
    gunner->setFocus(Qt::TabFocusReason);
    QTest::keyClick(gunner, Qt::Key_Space);
    ASSERT_FALSE(view->session().design().software.hasVirtualGunner);
    EXPECT_FALSE(rating->isVisible());
    EXPECT_FALSE(readout->isVisible());
    // An unticked program counts for nothing in the total, although its rating of 2 is still held.
    EXPECT_EQ(bandwidth->cell()->parameter(), "0");
    EXPECT_TRUE(warning->isHidden());
    QTest::keyClick(gunner, Qt::Key_Space);
    ASSERT_TRUE(view->session().design().software.hasVirtualGunner);
    EXPECT_TRUE(rating->isVisible());
    EXPECT_EQ(rating->field()->text(), "2");
    EXPECT_EQ(readout->cell()->parameter(), "Bandwidth 15 / Cr10,000,000");
    EXPECT_EQ(bandwidth->cell()->parameter(), "15");
    EXPECT_FALSE(warning->isHidden());
}

// The longest choices are wider than a row: they elide before the pencil button, whole in the tip.
TEST_F(DesignerFixture, ALongChoiceElidesWithinItsRow) {
    // Checks the geometry, the elision and the tip of two long choices against each other, and
    // does not rely on fixed pixel sizes.
    ShipDesignerView* view = open();
    ASSERT_NE(view, nullptr);
    view->session().edit([](ShipDesign& d) {
        d.highGuard.sensorArrayEnhancement = SensorArrayEnhancement::rapidDeploymentExtendedArray;
        d.highGuard.escapePodType = EscapePodType::highSurvivabilityCapsule;
    });
    for (const char* key : {"hg.sensors", "hg.internalSystems"})
        group(view, key)->setExpanded(true);
    // Positions and widths are only settled once the layout events have run.
    QCoreApplication::processEvents();

    // Pairs a picker row's key with the full wording its label must hold.
    struct Case {
        const char* key;
        const char* text;
    };
    for (const Case& c : {Case{"hg.sensors.arrayEnhancement", "Rapid-Deployment Extended Array"},
                          Case{"hg.internalSystems.escapePodType", "High-Survivability Capsule"}}) {
        SCOPED_TRACE(c.key);
        auto* picker = row<DesignPickerRow>(view, c.key);
        ElidedText* value = picker->valueLabel();
        ASSERT_TRUE(value->isVisible());
        // text() must give the whole wording even when the label paints a shortened one.
        EXPECT_EQ(value->text(), c.text);
        // Both rectangles are mapped into the picker's coordinates, so that their edges can be
        // compared.
        const QRect shown(value->mapTo(picker, QPoint(0, 0)), value->size());
        const QRect button(picker->button()->mapTo(picker, QPoint(0, 0)), picker->button()->size());
        // QRect::right() is the last column inside the rectangle: a label at 0 that is 100 wide
        // has a right of 99 and may stand against a button at 100.
        EXPECT_LE(shown.right(), button.left());
        // Worked out from the label's own font and width, so the test holds under different
        // platform fonts. Elision and tip must both follow from it: a tip appears only where the
        // text is cut.
        const bool fits = value->fontMetrics().horizontalAdvance(c.text) <= value->contentsRect().width();
        EXPECT_EQ(value->isElided(), !fits);
        EXPECT_EQ(value->toolTip(), fits ? QString() : QString(c.text));
    }
    // Without this the loop could pass with both texts fitting, and elision would never be tried.
    EXPECT_TRUE(row<DesignPickerRow>(view, "hg.sensors.arrayEnhancement")->valueLabel()->isElided());
}

}  // namespace
}  // namespace orv
