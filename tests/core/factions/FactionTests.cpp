/*
 * Pins down the JSON form of a faction, its equality and name order, and the figures derived from
 * its three ratings and its assets. The reading tests send text through readFaction, with withId
 * supplying a valid id so that the other members can be varied. The rule tests skip JSON: ratings
 * builds the faction, asset fills its list, and maxHP, income and upkeep are read from that state.
 * Extreme integers appear in the rule tests because stored numbers reach the arithmetic without a
 * range check of their own.
 */
#include "core/factions/Faction.h"

#include "support/RecordJson.h"

#include "core/util/TextServices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace orv {
namespace {

using orv::testing::expectRoundTrip;
using orv::testing::jsonText;
using orv::testing::readJsonText;

constexpr const char* kId = "6F9619FF-8B86-4011-B42D-00C04FC964FF";

// Members are passed without braces or a leading comma. The comma is added only when there is
// something to follow it, so withId("") is still a valid object holding just the id.
std::string withId(const std::string& members) {
    return std::string("{\"id\":\"") + kId + "\"" + (members.empty() ? "" : "," + members) + "}";
}

FactionAsset asset(AssetCategory category, AssetType type, std::int64_t maintenance = 0) {
    FactionAsset a;
    a.category = category;
    a.type = type;
    a.maintenance = maintenance;
    return a;
}

Faction ratings(std::int64_t force, std::int64_t cunning, std::int64_t wealth) {
    Faction f;
    f.force = force;
    f.cunning = cunning;
    f.wealth = wealth;
    return f;
}

// An absent member reads as its default instead of failing. The derived figures follow from those
// defaults: three ratings of 1 give 7 hit points and an income of 1, and an empty asset list costs
// nothing.
TEST(FactionTest, OnlyTheIdIsRequired) {
    auto f = readJsonText(withId(""), readFaction);
    ASSERT_TRUE(f.ok()) << f.error();
    EXPECT_EQ(f->id.toString(), kId);
    EXPECT_EQ(f->name, "");
    EXPECT_EQ(f->short_, "");
    EXPECT_EQ(f->homeworld, GalacticCoordinates{});
    EXPECT_EQ(f->category, FactionCategory::other);
    EXPECT_EQ(f->color, FactionColor::black);
    EXPECT_EQ(f->hp, 0);
    EXPECT_EQ(f->force, 1);
    EXPECT_EQ(f->cunning, 1);
    EXPECT_EQ(f->wealth, 1);
    EXPECT_EQ(f->credits, 0);
    EXPECT_EQ(f->xp, 0);
    EXPECT_TRUE(f->tags.empty() && f->assets.empty() && f->notes.empty());
    EXPECT_EQ(f->maxHP(), 7);
    EXPECT_EQ(f->income(), 1);
    EXPECT_EQ(f->upkeep(), 0);

    // Nulls read as defaults too.
    auto nulls = readJsonText(withId(R"("color":null,"force":null,"tags":null,"short":null)"), readFaction);
    ASSERT_TRUE(nulls.ok()) << nulls.error();
    EXPECT_EQ(nulls->color, FactionColor::black);
    EXPECT_EQ(nulls->force, 1);
}

TEST(FactionTest, BadMembersFailTheWholeFaction) {
    // The reader is strict about values that are present. "Megacorps" is the heading shown for a
    // category, not its stored text; a quoted 3 is not converted to a number, and 2.5 is not
    // rounded to fit hit points. A bad element inside tags, assets or notes fails the faction
    // rather than being skipped.
    const std::string bad[] = {
        "{}",
        R"({"id":null})",
        R"({"id":"nope"})",
        withId(R"("color":"Red")"),
        withId(R"("category":"Megacorps")"),
        withId(R"("tags":["DeepRooted"])"),
        withId(R"("tags":"pirates")"),
        withId(R"("force":"3")"),
        withId(R"("hp":2.5)"),
        withId(R"("homeworld":{"column":"1"})"),
        withId(R"("assets":[{"type":"Tactic"}])"),
        withId(R"("notes":[{"id":1,"title":"t","date":{"year":1,"day":1,"hour":0,"minute":0}}])"),
        withId(R"("name":7)"),
    };
    for (const auto& text : bad) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(readJsonText(text, readFaction).ok());
    }
}

