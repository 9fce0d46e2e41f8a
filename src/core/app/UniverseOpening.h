#pragma once
// What the detail area says while a universe file is being read.

#include <string>
#include <string_view>

namespace orv {

// "Opening “Spinward Marches”…"; "Opening universe…" for an empty name: at start-up, before
// the universe list is read, the name may not be known yet.
std::string openingUniverseText(std::string_view name);

}  // namespace orv
