#pragma once
// The notes list's sort key; the direction is a flag beside it. Never stored.

#include <cstdint>

namespace orv {

enum class NoteSortOrder : std::uint8_t { byNumber, byDate };

}  // namespace orv
