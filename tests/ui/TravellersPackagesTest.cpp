// The package screen in its place: the Travellers screen's "Packages" pane.

#include "core/travellers/editing/TravellerListSession.h"
#include "core/universe/UniverseFile.h"
#include "core/universe/UniverseManager.h"
#include "core/universe/UniverseStorage.h"
#include "core/util/RandomSource.h"
#include "core/util/TextServices.h"
#include "support/AppTestBase.h"
#include "ui/app/ControlView.h"
#include "ui/app/WholeNumberField.h"
#include "ui/travellers/CharacteristicCell.h"
#include "ui/travellers/PackageFinishingSection.h"
#include "ui/travellers/PackagePictureButton.h"
#include "ui/travellers/TravellerDetailView.h"
#include "ui/travellers/TravellerPackageView.h"
#include "ui/travellers/TravellersView.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include <optional>

namespace orv {
namespace {

using packages::Background;
using packages::Career;
using packages::Characteristic;

// A contact without a special characteristic: two D6 for its degrees, 2D6 of 2 for power and
// influence each, and a check of 7.
void scriptPlainContacts(ScriptedRandom& dice, int count) {
    // Each contact takes eight numbers in this order: 1, 1 for the degrees, 1+1 for power, 1+1 for
    // influence and 3+4 for the check. Three contacts queue 24.
    for (int i = 0; i < count; ++i)
        dice.ints({1, 1, 1, 1, 1, 1, 3, 4});
}

// Starts the whole app and opens the Travellers screen in a window that is really active, because
// the keyboard test depends on QApplication::focusWidget(), which is null while no window of the
// app has the focus.
struct TravellersPackages : testing::AppTestBase {
    TravellersPackages() : AppTestBase("orv-ui-travellers-packages") {}
    void SetUp() override {
        // The summary text is compared with its thousands separator (Cr127,500), so the locale is
        // fixed before the app starts.
        TextServices::setLocale("en_US");
        // A fatal failure inside startApp() returns only from startApp(). The macro ends SetUp as
        // well, before main is used.
        ASSERT_NO_FATAL_FAILURE(startApp());
        main->controlView()->model().select(Destination::of(Destination::Kind::travellers));
        main->resize(1200, 800);
        main->show();
        main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    }
    VelmariUniverse& universe() { return *app->context().manager->current(); }
    TravellersView* screen() { return qobject_cast<TravellersView*>(main->controlView()->detailScreen()); }
    // Null when the pane holds something else, which is how the tests see that the package screen
    // has closed.
    TravellerPackageView* packages() { return qobject_cast<TravellerPackageView*>(screen()->paneContent()); }
    // "Packages", with the age rolled from 2, 3 and 4 (31).
    TravellerPackageView* openPackages() {
        // The script is passed to nobody: it has to exist before the click that draws from it. The
        // age is the sum of the three dice plus 22, so 2+3+4 gives 31.
        ScriptedRandom age;
        age.ints({2, 3, 4});
        QTest::mouseClick(screen()->packagesButton(), Qt::LeftButton);
        EXPECT_EQ(age.remainingInts(), 0u);
        return packages();
    }
    static QWidget* focused() { return QApplication::focusWidget(); }
    // The focus is looked up anew for each key, so a key that moves the focus sends the next one
    // to the new widget.
    static void press(int key) { QTest::keyClick(focused(), static_cast<Qt::Key>(key)); }
    static bool tabTo(const QWidget* target) {
        // The limit ends the walk when the target can't be reached by Tab, and the caller then
        // gets false instead of a test that hangs. A target that already has the focus takes no
        // key.
        for (int i = 0; i < 300 && focused() != target; ++i)
            press(Qt::Key_Tab);
        return focused() == target;
    }
    std::optional<Traveller> fromFile(const Uuid& id) {
        const auto loaded =
            loadUniverseFile(app->context().manager->storage()->universeFileURL(universe().id()));
        // The pointer leads into the universe just loaded, which goes away on return, so the
        // Traveller is handed out as a copy. A failed load and a missing Traveller both give
        // nullopt.
        const Traveller* t = loaded ? loaded.value()->find<Traveller>(id) : nullptr;
        return t ? std::optional(*t) : std::nullopt;
    }
    std::optional<Uuid> selectedTraveller() {
        const auto& selection = screen()->session().selection();
        // The selection can also stand for a pane such as the packages, which has no Traveller id
        // to give.
        if (!selection || selection->kind != TravellerSelection::Kind::existing)
            return std::nullopt;
        return selection->id;
    }
};

TEST_F(TravellersPackages, RollChooseAndCreateSelectsTheNewTraveller) {
    ASSERT_NE(screen(), nullptr);
    TravellerPackageView* view = openPackages();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->session().choices().age, 31);
    QTest::mouseClick(screen()->packagesButton(), Qt::LeftButton);  // again: the same screen, no new age
    EXPECT_EQ(packages(), view);

