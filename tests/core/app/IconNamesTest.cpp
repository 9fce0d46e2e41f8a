/*
 * Checks the way from a symbol to a glyph: the icon table turns a symbol into an icon name, and
 * the font's stylesheet turns that name into a codepoint. One test covers the stylesheet parser,
 * one looks up the table's names in the installed font, and one looks up in the table the symbols
 * that the rules hand out.
 */
#include "core/app/IconNames.h"

#include "core/app/Sidebar.h"
#include "core/factions/Faction.h"
#include "core/model/WorldData.h"
#include "core/systems/WorldInfo.h"
#include "core/systems/editing/WorldProfileMenus.h"
#include "core/travellers/PackageCatalogue.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace orv {
namespace {

TEST(IconNames, ReadsCodepointsFromTheStylesheet) {
    const std::string css =
        ".mdi-hexagon:before {\n  content: \"\\F2D8\";\n}\n"
        ".mdi-dice-1:before { content: \"\\f1ca\"; }\n"
        ".mdi-spin:before { animation: x; }\n"  // no content: skipped
        ".mdi-18px.mdi-set { font-size: 18px; }\n"
        ".mdi-rotate-45:before { -webkit-transform: rotate(45deg); }\n"
        ".mdi-check:before { content: \"\\F12C\"; }";
    const auto map = parseIconCodepoints(css);
    // Three of the six rules have a content and count. Names lose their "mdi-" prefix, and hex
    // digits are read in either case.
    EXPECT_EQ(map.size(), 3u);
    EXPECT_EQ(map.at("hexagon"), 0xF2D8u);
    EXPECT_EQ(map.at("dice-1"), 0xF1CAu);
    EXPECT_EQ(map.at("check"), 0xF12Cu);
}

TEST(IconNames, EverySymbolOfTheTableIsInTheInstalledFont) {
    const std::filesystem::path css = "/usr/share/fonts-materialdesignicons-webfont/css/materialdesignicons.css";
    // Without the font package there is nothing to compare with, so the test is skipped rather
    // than failed.
    if (!std::filesystem::exists(css)) GTEST_SKIP() << "icon font package not installed";
    std::ifstream in(css);
    std::stringstream text;
    text << in.rdbuf();
    const auto map = parseIconCodepoints(text.str());
    for (const auto& [symbol, name] : iconTable()) {
        SCOPED_TRACE(std::string(symbol));
        // A name misspelt in the table fails here, with its symbol given by the trace.
        EXPECT_TRUE(map.contains(name)) << name;
    }
}

// A symbol the rules hand to a screen but the table lacks is drawn as nothing, or as a box when
// a screen puts it in a text: every one of them has its icon.
TEST(IconNames, EverySymbolTheRulesNameIsInTheTable) {
    // Gathered from the functions that supply the rows and categories, so a symbol newly added
    // there is checked without changing this test.
    std::vector<std::string> symbols{std::string(kDensitySymbol)};
    for (const auto& row : worldInfoRows(WorldData{}))
        if (!row.symbol.empty()) symbols.push_back(row.symbol);
    for (const bool traveller : {false, true})
        for (const auto& row : toolRows(traveller)) symbols.push_back(row.symbol);
    for (const FactionCategory category : allFactionCategories()) symbols.emplace_back(symbol(category));
    for (const auto& row : factionFooterRows()) symbols.push_back(row.symbol);
    for (const packages::Background background : packages::allBackgrounds())
        symbols.emplace_back(packages::caseName(background));
    // For backgrounds and careers the case name itself serves as the symbol.
    for (const packages::Career career : packages::allCareers()) symbols.emplace_back(packages::caseName(career));
    for (const std::string& symbol : symbols) {
        SCOPED_TRACE(symbol);
        EXPECT_TRUE(iconNameForSymbol(symbol).has_value());
    }
}

}  // namespace
}  // namespace orv
