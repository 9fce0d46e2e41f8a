/*
 * Checks how the system list index turns a vector of hexes into the rows to show: which ones a
 * subsector filter and a search text let through, and in which order. Hexes go in through rebuild,
 * and visible then answers with positions in that same vector, so the vector must not change
 * between the two calls. Small hand-made lists fix the rules for search, ordering and subsector
 * choices. A random list compares the index with the plain search and order functions, and one
 * test rebuilds an index that has already been used.
 */
#include "core/systems/SystemListIndex.h"

#include "SystemsFixtures.h"
#include "core/systems/SubsectorKey.h"
#include "core/systems/SystemListOrder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace orv {
namespace {

using test::hex;
using test::mainWorld;
using test::world;

class SystemListIndexTest : public test::SystemsTest {};

// Rows are positions, so hexes must be the very list the index was last built from; the order of
// rows is kept.
std::vector<std::string> namesOf(const std::vector<HexData>& hexes, const std::vector<std::size_t>& rows) {
    std::vector<std::string> names;
    for (std::size_t row : rows)
        names.push_back(hexes[row].starSystem.name);
    return names;
}

// Indexes the list anew on each call, so no sort keys or earlier query carry over. A test about
// reuse has to hold its own index instead.
std::vector<std::string> visibleNames(const std::vector<HexData>& hexes, std::string_view query,
                                      SystemSort sort = SystemSort::coordinates,
                                      const std::optional<SubsectorKey>& filter = std::nullopt) {
    SystemListIndex index;
    index.rebuild(hexes);
    return namesOf(hexes, index.visible(filter, query, sort));
}

TEST_F(SystemListIndexTest, SearchLooksInLocationSystemNameAndEveryWorldName) {
    // Subsectors are 8 columns by 10 rows, lettered four to a band. Column 17, row 12 is the third
    // block of the second band, 4 + 2 = 6 counted from A, hence G. Column 12, row 5 gives B, which
    // is why "b" also finds the system without a name.
    const std::vector<HexData> hexes{
        hex({0, 0, 1, 1}, "Regina", {mainWorld("Regina"), world("Ruie")}),
        hex({-1, 0, 1, 1}, "Efate"),
        hex({0, 0, 9, 1}, "Jenghe"),    // subsector B
        hex({0, 0, 17, 12}, "Ällmän"),  // subsector G
        hex({3, 2, 12, 5}, ""),
    };
    const struct {
        const char* query;
        std::vector<std::string> names;
    } cases[] = {
        {"00-0101 A", {"Regina"}},
        {"0101", {"Efate", "Regina"}},  // every sector; coordinates order puts sector -1 first
        {"ruie", {"Regina"}},           // a world that is not the main world
        {"b", {"Jenghe", ""}},          // the subsector letter of the location text
        {"  REG  ", {"Regina"}},        // trimmed, any case
        {" \n\t", {"Efate", "Regina", "Jenghe", "Ällmän", ""}},  // blank filters nothing
        {"ÄLLMÄN", {"Ällmän"}},
        {"a\u0308llma\u0308n", {"Ällmän"}},  // decomposed accents match composed ones
        {"32-1205", {""}},
        {"xyz", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        EXPECT_EQ(visibleNames(hexes, c.query), c.names);
    }
}

TEST_F(SystemListIndexTest, CoordinateOrderGoesSectorSubsectorColumnRow) {
    const std::vector<HexData> hexes{
        hex({0, 0, 1, 11}, "0111 E"),      hex({0, 0, 32, 10}, "3210 D"),
        hex({0, -1, 1, 1}, "sector 0,-1"), hex({-1, 0, 5, 5}, "sector -1,0"),
        hex({0, 0, 9, 1}, "0901 B"),       hex({0, 0, 8, 10}, "0810 A"),
        hex({0, 0, 2, 1}, "0201 A"),       hex({0, 0, 1, 2}, "0102 A"),
        hex({0, 0, 1, 1}, "0101 A"),       hex({0, 0, 1, 41}, "0141 off the grid"),
        hex({0, 0, 32, 40}, "3240 P"),
    };
    // Sector x counts before sector y, so -1,0 precedes 0,-1. The subsector letter then outranks
    // the column: 3210 is in D and comes before 0111 in E. Within a letter the column outranks the
    // row, so 0102 precedes 0201. Row 41 has no letter and sorts after P.
    EXPECT_EQ(visibleNames(hexes, ""),
              (std::vector<std::string>{"sector -1,0", "sector 0,-1", "0101 A", "0102 A", "0201 A", "0810 A",
                                        "0901 B", "3210 D", "0111 E", "3240 P", "0141 off the grid"}));
}

TEST_F(SystemListIndexTest, NameOrdersSinkEmptyKeysAndBreakTiesByCoordinates) {
    const std::vector<HexData> hexes{
        hex({0, 0, 5, 5}, "alpha", {mainWorld("Zeta")}), hex({0, 0, 1, 1}, "Alpha", {mainWorld("")}),
        hex({0, 0, 3, 3}, "", {mainWorld("Beta")}),      hex({0, 0, 2, 2}, "Beta"),  // no main world
        hex({0, 0, 4, 4}, "", {mainWorld("beta")}),
    };
    // "Alpha" and "alpha" count as equal, so 0101 comes before 0505 although it stands later in
    // the list.
    EXPECT_EQ(visibleNames(hexes, "", SystemSort::name),
              (std::vector<std::string>{"Alpha", "alpha", "Beta", "", ""}));
    // Main World: Beta (0303) and beta (0404) tie, then Zeta; no main world or an unnamed one last.
    SystemListIndex index;
    index.rebuild(hexes);
    const auto rows = index.visible(std::nullopt, "", SystemSort::mainWorld);
    // Compared by coordinates because two of these systems have empty names, which would hide a
    // swap between them.
    std::vector<GalacticCoordinates> order;
    for (std::size_t row : rows)
        order.push_back(hexes[row].coordinates);
    EXPECT_EQ(order, (std::vector<GalacticCoordinates>{
                         {0, 0, 3, 3}, {0, 0, 4, 4}, {0, 0, 5, 5}, {0, 0, 1, 1}, {0, 0, 2, 2}}));
}

// The cached index must give exactly what filtering with matchesSearch and sorting with the plain
// orders gives, whatever the data; a random universe with clashing names and coordinates checks it.
TEST_F(SystemListIndexTest, AgreesWithThePlainSearchAndOrders) {
    // A fixed seed gives the same universe on every run, so a failure can be repeated.
    std::mt19937 rng(20);
    const std::vector<std::string> names{"",     "Alpha", "alpha", "ALPHA",  "Beta",
                                         "Älva", "Zed",   "b",     "Mora 9", "Mora 10"};
    std::vector<HexData> hexes;
    for (int i = 0; i < 400; ++i) {
        // The cast comes before the subtraction because the generator's values are unsigned, and 0
        // - 1 would wrap around. Columns run 0 to 33 and rows 0 to 41, so positions just outside
        // the 32 by 40 grid occur too.
        const GalacticCoordinates c{
            static_cast<std::int64_t>(rng() % 3) - 1, static_cast<std::int64_t>(rng() % 3) - 1,
            static_cast<std::int64_t>(rng() % 34), static_cast<std::int64_t>(rng() % 42)};
        std::vector<WorldData> worlds;
        if (rng() % 3 != 0)
            worlds.push_back(mainWorld(names[rng() % names.size()]));
        if (rng() % 2 == 0)
            worlds.push_back(world(names[rng() % names.size()]));
        hexes.push_back(hex(c, names[rng() % names.size()], std::move(worlds)));
    }
    SystemListIndex index;
    index.rebuild(hexes);
    const auto options = index.subsectorOptions();
    EXPECT_EQ(options, subsectorOptions(hexes));
    const std::vector<std::optional<SubsectorKey>> filters{std::nullopt, options.front(), options.back()};
    for (SystemSort sort : kAllSystemSorts) {
        for (const char* query : {"", "a", "ALP", "00-", "A0", "?", "mora 1", " b "}) {
            for (const auto& filter : filters) {
                SCOPED_TRACE(std::string(toString(sort)) + " / " + query + " / " +
                             (filter ? filter->id() : "all"));
                std::vector<std::size_t> expected;
                // The index trims the query itself while matchesSearch is given it already
                // trimmed; " b " is the only query here with outer spaces.
                const std::string trimmed = std::string(query) == " b " ? "b" : query;
                for (std::size_t i = 0; i < hexes.size(); ++i)
                    if ((!filter || filter->contains(hexes[i].coordinates)) &&
                        (trimmed.empty() || matchesSearch(hexes[i], trimmed)))
                        expected.push_back(i);
                // Any order other than coordinates and name is compared with mainWorldOrder, so a
                // further sort value needs its own branch here.
                const auto less = sort == SystemSort::coordinates ? coordinateOrder
                                  : sort == SystemSort::name      ? nameOrder
                                                                  : mainWorldOrder;
                // Stability leaves full ties in list order, which makes the expected rows unique;
                // the index must settle such ties the same way to pass the exact comparison.
                std::stable_sort(expected.begin(), expected.end(),
                                 [&](std::size_t a, std::size_t b) { return less(hexes[a], hexes[b]); });
                EXPECT_EQ(index.visible(filter, query, sort), expected);
            }
        }
    }
}

TEST_F(SystemListIndexTest, RebuildingNamedChangesTakesOverTheOtherEntries) {
    std::vector<HexData> hexes{hex({0, 0, 1, 1}, "Alpha"), hex({0, 0, 2, 2}, "Beta"),
                               hex({0, 0, 3, 3}, "Gamma")};
    SystemListIndex index;
    index.rebuild(hexes);
    (void)index.visible(std::nullopt, "", SystemSort::name);  // fills the collation keys
    hexes[1].starSystem.name = "Omega";
    hexes.erase(hexes.begin());
    hexes.push_back(hex({0, 0, 4, 4}, "Delta"));
    // Taken after the edits, since the positions refer to the new list: Omega, Gamma, Delta. Gamma
    // is left out although it moved from position 2 to 1, so its kept entry must still lead to the
    // new row. The removed Alpha is not named either.
    const std::unordered_set<Uuid> changed{hexes[0].id, hexes[2].id};
    index.rebuild(hexes, &changed);
    EXPECT_EQ(namesOf(hexes, index.visible(std::nullopt, "", SystemSort::name)),
              (std::vector<std::string>{"Delta", "Gamma", "Omega"}));
    // Searching for the new name shows that the search text was renewed along with the sort key.
    EXPECT_EQ(namesOf(hexes, index.visible(std::nullopt, "omega", SystemSort::coordinates)),
              (std::vector<std::string>{"Omega"}));
}

TEST_F(SystemListIndexTest, SubsectorOptionsAreDistinctSortedAndLabelled) {
    const std::vector<HexData> hexes{
        hex({0, 0, 1, 1}, "a"),   hex({0, 0, 2, 2}, "b"),  hex({-1, 2, 17, 1}, "c"),
        hex({0, -1, 17, 1}, "d"), hex({0, 0, 1, 41}, "e"), hex({0, 0, 33, 1}, "f"),
    };
    std::vector<std::string> labels;
    for (const SubsectorKey& key : subsectorOptions(hexes))
        labels.push_back(key.label() + " = " + key.id());
    // A column past 32 runs into the next band's letters; only a row past 40 is off the grid.
    EXPECT_EQ(labels,
              (std::vector<std::string>{"A2 \u00b7 C = -1,2,C", "0A \u00b7 C = 0,-1,C", "00 \u00b7 ? = 0,0,?",
                                        "00 \u00b7 A = 0,0,A", "00 \u00b7 E = 0,0,E"}));
    EXPECT_EQ(visibleNames(hexes, "", SystemSort::coordinates, SubsectorKey{0, 0, "A"}),
              (std::vector<std::string>{"a", "b"}));
    // A filter for a subsector without systems gives an empty list; it is not ignored.
    EXPECT_TRUE(visibleNames(hexes, "", SystemSort::coordinates, SubsectorKey{5, 5, "A"}).empty());
    // Parsing needs the exact spelling, capitals included, and gives nullopt for other text.
    EXPECT_EQ(parseSystemSort("System Name"), SystemSort::name);
    EXPECT_EQ(parseSystemSort("system name"), std::nullopt);
}

}  // namespace
}  // namespace orv
