/*
 * Holds StarMapIndex to one rule: however it was kept up to date, it must equal an index built
 * afresh from the same universe. The tests connect the universe's changed signal to apply, edit
 * the universe, call refresh and compare, and they count built entries to tell an update from a
 * rebuild. Others check the rectangle query against a plain scan and the adoption of a build
 * prepared beforehand. The last ones cover changedSince, through which a map learns what is drawn
 * differently.
 */
#include "core/map/scene/StarMapIndex.h"

#include "MapFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>

namespace orv {
namespace {

using maptest::mainWorldOf;
using maptest::system;

// What a fresh index and an updated one must agree on.
void expectSameAsFresh(const VelmariUniverse& u, const StarMapIndex& updated) {
    const StarMapIndex fresh(u);
    // Must stop here on a mismatch, because the loop below reads both lists with the same i. An
    // ASSERT leaves just this helper, so the calling test carries on.
    ASSERT_EQ(updated.systems().size(), fresh.systems().size());
    EXPECT_EQ(updated.visibleSystems(), fresh.visibleSystems());
    EXPECT_EQ(updated.hexBounds(), fresh.hexBounds());
    for (std::size_t i = 0; i < fresh.systems().size(); ++i) {
        const auto& a = updated.systems()[i];
        const auto& b = fresh.systems()[i];
        EXPECT_EQ(a.coordinates, b.coordinates);
        EXPECT_EQ(a.center, b.center);
        EXPECT_EQ(a.glyph.name, b.glyph.name);
        EXPECT_EQ(a.visible, b.visible);
        // visibleSystemAt points into the index it was asked of, so pointers from two indexes
        // never match. They are turned into positions, with -1 for no visible system.
        const auto positionOf = [](const StarMapIndex& index,
                                   const GalacticCoordinates& c) -> std::ptrdiff_t {
            const auto* s = index.visibleSystemAt(c);
            return s ? s - index.systems().data() : -1;
        };
        // Hidden systems are looked up as well, which checks that both indexes find nothing, or
        // the same other system in that hex.
        EXPECT_EQ(positionOf(updated, b.coordinates), positionOf(fresh, b.coordinates));
    }
    // Compares just the number of segments; tests that need more compare the keys themselves.
    EXPECT_EQ(updated.rutterSegments().size(), fresh.rutterSegments().size());
    std::vector<std::uint32_t> a;
    std::vector<std::uint32_t> b;
    updated.visibleSystemsIn(MapRect::everything(), a);
    fresh.visibleSystemsIn(MapRect::everything(), b);
    EXPECT_EQ(a, b);
}

TEST(StarMapIndex, ChangesOfTheUniverseUpdateOnlyTheHexesTheyNameAndMatchAFreshBuild) {
    // B and its twin share a hex, so one can take the other's place when it leaves. C is put in
    // another awareness group below, so that a setting can hide it.
    std::vector<HexData> data{system(0, 0, "A"), system(1, 0, "B"), system(1, 0, "B twin"),
                              system(40, -3, "C")};
    data[3].starSystem.velmaris = false;
    data[3].starSystem.other = true;
    auto u = maptest::universeWith(data);
    Rutter r;
    r.age = RutterAge::recent;
    r.mainTradeRoute = true;
    r.start = data[0].coordinates;
    r.end = data[3].coordinates;
    u->setRutters({r});
    StarMapIndex index(*u);
    // Declared after the index it refers to, and so disconnected before the index is destroyed.
    ScopedConnection connection = u->changed.connect([&](const UniverseChange& c) { index.apply(c); });
    ASSERT_EQ(index.rutterSegments().size(), 1u);
    EXPECT_EQ(index.visibleSystemAt(data[1].coordinates)->glyph.name, "B");  // the first of two
    const std::size_t built = index.entriesBuilt();

    // One action: move the first B away, rename C, hide A from the awareness groups.
    {
        // Groups the three edits into one action, which ends with this block. The refresh has to
        // come after it.
        auto edit = u->beginEdit(SaveMode::none);
        u->edit<HexData>(data[1].id,
                         [](HexData& h) { h.coordinates = HexLayout::coordinatesFromGlobal(-70, 12); });
        u->edit<HexData>(data[3].id, [](HexData& h) { h.starSystem.name = "Renamed"; });
        u->edit<HexData>(data[0].id, [](HexData& h) { h.starSystem.velmaris = false; });
    }
    index.refresh();
    EXPECT_EQ(index.entriesBuilt(), built + 3);  // three entries, not the whole index
    expectSameAsFresh(*u, index);
    EXPECT_EQ(index.visibleSystemAt(data[1].coordinates)->glyph.name, "B twin");
    // The bounds reach two columns beyond the moved system at -70.
    EXPECT_EQ(index.hexBounds().minColumn, -72);

    // A hex appended (as the generator commits one) adds one entry.
    u->insert(system(5, 5, "D"));
    index.refresh();
    EXPECT_EQ(index.entriesBuilt(), built + 4);
    expectSameAsFresh(*u, index);

    // Settings that decide visibility recompute flags, not entries.
    u->setMapShowOther(false);
    index.refresh();
    expectSameAsFresh(*u, index);
    u->setMapViewMode(MapViewMode::player);  // A is no longer visible: the rutter goes
    index.refresh();
    expectSameAsFresh(*u, index);
    // Hiding one end is enough to take the segment away, although the rutter is still in the
    // universe.
    EXPECT_TRUE(index.rutterSegments().empty());
    EXPECT_EQ(index.entriesBuilt(), built + 4);

    // A removal moves positions: the index starts again.
    u->remove<HexData>(data[2].id);
    index.refresh();
    expectSameAsFresh(*u, index);
    // Five systems after the insertion, less B twin.
    EXPECT_EQ(index.systems().size(), 4u);
}

TEST(StarMapIndex, SpatialQueryReturnsExactlyTheVisibleSystemsInTheRectangleInStoredOrder) {
    std::mt19937 random(7);
    std::uniform_int_distribution<std::int64_t> column(-90, 90);
    std::uniform_int_distribution<std::int64_t> row(-60, 60);
    std::vector<HexData> data;
    for (int i = 0; i < 600; ++i) {
        data.push_back(system(column(random), row(random)));
        // Every fifth system, 120 of 600, is made invisible, so a query that ignored visibility
        // would return too much.
        data.back().starSystem.velmaris = i % 5 != 0;
    }
    auto u = maptest::universeWith(data);
    u->setMapShowSathar(false);  // only velmaris systems are visible
    const StarMapIndex index(*u);
    std::uniform_real_distribution<double> coordinate(-9000, 9000);
    std::uniform_real_distribution<double> size(0, 6000);
    for (int i = 0; i < 200; ++i) {
        const double x = coordinate(random);
        const double y = coordinate(random);
        // Adding a size to the corner keeps the edges in order. Braces are evaluated left to
        // right, so the width is drawn before the height.
        const MapRect rect{x, y, x + size(random), y + size(random), false};
        std::vector<std::uint32_t> expected;
        // The plain scan goes through the systems in ascending position, which is the order the
        // query has to reproduce.
        for (std::uint32_t s = 0; s < index.systems().size(); ++s)
            if (index.systems()[s].visible && rect.contains(index.systems()[s].center))
                expected.push_back(s);
        std::vector<std::uint32_t> found{999};  // appended after what is there
        index.visibleSystemsIn(rect, found);
        // Takes off the marker. Had the query replaced the list instead of appending, a real hit
        // would go here and the comparison would fail.
        found.erase(found.begin());
        ASSERT_EQ(found, expected) << "rect " << x << ", " << y;
    }
}

// A build prepared on a worker stands in for the main thread's only while the universe is as it
// was when the work was asked for; otherwise the index builds itself at the next refresh.
TEST(StarMapIndex, APreparedBuildIsAdoptedOnlyWhileTheUniverseStaysAsItWas) {
    struct Case {
        const char* name;
        // Runs between asking for the work and offering its result to the index.
        std::function<void(VelmariUniverse&, StarMapIndex&)> meanwhile;
        bool adopted;
    };
    const std::vector<Case> cases{
        {"nothing changed", [](VelmariUniverse&, StarMapIndex&) {}, true},
        {"a system renamed",
         [](VelmariUniverse& u, StarMapIndex&) {
             u.edit<HexData>(u.data()[1].id, [](HexData& h) { h.starSystem.name = "Renamed"; });
         },
         false},
        {"a system added", [](VelmariUniverse& u, StarMapIndex&) { u.insert(system(9, 9, "Late")); }, false},
        {"a system removed", [](VelmariUniverse& u, StarMapIndex&) { u.remove<HexData>(u.data()[0].id); },
         false},
        {"the faction filter cleared", [](VelmariUniverse& u, StarMapIndex&) { u.setSelectedFactionIDs({}); },
         false},
        {"the player view", [](VelmariUniverse& u, StarMapIndex&) { u.setMapViewMode(MapViewMode::player); },
         false},
        {"built on the main thread meanwhile", [](VelmariUniverse&, StarMapIndex& index) { index.refresh(); },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Visibility that depends on more than the systems: a faction filter met by a homeworld, a
        // rutter's end and a world's faction; an awareness group hidden.
        std::vector<HexData> data{system(0, 0, "Home"), system(2, 1, "Member"), system(4, 4, "Rutter end"),
                                  system(6, 2, "Outsider"), system(7, 7, "Sathar only")};
        data[4].starSystem.velmaris = false;
        data[4].starSystem.sathar = true;
        Faction faction;
        faction.homeworld = data[0].coordinates;
        mainWorldOf(data[1]).factionIDs.push_back(faction.id);
        auto u = maptest::universeWith(data);
        Rutter r;
        r.age = RutterAge::recent;
        r.factionID = faction.id;
        r.start = data[0].coordinates;
        r.end = data[2].coordinates;
        u->setRutters({r});
        u->setFactions({faction});
        u->setSelectedFactionIDs({faction.id});
        u->setMapShowSathar(false);

        // With onFirstRead nothing is built yet, so there is something to prepare. An index built
        // in its constructor would leave nothing to adopt.
        StarMapIndex index(*u, StarMapIndex::Build::onFirstRead);
        ScopedConnection connection = u->changed.connect([&](const UniverseChange& ch) { index.apply(ch); });
        ASSERT_TRUE(index.wantsPreparation());
        const auto work = index.preparation();
        c.meanwhile(*u, index);
        // The work is run here, after the change, and adopt tells whether its result was accepted.
        EXPECT_EQ(index.adopt(work(CancelToken())), c.adopted);
        // Preparation is still wanted when the result was refused and the index remains unbuilt.
        // The refresh in the last case has already built it. The std::string makes this a
        // comparison of text rather than of pointers.
        EXPECT_EQ(index.wantsPreparation(),
                  !c.adopted && c.name != std::string("built on the main thread meanwhile"));
        // After a refusal this is what builds the index; both ways must end in the same state.
        index.refresh();
        expectSameAsFresh(*u, index);
        const StarMapIndex fresh(*u);
        ASSERT_EQ(index.rutterSegments().size(), fresh.rutterSegments().size());
        for (std::size_t i = 0; i < fresh.rutterSegments().size(); ++i)
            EXPECT_EQ(index.rutterSegments()[i].key, fresh.rutterSegments()[i].key);
        // data is the list from before the change, so a removed system's hex is asked about as
        // well.
        for (const HexData& hex : data)
            EXPECT_EQ(index.isOccupied(hex.coordinates), fresh.isOccupied(hex.coordinates));
        if (c.adopted) {
            // Home is visible as the homeworld, Member through its world's faction and Rutter end
            // through the rutter. Outsider has no tie to the faction, and Sathar only is in the
            // hidden group.
            EXPECT_EQ(index.visibleSystems(), (std::vector<std::uint32_t>{0, 1, 2}));
            EXPECT_EQ(index.rutterSegments().size(), 1u);
        }
    }
}

// An index kept up to date from the universe's changes (as the map area keeps one while no map
// is shown) must end where a fresh build ends, whatever the edits; most edits rebuild only the
// systems they name.
TEST(StarMapIndex, FollowingRandomEditsEndsWhereAFreshBuildEnds) {
    std::mt19937 random(11);
    // The result is signed on purpose: below(30) - 15 runs from -15 to 14, while an unsigned value
    // would wrap around below zero.
    const auto below = [&](int n) { return static_cast<std::int64_t>(random() % static_cast<unsigned>(n)); };
    const auto randomSystem = [&] {
        // 150 systems on 900 hexes are bound to share some places in practice, which exercises the
        // choice among systems in one hex.
        HexData h = system(below(30) - 15, below(30) - 15, "S" + std::to_string(below(1000)));
        h.starSystem.velmaris = below(4) != 0;
        h.starSystem.sathar = below(3) == 0;
        return h;
    };
    std::vector<HexData> data;
    for (int i = 0; i < 150; ++i)
        data.push_back(randomSystem());
    data.push_back(data[7]);  // two systems with one id, as an old file may hold
    auto u = maptest::universeWith(data);
    std::vector<Rutter> rutters;
    for (int i = 0; i < 40; ++i) {
        Rutter r;
        r.age = RutterAge::recent;
        r.mainTradeRoute = i % 2 == 0;
        // Both ends are drawn from existing systems, hidden ones included, and may coincide. Later
        // edits can therefore make segments appear and vanish.
        r.start = u->data()[random() % u->data().size()].coordinates;
        r.end = u->data()[random() % u->data().size()].coordinates;
        rutters.push_back(r);
    }
    u->setRutters(rutters);
    u->setMapViewMode(MapViewMode::player);
    StarMapIndex index(*u);
    ScopedConnection connection = u->changed.connect([&](const UniverseChange& c) { index.apply(c); });

    const auto randomId = [&] { return u->data()[random() % u->data().size()].id; };
    // What the map draws of the systems: each visible one's place and look.
    const auto drawn = [&] {
        std::vector<std::pair<MapPoint, SystemGlyph>> out;
        for (std::uint32_t i : index.visibleSystems())
            out.emplace_back(index.systems()[i].center, index.systems()[i].glyph);
        return out;
    };
    // changedSince moves this mark forward, so a call covers what happened since the previous one.
    std::uint64_t seen = 0;
    std::vector<StarMapIndex::System> told;
    EXPECT_FALSE(index.changedSince(seen, told));  // the first look sees everything
    auto drawnBefore = drawn();
    auto boundsBefore = index.hexBounds();
    auto segmentsBefore = index.rutterSegments();
    int toldSystemsOnly = 0;
    int followed = 0;
    for (int step = 0; step < 300; ++step) {
        const std::size_t built = index.entriesBuilt();
        // The most entries this step may build and still count as followed. It is 0 for a removal
        // or a view switch, which name no entry to build.
        std::size_t touched = 1;
        const auto op = below(8);
        switch (op) {
            case 0:
                u->edit<HexData>(randomId(), [&](HexData& h) { h.starSystem.name = "Renamed"; });
                break;
            case 1:
                u->edit<HexData>(randomId(), [&](HexData& h) { h.coordinates = randomSystem().coordinates; });
                break;
            case 2:
                u->edit<HexData>(randomId(),
                                 [&](HexData& h) { h.starSystem.velmaris = !h.starSystem.velmaris; });
                break;
            case 3:
                u->insert(randomSystem());
                break;
            case 4:
                // The lower limit keeps randomId supplied: it takes a remainder by the size and
                // would divide by zero on an empty list.
                if (u->data().size() > 30)
                    u->remove<HexData>(randomId());
                touched = 0;
                break;
            case 5: {
                // The id is copied first, since the system it belongs to is about to be replaced.
                const Uuid old = randomId();
                HexData fresh = randomSystem();
                fresh.coordinates = u->find<HexData>(old)->coordinates;
                u->replace(old, std::move(fresh));  // another id in the same place
                break;
            }
            case 6: {
                // An insertion, a removal and a move in one action, which ends with this case and
                // so before the refresh. Two entries are enough: the new system and the moved one.
                auto edit = u->beginEdit(SaveMode::none);
                u->insert(randomSystem());
                u->remove<HexData>(randomId());
                u->edit<HexData>(randomId(), [&](HexData& h) { h.coordinates = randomSystem().coordinates; });
                touched = 2;
                break;
            }
            default:
                u->setMapViewMode(u->mapViewMode() == MapViewMode::player ? MapViewMode::referee
                                                                          : MapViewMode::player);
                touched = 0;
                break;
        }
        index.refresh();
        SCOPED_TRACE("step " + std::to_string(step) + ", op " + std::to_string(op));
        expectSameAsFresh(*u, index);
        const StarMapIndex fresh(*u);
        ASSERT_EQ(index.rutterSegments().size(), fresh.rutterSegments().size());
        for (std::size_t i = 0; i < fresh.rutterSegments().size(); ++i)
            EXPECT_EQ(index.rutterSegments()[i].key, fresh.rutterSegments()[i].key);
        for (const HexData& hex : u->data())
            EXPECT_EQ(index.isOccupied(hex.coordinates), fresh.isOccupied(hex.coordinates));
        // After a removal the later systems move up by one in the universe, and the stored index
        // has to move with them.
        for (std::size_t i = 0; i < fresh.systems().size(); ++i)
            EXPECT_EQ(index.systems()[i].dataIndex, i);
        // Counts the steps done by updating. A full rebuild would add an entry for each system and
        // exceed touched.
        if (index.entriesBuilt() - built <= touched)
            ++followed;

        // When the index says only some systems are drawn otherwise, everything else the map
        // draws from it is as it was, and every system drawn otherwise is among those it told.
        told.clear();
        const bool systemsOnly = index.changedSince(seen, told);
        const auto drawnNow = drawn();
        // A rename must be told as systems only and a view switch must not. The other operations
        // may be answered either way, and the checks below follow the answer given.
        if (op == 0) {
            EXPECT_TRUE(systemsOnly) << "a rename";
        } else if (op == 7) {
            EXPECT_FALSE(systemsOnly) << "another view";
        }
        if (systemsOnly) {
            ++toldSystemsOnly;
            EXPECT_EQ(index.hexBounds(), boundsBefore);
            EXPECT_TRUE(index.rutterSegments() == segmentsBefore);
            // Hidden entries are skipped, as they draw nothing. A system may be told twice, once
            // with its old look and once with its new one.
            const auto isTold = [&](const std::pair<MapPoint, SystemGlyph>& d) {
                return std::any_of(told.begin(), told.end(), [&](const StarMapIndex::System& t) {
                    return t.visible && t.center == d.first && t.glyph == d.second;
                });
            };
            const auto missingFrom = [](const auto& d, const auto& list) {
                return std::find(list.begin(), list.end(), d) == list.end();
            };
            // What is no longer drawn must be among those told as it looked before, or the map
            // would not know which place to clear.
            for (const auto& d : drawnBefore) {
                if (missingFrom(d, drawnNow)) {
                    EXPECT_TRUE(isTold(d)) << "gone: " << d.second.name;
                }
            }
            // The opposite direction: a new look must be told as it is now, so that it can be
            // drawn.
            for (const auto& d : drawnNow) {
                if (missingFrom(d, drawnBefore)) {
                    EXPECT_TRUE(isTold(d)) << "came: " << d.second.name;
                }
            }
        }
        // Moves the comparison on together with seen, so that the next step is measured from the
        // same moment.
        drawnBefore = drawnNow;
        boundsBefore = index.hexBounds();
        segmentsBefore = index.rutterSegments();
        // Stops at the first failing step, since later ones would repeat the same difference.
        if (::testing::Test::HasFailure())
            return;
    }
    // Allows up to 29 of the 300 steps to rebuild more than they name.
    EXPECT_GT(followed, 270);
    // Makes sure that the checks under systemsOnly really ran. An index that answered "everything"
    // each time would otherwise pass them unseen.
    EXPECT_GT(toldSystemsOnly, 60);
}

TEST(StarMapIndex, ChangesBeyondWhatItKeepsToTellAreToldAsEverything) {
    std::vector<HexData> data;
    // Fills columns 0 to 39 and rows 0 to 27 with one system per hex, so none hides another.
    for (int i = 0; i < 1100; ++i)
        data.push_back(system(i % 40, i / 40, "S" + std::to_string(i)));
    auto u = maptest::universeWith(data);
    StarMapIndex index(*u);
    ScopedConnection connection = u->changed.connect([&](const UniverseChange& c) { index.apply(c); });
    std::uint64_t seen = 0;
    std::vector<StarMapIndex::System> told;
    (void)index.changedSince(seen, told);

    // The notes are not part of what is drawn, so this edit must add nothing to what is told.
    u->edit<HexData>(data[5].id, [](HexData& h) { h.notes = "Not drawn"; });
    u->edit<HexData>(data[6].id, [](HexData& h) { h.starSystem.name = "Drawn"; });
    index.refresh();
    told.clear();
    ASSERT_TRUE(index.changedSince(seen, told));
    // Both entries come from the renamed system, the old look before the new.
    ASSERT_EQ(told.size(), 2u);  // as it was and as it is
    EXPECT_EQ(told[0].glyph.name, "S6");
    EXPECT_EQ(told[1].glyph.name, "Drawn");

    // Every system renamed in one action: more than the index keeps, so everything.
    {
        // Grouped, so the index gets all 1100 renames before it is refreshed. With an old and a
        // new look for each, that would be 2200 entries to tell.
        auto edit = u->beginEdit(SaveMode::none);
        for (const HexData& h : data)
            u->edit<HexData>(h.id, [](HexData& x) { x.starSystem.name += "'"; });
    }
    index.refresh();
    told.clear();
    // The answer false moves seen forward too, otherwise the next call would report everything
    // again.
    EXPECT_FALSE(index.changedSince(seen, told));
    EXPECT_TRUE(index.changedSince(seen, told));  // and nothing more since
}

}  // namespace
}  // namespace orv
