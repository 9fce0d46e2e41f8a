/*
 * Runs the whole application in a temporary folder and checks the main window as a user sees it:
 * sidebar rows, the detail screen, the universe menu, the message bar and further windows. Tests
 * change the universe manager or the sidebar model, let background work finish, then read the
 * widgets. Dialog answers are queued before the command that asks for them. Several tests shut the
 * app down and start another on the same folders, to see what it makes of the files it finds.
 */
#include "core/app/ShellCommands.h"
#include "core/app/WindowCatalog.h"
#include "core/campaign/Gamemastering.h"
#include "core/systems/WorldInfoTarget.h"
#include "core/universe/UniverseManager.h"
#include "core/util/ManualTaskRunner.h"
#include "support/AppTestBase.h"
#include "support/RestoreNow.h"
#include "support/TempFolder.h"
#include "ui/app/AppMenus.h"
#include "ui/app/ContentUnavailableView.h"
#include "ui/app/ControlView.h"
#include "ui/app/MainWindow.h"
#include "ui/app/OpeningScreen.h"
#include "ui/app/OrvandelApp.h"
#include "ui/app/WindowRegistry.h"
#include "ui/factions/FactionEditingView.h"
#include "ui/map/StarMapView.h"
#include "ui/trade/TradeView.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace orv {
namespace {

using testing::TempFolder;

VelmariUniverse::Faction raceFaction(const std::string& name) {
    VelmariUniverse::Faction f;
    f.name = name;
    f.category = FactionCategory::race;
    return f;
}

struct AppFixture : testing::AppTestBase {
    AppFixture() : AppTestBase("orv-ui") {}

