#pragma once
// Turns a three-way comparison result (negative, zero, positive) into a weak ordering.

#include <compare>

namespace orv {

inline std::weak_ordering weakOrderingOf(int comparison) {
    if (comparison < 0)
        return std::weak_ordering::less;
    if (comparison > 0)
        return std::weak_ordering::greater;
    return std::weak_ordering::equivalent;
}

}  // namespace orv
