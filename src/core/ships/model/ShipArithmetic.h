#pragma once
// Conversions and sums the ship statistics share, none with undefined behaviour whatever a file
// holds. For the sources of this layer only.

#include "core/model/RoundToInt64.h"
#include "core/util/CheckedMath.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace orv {

// Rounded toward positive or negative infinity to an Int, saturating beyond the 64-bit range.
inline std::int64_t ceilToInt64(double value) {
    return truncateToInt64(std::ceil(value));
}
inline std::int64_t floorToInt64(double value) {
    return truncateToInt64(std::floor(value));
}

inline std::int64_t saturatingSub(std::int64_t a, std::int64_t b) {
    std::int64_t r;
    if (__builtin_sub_overflow(a, b, &r))
        return b < 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    return r;
}

// Counts and tonnages enter every real-valued rule as doubles.
inline double real(std::int64_t value) {
    return static_cast<double>(value);
}

}  // namespace orv
