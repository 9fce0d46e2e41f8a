// The star map's controls panel: its rows, the three filter menus' labels and entries, and the
// edits they make with their debounced save.

#include "core/map/scene/FactionFilterMenu.h"
#include "core/map/scene/LabelCategoryMenu.h"
#include "core/map/scene/MapControlsRows.h"
#include "core/map/scene/TradeCodeFilterMenu.h"

#include "MapFixtures.h"
#include "core/map/scene/StarMapIndex.h"
#include "core/universe/UniverseStorage.h"
#include "core/util/TextServices.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using maptest::system;
using namespace std::chrono_literals;

// The id stays as Faction constructs it, and the tests use it to tell factions apart, so they need
// those ids to differ.
Faction faction(std::string name, std::string shortName) {
    Faction f;
    f.name = std::move(name);
    f.short_ = std::move(shortName);
    return f;
}

FactionList list(std::string name, std::vector<Uuid> ids) {
    FactionList l;
    l.name = std::move(name);
    l.factionIDs = std::move(ids);
    return l;
}

// An empty selection reads "All factions", even though the list named "Empty" has the same set.
// Otherwise the first list with exactly the selected ids gives the label, whatever their order and
// with deleted ids included. Failing that, deleted ids are dropped: one faction left gives its
// short name, and other numbers give a count.
TEST(FactionFilterMenu, LabelNamesTheSelection) {
    auto u = maptest::universeWith({system(0, 0)});
    const Faction a = faction("Aslan Hierate", "AH"), b = faction("beta", "B"), c = faction("Gamma", "");
    const Uuid gone = Uuid::random();
    u->setFactions({c, a, b});
    u->setFactionLists({list("Empty", {}), list("", {a.id, b.id}), list("Pair again", {b.id, a.id}),
                        list("With a ghost", {a.id, gone})});
    const struct {
        const char* what;
        std::set<Uuid> selected;
        const char* label;
    } cases[] = {
        {"nothing", {}, "All factions"},
        {"a list's set, the first list of it", {a.id, b.id}, "Unnamed List"},
        {"one faction", {a.id}, "AH"},
        {"one faction without a short name", {c.id}, ""},
        {"a list holding a deleted id", {a.id, gone}, "With a ghost"},
        {"only a deleted id", {gone}, "0 factions"},
        {"no list, three factions", {a.id, b.id, c.id}, "3 factions"},
        {"one faction and a deleted id", {b.id, gone}, "B"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        u->setSelectedFactionIDs(k.selected);
        const FactionFilterMenu menu = FactionFilterMenu::of(*u);
        EXPECT_EQ(menu.label, k.label);
        // Reset goes by the stored ids, so a selection holding just a deleted id can still be
        // cleared although its label counts 0 factions.
        EXPECT_EQ(menu.resetEnabled, !k.selected.empty());
    }

    Faction unnamed = faction("", "U");
    u->setFactions({c, a, b, unnamed});
    u->setSelectedFactionIDs({unnamed.id});
    const FactionFilterMenu menu = FactionFilterMenu::of(*u);
    EXPECT_EQ(menu.label, "Unnamed Faction");
    std::vector<std::string> titles, lists;
    for (const auto& f : menu.factions)
        titles.push_back(f.title + (f.selected ? " *" : ""));
    for (const auto& l : menu.lists)
        lists.push_back(l.title);
    // Factions are sorted by stored name without regard to case. The unnamed one comes first
    // because its name is empty, not because of the title shown for it, and it gets no short name
    // in brackets. Lists keep their stored order.
    EXPECT_EQ(titles,
              (std::vector<std::string>{"Unnamed Faction *", "Aslan Hierate (AH)", "beta (B)", "Gamma ()"}));
    EXPECT_EQ(lists, (std::vector<std::string>{"Empty", "Unnamed List", "Pair again", "With a ghost"}));
}

// Choosing a list overwrites the selection, so the earlier toggle of b is gone after the ghost
// list. A toggle then edits the copied set: the pair less b leaves a, and the label changes from
// the list to the faction.
TEST(FactionFilterMenu, ListsReplaceTheSelectionAndTogglesEditIt) {
    auto u = maptest::universeWith({system(0, 0)});
    const Faction a = faction("A", "A"), b = faction("B", "B");
    const Uuid gone = Uuid::random();
    const FactionList pair = list("Pair", {a.id, b.id}), ghost = list("Ghost", {a.id, gone}),
                      empty = list("Empty", {});
    u->setFactions({a, b});
    u->setFactionLists({pair, ghost, empty});

    setFactionSelected(*u, b.id, true);
    chooseFactionList(*u, ghost.id);  // replaces, deleted ids included
    EXPECT_EQ(u->selectedFactionIDs(), (std::set<Uuid>{a.id, gone}));
    chooseFactionList(*u, pair.id);
    setFactionSelected(*u, b.id, false);
    EXPECT_EQ(u->selectedFactionIDs(), (std::set<Uuid>{a.id}));
    EXPECT_EQ(FactionFilterMenu::of(*u).label, "A");
    // A list without factions is chosen like the others, which leaves an empty selection and so no
    // filter.
    chooseFactionList(*u, empty.id);
    EXPECT_TRUE(u->selectedFactionIDs().empty());
    setFactionSelected(*u, a.id, true);
    clearFactionFilter(*u);
    EXPECT_TRUE(u->selectedFactionIDs().empty());
}

// The visible flag is stored as velmaris, which decides whether the system shows in player view.
// The row is fixed at 0, so callers need different columns to get different hexes.
HexData withCodes(std::int64_t c, std::vector<TradeClass> codes, bool visible = true) {
    HexData h = system(c, 0);
    maptest::mainWorldOf(h).tradeClasses = std::move(codes);
    h.starSystem.velmaris = visible;
    return h;
}

// A system matches when its main world carries all the chosen codes, not just one of them. The
// codes offered come from visible main worlds, so a chosen code can be absent from the menu and
// still filter.
TEST(TradeCodeFilterMenu, OffersTheVisibleCodesByCategoryAndCountsMatches) {
    HexData noMainWorld = system(5, 0);
    // mainWorldOf returns the first world of the first star without looking at the flag, so the
    // next line gives codes to this same world. Its agricultural code must not be counted.
    maptest::mainWorldOf(noMainWorld).mainWorld = false;
    noMainWorld.starSystem.stars.front().worlds.front().tradeClasses = {TradeClass::agricultural};
    auto u = maptest::universeWith({
        withCodes(0, {TradeClass::rich, TradeClass::agricultural}),
        withCodes(1, {TradeClass::agricultural, TradeClass::desert}),
        withCodes(2, {TradeClass::capital}),
        withCodes(3, {TradeClass::industrial}, false),  // not visible in player view
        noMainWorld,
    });
    u->setMapViewMode(MapViewMode::player);
    StarMapIndex index(*u);
    index.refresh();

    // Four systems are visible, at columns 0, 1, 2 and 5, and without a filter the one lacking a
    // main world counts too. Agricultural matches columns 0 and 1, and adding rich leaves column
    // 0. One code is named in the label, while several are given as a number.
    const struct {
        std::set<TradeClass> filter;
        const char* label;
        std::size_t matching;
    } cases[] = {
        {{}, "All codes", 4},
        {{TradeClass::agricultural}, "Ag (2)", 2},
        {{TradeClass::agricultural, TradeClass::rich}, "2 codes (1)", 1},
        {{TradeClass::rich, TradeClass::desert}, "2 codes (0)", 0},
        {{TradeClass::industrial}, "In (0)", 0},  // chosen, not offered, still counted
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const TradeCodeCensus census = TradeCodeCensus::of(index, c.filter);
        const TradeCodeFilterMenu menu = TradeCodeFilterMenu::of(census, c.filter);
        EXPECT_EQ(census.matching, c.matching);
        EXPECT_EQ(menu.label, c.label);
        // An empty filter never reports that nothing was found, even with no matches.
        EXPECT_EQ(tradeFilterFindsNothing(census, c.filter), !c.filter.empty() && c.matching == 0);
    }

    const std::set<TradeClass> filter{TradeClass::agricultural, TradeClass::industrial};
    const TradeCodeFilterMenu menu = TradeCodeFilterMenu::of(TradeCodeCensus::of(index, filter), filter);
    EXPECT_TRUE(menu.shown);
    std::vector<std::string> shown;
    for (const auto& section : menu.sections) {
        shown.push_back(section.title + ":");
        for (const auto& toggle : section.toggles)
            shown.push_back(toggle.title + (toggle.chosen ? " *" : ""));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Planetary:", "De \u2014 Desert",
                                               "Economic:", "Ag \u2014 Agricultural *", "Ri \u2014 Rich",
                                               "Political:", "Cx \u2014 Capital"}));

    // No visible main world carries a code: the row goes, the stored filter stays.
    u->setMapViewMode(MapViewMode::referee);
    u->setMapShowVelmaris(false);
    u->setMapShowSathar(false);
    // A new index is built because this test does not pass universe changes on to the first one.
    StarMapIndex none(*u);
    none.refresh();
    EXPECT_FALSE(TradeCodeFilterMenu::of(TradeCodeCensus::of(none, filter), filter).shown);

    setTradeCodeChosen(*u, TradeClass::rich, true);
    setTradeCodeChosen(*u, TradeClass::agricultural, true);
    setTradeCodeChosen(*u, TradeClass::rich, false);
    EXPECT_EQ(u->mapFilterTradeClasses(), (std::set<TradeClass>{TradeClass::agricultural}));
    clearTradeCodeFilter(*u);
    EXPECT_TRUE(u->mapFilterTradeClasses().empty());
}

