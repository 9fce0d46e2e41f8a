/*
 * Tests the sidebar's rows and the model that holds its selection. Free functions build tool rows,
 * faction groups and footer rows from plain data, while ControlViewModel keeps the selected
 * destination and the expanded categories and reports changes through a signal. The two meet in
 * destinations: a row is the selected one when its destination equals the model's selection. The
 * last test joins them to a live universe, whose change notices are passed on to the model.
 */
#include "core/app/ControlViewModel.h"
#include "core/app/Sidebar.h"
#include "core/universe/UniverseChange.h"
#include "core/util/TextServices.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using K = Destination::Kind;

// Category and color arrive as text and go through the real parsers. Text that does not parse
// becomes the category other or the color black, which is how the "no-such-category" faction below
// gets its group.
VelmariUniverse::Faction faction(const std::string& name, const std::string& shortName, const std::string& category,
                                 const std::string& color = "red") {
    VelmariUniverse::Faction f;
    f.name = name;
    f.short_ = shortName;
    f.category = parseFactionCategory(category).value_or(FactionCategory::other);
    f.color = parseFactionColor(color).value_or(FactionColor::black);
    return f;
}

std::vector<std::string> labels(const std::vector<SidebarRow>& rows) {
    std::vector<std::string> result;
    for (const auto& r : rows) result.push_back(r.label);
    return result;
}

// The flag picks the technology scale. With true the list has Trade and calls its route screen
// Routes; with false Trade is gone and Rutters stands there instead. Dropping Trade moves later
// rows up by one, so Rutters is at index 7 where Routes would be at 8.
TEST(Sidebar, ToolRowsOnEitherTechnologyScale) {
    EXPECT_EQ(labels(toolRows(true)),
              (std::vector<std::string>{"Star Map", "Campaign", "Trade", "Starships", "Travellers", "Route Planner",
                                        "Systems", "Information", "Routes", "Nebulae", "Regions", "Labels",
                                        "Generator", "Traveller Map", "SEC Files"}));
    const auto second = toolRows(false);
    EXPECT_EQ(labels(second),
              (std::vector<std::string>{"Star Map", "Campaign", "Starships", "Travellers", "Route Planner", "Systems",
                                        "Information", "Rutters", "Nebulae", "Regions", "Labels", "Generator",
                                        "Traveller Map", "SEC Files"}));
    EXPECT_EQ(second[7].destination, Destination::of(K::rutters));
    EXPECT_EQ(second[0].symbol, "hexagon");
    // An empty universe is on the second scale.
    EXPECT_FALSE(sidebarUsesTravellerTechLevels(*VelmariUniverse::make()));
}

TEST(Sidebar, FactionGroupsInCategoryOrderSortedByLowerCasedName) {
    // Pins the locale before names are lower-cased for sorting, so the expected order does not
    // hang on the machine's own setting.
    TextServices::setLocale("en_US");
    const std::vector<VelmariUniverse::Faction> factions{
        faction("beta", "", "political"),
        faction("Alpha", "", "political"),
        faction("alpha", "", "political"),
        faction("Outer Reach Combine", "ORC", "megacorporation"),
        faction("", "NN", "megacorporation"),
        faction("Weird", "", "no-such-category"),
    };
    // With no category expanded, all six groups still come back, in fixed order and without rows.
    // hasFactions is therefore the only sign that a closed group holds something.
    const auto collapsed = factionGroups(factions, {});
    ASSERT_EQ(collapsed.size(), 6u);
    std::vector<std::string> titles;
    for (const auto& g : collapsed) {
        titles.push_back(g.title);
        EXPECT_TRUE(g.rows.empty());
        EXPECT_FALSE(g.expanded);
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"Megacorps", "Races", "Groups", "Polities", "Religions", "Others"}));
    EXPECT_TRUE(collapsed[0].hasFactions);
    EXPECT_FALSE(collapsed[1].hasFactions);  // shown, in regular weight
    EXPECT_TRUE(collapsed[5].hasFactions);   // unknown category counts as other

    // Expanding by category name fills the rows of those groups only. "race" is included although
    // no faction has it, to show that a group can be expanded and still empty.
    const auto groups = factionGroups(factions, {"political", "megacorporation", "race"});
    std::vector<std::string> political;
    for (const auto& r : groups[3].rows) political.push_back(r.label);
    // "Alpha" and "alpha" are equal once lower-cased, so they must keep their list order; a sort
    // that is not stable could swap them.
    EXPECT_EQ(political, (std::vector<std::string>{"Alpha", "alpha", "beta"}));
    // Sorted by the full name (ties in list order), shown by the short name.
    ASSERT_EQ(groups[0].rows.size(), 2u);
    // The empty name sorts before "Outer Reach Combine". Its label is the placeholder even though
    // this faction has the short name "NN", so a short name replaces only a name that exists.
    EXPECT_EQ(groups[0].rows[0].label, "Unnamed Faction");
    EXPECT_EQ(groups[0].rows[1].label, "ORC");
    EXPECT_EQ(groups[0].rows[1].symbol, "building.2.fill");
    EXPECT_EQ(groups[0].rows[1].color, FactionColor::red);
    EXPECT_EQ(groups[0].rows[1].destination, Destination::forFaction(factions[3].id));
    EXPECT_TRUE(groups[1].expanded);
    EXPECT_TRUE(groups[1].rows.empty());

    EXPECT_EQ(labels(factionFooterRows()), (std::vector<std::string>{"Factions Lists", "New Faction"}));
}

