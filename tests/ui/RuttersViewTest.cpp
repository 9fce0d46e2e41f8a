/*
 * Drives the rutters screen over a universe that can be read back from where it was saved, mostly
 * through the keyboard. The fixture keeps the universe and the view; a test puts in the factions
 * it needs, calls open(), then works on the list at one side and the editor in the detail pane.
 * Edits go from the form into the universe, and the checks look at the universe, its saved copy
 * and the list rows. Choosing a row puts another editor in the pane, so the editor is fetched
 * again after that.
 */
#include "support/SavedUniverse.h"

#include "core/universe/VelmariUniverse.h"
#include "ui/app/ContentUnavailableView.h"
#include "ui/app/NumberStepper.h"
#include "ui/app/RecordListScreen.h"
#include "ui/regions/HexPositionFieldsView.h"
#include "ui/travel/RutterEditingView.h"
#include "ui/travel/RuttersView.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace orv {
namespace {

using testing::SavedUniverse;

struct RuttersViewTest : ::testing::Test {
    SavedUniverse saved;
    // Refers into saved, so saved has to be declared first: members are initialized in the order
    // they are declared.
    VelmariUniverse& u = *saved.universe;
    std::unique_ptr<RuttersView> view;
    // SetUp fills this in but does not insert it, so a test can start with no factions at all.
    Faction alpha;

    void SetUp() override {
        alpha.name = "Alpha";
        alpha.color = FactionColor::red;
        HexData regina;
        // Sector 0, 0, column 19, row 10. This is the one hex with a system, and the creation test
        // types its column and row.
        regina.coordinates = {0, 0, 19, 10};
        regina.starSystem.name = "Regina";
        u.setData({regina}, SaveMode::none);
    }
    // Must run before editor() or rowText(), which both go through view. Calling it again destroys
    // the earlier view.
    RuttersView& open() {
        view = std::make_unique<RuttersView>(saved.universe);
        view->resize(1200, 800);
        view->show();
        return *view;
    }
    // Gives null when the detail pane holds some other widget, so tests check it before using the
    // form.
    RutterEditingView* editor() const { return qobject_cast<RutterEditingView*>(view->screen()->detail()); }
    QString rowText(int row) const { return view->screen()->list()->model()->index(row, 0).data().toString(); }
    void TearDown() override {
        view.reset();
        // The view goes first, while its universe still exists. Deferred deletions wait for an
        // event loop, which the test does not run, so they are delivered by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(RuttersViewTest, WithoutFactionsTheEditorOffersNoForm) {
    open();
    ASSERT_NE(editor(), nullptr);
    // The list model carries message and heading rows besides the records, so an empty list still
    // has these two rows.
    EXPECT_EQ(rowText(0), "No rutters");
    EXPECT_EQ(rowText(1), "New Rutters");
    EXPECT_TRUE(editor()->noFactionsView()->isVisible());
    EXPECT_FALSE(editor()->saveButton()->isVisible());
    EXPECT_FALSE(editor()->factionPicker()->isVisible());
    // A faction created meanwhile brings the form.
    u.insert(alpha, SaveMode::none);
    // No events are processed between the insertion and this check, so the open editor has to
    // react to the universe's change at once.
    EXPECT_FALSE(editor()->noFactionsView()->isVisible());
    EXPECT_TRUE(editor()->factionPicker()->isVisible());
}

TEST_F(RuttersViewTest, CreateEditAndDeleteFromTheKeyboard) {
    u.insert(alpha, SaveMode::none);
    open();
    RutterEditingView* form = editor();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->factionPicker()->currentText(), "Select a faction");
    EXPECT_EQ(form->agePicker()->currentText(), "Recent (< 1 month)");
    // Save stays disabled until a faction is chosen; the Down key below moves the picker off its
    // prompt to the first faction.
    EXPECT_FALSE(form->saveButton()->isEnabled());
    EXPECT_EQ(form->saveButton()->text(), "Create Rutter");

    form->factionPicker()->setFocus();
    QTest::keyClick(form->factionPicker(), Qt::Key_Down);
    EXPECT_EQ(form->factionPicker()->currentText(), "Alpha");
    ASSERT_TRUE(form->saveButton()->isEnabled());
    // The end hex typed: column 19, row 10, Regina's.
    QLineEdit* column = form->endFields()->columnField()->findChild<QLineEdit*>();
    ASSERT_NE(column, nullptr);
    column->setFocus();
    column->selectAll();
    QTest::keyClicks(column, "19");
    QTest::keyClick(column, Qt::Key_Return);
    QLineEdit* row = form->endFields()->rowField()->findChild<QLineEdit*>();
    row->setFocus();
    row->selectAll();
    QTest::keyClicks(row, "10");
    QTest::keyClick(row, Qt::Key_Return);
    // The typed column and row meet Regina's hex, so the line shows 1910 in sector 0, 0 and the
    // button takes the name of the system there.
    EXPECT_TRUE(form->endLine()->text().contains("00-1910"));
    EXPECT_EQ(form->endFields()->systemsButton()->text(), "Regina");
    form->mainTradeRouteBox()->setFocus();
    QTest::keyClick(form->mainTradeRouteBox(), Qt::Key_Space);
    form->saveButton()->click();

