/*
 * Checks the list of rutters, from its sorted and searchable rows to its faction filter, its
 * wording and its deletes. The fixture puts five rutters into an in-memory universe with a save
 * counter, and a RutterList built from that universe keeps its own texts. A list built earlier
 * therefore shows a later change once update() has been given the UniverseChange, either by hand
 * or through the universe's changed signal. Filter menu, filter title and the wording for an empty
 * list are static calls that read the universe afresh, so they need no update.
 */
#include "core/travel/tools/RutterList.h"

#include "core/factions/FactionMenu.h"
#include "core/universe/UniverseChange.h"
#include "core/universe/VelmariUniverse.h"
#include "support/SavedUniverse.h"
#include "TravelFixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orv {
namespace {

using testing::SavedUniverse;

// No id is set here, yet the tests tell factions apart by id, so a default-made Faction has to
// come with its own.
Faction faction(std::string name, FactionColor color = FactionColor::teal) {
    Faction f;
    f.name = std::move(name);
    f.color = color;
    return f;
}

// Every rutter starts as recent and off the main trade route. Tests that need another age or the
// flag set it on the result.
Rutter rutter(const Uuid& factionID, GalacticCoordinates start, GalacticCoordinates end) {
    Rutter r;
    r.factionID = factionID;
    r.start = start;
    r.end = end;
    r.age = RutterAge::recent;
    return r;
}

// Factions beta, Alpha and one without a name; systems REGINA at 00-1905, Home at 00-0303 and an
// unnamed one at AB-0101; five rutters, one of a faction that is gone.
class RutterListTest : public ::testing::Test {
protected:
    void SetUp() override {
        u.setFactions({beta, alpha, unnamed}, SaveMode::none);
        // Just three endpoints have a system: 00-1905, AB-0101 and 00-0303. All the others lie in
        // empty hexes, which the search for unknown names relies on.
        u.setData({testing::hexOf({0, 0, 19, 5}, "REGINA", {}), testing::hexOf({-1, -2, 1, 1}, "", {}),
                   testing::hexOf({0, 0, 3, 3}, "Home", {})},
                  SaveMode::none);
        // Stored with beta first and Alpha second, so a list in label order differs from the
        // stored order. The member stays as it was set here when a test changes the universe, and
        // so still supplies the original ids and values.
        rutters = {rutter(beta.id, {0, 0, 19, 5}, {0, 0, 2, 2}),       // beta 1
                   rutter(alpha.id, {0, 0, 3, 3}, {-1, -2, 1, 1}),     // Alpha 1
                   rutter(Uuid::random(), {0, 0, 4, 4}, {1, 0, 5, 5}), // gone
                   rutter(beta.id, {0, 0, 6, 6}, {2, 0, 19, 7}),       // beta 2
                   rutter(unnamed.id, {0, 0, 8, 8}, {0, 0, 8, 9})};
        // Set before setRutters so that the universe receives it. This is the one rutter whose
        // note gets the trade route suffix.
        rutters[3].mainTradeRoute = true;
        u.setRutters(rutters, SaveMode::none);
    }
    // Label plus start code tells all five rutters apart, including beta's two. Plain strings are
    // returned because the entries are pointers into the list.
    std::vector<std::string> titles(const RutterList& list, const std::optional<Uuid>& filter, std::string_view q) {
        std::vector<std::string> out;
        for (const auto* entry : list.filtered(filter, q))
            out.push_back(entry->factionLabel + " " + entry->startCode);
        return out;
    }

