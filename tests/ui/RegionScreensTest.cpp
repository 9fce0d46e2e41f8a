/*
 * Drives the screens for regions, labels and nebulae with keys and clicks, then checks the
 * universe, the saved file and the star map. A fixture opens a screen over a saved universe; the
 * screen pairs a list of records with a detail editor, which starts on a new record. Pressing an
 * editor's save button changes the universe and triggers a write, and list and editor follow the
 * universe's changes. The later tests make writes fail, at once or in the background, and look for
 * the message under the button.
 */
#include "core/map/MapFixtures.h"
#include "core/map/scene/StarMapSession.h"
#include "support/SavedUniverse.h"
#include "support/ScriptedDialogService.h"

#include "core/util/ManualTaskRunner.h"
#include "core/util/Settings.h"
#include "ui/app/ControlView.h"
#include "ui/app/MainWindow.h"
#include "ui/app/OrvandelApp.h"

#include "core/regions/editing/OverlayLists.h"
#include "ui/app/ContentUnavailableView.h"
#include "ui/app/EditableRowList.h"
#include "ui/app/NumberStepper.h"
#include "ui/app/RecordListScreen.h"
#include "ui/app/SaveMessageLabel.h"
#include "ui/regions/HexPositionFieldsView.h"
#include "ui/regions/NebulaEditingView.h"
#include "ui/regions/RegionEditingView.h"
#include "ui/regions/RegionScreens.h"
#include "ui/regions/StarmapLabelEditingView.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace orv {
namespace {

using testing::SavedUniverse;

struct ScreenFixture : ::testing::Test {
    SavedUniverse saved;
    std::unique_ptr<QWidget> widget;

