/*
 * Runs a SystemListSession over small universes held in memory and checks the rows, content state,
 * subsector options, row shapes and change signal it derives from them. A typical test builds a
 * universe, opens a session on it, then alters either the session's search, sort or filter or the
 * universe itself, and reads the session again without any refresh call. One test attaches storage
 * in a temporary folder to see a deletion reach the disk. The last one applies hundreds of random
 * changes to a single long-lived session and compares it after each with a newly built one.
 */
#include "core/systems/SystemListSession.h"

#include "SystemsFixtures.h"
#include "core/universe/UniverseStorage.h"
#include "core/util/Log.h"
#include "core/util/RandomSource.h"
#include "core/util/Scheduler.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

namespace orv {
namespace {

using test::hex;
using Content = SystemListSession::Content;

class SystemListSessionTest : public test::SystemsTest {};

// Goes through hexAt, so the names come out in display order, after search, filter and sort have
// been applied; an empty list gives an empty vector.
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

    // Column 1 falls in subsector A and column 9 in B, which is what lets the filter below
    // separate the two systems.
    universe->setData({hex({0, 0, 1, 1}, "Alpha"), hex({0, 0, 9, 1}, "Beta")});
    EXPECT_EQ(session.content(), Content::list);
    EXPECT_TRUE(session.showsToolbar());
    session.setSearchText("zzz");
    // The universe still holds two hexes, so a search without matches gives noResults; noSystems
    // is kept for a universe that has none.
    EXPECT_EQ(session.content(), Content::noResults);
    EXPECT_EQ(session.searchText(), "zzz");  // kept as typed for the no-results view