    void SetUp() override { ASSERT_NO_FATAL_FAILURE(startApp()); }
    ControlView& control() { return *main->controlView(); }
    // Gives one text for whichever screen is shown. The star map is asked for its empty state and
    // the faction editor for its title label, while a plain placeholder answers for itself. A
    // screen of another kind gives an empty string.
    QString detailTitle() {
        auto* placeholder = qobject_cast<ContentUnavailableView*>(control().detailScreen());
        if (auto* map = qobject_cast<StarMapView*>(control().detailScreen()))
            placeholder = map->emptyState();
        if (auto* editor = qobject_cast<FactionEditingView*>(control().detailScreen()))
            return editor->titleLabel()->text();
        return placeholder ? placeholder->title() : QString();
    }
    // Walks nested rows as well as top-level ones, in the order they stand in the sidebar, so
    // tests can compare the positions of two rows.
    QStringList sidebarTexts() {
        QStringList texts;
        for (QTreeWidgetItemIterator it(control().sidebarList()); *it; ++it) texts << (*it)->text(0);
        return texts;
    }
};

TEST_F(AppFixture, OpensOnTheStarMapWithTheSidebarOfTheOpenUniverse) {
    EXPECT_EQ(main->windowTitle(), "Orvandel");
    EXPECT_EQ(control().model().selection(), Destination::of(Destination::Kind::starmap));
    EXPECT_EQ(detailTitle(), "No Systems Saved");  // the star map of an empty universe
    const QStringList texts = sidebarTexts();
    EXPECT_TRUE(texts.contains("Rutters"));  // an empty universe is on the second scale
    EXPECT_FALSE(texts.contains("Trade"));
    EXPECT_TRUE(texts.contains("Megacorps"));
    EXPECT_TRUE(texts.contains("New Faction"));
    EXPECT_EQ(control().universeMenuButton()->text(), "My Universe");
    // The tool rows are laid out and visible, the star map row selected.
    QTreeWidget* list = control().sidebarList();
    // The list works out its rows in the event loop; without this their rectangles could still be
    // empty.
    QCoreApplication::processEvents();
    // The rows sit inside groups, so the search has to be recursive.
    const auto found = list->findItems("Star Map", Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(found.size(), 1);
    EXPECT_FALSE(list->visualItemRect(found.front()).isEmpty());
    EXPECT_TRUE(found.front()->isSelected());
    // Ctrl+N does nothing while no campaign screen publishes its action.
    EXPECT_FALSE(main->menus()->action(commands::newNote)->isEnabled());
    EXPECT_TRUE(main->messageBar()->isHidden());
}

TEST_F(AppFixture, TheWindowShowsAtOnceAndTheToolsWaitWhileAUniverseOpens) {
    // The name must be in the files before the app ends, because the next start is to find it
    // there.
    app->manager().current()->setName("Spinward Marches");
    app.reset();  // ends the runner too: the next run has its own
    // This runner does a job only when told to, which holds the app in its opening state for as
    // long as the checks need.
    ManualTaskRunner reader{scheduler, log};
    // Runs one background job, then the callbacks it posted to the main thread, since those may
    // queue the next job. It stops when the universe is open or no job is left, so a stuck opening
    // fails a later check and does not hang.
    const auto read = [&] {
        while (app->manager().opening() && reader.runNext())
            scheduler.runPosted();
    };
    // The first start with a cache folder knows no name before the list is read; the next knows
    // it from the cache the first one wrote.
    const AppPaths paths{root / "docs", root / "data", root / "caches"};
    app = std::make_unique<OrvandelApp>(paths, settings, scheduler, reader, dialogs, log);
    main = app->start();
    ASSERT_NE(main, nullptr);
    auto* opening = qobject_cast<OpeningScreen*>(control().detailScreen());
    ASSERT_NE(opening, nullptr);
    EXPECT_EQ(opening->text(), QString::fromUtf8("Opening universe\u2026"));
    EXPECT_FALSE(control().sidebarList()->isEnabled());
    read();
    EXPECT_EQ(control().universeMenuButton()->text(), "Spinward Marches");
    // The app uses the runner by reference, so it must be gone before the runner goes out of
    // scope, and before a second app works on the same folders.
    app.reset();

    ManualTaskRunner rereader{scheduler, log};
    const auto reread = [&] {
        while (app->manager().opening() && rereader.runNext())
            scheduler.runPosted();
    };
    app = std::make_unique<OrvandelApp>(paths, settings, scheduler, rereader, dialogs, log);
    main = app->start();
    ASSERT_NE(main, nullptr);
    opening = qobject_cast<OpeningScreen*>(control().detailScreen());
    ASSERT_NE(opening, nullptr);
    // The name is on screen before a single job has run, so it cannot come from reading the
    // universe itself.
    EXPECT_EQ(opening->text(), QString::fromUtf8("Opening \u201cSpinward Marches\u201d\u2026"));
    EXPECT_FALSE(control().sidebarList()->isEnabled());
    EXPECT_FALSE(control().universeMenuButton()->isEnabled());

    reread();
    EXPECT_EQ(qobject_cast<OpeningScreen*>(control().detailScreen()), nullptr);
    EXPECT_EQ(detailTitle(), "No Systems Saved");
    EXPECT_TRUE(control().sidebarList()->isEnabled());
    EXPECT_EQ(control().universeMenuButton()->text(), "Spinward Marches");

    // A switch shows the same screen until the other universe is read.
    dialogs.typeText("Second");
    // Taken now, because creating the second universe replaces the current one.
    const Uuid spinward = app->manager().current()->id();
    control().universeMenu().newUniverse();
    control().universeMenu().switchTo(spinward);
    opening = qobject_cast<OpeningScreen*>(control().detailScreen());
    ASSERT_NE(opening, nullptr);
    EXPECT_EQ(opening->text(), QString::fromUtf8("Opening \u201cSpinward Marches\u201d\u2026"));
    // The menu button goes on naming the universe that is still current; it changes when the other
    // one has been read.
    EXPECT_EQ(control().universeMenuButton()->text(), "Second");
    reread();
    EXPECT_EQ(detailTitle(), "No Systems Saved");
    EXPECT_EQ(control().universeMenuButton()->text(), "Spinward Marches");
    // As above, the app has to end before the local runner it was given.
    app.reset();
}

TEST_F(AppFixture, SwitchingUniverseClearsAFactionSelectionAndRebuildsTheScreen) {
    app->manager().current()->setFactions({raceFaction("Vargr")});  // saved at once
    control().model().toggleCategory("race");
    EXPECT_TRUE(sidebarTexts().contains("Vargr"));
    // Kept for its address, to tell a rebuilt screen from the old one; it is not used as a widget
    // again.
    QWidget* starMap = control().detailScreen();

    dialogs.typeText("Second");
    control().universeMenu().newUniverse();
    EXPECT_EQ(control().universeMenuButton()->text(), "Second");
    EXPECT_NE(control().detailScreen(), starMap);  // a fresh screen for the new universe
    EXPECT_EQ(detailTitle(), "No Systems Saved");
    EXPECT_FALSE(sidebarTexts().contains("Vargr"));
    EXPECT_TRUE(control().model().isExpanded("race"));  // group state survives

    settle();  // the new universe is listed once its file is written
    const Uuid first = app->manager().headers()[0].id;
    control().universeMenu().switchTo(first);
    finishOpening();
    ASSERT_EQ(app->manager().current()->factions().size(), 1u);
    const auto record = app->manager().current()->factions().front();
    // The selection holds the id of a faction in the first universe, which means nothing in the
    // second. The switch must therefore clear it, while a selection of a tool such as the star map
    // carries over.
    control().model().select(Destination::forFaction(record.id));
    EXPECT_EQ(detailTitle(), "Edit Faction");
    control().universeMenu().switchTo(app->manager().headers()[1].id);
    finishOpening();
    EXPECT_EQ(control().model().selection(), std::nullopt);
    EXPECT_EQ(detailTitle(), "Nothing Selected");

    // A replacement by an object with the same id (a restore) rebuilds the screen too.
    control().model().select(Destination::of(Destination::Kind::systems));
    QWidget* systems = control().detailScreen();
    auto replacement = VelmariUniverse::make();
    // With the id unchanged, a check that compared ids would see no switch at all and leave the
    // screen on the old object.
    replacement->setId(app->manager().current()->id());
    replacement->setName("Restored");
    settle();  // the campaign files the switch rewrote
    ASSERT_TRUE(testing::restoreNow(app->manager(), replacement).ok());
    EXPECT_NE(control().detailScreen(), systems);
    EXPECT_EQ(control().universeMenuButton()->text(), "Restored");
}

TEST_F(AppFixture, UniverseMenuListsUniversesAndFailuresShowInTheMessageBar) {
    dialogs.typeText("Second");
    control().universeMenu().newUniverse();
    settle();  // listed once its file is written
    QMenu menu;
    control().fillUniverseMenu(&menu);
    QStringList items;
    // Separators become dashes, so one comparison covers the texts, their order and the grouping.
    for (QAction* a : menu.actions()) items << (a->isSeparator() ? QString("-") : a->text());
    // The open universe is the one with commands at the top level, so Delete names Second. The
    // commands for My Universe are in its submenu.
    EXPECT_EQ(items, (QStringList{"My Universe", "Second", "-", "New Universe…", "Rename…", "-", "Backup Universe…",
                                  "Restore Backup…", "-", "Delete Second…"}));
    EXPECT_NE(menu.actions()[0]->menu(), nullptr);  // another universe is a submenu
    EXPECT_EQ(menu.actions()[1]->menu(), nullptr);  // the open one a checkmark item

    // A save that cannot write shows the manager's failure until dismissed.
    const auto file = app->manager().storage()->universeFileURL(app->manager().current()->id());
    // A folder with something in it now stands where the file belongs, so the write must fail
    // whatever the user's file permissions are.
    std::filesystem::remove(file);
    std::filesystem::create_directories(file / "blocker");
    app->manager().current()->setName("Renamed");  // saved at once
    // The failure is reported when the background write has been tried, not when the name is set.
    settle();
    ASSERT_TRUE(app->manager().saveError().has_value());
    EXPECT_FALSE(main->messageBar()->isHidden());
    EXPECT_FALSE(main->messageText().isEmpty());
}

TEST_F(AppFixture, TheMessageBarShowsEveryStoresFailureUntilDismissed) {
    // A campaign list this version cannot read, found at start-up.
    TempFolder::write(root / "data/OV_campaigns.json", "[{");
    // Assigning the new app directly would build it while the old one was still alive on the same
    // folders.
    app.reset();
    app = std::make_unique<OrvandelApp>(AppPaths{root / "docs", root / "data"}, settings, scheduler, tasks,
                                        dialogs, log);
    main = app->start();
    finishOpening();
    EXPECT_FALSE(main->messageBar()->isHidden());
    // The bracket is followed by details of the parse error, so just the start of the message is
    // compared.
    EXPECT_TRUE(main->messageText().startsWith("The campaigns file couldn't be read ("))
        << main->messageText().toStdString();
    EXPECT_TRUE(log.contains("Path to database is "));

    // A failed universe save joins it, on a line of its own above it.
    const auto file = app->manager().storage()->universeFileURL(app->manager().current()->id());
    std::filesystem::remove(file);
    std::filesystem::create_directories(file / "blocker");
    app->manager().current()->setName("Renamed");
    (void)app->manager().current()->save();
    // One line per failing store: the failed save and the campaign list that could not be read
    // both stay visible.
    const QStringList lines = main->messageText().split('\n');
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith("Couldn't save the universe \"Renamed\"")) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith("The campaigns file")) << lines[1].toStdString();

