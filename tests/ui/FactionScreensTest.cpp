/*
 * Runs the faction screens against a SavedUniverse, working their fields, menus and buttons and
 * then reading both the form and the stored records. Edits gather in a form and reach the universe
 * when Save is clicked; a stored record changed elsewhere reaches the editor through
 * selectedRecordChanged, which the tests call by hand. The info window is tested apart, on a
 * universe from its own UniverseManager, and follows changes without such a call. The fixture owns
 * the widget under test and destroys it before the universe it works on.
 */
#include "support/SavedUniverse.h"

#include "core/universe/UniverseManager.h"
#include "core/util/Settings.h"
#include "core/util/TextServices.h"
#include "ui/app/AppContext.h"
#include "ui/app/CollapsibleSection.h"
#include "ui/app/ContentUnavailableView.h"
#include "ui/app/NumberStepper.h"
#include "ui/app/RecordListScreen.h"
#include "ui/factions/FactionAssetFormView.h"
#include "ui/factions/FactionEditingView.h"
#include "ui/factions/FactionInfoPanel.h"
#include "ui/factions/FactionInfoWindow.h"
#include "ui/factions/FactionListEditingView.h"
#include "ui/factions/FactionScreens.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <memory>

namespace orv {
namespace {

using testing::SavedUniverse;

// Searches depth first for an exact text match and returns the first one, or null when there is
// none. A menu that is filled on demand has to be filled before the search.
QAction* actionNamed(QMenu* menu, const QString& text) {
    for (QAction* action : menu->actions()) {
        if (action->text() == text)
            return action;
        // The submenu's own title was compared just above, so a matching title wins over any entry
        // inside it.
        if (action->menu())
            if (QAction* inner = actionNamed(action->menu(), text))
                return inner;
    }
    return nullptr;
}

// The universe is declared before the widget, so it outlives the widget even if the widget is
// destroyed with the fixture.
struct FactionScreensTest : ::testing::Test {
    SavedUniverse saved;
    std::unique_ptr<QWidget> widget;

