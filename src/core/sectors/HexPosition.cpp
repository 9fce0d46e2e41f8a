#include "core/sectors/HexPosition.h"

namespace orv::TravellerMapImporter {

namespace {

std::optional<std::int64_t> wholeNumber(std::string_view half) {
    bool negative = false;
    if (!half.empty() && (half.front() == '+' || half.front() == '-')) {
        negative = half.front() == '-';
        half.remove_prefix(1);
    }
    if (half.empty())
        return std::nullopt;
    std::int64_t value = 0;
    for (const char c : half) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

}  // namespace

std::optional<std::pair<std::int64_t, std::int64_t>> parseHexPosition(std::string_view text) {
    // Four bytes that are all ASCII are four characters; anything else fails a half below.
    if (text.size() != 4)
        return std::nullopt;
    const auto column = wholeNumber(text.substr(0, 2));
    const auto row = wholeNumber(text.substr(2, 2));
    if (!column || !row)
        return std::nullopt;
    return std::pair{*column, *row};
}

}  // namespace orv::TravellerMapImporter