    auto* dismiss = main->messageBar()->findChild<QToolButton*>();
    ASSERT_NE(dismiss, nullptr);
    dismiss->click();
    EXPECT_TRUE(main->messageBar()->isHidden());
    // Dismissing clears the errors in the stores themselves and not just the bar, otherwise the
    // next change would bring the old message back.
    EXPECT_FALSE(app->gamemastering().lastError().has_value());
    EXPECT_FALSE(app->manager().saveError().has_value());
}

TEST_F(AppFixture, UniverseNamesWithAnAmpersandShowAsTypedAndMakeNoAccelerator) {
    dialogs.typeText("Rock & Roll");
    control().universeMenu().newUniverse();
    dialogs.typeText("Salt & Pepper");
    control().universeMenu().newUniverse();
    settle();  // both listed once their files are written
    // In Qt labels a single ampersand marks the accelerator and a doubled one is drawn as one, so
    // this turns a label into what the user sees.
    auto shown = [](const QString& text) { return QString(text).replace("&&", "&"); };
    EXPECT_EQ(shown(control().universeMenuButton()->text()), "Salt & Pepper");
    // An ampersand left single would make the character after it an accelerator and vanish from
    // the name.
    EXPECT_TRUE(QKeySequence::mnemonic(control().universeMenuButton()->text()).isEmpty());

    QMenu menu;
    control().fillUniverseMenu(&menu);
    QStringList items;
    for (QAction* a : menu.actions()) {
        if (a->isSeparator()) continue;
        SCOPED_TRACE(a->text().toStdString());
        EXPECT_TRUE(QKeySequence::mnemonic(a->text()).isEmpty());
        items << shown(a->text());
        // The other universes have their commands in submenus, where the names need the same
        // treatment.
        if (a->menu())
            for (QAction* sub : a->menu()->actions()) items << shown(sub->text());
    }
    EXPECT_TRUE(items.contains("Rock & Roll"));
    EXPECT_TRUE(items.contains("Switch to Rock & Roll"));
    EXPECT_TRUE(items.contains("Delete Rock & Roll…"));
    EXPECT_TRUE(items.contains("Delete Salt & Pepper…"));
}

