#include "core/sectors/HexPosition.h"

#include "core/util/WholeNumber.h"

namespace orv::TravellerMapImporter {

std::optional<std::pair<std::int64_t, std::int64_t>> parseHexPosition(std::string_view text) {
    // Four bytes that are all ASCII are four characters; anything else fails a half below.
    if (text.size() != 4)
        return std::nullopt;
    const auto column = parseWholeNumber(text.substr(0, 2));
    const auto row = parseWholeNumber(text.substr(2, 2));
    if (!column || !row)
        return std::nullopt;
    return std::pair{*column, *row};
}

}  // namespace orv::TravellerMapImporter
