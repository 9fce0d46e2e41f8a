#pragma once
// The field rules of one sector row: reading a field by its names, and turning the UWP, bases,
// PBG, remarks and zone texts into world values. Each is a pure function.

#include "core/model/Starport.h"
#include "core/model/TechnologyLevel.h"
#include "core/model/TradeClass.h"
#include "core/model/UWP.h"
#include "core/model/WorldTag.h"
#include "core/sectors/SectorRow.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orv::TravellerMapImporter {

// The names a field goes by, in the order they are tried.
using FieldNames = std::span<const std::string_view>;
namespace RowField {
inline constexpr std::string_view hex[] = {"Hex"};
inline constexpr std::string_view name[] = {"Name"};
inline constexpr std::string_view uwp[] = {"UWP"};
inline constexpr std::string_view bases[] = {"Bases", "B"};
inline constexpr std::string_view remarks[] = {"Remarks"};
inline constexpr std::string_view zone[] = {"Zone", "Z"};
inline constexpr std::string_view pbg[] = {"PBG"};
inline constexpr std::string_view allegiance[] = {"Allegiance", "A"};
inline constexpr std::string_view stars[] = {"Stars", "Stellar"};
inline constexpr std::string_view worlds[] = {"Worlds", "W"};
inline constexpr std::string_view importance[] = {"{Ix}", "Ix"};
inline constexpr std::string_view economic[] = {"(Ex)", "Ex"};
inline constexpr std::string_view cultural[] = {"[Cx]", "Cx"};
inline constexpr std::string_view nobility[] = {"Nobility"};
inline constexpr std::string_view resourceUnits[] = {"RU"};
}  // namespace RowField

// The value of the first name whose value is not empty (names matched exactly), else "".
std::string_view rowValue(const SectorRow& row, FieldNames names);

// A UWP of at least seven characters: starport letter (X for any other), six digits (0 for any
// character that is not an ASCII digit or upper-case letter), the tech level from the first
// character after the last "-", the bases and the PBG's population multiplier.
std::optional<UWP> parseUWP(std::string_view uwp, std::string_view bases, std::string_view pbg);
// TL0 to TL22, the value clamped into that range.
TechnologyLevel techLevelFromValue(std::int64_t value);
// Every base letter that occurs; other characters are ignored.
BaseSet parseBases(std::string_view bases);
// The extended-hex digit at that character position; 0 when unreadable or past the end.
std::int64_t pbgDigit(std::string_view pbg, std::size_t position);
// The trade codes among the remark tokens, in token order; "Rs" with more after it is the
// research station.
std::vector<TradeClass> parseTradeClasses(std::string_view remarks);
// "A" and "R" in either case; anything else is no zone.
std::vector<WorldTag> zoneTags(std::string_view zone);

// The remark tokens that are not trade codes, joined by blanks.
std::string unmatchedRemarks(std::string_view remarks);
// The characters of the bases field that are neither base letters nor white space.
std::string otherBases(std::string_view bases);
// The main world's notes: unmatched remarks, "Bases (other): …", then the extension fields
// (importance, economic, cultural, nobility, resource units), one line each when not empty.
std::string worldNotes(std::string_view remarks, std::string_view bases, const SectorRow& row);

}  // namespace orv::TravellerMapImporter
