#include "ui/systems/SystemEditorScreen.h"

#include "core/app/StoreFailures.h"
#include "core/universe/UniverseManager.h"
#include "core/universe/UniverseStorage.h"
#include "core/util/TextServices.h"
#include "support/AppTestBase.h"
#include "ui/app/ControlView.h"
#include "ui/app/ElidedText.h"
#include "ui/app/MainWindow.h"
#include "ui/app/NumberStepper.h"
#include "ui/systems/GasGiantPanel.h"
#include "ui/systems/NavigationHeader.h"
#include "ui/systems/OrbitEditorView.h"
#include "ui/systems/ProfileRowView.h"
#include "ui/systems/StarEditPanel.h"
#include "ui/systems/SystemDetailScreen.h"
#include "ui/systems/SystemEditorBodyList.h"
#include "ui/systems/SystemEditorHeader.h"
#include "ui/systems/SystemEditorWorldPane.h"
#include "ui/systems/SystemListScreen.h"
#include "ui/systems/SystemsTool.h"
#include "ui/app/TextStepper.h"
#include "ui/systems/WorldEditPanel.h"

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

#include <algorithm>
#include <filesystem>
#include <vector>

namespace orv {
namespace {

WorldData body(const std::string& name, Orbits sun, PlanetOrbits sat, WorldType type) {
    WorldData w;
    w.id = Uuid::random();
    w.name = name;
    w.sunOrbit = sun;
    w.satelliteOrbit = sat;
    w.type = type;
    w.uwp.size = type == WorldType::planet ? 7 : 0;
    return w;
}

HexData hexAt(GalacticCoordinates c, const std::string& name, std::vector<WorldData> worlds) {
    HexData h;
    h.id = Uuid::random();
    h.coordinates = c;
    h.starSystem.id = Uuid::random();
    h.starSystem.name = name;
    Star star;
    star.id = Uuid::random();
    star.name = "A";
    star.worlds = std::move(worlds);
    h.starSystem.stars = {star};
    return h;
}

// Triggers the entry of `menu` (or of its submenus) with that text, as the user picks it.
bool trigger(QMenu* menu, const QString& text) {
    Q_EMIT menu->aboutToShow();
    for (QAction* action : menu->actions()) {
        if (action->menu() && trigger(action->menu(), text))
            return true;
        if (action->text() == text && action->isEnabled()) {
            action->trigger();
            return true;
        }
    }
    return false;
}

// Makes the list's current row the one whose text starts with `label`.
void pick(SystemEditorScreen* editor, const QString& label) {
    QListWidget* list = editor->bodies()->list();
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->text().startsWith(label)) {
            list->setCurrentRow(i);
            return;
        }
    }
    ADD_FAILURE() << "no row " << label.toStdString();
}

void choose(QComboBox* box, const QString& text) {
    const int index = box->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    box->setCurrentIndex(index);
    Q_EMIT box->activated(index);
}

struct SystemEditorScreenTest : testing::AppTestBase {
    SystemEditorScreenTest() : AppTestBase("orv-ui-editor") {}

    SystemsTool* tool = nullptr;
    HexData morrow = hexAt({0, 0, 1, 1}, "Morrow", {});
    WorldData home = body("Home", Orbits::starOrbit3, PlanetOrbits::planetOrbit0, WorldType::planet);
    WorldData giant = body("", Orbits::starOrbit6, PlanetOrbits::planetOrbit0, WorldType::smallGasGiant);
    WorldData moon = body("Moon", Orbits::starOrbit6, PlanetOrbits::planetOrbitA, WorldType::worldlet);
    HexData edited;

    void SetUp() override {
        TextServices::setLocale("en_US");
        ASSERT_NO_FATAL_FAILURE(startApp());
        home.mainWorld = true;
        edited = hexAt({0, 0, 3, 3}, "Edited", {home, giant, moon});
        edited.starSystem.gasGiant = 12;  // outside the stepper's range
        universe().setData({morrow, edited});
        main->controlView()->model().select(Destination::of(Destination::Kind::systems));
        tool = qobject_cast<SystemsTool*>(main->controlView()->detailScreen());
        ASSERT_NE(tool, nullptr);
    }
    VelmariUniverse& universe() { return *app->manager().current(); }

    // List → detail pane → editor, the way the referee goes.
    SystemEditorScreen* openEditor() {
        QListView* rows = tool->listScreen()->listView();
        for (int row = 0; row < rows->model()->rowCount(); ++row) {
            const QModelIndex index = rows->model()->index(row, 0);
            Q_EMIT rows->activated(index);
            auto* detail = qobject_cast<SystemDetailScreen*>(tool->currentWidget());
            if (detail && detail->title() == "Edited") {
                detail->editButton()->click();
                return qobject_cast<SystemEditorScreen*>(tool->currentWidget());
            }
            tool->pop();
        }
        return nullptr;
    }
};

