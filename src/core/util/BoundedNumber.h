#pragma once
// The rule of the steppers and number fields: a stored value outside the range is shown as it
// is; only the user's step or typed entry produces a new value, brought into the range.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orv {

struct BoundedNumber {
    std::int64_t minimum = 0;
    std::int64_t maximum = 0;
    std::int64_t step = 1;

    bool contains(std::int64_t value) const { return value >= minimum && value <= maximum; }
    std::int64_t clamped(std::int64_t value) const;
    // The value after one step up (direction > 0) or down (direction < 0), inside the range.
    std::int64_t stepped(std::int64_t value, int direction) const;
    bool canStep(std::int64_t value, int direction) const;
    // The value the user typed, inside the range; nullopt when the text is not a whole number.
    std::optional<std::int64_t> typed(std::string_view text) const;
};

}  // namespace orv
