/*
 * Drives the system screens, the world window, the information screen and the reference windows of
 * a started application, and checks that they follow the open universe. Tests put records straight
 * into that universe with setData and edit, then read the widgets back, with no file or reload in
 * between. Tool screens are reached by selecting a destination in the main window, separate
 * windows through the window registry. Screens are expected to update inside the edit call, so the
 * checks come right after it; the information screen's first figures need settle() before they can
 * be read.
 */
#include "core/app/WindowCatalog.h"
#include "core/systems/EditRoute.h"
#include "core/systems/WorldInfoTarget.h"
#include "core/universe/UniverseManager.h"
#include "core/util/TextServices.h"
#include "support/AppTestBase.h"
#include "ui/app/CollapsibleSection.h"
#include "ui/app/ContentUnavailableView.h"
#include "ui/app/ControlView.h"
#include "ui/app/MainWindow.h"
#include "ui/app/WindowRegistry.h"
#include "ui/systems/InformationScreen.h"
#include "ui/systems/NavigationHeader.h"
#include "ui/systems/ReferenceViews.h"
#include "ui/systems/StarSystemView.h"
#include "ui/systems/SystemDetailScreen.h"
#include "ui/systems/SystemEditorScreen.h"
#include "ui/systems/SystemListScreen.h"
#include "ui/systems/SystemWorldsView.h"
#include "ui/systems/SystemsTool.h"
#include "ui/systems/WorldInfoView.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

namespace orv {
namespace {

// Fields not set here keep their defaults, so a test that depends on another one, such as the tech
// level, sets it on the finished record.
WorldData mainWorldNamed(const std::string& name) {
    WorldData w;
    w.id = Uuid::random();
    w.name = name;
    w.mainWorld = true;
    w.uwp.size = 8;
    w.uwp.population = 6;
    return w;
}

// The system and its only world share the name, so one text serves for both. Ids are random: a
// second call with the same arguments makes a different record, and a test that puts a system back
// must keep the first one.
HexData hexNamed(GalacticCoordinates c, const std::string& name) {
    HexData h;
    h.id = Uuid::random();
    h.coordinates = c;
    h.starSystem.id = Uuid::random();
    h.starSystem.name = name;
    Star star;
    star.id = Uuid::random();
    star.worlds = {mainWorldNamed(name)};
    h.starSystem.stars = {star};
    return h;
}

struct SystemsFixture : testing::AppTestBase {
    SystemsFixture() : AppTestBase("orv-ui-systems") {}

    void SetUp() override {
        // Set before the application starts, because the tests compare whole English texts, curly
        // quotes included.
        TextServices::setLocale("en_US");
        // A fatal assertion inside startApp() returns from that function only; the wrapper makes
        // SetUp() fail as well, and the test body is then skipped.
        ASSERT_NO_FATAL_FAILURE(startApp());
    }
    VelmariUniverse& universe() { return *app->manager().current(); }
    // Gives null when the screen now shown is of another type, so callers assert on the result
    // before using it.
    template <class Screen>
    Screen* show(Destination::Kind kind) {
        main->controlView()->model().select(Destination::of(kind));
        return qobject_cast<Screen*>(main->controlView()->detailScreen());
    }
};

TEST_F(SystemsFixture, ListSearchesOpensDetailAndEditorAndGoesBack) {
    auto* tool = show<SystemsTool>(Destination::Kind::systems);
    ASSERT_NE(tool, nullptr);
    SystemListScreen* list = tool->listScreen();
    EXPECT_EQ(list->contentName(), "noSystems");
    // isHidden() reads the widget's own flag, so the answer does not depend on whether the window
    // is on screen.
    EXPECT_TRUE(list->toolbar()->isHidden());
    // Gathers the texts of the empty state on show; isVisibleTo() leaves out views that are hidden
    // within the list.
    QStringList emptyTexts;
    for (const ContentUnavailableView* view : list->findChildren<ContentUnavailableView*>())
        if (view->isVisibleTo(list))
            emptyTexts << view->title() << view->description();
    EXPECT_EQ(emptyTexts, (QStringList{"No Systems Saved", "Generate a system and click Save to add it here."}));

    universe().setData({hexNamed({0, 0, 1, 1}, "Regina"), hexNamed({0, 0, 2, 2}, "Efate")});
    EXPECT_EQ(list->contentName(), "list");
    EXPECT_FALSE(list->toolbar()->isHidden());
    EXPECT_EQ(list->listView()->model()->rowCount(), 2);

    // The spaces are deliberate: the message must quote the text exactly as typed.
    list->searchField()->setText(" zz ");
    EXPECT_EQ(list->contentName(), "noResults");
    EXPECT_EQ(list->noResultsTitle(), "No Results for \u201c zz \u201d");
    // Lower case must still find "Regina" and drop "Efate", which makes row 0 the Regina row used
    // below.
    list->searchField()->setText("reg");
    ASSERT_EQ(list->listView()->model()->rowCount(), 1);

    // Enter on a row pushes its detail pane; Edit pushes the editor; back pops one level each.
    const QModelIndex first = list->listView()->model()->index(0, 0);
    Q_EMIT list->listView()->activated(first);
    // The list itself counts as level 1, so the detail pane is 2 and the editor 3.
    ASSERT_EQ(tool->depth(), 2);
    auto* detail = qobject_cast<SystemDetailScreen*>(tool->currentWidget());
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->title(), "Regina");
    EXPECT_TRUE(detail->shownTexts().contains("HEX: 00-0101 [00-A]"));
    ASSERT_NE(detail->starSystemView(), nullptr);
    EXPECT_TRUE(detail->starSystemView()->shownTexts().contains("Star:"));
    ASSERT_NE(detail->worldsView(), nullptr);
    EXPECT_FALSE(detail->worldsView()->showsOtherWorlds());
    // Opened here so that the later rebuild has a state to carry over.
    detail->worldsView()->disclosure()->click();