TEST(ControlViewModel, SelectionOnUniverseChange) {
    const auto record = faction("Alpha", "", "race");
    // A faction belongs to one universe, so its selection cannot carry over to another, while the
    // tool screens and the new-faction form can. No selection at all is a valid state and must
    // survive the call.
    struct Case {
        const char* name;
        std::optional<Destination> selected;
        std::optional<Destination> afterChange;
    } cases[] = {
        {"star map stays", Destination::of(K::starmap), Destination::of(K::starmap)},
        {"trade stays", Destination::of(K::trade), Destination::of(K::trade)},
        {"new faction stays", Destination::of(K::newFaction), Destination::of(K::newFaction)},
        {"faction cleared", Destination::forFaction(record.id), std::nullopt},
        {"none stays none", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ControlViewModel model;
        model.select(c.selected);
        model.clearFactionSelection();
        EXPECT_EQ(model.selection(), c.afterChange);
    }
}

TEST(ControlViewModel, StartsOnTheStarMapAndTogglesGroups) {
    ControlViewModel model;
    EXPECT_EQ(model.selection(), Destination::of(K::starmap));
    EXPECT_FALSE(model.factionsSectionExpanded());
    // Counts notices: each toggle sends one, opening and closing alike, so two are expected.
    // Selecting the star map again adds none, because it is already the starting selection.
    int changes = 0;
    auto c = model.changed.connect([&](ControlViewModel::Change) { ++changes; });
    model.toggleCategory("race");
    EXPECT_TRUE(model.isExpanded("race"));
    model.toggleCategory("race");
    EXPECT_FALSE(model.isExpanded("race"));
    model.select(Destination::of(K::starmap));  // same selection: no notice
    EXPECT_EQ(changes, 2);
}

// The identity string decides whether a screen is kept or rebuilt, so it has to differ for another
// universe, destination or faction id, and be equal again when the same destination is selected
// twice.
TEST(ControlViewModel, DetailIdentityFollowsCaseRecordAndUniverse) {
    const Uuid u1 = Uuid::random();
    const Uuid u2 = Uuid::random();
    const auto a = faction("A", "", "race");
    const auto b = faction("B", "", "race");
    ControlViewModel model;
    const auto starmap1 = model.detailIdentity(u1);
    EXPECT_NE(starmap1, model.detailIdentity(u2));  // a new universe rebuilds the screen
    model.select(Destination::forFaction(a.id));
    const auto factionA = model.detailIdentity(u1);
    model.select(Destination::forFaction(b.id));
    EXPECT_NE(model.detailIdentity(u1), factionA);
    model.select(Destination::of(K::newFaction));
    const auto newFaction = model.detailIdentity(u1);
    model.select(Destination::of(K::newFaction));
    EXPECT_EQ(model.detailIdentity(u1), newFaction);
}

TEST(ControlViewModel, AnEditedFactionStaysSelectedAndItsScreenStays) {
    auto universe = VelmariUniverse::make();
    const auto alpha = faction("Alpha", "", "race");
    const auto beta = faction("Beta", "", "race");
    universe->setFactions({alpha, beta});
    // Declared before the connection that calls it: locals are destroyed in reverse order, so the
    // connection is cut while the model still exists. The changes vector and its connection below
    // follow the same order.
    ControlViewModel model;
    ScopedConnection toModel =
        universe->changed.connect([&](const UniverseChange& c) { model.universeChanged(c); });
    std::vector<ControlViewModel::Change> changes;
    ScopedConnection fromModel =
        model.changed.connect([&](ControlViewModel::Change c) { changes.push_back(c); });
    model.select(Destination::forFaction(alpha.id));
    // Discards the notice sent by select, so what is collected afterwards comes from edits to the
    // universe alone.
    changes.clear();
    const std::string identity = model.detailIdentity(universe->id());
    // Rebuilds the groups from the universe's current factions on each call, with "race" expanded
    // because a collapsed group has no rows to match. It dereferences the selection, so one must
    // be set.
    auto selectedRows = [&] {
        int found = 0;
        for (const auto& group : factionGroups(universe->factions(), {"race"}))
            for (const auto& row : group.rows)
                found += row.destination == *model.selection() ? 1 : 0;
        return found;
    };

    // The selected faction's description is edited: its row is still the selected one, the
    // screen is kept, and the screen hears that its record changed.
    ASSERT_TRUE(universe->edit<Faction>(alpha.id, [](Faction& f) { f.description = "Wolves of the rim."; }));
    // Matching works by id: the edited record is a changed value, but its destination still equals
    // the selection, so the identity string and the screen remain.
    EXPECT_EQ(selectedRows(), 1);
    EXPECT_EQ(model.detailIdentity(universe->id()), identity);
    EXPECT_EQ(changes, std::vector<ControlViewModel::Change>{ControlViewModel::Change::selectedRecord});

    // Another faction's edit is not the selected record's.
    ASSERT_TRUE(universe->edit<Faction>(beta.id, [](Faction& f) { f.name = "Gamma"; }));
    EXPECT_EQ(changes.size(), 1u);

    // Removed: the selection stays with its id, no row shows it, the screen is told.
    EXPECT_EQ(universe->remove<Faction>(alpha.id), 1u);
    // The model keeps an id that no longer resolves, so code showing the selected faction must
    // cope with a missing record.
    EXPECT_EQ(model.selection(), Destination::forFaction(alpha.id));
    EXPECT_EQ(selectedRows(), 0);
    EXPECT_EQ(changes.size(), 2u);
}

}  // namespace
}  // namespace orv
