/*
 * Pins the text forms of Starport and Base: stored text, code letters, names, map symbols and
 * JSON. Each enum has a hand-written table that is walked in step with the library's own list of
 * enumerators, so a changed order fails just as a changed text does. The smaller tests then cover
 * what a table of good values can't, such as lookups that must find nothing and JSON that must be
 * refused.
 */
#include "core/model/Starport.h"

#include "support/RecordJson.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using testing::jsonText;
using testing::readJsonText;

TEST(Starport, StoredTextAndCodeOfEveryCase) {
    struct Case {
        Starport starport;
        std::string_view stored;
        std::string_view letter;
    };
    const Case cases[] = {
        {Starport::typeA, "Excellent", "A"},  {Starport::typeB, "Good", "B"},
        {Starport::typeC, "Routine", "C"},    {Starport::typeD, "Poor", "D"},
        {Starport::typeE, "Frontier", "E"},   {Starport::typeX, "None", "X"},
        {Starport::typeF, "Good (Sp)", "F"},  {Starport::typeG, "Poor (Sp)", "G"},
        {Starport::typeH, "Basic (Sp)", "H"}, {Starport::typeY, "None (Sp)", "Y"},
    };
    // Must stop the test on a mismatch: the loop uses the table's index to read kAllStarports, and
    // a longer table would run past its end.
    ASSERT_EQ(std::size(cases), kAllStarports.size());
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(c.starport, kAllStarports[i]);
        EXPECT_EQ(c.stored, toString(c.starport));
        EXPECT_EQ(c.letter, code(c.starport));
        // Two separate keys lead back to one enumerator: "Good" through parseStarport and "B"
        // through starportFromCode both give typeB.
        EXPECT_EQ(c.starport, parseStarport(c.stored));
        EXPECT_EQ(c.starport, starportFromCode(c.letter));
    }
}

TEST(Starport, LookupsAreExact) {
    EXPECT_EQ(std::nullopt, starportFromCode("x"));
    EXPECT_EQ(std::nullopt, starportFromCode("Z"));
    EXPECT_EQ(std::nullopt, starportFromCode(""));
    // "A" is a valid code, so this shows that the whole text has to match, not just its first
    // letter.
    EXPECT_EQ(std::nullopt, starportFromCode("AB"));
    EXPECT_EQ(std::nullopt, parseStarport("basic (sp)"));
    EXPECT_EQ(std::nullopt, parseStarport("A"));  // stored by the word, not the letter
}

TEST(Starport, JsonHoldsTheQualityWord) {
    EXPECT_EQ("\"Poor (Sp)\"", jsonText(Starport::typeG));
    auto read = readJsonText("\"Routine\"", readStarport);
    ASSERT_TRUE(read) << read.error();
    EXPECT_EQ(Starport::typeC, *read);
    // "C" is the code of typeC, yet reading fails because JSON is matched against the stored
    // words. The error repeats the rejected text.
    auto bad = readJsonText("\"C\"", readStarport);
    EXPECT_FALSE(bad);
    EXPECT_EQ("Unknown Starport raw value: C", bad.error());
}

TEST(Base, TableOfCodesNamesAndSymbols) {
    struct Case {
        Base base;
        std::string_view letter, name, symbol;
    };
    const Case cases[] = {
        {Base::corsairBase, "C", "Corsair Base", "▽"},
        {Base::navalDepot, "D", "Naval Depot", "■"},
        {Base::embassy, "E", "Embassy", "□"},
        {Base::navalBase, "K", "Naval Base", "☆"},
        {Base::militaryBase, "M", "Military Base", "◆"},
        {Base::imperialNavalBase, "N", "Imperial Naval Base", "★"},
        {Base::clanBase, "R", "Clan Base", "⬡"},
        {Base::scoutBase, "S", "Scout Base", "▲"},
        {Base::tlaukhuBase, "T", "Tlaukhu Base", "⬠"},
        {Base::explorationBase, "V", "Exploration Base", "△"},
        {Base::wayStation, "W", "Way Station", "▲ red"},
    };
    // Same guard as for the starports, ahead of indexing kAllBases.
    ASSERT_EQ(std::size(cases), kAllBases.size());
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.letter);
        EXPECT_EQ(c.base, kAllBases[i]);
        EXPECT_EQ(c.letter, toString(c.base));
        EXPECT_EQ(c.name, displayName(c.base));
        EXPECT_EQ(c.symbol, mapSymbol(c.base));
        EXPECT_EQ(c.base, parseBase(c.letter));
    }
    EXPECT_EQ(std::nullopt, parseBase("n"));
}

TEST(Base, CodesStringFollowsCaseOrder) {
    // The bases go in as S, N, C and come out as C, N, S, the order of kAllBases, so the string
    // doesn't depend on how the caller lists them.
    EXPECT_EQ("CNS", codesString({Base::scoutBase, Base::imperialNavalBase, Base::corsairBase}));
    EXPECT_EQ("", codesString({}));
}

TEST(Base, JsonHoldsTheLetter) {
    EXPECT_EQ("\"K\"", jsonText(Base::navalBase));
    auto read = readJsonText("\"W\"", readBase);
    ASSERT_TRUE(read) << read.error();
    EXPECT_EQ(Base::wayStation, *read);
    EXPECT_FALSE(readJsonText("\"Z\"", readBase));
    // A JSON number is refused as well as an unknown letter.
    EXPECT_FALSE(readJsonText("1", readBase));
}

}  // namespace
}  // namespace orv