    void SetUp() override { TextServices::setLocale("en_US"); }
    template <class T>
    T& show(QWidget* made) {
        // Takes ownership of the new widget and destroys one shown earlier. T has to match what
        // the factory really returned, because the cast result is dereferenced at once.
        widget.reset(made);
        widget->resize(1000, 800);
        widget->show();
        return *qobject_cast<T*>(widget.get());
    }
    void TearDown() override {
        widget.reset();
        // Objects passed to deleteLater wait for an event loop, and none runs here. Delivering the
        // deferred deletes now destroys them while the universe still exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(FactionScreensTest, CreatingAFactionWithAStandardAsset) {
    auto& editor = show<FactionEditingView>(FactionScreens::factionEditor(saved.universe, std::nullopt));
    EXPECT_EQ(editor.titleLabel()->text(), "Faction Creation");
    EXPECT_EQ(editor.hpLabel()->text(), "HP: 0 / 7");
    EXPECT_FALSE(editor.saveButton()->isEnabled());
    EXPECT_FALSE(editor.addAssetGroup()->isExpanded());

    QTest::keyClicks(editor.nameField(), "Hiver Federation");
    EXPECT_TRUE(editor.saveButton()->isEnabled());
    // The rating steppers step by the arrow keys and write only the form.
    editor.ratingStepper(AssetCategory::force)->setFocus();
    // Force starts at 1, so nine steps would lead to 10; the stepper holds at 8, and the last two
    // presses change nothing.
    for (int i = 0; i < 9; ++i)
        QTest::keyClick(editor.ratingStepper(AssetCategory::force), Qt::Key_Up);
    EXPECT_EQ(editor.ratingLabel(AssetCategory::force)->text(), "Force: 8");  // stops at the range's end
    editor.fullHPButton()->click();
    EXPECT_EQ(editor.hpLabel()->text(), "HP: 26 / 26");
    QTest::keyClick(editor.ratingStepper(AssetCategory::force), Qt::Key_Down);
    // Going from Force 8 to 7 lowers the maximum from 26 to 22, but the current HP stays at 26: a
    // falling maximum does not cut it.
    EXPECT_EQ(editor.hpLabel()->text(), "HP: 26 / 22");

    editor.addAssetGroup()->setExpanded(true);
    FactionAssetFormView* assetForm = editor.assetForm();
    // Filled directly, without popping the menu up. The entry texts depend on the rating, so this
    // has to come after the Force change: at 7 the fleet that needs 8 is marked as too low.
    assetForm->fillStandardAssetMenu();
    QAction* capitalFleet =
        actionNamed(assetForm->standardAssetMenu(), "Capital Fleet (Force 8, 40 FC) \u2014 rating too low");
    ASSERT_NE(capitalFleet, nullptr);  // Force is 7 now
    // A rating that is too low only marks the entry; choosing it still copies the standard asset's
    // values into the form.
    capitalFleet->trigger();
    EXPECT_EQ(assetForm->nameField()->text(), "Capital Fleet");
    EXPECT_EQ(assetForm->maxHPStepper()->value(), 30);
    EXPECT_TRUE(assetForm->permissionToggle()->isChecked());
    EXPECT_EQ(assetForm->techLevelPicker()->currentText(), "4");
    EXPECT_TRUE(editor.form().assets.empty());  // nothing added until Add Asset
    assetForm->addButton()->click();
    ASSERT_EQ(editor.form().assets.size(), 1u);
    // isVisibleTo asks whether the widget would show if the editor did, so the answer does not
    // depend on the editor being on screen.
    EXPECT_TRUE(editor.assetList()->isVisibleTo(&editor));
    EXPECT_FALSE(editor.noAssetsLabel()->isVisibleTo(&editor));
    EXPECT_EQ(assetForm->nameField()->text(), "");
    EXPECT_EQ(editor.maintenanceLabel()->text(), "Maintenance: 2 FacCreds/turn");

    editor.saveButton()->click();
    ASSERT_EQ(saved.universe->factions().size(), 1u);
    EXPECT_EQ(saved.universe->factions()[0].name, "Hiver Federation");
    EXPECT_EQ(saved.universe->factions()[0].force, 7);
    EXPECT_EQ(saved.universe->factions()[0].assets.size(), 1u);
    // Stepping the ratings and adding the asset wrote nothing; the faction and its asset went out
    // together in one write.
    EXPECT_EQ(saved.writes, 1);
    // Cleared for the next faction.
    EXPECT_EQ(editor.nameField()->text(), "");
    EXPECT_EQ(editor.ratingLabel(AssetCategory::force)->text(), "Force: 1");
    EXPECT_FALSE(editor.assetList()->isVisibleTo(&editor));
}

TEST_F(FactionScreensTest, TagsAssetsAndAStoredFactionChangedElsewhere) {
    Faction stored;
    stored.name = "Aslan Hierate";
    // Above the maximum of 7 that the default ratings give, to show that loading does not clamp
    // the stored value.
    stored.hp = 30;
    for (const char* name : {"one", "two", "three"}) {
        FactionAsset a;
        a.name = name;
        stored.assets.push_back(a);
    }
    saved.universe->setFactions({stored}, SaveMode::none);
    auto& editor = show<FactionEditingView>(FactionScreens::factionEditor(saved.universe, stored.id));
    EXPECT_EQ(editor.titleLabel()->text(), "Edit Faction");
    EXPECT_EQ(editor.saveButton()->text(), "Save Changes");
    EXPECT_EQ(editor.hpLabel()->text(), "HP: 30 / 7");  // shown as stored
    EXPECT_EQ(editor.hpStepper()->value(), 30);

    // The signal is emitted by hand because the menu is never popped up. Actions are looked up
    // anew after each emission rather than kept, so the test does not rely on them surviving a
    // refill.
    editor.tagsMenu()->aboutToShow();
    actionNamed(editor.tagsMenu(), "Pirates")->trigger();
    editor.tagsMenu()->aboutToShow();
    actionNamed(editor.tagsMenu(), "Colonists")->trigger();
    editor.tagsMenu()->aboutToShow();
    EXPECT_TRUE(actionNamed(editor.tagsMenu(), "Pirates")->isChecked());
    // The summary follows the order of choosing, not the alphabet.
    EXPECT_EQ(editor.tagsSummary()->text(), "Pirates, Colonists");

    // The Delete key on the middle row removes exactly that asset.
    editor.assetList()->setFocus();
    // Row 1 is "two"; once it is gone, "three" moves up to index 1.
    editor.assetList()->setCurrentRow(1);
    QTest::keyClick(editor.assetList(), Qt::Key_Delete);
    ASSERT_EQ(editor.form().assets.size(), 2u);
    EXPECT_EQ(editor.form().assets[1].name, "three");
    EXPECT_EQ(editor.assetList()->count(), 2);

    // Another window changes the stored faction: a notice, the form untouched, then a reload.
    EXPECT_FALSE(editor.notice()->isVisibleTo(&editor));
    saved.universe->edit<Faction>(stored.id, [](Faction& f) { f.credits = 77; });
    // Stands in for the notification of the change. The edit above touched only the credits, so
    // the two tags and the removed asset are still unsaved work in the form.
    editor.selectedRecordChanged();
    EXPECT_TRUE(editor.notice()->isVisibleTo(&editor));
    EXPECT_TRUE(editor.reloadButton()->isVisibleTo(&editor));
    EXPECT_EQ(editor.form().tags.size(), 2u);
    editor.reloadButton()->click();
    EXPECT_FALSE(editor.notice()->isVisibleTo(&editor));
    EXPECT_EQ(editor.creditsField()->value(), 77);
    // Reloading replaces the whole form with the stored faction: the unsaved tags are dropped and
    // the deleted asset is back, which makes three again.
    EXPECT_TRUE(editor.form().tags.empty());
    EXPECT_EQ(editor.assetList()->count(), 3);

    // Its own save raises no notice.
    QTest::keyClick(editor.nameField(), Qt::Key_End);
    // The End key before this puts the cursor behind the name, so the text is appended to it.
    QTest::keyClicks(editor.nameField(), " II");
    editor.saveButton()->click();
    // The same call that raised the notice above; this time the stored faction matches what the
    // editor itself saved.
    editor.selectedRecordChanged();
    EXPECT_FALSE(editor.notice()->isVisibleTo(&editor));
    EXPECT_EQ(saved.universe->factions()[0].name, "Aslan Hierate II");
    EXPECT_EQ(editor.nameField()->text(), "Aslan Hierate II");
}

TEST_F(FactionScreensTest, AFailedSaveShowsTheStoresMessageAndKeepsTheForm) {
    auto& editor = show<FactionEditingView>(FactionScreens::factionEditor(saved.universe, std::nullopt));
    QTest::keyClicks(editor.nameField(), "Zhodani");
    // Broken only after the typing, so the save is the step that fails.
    saved.breakWrites();
    editor.saveButton()->click();
    EXPECT_EQ(editor.nameField()->text(), "Zhodani");
    EXPECT_FALSE(editor.form().saveMessage().empty());
    saved.mendWrites();
    // Nothing is typed again: the second click saves the form that the failed attempt left in
    // place. A count of one below also shows that the failure left no extra faction behind.
    editor.saveButton()->click();
    EXPECT_EQ(saved.universe->factions().size(), 1u);
    EXPECT_EQ(editor.nameField()->text(), "");
}

TEST_F(FactionScreensTest, AnUnknownFactionShowsAPlaceholder) {
    // A random id matches no stored faction, so the factory gives a placeholder in place of an
    // editor.
    QWidget* screen = FactionScreens::factionEditor(saved.universe, Uuid::random());
    widget.reset(screen);
    EXPECT_NE(qobject_cast<ContentUnavailableView*>(screen), nullptr);
}

TEST_F(FactionScreensTest, TheFactionListsScreenCreatesAndDeletesLists) {
    Faction beta, alpha;
    // Stored as beta, Alpha but listed with Alpha first, so row 0 is Alpha and row 1 is beta in
    // the checks below.
    beta.name = "beta";
    alpha.name = "Alpha";
    saved.universe->setFactions({beta, alpha}, SaveMode::none);
    auto& screen = show<RecordListScreen>(FactionScreens::factionLists(saved.universe));
    // With no lists stored, the view still has one row, which carries this message.
    EXPECT_EQ(screen.list()->model()->index(0, 0).data().toString(), "No faction lists");
    auto* editor = qobject_cast<FactionListEditingView*>(screen.detail());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->titleLabel()->text(), "Faction List Creation");
    QTreeWidget* factions = editor->factionList();
    ASSERT_EQ(factions->topLevelItemCount(), 2);
    EXPECT_EQ(factions->topLevelItem(0)->text(0), "Alpha");