    // Takes the function that makes the screen and expects it to return a RecordListScreen. The
    // reference is good until the next call or the end of the test, since opening another screen
    // destroys this one.
    RecordListScreen& open(QWidget* (*make)(const std::shared_ptr<VelmariUniverse>&)) {
        widget.reset(make(saved.universe));
        widget->resize(1200, 800);
        widget->show();
        return *qobject_cast<RecordListScreen*>(widget.get());
    }
    void TearDown() override {
        // The screen goes first, while the universe it shows still exists, and then whatever it
        // left to deleteLater.
        widget.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(ScreenFixture, CreatingARegionThroughTheEditorListsItAndKeepsTheNewEditor) {
    RecordListScreen& screen = open(&RegionScreens::regions);
    auto* editor = qobject_cast<RegionEditingView*>(screen.detail());
    ASSERT_NE(editor, nullptr);
    // There are no records, yet the list model still has one line, which shows the text for an
    // empty list. Rows of the screen and rows of the model are therefore not the same count.
    EXPECT_EQ(screen.rows().size(), 0u);
    EXPECT_EQ(screen.list()->model()->index(0, 0).data().toString(), "No regions");
    EXPECT_FALSE(editor->saveButton()->isEnabled());

    QTest::keyClicks(editor->nameField(), "Spinward Marches");
    editor->addAnchorButton()->click();
    // A name and one anchor are not enough: the button opens up with the second anchor.
    EXPECT_FALSE(editor->saveButton()->isEnabled());
    editor->addAnchorButton()->click();
    ASSERT_TRUE(editor->saveButton()->isEnabled());
    editor->saveButton()->click();

    ASSERT_EQ(saved.universe->regions().size(), 1u);
    EXPECT_EQ(saved.universe->regions()[0].name, "Spinward Marches");
    // Creating the region costs exactly one write.
    EXPECT_EQ(saved.writes, 1);
    ASSERT_EQ(screen.rows().size(), 1u);
    EXPECT_EQ(screen.rows()[0].subtitle, "2 anchors \u00B7 open");
    // Still the same new-record editor, cleared for the next region.
    EXPECT_EQ(screen.detail(), editor);
    // An emptied form on the same editor lets the user enter several regions in a row.
    EXPECT_EQ(editor->nameField()->text(), "");
    EXPECT_EQ(editor->anchorList()->topLevelItemCount(), 0);
}

TEST_F(ScreenFixture, AnchorsAreReorderedAndDeletedFromTheKeyboard) {
    RecordListScreen& screen = open(&RegionScreens::regions);
    auto* editor = qobject_cast<RegionEditingView*>(screen.detail());
    ASSERT_NE(editor, nullptr);
    for (int corner = 1; corner <= 3; ++corner) {
        editor->cornerStepper()->setFocus();
        // Each press raises the corner by one and adding an anchor doesn't reset it, so the three
        // anchors get 1, 2 and 3.
        QTest::keyClick(editor->cornerStepper(), Qt::Key_Up);  // the stepper counts corners from 1
        editor->addAnchorButton()->click();
    }
    // Reads the form and not the list widget, so the checks see what would be saved.
    const auto corners = [&] {
        std::vector<std::int64_t> out;
        for (const auto& a : editor->form().anchors)
            out.push_back(a.corner);
        return out;
    };
    ASSERT_EQ(corners(), (std::vector<std::int64_t>{1, 2, 3}));
    // The second anchor stores corner 2, counted from 0, and is shown as corner 3. The hex fields
    // were never touched, which gives the zeros.
    EXPECT_EQ(editor->anchorList()->topLevelItem(1)->text(1), "00-0000 \u00B7 corner 3");

    EditableRowList* list = editor->anchorList();
    list->setFocus();
    list->setCurrentItem(list->topLevelItem(2));
    // Alt and Up swap the third anchor with the one above it, turning 1, 2, 3 into 1, 3, 2.
    QTest::keyClick(list, Qt::Key_Up, Qt::AltModifier);
    EXPECT_EQ(corners(), (std::vector<std::int64_t>{1, 3, 2}));
    EXPECT_EQ(list->currentIndex().row(), 1);  // the moved anchor stays chosen
    // Numbers belong to positions and not to anchors, so the moved one is now second.
    EXPECT_EQ(list->topLevelItem(1)->text(0), "2.");
    // Removes corner 3, the anchor just moved, and leaves 1, 2. Had the choice stayed on the last
    // row, corner 2 would have gone and left 1, 3.
    QTest::keyClick(list, Qt::Key_Delete);
    EXPECT_EQ(corners(), (std::vector<std::int64_t>{1, 2}));
    EXPECT_EQ(saved.writes, 0);  // only the form changed
}

TEST_F(ScreenFixture, ChoosingEditingAndDeletingARegion) {
    Region region;
    region.name = "Old";
    // Two corners of the same hex, so the region already has the two anchors that saving needs.
    region.anchors = {{{0, 0, 1, 1}, 0}, {{0, 0, 1, 1}, 1}};
    // Puts the region into the universe without writing a file.
    saved.universe->setRegions({region}, SaveMode::none);
    RecordListScreen& screen = open(&RegionScreens::regions);

    screen.chooseRow(0);
    auto* editor = qobject_cast<RegionEditingView*>(screen.detail());
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->form().isEditing());
    // With the old name selected the typed one replaces it; otherwise the keys would only add to
    // it.
    editor->nameField()->selectAll();
    QTest::keyClicks(editor->nameField(), "Renamed");
    editor->saveButton()->click();
    EXPECT_EQ(saved.universe->regions()[0].name, "Renamed");
    // The row follows the record by id: still chosen, and the editor stays open.
    EXPECT_EQ(screen.rows()[0].title, "Renamed");
    // If nothing is selected, value(0) gives an invalid index with row -1, so the check fails
    // without reading past the end.
    EXPECT_EQ(screen.list()->selectionModel()->selectedRows().value(0).row(), 0);
    EXPECT_EQ(screen.detail(), editor);

    // The Delete key on the chosen row deletes it and returns to a new region.
    screen.list()->setFocus();
    QTest::keyClick(screen.list(), Qt::Key_Delete);
    EXPECT_TRUE(saved.universe->regions().empty());
    // Read from the file again, which shows that the deletion was saved as well.
    EXPECT_EQ(saved.reread()->regions().size(), 0u);
    auto* fresh = qobject_cast<RegionEditingView*>(screen.detail());
    ASSERT_NE(fresh, nullptr);
    EXPECT_FALSE(fresh->form().isEditing());

    // Clearing the choice shows the placeholder.
    screen.clearChoice();
    auto* placeholder = qobject_cast<ContentUnavailableView*>(screen.detail());
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(placeholder->title(), "No Region Selected");
}

TEST_F(ScreenFixture, ANewLabelsInputSurvivesTheDeletionOfAnotherLabel) {
    StarmapLabel other;
    other.text = "Other";
    saved.universe->setStarmapLabels({other}, SaveMode::none);
    RecordListScreen& screen = open(&RegionScreens::labels);
    auto* editor = qobject_cast<StarmapLabelEditingView*>(screen.detail());
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor->textField(), "Half typed");

