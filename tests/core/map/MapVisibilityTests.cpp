/*
 * Checks which systems, rutters and labels a universe shows under its current switches, view mode
 * and filters, and which message explains an empty map. Each test fills a universe, changes its
 * settings step by step and compares the returned indices, which refer to positions in the
 * universe's own lists. Settings persist between steps, so the order of the calls within a test
 * matters. Rutter visibility also takes a predicate for the hexes, which lets it be tested apart
 * from system visibility.
 */
#include "core/map/scene/MapVisibility.h"

#include "MapFixtures.h"
#include "core/util/TextServices.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using maptest::system;
using maptest::universeWith;

// The three flags are independent: a system may be in several groups or in none. Distinct columns
// keep the systems on separate hexes.
HexData grouped(std::int64_t c, bool velmaris, bool sathar, bool other) {
    HexData h = system(c, 0);
    h.starSystem.velmaris = velmaris;
    h.starSystem.sathar = sathar;
    h.starSystem.other = other;
    return h;
}

TEST(MapVisibility, AwarenessGroupsAndViewModeDecideTheVisibleSystems) {
    // Systems: none of the groups, velmaris, sathar + other, sathar only.
    auto u = universeWith({grouped(0, false, false, false), grouped(1, true, false, false),
                           grouped(2, false, true, true), grouped(3, false, true, false)});
    // The faction has to be known to the universe, because a selection holding only unknown ids
    // filters no systems and the last check would then prove nothing.
    Faction f;
    u->setFactions({f});
    // One enabled group is enough: with sathar off, system 2 stays through other while system 3
    // goes. System 0, in no group, shows only while all three switches are on.
    struct Case {
        const char* name;
        MapViewMode mode;
        bool velmaris, sathar, other;
        std::vector<std::size_t> expected;
    } cases[] = {
        {"referee, all on", MapViewMode::referee, true, true, true, {0, 1, 2, 3}},
        {"referee, sathar off", MapViewMode::referee, true, false, true, {1, 2}},
        {"referee, all off", MapViewMode::referee, false, false, false, {}},
        {"player ignores switches", MapViewMode::player, false, false, false, {1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        u->setMapViewMode(c.mode);
        u->setMapShowVelmaris(c.velmaris);
        u->setMapShowSathar(c.sathar);
        u->setMapShowOther(c.other);
        EXPECT_EQ(visibleSystems(*u), c.expected);
    }
    // Player view also ignores a faction filter that would hide everything.
    u->setSelectedFactionIDs({f.id});
    EXPECT_EQ(visibleSystems(*u), (std::vector<std::size_t>{1}));
}

TEST(MapVisibility, FactionFilterPassesHomeworldsChartedRutterEndsAndPlanetsOfTheFaction) {
    Faction faction;
    faction.homeworld = HexLayout::coordinatesFromGlobal(1, 0);
    // This id is never handed to setFactions, so to the universe it belongs to no existing
    // faction.
    const Uuid deletedFaction = Uuid::random();

    std::vector<HexData> data;
    for (int c = 0; c < 7; ++c)
        data.push_back(system(c, 0));
    // 0: nothing; 1: homeworld; 2: charted rutter start; 3: its end; 4: planet of the faction;
    // 5: only a satellite lists the faction; 6: end of an uncharted rutter.
    maptest::mainWorldOf(data[4]).factionIDs = {Uuid::random(), faction.id};
    WorldData moon = maptest::mainWorld();
    moon.mainWorld = false;
    moon.factionIDs = {faction.id};
    maptest::mainWorldOf(data[5]).satellites.push_back(moon);
    auto u = universeWith(data);
    u->setFactions({faction});

    Rutter charted;
    charted.factionID = faction.id;
    charted.age = RutterAge::recent;
    charted.start = data[2].coordinates;
    charted.end = data[3].coordinates;
    // The variants start as copies of the charted rutter, so each differs only in what is set
    // below. This one joins systems 0 and 6, which have no other claim to the faction and would
    // appear if uncharted rutters counted.
    Rutter uncharted = charted;
    uncharted.start = data[0].coordinates;
    uncharted.end = data[6].coordinates;
    uncharted.age = RutterAge::uncharted;
    // It shares its ends with the charted rutter, so it cannot alter the expected systems; only
    // the rutter list shows that its foreign faction is rejected.
    Rutter other = charted;
    other.factionID = Uuid::random();
    u->setRutters({charted, uncharted, other});

    u->setSelectedFactionIDs({faction.id});
    EXPECT_EQ(visibleSystems(*u), (std::vector<std::size_t>{1, 2, 3, 4}));
    // Accepting every hex leaves the faction and the age as the only reasons for a rutter to drop
    // out.
    const auto always = [](const GalacticCoordinates&) { return true; };
    EXPECT_EQ(visibleRutters(*u, always), (std::vector<std::size_t>{0}));

    // Only ids of deleted factions: no system is filtered, but rutters of other factions go.
    u->setSelectedFactionIDs({deletedFaction});
    EXPECT_EQ(visibleSystems(*u).size(), data.size());
    EXPECT_TRUE(visibleRutters(*u, always).empty());

    // A deleted faction id still matches the planets and rutters that carry it.
    maptest::mainWorldOf(data[0]).factionIDs = {deletedFaction};
    u->setData(data);
    // One existing faction in the selection turns the system filter on again. Systems 1 to 4 pass
    // through that faction and system 0 through the deleted id, while 5 and 6 still match neither.
    u->setSelectedFactionIDs({faction.id, deletedFaction});
    EXPECT_EQ(visibleSystems(*u), (std::vector<std::size_t>{0, 1, 2, 3, 4}));
}

TEST(MapVisibility, RuttersNeedTheSwitchACharterAndInPlayerViewAMainRouteBetweenVisibleSystems) {
    auto u = VelmariUniverse::make();
    Rutter main;
    main.age = RutterAge::fivePlus;
    main.mainTradeRoute = true;
    main.start = HexLayout::coordinatesFromGlobal(0, 0);
    main.end = HexLayout::coordinatesFromGlobal(3, 0);
    // Each variant breaks one condition of the main rutter: the trade route flag, a visible end,
    // or the charted age.
    Rutter minor = main;
    minor.mainTradeRoute = false;
    Rutter toHidden = main;
    toHidden.end = HexLayout::coordinatesFromGlobal(9, 9);
    Rutter uncharted = main;
    uncharted.age = RutterAge::uncharted;
    u->setRutters({main, minor, toHidden, uncharted});
    // Only the hex at column 9, row 9 counts as hidden, which is the end of the third rutter.
    const auto visibleHex = [&](const GalacticCoordinates& c) { return !(c == toHidden.end); };

    // Referee view ignores both the route flag and the hidden end, so only the uncharted rutter is
    // missing.
    EXPECT_EQ(visibleRutters(*u, visibleHex), (std::vector<std::size_t>{0, 1, 2}));
    u->setMapViewMode(MapViewMode::player);
    // In player view index 1 falls to the route flag and index 2 to its hidden end.
    EXPECT_EQ(visibleRutters(*u, visibleHex), (std::vector<std::size_t>{0}));
    u->setMapShowRutters(false);
    EXPECT_TRUE(visibleRutters(*u, visibleHex).empty());
}

TEST(MapVisibility, LabelsFollowTheSwitchAndHiddenCategoriesWhichSortWithTheEmptyOneLast) {
    TextServices::setLocale("en_US");
    auto u = VelmariUniverse::make();
    std::vector<StarmapLabel> labels(4);
    labels[0].category = "b";
    labels[1].category = "";
    labels[2].category = "A";
    labels[3].category = "b";
    u->setStarmapLabels(labels);
    // The repeated "b" appears once, and case is ignored in the order. The empty category goes
    // last, although a plain string comparison would put it first.
    EXPECT_EQ(labelCategories(*u), (std::vector<std::string>{"A", "b", ""}));
    EXPECT_FALSE(labelCategoryPrecedes("", "zzz"));
    // A sort needs a strict order, so names that differ only in case must not precede one another.
    EXPECT_FALSE(labelCategoryPrecedes("Alpha", "alpha"));  // equal keys

    EXPECT_EQ(visibleLabels(*u), (std::vector<std::size_t>{0, 1, 2, 3}));
    // The empty string is a category like the others here, so hiding it removes the label at index
    // 1, and hiding "b" removes both of its labels.
    u->setHiddenLabelCategories({"b", ""});
    EXPECT_EQ(visibleLabels(*u), (std::vector<std::size_t>{2}));
    u->setMapShowLabels(false);
    EXPECT_TRUE(visibleLabels(*u).empty());
}

TEST(MapVisibility, TradeFilterRequiresEveryCodeOfTheMainWorld) {
    using T = TradeClass;
    const std::set<T> filter{T::agricultural, T::rich};
    EXPECT_TRUE(matchesTradeFilter({T::agricultural, T::rich, T::garden}, filter));
    EXPECT_FALSE(matchesTradeFilter({T::agricultural, T::garden}, filter));
    EXPECT_FALSE(matchesTradeFilter({T::agricultural}, filter));
    // An empty filter demands nothing, so even a world without codes passes.
    EXPECT_TRUE(matchesTradeFilter({}, {}));

    HexData h = system(0, 0);
    maptest::mainWorldOf(h).tradeClasses = {T::agricultural, T::garden};
    // The mask overload must agree with the set overload: agricultural and garden lack rich and
    // fail, and adding rich makes them pass.
    const TradeClassMask mask = tradeClassMask(filter);
    EXPECT_FALSE(matchesTradeFilter(mainWorldTradeCodes(h.starSystem), mask));
    maptest::mainWorldOf(h).tradeClasses.push_back(T::rich);
    EXPECT_TRUE(matchesTradeFilter(mainWorldTradeCodes(h.starSystem), mask));
    // The world still carries the garden code, so a filter for garden alone would match if the
    // flag were ignored.
    maptest::mainWorldOf(h).mainWorld = false;  // no main world: fails any filter
    EXPECT_FALSE(
        matchesTradeFilter(mainWorldTradeCodes(h.starSystem), tradeClassMask(std::set<T>{T::garden})));
}

TEST(MapVisibility, EmptyStateNamesTheCause) {
    auto u = VelmariUniverse::make();
    // The second argument is the number of visible systems as the caller reports it. That lets the
    // test pass 0 without hiding anything; whether the universe holds systems at all then selects
    // the message.
    EXPECT_EQ(mapEmptyState(*u, 0), (MapEmptyState{"No Systems Saved", "hexagon",
                                                   "Generate a system and click Save to see it on the map."}));
    HexData h = system(0, 0);
    maptest::mainWorldOf(h).uwp.techLevel = TechnologyLevel::ttl12;
    u->setData({h});
    // The wording follows the tech level of the stored system: ttl12 yields the Imperium text, tl4
    // the Velmaris text.
    EXPECT_EQ(mapEmptyState(*u, 0)->title, "No Systems in Player View");
    EXPECT_EQ(mapEmptyState(*u, 0)->description,
              "No systems have Imperium awareness. Switch to Referee view to see all systems.");
    maptest::mainWorldOf(h).uwp.techLevel = TechnologyLevel::tl4;
    u->setData({h});
    EXPECT_EQ(mapEmptyState(*u, 0)->description,
              "No systems have Velmaris awareness. Switch to Referee view to see all systems.");
    // One visible system is enough for there to be no message.
    EXPECT_FALSE(mapEmptyState(*u, 1).has_value());
}

}  // namespace
}  // namespace orv