    // Must stay above u: members are initialised in the order they are declared, and u binds to
    // the universe that saved owns.
    SavedUniverse saved;
    VelmariUniverse& u = *saved.universe;
    Faction beta = faction("beta"), alpha = faction("Alpha", FactionColor::red), unnamed = faction("");
    std::vector<Rutter> rutters;
};

// An empty name sorts as an empty string, ahead of "Alpha", although the menu row shows it as
// "Unnamed Faction". "Alpha" and "alpha" compare equal once lowered, so neither comes first by
// name and the sort has to leave them in input order.
TEST(FactionMenuTest, OrdersByLowerCasedNameAndKeepsEqualsInOrder) {
    Faction b = faction("beta"), a = faction("Alpha"), empty = faction(""), a2 = faction("alpha");
    EXPECT_TRUE(factionNameOrder(a, b));
    EXPECT_FALSE(factionNameOrder(b, a));
    EXPECT_FALSE(factionNameOrder(a, a2));  // equal once lowered
    EXPECT_TRUE(factionNameOrder(empty, a));
    const auto sorted = sortedByFactionName({&b, &a, &empty, &a2});
    EXPECT_EQ(sorted, (std::vector<const Faction*>{&empty, &a, &a2, &b}));
    EXPECT_EQ(factionMenuRow(empty), (FactionMenuRow{empty.id, "Unnamed Faction", empty.color}));
    EXPECT_EQ(factionMenuRow(a).title, "Alpha");
}

// Unlike the faction menu, the list sorts a nameless faction by the label shown. "Unnamed Faction"
// therefore comes last, after "Unknown Faction", because k precedes n in the third letter.
TEST_F(RutterListTest, SortsByFactionLabelStably) {
    const RutterList list(u);
    // Unknown and Unnamed sort by their labels; beta's two keep their stored order.
    EXPECT_EQ(titles(list, std::nullopt, ""),
              (std::vector<std::string>{"Alpha 00-0303", "beta 00-1905", "beta 00-0606", "Unknown Faction 00-0404",
                                        "Unnamed Faction 00-0808"}));
    const auto rows = list.rows(std::nullopt, "");
    ASSERT_EQ(rows.size(), 5u);
    // Row 0 is Alpha's rutter. Its far end has a system without a name, which reads "Unnamed
    // System" and is distinct from a hex that has no system at all.
    EXPECT_EQ(rows[0].subtitle, "00-0303 \u2192 AB-0101");
    EXPECT_EQ(rows[0].detail, "Home \u2192 Unnamed System");
    EXPECT_EQ(rows[0].note, "Recent (< 1 month)");
    EXPECT_EQ(rows[0].swatch, color(FactionColor::red));
    EXPECT_TRUE(rows[0].squareSwatch);
    EXPECT_EQ(rows[2].note, "Recent (< 1 month) \u00b7 Main Trade Route");
    EXPECT_EQ(rows[3].swatch, color(FactionColor::grey));  // its faction is gone
}

// The query is trimmed, compared without regard to case, and looked for as a part of the
// endpoints' codes and system names. What remains keeps the list's order.
TEST_F(RutterListTest, SearchMatchesCodesAndNames) {
    const RutterList list(u);
    struct Case {
        const char* query;
        std::vector<std::string> found;
    };
    const std::vector<Case> cases{
        {"-19", {"beta 00-1905", "beta 00-0606"}},  // column 19 at either end, any sector
        {"nkno", {"beta 00-1905", "beta 00-0606", "Unknown Faction 00-0404", "Unnamed Faction 00-0808"}},
        {"regina", {"beta 00-1905"}},  // lower case finds capitals
        {" \n unnamed \t", {"Alpha 00-0303"}},
        {"ab-01", {"Alpha 00-0303"}},
        {"   ", {"Alpha 00-0303", "beta 00-1905", "beta 00-0606", "Unknown Faction 00-0404",
                 "Unnamed Faction 00-0808"}},
        {"Alpha", {}},  // the faction's name is not searched
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        EXPECT_EQ(titles(list, std::nullopt, c.query), c.found);
    }
    // Filter and query must both hold: "regina" finds a beta rutter, so under Alpha it finds none.
    EXPECT_EQ(titles(list, beta.id, "-19"), (std::vector<std::string>{"beta 00-1905", "beta 00-0606"}));
    EXPECT_EQ(titles(list, alpha.id, "regina"), std::vector<std::string>{});
    // emptyText takes no query. It says "matching" because the universe does hold rutters, so a
    // list can be empty only through the filter or the query.
    EXPECT_EQ(RutterList::emptyText(u), "No matching rutters");
}

TEST_F(RutterListTest, FilterMenuAndTitle) {
    // Beta owns two rutters but appears once. The nameless faction leads here because the menu
    // orders by the bare name, not by the label.
    const auto menu = RutterList::filterFactions(u);
    std::vector<std::string> names;
    for (const auto& row : menu)
        names.push_back(row.title);
    // Owners only, once each, by name; the gone faction's rutter offers nothing.
    EXPECT_EQ(names, (std::vector<std::string>{"Unnamed Faction", "Alpha", "beta"}));
    EXPECT_EQ(RutterList::filterTitle(u, std::nullopt), "All Factions");
    EXPECT_EQ(RutterList::filterTitle(u, alpha.id), "Alpha");
    EXPECT_EQ(RutterList::filterTitle(u, unnamed.id), "Unnamed Faction");

    // Alpha's only rutter goes: the filter lists nothing, the menu drops Alpha, the title keeps it.
    u.remove<Rutter>(rutters[1].id);
    // Built after the removal, so it already lacks Alpha's rutter without an update.
    RutterList list(u);
    EXPECT_TRUE(list.filtered(alpha.id, "").empty());
    EXPECT_EQ(RutterList::filterFactions(u).size(), 2u);
    EXPECT_EQ(RutterList::filterTitle(u, alpha.id), "Alpha");
    // Then the faction itself goes: "All Factions", and the filter still hides every rutter.
    u.remove<Faction>(alpha.id);
    EXPECT_EQ(RutterList::filterTitle(u, alpha.id), "All Factions");
    // This list is not connected to the changed signal, so the faction's removal is passed on by
    // hand. A filter id that no longer names a faction must keep hiding rows and not fall back to
    // showing all, even though the title then reads "All Factions".
    UniverseChange change;
    change.markWholeList(UniverseField::factions);
    change.finish();
    list.update(u, change);
    EXPECT_TRUE(list.filtered(alpha.id, "").empty());
}

TEST_F(RutterListTest, TextsOnBothScales) {
    SavedUniverse empty;
    EXPECT_EQ(RutterList::emptyText(*empty.universe), "No rutters");
    const RecordListTexts texts = RutterList::texts(u);
    EXPECT_EQ(texts.header, "Rutters");
    EXPECT_EQ(texts.newRowTitle, "New Rutters");
    EXPECT_EQ(texts.placeholderTitle, "No Rutter Selected");
    EXPECT_TRUE(RutterList::filterFactions(*empty.universe).empty());

    // One main world at ttl12 turns the wording from rutters to routes throughout the universe.
    // The rutters themselves are untouched, so only the texts may differ afterwards.
    u.edit<HexData>(u.data()[0].id, [](HexData& hex) {
        WorldData main = testing::body("Regina", Orbits::starOrbit3);
        main.mainWorld = true;
        main.uwp.techLevel = TechnologyLevel::ttl12;
        hex.starSystem.stars = {testing::star("A", Orbits::starOrbit0, {main})};
    });
    EXPECT_EQ(RutterList::texts(u).header, "Routes");
    EXPECT_EQ(RutterList::texts(u).newRowTitle, "New Routes");
    EXPECT_EQ(RutterList::emptyText(u), "No matching routes");
}

// The kept texts follow every change that can alter them, and only those.
TEST_F(RutterListTest, KeptTextsFollowTheChanges) {
    RutterList list(u);
    // Declared after list so that it is destroyed first, while the list its callback refers to
    // still exists.
    ScopedConnection follow = u.changed.connect([&](const UniverseChange& change) { list.update(u, change); });
    // A list built from scratch is the yardstick: whatever update() left stale shows up as a
    // difference from it.
    const auto fresh = [&] {
        const RutterList rebuilt(u);
        return rebuilt.rows(std::nullopt, "");
    };
    const auto same = [&](const char* step) {
        SCOPED_TRACE(step);
        const auto kept = list.rows(std::nullopt, "");
        const auto rebuilt = fresh();
        // Guards the index loop below. A failed ASSERT leaves just this lambda, so the later steps
        // still run.
        ASSERT_EQ(kept.size(), rebuilt.size());
        for (std::size_t i = 0; i < kept.size(); ++i) {
            EXPECT_EQ(kept[i].id, rebuilt[i].id);
            EXPECT_EQ(kept[i].title, rebuilt[i].title);
            EXPECT_EQ(kept[i].subtitle, rebuilt[i].subtitle);
            EXPECT_EQ(kept[i].detail, rebuilt[i].detail);
            EXPECT_EQ(kept[i].note, rebuilt[i].note);
            EXPECT_EQ(kept[i].swatch, rebuilt[i].swatch);
        }
    };
    // The comparison covers the texts shown, and the search for "capital" then proves that the
    // searchable text was renewed too.
    u.edit<HexData>(u.data()[0].id, [](HexData& hex) { hex.starSystem.name = "Capital"; });
    same("system renamed");
    EXPECT_EQ(titles(list, std::nullopt, "capital"), std::vector<std::string>{"beta 00-1905"});
    // The new name also moves the row: "zeta" sorts behind "Unnamed Faction", where "Alpha" stood
    // first. An update that changed the label but did not sort again would fail on the ids.
    u.edit<Faction>(alpha.id, [](Faction& f) { f.name = "zeta"; f.color = FactionColor::gold; });
    same("faction renamed and recoloured");
    // The copy keeps its id, by which replace finds the stored rutter. Its new start is an empty
    // hex, so code, system name and note all change at once.
    Rutter moved = rutters[0];
    moved.start = {0, 0, 1, 1};
    moved.age = RutterAge::fivePlus;
    u.replace(moved);
    same("endpoint and age edited");
    u.insert(rutter(alpha.id, {0, 0, 9, 9}, {0, 0, 19, 5}));
    same("rutter added");
    u.remove<Rutter>(rutters[3].id);
    same("rutter deleted");
    // Index 0 is the renamed Regina, so this removes one of the other two systems, and both are
    // ends of the same rutter. Its detail text must change though no rutter was edited.
    u.remove<HexData>(u.data()[1].id);
    same("system deleted");
    // Both lists are now empty, so the size check alone decides this step.
    u.setRutters({}, SaveMode::none);
    same("every rutter replaced");
}

TEST_F(RutterListTest, DeleteRemovesEveryRutterOfTheIdAndWrites) {
    // A copy shares the id, which gives the universe two rutters with one id and six in all.
    // Deleting that id must take both and leave four.
    Rutter twin = rutters[0];
    twin.start = {5, 5, 5, 5};
    u.insert(twin, SaveMode::none);
    // Read after the insert, which does not save, so the difference counts the delete alone. Two
    // rutters go in a single write.
    const int before = saved.writes;
    SaveWatch watch = RutterList::deleteRutters(u, {rutters[0].id});
    EXPECT_TRUE(watch.result().ok());
    EXPECT_EQ(saved.writes, before + 1);
    EXPECT_EQ(u.rutters().size(), 4u);
    EXPECT_EQ(u.rutters()[0].id, rutters[1].id);  // the others keep their order
    EXPECT_EQ(saved.reread()->rutters().size(), 4u);
}

}  // namespace
}  // namespace orv
