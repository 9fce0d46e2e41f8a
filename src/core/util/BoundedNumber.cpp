/*
 * Clamps, steps and parses whole numbers; steps and typed entries both end inside the range, which
 * shrinks to `minimum` when the bounds are reversed.
 */
#include "core/util/BoundedNumber.h"

#include "core/util/CheckedMath.h"

#include <algorithm>
#include <charconv>

namespace orv {

std::int64_t BoundedNumber::clamped(std::int64_t value) const {
    return std::clamp(value, minimum, std::max(minimum, maximum));
}

std::int64_t BoundedNumber::stepped(std::int64_t value, int direction) const {
    if (direction == 0) return clamped(value);
    const std::int64_t delta = direction > 0 ? step : -step;
    // Saturating keeps a step near the 64-bit limits from wrapping to the opposite end of the
    // range.
    return clamped(saturatingAdd(value, delta));
}

bool BoundedNumber::canStep(std::int64_t value, int direction) const {
    if (direction > 0) return value < maximum;
    if (direction < 0) return value > minimum;
    return false;
}

std::optional<std::int64_t> BoundedNumber::typed(std::string_view text) const {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    // `std::from_chars` accepts a minus sign but no plus.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Too many digits for 64 bits is still a number: the sign picks the end of the range.
    if (ec == std::errc::result_out_of_range) {
        return text.front() == '-' ? minimum : std::max(minimum, maximum);
    }
    // Parsing stops at the first foreign character, so "12a" is refused, not read as 12.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return clamped(value);
}

}  // namespace orv
