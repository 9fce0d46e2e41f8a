/*
 * Drives the Traveller form with synthetic clicks and keys in the running application, then checks
 * the form, the open universe and the universe file read back. The fixture starts the application
 * on the Travellers screen with two stored Travellers; a test opens the form, changes it, and
 * saves or cancels. Writes and portrait decoding finish later, so settle() or land() has to stand
 * between such an action and the check of its result. The accessors look the screen, the form and
 * the universe up afresh on each call, because the pane's content is replaced as a test goes on.
 */
#include "ui/travellers/TravellerEditingView.h"

#include "support/AppTestBase.h"

#include "core/travellers/AssociateGenerator.h"
#include "core/travellers/Traveller.h"
#include "core/universe/UniverseFile.h"
#include "core/universe/UniverseManager.h"
#include "core/universe/UniverseStorage.h"
#include "core/util/RandomSource.h"
#include "core/util/TextServices.h"
#include "ui/app/ControlView.h"
#include "ui/app/NumberStepper.h"
#include "ui/app/SaveMessageLabel.h"
#include "ui/app/StoredRecordNotice.h"
#include "ui/app/WholeNumberField.h"
#include "ui/travellers/TravellerDetailView.h"
#include "ui/travellers/TravellerFormRowList.h"
#include "ui/travellers/TravellerPortraitControl.h"
#include "ui/travellers/TravellerRowSection.h"
#include "ui/travellers/TravellersView.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <limits>
#include <set>
#include <string>
#include <vector>

namespace orv {
namespace {

using List = TravellerForm::List;
using Stepper = TravellerForm::Stepper;

// Triggers the entry of `menu` with that text, as the user picks it.
bool trigger(QMenu* menu, const QString& text) {
    // The menu is not popped up here, so the signal is sent by hand; whatever is connected to it
    // runs before the entries are searched.
    Q_EMIT menu->aboutToShow();
    for (QAction* action : menu->actions()) {
        // A hidden or disabled entry counts as absent, because a user could not pick it. The false
        // returned then fails the caller's assertion.
        if (action->text() == text && action->isVisible() && action->isEnabled()) {
            action->trigger();
            return true;
        }
    }
    return false;
}

// Lists the entries in menu order as they stand, without sending aboutToShow. Disabled entries are
// included, hidden ones are not.
std::vector<QString> visibleEntries(QMenu* menu) {
    std::vector<QString> out;
    for (QAction* action : menu->actions())
        if (action->isVisible())
            out.push_back(action->text());
    return out;
}

// The Travellers screen of the application with two Travellers, one with a portrait.
struct TravellerEditorFixture : testing::AppTestBase {
    TravellerEditorFixture() : AppTestBase("orv-ui-traveller-editor") {}

    // Built once per test, so the random ids stay the same and can be compared after a save. Some
    // values are there to show a change: currentSTR 5 is below str 9, and the first skill has a
    // description, both of which a save after an edit is expected to alter.
    Traveller jamison = [] {
        Traveller t;
        t.name = "Jamison";
        t.pictureName = "FACE.png";
        t.str = 9;
        t.currentSTR = 5;
        t.skills = {{Uuid::random(), "Pilot", "Spacecraft", 2, "Flew couriers"}, {Uuid::random(), "Admin", "", 1, ""}};
        t.weapons = {{Uuid::random(), "Snub Pistol", "Zero-G", "3D-3"}};
        t.training = {Uuid::random(), "Engineer", "M-Drive", 1, "Half-way"};
        return t;
    }();

