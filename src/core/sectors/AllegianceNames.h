#pragma once
// Display names of allegiance codes: the service's list as an import fetched it, with a fixed
// table of the common codes behind it.

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace orv::TravellerMapImporter {

// Code to display name, as the allegiances request gives it; passed around, never stored.
using AllegianceDictionary = std::map<std::string, std::string>;

// The 31 codes every import can name without the service's list; codes are case-sensitive.
const std::array<std::pair<std::string_view, std::string_view>, 31>& fallbackAllegianceNames();

// The dictionary's name, else the table's, else the table's name for the first two characters
// of a longer code, else the code itself ("Unknown Allegiance" for an empty code).
std::string allegianceName(std::string_view code, const AllegianceDictionary& dictionary);

// The allegiances answer: a JSON array of objects with "Code" and "Name". Elements with an empty
// code or name are left out, a later code replaces an earlier one; anything that is not such an
// array gives an empty dictionary.
AllegianceDictionary readAllegianceDictionary(std::string_view json);

}  // namespace orv::TravellerMapImporter
