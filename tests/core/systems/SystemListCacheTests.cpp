#include "core/systems/SystemListCache.h"

#include "SystemsFixtures.h"
#include "core/systems/SystemListSession.h"
#include "core/universe/OpenUniverseCache.h"
#include "core/universe/UniverseManager.h"
#include "core/universe/UniverseStorage.h"
#include "core/util/Log.h"
#include "core/util/Scheduler.h"
#include "core/util/Settings.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>

namespace orv {
namespace {

using test::hex;

class SystemListCacheTest : public test::SystemsTest {};

std::vector<std::string> rowNames(const SystemListSession& session) {
    std::vector<std::string> names;
    for (std::size_t row = 0; row < session.rows().size(); ++row)
        names.push_back(session.hexAt(row).starSystem.name);
    return names;
}

std::vector<HexData> numberedHexes(int count) {
    std::vector<HexData> hexes;
    for (int i = 0; i < count; ++i)
        hexes.push_back(hex({0, 0, 1 + i % 8, 1 + (i / 8) % 10}, "Sys" + std::to_string(i)));
    return hexes;
}

// A list screen is built again each time its tool is shown; the cache it reads through is not.
TEST_F(SystemListCacheTest, ScreensBuiltAgainReuseTheIndexAndFollowOnlyWhatChanged) {
    auto universe = test::universeWith(numberedHexes(200));
    auto cache = SystemListCache::keeping(universe);

    auto first = std::make_unique<SystemListSession>(*universe, cache);
    EXPECT_EQ(first->rows().size(), 200u);
    EXPECT_EQ(cache->entriesBuilt(), 200u);
    first.reset();

    // While no screen shows the list, edits are still taken in, one entry each.
    universe->edit<HexData>(universe->data()[7].id, [](HexData& h) { h.starSystem.name = "Renamed"; });
    universe->remove<HexData>(universe->data()[9].id);
    SystemListSession second(*universe, cache);
    second.setSearchText("renamed");
    EXPECT_EQ(rowNames(second), (std::vector<std::string>{"Renamed"}));
    second.setSearchText("");
    EXPECT_EQ(second.rows().size(), 199u);
    EXPECT_EQ(cache->entriesBuilt(), 201u);

    // A list replaced whole is indexed again.
    universe->setData(numberedHexes(50));
    EXPECT_EQ(second.rows().size(), 50u);
    EXPECT_EQ(cache->entriesBuilt(), 251u);
    EXPECT_EQ(second.subsectorOptions(), (std::vector<SubsectorKey>{{0, 0, "A"}}));
}

// Two screens over one cache (the old one not yet destroyed when the new one reads) keep their own
// query, order and filter; a change reaches both.
TEST_F(SystemListCacheTest, SessionsSharingACacheKeepTheirOwnRows) {
    auto universe = test::universeWith(
        {hex({0, 0, 1, 1}, "Beta"), hex({0, 0, 2, 2}, "Alpha"), hex({0, 0, 9, 1}, "Alphane")});
    auto cache = SystemListCache::keeping(universe);
    SystemListSession a(*universe, cache);
    SystemListSession b(*universe, cache);
    a.setSortOrder(SystemSort::name);
    b.setSearchText("alph");
    b.setSubsectorFilter(SubsectorKey{0, 0, "A"});
    for (int round = 0; round < 2; ++round) {  // alternate, so a kept last query would show
        SCOPED_TRACE(round);
        EXPECT_EQ(rowNames(a), (std::vector<std::string>{"Alpha", "Alphane", "Beta"}));
        EXPECT_EQ(rowNames(b), (std::vector<std::string>{"Alpha"}));
    }

    std::vector<SystemListSession::Change> seenByA, seenByB;
    ScopedConnection ca = a.changed.connect([&](auto change) { seenByA.push_back(change); });
    ScopedConnection cb = b.changed.connect([&](auto change) { seenByB.push_back(change); });
    universe->edit<HexData>(universe->data()[0].id, [](HexData& h) { h.starSystem.name = "Alphabet"; });
    universe->setRutters({Rutter{}});
    using Change = SystemListSession::Change;
    EXPECT_EQ(seenByA, (std::vector<Change>{Change::rows, Change::appearance}));
    EXPECT_EQ(seenByB, seenByA);
    EXPECT_EQ(rowNames(a), (std::vector<std::string>{"Alpha", "Alphabet", "Alphane"}));
    EXPECT_EQ(rowNames(b), (std::vector<std::string>{"Alphabet", "Alpha"}));
}

// As the systems area keeps it: one cache per open universe, which holds its universe, and a fresh
// one for the next universe opened.
TEST_F(SystemListCacheTest, AnotherUniverseGetsAFreshCache) {
    testing::TempFolder documents{"orv-list-cache"};
    ManualScheduler scheduler;
    MemorySettings settings;
    CapturedLog log;
    UniverseManager manager(std::make_shared<UniverseStorage>(documents.path(), scheduler, log), settings);
    OpenUniverseCache<SystemListCache> lists(manager, &SystemListCache::keeping);

    manager.setCurrent(test::universeWith({hex({0, 0, 1, 1}, "Old")}));
    std::shared_ptr<SystemListCache> old = lists.current();
    EXPECT_EQ(lists.current(), old);
    SystemListSession oldScreen(*manager.current(), old);
    EXPECT_EQ(rowNames(oldScreen), (std::vector<std::string>{"Old"}));

    std::weak_ptr<VelmariUniverse> oldUniverse = manager.current();
    manager.setCurrent(test::universeWith({hex({0, 0, 1, 1}, "New"), hex({0, 0, 2, 1}, "Newer")}));
    EXPECT_FALSE(oldUniverse.expired());  // the old screen's cache still holds its universe
    std::shared_ptr<SystemListCache> fresh = lists.current();
    EXPECT_NE(fresh, old);
    SystemListSession screen(*manager.current(), fresh);
    EXPECT_EQ(rowNames(screen), (std::vector<std::string>{"New", "Newer"}));
    EXPECT_EQ(fresh->entriesBuilt(), 2u);

    old.reset();
    EXPECT_FALSE(oldUniverse.expired());  // the old session still holds the cache it reads
}

std::vector<Uuid> rowIds(const SystemListSession& session) {
    std::vector<Uuid> ids;
    for (std::size_t row = 0; row < session.rows().size(); ++row)
        ids.push_back(session.hexAt(row).id);
    return ids;
}

// Whatever mix of changes one action makes, the list kept up to date change by change shows what
// a list built afresh shows, in every order and for every query.
TEST_F(SystemListCacheTest, FollowingChangesAgreesWithIndexingAfresh) {
    const char* names[] = {"Alpha", "beta", "", "Gamma", "alpha", "Delta", "\u00c9clat", "zeta", "Alp"};
    const SystemSort sorts[] = {SystemSort::coordinates, SystemSort::name, SystemSort::mainWorld};
    const char* queries[] = {"", "alp", "a", "0101", "zz"};
    for (unsigned seed = 1; seed <= 100; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 rng(seed);
        const auto pick = [&](std::size_t n) { return static_cast<std::size_t>(rng() % n); };
        const auto anywhere = [&]() -> GalacticCoordinates {
            return {static_cast<std::int64_t>(pick(2)), 0, 1 + static_cast<std::int64_t>(pick(32)),
                    1 + static_cast<std::int64_t>(pick(40))};
        };
        const auto randomHex = [&] {
            std::vector<WorldData> worlds;
            if (pick(2))
                worlds.push_back(test::mainWorld(names[pick(9)]));
            return hex(anywhere(), names[pick(9)], worlds);
        };
        // As the screens do (a row's hexAt(row).id): the id inside the stored hex itself.
        const auto someId = [&](const VelmariUniverse& u) -> const Uuid& {
            return u.data()[pick(u.data().size())].id;
        };
        const auto rename = [&](HexData& h) { h.starSystem.name = names[pick(9)]; };

        std::vector<HexData> start;
        for (std::size_t i = 0, n = pick(12); i < n; ++i)
            start.push_back(randomHex());
        auto universe = test::universeWith(start);
        SystemListSession kept(*universe, SystemListCache::keeping(universe));
        for (int step = 0; step < 25; ++step) {
            SCOPED_TRACE(step);
            // A query read before the change, so that the kept rows of the last query matter.
            kept.setSortOrder(sorts[pick(3)]);
            kept.setSearchText(queries[pick(5)]);
            const auto& options = kept.subsectorOptions();
            kept.setSubsectorFilter(pick(3) == 0 && !options.empty()
                                        ? std::optional<SubsectorKey>(options[pick(options.size())])
                                        : std::nullopt);
            (void)kept.rows();

            const std::size_t action = universe->data().empty() ? 0 : pick(7);
            SCOPED_TRACE(action);
            if (action == 0) {
                universe->insert(randomHex());
            } else if (action == 1) {
                universe->remove<HexData>(someId(*universe));
            } else if (action == 2) {
                universe->edit<HexData>(someId(*universe), rename);
            } else if (action == 3) {
                universe->edit<HexData>(someId(*universe), [&](HexData& h) { h.coordinates = anywhere(); });
            } else if (action == 4) {
                (void)universe->replace(someId(*universe), randomHex());
            } else {
                auto edit = universe->beginEdit();
                universe->insert(randomHex());
                const Uuid id = someId(*universe);
                universe->edit<HexData>(id, rename);
                if (action == 5)
                    universe->remove<HexData>(id);
                universe->edit<HexData>(someId(*universe), rename);
                universe->insert(randomHex());
            }

            SystemListSession fresh(*universe);
            fresh.setSubsectorFilter(kept.subsectorFilter());
            ASSERT_EQ(kept.subsectorOptions(), fresh.subsectorOptions());
            for (SystemSort sort : sorts)
                for (const char* query : queries) {
                    kept.setSortOrder(sort);
                    kept.setSearchText(query);
                    fresh.setSortOrder(sort);
                    fresh.setSearchText(query);
                    ASSERT_EQ(rowIds(kept), rowIds(fresh)) << "query \"" << query << "\"";
                }
        }
    }
}

// A worker builds the index and row shapes ahead of the first read; the list reads them as if
// built in place, and what the worker built from systems since changed is never taken.
TEST_F(SystemListCacheTest, APreparedIndexIsTakenOnlyWhileTheUniverseStaysAsItWas) {
    auto universe = test::universeWith(
        {hex({0, 0, 1, 1}, "Beta"), hex({0, 0, 2, 2}, "Alpha"), hex({1, 0, 9, 1}, "Gamma")});
    auto cache = SystemListCache::keeping(universe);
    ASSERT_TRUE(cache->wantsPreparation());
    const CancelToken token;
    EXPECT_TRUE(cache->adopt(cache->preparation()(token)));
    EXPECT_FALSE(cache->wantsPreparation());
    EXPECT_FALSE(cache->adopt(cache->preparation()(token)));  // built already

    SystemListSession session(*universe, cache);
    session.setSortOrder(SystemSort::name);
    EXPECT_EQ(rowNames(session), (std::vector<std::string>{"Alpha", "Beta", "Gamma"}));
    EXPECT_EQ(session.subsectorOptions(), (std::vector<SubsectorKey>{{0, 0, "A"}, {1, 0, "B"}}));
    EXPECT_EQ(cache->entriesBuilt(), 3u);  // no second build
    const SystemListRowShapeContext context = SystemListRowShapeContext::of(*universe);
    for (std::size_t i = 0; i < universe->data().size(); ++i)
        EXPECT_EQ(cache->rowShape(i), systemListRowShape(universe->data()[i], context));

    // Asked for, then the universe changed before the result came back.
    auto other = test::universeWith({hex({0, 0, 1, 1}, "Beta"), hex({0, 0, 2, 2}, "Alpha")});
    auto late = SystemListCache::keeping(other);
    auto work = late->preparation();
    other->edit<HexData>(other->data()[0].id, [](HexData& h) { h.starSystem.name = "Aardvark"; });
    EXPECT_FALSE(late->adopt(work(token)));
    SystemListSession fresh(*other, late);
    fresh.setSortOrder(SystemSort::name);
    EXPECT_EQ(rowNames(fresh), (std::vector<std::string>{"Aardvark", "Alpha"}));
}

}  // namespace
}  // namespace orv
