/*
 * Checks how a hex becomes the profile that trading works with, and what is then derived from that
 * profile. A test describes a world as a TradeWorld, tradeHex builds the hex for it, and fromHex
 * reads the profile out or gives nothing when there is no main world. From there the tests go on
 * to the modifier subjects, the passenger and freight DMs, and equality with its hash. Two tests
 * change the finished hex before it is read.
 */
#include "core/trade/TradeWorldProfile.h"

#include "TradeFixtures.h"

#include <gtest/gtest.h>

#include <unordered_set>

namespace orv {
namespace {

using test::tradeHex;
using test::TradeWorld;

// A hex that gives no profile is reported as a failure here. The default profile returned in its
// place lets the calling test run on instead of reading an empty optional.
TradeWorldProfile profileOf(const TradeWorld& world) {
    auto profile = TradeWorldProfile::fromHex(tradeHex(world));
    EXPECT_TRUE(profile.has_value());
    return profile.value_or(TradeWorldProfile{});
}

// Rich is listed twice in the world but once in the expected codes, since the profile keeps them
// as a set.
TEST(TradeWorldProfile, TakesTheFirstMainWorldsFacts) {
    TradeWorld w;
    w.at = {1, -2, 31, 40};
    w.tradeClasses = {TradeClass::rich, TradeClass::industrial, TradeClass::rich};
    HexData hex = tradeHex(w);
    // A second world flagged as main, later in the system, is not the one.
    WorldData later = hex.starSystem.stars.front().worlds.front();
    // The copy is still flagged as main, so its different name and its population of 2 instead of
    // 7 are what would show that the wrong world was taken.
    later.name = "Later";
    later.uwp.population = 2;
    hex.starSystem.stars.front().worlds.push_back(later);
    const auto profile = TradeWorldProfile::fromHex(hex);
    ASSERT_TRUE(profile.has_value());
    EXPECT_EQ(profile->coordinates, w.at);
    EXPECT_EQ(profile->systemName, "Regina");
    EXPECT_EQ(profile->worldName, "Regina");
    EXPECT_EQ(profile->population, 7);
    EXPECT_EQ(profile->starport, Starport::typeA);
    EXPECT_EQ(profile->techLevel, 12);
    EXPECT_EQ(profile->lawLevel, 4);
    EXPECT_EQ(profile->tradeCodes, (std::set<TradeClass>{TradeClass::industrial, TradeClass::rich}));
    EXPECT_EQ(profile->zone, TradeWorldProfile::Zone::none);
    // Without a zone the subjects are just the two trade codes.
    EXPECT_EQ(profile->modifierSubjects(),
              (std::set<TradeModifierSubject>{TradeModifierSubject::code(TradeClass::industrial),
                                              TradeModifierSubject::code(TradeClass::rich)}));

    EXPECT_EQ(TradeWorldProfile::fromHex(test::hexWithoutMainWorld({0, 0, 1, 1})), std::nullopt);
    EXPECT_EQ(TradeWorldProfile::fromHex(HexData{}), std::nullopt);
}

// An empty system name gets a fixed text. For an empty world name the size decides: 0 gives the
// belt name, the planet here its own type name.
TEST(TradeWorldProfile, NamesStandInForEmptyOnes) {
    TradeWorld belt{.systemName = "", .worldName = "", .size = 0};
    EXPECT_EQ(profileOf(belt).systemName, "Unnamed System");
    EXPECT_EQ(profileOf(belt).worldName, "Asteroid Belt");
    TradeWorld planet{.worldName = ""};
    HexData hex = tradeHex(planet);
    const WorldData& world = hex.starSystem.stars.front().worlds.front();
    EXPECT_EQ(TradeWorldProfile::fromHex(hex)->worldName, world.typeName());
    // Keeps the check above meaningful: it would prove little if the planet's type name were the
    // belt name too.
    EXPECT_NE(world.typeName(), "Asteroid Belt");
}

TEST(TradeWorldProfile, ZonesComeFromTheWorldsOwnTagsAndRedWins) {
    struct Case {
        const char* name;
        std::vector<WorldTag> worldTags;
        std::vector<WorldTag> uwpTags;
        TradeWorldProfile::Zone zone;
    };
    const Case cases[] = {
        {"amber", {WorldTag::amberZone}, {}, TradeWorldProfile::Zone::amber},
        {"red", {WorldTag::redZone}, {}, TradeWorldProfile::Zone::red},
        {"both", {WorldTag::amberZone, WorldTag::redZone}, {}, TradeWorldProfile::Zone::red},
        {"both, amber last", {WorldTag::redZone, WorldTag::amberZone}, {}, TradeWorldProfile::Zone::red},
        {"the UWP's tags do not count", {}, {WorldTag::redZone}, TradeWorldProfile::Zone::none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HexData hex = tradeHex(TradeWorld{.tradeClasses = {TradeClass::poor}, .worldTags = c.worldTags});
        // The UWP has a tag list of its own. It is replaced here to show that a red tag in it
        // leaves the zone at none.
        hex.starSystem.stars.front().worlds.front().uwp.tags = c.uwpTags;
        const auto profile = TradeWorldProfile::fromHex(hex);
        ASSERT_TRUE(profile.has_value());
        EXPECT_EQ(profile->zone, c.zone);
        // Poor is expected in each case, and a zone adds at most one subject: a world tagged both
        // amber and red has red but not amber.
        std::set<TradeModifierSubject> expected = {TradeModifierSubject::code(TradeClass::poor)};
        if (c.zone == TradeWorldProfile::Zone::amber)
            expected.insert(TradeModifierSubject::amber());
        if (c.zone == TradeWorldProfile::Zone::red)
            expected.insert(TradeModifierSubject::red());
        EXPECT_EQ(profile->modifierSubjects(), expected);
    }
}

TEST(TradeWorldProfile, TrafficDMs) {
    struct Case {
        const char* name;
        TradeWorld world;
        std::int64_t passengers;
        std::int64_t freight;
    };
    // A population outside the usual digits still gets a DM: -5 gives the same -4 and -2 as 0
    // does. The two DMs are separate sums: starport C with population 3 and a level counted as 4
    // has 0 for passengers but -1 for freight.
    const Case cases[] = {
        {"A, population 8, TL9",
         {.starport = Starport::typeA, .population = 8, .techLevel = TechnologyLevel::ttl9},
         5,
         8},
        {"X, population 1, red, TL6",
         {.starport = Starport::typeX,
          .population = 1,
          .techLevel = TechnologyLevel::ttl6,
          .worldTags = {WorldTag::redZone}},
         -11,
         -14},
        {"F, population 6, amber, TL7",
         {.starport = Starport::typeF,
          .population = 6,
          .techLevel = TechnologyLevel::ttl7,
          .worldTags = {WorldTag::amberZone}},
         2,
         0},
        {"a level without a number counts as 4",
         {.starport = Starport::typeC, .population = 3, .techLevel = TechnologyLevel::tl4Plus},
         0,
         -1},
        {"B, population 5, TL8",
         {.starport = Starport::typeB, .population = 5, .techLevel = TechnologyLevel::ttl8},
         1,
         1},
        {"E, population 2, TL 0",
         {.starport = Starport::typeE, .population = 2, .techLevel = TechnologyLevel::tl0},
         -1,
         -2},
        {"D, population 7, TL 6 short scale",
         {.starport = Starport::typeD, .population = 7, .techLevel = TechnologyLevel::tl6},
         1,
         1},
        {"Y, population 0",
         {.starport = Starport::typeY, .population = 0, .techLevel = TechnologyLevel::ttl15},
         -4,
         -2},
        {"G, population beyond the digits", {.starport = Starport::typeG, .population = 99}, 3, 6},
        {"H, population below zero", {.starport = Starport::typeH, .population = -5}, -4, -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TradeWorldProfile profile = profileOf(c.world);
        EXPECT_EQ(profile.passengerTrafficDM(), c.passengers);
        EXPECT_EQ(profile.freightTrafficDM(), c.freight);
    }
}

// Equal profiles must have equal hashes to work as keys of unordered containers, so the two worlds
// differ only in the order of their codes.
TEST(TradeWorldProfile, EqualityAndHashTakeTheCodesAsASet) {
    TradeWorldProfile a = profileOf(TradeWorld{.tradeClasses = {TradeClass::rich, TradeClass::agricultural}});
    TradeWorldProfile b = profileOf(TradeWorld{.tradeClasses = {TradeClass::agricultural, TradeClass::rich}});
    EXPECT_EQ(a, b);
    EXPECT_EQ(std::hash<TradeWorldProfile>{}(a), std::hash<TradeWorldProfile>{}(b));
    b.lawLevel = 9;
    EXPECT_NE(a, b);
}

}  // namespace
}  // namespace orv