TEST_F(AppFixture, ATravellerScaleSystemBringsTradeAndRoutesAtOnce) {
    // Selected while the sidebar has no such row, so that the end of the test can see what happens
    // to the screen when the row goes away again.
    control().model().select(Destination::of(Destination::Kind::trade));
    WorldData world;
    world.mainWorld = true;
    // The technology level of this main world decides the scale here: at ttl12 the trade rows
    // appear, at tl4 they give way to Rutters.
    world.uwp.techLevel = TechnologyLevel::ttl12;
    HexData hex;
    hex.id = Uuid::random();
    Star star;
    star.worlds.push_back(world);
    hex.starSystem.stars.push_back(star);
    app->manager().current()->setData({hex});
    QStringList texts = sidebarTexts();
    EXPECT_TRUE(texts.contains("Trade"));
    EXPECT_TRUE(texts.contains("Routes"));
    EXPECT_EQ(texts.indexOf("Trade"), texts.indexOf("Campaign") + 1);
    // An edit of the system that keeps the scale leaves the rows as they are; a change of scale by
    // an edit of that system, not by a new list, still brings the rows along.
    const auto starMapRow = [&] {
        // Gives null when the row is missing. The same pointer before and after an edit shows that
        // the rows were not rebuilt.
        return control().sidebarList()->findItems("Star Map", Qt::MatchExactly | Qt::MatchRecursive).value(0);
    };
    QTreeWidgetItem* before = starMapRow();
    auto setLevel = [&](TechnologyLevel level) {
        ASSERT_TRUE(app->manager().current()->edit<HexData>(
            hex.id, [level](HexData& h) { h.starSystem.stars[0].worlds[0].uwp.techLevel = level; }));
    };
    // The name has no bearing on the scale, so the sidebar should stay untouched.
    ASSERT_TRUE(app->manager().current()->edit<HexData>(hex.id, [](HexData& h) { h.starSystem.name = "Regina"; }));
    EXPECT_EQ(starMapRow(), before);
    setLevel(TechnologyLevel::tl4);
    EXPECT_FALSE(sidebarTexts().contains("Trade"));
    EXPECT_TRUE(sidebarTexts().contains("Rutters"));
    setLevel(TechnologyLevel::ttl12);
    EXPECT_TRUE(sidebarTexts().contains("Trade"));
    // Leaving the scale drops the row but keeps the trade screen selected and shown.
    app->manager().current()->setData({});
    texts = sidebarTexts();
    EXPECT_FALSE(texts.contains("Trade"));
    EXPECT_TRUE(texts.contains("Rutters"));
    EXPECT_EQ(control().model().selection(), Destination::of(Destination::Kind::trade));
    EXPECT_NE(qobject_cast<TradeView*>(control().detailScreen()), nullptr);
    // With its row gone nothing is highlighted, though the model still has trade selected. The
    // highlight in the list must not be taken for the selection.
    EXPECT_TRUE(control().sidebarList()->selectedItems().isEmpty());
}

