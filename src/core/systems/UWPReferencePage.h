#pragma once
// The UWP reference page: the column legend and the collapsible groups of codes and meanings,
// every text and row count decided here; only the tech-level group follows the open universe.

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

struct ReferenceBlock {
    enum class Kind {
        text,        // explanatory paragraph (callout, dimmed)
        subheading,  // category line inside a group (caption, dimmed)
        heading,     // bold callout line
        code,        // code and meaning
        symbolCode,  // code, name and map symbol
        field,       // bold field name over its note
        bullet,      // "•  " and the text
        traffic,     // abbreviation, meaning, weekly and daily counts
    };
    Kind kind = Kind::text;
    std::string first;  // the text, code, field or abbreviation
    std::string second;
    std::string third;
    std::string fourth;
    friend bool operator==(const ReferenceBlock&, const ReferenceBlock&) = default;
};

struct ReferenceGroup {
    std::string title;
    std::vector<ReferenceBlock> blocks;
    // Rows of code, symbol-code or traffic kind.
    std::size_t rowCount() const;
};

struct ReferenceSection {
    std::string header;  // empty for the groups above the headed sections
    std::vector<ReferenceGroup> groups;
};

struct ReferencePair {
    std::string_view first;
    std::string_view second;
};

struct UWPReferencePage {
    std::string legendLine;  // "StpSizAtm.Hyd.PopGovLaw-TL B PBG Day\Year [TC]"
    std::vector<ReferencePair> legend;
    std::vector<ReferenceSection> sections;
    // The group of that title in any section, or null.
    const ReferenceGroup* group(std::string_view title) const;
};

// The page for a universe on the Traveller technology-level scale or on the short one.
UWPReferencePage uwpReferencePage(bool travellerTechLevels);

struct ShipTraffic {
    std::string_view abbreviation;
    std::string_view meaning;
    int weekly = 0;
    int daily = 0;
};

// The page's constant tables.
std::span<const ReferencePair> uwpLegend();
std::span<const ShipTraffic> shipTraffic();
std::span<const std::string_view> importanceModifiers();
std::span<const ReferencePair> economicFields();
std::span<const ReferencePair> culturalFields();
std::span<const std::string_view> resourceUnits();
std::span<const ReferencePair> nobilityRanks();
// "0" to "Z" without I and O, each with its value in decimal.
const std::vector<std::pair<std::string, std::string>>& eHexKey();

}  // namespace orv
