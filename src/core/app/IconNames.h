#pragma once
// The one table from the symbol names the screens use to the names of the Material Design
// Icons font, and the reader of the font's codepoint list (its stylesheet).

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace orv {

// The icon name for a screen symbol ("hexagon" -> "hexagon-outline"), or nullopt.
std::optional<std::string_view> iconNameForSymbol(std::string_view symbol);
// Every (symbol, icon name) pair of the table.
std::span<const std::pair<std::string_view, std::string_view>> iconTable();

// Reads ".mdi-NAME:before { content: "\F2D8"; }" rules into NAME -> codepoint.
std::map<std::string, char32_t, std::less<>> parseIconCodepoints(std::string_view stylesheet);

}  // namespace orv