StarmapLabel labelIn(std::string category) {
    StarmapLabel l;
    l.text = "x";
    l.category = std::move(category);
    return l;
}

// The label counts the categories still shown, or names the one that is left. Two labels share
// "b", so the four labels make three categories, with the uncategorized one last.
TEST(LabelCategoryMenu, TogglesInCategoryOrderAndALabelOfWhatIsShown) {
    TextServices::setLocale("en_US");
    auto u = maptest::universeWith({system(0, 0)});
    u->setStarmapLabels({labelIn("b"), labelIn(""), labelIn("A"), labelIn("b")});
    // "All categories" needs an empty hidden set. A hidden name that no label uses removes nothing
    // from the count, but still turns the label into "3 categories".
    const struct {
        std::set<std::string> hidden;
        const char* label;
    } cases[] = {
        {{}, "All categories"},
        {{"A"}, "2 categories"},
        {{"A", ""}, "b"},
        {{"A", "b"}, "Uncategorized"},
        {{"A", "b", ""}, "0 categories"},
        {{"gone"}, "3 categories"},  // a hidden category no label has any more
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        u->setHiddenLabelCategories(c.hidden);
        EXPECT_EQ(LabelCategoryMenu::of(*u).label, c.label);
    }

    u->setHiddenLabelCategories({});
    setLabelCategoryShown(*u, "b", false);
    setLabelCategoryShown(*u, "", false);
    setLabelCategoryShown(*u, "", true);
    const LabelCategoryMenu menu = LabelCategoryMenu::of(*u);
    // Stops the test here on a wrong size, since the lines below index the toggles.
    ASSERT_EQ(menu.toggles.size(), 3u);
    EXPECT_EQ(menu.toggles[0], (LabelCategoryMenu::Toggle{"A", "A", true}));
    EXPECT_EQ(menu.toggles[1], (LabelCategoryMenu::Toggle{"b", "b", false}));
    EXPECT_EQ(menu.toggles[2], (LabelCategoryMenu::Toggle{"", "Uncategorized", true}));
    showAllLabelCategories(*u);
    EXPECT_TRUE(u->hiddenLabelCategories().empty());
}