TEST(FactionTest, WritesEverythingAndRoundTrips) {
    Faction plain;
    const std::string text = jsonText(plain);
    // Defaults are written out too, including empty arrays. The last three keys also depend on the
    // single space jsonText puts after the colon.
    for (const char* key : {"\"id\"", "\"name\"", "\"short\"", "\"homeworld\"", "\"category\"", "\"color\"",
                            "\"description\"", "\"hp\"", "\"force\"", "\"cunning\"", "\"wealth\"",
                            "\"credits\"", "\"xp\"", "\"tags\": []", "\"assets\": []", "\"notes\": []"}) {
        EXPECT_NE(text.find(key), std::string::npos) << key;
    }
    expectRoundTrip(plain, readFaction);

    // The plain faction can't reveal a member lost on the way, since it would come back as the
    // same default. Values away from the defaults can, and the negative credits, negative year and
    // non-ASCII text have to survive as well.
    Faction full;
    full.name = "Zhodani Consulate";
    full.short_ = "Zho";
    full.homeworld = {-1, 2, 12, 40};
    full.category = FactionCategory::political;
    full.color = FactionColor::blueWhite;
    full.description = "Psionic nobility — and proud of it.";
    full.hp = 30;
    full.force = 6;
    full.cunning = 8;
    full.wealth = 4;
    full.credits = -3;
    full.xp = 12;
    full.tags = {FactionTag::psychicAcademy, FactionTag::imperialists};
    FactionAsset a = asset(AssetCategory::cunning, AssetType::specialForces, 1);
    a.name = "Psychic Assassins";
    a.hp = 3;
    a.maxHP = 4;
    a.tl = TechnologyLevel::ttl12;
    a.stealthed = true;
    full.assets = {a, asset(AssetCategory::wealth, AssetType::baseOfInfluence)};
    full.notes = {FactionNote{1, "Founding", Stardate{-600, 1, 0, 0}, "…"}};
    expectRoundTrip(full, readFaction);
}

TEST(FactionTest, EqualityCoversEveryField) {
    Faction a;
    a.notes = {FactionNote{1, "t", Stardate{1, 1, 0, 0}, "c"}};
    Faction b = a;
    EXPECT_EQ(a, b);
    // Both factions still hold one note with the same id and title, so equality has to look into
    // the note's content.
    b.notes[0].content = "d";
    EXPECT_NE(a, b);
    Faction c = a;
    // The id takes part in equality: two factions alike in everything else are still different.
    c.id = Uuid::random();
    EXPECT_NE(a, c);
}

TEST(FactionTest, SortsByNameIgnoringCase) {
    // Set before the first comparison so that the order does not depend on a locale left by an
    // earlier test.
    TextServices::setLocale("en_US");
    Faction alpha, beta, gamma, alphaUpper;
    alpha.name = "alpha";
    beta.name = "Beta";
    gamma.name = "gamma";
    alphaUpper.name = "ALPHA";
    EXPECT_LT(alpha, beta);
    EXPECT_LT(beta, gamma);
    EXPECT_GT(gamma, alpha);
    // Names differing only in case are equivalent in the ordering although the factions are not
    // equal. Don't use the absence of "less than" both ways as a test for equality.
    EXPECT_FALSE(alpha < alphaUpper);
    EXPECT_FALSE(alphaUpper < alpha);
    std::vector<Faction> list{gamma, beta, alpha};
    std::stable_sort(list.begin(), list.end());
    EXPECT_EQ(list[0].name, "alpha");
    EXPECT_EQ(list[2].name, "gamma");
}

TEST(FactionTest, MaxHitPointsByRating) {
    struct Case {
        std::int64_t rating;
        std::int64_t contribution;
    };
    // What one rating adds to the hit points. The steps grow up to 20 at rating 8; ratings below 1
    // count as 1 and ratings above 8 count as 8, which also covers the integer limits.
    const Case cases[] = {{-3, 1},
                          {0, 1},
                          {1, 1},
                          {2, 2},
                          {3, 4},
                          {4, 6},
                          {5, 9},
                          {6, 12},
                          {7, 16},
                          {8, 20},
                          {9, 20},
                          {100, 20},
                          {std::numeric_limits<std::int64_t>::min(), 1},
                          {std::numeric_limits<std::int64_t>::max(), 20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rating);
        // The total is 4 plus the three contributions. The two ratings held at 1 add 1 each, hence
        // the 6: a rating of 5 gives 4 + 9 + 1 + 1 = 15. Moving the value through all three places
        // shows that they weigh the same.
        EXPECT_EQ(ratings(c.rating, 1, 1).maxHP(), 6 + c.contribution);
        EXPECT_EQ(ratings(1, c.rating, 1).maxHP(), 6 + c.contribution);
        EXPECT_EQ(ratings(1, 1, c.rating).maxHP(), 6 + c.contribution);
    }
    // 4 + 3 * 20, the highest total the table allows.
    EXPECT_EQ(ratings(8, 8, 8).maxHP(), 64);
}

