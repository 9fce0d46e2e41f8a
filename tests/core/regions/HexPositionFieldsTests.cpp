/*
 * Checks how a hex position is put into words and how the stored systems are offered as a
 * searchable menu. Both read a universe filled in memory: the caption looks up the system at one
 * hex, and the menu is built from all systems and then sorted and filtered. Both show "Unnamed
 * System" for a system with an empty name.
 */
#include "core/regions/editing/HexPositionFields.h"
#include "core/regions/editing/HexSystemsMenu.h"

#include "core/universe/VelmariUniverse.h"
#include "core/util/TextServices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orv {
namespace {

// Gives each system a fresh id, so a test can tell which of two similar systems a menu row stands
// for.
HexData systemAt(GalacticCoordinates at, std::string name) {
    HexData hex;
    hex.id = Uuid::random();
    hex.coordinates = at;
    hex.starSystem.name = std::move(name);
    return hex;
}

class HexPositionFieldsTest : public ::testing::Test {
protected:
    void SetUp() override { TextServices::setLocale("en_US"); }
    // GoogleTest builds a new fixture object for each test, so no systems carry over from one to
    // the next.
    std::shared_ptr<VelmariUniverse> universe = VelmariUniverse::make();
};

TEST_F(HexPositionFieldsTest, SystemNameAndCaption) {
    universe->setData({systemAt({0, 0, 1, 1}, "Regina"), systemAt({-1, 2, 5, 12}, "")}, SaveMode::none);
    struct Case {
        GalacticCoordinates hex;
        std::string caption;
    };
    // A negative sector X becomes a letter, -1 being A and -26 Z. Column and row get a leading
    // zero below ten, so column -3 turns into "0-3" and row 120 stays whole, giving "Z0-0-3120".
    // "Unknown" means no system is stored at the hex, unlike a stored one without a name.
    const std::vector<Case> cases = {
        {{0, 0, 1, 1}, "00-0101 \u00B7 Regina"},         {{-1, 2, 5, 12}, "A2-0512 \u00B7 Unnamed System"},
        {{10, 5, 10, 40}, "105-1040 \u00B7 Unknown"},    {{0, 0, 0, 0}, "00-0000 \u00B7 Unknown"},
        {{-26, 0, -3, 120}, "Z0-0-3120 \u00B7 Unknown"},  // unclamped column and row, as typed
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(HexPositionFields::caption(*universe, c.hex), c.caption);
    }
    EXPECT_EQ(HexPositionFields::sectorXLabel(-1), "Sector X: A");
    EXPECT_EQ(HexPositionFields::sectorXLabel(-26), "Sector X: Z");
    EXPECT_EQ(HexPositionFields::sectorYLabel(0), "Sector Y: 0");
    EXPECT_EQ(HexPositionFields::sectorYLabel(5), "Sector Y: 5");
}

TEST_F(HexPositionFieldsTest, SystemsMenuSortsByLowercasedNameKeepingStoredOrderAmongEquals) {
    const auto beta = systemAt({0, 0, 1, 1}, "beta");
    const auto alphaUpper = systemAt({0, 0, 2, 2}, "Alpha");
    const auto unnamed = systemAt({1, 0, 3, 3}, "");
    const auto alphaLower = systemAt({0, 0, 4, 4}, "alpha");
    // "Alpha" is stored before "alpha" and both have the same sort key, so only a stable sort
    // keeps them in this order.
    universe->setData({beta, alphaUpper, unnamed, alphaLower}, SaveMode::none);

    const HexSystemsMenu menu(*universe);
    std::vector<std::string> titles;
    for (const auto& item : menu.items())
        titles.push_back(item.title);
    // An empty name sorts first (by its empty key) and is titled "Unnamed System".
    EXPECT_EQ(titles, (std::vector<std::string>{"Unnamed System", "Alpha", "alpha", "beta"}));
    EXPECT_EQ(menu.items()[0].coordinates, unnamed.coordinates);
    EXPECT_EQ(menu.items()[2].hexID, alphaLower.id);

    // matching returns indexes into items(), not rows. An empty search keeps all of them.
    EXPECT_EQ(menu.matching(""), (std::vector<std::size_t>{0, 1, 2, 3}));
    EXPECT_EQ(menu.matching("ALP"), (std::vector<std::size_t>{1, 2}));
    // Finds the shown title, as the stored name of this system is empty.
    EXPECT_EQ(menu.matching("unnamed"), (std::vector<std::size_t>{0}));
    EXPECT_TRUE(menu.matching("gamma").empty());

    // Rows carry their location, so that systems of one name (an imported sector holds hundreds
    // without a name) can be told apart and found by hex.
    EXPECT_EQ(menu.items()[0].rowText(), "Unnamed System \u00b7 10-0303");
    EXPECT_EQ(menu.items()[3].rowText(), "beta \u00b7 00-0101");
    EXPECT_EQ(menu.matching("0303"), (std::vector<std::size_t>{0}));
    // The search covers the location too: "00-0" occurs in the three rows of sector 00 but not in
    // "10-0303".
    EXPECT_EQ(menu.matching("00-0"), (std::vector<std::size_t>{1, 2, 3}));

    EXPECT_TRUE(HexSystemsMenu(*VelmariUniverse::make()).items().empty());
    // Search is offered only above the limit, so 30 systems with a limit of 30 do without it.
    EXPECT_FALSE(HexSystemsMenu::offersSearch(30, 30));
    EXPECT_TRUE(HexSystemsMenu::offersSearch(31, 30));
}

}  // namespace
}  // namespace orv
