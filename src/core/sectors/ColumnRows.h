#pragma once
// The column-layout sector listing (classic SEC files and this application's export), read by
// content: the hex is the four-digit run at the hex's place (else the first run after which the
// line reads as a system), the other fields are blank-separated tokens.

#include "core/sectors/ColumnLayout.h"
#include "core/sectors/SectorRow.h"

#include <cstddef>
#include <string_view>

namespace orv::TravellerMapImporter {

// The nine field names of every row this reader gives.
inline constexpr std::string_view kColumnRowFields[] = {"Name", "Hex", "UWP",        "Bases", "Remarks",
                                                        "Zone", "PBG", "Allegiance", "Stars"};

// The row of one system line, or an empty row when the line is no system line ("#" and "$"
// lines, lines without a hex, a UWP of seven ASCII characters or a PBG). The four-digit run at
// `hexColumn` is the hex when the line reads as a system from there, so a name holding four
// digits keeps them; otherwise the first run that does. A line laid out at the hex's place
// whose allegiance columns are blank has no allegiance, and its stars stay stars.
SectorRow parseColumnRow(std::string_view line, std::size_t hexColumn = kSecHexColumn);

// The rows of every system line in order, the hex's place taken from the text's layout. Never
// fails: nothing usable gives no rows.
SectorRows parseColumnRows(std::string_view text);
// The same rows with their line numbers, the hex's place given.
NumberedRows readColumnRows(std::string_view text, std::size_t hexColumn = kSecHexColumn);

// A token of two or more base letters (C D E K M N R S T V W): how the export writes a world
// with several bases, read as its bases field.
bool isBaseLettersToken(std::string_view token);

// A PBG as files write it: three characters, each a digit, an upper-case letter (a digit of 10
// or more) or "?" (unknown).
bool isPBGToken(std::string_view token);

}  // namespace orv::TravellerMapImporter
