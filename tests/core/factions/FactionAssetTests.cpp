/*
 * Checks how a faction asset is read from JSON, written back and compared. Reading is lenient
 * about absent, null and unknown keys but strict about types and enumeration texts, and a failed
 * read comes back as a result to test with ok() before the value is used. The last test covers the
 * texts of the enumerations that the JSON relies on.
 */
#include "core/factions/FactionAsset.h"

#include "support/RecordJson.h"

#include <gtest/gtest.h>

#include <string>

namespace orv {
namespace {

using orv::testing::expectRoundTrip;
using orv::testing::jsonText;
using orv::testing::readJsonText;

TEST(FactionAssetTest, EmptyObjectReadsAsDefaults) {
    auto a = readJsonText("{}", readFactionAsset);
    ASSERT_TRUE(a.ok()) << a.error();
    // An empty object must equal a default-built asset, so a changed default has to be changed in
    // the reader too; the lines below pin the values themselves.
    EXPECT_EQ(*a, FactionAsset{});
    EXPECT_EQ(a->category, AssetCategory::force);
    EXPECT_EQ(a->type, AssetType::special);
    EXPECT_EQ(a->tl, TechnologyLevel::tl0);
    EXPECT_EQ(a->ratingRequired, 1);
    EXPECT_EQ(a->maxHP, 0);
}

TEST(FactionAssetTest, MaximumHitPointsFallBackToHitPoints) {
    struct Case {
        const char* text;
        std::int64_t hp, maxHP;
    };
    // A missing or null maxHP takes the value of hp, so {"hp":5} gives 5 and 5. A number that is
    // present stands even when hp is absent: {"maxHP":3} gives 0 and 3.
    const Case cases[] = {
        {R"({"hp":5})", 5, 5},       {R"({"hp":5,"maxHP":8})", 5, 8}, {R"({"hp":5,"maxHP":null})", 5, 5},
        {R"({"maxHP":null})", 0, 0}, {R"({"maxHP":3})", 0, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto a = readJsonText(c.text, readFactionAsset);
        ASSERT_TRUE(a.ok()) << a.error();
        EXPECT_EQ(a->hp, c.hp);
        EXPECT_EQ(a->maxHP, c.maxHP);
    }
}

TEST(FactionAssetTest, WrongTypesAndUnknownTextsFail) {
    // Enumeration texts must match exactly, including case, and numbers, strings and booleans are
    // not converted into one another. In the entry with a null name, the null is acceptable and
    // the false note causes the failure.
    const char* bad[] = {
        R"({"type":"Tactic"})", R"({"type":"Tactics"})", R"({"category":"Force"})",
        R"({"tl":"TL99"})",     R"({"tl":4})",           R"({"hp":"5"})",
        R"({"stealthed":1})",   R"({"location":[1,2]})", R"({"name":null,"note":false})",
        R"({"maxHP":1.5})",
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(readJsonText(text, readFactionAsset).ok());
    }
    EXPECT_TRUE(readJsonText(R"({"name":null,"tl":null,"unknown":[1]})", readFactionAsset).ok());
}

TEST(FactionAssetTest, WritesAllFifteenKeysAndRoundTrips) {
    // Defaults are written out too, including empty texts and false flags. The searches include
    // the space after the colon, so they also depend on the writer's layout.
    const std::string text = jsonText(FactionAsset{});
    EXPECT_NE(text.find("\"tl\": \"0\""), std::string::npos) << text;
    EXPECT_NE(text.find("\"stealthed\": false"), std::string::npos) << text;
    EXPECT_NE(text.find("\"attack\": \"\""), std::string::npos) << text;
    EXPECT_NE(text.find("\"ratingRequired\": 1"), std::string::npos) << text;
    EXPECT_NE(text.find("\"location\": {"), std::string::npos) << text;

    FactionAsset a;
    a.name = "Capital Fleet";
    a.category = AssetCategory::force;
    a.hp = 0;  // a wrecked fleet keeps its maximum
    // Without this key the reader would fall back to hp and give 0, so the round trip depends on
    // maxHP being written.
    a.maxHP = 30;
    a.cost = 40;
    a.tl = TechnologyLevel::tl4Plus;
    a.type = AssetType::starship;
    // Four different numbers, one of them negative, make a swapped or dropped coordinate show up.
    a.location = {3, -2, 32, 40};
    a.attack = "Force vs. Force, 3d10+4 dmg";
    a.counter = "3d8";
    a.note = "Moves “three” hexes.";
    a.maintenance = 2;
    a.stealthed = true;
    a.requiresPermission = true;
    a.ratingRequired = 8;
    expectRoundTrip(a, readFactionAsset);

    FactionAsset b = a;
    b.stealthed = false;
    EXPECT_NE(a, b);
}

TEST(FactionAssetTest, EnumerationTexts) {
    // Display texts are for people and differ from the stored ones: "Tactic" is shown here, yet
    // the reader rejects it above.
    EXPECT_EQ(displayName(AssetType::tactics), "Tactic");
    EXPECT_EQ(displayName(AssetType::baseOfInfluence), "Base of Influence");
    EXPECT_EQ(displayName(AssetType::specialForces), "Special Forces");
    for (AssetType t : allAssetTypes())
        EXPECT_EQ(parseAssetType(toString(t)), t);
    for (AssetCategory c : allAssetCategories())
        EXPECT_EQ(parseAssetCategory(toString(c)), c);
    EXPECT_EQ(toString(allAssetCategories().front()), "cunning");
}

}  // namespace
}  // namespace orv