TEST_F(AppFixture, EditingTheSelectedFactionKeepsItSelectedAndItsScreen) {
    auto universe = app->manager().current();
    universe->setFactions({raceFaction("Vargr"), raceFaction("Aslan")});
    control().model().toggleCategory("race");
    const Uuid vargr = universe->factions().front().id;
    QTreeWidget* list = control().sidebarList();
    const auto rows = list->findItems("Vargr", Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(rows.size(), 1);
    // Sends the list's own signal, so the selection takes the path of a user's click and is not
    // set in the model directly.
    list->itemClicked(rows.front(), 0);
    ASSERT_EQ(control().model().selection(), Destination::forFaction(vargr));
    QWidget* editor = control().detailScreen();
    EXPECT_EQ(detailTitle(), "Edit Faction");

    auto* factionEditor = qobject_cast<FactionEditingView*>(editor);
    ASSERT_NE(factionEditor, nullptr);
    EXPECT_FALSE(factionEditor->notice()->isVisibleTo(factionEditor));
    // Edits the faction in the universe, past the open editor, as another window would.
    ASSERT_TRUE(universe->edit<Faction>(vargr, [](Faction& f) { f.description = "Pack hunters."; }));
    const auto selected = list->selectedItems();
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected.front()->text(0), "Vargr");
    EXPECT_EQ(control().detailScreen(), editor);
    // The editor keeps its values and says the faction changed elsewhere.
    EXPECT_TRUE(factionEditor->notice()->isVisibleTo(factionEditor));
    // The form must not take over the new description by itself, or text the user was typing could
    // be lost.
    EXPECT_EQ(factionEditor->form().description, "");

    // Renamed, the row follows the new name and stays selected.
    ASSERT_TRUE(universe->edit<Faction>(vargr, [](Faction& f) { f.name = "Vargr Packs"; }));
    // The row is found again by the faction's id; a match by name would lose it on a rename.
    ASSERT_EQ(list->selectedItems().size(), 1);
    EXPECT_EQ(list->selectedItems().front()->text(0), "Vargr Packs");
    EXPECT_EQ(control().detailScreen(), editor);
}

