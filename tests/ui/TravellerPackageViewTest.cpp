/*
 * Drives the package screen as a user would, by clicks, key presses and picker signals, and checks
 * what the widgets show, what the session has recorded and which Traveller ends up in the
 * universe. Host plays the surrounding screen: given callbacks, it notes the outcome and takes the
 * package screen away; without them the screen stays. PackageScreen starts the application for a
 * test and opens the host with a scripted age. Dice rolled later need a ScriptedRandom of their
 * own, set up before the action that rolls them. Tests that create through the callbacks also
 * compare the Traveller in memory with the one read back from the universe's file.
 */
#include "ui/travellers/TravellerPackageView.h"

#include "core/universe/UniverseFile.h"
#include "core/universe/UniverseManager.h"
#include "core/universe/UniverseStorage.h"
#include "core/util/RandomSource.h"
#include "core/util/TextServices.h"
#include "support/AppTestBase.h"
#include "ui/app/WholeNumberField.h"
#include "ui/travellers/CharacteristicCell.h"
#include "ui/travellers/PackageFinishingSection.h"
#include "ui/travellers/PackagePictureButton.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QVBoxLayout>

#include <memory>
#include <optional>

namespace orv {
namespace {

using namespace packages;

// What the Travellers screen does with the package screen: shows it in a scroll area, and on a
// creation selects the new Traveller in its place; on "Cancel" shows nothing selected.
class Host : public QWidget {
public:
    Host(AppContext& context, bool callbacks) : context_(context), callbacks_(callbacks) {
        auto* layout = new QVBoxLayout(this);
        scroll_ = new QScrollArea;
        scroll_->setWidgetResizable(true);
        layout->addWidget(scroll_);
        resize(900, 700);
        openPackages();
    }
    // Without callbacks both std::function objects stay empty, so the screen is told that nobody
    // is listening and has to handle a creation or a cancel by itself.
    void openPackages() {
        std::function<void(const Traveller&)> onSave;
        std::function<void()> onCancel;
        if (callbacks_) {
            onSave = [this](const Traveller& t) { leave(t.id); };
            onCancel = [this] { leave(std::nullopt); };
        }
        view_ = new TravellerPackageView(context_, onSave, onCancel);
        // The scroll area takes ownership of the view here; view_ merely observes it and must be
        // cleared when the view goes.
        scroll_->setWidget(view_);
    }
    TravellerPackageView* view() const { return view_; }
    // Empty both before the user leaves and after a cancel, so it has to be read together with
    // `left` to tell the two apart.
    std::optional<Uuid> selected;
    bool left = false;

private:
    void leave(std::optional<Uuid> id) {
        selected = id;
        left = true;
        // takeWidget() hands ownership back, so the deletion has to be arranged here or the screen
        // would leak. References obtained from open() must not be used once the deferred deletion
        // has run.
        scroll_->takeWidget()->deleteLater();  // the screen's slot is still running
        view_ = nullptr;
    }
    AppContext& context_;
    bool callbacks_;
    QScrollArea* scroll_;
    TravellerPackageView* view_ = nullptr;
};

struct PackageScreen : testing::AppTestBase {
    PackageScreen() : AppTestBase("orv-ui-packages") {}
    void SetUp() override {
        // The tests compare literal texts, such as "Cr40,000" in the notes, so the locale is
        // pinned before the application starts.
        TextServices::setLocale("en_US");
        // A fatal assertion inside a helper leaves just that helper; the wrapper makes SetUp()
        // stop as well.
        ASSERT_NO_FATAL_FAILURE(startApp());
    }
    void TearDown() override {
        // The host keeps a reference to the application's context, so it goes before the base
        // class tears the application down.
        host.reset();
        AppTestBase::TearDown();
    }
    // The host and its screen, the age rolled from 5, 5 and 5 (37).
    TravellerPackageView& open(bool callbacks = true) {
        // The script must be in place before the Host builds its screen. It ends with this method,
        // so it cannot feed rolls made later in a test.
        ScriptedRandom age;
        age.ints({5, 5, 5});
        host = std::make_unique<Host>(app->context(), callbacks);
        host->show();
        host->activateWindow();
        // Keyboard focus is dependable only in an active window. EXPECT is used because a fatal
        // assertion cannot return from a method that has a result.
        EXPECT_TRUE(QTest::qWaitForWindowActive(host.get()));
        return *host->view();
    }
    VelmariUniverse& universe() { return *app->context().manager->current(); }
    static QWidget* focused() { return QApplication::focusWidget(); }
    // The key goes to whatever holds the focus at that moment, so a wrong tab order shows up as a
    // key reaching the wrong widget. Something must have the focus.
    static void press(int key) { QTest::keyClick(focused(), static_cast<Qt::Key>(key)); }
    // Tabs forward until `target` has the keyboard; false when it never does.
    static bool tabTo(QWidget* target) {
        // Tab order is a ring, so a target that cannot be reached would keep the loop going for
        // good; 120 steps is the limit. A target already focused costs no key press.
        for (int i = 0; i < 120 && focused() != target; ++i)
            press(Qt::Key_Tab);
        return focused() == target;
    }
    // Reads the saved file instead of the universe in memory. An unreadable file and an absent
    // Traveller both give nullopt, so a comparison with the made Traveller fails instead of
    // crashing.
    static std::optional<Traveller> fromFile(VelmariUniverse& u, const Uuid& id) {
        const auto loaded = loadUniverseFile(u.storage()->universeFileURL(u.id()));
        if (!loaded)
            return std::nullopt;
        const Traveller* t = loaded.value()->find<Traveller>(id);
        // Returned by value, so the result does not depend on the loaded universe, which ends with
        // this call.
        return t ? std::optional(*t) : std::nullopt;
    }
    std::unique_ptr<Host> host;
};

TEST_F(PackageScreen, AFreshScreen) {
    TravellerPackageView& view = open();
    for (Characteristic c : kCharacteristics) {
        EXPECT_EQ(view.cell(c)->field()->text(), "7");
        // The final value remains a dash until both a background and a career are chosen.
        EXPECT_EQ(view.cell(c)->finalValueText(), "\u2014");
        EXPECT_FALSE(view.cell(c)->boonBox()->isChecked());
    }
    for (Background b : allBackgrounds())
        EXPECT_FALSE(view.picture(b)->isChecked());
    EXPECT_EQ(view.summaryTexts(), QStringList{"Select both a background and a career package"});
    PackageFinishingSection* finishing = view.finishing();
    EXPECT_FALSE(finishing->finishPicker()->isVisible());
    EXPECT_EQ(finishing->pairPicker()->currentText(), "None");
    EXPECT_EQ(finishing->benefitPicker()->currentText(), "None");
    EXPECT_TRUE(finishing->cancelButton()->isVisible());
    EXPECT_FALSE(finishing->createButton()->isVisible());
    EXPECT_EQ(view.session().choices().age, 37);
}

TEST_F(PackageScreen, CardsTheFinishChoicesAndCreateThroughTheButton) {
    TravellerPackageView& view = open();
    view.picture(Background::belter)->click();
    EXPECT_EQ(view.cell(Characteristic::str)->finalValueText(), "\u2014");  // a career still missing
    view.picture(Career::agent)->click();
    // The starting 7 with the belter's STR-1 gives 6.
    EXPECT_EQ(view.cell(Characteristic::str)->finalValueText(), "6");
    view.picture(Background::belter)->click();  // again: still chosen
    EXPECT_TRUE(view.picture(Background::belter)->isChecked());
    EXPECT_EQ(view.summaryTexts().size(), 4);

    PackageFinishingSection* finishing = view.finishing();
    ASSERT_TRUE(finishing->finishPicker()->isVisible());
    finishing->finishPicker()->setCurrentIndex(2);  // the user's pick, as activated() tells it
    Q_EMIT finishing->finishPicker()->activated(2);
    ASSERT_EQ(finishing->bumpBoxes().size(), 10u);  // the agent's skills at 0 or 1
    // Three bumps is the limit: once they are taken, an unticked box is disabled while the ticked
    // ones stay enabled, so a choice can still be undone.
    for (int i = 0; i < 3; ++i)
        finishing->bumpBoxes()[static_cast<std::size_t>(i)]->click();
    EXPECT_FALSE(finishing->bumpBoxes()[3]->isEnabled());
    EXPECT_TRUE(finishing->bumpBoxes()[0]->isEnabled());
    finishing->bumpBoxes()[3]->click();  // disabled: nothing
    EXPECT_EQ(view.session().choices().bumpedCareerSkillKeys.size(), 3u);
    // Unticking one leaves two bumps. The Create button still appears below, so using all three is
    // not a condition for creating.
    finishing->bumpBoxes()[0]->click();
    EXPECT_TRUE(finishing->bumpBoxes()[3]->isEnabled());

    // Sends the signal without moving the picker. That currentIndex() is 1 further down shows that
    // the screen sets the picker from its own choices.
    Q_EMIT finishing->pairPicker()->activated(1);
    EXPECT_FALSE(finishing->createButton()->isVisible());
    Q_EMIT finishing->benefitPicker()->activated(6);  // SOC+1
    // The button needs the finish option, the pair and the benefit together; the benefit was the
    // last one missing.
    ASSERT_TRUE(finishing->createButton()->isVisible());
    EXPECT_EQ(view.cell(Characteristic::soc)->finalValueText(), "8");

    // A career change clears the finish choices and hides the button again; the pair stays.
    view.picture(Career::scout)->click();
    EXPECT_FALSE(finishing->createButton()->isVisible());
    EXPECT_EQ(finishing->finishPicker()->currentText(), "None");
    EXPECT_EQ(finishing->pairPicker()->currentIndex(), 1);
    Q_EMIT finishing->finishPicker()->activated(1);  // increase one skill to level 4
    ASSERT_TRUE(finishing->skillPicker()->isVisible());
    EXPECT_EQ(finishing->skillPicker()->itemText(0), "Choose a skill");
    // findText() gives -1 when there is no match and entry 0 is the prompt, so a real skill has an
    // index above 0.
    const int pilot = finishing->skillPicker()->findText("Pilot (starship) 1");
    ASSERT_GT(pilot, 0);
    Q_EMIT finishing->skillPicker()->activated(pilot);
    // The benefit was not picked again, so it outlived the career change too; SOC below is still 7
    // + 1 = 8.
    ASSERT_TRUE(finishing->createButton()->isVisible());

    // A value typed but not committed is the one created.
    WholeNumberField* str = view.cell(Characteristic::str)->field();
    // click() on the button does not move the focus, so no focus change commits this text; the
    // creation itself has to pick it up.
    str->setText("12");
    ScriptedRandom contacts;  // the scout's three contacts, none with a characteristic
    // Eight values for each contact, 24 in all. The later check that none remain shows that
    // exactly these rolls were made.
    for (int i = 0; i < 3; ++i)
        contacts.ints({1, 1, 1, 1, 1, 1, 3, 4});
    finishing->createButton()->click();
    ASSERT_TRUE(host->left);
    ASSERT_TRUE(host->selected);
    const Traveller* made = universe().find<Traveller>(*host->selected);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->str, 11);  // 12, belter STR-1
    EXPECT_EQ(made->soc, 8);
    EXPECT_EQ(made->age, 37);
    EXPECT_EQ(contacts.remainingInts(), 0u);
    // The save need not be finished when click() returns, so the file is read after settle().
    settle();
    EXPECT_EQ(fromFile(universe(), *host->selected), *made);
}

TEST_F(PackageScreen, WithoutCallbacksCreatingAndCancellingClearTheChoices) {
    TravellerPackageView& view = open(/*callbacks=*/false);
    view.picture(Background::lowTech)->click();
    view.picture(Career::barbarian)->click();  // no contacts or allies: no dice
    PackageFinishingSection* finishing = view.finishing();
    Q_EMIT finishing->finishPicker()->activated(3);  // rank 4
    Q_EMIT finishing->pairPicker()->activated(2);
    Q_EMIT finishing->benefitPicker()->activated(1);
    view.cell(Characteristic::end)->field()->setText("14");
    finishing->createButton()->click();
    ASSERT_EQ(universe().travellers().size(), 1u);
    // One above the typed 14, so the uncommitted text was used here as well.
    EXPECT_EQ(universe().travellers()[0].end, 15);
    EXPECT_FALSE(host->left);
    EXPECT_FALSE(view.picture(Career::barbarian)->isChecked());
    EXPECT_FALSE(finishing->createButton()->isVisible());
    EXPECT_EQ(view.cell(Characteristic::end)->field()->text(), "14");  // kept for the next

    view.picture(Background::belter)->click();
    Q_EMIT finishing->pairPicker()->activated(2);
    finishing->cancelButton()->click();
    EXPECT_FALSE(view.picture(Background::belter)->isChecked());
    EXPECT_EQ(finishing->pairPicker()->currentText(), "None");
    EXPECT_EQ(universe().travellers().size(), 1u);
}

TEST_F(PackageScreen, CancelLeavesNothingSelected) {
    TravellerPackageView& view = open();
    view.picture(Background::belter)->click();
    view.finishing()->cancelButton()->click();
    // `selected` is empty from the start, so `left` is what proves that the cancel callback ran.
    EXPECT_TRUE(host->left);
    EXPECT_EQ(host->selected, std::nullopt);
    EXPECT_TRUE(universe().travellers().empty());
}

TEST_F(PackageScreen, OnlyThePictureOfACardIsAControl) {
    TravellerPackageView& view = open();
    for (QLabel* label : view.findChildren<QLabel*>()) {
        if (label->text() == "BELTER") {
            // A plain label ignores the mouse press, which then travels to its parents, so the
            // card behind the label is tried as well.
            QTest::mouseClick(label, Qt::LeftButton);
            break;
        }
    }
    EXPECT_EQ(view.session().choices().selectedBackground, std::nullopt);
    QTest::mouseClick(view.picture(Background::colonist), Qt::LeftButton);
    EXPECT_EQ(view.session().choices().selectedBackground, Background::colonist);
}

TEST_F(PackageScreen, TheWholeWalkByKeyboard) {
    TravellerPackageView& view = open();
    WholeNumberField* str = view.cell(Characteristic::str)->field();
    str->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(focused(), str);
    // The STR boon, then the roll: STR from the boon dice, the rest from 2D6.
    press(Qt::Key_Tab);
    ASSERT_EQ(focused(), view.cell(Characteristic::str)->boonBox());
    press(Qt::Key_Space);
    ScriptedRandom dice;
    // 13 values: three boon dice, of which the best two count (6 + 6 = 12, the 1 is dropped), then
    // five pairs. The last pair, 6 + 5, is the SOC of 11.
    dice.ints({6, 6, 1, /**/ 2, 3, /**/ 3, 3, /**/ 4, 4, /**/ 5, 5, /**/ 6, 5});
    ASSERT_TRUE(tabTo(view.rollButton()));
    press(Qt::Key_Space);
    EXPECT_EQ(dice.remainingInts(), 0u);
    EXPECT_EQ(view.cell(Characteristic::str)->field()->text(), "12");
    EXPECT_EQ(view.cell(Characteristic::soc)->field()->text(), "11");
    EXPECT_TRUE(view.cell(Characteristic::str)->boonBox()->isChecked());

    ASSERT_TRUE(tabTo(view.picture(Background::developedWorld)));
    press(Qt::Key_Space);
    ASSERT_TRUE(tabTo(view.picture(Career::citizen)));
    press(Qt::Key_Space);
    EXPECT_TRUE(view.picture(Career::citizen)->isChecked());
    PackageFinishingSection* finishing = view.finishing();
    ASSERT_TRUE(tabTo(finishing->finishPicker()));
    // On a closed picker Down moves one entry and counts as a user's pick, so three presses go
    // from "None" at 0 to entry 3.
    for (int i = 0; i < 3; ++i)
        press(Qt::Key_Down);  // the third option: rank 4
    EXPECT_EQ(view.session().choices().selectedCareerFinishOption, CareerFinishOption::leaveAtRankFour);
    ASSERT_TRUE(tabTo(finishing->pairPicker()));
    press(Qt::Key_Down);
    ASSERT_TRUE(tabTo(finishing->benefitPicker()));
    press(Qt::Key_Down);  // a ship share
    ASSERT_TRUE(finishing->createButton()->isVisible());

    // Typing in a field and pressing Return there commits the value, then creates.
    ASSERT_TRUE(tabTo(view.cell(Characteristic::edu)->field()));
    // Selecting all first makes the 9 replace the rolled value instead of being added to its
    // digits.
    QTest::keyClick(focused(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(focused(), "9");
    ScriptedRandom contacts;  // the citizen's two contacts
    for (int i = 0; i < 2; ++i)
        contacts.ints({1, 1, 1, 1, 1, 1, 3, 4});
    press(Qt::Key_Return);
    ASSERT_TRUE(host->selected);
    const Traveller* made = universe().find<Traveller>(*host->selected);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->str, 12);
    EXPECT_EQ(made->edu, 11);  // 9, developed world and citizen EDU+1 each
    EXPECT_EQ(made->soc, 11);
    EXPECT_NE(
        made->notes.find("Total benefits: Rank 4, Cr40,000, Portable Computer, 1 Ship Share, 2 Contacts"),
        std::string::npos);
    settle();
    EXPECT_EQ(fromFile(universe(), *host->selected), *made);
}

}  // namespace
}  // namespace orv
