#pragma once
// One system line of a sector file as the readers give it: field name to field text.

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace orv {

// Looked up with string views as well as strings.
using SectorRow = std::map<std::string, std::string, std::less<>>;
using SectorRows = std::vector<SectorRow>;

}  // namespace orv
