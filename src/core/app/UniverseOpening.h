#pragma once
// What the detail area says while a universe file is being read.

#include <string>
#include <string_view>

namespace orv {

// "Opening “Spinward Marches”…"
std::string openingUniverseText(std::string_view name);

}  // namespace orv