// The rows are a snapshot of the universe and the census, so they are built again after each group
// of changes. Titles and the grid code depend on the scale, and player view drops the awareness
// and faction rows.
TEST(MapControlsRows, FollowTheViewModeTheScaleAndWhatTheUniverseHolds) {
    HexData traveller = system(0, 0);
    HexData second = system(0, 0);
    // This tech level puts the universe on the second scale and changes the titles. The same hex
    // without it gives "Routes", "Imperium" and "Zhodani" further down.
    maptest::mainWorldOf(second).uwp.techLevel = TechnologyLevel::tl3;
    maptest::mainWorldOf(second).tradeClasses = {TradeClass::agricultural};

    auto u = maptest::universeWith({second});
    StarMapIndex index(*u);
    index.refresh();
    MapControlsRows rows = MapControlsRows::of(*u, TradeCodeCensus::of(index, {}));
    EXPECT_EQ(rows.ruttersTitle, "Rutters");
    EXPECT_EQ(rows.velmarisTitle, "Velmaris");
    EXPECT_EQ(rows.satharTitle, "Sathar");
    EXPECT_TRUE(rows.distances);
    EXPECT_TRUE(rows.tradeCodes);
    EXPECT_TRUE(rows.awareness);
    EXPECT_FALSE(rows.factionFilter);  // no factions
    EXPECT_FALSE(rows.gridCode);       // never on the second scale
    EXPECT_FALSE(rows.labelCategories);
    // With a sector present, the grid code row still stays away on the second scale. It appears
    // once the data is replaced below, without another change to the sectors.
    u->setSectors({SectorInfo{0, 0, "Spinward Marches", "Spin"}});
    u->setStarmapLabels({labelIn("a"), labelIn("b")});
    u->setFactions({faction("F", "F")});
    u->setMapShowRutters(false);
    rows = MapControlsRows::of(*u, TradeCodeCensus::of(index, {}));
    EXPECT_FALSE(rows.gridCode);
    EXPECT_FALSE(rows.distances);  // hidden while rutters are off; the setting itself stays
    EXPECT_TRUE(u->mapShowRouteDistances());
    EXPECT_TRUE(rows.labelCategories);
    EXPECT_TRUE(rows.factionFilter);
    u->setMapShowLabels(false);
    EXPECT_FALSE(MapControlsRows::of(*u, TradeCodeCensus::of(index, {})).labelCategories);

    u->setData({traveller});
    // An empty census offers no codes, so the trade code row goes as well.
    rows = MapControlsRows::of(*u, TradeCodeCensus{});
    EXPECT_EQ(rows.ruttersTitle, "Routes");
    EXPECT_EQ(rows.velmarisTitle, "Imperium");
    EXPECT_EQ(rows.satharTitle, "Zhodani");
    EXPECT_TRUE(rows.gridCode);
    EXPECT_FALSE(rows.tradeCodes);
    u->setMapViewMode(MapViewMode::player);
    rows = MapControlsRows::of(*u, TradeCodeCensus{});
    EXPECT_FALSE(rows.awareness);
    EXPECT_FALSE(rows.factionFilter);
    EXPECT_EQ(mapViewModeTitle(MapViewMode::referee), "Referee");
    EXPECT_EQ(mapViewModeTitle(MapViewMode::player), "Player");
}

