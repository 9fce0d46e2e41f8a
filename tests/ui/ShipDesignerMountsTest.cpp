/*
 * Works the weapon mount blocks and the carried craft's rows of the designer window through menus,
 * clicks and keys, and compares the session's design with what the form shows. The helpers turn a
 * mount's place in the list into its row key, trigger menu entries and click buttons that are laid
 * out. A mount's key is built from its id, so a key taken early still names the same mount after
 * another is removed. Rows of a removed mount are looked up only after Qt's deferred deletes have
 * been flushed.
 */
#include "ShipDesignerFixture.h"

#include "core/ships/designer/WeaponMountBlock.h"
#include "ui/app/DecimalNumberField.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <string>
#include <vector>

namespace orv {
namespace {

// The design must hold a mount list and the index must lie within it. Since the position shifts
// when an earlier mount goes, take the key while the position is known and keep the string.
std::string mountKey(ShipDesignerView* view, std::size_t index) {
    return weaponMountKey({view->session().design().weaponMounts->at(index).id, 0});
}

// Picks the menu entry of `text` in a picker row, as a click in its open menu does.
void pick(ShipDesignerView* view, const std::string& key, const QString& text) {
    auto* picker = DesignerFixture::row<DesignPickerRow>(view, key.c_str());
    // A fatal assertion inside a helper ends only the helper: the calling test runs on with the
    // failure recorded.
    ASSERT_NE(picker, nullptr);
    for (QAction* action : picker->menu()->actions()) {
        if (action->text() == text) {
            // A greyed entry is a failure, as a user could not choose it.
            ASSERT_TRUE(action->isEnabled()) << text.toStdString();
            action->trigger();
            return;
        }
    }
    // Reached only when no entry has the text, since a match returns above.
    ADD_FAILURE() << "no entry " << text.toStdString() << " in " << key;
}

// A click once the form has laid out its new rows, as it has by the time a user clicks.
void click(QAbstractButton* button) {
    QCoreApplication::processEvents();
    ASSERT_TRUE(button->isVisible());
    // mouseClick() aims at the middle of the widget, which means nothing until the layout has
    // given it a size.
    ASSERT_GT(button->height(), 0);
    QTest::mouseClick(button, Qt::LeftButton);
}

// A missing row counts as hidden but also records a failure, so a mistyped key cannot satisfy a
// check that a row is hidden.
bool hidden(ShipDesignerView* view, const std::string& key) {
    DesignRowWidget* widget = view->formView()->rowWidget(key);
    EXPECT_NE(widget, nullptr) << key;
    return !widget || widget->isHidden();
}

// Changes the first mount's type several times and then removes it, while the second is watched
// for any change to its values or widgets.
TEST_F(DesignerFixture, MountBlocksComeAndGoByTheirMountAndKeepTheOthersControls) {
    ShipDesignerView* view = open();
    ASSERT_NE(view, nullptr);
    view->session().edit([](ShipDesign& d) { d.techLevel = 14; });
    QPushButton* add = row<DesignButtonRow>(view, "weapons.add")->button();
    EXPECT_EQ(add->text(), "Add Weapon Mount");
    click(add);
    click(add);
    ASSERT_EQ(view->session().design().weaponMounts->size(), 2u);
    // Both keys are kept as strings, for once the first mount is removed index 0 will be the
    // second one.
    const std::string first = mountKey(view, 0);
    const std::string second = mountKey(view, 1);
    // A new mount offers its type picker, while its count and tonnage rows wait for a type to be
    // chosen.
    EXPECT_FALSE(hidden(view, first + ".type"));
    EXPECT_TRUE(hidden(view, first + ".count"));
    EXPECT_TRUE(hidden(view, first + ".tons"));

    // The second mount, set once, must come through every change of the first untouched.
    pick(view, second + ".type", "Single Turret");
    pick(view, second + ".turretWeapon", "Missile Rack");
    // The widget pointers are kept so that the checks after the removal can tell the same widgets
    // from rebuilt ones with equal contents.
    DesignRowWidget* secondType = view->formView()->rowWidget(second + ".type");
    DesignRowWidget* secondWeapon = view->formView()->rowWidget(second + ".turretWeapon");
    DesignRowWidget* secondBlock = view->formView()->rowWidget(second);

    pick(view, first + ".type", "Triple Turret");
    TextStepper* count = row<DesignStepperRow>(view, (first + ".count").c_str())->stepper();
    count->setFocus();
    QTest::keyClick(count, Qt::Key_Up);
    QTest::keyClick(count, Qt::Key_Up);
    QTest::keyClick(count, Qt::Key_Up);  // stops at the capacity
    EXPECT_EQ(view->session().design().weaponMounts->at(0).turretWeaponCount, 3);
    EXPECT_EQ(count->text(), "3");
    QCheckBox* popUp = row<DesignToggleRow>(view, (first + ".popUp").c_str())->checkBox();
    click(popUp);
    EXPECT_TRUE(view->session().design().weaponMounts->at(0).popUpMounting);

    // A smaller turret cuts the count from 3 to 2. The stepper pointer taken earlier is read
    // again, so the row has to survive the change of type.
    pick(view, first + ".type", "Double Turret");
    EXPECT_EQ(count->text(), "2");
    EXPECT_EQ(view->session().design().weaponMounts->at(0).turretWeaponCount, 2);
    pick(view, first + ".type", "Barbette");
    // This reference points into the mount list and is good only until the list changes, so it is
    // not used after the removal.
    const WeaponMount& barbette = view->session().design().weaponMounts->at(0);
    EXPECT_EQ(barbette.turretWeaponCount, 1);
    // The barbette clears the pop-up mounting in the design as well as hiding its row.
    EXPECT_FALSE(barbette.popUpMounting);
    EXPECT_TRUE(hidden(view, first + ".count"));
    EXPECT_TRUE(hidden(view, first + ".popUp"));
    EXPECT_TRUE(hidden(view, first + ".turretWeapon"));
    EXPECT_FALSE(hidden(view, first + ".barbetteWeapon"));
    EXPECT_EQ(row<DesignStatCell>(view, (first + ".hardpoints").c_str())->cell()->parameter(), "1");

    // The first goes: the second keeps its values and its very widgets.
    auto* remove = row<DesignButtonRow>(view, (first + ".remove").c_str());
    EXPECT_EQ(remove->button()->text(), "Remove");
    click(remove->button());
    // Runs the deletions that were put off with deleteLater(), so that the lookups below see the
    // form after the old block is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(view->session().design().weaponMounts->size(), 1u);
    EXPECT_EQ(view->formView()->rowWidget(first), nullptr);
    EXPECT_EQ(view->formView()->rowWidget(first + ".type"), nullptr);
    EXPECT_EQ(view->formView()->rowWidget(second + ".type"), secondType);
    EXPECT_EQ(view->formView()->rowWidget(second + ".turretWeapon"), secondWeapon);
    EXPECT_EQ(view->formView()->rowWidget(second), secondBlock);
    EXPECT_EQ(row<DesignPickerRow>(view, (second + ".type").c_str())->valueLabel()->text(), "Single Turret");
    EXPECT_EQ(row<DesignPickerRow>(view, (second + ".turretWeapon").c_str())->valueLabel()->text(),
              "Missile Rack");
    // isVisibleTo() asks whether the row would show whenever the view does.
    EXPECT_TRUE(secondType->isVisibleTo(view));
    EXPECT_EQ(secondType->parentWidget(), secondBlock);

    click(row<DesignButtonRow>(view, (second + ".remove").c_str())->button());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Removing the last mount leaves an empty list in the design, not an unset one.
    ASSERT_TRUE(view->session().design().weaponMounts.has_value());
    EXPECT_TRUE(view->session().design().weaponMounts->empty());
    EXPECT_EQ(view->formView()->rowWidget(second), nullptr);
    EXPECT_TRUE(hidden(view, "weapons.totalTons"));
}

// Covers the two ways these rows write: the name at each keystroke, the numbers on Return. At the
// end the rows are hidden while their values stay.
TEST_F(DesignerFixture, TheCarriedCraftsNameIsWrittenAsTypedAndItsRowsFollowTheDockingSpace) {
    ShipDesignerView* view = open();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(hidden(view, "optional.craftName"));
    auto* docking = row<DesignIntegerRow>(view, "optional.docking");
    type(docking->field(), "10");
    QTest::keyClick(docking->field(), Qt::Key_Return);
    ASSERT_EQ(view->session().design().dockingSpaceTonnage, 10);
    EXPECT_FALSE(hidden(view, "optional.craftName"));

    QLineEdit* name = row<DesignTextFieldRow>(view, "optional.craftName")->field();
    EXPECT_EQ(name->placeholderText(), "e.g. Launch");
    // No Return follows, yet the design must already hold the name.
    type(name, "Gig");
    EXPECT_EQ(view->session().design().carriedCraftName, "Gig");
    EXPECT_EQ(name->text(), "Gig");
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(name, Qt::Key_Backspace);
    // Three backspaces empty "Gig", and an emptied name becomes unset instead of an empty string,
    // so the encoded design carries no such key.
    EXPECT_FALSE(view->session().design().carriedCraftName.has_value());
    const Result<std::string> encoded = encodeShipDesign(view->session().design());
    ASSERT_TRUE(encoded.ok());
    EXPECT_EQ(encoded.value().find("carriedCraftName"), std::string::npos);

    // The price commits on Return in the locale's format; what does not read keeps the price.
    DecimalNumberField* price = row<DesignDecimalRow>(view, "optional.craftPrice")->field();
    EXPECT_EQ(price->placeholderText(), "Price");
    // An unset price shows as 0, and further down a typed 0 makes the price unset again.
    EXPECT_EQ(price->text(), "0");
    type(price, "1500000");
    EXPECT_FALSE(view->session().design().carriedCraftPrice.has_value());  // not yet committed
    QTest::keyClick(price, Qt::Key_Return);
    EXPECT_EQ(view->session().design().carriedCraftPrice, 1'500'000);
    EXPECT_EQ(price->text(), "1,500,000");
    // 1e400 is beyond the range of a double and "lots" is no number. After both the field goes
    // back to the last committed price.
    type(price, "1e400");
    QTest::keyClick(price, Qt::Key_Return);
    type(price, "lots");
    QTest::keyClick(price, Qt::Key_Return);
    EXPECT_EQ(view->session().design().carriedCraftPrice, 1'500'000);
    EXPECT_EQ(price->text(), "1,500,000");
    type(price, "0");
    QTest::keyClick(price, Qt::Key_Return);
    EXPECT_FALSE(view->session().design().carriedCraftPrice.has_value());
    type(price, "250000.5");
    QTest::keyClick(price, Qt::Key_Return);
    // The half is exact in binary, so the price can be compared for equality.
    EXPECT_EQ(view->session().design().carriedCraftPrice, 250'000.5);

    type(name, "Launch");
    auto* tons = row<DesignIntegerRow>(view, "optional.craftTons");
    type(tons->field(), "20");
    QTest::keyClick(tons->field(), Qt::Key_Return);
    // A craft of 20 tons does not go into a docking space of 10, which brings up the warning.
    EXPECT_FALSE(hidden(view, "optional.craftWarning"));

    type(docking->field(), "0");
    QTest::keyClick(docking->field(), Qt::Key_Return);
    for (const char* key : {"optional.craftName", "optional.craftTons", "optional.craftPrice", "optional.craftWarning"})
        EXPECT_TRUE(hidden(view, key)) << key;
    // Taking the docking space away hides the rows but clears none of the three values.
    EXPECT_EQ(view->session().design().carriedCraftName, "Launch");
    EXPECT_EQ(view->session().design().carriedCraftTonnage, 20);
    EXPECT_EQ(view->session().design().carriedCraftPrice, 250'000.5);
}

}  // namespace
}  // namespace orv
