/*
 * Assembles the whole reference page as plain data: sections hold groups, and groups hold typed
 * blocks of text. Fixed wording sits in the constant tables below, while code meanings come from
 * the model's description functions, so they are not repeated here. uwpReferencePage appends
 * everything in display order, and its argument affects only the tech level rows. The accessors
 * expose the same tables that the page is built from, so a change to a table reaches both.
 */
#include "core/systems/UWPReferencePage.h"

#include "core/model/ExtendedHex.h"
#include "core/model/Starport.h"
#include "core/model/TechnologyLevel.h"
#include "core/model/TradeClass.h"
#include "core/model/UWPReference.h"
#include "core/util/TextServices.h"

#include <functional>

namespace orv {

namespace {

using Kind = ReferenceBlock::Kind;

// The entries follow the order of the abbreviations in the page's legendLine; change the two
// together. The views point at string literals, so the copies in page.legend stay valid for the
// whole run.
constexpr std::array<ReferencePair, 12> kLegend{{
    {"Stp", "Starport"},
    {"Siz", "Size"},
    {"Atm", "Atmosphere"},
    {"Hyd", "Hydrographics"},
    {"Pop", "Population"},
    {"Gov", "Government"},
    {"Law", "Law Level"},
    {"TL", "Tech Level"},
    {"B", "Bases"},
    {"PBG", "Population multiplier \u00b7 planetoid Belts \u00b7 Gas giants"},
    {"Day\\Year", "Rotation period \u00b7 orbital period"},
    {"[TC]", "Trade classifications"},
}};

// Weekly and daily counts are separate entries, not derived from each other: 1000 a week stands
// beside 100 a day, not 143. The first column is text because it carries the sign.
constexpr std::array<ShipTraffic, 9> kShipTraffic{{
    {"+5", "Very Important", 1000, 100},
    {"+4", "Important", 100, 20},
    {"+3", "Ordinary", 30, 5},
    {"+2", "Ordinary", 20, 3},
    {"+1", "Ordinary", 10, 2},
    {"0", "Unimportant", 2, 1},
    {"-1", "Unimportant", 1, 1},
    {"-2", "Very Unimportant", 0, 0},
    {"-3", "Very Unimportant", 0, 0},
}};

// A world with starport A, Tech Level 12, the Agricultural class, population 7 and both bases
// gains 1 four times, which is the "+4" row of kShipTraffic. These are texts for the reader;
// nothing here computes the value.
constexpr std::array<std::string_view, 7> kImportanceModifiers{
    "+1 if the starport is A or B",
    "\u22121 if the starport is D, E, or X",
    "+1 if Tech Level is 10+; +1 more if 16+",
    "\u22121 if Tech Level is 8 or less",
    "+1 for each of Agricultural, Rich, Industrial, High Population",
    "\u22121 if population is 6 or less",
    "+1 if both a naval and a scout base are present",
};

// The order matches the letters RLI+E in the group's title. By the Labor note, a population digit
// of 8 means Labor 7.
constexpr std::array<ReferencePair, 4> kEconomicFields{{
    {"Resources",
     "Raw materials, plus asteroid belts and gas giants at TL 8+. Resources range from 2 (very scarce) to J "
     "(extremely abundant)."},
    {"Labor", "The available workforce \u2014 the population digit minus one."},
    {"Infrastructure",
     "How developed the world's facilities are, from 0 (none) to J (comprehensive), scaled by Importance."},
    {"Efficiency",
     "An economic multiplier from \u22125 (badly run) to +5 (highly efficient); always shown with its sign."},
}};

// The order matches the letters HASS in the group's title.
constexpr std::array<ReferencePair, 4> kCulturalFields{{
    {"Heterogeneity", "How uniform the culture is, from 1 (monolithic) to G (fragmented)."},
    {"Acceptance",
     "How welcoming the population is towards outsiders. Ranges from 1 (extremely xenophobic) to F "
     "(extremely "
     "xenophilic)."},
    {"Strangeness",
     "How alien the culture feels to a visitor. Ranges from 1 (very typical) to A (incomprehensible)."},
    {"Symbols",
     "How abstract and sophisticated the culture's symbols and rituals are. Ranges from 0 (extremely "
     "concrete) to L "
     "(incomprehensibly abstract)."},
}};

// Each entry becomes a paragraph of its own. Neighbouring literals without a comma join into one
// entry, so a lost comma would merge two paragraphs and leave the last of the three empty.
constexpr std::array<std::string_view, 3> kResourceUnits{
    "Resource Unit (RU) is a highly abstract measurement of the economic capabilities (production) of a "
    "world.",
    "The calculation of the RU involves access to natural resources, labor, infrastructure, and a complex "
    "analysis "
    "of cultural factors. It also approximately measures the world's budget.",
    "The zero point of the scale represents a self sufficient economy, negative values represent a dependent "
    "or "
    "contracting economy, and positive values show an economy with growth or a consistent surplus.",
};

// Case matters in these codes: "c" is a Baronet and "C" a Baron, and the same letter pairs occur
// for e and f. A lookup that ignores case would mix up ranks.
constexpr std::array<ReferencePair, 10> kNobilityRanks{{
    {"B", "Knight"},
    {"c", "Baronet"},
    {"C", "Baron"},
    {"D", "Marquis"},
    {"e", "Viscount"},
    {"E", "Count"},
    {"f", "Duke"},
    {"F", "Subsector Duke"},
    {"G", "Archduke"},
    {"H", "Emperor"},
}};

constexpr std::string_view kPopulationText =
    "The population digit is an exponent of 10 (Pop A = 10^10). To get the population, multiply the "
    "population "
    "digit by population multiplier. For example Capital (A586A98-F 605) has a population of 6 x 10^10 = "
    "60B.";
constexpr std::string_view kBasesText =
    "A world may carry several bases; the Second Survey prints the codes in alphabetical order.";
constexpr std::string_view kImportanceText =
    "A signed value summarising how important a world is to its neighbours. It starts at zero and is "
    "adjusted by:";
constexpr std::string_view kTrafficHeading = "Expected Ship Traffic (weekly / daily)";
constexpr std::string_view kEHexText =
    "To avoid potential for confusion, with the digits one (1) and zero (0), the alphabetic letters I and O "
    "are "
    "omitted.";

// Copies the views into owned strings, so an argument made from a temporary needs to live only for
// the call. Parts that a kind does not use stay empty.
ReferenceBlock block(Kind kind, std::string_view a, std::string_view b = {}, std::string_view c = {},
                     std::string_view d = {}) {
    return ReferenceBlock{kind, std::string(a), std::string(b), std::string(c), std::string(d)};
}

// Makes one code row for each value from 0 to `last`, both included: Size with 16 gives 17 rows,
// the last shown as "G". The meaning function is called for every value in that range, so it must
// accept them all.
ReferenceGroup codeGroup(std::string title, std::int64_t last,
                         const std::function<std::string_view(std::int64_t)>& meaning) {
    ReferenceGroup group{std::move(title), {}};
    for (std::int64_t code = 0; code <= last; ++code)
        group.blocks.push_back(block(Kind::code, eHexDigit(code), meaning(code)));
    return group;
}

}  // namespace

std::size_t ReferenceGroup::rowCount() const {
    std::size_t count = 0;
    // Paragraphs, headings, bullets and fields are not rows: Population has 17 blocks but counts
    // 16, and Economic counts 0. A new row-like kind has to be added to this test.
    for (const ReferenceBlock& b : blocks)
        if (b.kind == Kind::code || b.kind == Kind::symbolCode || b.kind == Kind::traffic)
            ++count;
    return count;
}

// Searches the sections in page order and returns the first exact match, so the double space in
// "Importance  {Ix}" counts. The pointer leads into this page and must not be used after the page
// is destroyed or its groups change.
const ReferenceGroup* UWPReferencePage::group(std::string_view title) const {
    for (const ReferenceSection& section : sections)
        for (const ReferenceGroup& g : section.groups)
            if (g.title == title)
                return &g;
    return nullptr;
}

// This span and those below view constant arrays that live as long as the program, so callers may
// keep them.
std::span<const ReferencePair> uwpLegend() {
    return kLegend;
}
std::span<const ShipTraffic> shipTraffic() {
    return kShipTraffic;
}
std::span<const std::string_view> importanceModifiers() {
    return kImportanceModifiers;
}
std::span<const ReferencePair> economicFields() {
    return kEconomicFields;
}
std::span<const ReferencePair> culturalFields() {
    return kCulturalFields;
}
std::span<const std::string_view> resourceUnits() {
    return kResourceUnits;
}
std::span<const ReferencePair> nobilityRanks() {
    return kNobilityRanks;
}

const std::vector<std::pair<std::string, std::string>>& eHexKey() {
    // Built on the first call and kept, so later calls return the same vector.
    static const auto key = [] {
        std::vector<std::pair<std::string, std::string>> rows;
        for (std::int64_t value = 0; value <= 33; ++value)
            rows.emplace_back(eHexDigit(value), std::to_string(value));
        return rows;
    }();
    return key;
}

UWPReferencePage uwpReferencePage(bool travellerTechLevels) {
    UWPReferencePage page;
    page.legendLine = "StpSizAtm.Hyd.PopGovLaw-TL B PBG Day\\Year [TC]";
    page.legend.assign(kLegend.begin(), kLegend.end());

    ReferenceSection codes;
    ReferenceGroup starport{"Starport", {}};
    for (Starport s : kAllStarports)
        starport.blocks.push_back(block(Kind::code, code(s), toString(s)));
    codes.groups.push_back(std::move(starport));
    codes.groups.push_back(codeGroup("Size", 16, sizeDescription));
    codes.groups.push_back(codeGroup("Atmosphere", 15, atmosphereDescription));
    codes.groups.push_back(codeGroup("Hydrographics", 10, hydrographicsDescription));
    ReferenceGroup population = codeGroup("Population", 15, populationWords);
    // codeGroup yields only code rows, so the explanation is put in front of them afterwards.
    population.blocks.insert(population.blocks.begin(), block(Kind::text, kPopulationText));
    codes.groups.push_back(std::move(population));
    codes.groups.push_back(codeGroup("Government", 15, governmentName));
    codes.groups.push_back(codeGroup("Law Level", 18, lawLevelDescription));

    ReferenceGroup techLevel{"Tech Level", {}};
    // The flag picks which scale's levels are listed; rows come in the order levelsOfSystem
    // returns them.
    const auto scale = travellerTechLevels ? TechnologyLevelSystem::traveller : TechnologyLevelSystem::swn;
    for (TechnologyLevel level : levelsOfSystem(scale))
        techLevel.blocks.push_back(block(Kind::code, toString(level), eraName(level)));
    codes.groups.push_back(std::move(techLevel));

    ReferenceGroup bases{"Bases", {block(Kind::text, kBasesText)}};
    for (Base b : kAllBases)
        bases.blocks.push_back(block(Kind::symbolCode, toString(b), displayName(b), mapSymbol(b)));
    codes.groups.push_back(std::move(bases));

    ReferenceGroup trade{"Trade Codes", {}};
    // Walks all classes once per category, so each class lands under its category's subheading in
    // allTradeClasses() order. A class whose category is absent from kAllTradeClassCategories
    // would not appear.
    for (TradeClassCategory c : kAllTradeClassCategories) {
        trade.blocks.push_back(block(Kind::subheading, displayText(c)));
        for (TradeClass t : allTradeClasses())
            if (category(t) == c)
                trade.blocks.push_back(block(Kind::symbolCode, toString(t), longName(t), mapSymbol(t)));
    }
    codes.groups.push_back(std::move(trade));
    page.sections.push_back(std::move(codes));

    ReferenceSection extensions{"Extensions", {}};
    // Push order is display order here: introduction, seven bullets, heading, nine traffic rows.
    // Of these 18 blocks rowCount counts only the last nine.
    ReferenceGroup importance{"Importance  {Ix}", {block(Kind::text, kImportanceText)}};
    for (std::string_view modifier : kImportanceModifiers)
        importance.blocks.push_back(block(Kind::bullet, modifier));
    importance.blocks.push_back(block(Kind::heading, kTrafficHeading));
    // The counts become text here because blocks hold only strings.
    for (const ShipTraffic& row : kShipTraffic)
        importance.blocks.push_back(block(Kind::traffic, row.abbreviation, row.meaning,
                                          TextServices::formatInteger(row.weekly),
                                          TextServices::formatInteger(row.daily)));
    extensions.groups.push_back(std::move(importance));
    ReferenceGroup economic{"Economic  (Ex) \u2192 (RLI+E)", {}};
    for (const auto& [field, note] : kEconomicFields)
        economic.blocks.push_back(block(Kind::field, field, note));
    extensions.groups.push_back(std::move(economic));
    ReferenceGroup cultural{"Cultural  [Cx] \u2192 [HASS]", {}};
    for (const auto& [field, note] : kCulturalFields)
        cultural.blocks.push_back(block(Kind::field, field, note));
    extensions.groups.push_back(std::move(cultural));
    ReferenceGroup nobility{"Nobility", {}};
    for (const auto& [rankCode, rank] : kNobilityRanks)
        nobility.blocks.push_back(block(Kind::code, rankCode, rank));
    extensions.groups.push_back(std::move(nobility));
    ReferenceGroup units{"Resource Units", {}};
    for (std::string_view paragraph : kResourceUnits)
        units.blocks.push_back(block(Kind::text, paragraph));
    extensions.groups.push_back(std::move(units));
    page.sections.push_back(std::move(extensions));

    ReferenceSection eHex{"Extended Hexadecimal Notation", {}};
    ReferenceGroup key{"eHex", {block(Kind::text, kEHexText)}};
    // Reuses the shared key, so this group counts 34 rows and agrees with what eHexKey() gives
    // other callers.
    for (const auto& [digit, value] : eHexKey())
        key.blocks.push_back(block(Kind::code, digit, value));
    eHex.groups.push_back(std::move(key));
    page.sections.push_back(std::move(eHex));
    return page;
}

}  // namespace orv
