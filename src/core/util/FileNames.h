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

}  // namespace orv