    QTest::keyClicks(editor->nameField(), "Core");
    // Beta is ticked first although it is listed second; the saved ids keep beta before Alpha, so
    // they do not follow the rows shown.
    factions->topLevelItem(1)->setCheckState(0, Qt::Checked);
    factions->topLevelItem(0)->setCheckState(0, Qt::Checked);
    EXPECT_EQ(editor->selectedCount()->text(), "2 selected");
    editor->saveButton()->click();
    ASSERT_EQ(saved.universe->factionLists().size(), 1u);
    EXPECT_EQ(saved.universe->factionLists()[0].factionIDs, (std::vector<Uuid>{beta.id, alpha.id}));
    ASSERT_EQ(screen.rows().size(), 1u);
    EXPECT_EQ(screen.rows()[0].subtitle, "2 factions");
    EXPECT_EQ(screen.detail(), editor);  // the new-list editor stays, cleared
    EXPECT_EQ(editor->nameField()->text(), "");

    screen.chooseRow(0);
    // Choosing a row puts another editor in the detail area, so it is fetched again instead of
    // reusing the earlier pointer.
    auto* editing = qobject_cast<FactionListEditingView*>(screen.detail());
    ASSERT_NE(editing, nullptr);
    EXPECT_EQ(editing->titleLabel()->text(), "Edit Faction List");
    EXPECT_EQ(editing->nameField()->text(), "Core");
    screen.deleteRows({0});
    EXPECT_TRUE(saved.universe->factionLists().empty());
    // Deleting a list removes only the grouping; the factions it named stay in the universe.
    EXPECT_EQ(saved.universe->factions().size(), 2u);
    // The deleted list was open in the detail area, which therefore falls back to the creation
    // editor.
    EXPECT_EQ(qobject_cast<FactionListEditingView*>(screen.detail())->titleLabel()->text(),
              "Faction List Creation");
}

TEST_F(FactionScreensTest, TheFactionInfoWindowFollowsTheStoredFaction) {
    MemorySettings settings;
    // The context holds a plain pointer to this manager, so the manager is declared before the
    // context and the windows and is destroyed after them.
    UniverseManager manager(saved.storage, settings);
    AppContext context;
    context.manager = &manager;
    auto universe = manager.current();

    // A null id means no faction was given; the window still opens, under its general title.
    FactionInfoWindow none(context, nullptr);
    EXPECT_FALSE(none.showsFaction());
    EXPECT_EQ(none.title(), "Faction Info");

    Faction faction;
    faction.name = "Solomani Confederation";
    faction.tags = {FactionTag::imperialists};
    universe->setFactions({faction}, SaveMode::none);
    FactionInfoWindow window(context, &faction.id);
    ASSERT_TRUE(window.showsFaction());
    EXPECT_EQ(window.title(), "Solomani Confederation");
    ASSERT_NE(window.panel()->wikiButton(), nullptr);
    EXPECT_TRUE(window.panel()->shownTexts().contains("Faction Tags"));
    EXPECT_TRUE(window.panel()->shownTexts().contains("\u22120"));

    // Nothing is called on the window after this edit; it has to pick up the change itself. With
    // the name empty, the title falls back to the general one.
    universe->edit<Faction>(faction.id, [](Faction& f) {
        f.name.clear();
        f.tags.clear();
    });
    EXPECT_EQ(window.title(), "Faction Info");
    EXPECT_EQ(window.panel()->wikiButton(), nullptr);
    EXPECT_FALSE(window.panel()->shownTexts().contains("Faction Tags"));
    universe->remove<Faction>(faction.id);
    EXPECT_FALSE(window.showsFaction());
}

}  // namespace
}  // namespace orv