    // The pane reads the saved record again by id.
    universe().edit<HexData>(universe().data()[0].id,
                             [](HexData& hex) { hex.starSystem.name = "Regina Prime"; });
    EXPECT_EQ(detail->title(), "Regina Prime");
    // An edit of another system keeps the pane as built; the next edit of this one rebuilds it.
    QPointer<QLabel> name = detail->findChild<QLabel*>("systemName");
    // The QPointer turns null when its label is destroyed, which tells a rebuilt pane from one
    // left alone. It is taken after the rename, since that edit already concerned this system.
    ASSERT_TRUE(name);
    universe().edit<HexData>(universe().data()[1].id, [](HexData& hex) { hex.starSystem.name = "Efate II"; });
    EXPECT_TRUE(name);
    EXPECT_TRUE(detail->worldsView()->showsOtherWorlds());
    universe().edit<HexData>(universe().data()[0].id, [](HexData& hex) { hex.notes = "Capital."; });
    EXPECT_FALSE(name);
    EXPECT_TRUE(detail->shownTexts().contains("Capital."));
    EXPECT_TRUE(detail->worldsView()->showsOtherWorlds());  // the disclosure survives the rebuild

    detail->editButton()->click();
    ASSERT_EQ(tool->depth(), 3);
    auto* editor = qobject_cast<SystemEditorScreen*>(tool->currentWidget());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->session().system().name, "Regina Prime");
    editor->navigation()->backButton()->click();
    EXPECT_EQ(tool->depth(), 2);
    detail->header()->backButton()->click();
    EXPECT_EQ(tool->depth(), 1);
    EXPECT_EQ(list->searchField()->text(), "reg");  // the list kept its state
}

TEST_F(SystemsFixture, DeletingARowRemovesItFromTheListAtOnce) {
    universe().setData({hexNamed({0, 0, 1, 1}, "Regina"), hexNamed({0, 0, 2, 2}, "Efate")});
    auto* tool = show<SystemsTool>(Destination::Kind::systems);
    ASSERT_NE(tool, nullptr);
    SystemListScreen* list = tool->listScreen();
    // No events are processed before the checks, so both the universe and the list model must
    // change within this call.
    list->deleteRow(0);
    ASSERT_EQ(universe().data().size(), 1u);
    EXPECT_EQ(universe().data()[0].starSystem.name, "Efate");
    EXPECT_EQ(list->listView()->model()->rowCount(), 1);
}

