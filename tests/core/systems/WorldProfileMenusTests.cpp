/*
 * Checks the menus for a world's profile and what choosing an option does to the rest of the
 * profile. Codes depend on each other in a chain: size limits atmosphere, population limits
 * government, and government limits law level. A choice is first tested against the offered
 * options, then the dependent codes are moved into their ranges in that order, and the trade
 * classes are derived last. Gravity stands apart, since it changes the density alone. The
 * functions work directly on a WorldData, without a form or a universe.
 */
#include "core/systems/editing/WorldProfileMenus.h"

#include "SystemsFixtures.h"
#include "core/model/WorldData.h"
#include "core/model/WorldType.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace orv {
namespace {

using WorldProfileMenusTest = test::SystemsTest;

WorldData worldWith(std::int64_t size, std::int64_t atmosphere, std::int64_t hydrographics = 0) {
    WorldData w;
    w.id = Uuid::random();
    w.uwp.size = size;
    w.uwp.atmosphere = atmosphere;
    w.uwp.hydrographics = hydrographics;
    return w;
}

std::vector<std::int64_t> values(const ProfileMenu& menu) {
    std::vector<std::int64_t> out;
    for (const auto& option : menu.options)
        out.push_back(option.value);
    return out;
}

// Both ends are included, and a start above the end gives an empty list.
std::vector<std::int64_t> closed(std::int64_t from, std::int64_t to) {
    std::vector<std::int64_t> out;
    for (std::int64_t v = from; v <= to; ++v)
        out.push_back(v);
    return out;
}

bool has(const std::vector<TradeClass>& classes, TradeClass c) {
    return std::find(classes.begin(), classes.end(), c) != classes.end();
}

TEST_F(WorldProfileMenusTest, AtmosphereOptionsFollowTheSize) {
    struct Case {
        std::int64_t size;
        std::vector<std::int64_t> offered;
    };
    // Above size 0 the range is size - 5 to size + 5, cut to 0 to 15. Size 8 gives 3 to 13, size 3
    // gives -2 to 8 and so 0 to 8, and size 20 would start at 15 and is left with that value
    // alone. Size 0 and below offer only 0.
    const std::vector<Case> cases = {
        {-1, {0}},          {0, {0}},           {3, closed(0, 8)},   {5, closed(0, 10)},
        {6, closed(1, 11)}, {8, closed(3, 13)}, {12, closed(7, 15)}, {20, {15}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        EXPECT_EQ(c.offered, values(profileMenu(worldWith(c.size, 0), ProfileRow::atmosphere)));
    }
}

TEST_F(WorldProfileMenusTest, ASmallerSizeMovesAtmosphereThenHydrographicsAndDerivesTheClassesAgain) {
    WorldData world = worldWith(8, 10, 5);
    world.tradeClasses = {TradeClass::fluidOceans, TradeClass::barren, TradeClass::capital};

    // Size 1 allows atmospheres up to 6, so 10 drops to 6, and hydrographics then fall from 5 to
    // 0.
    ASSERT_TRUE(chooseProfileOption(world, ProfileRow::size, 1));

    EXPECT_EQ(1, world.uwp.size);
    EXPECT_EQ(6, world.uwp.atmosphere);
    EXPECT_EQ(0, world.uwp.hydrographics);
    // Desert fits the new atmosphere 6 and hydrographics 0, not the old values, so the classes
    // have to be derived after both codes have moved.
    EXPECT_TRUE(has(world.tradeClasses, TradeClass::desert));
    EXPECT_FALSE(has(world.tradeClasses, TradeClass::fluidOceans));
    EXPECT_TRUE(has(world.tradeClasses, TradeClass::capital)) << "a hand-set class must survive the edit";

    // Inside the new range nothing moves.
    WorldData inRange = worldWith(8, 6, 3);
    // Size 2 allows atmospheres 0 to 7, and 6 is among them.
    ASSERT_TRUE(chooseProfileOption(inRange, ProfileRow::size, 2));
    EXPECT_EQ(6, inRange.uwp.atmosphere);
}

TEST_F(WorldProfileMenusTest, AFallingPopulationPullsGovernmentThenLawLevelDown) {
    WorldData world = worldWith(8, 6, 5);
    world.uwp.population = 9;
    world.uwp.government = 12;
    world.uwp.lawLevel = 14;

    // Population 2 allows governments up to 7, so 12 becomes 7, and government 7 allows law levels
    // 2 to 12, so 14 becomes 12. The order matters: measured against the old government 12, a law
    // level of 14 would have been in range and would have stayed.
    ASSERT_TRUE(chooseProfileOption(world, ProfileRow::population, 2));

    EXPECT_EQ(7, world.uwp.government);
    EXPECT_EQ(12, world.uwp.lawLevel);
    EXPECT_EQ(closed(0, 7), values(profileMenu(world, ProfileRow::government)));
    EXPECT_EQ(closed(2, 12), values(profileMenu(world, ProfileRow::lawLevel)));
}

TEST_F(WorldProfileMenusTest, CodesFarBeyondTheRulesNarrowTheRangesToTheirNearestValue) {
    // An imported world may carry a population above 20 or a government above 23, where the
    // ranges' formulas would be empty: the menus then offer the nearest allowed value alone.
    WorldData world = worldWith(8, 6, 5);
    world.uwp.population = 25;
    world.uwp.government = 30;
    world.uwp.lawLevel = 2;
    EXPECT_EQ(std::vector<std::int64_t>{15}, values(profileMenu(world, ProfileRow::government)));
    // The menu reads the stored government, which is still 30, and so offers 18, the highest law
    // level.
    EXPECT_EQ(std::vector<std::int64_t>{18}, values(profileMenu(world, ProfileRow::lawLevel)));
    ASSERT_TRUE(chooseProfileOption(world, ProfileRow::starport, 0));
    EXPECT_EQ(15, world.uwp.government);
    // Choosing a starport also brings the other codes into range. Government drops to 15 first,
    // and law level is then measured against 15 rather than 30: its range starts at 10, so 2 rises
    // to 10 and not to 18.
    EXPECT_EQ(10, world.uwp.lawLevel);
}

TEST_F(WorldProfileMenusTest, EveryRowButGravityDerivesTheClassesEvenWithoutAChange) {
    WorldData world = worldWith(8, 6, 5);
    world.uwp.population = 6;
    world.tradeClasses = {TradeClass::reserve};  // stale: Ag, Ga and Ni are missing

    // This picks the starport that the world already has. The choice is still accepted, and the
    // classes are derived from the codes again, with the hand-set reserve kept.
    ASSERT_TRUE(
        chooseProfileOption(world, ProfileRow::starport, static_cast<std::int64_t>(world.uwp.starport)));

    EXPECT_TRUE(has(world.tradeClasses, TradeClass::agricultural));
    EXPECT_TRUE(has(world.tradeClasses, TradeClass::reserve));
}

TEST_F(WorldProfileMenusTest, ValuesOutsideTheOfferedOptionsAreRefused) {
    WorldData world = worldWith(3, 4, 2);
    const WorldData before = world;
    EXPECT_FALSE(chooseProfileOption(world, ProfileRow::atmosphere, 9));  // size 3 offers 0 to 8
    EXPECT_FALSE(chooseProfileOption(world, ProfileRow::size, 17));
    EXPECT_FALSE(chooseProfileOption(world, ProfileRow::starport, 10));
    // A gravity option is addressed by its position in the list of densities, not by a gravity
    // figure, and 99 lies past the end.
    EXPECT_FALSE(chooseProfileOption(world, ProfileRow::gravity, 99));
    // A refused choice must leave the world exactly as it was, including the codes and classes
    // that an accepted one would have adjusted.
    EXPECT_EQ(before, world);
}

TEST_F(WorldProfileMenusTest, MenusShowTheirLabelsAndMarkOnlyOfferedValues) {
    WorldData world = worldWith(17, 15);
    world.uwp.starport = Starport::typeG;
    world.uwp.techLevel = TechnologyLevel::ttl12;

    const ProfileMenu starport = profileMenu(world, ProfileRow::starport);
    EXPECT_EQ("Starport", starport.name);
    EXPECT_EQ("Poor (Sp)", starport.valueText);
    ASSERT_EQ(10u, starport.options.size());
    EXPECT_EQ("A: Excellent", starport.options.front().label);
    EXPECT_EQ("X: None", starport.options[5].label);
    EXPECT_EQ("Y: None (Sp)", starport.options.back().label);
    // The options are not in letter order: X comes at index 5 and G at index 7, where the alphabet
    // alone would put G at 6.
    EXPECT_EQ(std::optional<std::size_t>(7), starport.selected);

    const ProfileMenu size = profileMenu(world, ProfileRow::size);
    EXPECT_EQ(closed(0, 16), values(size));
    EXPECT_EQ(std::nullopt, size.selected) << "a size above 16 is shown but not offered";

    const ProfileMenu tech = profileMenu(world, ProfileRow::techLevel);
    EXPECT_EQ(23u, tech.options.size());
    EXPECT_EQ("TL12: Average Stellar", tech.options[*tech.selected].label);
    EXPECT_EQ("Average Stellar", tech.valueText);

    const ProfileMenu multiplier = profileMenu(world, ProfileRow::populationMultiplier);
    EXPECT_EQ("Pop. Multiplier", multiplier.name);
    EXPECT_EQ("9", multiplier.options.back().label);
}

TEST_F(WorldProfileMenusTest, TechLevelsComeFromTheWorldsOwnScale) {
    // The world's current level decides which scale is offered: tl4Plus brings the eight short
    // levels, while ttl12 in the test above brought 23.
    WorldData world = worldWith(8, 6);
    world.uwp.techLevel = TechnologyLevel::tl4Plus;
    const ProfileMenu tech = profileMenu(world, ProfileRow::techLevel);
    std::vector<std::string> labels;
    for (const auto& o : tech.options)
        labels.push_back(o.label.substr(0, o.label.find(':')));
    EXPECT_EQ((std::vector<std::string>{"0", "1", "2", "3", "4", "4+", "5", "6"}), labels);

    ASSERT_TRUE(
        chooseProfileOption(world, ProfileRow::techLevel, static_cast<std::int64_t>(TechnologyLevel::tl6)));
    EXPECT_EQ(TechnologyLevel::tl6, world.uwp.techLevel);
    // A level of the other scale is not among the options, so a world cannot change scale through
    // this menu.
    EXPECT_FALSE(
        chooseProfileOption(world, ProfileRow::techLevel, static_cast<std::int64_t>(TechnologyLevel::ttl9)));
}

TEST_F(WorldProfileMenusTest, GravityIsAMenuOnlyForSizesOneToSixteen) {
    struct Case {
        std::int64_t size;
        bool menu;
        std::string readout;
    };
    // Gravity is density times size / 8. At density 1, size 1 gives 0.125, shown as 0.12, and size
    // 16 gives 2.00. Sizes outside 1 to 16 get a fixed text and an empty option list.
    const std::vector<Case> cases = {
        {0, false, "Negligible G"}, {1, true, "0.12 G"}, {16, true, "2.00 G"}, {17, false, "Varies G"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        WorldData world = worldWith(c.size, 0);
        world.uwp.density = 1.0;
        EXPECT_EQ(c.menu, hasGravityMenu(world));
        EXPECT_EQ(c.readout, gravityReadout(world));
        EXPECT_EQ(c.menu, !profileMenu(world, ProfileRow::gravity).options.empty());
    }
}

TEST_F(WorldProfileMenusTest, GravityMarksTheNearestDensityAndStoresTheTablesValue) {
    WorldData big = worldWith(4, 6);
    big.type = WorldType::bigWorld;
    // At size 4 a density of 1.2 makes 1.2 × 4 / 8 = 0.60 G.
    big.uwp.density = 1.2;
    const ProfileMenu menu = profileMenu(big, ProfileRow::gravity);
    EXPECT_EQ("0.60 G", menu.valueText);
    ASSERT_TRUE(menu.selected);
    EXPECT_EQ("0.60 G", menu.options[*menu.selected].label);

    // A rolled density between entries marks the nearest; on a tie the earlier one.
    WorldData moon = worldWith(4, 6);
    moon.type = WorldType::closeSatelliteP;  // 0.80, 0.85, 0.90, 0.95, 1.00
    moon.uwp.density = 0.91;
    EXPECT_EQ(std::optional<std::size_t>(2), profileMenu(moon, ProfileRow::gravity).selected);
    moon.uwp.density = 0.875;
    // The tie must hold in floating point too. If rounding made one distance smaller, the next
    // check would pass or fail without testing which entry wins a tie.
    ASSERT_EQ(std::abs(0.875 - 0.85), std::abs(0.9 - 0.875)) << "the fixture must be an exact tie";
    EXPECT_EQ(std::optional<std::size_t>(1), profileMenu(moon, ProfileRow::gravity).selected);

    // 0.40 G at size 4 is density 0.8; at size 3, 0.30 G × 8 / 3 would store 0.8000000000000002.
    for (std::int64_t size : {4, 3}) {
        SCOPED_TRACE(size);
        moon.uwp.size = size;
        moon.tradeClasses = {TradeClass::capital};
        const WorldData before = moon;
        // Option 0 is the first density, 0.80. It has to be stored from the table, because working
        // back from the displayed gravity can miss it by a rounding error.
        ASSERT_TRUE(chooseProfileOption(moon, ProfileRow::gravity, 0));
        EXPECT_EQ(0.8, moon.uwp.density);
        // With the density put back, comparing whole worlds shows that nothing else moved,
        // including the trade classes, which other rows would have derived again.
        moon.uwp.density = before.uwp.density;
        EXPECT_EQ(before, moon) << "gravity changes the density alone";
    }
}

TEST_F(WorldProfileMenusTest, ReadoutTexts) {
    WorldData world = worldWith(8, 6);
    world.uwp.density = 0.8;
    world.yearLength = 8766;
    EXPECT_EQ("0.8", densityFigure(world));
    // Densities are rounded to at most three decimals, and trailing zeros are left out, as in
    // "0.8" above.
    world.uwp.density = 0.87654;
    EXPECT_EQ("0.877", densityFigure(world));
    EXPECT_EQ("1.0 Std. years", yearLengthText(world));
    EXPECT_EQ("", tradeClassesText(world));
    world.tradeClasses = {TradeClass::agricultural, TradeClass::capital};
    EXPECT_EQ("Agricultural, Capital", tradeClassesText(world));
}

TEST_F(WorldProfileMenusTest, BasesMenuMarksWhatTheWorldHasAndTogglesOneKind) {
    WorldData world = worldWith(8, 6);
    world.uwp.bases = {Base::wayStation, Base::corsairBase, Base::imperialNavalBase};

    const auto menu = baseMenu(world);
    ASSERT_EQ(11u, menu.size());
    std::vector<std::string> checked;
    // The checked labels come out in menu order, by code letter, whatever order the bases were
    // given in.
    for (const auto& entry : menu)
        if (entry.checked)
            checked.push_back(entry.label);
    EXPECT_EQ((std::vector<std::string>{"C: Corsair Base", "N: Imperial Naval Base", "W: Way Station"}),
              checked);

    WorldData bare = worldWith(8, 6);
    // The first toggle adds the missing base and the second removes it, which leaves the set empty
    // again.
    toggleBase(bare, Base::scoutBase);
    EXPECT_EQ(BaseSet{Base::scoutBase}, bare.uwp.bases);
    toggleBase(bare, Base::scoutBase);
    EXPECT_TRUE(bare.uwp.bases.empty());
}

}  // namespace
}  // namespace orv
