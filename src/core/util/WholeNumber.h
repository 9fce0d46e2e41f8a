#pragma once
// The one reading of a whole number typed or stored as text.

#include <cstdint>
#include <optional>
#include <string_view>

namespace orv {

// An optional "+" or "-", then one or more digits of `base` (2 to 36; ASCII, letters lower case)
// and nothing else; none when the value does not fit in 64 bits.
std::optional<std::int64_t> parseWholeNumber(std::string_view text, int base = 10);

}  // namespace orv
