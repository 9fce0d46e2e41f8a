#pragma once
// What the detail area says while a universe file is being read, and what the progress dialog
// says while an action waits for a universe's write.

#include <string>
#include <string_view>
#include <vector>

namespace orv {

// "Opening “Spinward Marches”…"; "Opening universe…" for an empty name: at start-up, before
// the universe list is read, the name may not be known yet.
std::string openingUniverseText(std::string_view name);
// What a wait for the writes of several stores says: "Saving “Spinward Marches”…", "Saving
// “Spinward Marches” and “Campaigns”…", "Saving “A”, “B” and 3 more…"; "Saving…" for none.
std::string savingText(const std::vector<std::string>& names);

}  // namespace orv
