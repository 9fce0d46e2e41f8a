/*
 * Checks the texts that describe a faction for display: header, ratings, credits, tags, assets and
 * notes. FactionSummary::of gathers them from a faction and its universe, which is needed to name
 * the system at a hex; the helpers for the window title, asset rows, hexes and levels are also
 * tested by themselves. These tests save nothing, so a plain universe without the saving fixture
 * is enough.
 */
#include "core/factions/editing/FactionSummary.h"

#include "FactionFixtures.h"

#include "core/universe/VelmariUniverse.h"
#include "core/util/TextServices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orv {
namespace {

using factiontest::systemAt;
using Stat = FactionSummary::Stat;

class FactionSummaryTest : public ::testing::Test {
protected:
    void SetUp() override { TextServices::setLocale("en_US"); }
    std::shared_ptr<VelmariUniverse> universe = VelmariUniverse::make();
};

TEST_F(FactionSummaryTest, HeaderCategoryAndNumbers) {
    Faction f;
    f.name = "Imperium";
    f.short_ = "ABC";
    f.category = FactionCategory::race;
    f.color = FactionColor::orangeRed;
    f.force = 4;
    f.cunning = 3;
    f.wealth = 5;
    f.hp = 99;  // shown as stored, above the maximum
    f.xp = 3;
    f.credits = 12345;
    f.tags = {FactionTag::deepRooted, FactionTag::velmaris};
    const FactionSummary s = FactionSummary::of(*universe, f);
    EXPECT_EQ(s.shortName, "(ABC)");
    EXPECT_TRUE(s.showsWikiButton);
    EXPECT_EQ(s.wikiHelp, "Look up \u201CImperium\u201D in the Traveller Wiki.");
    EXPECT_EQ(s.categoryHeading, "Races");
    EXPECT_EQ(s.colorName, "Orangered");
    // The maximum of 23 follows from ratings 4, 3 and 5, as it does in the editing form, and so
    // does the income of 4 below.
    EXPECT_EQ(
        s.ratings,
        (std::vector<Stat>{{"HP", "99/23"}, {"FORCE", "4"}, {"CUNNING", "3"}, {"WEALTH", "5"}, {"XP", "3"}}));
    // The signs are part of the text, so an upkeep of nothing still reads as minus 0.
    EXPECT_EQ(s.credits, (std::vector<Stat>{{"FACCREDS", "12345"},
                                            {"INCOME/TURN", "+4"},
                                            {"UPKEEP/TURN", "\u22120"}}));  // a minus sign, not a hyphen
    EXPECT_EQ(s.tags, (std::vector<std::string>{"Deeprooted", "Velmaris"}));
    EXPECT_EQ(FactionSummary::windowTitle(&f), "Imperium");

    const FactionSummary blank = FactionSummary::of(*universe, Faction{});
    // Without a short name the brackets go too, instead of leaving "()".
    EXPECT_EQ(blank.shortName, "");
    EXPECT_FALSE(blank.showsWikiButton);
    EXPECT_EQ(blank.credits[1].value, "+1");
    EXPECT_TRUE(blank.tags.empty());
    EXPECT_TRUE(blank.assets.empty());
    EXPECT_TRUE(blank.notes.empty());
    Faction unnamed;
    EXPECT_EQ(FactionSummary::windowTitle(&unnamed), "Faction Info");
    // A null pointer and an unnamed faction share one fallback title, so a caller may ask before
    // it has a faction.
    EXPECT_EQ(FactionSummary::windowTitle(nullptr), "Faction Info");
}

TEST_F(FactionSummaryTest, HexDescriptions) {
    universe->setData({systemAt({0, 0, 1, 1}, "Regina"), systemAt({0, 0, 2, 2}, "")}, SaveMode::none);
    EXPECT_EQ(FactionSummary::hexDescription(*universe, {0, 0, 1, 1}), "Regina (00-0101)");
    EXPECT_EQ(FactionSummary::hexDescription(*universe, {0, 0, 2, 2}), "Unnamed System (00-0202)");
    // With no system at the hex its code stands alone, without brackets. The -1 is written as A.
    EXPECT_EQ(FactionSummary::hexDescription(*universe, {-1, 0, 3, 3}), "A0-0303");
}

TEST_F(FactionSummaryTest, AssetRowLines) {
    struct Case {
        std::string attack, counter, combat;
    };
    // An asset with either an attack or a counter shows both parts, with wording for the one that
    // is empty; with both empty the whole line is empty.
    for (const Case& c : std::vector<Case>{
             {"", "1d6", "No attack \u00B7 Counter: 1d6"},
             {"Force vs. Force, 1d8 dmg", "", "Attack: Force vs. Force, 1d8 dmg \u00B7 Counter: none"},
             {"", "", ""}}) {
        FactionAsset a;
        a.attack = c.attack;
        a.counter = c.counter;
        EXPECT_EQ(FactionSummary::assetRow(*universe, a).combat, c.combat);
    }

    FactionAsset mercs;
    mercs.name = "Mercenaries";
    mercs.category = AssetCategory::wealth;
    mercs.ratingRequired = 3;
    mercs.type = AssetType::militaryUnit;
    mercs.tl = TechnologyLevel::tl4;
    mercs.cost = 8;
    mercs.hp = 4;
    mercs.maxHP = 6;
    mercs.maintenance = 1;
    mercs.location = {0, 0, 5, 5};
    const auto row = FactionSummary::assetRow(*universe, mercs);
    EXPECT_EQ(row.hp, "HP 4/6");
    // The number after the category is the rating the asset requires, 3, not a rating of the
    // faction, which assetRow is not given.
    EXPECT_EQ(row.detail, "Wealth 3 \u00B7 Military Unit \u00B7 TL4 \u00B7 Cost 8 \u00B7 Upkeep 1/turn");
    EXPECT_EQ(row.location, "Location: 00-0505");
    EXPECT_EQ(row.note, "");

    mercs.maintenance = 0;
    mercs.type = AssetType::tactics;
    EXPECT_EQ(FactionSummary::assetRow(*universe, mercs).detail,
              "Wealth 3 \u00B7 Tactic \u00B7 TL4 \u00B7 Cost 8");

    struct Level {
        TechnologyLevel level;
        std::string text;
    };
    // Both scales share one wording, so tl0 and ttl0 give the same text and a level cannot be told
    // from its text alone.
    for (const Level& l : std::vector<Level>{{TechnologyLevel::ttl12, "TL12"},
                                             {TechnologyLevel::tl4Plus, "TL4+"},
                                             {TechnologyLevel::tl0, "TL0"},
                                             {TechnologyLevel::ttl0, "TL0"}})
        EXPECT_EQ(FactionSummary::techLevelText(l.level), l.text);
}

TEST_F(FactionSummaryTest, NotesInStoredOrderWithTheirDates) {
    Faction f;
    // The later note comes first in the list, so sorting by date would be noticed. The day is
    // padded to three digits, the hour and minute to two: 7, 3, 5 gives 007.03:05.
    f.notes = {FactionNote{2, "Later", Stardate{1106, 1, 0, 0}, "b"},
               FactionNote{1, "Earlier", Stardate{1105, 7, 3, 5}, "a"}};
    const auto notes = FactionSummary::of(*universe, f).notes;
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[0].title, "Later");
    EXPECT_EQ(notes[1].date, "1105.007.03:05");
    EXPECT_EQ(notes[1].id, 1);
}

}  // namespace
}  // namespace orv