    ScriptedRandom dice;
    // Six pairs, one for each characteristic: 12, 10, 8, 6, 4 and 2. STR takes the first and DEX
    // the second.
    dice.ints({6, 6, 5, 5, 4, 4, 3, 3, 2, 2, 1, 1});
    QTest::mouseClick(view->rollButton(), Qt::LeftButton);
    EXPECT_EQ(view->cell(Characteristic::str)->field()->text(), "12");
    QTest::mouseClick(view->picture(Background::belter), Qt::LeftButton);
    QTest::mouseClick(view->picture(Career::scout), Qt::LeftButton);
    PackageFinishingSection* finishing = view->finishing();
    // The signal is emitted with the row's index, so no popup has to open. The skill is looked up
    // by its text, which keeps the choice right if the rows are reordered.
    Q_EMIT finishing->finishPicker()->activated(1);
    Q_EMIT finishing->skillPicker()->activated(finishing->skillPicker()->findText("Pilot (starship) 1"));
    Q_EMIT finishing->pairPicker()->activated(11);
    Q_EMIT finishing->benefitPicker()->activated(2);
    ASSERT_TRUE(finishing->createButton()->isVisible());
    EXPECT_EQ(view->summaryTexts().value(3), "BENEFITS: Cr127,500, Vacc Suit, 3 Contacts");

    // Creating the Traveller rolls the three contacts of the summary above, so their dice must be
    // queued before Return is pressed. The check for no remaining numbers shows that they were all
    // drawn.
    scriptPlainContacts(dice, 3);
    QWidget* field = view->cell(Characteristic::dex)->field();
    // Return is pressed in a characteristic's field, not on the button, to show that it reaches
    // Create from there.
    field->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(dice.remainingInts(), 0u);

    const auto id = selectedTraveller();
    ASSERT_TRUE(id) << "the new Traveller is selected";
    const Traveller* made = universe().find<Traveller>(*id);
    ASSERT_NE(made, nullptr);
    // STR was rolled as 12 and ends one lower after the packages.
    EXPECT_EQ(made->str, 11);
    EXPECT_EQ(made->dex, 11);  // 10, belter DEX+1
    EXPECT_EQ(made->cash, 127500);
    // A widget released with deleteLater() goes only when its DeferredDelete event is delivered,
    // and the test runs no event loop of its own at this point. Without this line the old pane
    // could still be found.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(packages(), nullptr);
    EXPECT_NE(screen()->detailView(), nullptr);
    // Lets the pending save finish, so that the file can be compared with the Traveller in memory.
    settle();
    EXPECT_EQ(fromFile(*id), *made);
}

TEST_F(TravellersPackages, CancelLeavesNothingSelected) {
    TravellerPackageView* view = openPackages();
    ASSERT_NE(view, nullptr);
    // One choice is made first, so that Cancel has something to drop.
    QTest::mouseClick(view->picture(Background::fringe), Qt::LeftButton);
    QTest::mouseClick(view->finishing()->cancelButton(), Qt::LeftButton);
    EXPECT_EQ(screen()->session().selection(), std::nullopt);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(packages(), nullptr);
    EXPECT_TRUE(universe().travellers().empty());
}

TEST_F(TravellersPackages, TheWalkByKeyboardAlone) {
    screen()->packagesButton()->setFocus(Qt::TabFocusReason);
    ScriptedRandom age;
    // Three sixes are the most that three dice give: 18+22 is 40.
    age.ints({6, 6, 6});
    press(Qt::Key_Space);
    TravellerPackageView* view = packages();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->session().choices().age, 40);

    ASSERT_TRUE(tabTo(view->cell(Characteristic::int_)->field()));
    // Selects the present text, so that 13 replaces it instead of being added to it.
    QTest::keyClick(focused(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(focused(), "13");
    ASSERT_TRUE(tabTo(view->picture(Background::spaceHabitat)));
    EXPECT_EQ(view->cell(Characteristic::int_)->field()->text(), "13");  // committed on leaving
    press(Qt::Key_Space);
    ASSERT_TRUE(tabTo(view->picture(Career::agent)));
    press(Qt::Key_Space);
    PackageFinishingSection* finishing = view->finishing();
    ASSERT_TRUE(tabTo(finishing->finishPicker()));
    // Each Down on the closed picker chooses the next row, so the second press decides.
    press(Qt::Key_Down);
    press(Qt::Key_Down);  // increase three skills by one
    // Fatal, because the next line indexes into the boxes.
    ASSERT_EQ(finishing->bumpBoxes().size(), 10u);
    ASSERT_TRUE(tabTo(finishing->bumpBoxes()[1]));  // Carouse 1
    // One box is ticked although the finish allows three, and Create still appears below.
    press(Qt::Key_Space);
    ASSERT_TRUE(tabTo(finishing->pairPicker()));
    press(Qt::Key_Down);
    ASSERT_TRUE(tabTo(finishing->benefitPicker()));
    press(Qt::Key_Down);
    ASSERT_TRUE(finishing->createButton()->isVisible());
    ScriptedRandom contacts;
    scriptPlainContacts(contacts, 3);  // the agent's
    press(Qt::Key_Return);             // in the picker: nothing takes it but the screen

    const auto id = selectedTraveller();
    ASSERT_TRUE(id);
    const Traveller* made = universe().find<Traveller>(*id);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->int_, 14);  // 13, agent INT+1
    EXPECT_EQ(made->age, 40);
    // The text ends right after Carouse, so this also pins that no second skill is listed.
    EXPECT_NE(made->notes.find(
                  "Career finish: Increase 3 career skills by 1 each (to a maximum of level 2)   \u2014 "
                  "Carouse  \n"),
              std::string::npos)
        << made->notes;
    settle();
    EXPECT_EQ(fromFile(*id), *made);
}

}  // namespace
}  // namespace orv