TEST(FactionTest, IncomeTruncatesTowardZero) {
    struct Case {
        std::int64_t force, cunning, wealth, income;
    };
    // The rows fit (force + cunning) / 4 + (wealth + 1) / 2, each quotient truncated on its own.
    // For 4/3/5 that is 7 / 4 = 1 plus 6 / 2 = 3, so 4. Rounding down instead would change the
    // rows with negative sums.
    const Case cases[] = {
        {1, 1, 1, 1},    {4, 3, 5, 4},    {8, 8, 8, 8},
        {1, 2, 2, 1},    {-5, 0, -4, -2},  // -5/4 is -1 and -3/2 is -1, not -2 and -2
        {-1, -1, -2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.force << "/" << c.cunning << "/" << c.wealth);
        EXPECT_EQ(ratings(c.force, c.cunning, c.wealth).income(), c.income);
    }
    const auto max = std::numeric_limits<std::int64_t>::max();
    // Adding the ratings directly would overflow a signed 64-bit integer, which is undefined
    // behaviour in C++.
    EXPECT_GT(ratings(max, max, max).income(), 0);  // no overflow
}

TEST(FactionTest, UpkeepCountsMaintenanceAndAssetsBeyondTheRating) {
    Faction f = ratings(2, 1, 1);
    // Three force assets against Force 2, but the base is left out of the count, so two remain and
    // there is no surplus to pay for.
    f.assets = {asset(AssetCategory::force, AssetType::militaryUnit),
                asset(AssetCategory::force, AssetType::starship),
                asset(AssetCategory::force, AssetType::baseOfInfluence)};
    EXPECT_EQ(f.assetCountExcludingBases(AssetCategory::force), 2);
    EXPECT_EQ(f.assetCountExcludingBases(AssetCategory::cunning), 0);
    EXPECT_EQ(f.upkeep(), 0);

    f.assets.push_back(asset(AssetCategory::force, AssetType::facility));
    EXPECT_EQ(f.assetCountExcludingBases(AssetCategory::force), 3);
    // Three counted assets against Force 2 leave a surplus of 1.
    EXPECT_EQ(f.upkeep(), 1);

    // A base's maintenance counts, the base itself never counts against the rating.
    f.assets.push_back(asset(AssetCategory::wealth, AssetType::baseOfInfluence, 2));
    f.assets.push_back(asset(AssetCategory::wealth, AssetType::baseOfInfluence, 0));
    EXPECT_EQ(f.upkeep(), 3);

    // Surplus per rating: Cunning 1 with three cunning assets adds 2.
    f.assets.push_back(asset(AssetCategory::cunning, AssetType::tactics, 1));
    f.assets.push_back(asset(AssetCategory::cunning, AssetType::tactics));
    f.assets.push_back(asset(AssetCategory::cunning, AssetType::specialForces));
    EXPECT_EQ(f.assetCountExcludingBases(AssetCategory::cunning), 3);
    // In order: the force surplus, the wealth base's maintenance, the maintenance of the tactics
    // asset, and the cunning surplus of 3 - 1, making 6.
    EXPECT_EQ(f.upkeep(), 1 + 2 + 1 + 2);

    // Extreme numbers from a file stay defined.
    Faction extreme = ratings(std::numeric_limits<std::int64_t>::min(), 1, 1);
    extreme.assets = {
        asset(AssetCategory::force, AssetType::starship, std::numeric_limits<std::int64_t>::max())};
    // With Force at the lowest integer, even the surplus of a single asset is out of range, and
    // the maintenance is already at the maximum. The sum stops at that maximum instead of
    // wrapping.
    EXPECT_EQ(extreme.upkeep(), std::numeric_limits<std::int64_t>::max());
}

TEST(FactionTest, EnumerationTexts) {
    EXPECT_EQ(allFactionCategories().size(), 6u);
    EXPECT_EQ(heading(FactionCategory::megacorporation), "Megacorps");
    EXPECT_EQ(heading(FactionCategory::political), "Polities");
    EXPECT_EQ(heading(FactionCategory::other), "Others");
    EXPECT_EQ(allFactionTags().size(), 25u);
    // The first and last entries pin the ends of the list as well as the spelling.
    EXPECT_EQ(toString(allFactionTags().front()), "colonists");
    EXPECT_EQ(toString(allFactionTags().back()), "vrusks");
    for (FactionTag t : allFactionTags())
        EXPECT_EQ(parseFactionTag(toString(t)), t);
    for (FactionCategory c : allFactionCategories())
        EXPECT_EQ(parseFactionCategory(toString(c)), c);
}

}  // namespace
}  // namespace orv