    screen.deleteRows({0});
    EXPECT_TRUE(saved.universe->starmapLabels().empty());
    // The deletion changes the list while the editor holds unsaved input. Building a new editor
    // for the change would lose the half-typed text, so the very same widget has to remain.
    EXPECT_EQ(screen.detail(), editor);
    EXPECT_EQ(editor->textField()->text(), "Half typed");
}

TEST_F(ScreenFixture, NebulaHexesAreAddedOnceAndTheRowsNameTheirSystems) {
    HexData hex;
    hex.coordinates = {0, 0, 2, 3};
    hex.starSystem.name = "Regina";
    saved.universe->setData({hex}, SaveMode::none);
    RecordListScreen& screen = open(&RegionScreens::nebulae);
    auto* editor = qobject_cast<NebulaEditingView*>(screen.detail());
    ASSERT_NE(editor, nullptr);

    // Typed into the column and row fields.
    for (auto [field, text] :
         {std::pair{editor->hexFields()->columnField(), "2"}, {editor->hexFields()->rowField(), "3"}}) {
        // Selecting first makes the typed digit replace the old value, and Return ends the entry.
        // The sector parts stay 0, so both fields together give the hex at column 2, row 3.
        field->selectAll();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }
    EXPECT_EQ(editor->form().typedHex, (GalacticCoordinates{0, 0, 2, 3}));
    editor->addHexButton()->click();
    // The fields still hold the hex just added, and adding it again would make a duplicate, so the
    // button is off.
    EXPECT_FALSE(editor->addHexButton()->isEnabled());
    ASSERT_EQ(editor->hexList()->topLevelItemCount(), 1);
    EXPECT_EQ(editor->hexList()->topLevelItem(0)->text(1), "Regina");

    // A system renamed elsewhere is renamed in the rows.
    (void)saved.universe->edit<HexData>(hex.id, [](HexData& h) { h.starSystem.name = "Regina Prime"; });
    // The row takes the name from the universe and not from a copy made when the hex was added,
    // and it is refreshed without reopening the screen.
    EXPECT_EQ(editor->hexList()->topLevelItem(0)->text(1), "Regina Prime");
    EXPECT_EQ(editor->hexFields()->systemsButton()->toolTip(), "Regina Prime");

    editor->saveButton()->click();
    ASSERT_EQ(saved.universe->nebulae().size(), 1u);
    EXPECT_EQ(screen.rows()[0].detail, "1 hex");
}

template <class Item>
std::vector<const Item*> sceneItems(const MapScene& scene, SceneRole role) {
    std::vector<const Item*> found;
    for (const SceneItem& item : scene.items())
        if (const Item* p = std::get_if<Item>(&item); p && p->role == role)
            found.push_back(p);
    return found;
}

TEST_F(ScreenFixture, CreatedRegionsLabelsAndNebulaeAppearOnTheStarMap) {
    const HexData regina = maptest::system(0, 0, "Regina");
    const HexData efate = maptest::system(4, 3, "Efate");
    saved.universe->setData({regina, efate}, SaveMode::none);
    ManualTaskRunner runner{saved.scheduler, ManualTaskRunner::Mode::immediate};
    StarMapSession map(saved.universe, runner);
    map.setViewSize(800, 600);
    // Runs the work waiting in the scheduler before building, so that the frame can reflect the
    // edits made since the last one.
    const auto frame = [&]() -> const MapScene& {
        saved.scheduler.runPosted();
        return map.buildFrame(std::nullopt, MapColors::groupLocation);
    };
    // The map starts without an outline, so one found later must come from the region created
    // below.
    EXPECT_TRUE(sceneItems<ScenePath>(frame(), SceneRole::regionOutline).empty());

    {
        RecordListScreen& screen = open(&RegionScreens::regions);
        auto* editor = qobject_cast<RegionEditingView*>(screen.detail());
        QTest::keyClicks(editor->nameField(), "Border of Regina");
        editor->anchorFields()->setHex(regina.coordinates);  // as its systems menu does
        Q_EMIT editor->anchorFields()->hexEdited(regina.coordinates);
        editor->addAnchorButton()->click();
        // The second anchor is on the same hex, three corners further on. From corner 0 that is
        // corner 3, the opposite one, which gives the outline two distinct ends.
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(editor->cornerStepper(), Qt::Key_Up);
        editor->addAnchorButton()->click();
        editor->saveButton()->click();
    }
    {
        RecordListScreen& screen = open(&RegionScreens::labels);
        auto* editor = qobject_cast<StarmapLabelEditingView*>(screen.detail());
        QTest::keyClicks(editor->textField(), "Spinward Marches");
        // The signal is emitted directly with the hex of Efate, in place of typing its column and
        // row.
        Q_EMIT editor->positionFields()->hexEdited(efate.coordinates);
        editor->saveButton()->click();
    }
    {
        RecordListScreen& screen = open(&RegionScreens::nebulae);
        auto* editor = qobject_cast<NebulaEditingView*>(screen.detail());
        QTest::keyClicks(editor->nameField(), "Veil");
        Q_EMIT editor->hexFields()->hexEdited(efate.coordinates);
        editor->addHexButton()->click();
        editor->saveButton()->click();
    }
    // Settles that all three records were stored, so a failure below concerns the map alone.
    ASSERT_EQ(saved.universe->regions().size(), 1u);
    ASSERT_EQ(saved.universe->starmapLabels().size(), 1u);
    ASSERT_EQ(saved.universe->nebulae().size(), 1u);

    const MapScene& scene = frame();
    EXPECT_FALSE(sceneItems<ScenePath>(scene, SceneRole::regionOutline).empty());
    EXPECT_FALSE(sceneItems<SceneEllipse>(scene, SceneRole::nebulaCloud).empty());
    const auto labels = sceneItems<SceneText>(scene, SceneRole::label);
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0]->text, "Spinward Marches");
    std::vector<std::string> names;
    // Region names are collected before nebula names, which fixes the order expected at the end
    // whatever the order within the scene.
    for (const SceneText* t : sceneItems<SceneText>(scene, SceneRole::regionName))
        names.push_back(t->text);
    for (const SceneText* t : sceneItems<SceneText>(scene, SceneRole::nebulaName))
        names.push_back(t->text);
    EXPECT_EQ(names, (std::vector<std::string>{"Border of Regina", "Veil"}));
}

