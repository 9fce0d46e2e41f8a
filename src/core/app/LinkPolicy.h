#pragma once
// Which addresses the application hands to the system's browser or mail program.

#include <string_view>

namespace orv {

// http and https addresses (scheme compared case-insensitively, something after "//" required).
bool isWebAddress(std::string_view url);

// Links from user or imported text: http, https and mailto only.
bool isOpenableLink(std::string_view url);

}  // namespace orv
