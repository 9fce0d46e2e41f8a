/*
 * Checks how a target of coordinates and an optional world id is resolved to a world, and how that
 * world is turned into the rows and texts of an info window. The lookup works on a whole universe,
 * while the window contents are built from a hex and one of its worlds. The last test covers the
 * one-line profile by itself, where a flag decides whether the trade classes go on a second line.
 */
#include "core/systems/UWPLine.h"
#include "core/systems/WorldInfo.h"

#include "SystemsFixtures.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using test::hex;
using test::mainWorld;
using test::world;

class WorldInfoTest : public test::SystemsTest {};

TEST_F(WorldInfoTest, TargetsFindTheMainWorldOrTheNamedWorldOnly) {
    WorldData main = mainWorld("Home");
    WorldData other = world("Other");
    WorldData nested = world("Nested");
    // Satellites are set before the world is copied into the universe. A lookup by id does not
    // descend into them, so the nested world is not found even though its hex is right.
    other.satellites = {nested};
    const GalacticCoordinates c{0, 0, 1, 1};
    const GalacticCoordinates noMain{0, 0, 2, 2};
    // The main world is placed second, so it can only be found by its flag and not by its
    // position.
    auto universe = test::universeWith({hex(c, "Sys", {other, main}), hex(noMain, "Plain", {world("Lone")})});
    const struct {
        const char* what;
        std::optional<WorldInfoTarget> target;
        const char* found;  // null: "No World"
    } cases[] = {
        {"no target", std::nullopt, nullptr},
        {"main world", WorldInfoTarget{c, std::nullopt}, "Home"},
        {"world by id", WorldInfoTarget{c, other.id}, "Other"},
        {"nested satellite", WorldInfoTarget{c, nested.id}, nullptr},
        {"id from elsewhere", WorldInfoTarget{c, Uuid::random()}, nullptr},
        {"no main world", WorldInfoTarget{noMain, std::nullopt}, nullptr},
        {"empty hex", WorldInfoTarget{{0, 0, 9, 9}, std::nullopt}, nullptr},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        const auto found = findWorld(*universe, k.target);
        if (!k.found) {
            EXPECT_FALSE(found);
            continue;
        }
        ASSERT_TRUE(found);
        EXPECT_EQ(found->world->name, k.found);
        // The result points at the hex inside the universe's own data rather than at a copy, so it
        // depends on that data staying in place.
        EXPECT_EQ(found->hex, &universe->data()[0]);
    }
}

TEST_F(WorldInfoTest, FactSheetRows) {
    WorldData w = mainWorld("Regina");
    w.uwp.starport = Starport::typeA;
    w.uwp.size = 0;
    w.uwp.bases = {Base::scoutBase, Base::navalBase};
    w.tideLocked = true;
    w.dayLength = 30;
    w.yearLength = 30;
    w.tradeClasses = {};
    w.prevalentRace = BuiltInRace::vargr;
    // The system has no name, so the window title falls back to "World Info".
    HexData h = hex({0, 0, 1, 1}, "", {w});
    h.starSystem.gasGiant = 10;
    const WorldInfo info = worldInfo(h, h.starSystem.stars[0].worlds[0]);
    EXPECT_EQ(info.windowTitle, "World Info");
    EXPECT_EQ(info.name, "Regina");
    EXPECT_TRUE(info.wikiLookUp);
    EXPECT_EQ(info.wikiHelp, "Look up \u201cRegina\u201d in the Traveller Wiki.");
    EXPECT_EQ(info.race, "PR: Vargr");
    // The two bases give KS, and the 10 gas giants are the single digit A at the end of "00A". Day
    // and year are equal on a tide-locked world, which gives Tz in place of a day length.
    EXPECT_EQ(info.uwpLine, "A000000-0 KS 00A D:Tz\\Y:30h\n[]");

    ASSERT_EQ(info.rows.size(), 15u);
    // Values are matched to titles by index within a row. The fallback text matters because the
    // trade classes are expected to be empty: an empty fallback would let a missing row pass.
    const auto value = [&](std::string_view title) {
        for (const auto& row : info.rows)
            for (std::size_t i = 0; i < row.titles.size(); ++i)
                if (row.titles[i] == title)
                    return row.values[i];
        return std::string("(missing)");
    };
    EXPECT_EQ(value("Starport"), "Excellent");
    EXPECT_EQ(value("Bases"), "K: Naval Base, S: Scout Base");
    EXPECT_EQ(value("Gravity"), "Negligible G");
    EXPECT_EQ(value("Density"), "1");
    EXPECT_EQ(info.rows[3].symbol, "e.circle");
    EXPECT_EQ(info.rows[3].afterSymbol, "\u03c1");
    EXPECT_EQ(value("Day"), "Tide-locked (no day/night)");
    EXPECT_EQ(value("Year"), "30 Std. hr");
    EXPECT_EQ(value("Trade Classes"), "");
    EXPECT_EQ(info.rows[5].titles, (std::vector<std::string>{"Day", "Year"}));

    WorldData locked = w;
    // The day is now shorter than the 30-hour year, so its length is shown again with the lock as
    // a note.
    locked.dayLength = 20;
    EXPECT_EQ(worldInfoRows(locked)[5].values[0], "20 Std. hr (tide-locked)");
    locked.uwp.bases.clear();
    locked.tradeClasses = {TradeClass::rich, TradeClass::agricultural};
    locked.uwp.size = 17;
    EXPECT_EQ(worldInfoRows(locked)[1].values[0], "None");
    EXPECT_EQ(worldInfoRows(locked)[4].values[0], "Varies G");
    EXPECT_EQ(worldInfoRows(locked)[14].values[0], "Rich, Agricultural");
}

TEST_F(WorldInfoTest, WikiButtonOnlyForAWorldWithItsOwnName) {
    // An empty name is displayed as "planet", and a world really called that is treated alike:
    // neither has a name worth looking up.
    for (const char* name : {"", "planet"}) {
        WorldData w = mainWorld(name);
        HexData h = hex({0, 0, 1, 1}, "Named", {w});
        const WorldInfo info = worldInfo(h, h.starSystem.stars[0].worlds[0]);
        EXPECT_FALSE(info.wikiLookUp) << name;
        EXPECT_EQ(info.name, "planet");
        EXPECT_EQ(info.windowTitle, "Named");
    }
}

TEST_F(WorldInfoTest, UWPLineOnOneOrTwoLines) {
    WorldData belt = world("Belt");
    belt.type = WorldType::planetoidBelt;
    belt.yearLength = 8766;
    belt.tradeClasses = {TradeClass::asteroid};
    UWP uwp;
    uwp.populationMultiplier = 3;
    EXPECT_EQ(uwpLine(uwp, 10, 22, belt, false), "X000000-0 \u2014 3AN Y:1.0y [As]");
    EXPECT_EQ(uwpLine(uwp, 10, 22, belt, true), "X000000-0 \u2014 3AN Y:1.0y\n[As]");
}

}  // namespace
}  // namespace orv
