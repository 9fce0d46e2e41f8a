#pragma once
// Rounding of derived real values to whole numbers without undefined behaviour.

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace orv {

// Nearest integer, halves away from zero; NaN gives 0 and values beyond int64 saturate.
inline std::int64_t roundToInt64(double value) {
    if (std::isnan(value))
        return 0;
    double r = std::round(value);
    // 2^63 is exactly representable; anything at or above it does not fit.
    if (r >= 9223372036854775808.0)
        return std::numeric_limits<std::int64_t>::max();
    if (r < -9223372036854775808.0)
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(r);
}

// Nearest integer, halves away from zero; none for NaN, infinities and values beyond int64. For
// money, which is refused rather than saturated.
inline std::optional<std::int64_t> checkedRoundToInt64(double value) {
    const double r = std::round(value);
    if (!std::isfinite(r) || r >= 9223372036854775808.0 || r < -9223372036854775808.0)
        return std::nullopt;
    return static_cast<std::int64_t>(r);
}

// The whole part, toward zero; NaN gives 0 and values beyond int64 saturate.
inline std::int64_t truncateToInt64(double value) {
    if (std::isnan(value))
        return 0;
    const double t = std::trunc(value);
    if (t >= 9223372036854775808.0)
        return std::numeric_limits<std::int64_t>::max();
    if (t < -9223372036854775808.0)
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(t);
}

}  // namespace orv
