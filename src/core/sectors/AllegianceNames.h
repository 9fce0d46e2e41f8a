#pragma once
// Display names of allegiance codes: the import's dictionary first, then a fixed table.

#include <map>
#include <string>
#include <string_view>

namespace orv::TravellerMapImporter {

// Allegiance code to display name, as the web service lists them; empty for SEC files.
using AllegianceNames = std::map<std::string, std::string, std::less<>>;

// The fixed table of 31 codes (case-sensitive) used where the dictionary names no code.
const AllegianceNames& fallbackAllegianceNames();

// The dictionary's non-empty name, else the table's name, else (for a code of three or more
// characters) the table's name of its first two characters, else the code itself;
// "Unknown Allegiance" for an empty code.
std::string allegianceName(std::string_view code, const AllegianceNames& names);

}  // namespace orv::TravellerMapImporter
