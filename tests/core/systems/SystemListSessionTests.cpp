#include "core/systems/SystemListSession.h"

#include "SystemsFixtures.h"
#include "core/universe/UniverseStorage.h"
#include "core/util/Log.h"
#include "core/util/RandomSource.h"
#include "core/util/Scheduler.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace orv {
namespace {

using test::hex;
using Content = SystemListSession::Content;

class SystemListSessionTest : public test::SystemsTest {};

std::vector<std::string> rowNames(const SystemListSession& session) {
    std::vector<std::string> names;
    for (std::size_t row = 0; row < session.rows().size(); ++row)
        names.push_back(session.hexAt(row).starSystem.name);
    return names;
}

TEST_F(SystemListSessionTest, ContentFollowsUniverseSearchAndFilter) {
    auto universe = VelmariUniverse::make();
    SystemListSession session(*universe);
    EXPECT_EQ(session.content(), Content::noSystems);
    EXPECT_FALSE(session.showsToolbar());

    universe->setData({hex({0, 0, 1, 1}, "Alpha"), hex({0, 0, 9, 1}, "Beta")});
    EXPECT_EQ(session.content(), Content::list);
    EXPECT_TRUE(session.showsToolbar());
    session.setSearchText("zzz");
    EXPECT_EQ(session.content(), Content::noResults);
    EXPECT_EQ(session.searchText(), "zzz");  // kept as typed for the no-results view

    // The filter alone can leave nothing; deleting the subsector's last system keeps it chosen.
    session.setSearchText("");
    session.setSubsectorFilter(SubsectorKey{0, 0, "B"});
    EXPECT_EQ(rowNames(session), (std::vector<std::string>{"Beta"}));
    session.deleteSystem(universe->data()[1].id);
    EXPECT_EQ(session.subsectorFilter(), (SubsectorKey{0, 0, "B"}));
    EXPECT_EQ(session.content(), Content::noResults);
    EXPECT_EQ(session.subsectorOptions(), (std::vector<SubsectorKey>{{0, 0, "A"}}));
    session.setSubsectorFilter(std::nullopt);
    EXPECT_EQ(rowNames(session), (std::vector<std::string>{"Alpha"}));
}

TEST_F(SystemListSessionTest, ChangesAreAnnouncedOnlyForWhatTheListShows) {
    auto universe = test::universeWith({hex({0, 0, 1, 1}, "Alpha")});
    SystemListSession session(*universe);
    std::vector<SystemListSession::Change> changes;
    ScopedConnection c =
        session.changed.connect([&](SystemListSession::Change change) { changes.push_back(change); });
    session.setSortOrder(SystemSort::name);
    session.setSortOrder(SystemSort::name);  // no change
    universe->setMapShowNebulae(!universe->mapShowNebulae());
    universe->setRutters({Rutter{}});
    universe->edit<HexData>(universe->data()[0].id,
                            [](HexData& edited) { edited.starSystem.name = "Omega"; });
    using Change = SystemListSession::Change;
    EXPECT_EQ(changes, (std::vector<Change>{Change::rows, Change::appearance, Change::rows}));
    EXPECT_EQ(rowNames(session), (std::vector<std::string>{"Omega"}));
}

TEST_F(SystemListSessionTest, RandomPickSearchesForThePickedName) {
    auto universe =
        test::universeWith({hex({0, 0, 1, 1}, "Alpha"), hex({0, 0, 2, 2}, ""), hex({0, 0, 3, 3}, "Alphane")});
    SystemListSession session(*universe);
    session.setSortOrder(SystemSort::name);
    session.setSubsectorFilter(SubsectorKey{0, 0, "A"});
    ScriptedRandom dice;
    dice.ints({0, 1});
    session.pickRandomSystem();
    EXPECT_EQ(session.searchText(), "Alpha");
    EXPECT_EQ(rowNames(session), (std::vector<std::string>{"Alpha", "Alphane"}));  // every match shows
    session.pickRandomSystem();
    EXPECT_EQ(session.searchText(), "");  // an unnamed system clears the search
    EXPECT_EQ(session.sortOrder(), SystemSort::name);
    EXPECT_EQ(session.subsectorFilter(), (SubsectorKey{0, 0, "A"}));

    auto empty = VelmariUniverse::make();
    SystemListSession none(*empty);
    none.pickRandomSystem();  // no roll is asked for: the script would run out
    EXPECT_EQ(dice.remainingInts(), 0u);
}

TEST_F(SystemListSessionTest, OnlyANamedSystemIsLookedUpInTheWiki) {
    auto universe = test::universeWith({hex({0, 0, 1, 1}, "Alpha"), hex({0, 0, 2, 2}, "")});
    SystemListSession session(*universe);
    EXPECT_EQ(session.wikiTerm(0), "Alpha");
    EXPECT_EQ(session.wikiTerm(1), std::nullopt);
}

TEST_F(SystemListSessionTest, DeleteRemovesEveryHexOfTheIdAndSavesAtOnce) {
    testing::TempFolder folder;
    ManualScheduler scheduler;
    CapturedLog log;
    auto storage = std::make_shared<UniverseStorage>(folder.path(), scheduler, log);
    ASSERT_TRUE(storage->ensureUniversesFolder());
    HexData twin = hex({0, 0, 1, 1}, "Twin");
    HexData twinCopy = twin;
    twinCopy.coordinates = {0, 0, 5, 5};
    auto universe = test::universeWith({twin, hex({0, 0, 2, 2}, "Other"), twinCopy});
    universe->setStorage(storage);
    universe->setRutters({test::rutter(Uuid::random(), {0, 0, 1, 1}, {0, 0, 2, 2})});
    SystemListSession session(*universe);
    session.setSearchText("o");

    session.deleteSystem(twin.id);
    ASSERT_EQ(universe->data().size(), 1u);
    EXPECT_EQ(universe->data()[0].starSystem.name, "Other");
    EXPECT_EQ(universe->rutters().size(), 1u);  // nothing else is touched
    EXPECT_EQ(session.searchText(), "o");
    EXPECT_TRUE(std::filesystem::exists(storage->universeFileURL(universe->id())));
}

TEST_F(SystemListSessionTest, RowShapesFollowFactionAndRutterChanges) {
    HexData h = hex({0, 0, 1, 1}, "Alpha", {test::mainWorld("Alpha")});
    Faction faction;
    h.starSystem.stars[0].worlds[0].factionIDs = {faction.id};
    auto universe = test::universeWith({h});
    SystemListSession session(*universe);
    EXPECT_FALSE(session.rowShape(0).factions);
    EXPECT_FALSE(session.rowShape(0).rutters);
    universe->setFactions({faction});
    universe->setRutters({test::rutter(faction.id, {0, 0, 1, 1}, {0, 0, 1, 4})});
    EXPECT_TRUE(session.rowShape(0).factions);
    EXPECT_TRUE(session.rowShape(0).rutters);
    EXPECT_EQ(session.rowShape(0), shapeOf(session.rowTexts(0)));
}

}  // namespace
}  // namespace orv
