/*
 * Drives the panel for editing a world as a user would and checks both the stored world and the
 * widgets. The panel reads the world through the binding's first function and hands a changed copy
 * to the second, which stores it and counts the write. Tests prepare `world` before they call
 * open(), and call refresh() after changing it behind the panel's back. Buttons and check boxes
 * are found by their visible text or accessible name, so those texts are part of what is tested.
 */
#include "ui/systems/WorldEditPanel.h"

#include "core/universe/VelmariUniverse.h"
#include "core/util/TextServices.h"
#include "support/ScriptedDialogService.h"
#include "ui/systems/NotesEditor.h"
#include "ui/systems/UWPView.h"

#include <gtest/gtest.h>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <memory>
#include <optional>

namespace orv {
namespace {

// The panel is declared last and so destroyed first, while the universe, the dialogs and the world
// that its binding reaches through `this` still exist.
struct WorldEditPanelTest : ::testing::Test {
    std::shared_ptr<VelmariUniverse> universe = VelmariUniverse::make();
    testing::ScriptedDialogService dialogs;
    std::optional<WorldData> world;
    int writes = 0;
    std::unique_ptr<WorldEditPanel> panel;

    void SetUp() override {
        // The locale is fixed because entries are matched by text with grouped digits, such as
        // "1,600 km".
        TextServices::setLocale("en_US");
        WorldData w;
        w.id = Uuid::random();
        w.mainWorld = true;
        w.uwp.starport = Starport::typeC;
        w.uwp.size = 8;
        w.uwp.atmosphere = 10;
        w.uwp.hydrographics = 5;
        w.uwp.techLevel = TechnologyLevel::ttl9;
        world = w;
    }
    void open() {
        WorldBinding binding{[this] { return world; },
                             [this](WorldData w) {
                                 world = std::move(w);
                                 ++writes;
                             }};
        panel = std::make_unique<WorldEditPanel>(universe, dialogs, std::move(binding), 1, 2);
        panel->show();
    }
    // Returns the first match, or null. The visible text is compared too, because some buttons are
    // looked up by a label that carries a value, such as "PR: Human".
    QToolButton* button(const QString& accessibleName) {
        for (auto* b : panel->findChildren<QToolButton*>())
            if (b->accessibleName() == accessibleName || b->text() == accessibleName)
                return b;
        return nullptr;
    }
    // Opens a button's menu the way the user does and picks the entry with that text.
    bool choose(const QString& buttonName, const QString& entry) {
        QToolButton* b = button(buttonName);
        if (!b || !b->menu())
            return false;
        // Emitting the signal by hand lets the menu bring its entries up to date without a popup,
        // which would wait for input.
        Q_EMIT b->menu()->aboutToShow();
        for (QAction* action : b->menu()->actions())
            if (action->text() == entry) {
                // The loop ends right here because the choice may rebuild the menu, and with it
                // the actions being walked.
                action->trigger();
                return true;
            }
        return false;
    }
    QCheckBox* checkBox(const QString& text) {
        for (auto* c : panel->findChildren<QCheckBox*>())
            if (c->text() == text)
                return c;
        return nullptr;
    }
};

TEST_F(WorldEditPanelTest, AMenuChoiceWritesThroughTheBindingAndTheRowsFollow) {
    open();
    EXPECT_EQ(0, writes) << "showing the panel writes nothing";
    const QString before = panel->findChild<UWPView*>()->line();

    ASSERT_TRUE(choose("Edit Size", "1: 1,600 km (Pluto)"));
    // Going from size 8 to size 1 also lowers the atmosphere from 10 to 6 and the hydrographics
    // from 5 to 0, all in a single write.
    EXPECT_EQ(1, writes);
    EXPECT_EQ(6, world->uwp.atmosphere);
    EXPECT_EQ(0, world->uwp.hydrographics);
    EXPECT_NE(before, panel->findChild<UWPView*>()->line());
    // C is the starport, followed by size 1, atmosphere 6 and hydrographics 0.
    EXPECT_TRUE(panel->findChild<UWPView*>()->line().startsWith("C160"));

    // The atmosphere menu now offers the small world's range, the current value marked.
    QToolButton* atmosphere = button("Edit Atmosphere");
    Q_EMIT atmosphere->menu()->aboutToShow();
    QStringList checked;
    int entries = 0;
    for (QAction* action : atmosphere->menu()->actions()) {
        if (action->isSeparator())
            continue;
        ++entries;
        if (action->isChecked())
            checked << action->text();
    }
    EXPECT_EQ(7, entries);
    ASSERT_EQ(1, checked.size());
    EXPECT_TRUE(checked[0].startsWith("6: "));
}

TEST_F(WorldEditPanelTest, GravityIsAReadoutForAWorldOfSizeZero) {
    world->uwp.size = 0;
    world->uwp.atmosphere = 0;
    open();
    QToolButton* gravity = button("Edit Gravity");
    ASSERT_NE(nullptr, gravity);
    // The button exists but is hidden. isVisible is also false inside a hidden parent, so the
    // later check for true relies on open() having shown the panel.
    EXPECT_FALSE(gravity->isVisible());
    ASSERT_TRUE(choose("Edit Size", "4: 6,400 km (Mars)"));
    EXPECT_TRUE(gravity->isVisible());
}

TEST_F(WorldEditPanelTest, ZoneSwitchesExcludeEachOtherAndWriteTheTags) {
    world->worldTags = {WorldTag::amberZone, WorldTag::plague};
    open();
    QCheckBox* red = checkBox("Red Zone");
    QCheckBox* amber = checkBox("Amber Zone");
    ASSERT_TRUE(red && amber);
    EXPECT_TRUE(amber->isChecked());

    // A click changes the box and runs its handlers as the user's would.
    red->click();
    EXPECT_TRUE(red->isChecked());
    EXPECT_FALSE(amber->isChecked());
    // Amber is taken out, plague stays, and red is added at the end. One tag left and one came, so
    // the button still counts 2.
    EXPECT_EQ((std::vector<WorldTag>{WorldTag::plague, WorldTag::redZone}), world->worldTags);
    EXPECT_EQ("World Tags (2)", button("World Tags (2)")->text());
}

TEST_F(WorldEditPanelTest, NameAndNotesAreStoredAsTypedAndTheNotesGrowWithoutScrolling) {
    open();
    auto* name = panel->findChild<QLineEdit*>();
    ASSERT_NE(nullptr, name);
    EXPECT_EQ("World Name", name->placeholderText());
    // The spaces at both ends are typed on purpose: the name is stored untrimmed, unlike the
    // custom race below.
    QTest::keyClicks(name, " Regina ");
    EXPECT_EQ(" Regina ", world->name);

    auto* notes = panel->findChild<NotesEditor*>();
    ASSERT_NE(nullptr, notes);
    // The height of the empty editor is the measure for the growth to four lines and for the
    // return to one.
    const int oneLine = notes->height();
    notes->setFocus();
    QTest::keyClicks(notes, "first");
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(notes, Qt::Key_Return);
        QTest::keyClicks(notes, "more");
    }
    EXPECT_EQ("first\nmore\nmore\nmore", world->notes);
    EXPECT_GT(notes->height(), oneLine * 2);
    EXPECT_FALSE(notes->verticalScrollBar()->isVisible());

    // The host replaced the world: the panel shows it without echoing it back.
    const int writesBefore = writes;
    // These changes go straight to `world` and not through the binding, so the write count rises
    // only if refresh() makes the panel write its new texts back.
    world->notes.clear();
    world->name = "Rhylanor";
    panel->refresh();
    EXPECT_EQ(oneLine, notes->height());
    EXPECT_EQ("Rhylanor", name->text());
    EXPECT_EQ(writesBefore, writes);
}

TEST_F(WorldEditPanelTest, CustomRaceFromTheMenuJoinsTheUniverse) {
    open();
    // The answer is queued before the menu choice, since the dialog asks for it while the choice
    // is being carried out. The spaces around it are dropped before the race is stored.
    dialogs.typeText("  Zeta ");
    ASSERT_TRUE(choose("PR: Human", "Add Custom Race…"));
    EXPECT_EQ(std::vector<std::string>{"Zeta"}, universe->customRaces());
    EXPECT_EQ(Race::custom("Zeta"), world->prevalentRace);
    EXPECT_NE(nullptr, button("PR: Zeta"));
}

}  // namespace
}  // namespace orv
