/*
 * Checks the Markdown text that describes one world, line by line. The helper builds a sheet from
 * a world, two fixed counts, a faction list and a hex that carries nothing but coordinates, and
 * the text is then split so that facts can be addressed by index. Those indexes are fixed up to
 * the trade classes; tags, factions and notes follow only if the world has them, and an empty line
 * and a rule close the sheet.
 */
#include "core/systems/WorldFactSheet.h"

#include "core/factions/Faction.h"
#include "core/model/HexData.h"
#include "core/model/WorldData.h"
#include "core/util/TextServices.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace orv {
namespace {

// getline drops the line breaks and yields no extra entry for a final one, so text ending in
// "\n\n---\n" ends in the two entries "" and "---".
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    std::istringstream in(text);
    while (std::getline(in, line))
        lines.push_back(line);
    return lines;
}

WorldData plainWorld() {
    WorldData w;
    w.id = Uuid::random();
    w.name = "Regina";
    w.uwp.size = 8;
    w.uwp.population = 8;
    w.uwp.populationMultiplier = 7;
    w.uwp.density = 0.95;
    w.dayLength = 30;
    w.yearLength = 8766;
    return w;
}

std::string sheet(const WorldData& w, std::vector<Faction> factions = {},
                  GalacticCoordinates at = {0, 0, 1, 1}) {
    HexData hex;
    hex.coordinates = at;
    // The counts 2 and 3 come back in the UWP line, behind the population multiplier: 7, 2 and 3
    // give "723".
    return markdownSheet(w, 2, 3, factions, "00-0101", hex);
}

class WorldFactSheet : public ::testing::Test {
protected:
    void SetUp() override { TextServices::setLocale("en_US"); }
};

TEST_F(WorldFactSheet, APlainWorldHasTwentyLinesAndEndsWithARule) {
    const std::string text = sheet(plainWorld());
    ASSERT_TRUE(text.ends_with("  \n\n---\n")) << text;
    const auto lines = linesOf(text);
    ASSERT_EQ(lines.size(), 22u);  // 20 facts, the empty line, the rule
    EXPECT_EQ(lines[0], "**WORLD**:\t`Regina`  ");
    EXPECT_EQ(lines[1], "**HEX**:\t`00-0101 [00-A]`  ");
    EXPECT_TRUE(lines[2].starts_with("**UWP**:\t`" + uwpCodeString(plainWorld().uwp) + " 723 " +
                                     plainWorld().dayYearCode() + " []`"))
        << lines[2];
    EXPECT_EQ(lines[5], "**Bases**: None  ");
    EXPECT_EQ(lines[7], "**Density**: 0.95 \u03c1\u2295  ");
    EXPECT_EQ(lines[9], "**Day length**: 30 Std. hr  ");
    EXPECT_EQ(lines[19], "**Trade Classes**:   ");
    EXPECT_EQ(lines[20], "");
    EXPECT_EQ(lines[21], "---");
    const std::vector<std::string> labels = {
        "**Prevalent Race**: ", "**Starport**: ",   "**Bases**: ",         "**Size**: ",
        "**Density**: ",        "**Gravity**: ",    "**Day length**: ",    "**Year length**: ",
        "**Atmosphere**: ",     "**Pressure**: ",   "**Gear Required**: ", "**Hydrographics**: ",
        "**Population**: ",     "**Government**: ", "**Law Level**: ",     "**Tech Level**: ",
        "**Trade Classes**: "};
    // The first three lines were checked above, hence the offset of 3; with 17 labels that makes
    // the 20 facts. The two spaces at the end of each are a Markdown hard line break, without
    // which the facts would run together into one paragraph.
    for (std::size_t i = 0; i < labels.size(); ++i) {
        EXPECT_TRUE(lines[3 + i].starts_with(labels[i])) << lines[3 + i];
        EXPECT_TRUE(lines[3 + i].ends_with("  ")) << lines[3 + i];
    }
}

TEST_F(WorldFactSheet, NameLine) {
    struct Case {
        const char* name;
        std::string worldName;
        std::int64_t size, population;
        std::string expected;
    };
    // Capitals start at population 9: with 8 the name stays as typed. A nameless world of size 0
    // is called "Asteroid Belt", and the same population rule then applies to that text.
    const std::vector<Case> cases = {
        {"populous", "Capital", 8, 9, "CAPITAL"},
        {"less populous", "Capital", 8, 8, "Capital"},
        {"unnamed belt", "", 0, 3, "Asteroid Belt"},
        {"populous belt", "", 0, 10, "ASTEROID BELT"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WorldData w = plainWorld();
        w.name = c.worldName;
        w.uwp.size = c.size;
        w.uwp.population = c.population;
        EXPECT_EQ(linesOf(sheet(w))[0], "**WORLD**:\t`" + c.expected + "`  ");
    }
}

TEST_F(WorldFactSheet, OptionalLinesAndTheirOrder) {
    WorldData w = plainWorld();
    w.uwp.bases = {Base::scoutBase, Base::navalBase};
    w.worldTags = {WorldTag::tradeHub, WorldTag::gov3};
    w.tradeClasses = {TradeClass::rich, TradeClass::agricultural};
    w.notes = "Line one\nLine two";
    Faction a, b;
    a.name = "Third Imperium";
    a.short_ = "Im";
    b.name = "Free Traders";
    // Traveller subsectors are 8 columns wide and 10 rows high, so column 12, row 7 lies in the
    // second one, B. The sector coordinate -1 is written as A.
    const auto lines = linesOf(sheet(w, {a, b}, {-1, 0, 12, 7}));
    EXPECT_EQ(lines[1], "**HEX**:\t`00-0101 [A0-B]`  ");
    // Bases are listed by their code letter, K before S, although the scout base was given first.
    // Trade classes and tags keep the order in which the world stores them.
    EXPECT_EQ(lines[5], "**Bases**: K: Naval Base, S: Scout Base  ");
    EXPECT_EQ(lines[19], "**Trade Classes**: " + std::string(longName(TradeClass::rich)) + ", " +
                             std::string(longName(TradeClass::agricultural)) + "  ");
    EXPECT_EQ(lines[20], "**World Tags**: Trade Hub, Self-Perpetuating Oligarchy  ");
    // A faction without a short name still gets its brackets, which are then empty.
    EXPECT_EQ(lines[21], "**Factions**: Third Imperium (Im), Free Traders ()  ");
    EXPECT_EQ(lines[22], "**Notes**:");
    // Notes keep their own line breaks, and only their last line gets the two closing spaces.
    EXPECT_EQ(lines[23], "Line one");
    EXPECT_EQ(lines[24], "Line two  ");
    EXPECT_EQ(lines[25], "");
    EXPECT_EQ(lines[26], "---");
}

TEST_F(WorldFactSheet, DayLengthOfTideLockedWorlds) {
    WorldData w = plainWorld();
    w.tideLocked = true;
    // A day as long as the year, 200 hours each, means that the same side faces the star
    // throughout, so no hours are shown. With a day of 30 hours the figure stays and the lock is
    // only noted.
    w.dayLength = 200;
    w.yearLength = 200;
    auto lines = linesOf(sheet(w));
    EXPECT_EQ(lines[9], "**Day length**: Tide-locked (no day/night)  ");
    EXPECT_EQ(lines[10], "**Year length**: " + standardDurationText(200) + "  ");
    w.dayLength = 30;
    EXPECT_EQ(linesOf(sheet(w))[9], "**Day length**: 30 Std. hr (tide-locked)  ");
}

}  // namespace
}  // namespace orv
