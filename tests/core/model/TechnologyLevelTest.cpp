/*
 * Covers technology levels on two scales that share one enum: a short one stored as bare text such
 * as "4+", and a longer one stored with a "TL" prefix. The stored text is the key that ties the
 * tests together, since parsing, printing and JSON all go through it. Numbers and digits can't
 * serve that purpose because levels of different scales share them.
 */
#include "core/model/TechnologyLevel.h"

#include "support/RecordJson.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace orv {
namespace {

using testing::jsonText;
using testing::readJsonText;

TEST(TechnologyLevel, ValuesDigitsAndErasOnBothScales) {
    struct Case {
        std::string_view stored;
        std::int64_t number;
        std::string digit;
        std::string_view era;
    };
    const Case cases[] = {
        {"0", 0, "0", "Neolithic"},
        {"3", 3, "3", "21st Century"},
        {"4", 4, "4", "Postech"},
        {"4+", 4, "4", "Postech-Plus"},
        {"6", 6, "6", "Pretech-Plus"},
        {"TL0", 0, "0", "Primitive"},
        {"TL4", 4, "4", "Industrial"},
        {"TL9", 9, "9", "Pre-Stellar"},
        {"TL10", 10, "A", "Early Stellar"},
        {"TL12", 12, "C", "Average Stellar"},
        {"TL15", 15, "F", "High Stellar"},
        {"TL17", 17, "H", "Personality Transfer"},
        {"TL18", 18, "J", "Exotic Collectors"},
        {"TL22", 22, "N", "Fantastic Technology"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        auto level = parseTechnologyLevel(c.stored);
        // Must stop the test here, since the lines below dereference the result.
        ASSERT_TRUE(level);
        EXPECT_EQ(c.stored, toString(*level));
        EXPECT_EQ(c.number, numericTechLevel(*level));
        EXPECT_EQ(c.digit, eHexCode(*level));
        EXPECT_EQ(c.era, eraName(*level));
        EXPECT_EQ(c.stored.starts_with("TL"), isTravellerScale(*level));
    }
}

TEST(TechnologyLevel, OrderPutsTheShortScaleFirst) {
    // Comparison goes by position in the enum, not by number: 6 on the short scale still sorts
    // below 0 on the long one. Within the short scale, 4+ falls between 4 and 5.
    EXPECT_LT(TechnologyLevel::tl6, TechnologyLevel::ttl0);
    EXPECT_LT(TechnologyLevel::tl4, TechnologyLevel::tl4Plus);
    EXPECT_LT(TechnologyLevel::tl4Plus, TechnologyLevel::tl5);
    EXPECT_LT(TechnologyLevel::ttl9, TechnologyLevel::ttl10);
    EXPECT_GE(TechnologyLevel::ttl22, TechnologyLevel::ttl21);
}

TEST(TechnologyLevel, LookupIsExact) {
    EXPECT_EQ(TechnologyLevel::ttl12, parseTechnologyLevel("TL12"));
    EXPECT_EQ(std::nullopt, parseTechnologyLevel("tl12"));
    EXPECT_EQ(std::nullopt, parseTechnologyLevel("TL23"));
    // No level is stored as "12", and the missing prefix isn't filled in.
    EXPECT_EQ(std::nullopt, parseTechnologyLevel("12"));
}

TEST(TechnologyLevel, LevelsOfEachScaleInRisingOrder) {
    auto swn = levelsOfSystem(TechnologyLevelSystem::swn);
    ASSERT_EQ(8u, swn.size());
    EXPECT_EQ("0", toString(swn.front()));
    // The short scale runs 0, 1, 2, 3, 4, 4+, 5, 6: eight levels, with 4+ at index 5.
    EXPECT_EQ("4+", toString(swn[5]));
    EXPECT_EQ("6", toString(swn.back()));
    auto traveller = levelsOfSystem(TechnologyLevelSystem::traveller);
    ASSERT_EQ(23u, traveller.size());
    EXPECT_EQ("TL0", toString(traveller.front()));
    EXPECT_EQ("TL22", toString(traveller.back()));
    EXPECT_TRUE(std::is_sorted(traveller.begin(), traveller.end()));
}

TEST(TechnologyLevel, JsonHoldsTheStoredText) {
    EXPECT_EQ("\"4+\"", jsonText(TechnologyLevel::tl4Plus));
    // Sends the levels of both scales through JSON and back, which would fail if two of them
    // shared a stored text.
    for (TechnologyLevel level : allTechnologyLevels()) {
        SCOPED_TRACE(toString(level));
        auto read = readJsonText(jsonText(level), readTechnologyLevel);
        ASSERT_TRUE(read) << read.error();
        EXPECT_EQ(level, *read);
    }
    auto bad = readJsonText("\"TL23\"", readTechnologyLevel);
    EXPECT_EQ("Unknown TechnologyLevel raw value: TL23", bad.error());
    // This is a JSON number, not a string, and is refused by its type.
    EXPECT_FALSE(readJsonText("12", readTechnologyLevel));
}

}  // namespace
}  // namespace orv