    // The filter alone can leave nothing; deleting the subsector's last system keeps it chosen.
    session.setSearchText("");
    session.setSubsectorFilter(SubsectorKey{0, 0, "B"});
    EXPECT_EQ(rowNames(session), (std::vector<std::string>{"Beta"}));
    // Beta is the second hex as stored. Once it is gone the universe still holds Alpha, which the
    // B filter hides, so the state is noResults and not noSystems.
    session.deleteSystem(universe->data()[1].id);
    EXPECT_EQ(session.subsectorFilter(), (SubsectorKey{0, 0, "B"}));
    EXPECT_EQ(session.content(), Content::noResults);
    // Options come from the hexes that remain, so the chosen filter may be a subsector that is no
    // longer offered.
    EXPECT_EQ(session.subsectorOptions(), (std::vector<SubsectorKey>{{0, 0, "A"}}));
    session.setSubsectorFilter(std::nullopt);
    EXPECT_EQ(rowNames(session), (std::vector<std::string>{"Alpha"}));
}

TEST_F(SystemListSessionTest, ChangesAreAnnouncedOnlyForWhatTheListShows) {
    auto universe = test::universeWith({hex({0, 0, 1, 1}, "Alpha")});
    SystemListSession session(*universe);
    std::vector<SystemListSession::Change> changes;
    // Declared after the vector its lambda writes to, so the connection is cut before the vector
    // is destroyed.
    ScopedConnection c =
        session.changed.connect([&](SystemListSession::Change change) { changes.push_back(change); });
    session.setSortOrder(SystemSort::name);
    session.setSortOrder(SystemSort::name);  // no change
    // The map setting and the rutters together add a single appearance entry, between the rows
    // entry of the sort and that of the rename.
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
    // The session is handed no generator: the scripted one takes effect by being constructed, and
    // so must exist before the first pick.
    ScriptedRandom dice;
    // The rolls index the hexes as the universe stores them: 0 is Alpha, 1 the unnamed one. At the
    // second pick the list shows only Alpha and Alphane, so a pick among visible rows would have
    // given Alphane for roll 1.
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
    // An unnamed system yields no term at all, which a caller can tell apart from an empty string.
    EXPECT_EQ(session.wikiTerm(1), std::nullopt);
}

TEST_F(SystemListSessionTest, DeleteRemovesEveryHexOfTheIdAndSavesAtOnce) {
    // Declared first and therefore destroyed last, after the storage and universe that use its
    // path.
    testing::TempFolder folder;
    // Nothing in this test advances the scheduler, so a save that waited for it would leave no
    // file for the last check to find.
    ManualScheduler scheduler;
    CapturedLog log;
    auto storage = std::make_shared<UniverseStorage>(folder.path(), scheduler, log);
    ASSERT_TRUE(storage->ensureUniversesFolder());
    HexData twin = hex({0, 0, 1, 1}, "Twin");
    // Copying keeps the id; only the place changes. Deleting by that id must therefore take out
    // both hexes and bring three down to one.
    HexData twinCopy = twin;
    twinCopy.coordinates = {0, 0, 5, 5};
    auto universe = test::universeWith({twin, hex({0, 0, 2, 2}, "Other"), twinCopy});
    universe->setStorage(storage);
    // The rutter starts at the twin's hex and stays in the universe even when that hex has been
    // deleted.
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
    // The world refers to a faction the universe does not know yet. The shape reports factions
    // only once the id can be resolved, which setFactions brings about below.
    h.starSystem.stars[0].worlds[0].factionIDs = {faction.id};
    auto universe = test::universeWith({h});
    SystemListSession session(*universe);
    EXPECT_FALSE(session.rowShape(0).factions);
    EXPECT_FALSE(session.rowShape(0).rutters);
    universe->setFactions({faction});
    universe->setRutters({test::rutter(faction.id, {0, 0, 1, 1}, {0, 0, 1, 4})});
    EXPECT_TRUE(session.rowShape(0).factions);
    EXPECT_TRUE(session.rowShape(0).rutters);
    // The shape worked out directly must agree with the one taken from the finished row texts, or
    // the two descriptions of a row drift apart.
    EXPECT_EQ(session.rowShape(0), shapeOf(session.rowTexts(0)));
}

// The list follows a change of a few hexes without indexing the others again; whatever the
// changes, it must show what a list built afresh over the same universe shows.
TEST_F(SystemListSessionTest, FollowingChangesShowsWhatAFreshListShows) {
    // A fixed seed, with plain remainders in place of library distributions, draws the same
    // sequence on every run, so a failing step can be repeated.
    std::mt19937 rng(7);
    // Over a hundred hexes share eight names, so ties in a name sort are common. Some names differ
    // only in case, others only in the number at the end.
    const std::vector<std::string> names{"", "Alpha", "alpha", "Beta", "Mora 9", "Mora 10", "Zed", "b"};
    // Returns a copy, so picking from a temporary vector is fine. The list must not be empty,
    // since its size is the divisor.
    const auto pick = [&](const auto& list) { return list[rng() % list.size()]; };
    // A hex gets a main world two times in three and another world every second time, so some have
    // none. There are 2 * 20 * 44 = 1760 possible places and nothing stops two hexes from sharing
    // one.
    const auto randomHex = [&] {
        std::vector<WorldData> worlds;
        if (rng() % 3 != 0)
            worlds.push_back(test::mainWorld(pick(names)));
        if (rng() % 2 == 0)
            worlds.push_back(test::world(pick(names)));
        if (!worlds.empty() && rng() % 4 == 0)
            worlds.back().notes = "one\ntwo";
        const GalacticCoordinates c{static_cast<std::int64_t>(rng() % 2), 0,
                                    static_cast<std::int64_t>(1 + rng() % 20),
                                    static_cast<std::int64_t>(1 + rng() % 44)};
        return hex(c, pick(names), std::move(worlds));
    };
    std::vector<HexData> start;
    for (int i = 0; i < 120; ++i)
        start.push_back(randomHex());
    start.push_back(start[5]);  // two hexes with one id, as an old file may hold
    auto universe = test::universeWith(std::move(start));
    universe->setRutters({test::rutter(Uuid::random(), universe->data()[3].coordinates, {0, 0, 9, 9})});
    // This session lives through all the steps, so an error in following one change would carry on
    // into later comparisons.
    SystemListSession session(*universe);

    const auto randomId = [&] { return universe->data()[rng() % universe->data().size()].id; };
    const std::vector<std::string> queries{"", "a", "mora 1", "00-", "?", "zz"};
    int followed = 0;
    for (int step = 0; step < 400; ++step) {
        // Sort, search and filter are redrawn at 16 of the 400 steps, before the counter is read,
        // so indexing they might cause is not charged to the change that follows.
        if (step % 25 == 0) {
            session.setSortOrder(
                pick(std::vector<SystemSort>(kAllSystemSorts.begin(), kAllSystemSorts.end())));
            session.setSearchText(pick(queries));
            const auto options = session.subsectorOptions();
            session.setSubsectorFilter(rng() % 2 == 0 || options.empty() ? std::nullopt
                                                                         : std::optional(pick(options)));
        }
        // A running total; the difference taken after the rows have been read is what this step
        // cost, including work put off until reading.
        const std::size_t builtBefore = session.indexEntriesBuilt();
        // The number of hexes the step may index: one for a single insert, edit or replacement,
        // none for a removal, two for the batch.
        std::size_t touched = 1;
        const unsigned op = rng() % 7;
        SCOPED_TRACE("op " + std::to_string(op));
        switch (op) {
            case 0:
                universe->edit<HexData>(randomId(), [&](HexData& h) { h.starSystem.name = pick(names); });
                break;
            case 1:
                universe->edit<HexData>(randomId(),
                                        [&](HexData& h) { h.coordinates = randomHex().coordinates; });
                break;
            case 2:
                universe->edit<HexData>(randomId(), [&](HexData& h) {
                    h.starSystem.stars[0].worlds = randomHex().starSystem.stars[0].worlds;
                });
                break;
            case 3:
                universe->insert(randomHex());
                break;
            case 4:
                // At 20 hexes or fewer the step changes nothing, which keeps randomId from ever
                // drawing from an empty universe.
                if (universe->data().size() > 20)
                    universe->remove<HexData>(randomId());
                touched = 0;
                break;
            case 5: {
                const Uuid old = randomId();
                HexData fresh = randomHex();
                // The place is copied while the old id can still be found; after the replacement
                // only the new id is there.
                fresh.coordinates = universe->find<HexData>(old)->coordinates;
                universe->replace(old, std::move(fresh));  // another id in the same place
                break;
            }
            default: {
                // The handle lives to the end of this block, so the batch is closed before the
                // comparison. The removal may hit the hex just inserted.
                auto edit = universe->beginEdit(SaveMode::none);
                universe->insert(randomHex());
                universe->remove<HexData>(randomId());
                universe->edit<HexData>(randomId(), [&](HexData& h) { h.starSystem.name = pick(names); });
                touched = 2;
                break;
            }
        }
        SCOPED_TRACE("step " + std::to_string(step));
        SystemListSession fresh(*universe);
        fresh.setSortOrder(session.sortOrder());
        fresh.setSearchText(session.searchText());
        fresh.setSubsectorFilter(session.subsectorFilter());
        // ASSERT stops at the first difference, and equal rows also make the row indices below
        // valid for both sessions.
        ASSERT_EQ(session.rows(), fresh.rows());
        ASSERT_EQ(session.subsectorOptions(), fresh.subsectorOptions());
        for (std::size_t row = 0; row < session.rows().size(); ++row)
            ASSERT_EQ(session.rowShape(row), fresh.rowShape(row)) << "row " << row;
        // Of 400 steps at least 361 must pass here, so up to 39 may index more than their share.
        if (session.indexEntriesBuilt() - builtBefore <= touched)
            ++followed;
    }
    // Nearly every change was followed by indexing only the hexes it named.
    EXPECT_GT(followed, 360);
}

}  // namespace
}  // namespace orv