TEST_F(SystemsFixture, WorldWindowFollowsTheUniverse) {
    HexData regina = hexNamed({0, 0, 1, 1}, "Regina");
    universe().setData({regina});
    // The target names a place, not a record. That is why the same window can lose its world and
    // find it again below.
    app->windows().open(windows::worldInfo, WorldInfoTarget{{0, 0, 1, 1}, std::nullopt});
    QWidget* window = app->windows().lastOpened();
    ASSERT_NE(window, nullptr);
    auto* view = window->findChild<WorldInfoView*>();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->showsWorld());
    EXPECT_EQ(window->windowTitle(), "Regina");
    ASSERT_NE(view->wikiButton(), nullptr);
    EXPECT_EQ(view->wikiButton()->toolTip(), "Look up \u201cRegina\u201d in the Traveller Wiki.");
    EXPECT_TRUE(view->shownTexts().contains("Gravity:"));

    // The view has to outlive its world: it falls back to the general title, and the same pointer
    // is used again once the system returns.
    universe().setData({});
    EXPECT_FALSE(view->showsWorld());
    EXPECT_EQ(window->windowTitle(), "World Info");
    universe().setData({regina});
    EXPECT_TRUE(view->showsWorld());
}

TEST_F(SystemsFixture, InformationComputesAGroupWhenItOpens) {
    // The first coordinate differs, so the systems lie in two sectors and the universe level
    // covers more than "Sector: 00".
    universe().setData({hexNamed({0, 0, 1, 1}, "Regina"), hexNamed({1, 0, 2, 2}, "Efate")});
    auto* info = show<InformationScreen>(Destination::Kind::information);
    ASSERT_NE(info, nullptr);
    // The universe's figures come from a worker; the sectors are listed meanwhile.
    EXPECT_EQ(info->statistics().reductions(), 0);
    EXPECT_NE(info->findChild<QLabel*>(QStringLiteral("counting")), nullptr);
    EXPECT_NE(info->group("Sector: 00"), nullptr);
    settle();
    EXPECT_EQ(info->findChild<QLabel*>(QStringLiteral("counting")), nullptr);
    EXPECT_EQ(info->statistics().reductions(), 1);  // the universe level only
    // Looked up again after settle(), not kept from before, as the screen may have replaced its
    // groups when the figures arrived.
    CollapsibleSection* sector = info->group("Sector: 00");
    ASSERT_NE(sector, nullptr);
    EXPECT_EQ(sector->content(), nullptr);
    // Opening the group builds its content and adds one reduction at once, from 1 to 2, with no
    // worker to wait for.
    sector->setExpanded(true);
    EXPECT_NE(sector->content(), nullptr);
    EXPECT_EQ(info->statistics().reductions(), 2);
    ASSERT_NE(info->group("Subsector A"), nullptr);

    // An opened group stays open when the figures are computed again.
    universe().edit<HexData>(universe().data()[0].id,
                             [](HexData& hex) { hex.starSystem.name = "Regina Prime"; });
    ASSERT_NE(info->group("Sector: 00"), nullptr);
    EXPECT_TRUE(info->group("Sector: 00")->isExpanded());
}

TEST_F(SystemsFixture, ReferenceWindowsOpenWithTheirGroupsCollapsed) {
    app->windows().open(windows::uwpReference);
    QWidget* uwp = app->windows().lastOpened();
    ASSERT_NE(uwp, nullptr);
    auto* page = uwp->findChild<UWPReferenceView*>();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->group("Tech Level"), nullptr);
    EXPECT_FALSE(page->group("Tech Level")->isExpanded());
    EXPECT_FALSE(page->showsTravellerTechLevels());
    page->group("Tech Level")->setExpanded(true);

    // A first system on the Traveller scale switches the tech levels, the open group stays open.
    HexData traveller = hexNamed({0, 0, 1, 1}, "Regina");
    // Changed before the record enters the universe; the indices are valid because hexNamed()
    // gives one star with one world.
    traveller.starSystem.stars[0].worlds[0].uwp.techLevel = TechnologyLevel::ttl12;
    universe().setData({traveller});
    EXPECT_TRUE(page->showsTravellerTechLevels());
    EXPECT_TRUE(page->group("Tech Level")->isExpanded());

    app->windows().open(windows::starReference);
    QWidget* stars = app->windows().lastOpened();
    ASSERT_NE(stars, nullptr);
    auto* starPage = stars->findChild<StarReferenceView*>();
    ASSERT_NE(starPage, nullptr);
    // Groups are found by their exact title, including the two spaces on each side of the dash.
    ASSERT_NE(starPage->group("G  \u2014  Yellow"), nullptr);
    EXPECT_FALSE(starPage->group("G  \u2014  Yellow")->isExpanded());
}

}  // namespace
}  // namespace orv
