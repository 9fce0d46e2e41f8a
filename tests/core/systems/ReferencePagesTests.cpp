/*
 * Compares the world-profile and star reference pages with literal expected text, so a changed
 * row, symbol or unit shows up as a failing string. The page functions return plain data: the
 * tests look a group up by its title and reduce its blocks to the codes or symbols under test. The
 * flag passed to uwpReferencePage selects the tech level scale. Star lines are checked whole, from
 * mass range to habitable orbit. Decimal rounding is pinned separately, since it decides the last
 * digit of formatted numbers.
 */
#include "core/systems/StarReferencePage.h"
#include "core/systems/UWPReferencePage.h"

#include "SystemsFixtures.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

class ReferencePagesTest : public test::SystemsTest {};

// Keeps the first column of code and symbolCode blocks in page order and skips other kinds, such
// as traffic, so callers can compare both the sequence and the number of codes.
std::vector<std::string> codesOf(const ReferenceGroup& group) {
    std::vector<std::string> codes;
    for (const auto& block : group.blocks)
        if (block.kind == ReferenceBlock::Kind::code || block.kind == ReferenceBlock::Kind::symbolCode)
            codes.push_back(block.first);
    return codes;
}

TEST_F(ReferencePagesTest, UWPGroupsCoverBothEndsOfTheirRanges) {
    const UWPReferencePage page = uwpReferencePage(false);
    const std::pair<const char*, std::size_t> counts[] = {
        {"Starport", 10},   {"Size", 17},        {"Atmosphere", 16},      {"Hydrographics", 11},
        {"Population", 16}, {"Government", 16},  {"Law Level", 19},       {"Tech Level", 8},
        {"Bases", 11},      {"Trade Codes", 49}, {"Importance  {Ix}", 9}, {"Nobility", 10},
        {"eHex", 34},
    };
    for (const auto& [title, rows] : counts) {
        SCOPED_TRACE(title);
        const ReferenceGroup* group = page.group(title);
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->rowCount(), rows);
    }
    ASSERT_EQ(page.sections.size(), 3u);
    EXPECT_EQ(page.sections[0].groups.size(), 10u);
    EXPECT_EQ(page.sections[1].header, "Extensions");
    EXPECT_EQ(page.sections[1].groups.size(), 5u);
    EXPECT_EQ(page.sections[2].header, "Extended Hexadecimal Notation");
    EXPECT_EQ(page.legend.size(), 12u);
    // Size has 17 rows, 0 to 9 and then A to G. Law Level has 19 and ends at J because the digits
    // skip I: ten numerals, A to H, then J.
    EXPECT_EQ(codesOf(*page.group("Size")).back(), "G");
    EXPECT_EQ(codesOf(*page.group("Law Level")).back(), "J");
    EXPECT_EQ(page.group("Economic  (Ex) \u2192 (RLI+E)")->blocks.size(), 4u);
    EXPECT_EQ(page.group("Resource Units")->blocks.size(), 3u);
}

TEST_F(ReferencePagesTest, TechLevelsFollowTheUniverseScale) {
    EXPECT_EQ(codesOf(*uwpReferencePage(false).group("Tech Level")),
              (std::vector<std::string>{"0", "1", "2", "3", "4", "4+", "5", "6"}));
    // codesOf copies the strings out while the temporary page is alive; a group pointer kept past
    // this statement would dangle. TL0 to TL22 makes 23 codes.
    const auto traveller = codesOf(*uwpReferencePage(true).group("Tech Level"));
    ASSERT_EQ(traveller.size(), 23u);
    EXPECT_EQ(traveller.front(), "TL0");
    EXPECT_EQ(traveller.back(), "TL22");
}

