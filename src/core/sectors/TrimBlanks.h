#pragma once
// Removes blanks and tabs (Unicode space separators and U+0009, not line breaks) from both ends
// of a UTF-8 text, the way the import trims subsector names and the typed sector name.

#include <string>
#include <string_view>

namespace orv::TravellerMapImporter {

std::string trimBlanksAndTabs(std::string_view text);

}  // namespace orv::TravellerMapImporter