TEST_F(AppFixture, WorldInfoWindowsAreOnePerTarget) {
    const WorldInfoTarget a{{0, 0, 1, 1}, std::nullopt};
    const WorldInfoTarget b{{0, 0, 1, 2}, std::nullopt};
    auto open = [this](const WorldInfoTarget& target) {
        app->windows().open(windows::worldInfo, target);
        return app->windows().lastOpened();
    };
    QWidget* w1 = open(a);
    QWidget* w2 = open(a);
    QWidget* w3 = open(b);
    // The registry finds a window by its kind and target together.
    EXPECT_EQ(app->windows().window(windows::worldInfo, b), w3);
    EXPECT_EQ(w1, w2);
    EXPECT_NE(w1, w3);
    // Three calls opened two windows, since the second call met the first one's target; the main
    // window makes three.
    EXPECT_EQ(app->windows().openCount(), 3u);  // with the main window
}

TEST_F(AppFixture, SelectedCampaignFollowsTheUniverseOnlyAfterStartUp) {
    // A selection that belongs to another universe stays as loaded at start-up.
    const Uuid open = app->manager().current()->id();
    // Builds the JSON of one campaign. The universe id in it decides which universe the campaign
    // belongs to, and the campaign and its date get ids of their own.
    auto campaign = [](const char* code, const Uuid& universe) {
        return R"({"id": ")" + Uuid::random().toString() + R"(", "name": "Campaign", "code": ")" + code +
               R"(", "date": {"id": ")" + Uuid::random().toString() +
               R"(", "day": 1, "year": 1105, "hour": 0, "minute": 0}, "universeID": ")" + universe.toString() + "\"}";
    };
    // X belongs to a universe that does not exist here and Y to the open one, so the two ways of
    // choosing a campaign give different answers.
    const std::string list = "[" + campaign("X", Uuid::random()) + ", " + campaign("Y", open) + "]";
    TempFolder::write(root / "data/OV_campaigns.json", list);
    // The saved selection names X, which a rule applied at start-up would replace with Y.
    TempFolder::write(root / "data/OV_selectedCampaignCode.txt", "X");
    app.reset();
    app = std::make_unique<OrvandelApp>(AppPaths{root / "docs", root / "data"}, settings, scheduler, tasks,
                                        dialogs, log);
    main = app->start();
    finishOpening();
    EXPECT_EQ(app->gamemastering().selectedCampaignCode(), "X");

    dialogs.typeText("Elsewhere");
    control().universeMenu().newUniverse();
    // The new universe has no campaign, so the selection is cleared rather than left on one from
    // elsewhere.
    EXPECT_EQ(app->gamemastering().selectedCampaignCode(), std::nullopt);
    control().universeMenu().switchTo(open);
    finishOpening();
    // Switching back picks the campaign of that universe, not the X that was selected before.
    EXPECT_EQ(app->gamemastering().selectedCampaignCode(), "Y");
    // The choice made by the switch is also written to disk, so the next start loads Y.
    EXPECT_EQ(TempFolder::read(root / "data/OV_selectedCampaignCode.txt"), "Y");
}

}  // namespace
}  // namespace orv
