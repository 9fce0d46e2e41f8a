#pragma once
// The shell's part of the application: the About and referee page windows, the File, Window,
// Help and Referee menus' commands, and the update checker behind "Check for Updates…".

#include <filesystem>
#include <optional>
#include <vector>

namespace orv {

class AppRegistry;

// `pictureFolders` overrides where referee pictures are looked for (tests); by default the
// installed folders and the application-data folder.
void registerShell(AppRegistry& registry,
                   std::optional<std::vector<std::filesystem::path>> pictureFolders = std::nullopt);

}  // namespace orv