    void SetUp() override {
        // Set before the application starts, so that texts such as "1,200" do not depend on the
        // machine's language.
        TextServices::setLocale("en_US");
        QImage face(300, 200, QImage::Format_RGB32);
        face.fill(Qt::darkCyan);
        // QImage::save() does not create folders, so this one must exist first. FACE.png goes
        // where Jamison's picture is looked up; chosen.png lies outside that folder, for the file
        // dialog to pick.
        std::filesystem::create_directories(portraits());
        ASSERT_TRUE(face.save(QString::fromStdString((portraits() / "FACE.png").string())));
        ASSERT_TRUE(face.save(QString::fromStdString((root / "chosen.png").string())));
        ASSERT_NO_FATAL_FAILURE(startApp());
        Traveller other;
        other.name = "Orin";
        other.npc = true;
        // Needs the started application, whose universe this is. The counts the tests expect start
        // from these two: 3 after a creation, still 2 after an edit.
        universe().setTravellers({jamison, other}, SaveMode::now);
        settle();
        main->controlView()->model().select(Destination::of(Destination::Kind::travellers));
        main->resize(1300, 900);
        main->show();
        main->activateWindow();
        // Without an active window QApplication::focusWidget() is null, and the tests that follow
        // the keyboard could not work.
        ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    }
    std::filesystem::path portraits() const { return root / "docs" / "TravellerPortraits"; }
    VelmariUniverse& universe() { return *app->context().manager->current(); }
    TravellersView* screen() { return qobject_cast<TravellersView*>(main->controlView()->detailScreen()); }
    // Null while the pane holds something else, such as the detail view; the tests use that to
    // tell that the form has closed. The Travellers screen itself must be showing, as screen() is
    // dereferenced.
    TravellerEditingView* editor() { return qobject_cast<TravellerEditingView*>(screen()->paneContent()); }
    // Loads a second universe from disk, separate from the open one, so a check against it cannot
    // pass on what is merely in memory. Null if the file does not load.
    std::shared_ptr<VelmariUniverse> file() {
        auto loaded = loadUniverseFile(app->context().manager->storage()->universeFileURL(universe().id()));
        return loaded ? loaded.value() : nullptr;
    }
    // The Traveller with that id as the file holds it, which the test expects to be there.
    Traveller inTheFile(const Uuid& id) {
        // Keeps the loaded universe alive while `found` points into it; the Traveller is copied
        // out before it goes.
        const auto written = file();
        const Traveller* found = written ? written->find<Traveller>(id) : nullptr;
        if (!found) {
            // ASSERT macros need a void function, so the failure is recorded and the test goes on
            // with a default Traveller.
            ADD_FAILURE() << "not in the file";
            return {};
        }
        return *found;
    }
    // The Traveller with that id in the open universe, which the test expects to be there.
    Traveller stored(const Uuid& id) {
        const Traveller* found = universe().find<Traveller>(id);
        if (!found) {
            ADD_FAILURE() << "not in the universe";
            return {};
        }
        return *found;
    }
    // Runs the writes and delivers their outcomes, then removes the panes that went.
    void land() {
        settle();
        // Widgets given to deleteLater() wait for this event, which processEvents() called from a
        // test does not deliver. A reference to a form taken before land() may therefore dangle
        // after it, unless the test first checks that the form stayed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void type(QLineEdit* field, const QString& text) {
        ASSERT_NE(field, nullptr);
        field->setFocus();
        // The selection makes the first key replace the old text. An empty `text` presses no key
        // and leaves the field as it was, so add() with "" counts on the section having emptied
        // its fields after the previous row.
        field->selectAll();
        QTest::keyClicks(field, text);
    }
    // Types into a number field and commits it, as Return does.
    void typeNumber(QLineEdit* field, const QString& text) {
        type(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }
    void step(NumberStepper* stepper, int times, Qt::Key key = Qt::Key_Up) {
        // One key press per step, so the stepper's own limits apply: 20 presses on STR end at 15.
        for (int i = 0; i < times; ++i)
            QTest::keyClick(stepper, key);
    }
    // Fills a list's editor (texts in order, the number for its number or stepper field) and adds.
    void add(List list, std::vector<QString> texts, int number = 0) {
        TravellerRowSection* section = editor()->section(list);
        std::size_t text = 0;
        for (std::size_t f = 0; f < section->fieldCount(); ++f) {
            // The kind of control decides what it gets: a stepper is stepped from its present
            // value, a number field gets `number`, and the rest take the next text.
            // WholeNumberField is itself a QLineEdit, so it has to be tested before the fallback,
            // or it would use up a text.
            QWidget* control = section->field(f);
            if (auto* stepper = qobject_cast<NumberStepper*>(control))
                step(stepper, std::abs(number), number < 0 ? Qt::Key_Down : Qt::Key_Up);
            else if (auto* numberField = qobject_cast<WholeNumberField*>(control))
                typeNumber(numberField, QString::number(number));
            else
                type(qobject_cast<QLineEdit*>(control), texts.at(text++));
        }
        // A click on a disabled button does nothing; checking first reports the refused row here
        // and not later as a missing one.
        ASSERT_TRUE(section->saveButton()->isEnabled());
        QTest::mouseClick(section->saveButton(), Qt::LeftButton);
    }
    // Goes the user's way: select the Traveller, then press Edit in its detail view. A failed
    // assertion leaves just this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop as
    // well.
    void openEditorOf(const Uuid& id) {
        screen()->session().select(TravellerSelection::existing(id));
        ASSERT_NE(screen()->detailView(), nullptr);
        QTest::mouseClick(screen()->detailView()->editButton(), Qt::LeftButton);
        land();
        ASSERT_NE(editor(), nullptr);
    }
};

TEST_F(TravellerEditorFixture, NewWithEverySectionFilledCreatesTheTraveller) {
    QTest::mouseClick(screen()->newButton(), Qt::LeftButton);
    ASSERT_NE(editor(), nullptr);
    // Usable up to the click on Create Traveller. After that the pane shows the new Traveller's
    // details, and the checks read the stored record instead.
    TravellerEditingView& form = *editor();
    EXPECT_EQ(form.titleLabel()->text(), "Traveller Creation");
    EXPECT_EQ(form.saveButton()->text(), "Create Traveller");
    EXPECT_FALSE(form.saveButton()->isEnabled());
    EXPECT_EQ(form.cancelButton(), nullptr) << "New has no Cancel";
    EXPECT_FALSE(form.portrait()->showsPicture());
    EXPECT_EQ(visibleEntries(form.portrait()->menu()), (std::vector<QString>{"Choose Picture\u2026"}));
    EXPECT_FALSE(form.npcRow()->isVisible());
    EXPECT_EQ(form.stepperLabel(Stepper::age)->text(), "Age: 18");
    EXPECT_EQ(form.stepperLabel(Stepper::psi)->text(), "PSI: 0");
    EXPECT_TRUE(form.section(List::skills)->emptyText()->isVisible());
    EXPECT_EQ(form.section(List::skills)->emptyText()->text(), "No skills");

    // Identity and picture.
    type(form.textField("Name"), "Ana Vance");
    EXPECT_TRUE(form.saveButton()->isEnabled());
    type(form.textField("Title"), "Scout");
    type(form.textField("Species"), "Aslan");
    type(form.textField("Gender"), "Female");
    step(form.stepper(Stepper::age), 3);
    EXPECT_EQ(form.stepperLabel(Stepper::age)->text(), "Age: 21");
    form.switchNamed("TAS Membership")->click();
    step(form.stepper(Stepper::navalRank), 9);
    EXPECT_EQ(form.stepperLabel(Stepper::navalRank)->text(), "Naval Rank: 6") << "the stepper stops at 6";
    step(form.stepper(Stepper::scoutRank), 1);
    form.switchNamed("NPC")->click();
    EXPECT_TRUE(form.npcRow()->isVisible());
    // The typed group separator is accepted: the created Traveller is expected to have a salary of
    // -1500.
    typeNumber(form.numberField("Salary"), "-1,500");
    type(form.textField("Location (system)"), "Regina");
    type(form.textField("Adventure"), "Crew member");
    // The answer is set before the menu entry is triggered, because the file dialog is asked
    // during the trigger.
    dialogs.choosePath(root / "chosen.png");
    ASSERT_TRUE(trigger(form.portrait()->menu(), "Choose Picture\u2026"));
    // The stored name is not known beforehand, so it is kept to compare with the created Traveller
    // and to find the file among the portraits at the end.
    const std::string picture = form.form().fields.pictureName;
    EXPECT_TRUE(picture.ends_with(".png"));
    settle();  // the portrait decodes on a worker
    EXPECT_TRUE(form.portrait()->showsPicture());
    EXPECT_EQ(visibleEntries(form.portrait()->menu()),
              (std::vector<QString>{"Choose Picture\u2026", "Remove Picture"}));

    // Characteristics.
    step(form.stepper(Stepper::str), 20);
    EXPECT_EQ(form.stepperLabel(Stepper::str)->text(), "STR: 15") << "the stepper stops at 15";
    // Two steps down are expected to give 5 in the created Traveller, so DEX starts at 7.
    step(form.stepper(Stepper::dex), 2, Qt::Key_Down);
    step(form.stepper(Stepper::psi), 4);

    // The six lists.
    add(List::skills, {"Pilot", "Spacecraft"}, 2);
    // A negative number makes add() press Down: three presses from 0 give -3. With no group the
    // row reads "Carouse -3", without brackets.
    add(List::skills, {"Carouse", ""}, -3);
    add(List::weapons, {"Snub Pistol", "Zero-G", "3D-3"});
    add(List::armour, {"Vacc Suit", "TL12", "+8"});
    add(List::equipment, {"Hand Computer", "Computer/1"}, 1500);
    add(List::augments, {"Neural Comm", "Comms"}, 0);
    add(List::resources, {"Favour owed"}, -2);
    EXPECT_FALSE(form.section(List::skills)->emptyText()->isVisible());
    EXPECT_EQ(form.section(List::skills)->list()->model()->rowCount(), 2);
    EXPECT_EQ(form.section(List::skills)->list()->model()->index(0, 0).data().toString(), "Pilot (Spacecraft) 2");
    EXPECT_EQ(form.section(List::skills)->list()->model()->index(1, 0).data().toString(), "Carouse -3");

    // Finances: negative and the largest amount as typed; text that does not read keeps the value.
    typeNumber(form.numberField("Cash"), "-250");
    // The largest 64-bit signed value, which a detour through a 32-bit integer or a double would
    // not keep exactly.
    typeNumber(form.numberField("Bank"), "9223372036854775807");
    EXPECT_EQ(form.numberField("Bank")->text(), "9,223,372,036,854,775,807");
    typeNumber(form.numberField("Debt"), "1200");
    typeNumber(form.numberField("Debt"), "abc");
    EXPECT_EQ(form.numberField("Debt")->text(), "1,200");
    typeNumber(form.numberField("Pension"), "2000");
    typeNumber(form.numberField("Monthly Payment"), "300");
    type(form.numberField("Living Expenses"), "450");  // typed, not committed: the save takes it

    // Training and notes, with an ally rolled by scripted dice.
    type(form.textField("Skill in training"), "Astrogation");
    // One press more than the 8 weeks at which the stepper is expected to stop.
    step(form.stepper(Stepper::weeks), 9);
    EXPECT_EQ(form.stepperLabel(Stepper::weeks)->text(), "Weeks: 8");
    step(form.stepper(Stepper::studyPeriod), 2);
    form.notesEditor()->setFocus();
    QTest::keyClicks(form.notesEditor(), "Owes Marc a favour.");
    // An ally of affinity 3, power and influence 0, no special characteristic.
    const std::initializer_list<std::int64_t> allyDice{1, 6, 1, 1, 1, 1, 1, 6};
    std::string ally;
    {
        // The generator is not handed this object; the script takes effect while it lives. Calling
        // the generator directly gives the text that the button should insert. The scope ends this
        // script before the same dice are set up again for the button.
        ScriptedRandom expected;
        expected.ints(allyDice);
        ally = AssociateGenerator::generateAssociates(AssociateRelationship::ally).at(0).associateSummary();
    }
    {
        ScriptedRandom dice;
        dice.ints(allyDice);
        QTest::mouseClick(form.associateButton(AssociateRelationship::ally), Qt::LeftButton);
        // The button must use exactly the eight scripted values; a leftover would mean that it
        // rolled in another way than the direct call.
        EXPECT_EQ(dice.remainingInts(), 0u);
    }
    EXPECT_EQ(form.form().fields.notes, "Owes Marc a favour.\n\u00A0  \n" + ally)
        << "the no-break spaces of Markdown's blank line stay";
    // Typing goes on without moving the cursor, so this also shows that the cursor stands after
    // the inserted ally.
    QTest::keyClicks(form.notesEditor(), " More.");
    EXPECT_EQ(form.form().fields.notes, "Owes Marc a favour.\n\u00A0  \n" + ally + " More.");

    QTest::mouseClick(form.saveButton(), Qt::LeftButton);
    land();
    ASSERT_EQ(universe().travellers().size(), 3u);
    // A new Traveller is expected at the end of the list, behind the two from SetUp().
    const Traveller created = universe().travellers().back();
    EXPECT_EQ(screen()->session().selection(), TravellerSelection::existing(created.id)) << "selected";
    EXPECT_NE(screen()->detailView(), nullptr);
    EXPECT_EQ(created.name, "Ana Vance");
    EXPECT_EQ(created.species, "Aslan");
    EXPECT_EQ(created.age, 21);
    EXPECT_TRUE(created.tasMembership);
    EXPECT_EQ(created.navalRank, 6);
    EXPECT_EQ(created.scoutRank, 1);
    EXPECT_TRUE(created.npc);
    EXPECT_EQ(created.salary, -1500);
    EXPECT_EQ(created.adventure, "Crew member");
    EXPECT_EQ(created.pictureName, picture);
    EXPECT_EQ(created.str, 15);
    // Nothing in the form was set for the current value; a new Traveller starts with it equal to
    // STR.
    EXPECT_EQ(created.currentSTR, 15);
    EXPECT_EQ(created.dex, 5);
    EXPECT_EQ(created.psi, 4);
    ASSERT_EQ(created.skills.size(), 2u);
    EXPECT_EQ(created.skills[1].rank, -3);
    EXPECT_EQ(created.weapons.at(0).damage, "3D-3");
    EXPECT_EQ(created.armour.at(0).protection, "+8");
    EXPECT_EQ(created.equipment.at(0).price, 1500);
    EXPECT_EQ(created.augments.at(0).effect, "Comms");
    EXPECT_EQ(created.resources.at(0).value, -2);
    EXPECT_EQ(created.cash, -250);
    EXPECT_EQ(created.bank, std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(created.debt, 1200);
    EXPECT_EQ(created.pension, 2000);
    EXPECT_EQ(created.monthlyPayment, 300);
    EXPECT_EQ(created.livingExpenses, 450);
    EXPECT_EQ(created.training.name, "Astrogation");
    EXPECT_EQ(created.weeks, 8);
    EXPECT_EQ(created.studyPeriod, 2);
    EXPECT_EQ(created.notes, "Owes Marc a favour.\n\u00A0  \n" + ally + " More.");
    // Comparing whole records also covers the fields not checked one by one above.
    EXPECT_EQ(inTheFile(created.id), created) << "in the file read back";
    EXPECT_TRUE(std::filesystem::exists(portraits() / picture));
}

TEST_F(TravellerEditorFixture, EditASkillAndAWeaponThenSaveChanges) {
    ASSERT_NO_FATAL_FAILURE(openEditorOf(jamison.id));
    TravellerEditingView& form = *editor();
    EXPECT_EQ(form.titleLabel()->text(), "Edit Traveller");
    EXPECT_EQ(form.saveButton()->text(), "Save Changes");
    ASSERT_NE(form.cancelButton(), nullptr);
    settle();
    EXPECT_TRUE(form.portrait()->showsPicture());

    // A click on the first skill loads it; "Update" keeps its place and id.
    TravellerRowSection* skills = form.section(List::skills);
    TravellerFormRowList* rows = skills->list();
    // Item views receive mouse events on their viewport, and visualRect() is given in its
    // coordinates, so the click goes there and not to the list widget.
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, rows->visualRect(rows->model()->index(0, 0)).center());
    EXPECT_EQ(skills->saveButton()->text(), "Update");
    EXPECT_TRUE(skills->cancelButton()->isVisible());
    EXPECT_EQ(qobject_cast<QLineEdit*>(skills->field(0))->text(), "Pilot");
    EXPECT_EQ(skills->stepperLabel()->text(), "Rank: 2");
    // Field 2 is the rank stepper, after name and group: one press takes the loaded 2 to 3.
    step(qobject_cast<NumberStepper*>(skills->field(2)), 1);
    QTest::mouseClick(skills->saveButton(), Qt::LeftButton);
    EXPECT_EQ(skills->saveButton()->text(), "Add");
    EXPECT_FALSE(skills->cancelButton()->isVisible());
    EXPECT_EQ(rows->model()->index(0, 0).data().toString(), "Pilot (Spacecraft) 3");

    // The weapon's row menu: "Edit", then a new damage.
    TravellerRowSection* weapons = form.section(List::weapons);
    ASSERT_TRUE(trigger(weapons->list()->menuFor(0), "Edit"));
    type(qobject_cast<QLineEdit*>(weapons->field(2)), "3D");
    QTest::mouseClick(weapons->saveButton(), Qt::LeftButton);

    // Until this click the changed rows exist in the form alone; "Update" does not write to the
    // universe.
    QTest::mouseClick(form.saveButton(), Qt::LeftButton);
    land();
    EXPECT_EQ(editor(), nullptr) << "back to the detail view";
    EXPECT_NE(screen()->detailView(), nullptr);
    const Traveller saved = stored(jamison.id);
    // An unchanged id shows that the row was edited in place and not replaced by a new one.
    EXPECT_EQ(saved.skills.at(0).id, jamison.skills[0].id);
    EXPECT_EQ(saved.skills.at(0).rank, 3);
    EXPECT_EQ(saved.skills.at(0).description, "") << "Update empties the description";
    EXPECT_EQ(saved.weapons.at(0).id, jamison.weapons[0].id);
    EXPECT_EQ(saved.weapons.at(0).damage, "3D");
    // It was 5 before the edit: saving the form sets the current value to the full STR of 9.
    EXPECT_EQ(saved.currentSTR, 9);
    EXPECT_EQ(saved.training.id, jamison.training.id);
    EXPECT_EQ(inTheFile(jamison.id), saved);
    EXPECT_EQ(universe().travellers().size(), 2u);
}

TEST_F(TravellerEditorFixture, ASaveThatCannotBeWrittenShowsWhyAndKeepsTheForm) {
    ASSERT_NO_FATAL_FAILURE(openEditorOf(jamison.id));
    TravellerEditingView& form = *editor();
    const auto folder = app->context().manager->storage()->universesFolder();
    // A plain file at the folder's path makes the write fail. With the folder merely removed, the
    // save could create it again and succeed.
    std::filesystem::remove_all(folder);
    testing::TempFolder::write(folder, "not a folder");
    type(form.textField("Title"), "Unwritten");
    QTest::mouseClick(form.saveButton(), Qt::LeftButton);
    land();
    // The address is compared before `form` is used again, which proves that the reference is
    // still good and that the typed text was not carried into a rebuilt form.
    ASSERT_EQ(editor(), &form) << "the form stays";
    EXPECT_FALSE(form.saveMessage()->text().isEmpty());
    EXPECT_EQ(form.textField("Title")->text(), "Unwritten");
    // Clears the way without putting the folder back, so the second save has to create it. The
    // title is not typed again: it must come from the form that stayed.
    std::filesystem::remove(folder);
    QTest::mouseClick(form.saveButton(), Qt::LeftButton);
    land();
    EXPECT_EQ(editor(), nullptr);
    EXPECT_EQ(inTheFile(jamison.id).title, "Unwritten");
    EXPECT_EQ(universe().travellers().size(), 2u);
}

TEST_F(TravellerEditorFixture, TheFormTellsOfAChangeElsewhereAndReloads) {
    ASSERT_NO_FATAL_FAILURE(openEditorOf(jamison.id));
    TravellerEditingView& form = *editor();
    EXPECT_FALSE(form.notice()->isVisible());
    // Changes the universe directly, past the open form. The notice is expected at once, with no
    // settle() between, so the form must hear of the change during this call.
    universe().edit<Traveller>(jamison.id, [](Traveller& t) { t.notes = "From the campaign."; }, SaveMode::now);
    EXPECT_TRUE(form.notice()->isVisible());
    EXPECT_TRUE(form.notice()->reloadButton()->isVisible());
    QTest::mouseClick(form.notice()->reloadButton(), Qt::LeftButton);
    EXPECT_FALSE(form.notice()->isVisible());
    EXPECT_EQ(form.notesEditor()->toPlainText(), "From the campaign.");
}

TEST_F(TravellerEditorFixture, AMissingPortraitShowsThePlaceholderAndCanBeRemoved) {
    std::filesystem::remove(portraits() / "FACE.png");
    ASSERT_NO_FATAL_FAILURE(openEditorOf(jamison.id));
    TravellerEditingView& form = *editor();
    // Gives the portrait's loading time to finish; without it the check below could pass merely
    // because nothing had arrived yet.
    settle();
    EXPECT_FALSE(form.portrait()->showsPicture());
    // "Remove Picture" is offered although no image is shown, so the entry depends on the stored
    // name and not on a readable file.
    ASSERT_TRUE(trigger(form.portrait()->menu(), "Remove Picture"));
    EXPECT_EQ(visibleEntries(form.portrait()->menu()), (std::vector<QString>{"Choose Picture\u2026"}));
    // No path stands for a file dialog that the user cancelled.
    dialogs.choosePath(std::nullopt);
    ASSERT_TRUE(trigger(form.portrait()->menu(), "Choose Picture\u2026"));
    EXPECT_EQ(form.form().fields.pictureName, "") << "a cancelled panel changes nothing";
    QTest::mouseClick(form.cancelButton(), Qt::LeftButton);
    land();
    EXPECT_EQ(stored(jamison.id).pictureName, "FACE.png") << "Cancel saves nothing";
}

// The walk a referee makes without a mouse, in the smallest and a large window, on a Traveller
// with a long name and long lists.
TEST_F(TravellerEditorFixture, TheKeyboardWalksTheFormInSmallAndLargeWindows) {
    // Keeps Jamison's id and two skills, then adds 150 more, which makes 152; the last is "Skill
    // 149" with rank 149 % 7 = 2.
    Traveller big = jamison;
    big.name = "Dr. Hortensia Vandermolen-Okonkwo " + std::string(200, 'x');
    for (int i = 0; i < 150; ++i) {
        big.skills.push_back({Uuid::random(), "Skill " + std::to_string(i) + std::string(80, 's'), "", i % 7, ""});
        big.equipment.push_back({Uuid::random(), "Item " + std::to_string(i), "Does things", i * 100});
    }
    universe().setTravellers({big}, SaveMode::now);
    settle();
    // Both passes work on the same stored Traveller. Each ends with Cancel, so the second starts
    // from the same 152 skills.
    for (const QSize size : {QSize(900, 600), QSize(1600, 1000)}) {
        SCOPED_TRACE(size.width());
        main->resize(size);
        main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main));
        ASSERT_NO_FATAL_FAILURE(openEditorOf(big.id));
        TravellerEditingView& form = *editor();
        QApplication::processEvents();
        QLineEdit* name = form.textField("Name");
        EXPECT_EQ(QApplication::focusWidget(), name) << "the form starts in the name";
        EXPECT_EQ(name->cursorPosition(), 0) << "a long name shows its beginning";

