#pragma once
// The column-layout sector listing (classic SEC files and this application's export), read by
// content: the hex is the first four-digit run, the other fields are blank-separated tokens.

#include "core/sectors/SectorRow.h"

#include <string_view>

namespace orv::TravellerMapImporter {

// The nine field names of every row this reader gives.
inline constexpr std::string_view kColumnRowFields[] = {"Name", "Hex", "UWP",        "Bases", "Remarks",
                                                        "Zone", "PBG", "Allegiance", "Stars"};

// The row of one system line, or an empty row when the line is no system line ("#" and "$"
// lines, lines without a hex, a UWP of seven ASCII characters or a three-digit PBG).
SectorRow parseColumnRow(std::string_view line);

// The rows of every system line in order. Never fails: nothing usable gives no rows.
SectorRows parseColumnRows(std::string_view text);

// A token of two or more base letters (C D E K M N R S T V W): how the export writes a world
// with several bases, read as its bases field.
bool isBaseLettersToken(std::string_view token);

}  // namespace orv::TravellerMapImporter