TEST(RegionScreensAppTest, TheSidebarRowsOpenTheThreeScreens) {
    testing::TempFolder root{"orv-ui"};
    MemorySettings settings;
    ManualScheduler scheduler;
    CapturedLog log;
    ManualTaskRunner tasks{scheduler, log};
    testing::ScriptedDialogService dialogs;
    {
        // The block destroys the application before the deferred deletions are sent, and the
        // services it refers to are declared outside so that they outlive it.
        OrvandelApp app(AppPaths{root / "docs", root / "data"}, settings, scheduler, tasks, dialogs, log);
        MainWindow* main = app.start();
        ASSERT_NE(main, nullptr);
        ControlView& control = *main->controlView();
        for (auto [kind, header] : {std::pair{Destination::Kind::regions, "Regions"},
                                    {Destination::Kind::labels, "Labels"},
                                    {Destination::Kind::nebulae, "Nebulae"}}) {
            SCOPED_TRACE(header);
            // Selecting in the model stands in for a click on the sidebar row.
            control.model().select(Destination::of(kind));
            auto* screen = qobject_cast<RecordListScreen*>(control.detailScreen());
            ASSERT_NE(screen, nullptr);
            EXPECT_EQ(screen->list()->accessibleName(), header);
            // A freshly opened screen offers a new record and has none of the existing ones
            // chosen.
            EXPECT_TRUE(screen->model().selection()->isNew());
        }
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(ScreenFixture, AFailedSaveShowsTheWholeMessageUnderTheButton) {
    RecordListScreen& screen = open(&RegionScreens::regions);
    auto* editor = qobject_cast<RegionEditingView*>(screen.detail());
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor->nameField(), "Spinward Marches");
    editor->addAnchorButton()->click();
    editor->addAnchorButton()->click();
    // Broken only now, with the form complete, so the click that follows gets as far as writing
    // and fails there.
    saved.breakWrites();
    editor->saveButton()->click();
    // Lets the layout make room for the message, whose size is measured below.
    QCoreApplication::processEvents();

    auto* message = editor->findChild<SaveMessageLabel*>();
    ASSERT_NE(message, nullptr);
    ASSERT_TRUE(message->isVisible());
    // The store's sentence names the file by its path, a word longer than the line: it wraps
    // inside the path and every line of it gets room.
    EXPECT_NE(message->text().indexOf(QString::fromStdString(saved.storage->universesFolder().string())), -1);
    EXPECT_LE(message->width(), message->maximumWidth());
    // The height has to cover what the text needs when wrapped at the actual width, or the last
    // lines would be cut off.
    EXPECT_GE(message->height(), message->heightForWidth(message->width()));
}

TEST_F(ScreenFixture, ABackgroundWritesFailureShowsUnderTheButtonOnceItLands) {
    // From here a save only queues its write, and the test decides with runWrites when it happens.
    saved.writeInBackground();
    RecordListScreen& screen = open(&RegionScreens::regions);
    auto* editor = qobject_cast<RegionEditingView*>(screen.detail());
    ASSERT_NE(editor, nullptr);
    auto* message = editor->findChild<SaveMessageLabel*>();
    ASSERT_NE(message, nullptr);
    // Fills in a region with the required two anchors and saves it. It doesn't clear the name
    // first, so it relies on the form having been emptied by the save before.
    const auto create = [&](const char* name) {
        QTest::keyClicks(editor->nameField(), name);
        editor->addAnchorButton()->click();
        editor->addAnchorButton()->click();
        editor->saveButton()->click();
    };
    saved.breakWrites();
    create("Spinward Marches");
    // Under way: the form cleared for the next region, nothing to say yet.
    EXPECT_EQ(editor->nameField()->text(), "");
    // Asks whether the message would show within the editor, whatever the state of the window
    // around it.
    EXPECT_FALSE(message->isVisibleTo(editor));
    saved.runWrites();
    ASSERT_TRUE(message->isVisibleTo(editor));
    EXPECT_TRUE(message->text().startsWith("Couldn't save the universe")) << message->text().toStdString();
    EXPECT_EQ(screen.detail(), editor);

    // The next write that succeeds takes the line away.
    saved.mendWrites();
    create("Deneb");
    // Queuing another write isn't yet a success, so the old message stays until that write has
    // landed.
    EXPECT_TRUE(message->isVisibleTo(editor));
    saved.runWrites();
    EXPECT_FALSE(message->isVisibleTo(editor));
    ASSERT_NE(saved.reread(), nullptr);
    // The region whose write failed stayed in the universe, so the later write stores it together
    // with Deneb.
    EXPECT_EQ(saved.reread()->regions().size(), 2u);

    // An editor closed before its write lands: the write still happens and is told elsewhere.
    saved.breakWrites();
    create("Trojan Reach");
    const int failures = saved.failures;
    // Destroys the screen with its editor and message while the write is still queued; neither
    // pointer may be used after this.
    widget.reset();
    saved.runWrites();
    // The failure is still counted once, though no editor is left to show it.
    EXPECT_EQ(saved.failures, failures + 1);
}

}  // namespace
}  // namespace orv