TEST_F(SystemEditorScreenTest, PanesFollowTheSelectionAndEditsStayInTheWorkingCopy) {
    SystemEditorScreen* editor = openEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->navigation()->title(), "Edited");

    // The main world is selected: the world pane with the legend and the world edit panel.
    ASSERT_NE(editor->worldPane(), nullptr);
    EXPECT_EQ(editor->worldPane()->worldId(), home.id);
    EXPECT_FALSE(editor->worldPane()->legend()->isHidden());
    EXPECT_NE(editor->worldPane()->worldEditPanel(), nullptr);
    EXPECT_FALSE(editor->worldPane()->orbitEditor()->showsStarRow());

    // A stored count outside 0 to 9 is shown as it is; a step brings it into the range.
    TextStepper* giants = editor->header()->gasGiantStepper();
    EXPECT_EQ(giants->text(), "G: 12");
    EXPECT_EQ(editor->session().system().gasGiant, 12);
    giants->stepBy(-1);
    EXPECT_EQ(editor->session().system().gasGiant, 9);
    EXPECT_EQ(giants->text(), "G: 9");

    // Typing the name retitles the editor; Escape in a field does not leave it.
    QLineEdit* name = editor->header()->nameField();
    main->show();
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    name->setFocus();
    QTest::keyClicks(name, " Prime");
    EXPECT_EQ(editor->navigation()->title(), "Edited Prime");
    QTest::keyClick(name, Qt::Key_Escape);
    EXPECT_EQ(tool->currentWidget(), editor);

    // The column field pulls a typed 40 back to 32, and the location line follows.
    NumberStepper* column = editor->header()->columnField();
    column->setFocus();
    QTest::keyClick(column, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(column, "40");
    QTest::keyClick(column, Qt::Key_Return);
    EXPECT_EQ(editor->session().coordinates().column, 32);
    EXPECT_EQ(editor->header()->locationLine()->text(), "HEX: 00-3203");

    // A gas giant shows its own panel; choosing a size writes it.
    pick(editor, "Asteroid Belt");  // an unnamed giant of size 0 reads as its size's type
    ASSERT_NE(editor->worldPane(), nullptr);
    ASSERT_NE(editor->worldPane()->gasGiantPanel(), nullptr);
    EXPECT_TRUE(editor->worldPane()->legend()->isHidden());
    EXPECT_EQ(editor->worldPane()->gasGiantPanel()->sizePicker()->currentIndex(), -1);
    choose(editor->worldPane()->gasGiantPanel()->sizePicker(), "27: Jupiter");
    EXPECT_EQ(editor->session().world(giant.id)->uwp.size, 27);
    EXPECT_EQ(editor->worldPane()->title()->text(), "Small Gas Giant");

    // The orbit editor turns the main world into a gas giant: the data panel swaps at once.
    pick(editor, "Home");
    SystemEditorWorldPane* pane = editor->worldPane();
    ASSERT_NE(pane, nullptr);
    choose(pane->orbitEditor()->typePicker(), "Large gas giant");
    EXPECT_EQ(editor->worldPane(), pane);  // the same pane, another data panel
    EXPECT_NE(pane->gasGiantPanel(), nullptr);
    EXPECT_EQ(pane->worldEditPanel(), nullptr);
    choose(pane->orbitEditor()->typePicker(), "Planet");
    EXPECT_NE(pane->worldEditPanel(), nullptr);

    // The moon moves to the free letter B, then becomes a planet at the first free orbit.
    pick(editor, "Moon");
    OrbitEditorView* orbits = editor->worldPane()->orbitEditor();
    EXPECT_TRUE(orbits->showsSatelliteOrbit());
    EXPECT_EQ(orbits->orbitsPicker()->currentText(), "Small Gas Giant");
    choose(orbits->satelliteOrbitPicker(), "B");
    EXPECT_EQ(editor->session().world(moon.id)->satelliteOrbit, PlanetOrbits::planetOrbitB);
    choose(orbits->orbitsPicker(), "The star directly");
    EXPECT_FALSE(orbits->showsSatelliteOrbit());
    EXPECT_EQ(editor->session().world(moon.id)->sunOrbit, Orbits::starOrbit0);

    // Adding a planet selects it; a companion star brings the Star row.
    const int rows = editor->bodies()->list()->count();
    ASSERT_TRUE(trigger(editor->bodies()->addMenu(), "Planet"));
    EXPECT_EQ(editor->bodies()->list()->count(), rows + 1);
    ASSERT_NE(editor->worldPane(), nullptr);
    EXPECT_NE(editor->worldPane()->worldId(), moon.id);
    ASSERT_TRUE(trigger(editor->bodies()->starMenu(), "Add Companion Star"));
    EXPECT_EQ(editor->bodies()->list()->item(0)->text(), "Primary");
    EXPECT_TRUE(editor->worldPane()->orbitEditor()->showsStarRow());

    // The companion's panel: class D reads 15 thousand km.
    pick(editor, "M5-V");
    ASSERT_NE(editor->starPanel(), nullptr);
    EXPECT_FALSE(editor->starPanel()->orbitRow()->isHidden());
    ASSERT_TRUE(trigger(editor->starPanel()->luminosityMenu(), "D: White Dwarf"));
    EXPECT_TRUE(editor->starPanel()->shownValues().contains("15 thousand km"));
    EXPECT_TRUE(editor->starPanel()->classCode()->text().startsWith("M5-D.o"));
    pick(editor, "G0-V");
    EXPECT_TRUE(editor->starPanel()->orbitRow()->isHidden());  // the primary has no orbit row

    // None of it reached the universe.
    EXPECT_EQ(universe().data()[1], edited);

    // Going back drops the copy.
    editor->navigation()->backButton()->click();
    EXPECT_EQ(tool->depth(), 2);
    EXPECT_EQ(universe().data()[1], edited);
}

