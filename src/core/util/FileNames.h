#pragma once
// File names proposed from the user's or imported text: one plain name that a save panel can
// offer as it is.

#include <cstddef>
#include <string>
#include <string_view>

namespace orv {

// The longest file name most Linux file systems take, in bytes.
inline constexpr std::size_t kMaxFileNameBytes = 255;

// `stem` + `extension` (given with its dot) as one plain file name: "/" and NUL become "-",
// leading dots go (no hidden file), and the stem is cut at a character boundary so the whole
// name fits kMaxFileNameBytes. A stem that comes out empty becomes `fallbackStem`.
std::string plainFileName(std::string_view stem, std::string_view extension, std::string_view fallbackStem);

// Whether a name read from a file may be joined to a folder as one file in it: not empty, "." or
// "..", no "/", "\" or NUL, at most kMaxFileNameBytes, and not one of writeFileAtomically's
// temporary names. Anything else is treated as missing, never used to build a path.
bool isPlainFileName(std::string_view name);

}  // namespace orv