    ASSERT_EQ(u.rutters().size(), 1u);
    EXPECT_EQ(u.rutters()[0].end, (GalacticCoordinates{0, 0, 19, 10}));
    EXPECT_TRUE(u.rutters()[0].mainTradeRoute);
    EXPECT_EQ(saved.reread()->rutters().size(), 1u);
    ASSERT_EQ(view->screen()->rows().size(), 1u);
    EXPECT_EQ(view->screen()->rows()[0].title, "Alpha");
    // The start was never touched. It is not Regina's hex, and no other hex has a system, so that
    // end reads Unknown.
    EXPECT_EQ(view->screen()->rows()[0].detail, "Unknown \u2192 Regina");
    EXPECT_EQ(view->screen()->rows()[0].note, "Recent (< 1 month) \u00b7 Main Trade Route");
    EXPECT_EQ(editor(), form);  // the creation form stays, cleared
    EXPECT_EQ(form->factionPicker()->currentText(), "Select a faction");

    // Choose it, change its age, save: the row stays chosen by id, the editor stays open.
    view->screen()->chooseRow(0);
    RutterEditingView* edit = editor();
    // The pane now holds a different editor, so edit is used from here on and the old pointer
    // serves just for this comparison.
    ASSERT_NE(edit, form);
    EXPECT_EQ(edit->saveButton()->text(), "Save Changes");
    edit->agePicker()->setFocus();
    // The picker opens on the saved age, Recent, so one press of Down selects the age after it.
    QTest::keyClick(edit->agePicker(), Qt::Key_Down);
    edit->saveButton()->click();
    EXPECT_EQ(u.rutters()[0].age, RutterAge::lessThanOne);
    // value(0) gives an invalid index, whose row is -1, when nothing is selected. A lost selection
    // therefore fails the check instead of reading past the end of the list.
    EXPECT_EQ(view->screen()->list()->selectionModel()->selectedRows().value(0).row(), 0);
    EXPECT_EQ(editor(), edit);

    // The search filters the kept rows.
    QTest::keyClicks(view->searchField(), "xyz");
    EXPECT_EQ(rowText(0), "No matching rutters");
    view->searchField()->clear();
    EXPECT_EQ(view->screen()->rows().size(), 1u);

    // Delete on the chosen row: gone, written, and the pane back to a new rutter.
    view->screen()->chooseRow(0);
    view->screen()->list()->setFocus();
    QTest::keyClick(view->screen()->list(), Qt::Key_Delete);
    EXPECT_TRUE(u.rutters().empty());
    EXPECT_TRUE(saved.reread()->rutters().empty());
    ASSERT_NE(editor(), nullptr);
    // Deleting the chosen rutter must not leave its editor open, or a later save would be working
    // on a record that is gone.
    EXPECT_FALSE(editor()->form().isEditing());
}

TEST_F(RuttersViewTest, TheFilterMenuOffersOwnersAndTitlesTheChoice) {
    Faction beta;
    beta.name = "beta";
    // beta is put in first, yet Alpha is expected before it below, so the menu does not follow the
    // order of insertion.
    u.setFactions({beta, alpha}, SaveMode::none);
    Rutter a, b;
    a.factionID = alpha.id;
    b.factionID = beta.id;
    u.setRutters({b, a}, SaveMode::none);
    open();
    EXPECT_EQ(view->filterButton()->text(), "All Factions");
    QMenu* menu = view->filterButton()->menu();
    // Emitted by hand, so that what the view does when its menu opens happens without a popup on
    // the screen.
    Q_EMIT menu->aboutToShow();
    // One entry for all factions and one for each of the two owners, which makes beta the entry at
    // index 2.
    ASSERT_EQ(menu->actions().size(), 3);
    EXPECT_EQ(menu->actions()[1]->text(), "Alpha");
    menu->actions()[2]->trigger();
    EXPECT_EQ(view->filterButton()->text(), "beta");
    ASSERT_EQ(view->screen()->rows().size(), 1u);
    EXPECT_EQ(view->screen()->rows()[0].id, b.id);
    // The sector steppers of a new rutter's fields stop at their ends.
    RutterEditingView* form = editor();
    NumberStepper* sectorX = form->startFields()->findChildren<NumberStepper*>().value(0);
    ASSERT_NE(sectorX, nullptr);
    sectorX->setFocus();
    // From sector 0 it takes 26 steps to reach -26. Thirty presses go past that, and the extra
    // ones must change nothing.
    for (int i = 0; i < 30; ++i)
        QTest::keyClick(sectorX, Qt::Key_Down);
    EXPECT_EQ(form->form().start.sectorX, -26);
    EXPECT_TRUE(form->startFields()->findChild<QLabel*>()->text().startsWith("Sector X: "));
}

}  // namespace
}  // namespace orv