TEST_F(SystemEditorScreenTest, OpeningPutsTheKeyboardInTheListAndTabStillReachesTheHeader) {
    main->show();
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    SystemEditorScreen* editor = openEditor();
    ASSERT_NE(editor, nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), editor->bodies()->list());

    // From the sidebar, Tab goes through the toolbar and the header form before the list.
    QWidget* sidebar = main->controlView()->sidebarList();
    sidebar->setFocus(Qt::OtherFocusReason);
    std::vector<QWidget*> reached;
    for (int i = 0; i < 40 && QApplication::focusWidget() != editor->bodies()->list(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCoreApplication::processEvents();
        reached.push_back(QApplication::focusWidget());
    }
    ASSERT_FALSE(reached.empty());
    EXPECT_EQ(reached.front(), editor->navigation()->backButton());
    EXPECT_NE(std::find(reached.begin(), reached.end(), editor->saveButton()), reached.end());
    EXPECT_NE(std::find(reached.begin(), reached.end(), editor->header()->nameField()), reached.end());
    EXPECT_EQ(reached.back(), editor->bodies()->list());
}

TEST_F(SystemEditorScreenTest, SavingAsksBeforeOverwritingAndReturnsToTheDetailPane) {
    SystemEditorScreen* editor = openEditor();
    ASSERT_NE(editor, nullptr);
    editor->header()->sectorXStepper()->stepBy(-1);
    editor->header()->sectorXStepper()->stepBy(1);
    editor->session().setColumn(1);
    editor->session().setRow(1);
    EXPECT_EQ(editor->header()->locationLine()->text(), "HEX: 00-0101");

    dialogs.confirmWith(false);
    editor->saveButton()->click();
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].title, "Coordinates in use");
    EXPECT_EQ(tool->currentWidget(), editor);  // cancelled: the edits stay
    EXPECT_EQ(universe().data().size(), 2u);

    dialogs.confirmWith(true);
    editor->saveButton()->click();
    // The editor leaves once the file holds the edit.
    EXPECT_EQ(tool->currentWidget(), editor);
    settle();
    EXPECT_EQ(tool->depth(), 2);
    ASSERT_EQ(universe().data().size(), 1u);
    EXPECT_EQ(universe().data()[0].id, edited.id);
    EXPECT_EQ(universe().data()[0].coordinates, (GalacticCoordinates{0, 0, 1, 1}));
    EXPECT_EQ(universe().data()[0].starSystem.totalNumberOfWorlds, 3);
    auto* detail = qobject_cast<SystemDetailScreen*>(tool->currentWidget());
    ASSERT_NE(detail, nullptr);
    EXPECT_TRUE(detail->shownTexts().contains("HEX: 00-0101 [00-A]"));
}

TEST_F(SystemEditorScreenTest, AFailedBackgroundSaveShowsTheStoresMessageAndKeepsTheEditor) {
    SystemEditorScreen* editor = openEditor();
    ASSERT_NE(editor, nullptr);
    // A folder where the universe's file belongs: the write fails.
    const auto file = app->manager().storage()->universeFileURL(universe().id());
    std::filesystem::remove(file);
    std::filesystem::create_directories(file / "blocker");

    editor->session().setName("Renamed");
    editor->saveButton()->click();
    // The file is written in the background: the editor waits, its controls off, so nothing
    // edited meanwhile is left behind when it goes.
    EXPECT_EQ(tool->currentWidget(), editor);
    EXPECT_FALSE(editor->saveButton()->isEnabled());
    EXPECT_FALSE(editor->bodies()->isEnabled());
    settle();
    // The write failed: the editor stays with its edits, the message bar says why.
    EXPECT_EQ(tool->currentWidget(), editor);
    EXPECT_TRUE(editor->saveButton()->isEnabled());
    EXPECT_TRUE(editor->bodies()->isEnabled());
    EXPECT_NE(app->context().failures->text().find("Couldn't save the universe"), std::string::npos)
        << app->context().failures->text();
    bool renamed = false;
    for (const HexData& hex : universe().data())
        renamed = renamed || hex.starSystem.name == "Renamed";
    EXPECT_TRUE(renamed);

    // Once the file can be written, saving again writes the edit and goes back.
    std::filesystem::remove_all(file);
    editor->saveButton()->click();
    settle();
    EXPECT_NE(tool->currentWidget(), editor);
    ASSERT_TRUE(std::filesystem::is_regular_file(file));
    EXPECT_NE(testing::TempFolder::read(file).find("Renamed"), std::string::npos);
    EXPECT_EQ(app->context().failures->text(), "");
}

}  // namespace
}  // namespace orv