TEST_F(ReferencePagesTest, SymbolsNobilityAndDigits) {
    const UWPReferencePage page = uwpReferencePage(false);
    // Returns the symbol of the first symbolCode block with this code. The fallback is wrapped in
    // std::string because both returns of the lambda must have one type, and its text cannot be
    // taken for a symbol.
    const auto symbolOf = [&](const char* group, const char* code) {
        for (const auto& block : page.group(group)->blocks)
            if (block.kind == ReferenceBlock::Kind::symbolCode && block.first == code)
                return block.third;
        return std::string("(missing)");
    };
    EXPECT_EQ(symbolOf("Trade Codes", "Px"), "X");
    EXPECT_EQ(symbolOf("Trade Codes", "Re"), "R");
    EXPECT_EQ(symbolOf("Trade Codes", "Rs"), "\u0393 red");
    EXPECT_EQ(symbolOf("Trade Codes", "Ag"), "");
    EXPECT_EQ(symbolOf("Bases", "W"), "\u25b2 red");
    EXPECT_EQ(codesOf(*page.group("Nobility")),
              (std::vector<std::string>{"B", "c", "C", "D", "e", "E", "f", "F", "G", "H"}));
    const auto& key = eHexKey();
    EXPECT_EQ(key[17], (std::pair<std::string, std::string>{"H", "17"}));
    EXPECT_EQ(key[18], (std::pair<std::string, std::string>{"J", "18"}));
    EXPECT_EQ(key[22], (std::pair<std::string, std::string>{"N", "22"}));
    EXPECT_EQ(key[23], (std::pair<std::string, std::string>{"P", "23"}));
    EXPECT_EQ(key.back(), (std::pair<std::string, std::string>{"Z", "33"}));
    // Ship traffic counts use the locale's grouping.
    const auto& importance = page.group("Importance  {Ix}")->blocks;
    const auto first = std::find_if(importance.begin(), importance.end(),
                                    [](const auto& b) { return b.kind == ReferenceBlock::Kind::traffic; });
    ASSERT_NE(first, importance.end());
    EXPECT_EQ(first->third, "1,000");
}

TEST_F(ReferencePagesTest, StarDataLines) {
    // The kilometre figure is the radius times 1,392,700: 800 gives 1,114,160,000, and 0.011 gives
    // 15,319.7, shown as 15,320. The two D cases share mass range and size and differ in the
    // habitable orbit, which still depends on the spectral type.
    const struct {
        SpectralType type;
        LuminosityClass luminosity;
        const char* line;
    } cases[] = {
        {SpectralType::G, LuminosityClass::V,
         "0.8\u20131.04 M\u2609  \u00b7  1 R\u2609 (1,392,700 km)  \u00b7  HZ orbit 3 (1 AU)"},
        {SpectralType::M, LuminosityClass::Ia,
         "0.24\u20131.35 M\u2609  \u00b7  800 R\u2609 (1,114,160,000 km)  \u00b7  HZ orbit 12 (307.6 AU)"},
        {SpectralType::O, LuminosityClass::D,
         "0.6\u20131.1 M\u2609  \u00b7  0.011 R\u2609 (15,320 km)  \u00b7  HZ orbit 1 (0.4 AU)"},
        {SpectralType::B, LuminosityClass::III,
         "3.15\u201324 M\u2609  \u00b7  8 R\u2609 (11,141,600 km)  \u00b7  HZ orbit 11 (154 AU)"},
        {SpectralType::K, LuminosityClass::D,
         "0.6\u20131.1 M\u2609  \u00b7  0.011 R\u2609 (15,320 km)  \u00b7  HZ orbit 0 (0.2 AU)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(starReferenceDataLine(c.type, c.luminosity), c.line);

    const auto groups = starReferenceGroups();
    ASSERT_EQ(groups.size(), 7u);
    EXPECT_EQ(groups[4].title, "G  \u2014  Yellow");
    for (const auto& group : groups) {
        ASSERT_EQ(group.entries.size(), 8u);
        EXPECT_EQ(group.entries.back().code, "D");
        EXPECT_EQ(group.entries.back().name, "White Dwarf");
    }
}

// Ties round to the even neighbour, ICU's default.
TEST_F(ReferencePagesTest, NumberTiesRoundHalfEven) {
    // These values are exact in binary, so they are real ties: 1.125 lies midway between 1.12 and
    // 1.13 and goes to the even 1.12, while 1.375 goes up to 1.38.
    EXPECT_EQ(TextServices::formatDecimal(1.125, 0, 2), "1.12");
    EXPECT_EQ(TextServices::formatDecimal(1.375, 0, 2), "1.38");
    EXPECT_EQ(TextServices::formatDecimal(2.5, 0, 0), "2");
}

}  // namespace
}  // namespace orv