// Each change restarts the 0.4 s wait. The changes come at 0, 300 and 600 ms, so the write is due
// at 1000 ms: none has happened at 999 ms and one millisecond later there is one. Without the
// restart, the first change would be written at 400 ms. The manual scheduler moves time on, so
// nothing here waits for real.
TEST(MapControls, ChangesAreInTheUniverseAtOnceAndWrittenOnce0_4sAfterTheLast) {
    testing::TempFolder documents{"orv-map-controls"};
    ManualScheduler scheduler;
    auto storage = std::make_shared<UniverseStorage>(documents.path(), scheduler);
    auto u = maptest::universeWith({system(0, 0)});
    u->setStorage(storage);
    int writes = 0;
    // Adds 1 for a save without an error and 0 for a failed one. The connection is held in a
    // variable so that counting lasts for the whole test.
    ScopedConnection counting =
        storage->saved.connect([&](const UniverseSaveOutcome& o) { writes += !o.error; });

    u->setMapShowNebulae(false);
    EXPECT_FALSE(u->mapShowNebulae());
    scheduler.advance(300ms);
    setTradeCodeChosen(*u, TradeClass::rich, true);
    scheduler.advance(300ms);
    setLabelCategoryShown(*u, "Borders", false);
    scheduler.advance(399ms);
    EXPECT_EQ(writes, 0);
    scheduler.advance(1ms);
    EXPECT_EQ(writes, 1);
    // The single write has to carry the edits made at different times, so both the label category
    // and the trade code are looked up in it.
    const std::string file = testing::TempFolder::read(storage->universeFileURL(u->id()));
    EXPECT_NE(file.find("\"Borders\""), std::string::npos);
    EXPECT_NE(file.find("\"Ri\""), std::string::npos);
    // Waits well beyond another 0.4 s to show that the save does not set off a second one.
    scheduler.advance(2s);
    EXPECT_EQ(writes, 1);
}

}  // namespace
}  // namespace orv
