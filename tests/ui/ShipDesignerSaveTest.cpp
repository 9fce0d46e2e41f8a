// A ship designed through the widgets as a referee works them, saved through the sheet, the
// window closed and the ship opened again by its id; then Save, Save As New Ship… and a save
// that cannot be written.

#include "ShipDesignerFixture.h"

#include "core/ships/designer/DefaultShipDesign.h"
#include "core/ships/designer/WeaponMountBlock.h"
#include "core/util/FileIO.h"
#include "ui/app/CollapsibleSection.h"
#include "ui/app/DecimalNumberField.h"
#include "ui/app/ElidedText.h"
#include "ui/ships/SaveShipSheet.h"
#include "ui/ships/ShipSummaryPanel.h"
#include "ui/ships/designer/DesignGroupRows.h"
#include "ui/ships/designer/ShipDesignerHeader.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <string>
#include <vector>

namespace orv {
namespace {

namespace fs = std::filesystem;
using SaveTest = DesignerFixture;

// Processes events before the lookup, so that rows an earlier step has added or shown are in
// place. The result can be null, with a failure recorded; the helpers below cast it and assert on
// the cast.
DesignRowWidget* rowOf(ShipDesignerView* view, const std::string& key) {
    QCoreApplication::processEvents();
    DesignRowWidget* widget = view->formView()->rowWidget(key);
    EXPECT_NE(widget, nullptr) << key;
    return widget;
}

// Types `text` into the row's field and commits it with Return.
void enter(ShipDesignerView* view, const std::string& key, const QString& text) {
    DesignRowWidget* widget = rowOf(view, key);
    QLineEdit* field = nullptr;
    // Each of these row classes has its own field(), so the row is tried as each in turn. A row of
    // another kind leaves the field null and fails below.
    if (auto* integer = qobject_cast<DesignIntegerRow*>(widget))
        field = integer->field();
    else if (auto* decimal = qobject_cast<DesignDecimalRow*>(widget))
        field = decimal->field();
    else if (auto* textRow = qobject_cast<DesignTextFieldRow*>(widget))
        field = textRow->field();
    ASSERT_NE(field, nullptr) << key;
    // A field that is not visible means an earlier step has not revealed it or its group is still
    // closed.
    ASSERT_TRUE(field->isVisible()) << key;
    DesignerFixture::type(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}

// Flips the checkbox, so the result depends on where it stood: a second call undoes the first, and
// a box that starts ticked is cleared.
void tick(ShipDesignerView* view, const std::string& key) {
    auto* toggle = qobject_cast<DesignToggleRow*>(rowOf(view, key));
    ASSERT_NE(toggle, nullptr) << key;
    // A disabled box would take no key press, and the step would pass without doing anything.
    ASSERT_TRUE(toggle->checkBox()->isVisible() && toggle->checkBox()->isEnabled()) << key;
    toggle->checkBox()->setFocus();
    QTest::keyClick(toggle->checkBox(), Qt::Key_Space);
}

// Steps up from the present value and does not set one. In designTheShip a single step on the jump
// rating ends at 2.
void stepUp(ShipDesignerView* view, const std::string& key, int times) {
    auto* stepper = qobject_cast<DesignStepperRow*>(rowOf(view, key));
    ASSERT_NE(stepper, nullptr) << key;
    stepper->stepper()->setFocus();
    for (int i = 0; i < times; ++i)
        QTest::keyClick(stepper->stepper(), Qt::Key_Up);
}

// Finds the row through rowOf(), so that pending events are run first, and triggers the entry
// without opening the menu.
void pick(ShipDesignerView* view, const std::string& key, const QString& text) {
    auto* picker = qobject_cast<DesignPickerRow*>(rowOf(view, key));
    ASSERT_NE(picker, nullptr) << key;
    for (QAction* action : picker->menu()->actions()) {
        if (action->text() == text) {
            ASSERT_TRUE(action->isEnabled()) << text.toStdString();
            action->trigger();
            return;
        }
    }
    ADD_FAILURE() << "no entry " << text.toStdString() << " in " << key;
}

// Presses Space only on a closed group, as the key would close an open one. It can therefore be
// called whatever the group's state.
void openGroup(ShipDesignerView* view, const std::string& key) {
    auto* group = qobject_cast<DesignGroupRow*>(rowOf(view, key));
    ASSERT_NE(group, nullptr) << key;
    if (!group->section()->isExpanded()) {
        group->section()->header()->setFocus();
        QTest::keyClick(group->section()->header(), Qt::Key_Space);
    }
    ASSERT_TRUE(group->section()->isExpanded()) << key;
}

// Needs a mount list in the design and an index within it. The key follows the mount's id, not its
// place.
std::string mountKey(ShipDesignerView* view, std::size_t index) {
    return weaponMountKey({view->session().design().weaponMounts->at(index).id, 0});
}

// Every text the form and the summary show, in widget order: what a reopened ship must show again.
std::vector<std::string> shownTexts(ShipDesignerView* view) {
    QCoreApplication::processEvents();
    std::vector<std::string> texts;
    // findChildren() goes through the whole tree and returns hidden widgets too, so rows out of
    // sight are compared as well. A checked button gets a mark after its text, because a lost tick
    // would not change the caption.
    for (QWidget* w : view->formView()->findChildren<QWidget*>()) {
        if (auto* label = qobject_cast<QLabel*>(w))
            texts.push_back(label->text().toStdString());
        else if (auto* field = qobject_cast<QLineEdit*>(w))
            texts.push_back(field->text().toStdString());
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            texts.push_back(button->text().toStdString() + (button->isChecked() ? " [x]" : ""));
        else if (auto* elided = qobject_cast<ElidedText*>(w))
            texts.push_back(elided->text().toStdString());
    }
    // The summary panel's contents are taken from its accessible description, as one string at the
    // end of the list.
    texts.push_back(view->summaryPanel()->accessibleDescription().toStdString());
    return texts;
}

// Works the save sheet the header opens: the texts typed, then Save (or Cancel).
void throughSheet(ShipDesignerView* view, QPushButton* opener, const QString& name, bool save = true) {
    QTest::mouseClick(opener, Qt::LeftButton);
    // The view gives its open sheet here and null when there is none, which the last check of this
    // function relies on.
    SaveShipSheet* sheet = view->saveSheet();
    ASSERT_NE(sheet, nullptr);
    // The sheet is waited for before anything is typed into it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(sheet));
    // Configuration and type are the same on each call, so the ship's name is what tells the saved
    // ships apart.
    DesignerFixture::type(sheet->configurationField(), "Far Trader");
    DesignerFixture::type(sheet->typeField(), "TYPE: A2");
    DesignerFixture::type(sheet->shipNameField(), name);
    sheet->descriptionField()->setFocus();
    QTest::keyClicks(sheet->descriptionField(), "Runs the **Spinward Main**.");
    QTest::mouseClick(save ? sheet->saveButton() : sheet->cancelButton(), Qt::LeftButton);
    // The closed sheet may still be waiting for its deferred delete, so that is run before the
    // view is asked whether a sheet remains.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(view->saveSheet(), nullptr);
}

// 200 t at TL12, jump 2, plant and fuel, bridge, computers and software, sensors, two mounts,
// optional systems with a carried craft, the crew override, staterooms and berths, options in
// three High Guard groups, and the discount off.
void designTheShip(ShipDesignerView* view) {
    // The order of the steps counts, because enter() and tick() insist on a visible row: whatever
    // reveals a row has to come before it.
    enter(view, "hull.tonnage", "200");
    enter(view, "hull.techLevel", "12");
    pick(view, "hull.configuration", "Streamlined");
    tick(view, "drives.jump");
    stepUp(view, "drives.jumpRating", 1);
    stepUp(view, "drives.manoeuvreThrust", 1);
    enter(view, "power.tonnage", "15");
    stepUp(view, "fuel.jumpsCarried", 1);
    tick(view, "bridge.smaller");
    pick(view, "computer.primary", "Computer/10");
    tick(view, "computer.backup");
    enter(view, "software.jumpControlRating", "2");
    enter(view, "software.evadeRating", "1");
    pick(view, "sensors.suite", "Military Grade");
    QPushButton* add = qobject_cast<DesignButtonRow*>(rowOf(view, "weapons.add"))->button();
    add->setFocus();
    // The same button is pressed twice, so it must outlive the rows that the first press adds.
    QTest::keyClick(add, Qt::Key_Space);
    QTest::keyClick(add, Qt::Key_Space);
    // The keys are asked for again by position, which is steady here because no mount is removed.
    pick(view, mountKey(view, 0) + ".type", "Double Turret");
    pick(view, mountKey(view, 0) + ".turretWeapon", "Beam Laser");
    pick(view, mountKey(view, 1) + ".type", "Fixed Mount");
    tick(view, "optional.fuelScoop");
    // Docking space comes first, since the craft's rows stay hidden while it is 0. With 30 tons
    // there is room for the craft of 20.
    enter(view, "optional.docking", "30");
    enter(view, "optional.craftName", "Launch Kestrel");
    enter(view, "optional.craftTons", "20");
    enter(view, "optional.craftPrice", "14000000");
    tick(view, "crew.override");
    enter(view, "crew.actual", "7");
    enter(view, "staterooms.count", "10");
    enter(view, "staterooms.lowBerths", "4");
    // A group's rows can be ticked only once the group is open.
    openGroup(view, "hg.power");
    tick(view, "hg.power.emergency");
    openGroup(view, "hg.fuel");
    tick(view, "hg.fuel.ramscoops");
    openGroup(view, "hg.advancedSoftware");
    tick(view, "hg.advancedSoftware.virtualGunner");
    enter(view, "hg.advancedSoftware.virtualGunnerRating", "1");
    // The discount starts ticked, so this turns it off.
    tick(view, "finalize.discount");
}

// Compares the ship in three forms: the session's design, the record read back from the store and
// the window opened again from the saved id.
TEST_F(SaveTest, AShipDesignedThroughEveryStepSavesAndReopensTheSame) {
    ShipDesignerView* view = open();
    ASSERT_NE(view, nullptr);
    view->window()->resize(1600, 1000);
    designTheShip(view);
    // A failed assertion in a helper returns only from that helper, so the test stops here itself
    // before it checks a ship that is half designed.
    if (HasFailure())
        return;
    // A copy, because the session it comes from goes with the window, and the reopened one is
    // compared with it.
    const ShipDesign design = view->session().design();
    EXPECT_EQ(design.tonnage, 200);
    EXPECT_EQ(design.jumpDriveRating, 2);
    ASSERT_TRUE(design.weaponMounts);
    EXPECT_EQ(design.weaponMounts->size(), 2u);
    EXPECT_EQ(design.carriedCraftName, std::optional<std::string>("Launch Kestrel"));
    EXPECT_TRUE(design.overrideActualCrewCount);
    EXPECT_TRUE(design.highGuard.hasRamscoops);
    EXPECT_FALSE(design.applyTenPercentDiscount);

    throughSheet(view, view->header()->saveShipButton(), "Wandering Star");
    ASSERT_TRUE(view->session().savedDesign());
    const SavedShipDesign saved = *view->session().savedDesign();
    // Saving must store the design as it stood and change nothing in it.
    EXPECT_EQ(saved.design, design);
    EXPECT_EQ(view->header()->title()->text(), "Wandering Star");
    EXPECT_EQ(view->header()->subtitle()->text(), "Far Trader \u2014 TYPE: A2");
    // The first save swaps the header's buttons: Save takes the place of the button that opened
    // the sheet.
    EXPECT_TRUE(view->header()->saveButton()->isVisible());
    EXPECT_FALSE(view->header()->saveShipButton()->isVisible());
    // Taken after the save, with the three groups that designTheShip opened still open.
    const std::vector<std::string> texts = shownTexts(view);

    // design.json holds the ship as designed.
    auto file = ships->readDesign(saved.id);
    ASSERT_TRUE(file) << file.error();
    EXPECT_EQ(*file, saved);

    view->window()->close();
    // Runs the closed window's deferred deletes before the ship is opened again, so that the old
    // widgets do not linger beside the new ones.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ShipDesignerView* reopened = openSaved(saved.id);
    ASSERT_NE(reopened, nullptr);
    // The same size as the first window, so that both are compared under the same conditions.
    reopened->window()->resize(1600, 1000);
    EXPECT_EQ(reopened->session().design(), design);
    EXPECT_EQ(*reopened->session().savedDesign(), saved);
    // Brings the groups to the state they were in when the first texts were taken. One that is
    // already open is left alone.
    for (const char* key : {"hg.power", "hg.fuel", "hg.advancedSoftware"})
        openGroup(reopened, key);
    EXPECT_EQ(shownTexts(reopened), texts);
    EXPECT_EQ(reopened->header()->title()->text(), "Wandering Star");
}

// Runs one ship through Save, a change of name, a cancelled sheet and Save As New, and reads the
// store after each.
TEST_F(SaveTest, SaveKeepsTheIdDatesAndImagesAndSaveAsNewLeavesTheFirstShipAlone) {
    SavedShipDesign first;
    first.shipName = "Scout";
    first.design = defaultShipDesign();
    // The record that save() returns replaces the one passed in, as its id is what the rest of the
    // test looks up.
    first = ships->save(first);
    ShipDesignerView* view = openSaved(first.id);
    ASSERT_NE(view, nullptr);

    // Meanwhile the Starships screen attaches a picture to the ship.
    ships->updateDesign(first, [](SavedShipDesign& r) { r.imageFilenames.push_back("hull.png"); });

    enter(view, "hull.tonnage", "300");
    // The window was opened before the picture was attached, so Save must bring its new tonnage
    // into the stored record and not write back the older copy it started from.
    QTest::mouseClick(view->header()->saveButton(), Qt::LeftButton);
    auto reread = ships->readDesign(first.id);
    ASSERT_TRUE(reread);
    EXPECT_EQ(reread->design.tonnage, 300);
    EXPECT_EQ(reread->id, first.id);
    // The creation date must stay that of the first save.
    EXPECT_EQ(reread->createdDate, first.createdDate);
    EXPECT_EQ(reread->imageFilenames, std::vector<std::string>{"hull.png"});
    EXPECT_EQ(reread->shipName, "Scout");

    // Edit Name… rewrites the texts under the same id and keeps the picture.
    throughSheet(view, view->header()->editNameButton(), "Scout Prime");
    reread = ships->readDesign(first.id);
    ASSERT_TRUE(reread);
    EXPECT_EQ(reread->shipName, "Scout Prime");
    EXPECT_EQ(reread->imageFilenames, std::vector<std::string>{"hull.png"});
    EXPECT_EQ(view->header()->title()->text(), "Scout Prime");

    // A cancelled sheet saves nothing.
    const auto firstFile = readFile(ships->designFileURL(first.id));
    throughSheet(view, view->header()->saveAsNewButton(), "Never", false);
    // Cancelling must add no second ship, although the texts had been typed in.
    EXPECT_EQ(ships->headers().size(), 1u);

    // This edit is never saved to the first ship: it must turn up in the new one only, and the
    // first stays at 300.
    enter(view, "hull.tonnage", "400");
    throughSheet(view, view->header()->saveAsNewButton(), "Scout II");
    ASSERT_EQ(ships->headers().size(), 2u);
    // After Save As New the window works on the new ship, as its id and title show.
    EXPECT_NE(view->session().savedDesign()->id, first.id);
    EXPECT_EQ(view->header()->title()->text(), "Scout II");
    EXPECT_EQ(readFile(ships->designFileURL(first.id)).value(), firstFile.value());
    EXPECT_EQ(ships->readDesign(view->session().savedDesign()->id)->design.tonnage, 400);
}

// A library folder that cannot be made (its parent is a file): the sentence shows in the
// column, and the header stays as it was.
TEST_F(SaveTest, ASaveThatCannotBeWrittenShowsTheSentenceAndKeepsTheHeader) {
    // An ordinary file stands where the store needs a parent folder, so making the library folder
    // below it has to fail.
    const fs::path blocker = libraryFolder.path() / "not-a-folder";
    ASSERT_TRUE(writeFileAtomically(blocker, "a file"));
    ships = makeShipStore(blocker / "ShipDesigns");
    // The context holds a plain pointer to the store, so it has to be set again once ships is
    // replaced, and before the window opens.
    context.shipDesigns = ships.get();
    ShipDesignerView* view = open();
    ASSERT_NE(view, nullptr);

    // throughSheet() also checks that the sheet closes, so a failed save must not leave it open.
    throughSheet(view, view->header()->saveShipButton(), "Lost");
    // With no saved record the ship still counts as new, which is why the header keeps its first
    // button.
    EXPECT_FALSE(view->session().savedDesign());
    EXPECT_TRUE(view->header()->saveShipButton()->isVisible());
    EXPECT_FALSE(view->header()->saveButton()->isVisible());
    ASSERT_TRUE(view->messageLabel()->isVisible());
    // Only the opening words are fixed here. The whole sentence is compared with the store's last
    // error below.
    EXPECT_TRUE(view->messageLabel()->text().startsWith("Couldn't save that ship: "))
        << view->messageLabel()->text().toStdString();
    ASSERT_TRUE(ships->lastError());
    EXPECT_EQ(view->messageLabel()->text().toStdString(), *ships->lastError());
    // The button must stay usable, so that the save can be tried again.
    EXPECT_TRUE(view->header()->saveShipButton()->isEnabled());
}

}  // namespace
}  // namespace orv
