#pragma once
// What the detail area says while a universe file is being read, and what the progress dialog
// says while an action waits for a universe's write.

#include <string>
#include <string_view>

namespace orv {

// "Opening “Spinward Marches”…"; "Opening universe…" for an empty name: at start-up, before
// the universe list is read, the name may not be known yet.
std::string openingUniverseText(std::string_view name);
// "Saving “Spinward Marches”…"
std::string savingUniverseText(std::string_view name);

}  // namespace orv
