#pragma once
// How universe and race names compare: the file-browser order of the universe list and the
// case-insensitive match of custom races.

#include <string>
#include <string_view>

namespace orv {

// "Alpha 9" before "Alpha 10"; letter case ignored.
bool fileBrowserNameLess(std::string_view a, std::string_view b);
bool sameNameIgnoringCase(std::string_view a, std::string_view b);
// Upper case by the Unicode default rules, the same in every locale.
std::string plainUppercased(std::string_view text);

}  // namespace orv
