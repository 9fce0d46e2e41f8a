#include "core/util/WholeNumber.h"

namespace orv {

namespace {

// The digit's value, or `base` or more for a character that is no digit.
int digitValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 10;
    return 36;
}

}  // namespace

std::optional<std::int64_t> parseWholeNumber(std::string_view text, int base) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return std::nullopt;
    // Accumulated negatively, so the most negative 64-bit number reads too.
    std::int64_t value = 0;
    for (char c : text) {
        const int digit = digitValue(c);
        if (digit >= base)
            return std::nullopt;
        if (__builtin_mul_overflow(value, base, &value) || __builtin_sub_overflow(value, digit, &value))
            return std::nullopt;
    }
    if (!negative) {
        if (value == INT64_MIN)
            return std::nullopt;
        value = -value;
    }
    return value;
}

}  // namespace orv