        // Tab reaches every section and the save button, each control scrolled into view.
        std::set<QWidget*> reached;
        QWidget* focus = name;
        // The limit of 80 ends the walk if Tab goes round in a circle without meeting the save
        // button; the check after the loop then fails.
        for (int i = 0; i < 80 && focus != form.saveButton(); ++i) {
            QTest::keyClick(focus, Qt::Key_Tab);
            focus = QApplication::focusWidget();
            ASSERT_NE(focus, nullptr);
            ASSERT_TRUE(form.isAncestorOf(focus)) << "Tab left the form";
            reached.insert(focus);
            // The control's rectangle is moved into viewport coordinates. Overlapping is enough,
            // so a control need not fit into the window whole.
            const QRect inViewport(focus->mapTo(form.viewport(), QPoint(0, 0)), focus->size());
            EXPECT_TRUE(form.viewport()->rect().intersects(inViewport)) << "not scrolled into view";
        }
        EXPECT_EQ(focus, form.saveButton());
        for (TravellerForm::List list : TravellerForm::kLists)
            EXPECT_TRUE(reached.contains(form.section(list)->field(0))) << static_cast<int>(list);
        EXPECT_TRUE(reached.contains(form.section(List::skills)->list()));
        EXPECT_TRUE(reached.contains(form.notesEditor()));
        // Where the pane is narrower than a list's editor row the page scrolls sideways, as the
        // detail view does; wider, nothing sticks out.
        if (size.width() >= 1600) {
            EXPECT_EQ(form.horizontalScrollBar()->maximum(), 0) << "nothing sticks out sideways";
        }

