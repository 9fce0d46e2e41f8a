#pragma once
// The four-character hex numbers of the service's texts ("0140": column 01, row 40).

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

namespace orv::TravellerMapImporter {

// (column, row) when the text has exactly four characters whose two halves each read as a
// whole number (an optional "+" or "-", then ASCII digits); no range test.
std::optional<std::pair<std::int64_t, std::int64_t>> parseHexPosition(std::string_view text);

}  // namespace orv::TravellerMapImporter