        // Into the skills: Down to the second, Return loads it and gives the keyboard to its name.
        TravellerFormRowList* skills = form.section(List::skills)->list();
        skills->setFocus(Qt::TabFocusReason);
        // End goes to the last row, "Skill 149", so the list has to scroll far beyond what it
        // shows at first.
        QTest::keyClick(skills, Qt::Key_End);
        QTest::keyClick(skills, Qt::Key_Return);
        QLineEdit* skillName = qobject_cast<QLineEdit*>(form.section(List::skills)->field(0));
        EXPECT_EQ(QApplication::focusWidget(), skillName);
        EXPECT_TRUE(skillName->text().startsWith("Skill 149"));
        // Puts the cursor behind the loaded name and drops any selection, so that the typed text
        // is appended and does not replace it.
        QTest::keyClick(skillName, Qt::Key_End);
        QTest::keyClicks(skillName, " (kept)");
        QTest::keyClick(skillName, Qt::Key_Return);  // adds nothing
        // Return in the name field leaves the row still being edited; the change reaches the list
        // when the button is pressed below.
        EXPECT_EQ(form.section(List::skills)->saveButton()->text(), "Update");
        QWidget* update = form.section(List::skills)->saveButton();
        update->setFocus(Qt::TabFocusReason);
        QTest::keyClick(update, Qt::Key_Space);
        const int last = skills->model()->rowCount() - 1;
        // The name ends in a run of "s", then comes the typed " (kept)", and with no group the
        // rank 2 follows directly.
        EXPECT_TRUE(skills->model()->index(last, 0).data().toString().endsWith("s (kept) 2"))
            << skills->model()->index(last, 0).data().toString().toStdString();

        // The row menu from the keyboard (the Menu key's event): Delete the current row.
        skills->setFocus(Qt::TabFocusReason);
        QTest::keyClick(skills, Qt::Key_Home);
        QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(), skills->mapToGlobal(QPoint()));
        // Delivered synchronously. The list must open its menu without blocking, or the test would
        // not get to the next line to find it.
        QApplication::sendEvent(skills, &menuKey);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(visibleEntries(menu), (std::vector<QString>{"Edit", "Delete"}));
        ASSERT_TRUE(trigger(menu, "Delete"));
        // Triggering the action directly does not close the popup, which would otherwise keep
        // taking the keyboard from the steps that follow.
        menu->close();
        // 152 skills less the deleted "Pilot" leave 151, and "Admin" moves to the front.
        EXPECT_EQ(form.form().fields.skills.size(), big.skills.size() - 1);
        EXPECT_EQ(form.form().fields.skills.front().name, "Admin");

        // Cancel by keyboard: nothing saved.
        form.cancelButton()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(form.cancelButton(), Qt::Key_Space);
        land();
        // Neither the deletion nor the renaming reached the universe.
        EXPECT_EQ(stored(big.id).skills.size(), big.skills.size());
    }
}

}  // namespace
}  // namespace orv
