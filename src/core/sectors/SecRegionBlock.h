#pragma once
// The block of comment lines at the end of an exported SEC file that carries the universe's map
// regions as one-line JSON, and reading it back into another sector.

#include "core/regions/Region.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

inline constexpr std::string_view kSecRegionBanner =
    "# [Orvandel region data \u2014 ignored by standard parsers]";
inline constexpr std::string_view kSecRegionSectorPrefix = "# [REGION_SECTOR] ";
inline constexpr std::string_view kSecRegionPrefix = "# [REGION] ";

// One "# [REGION] " line per region, its record as compact JSON (keys as the record writes
// them); a region that cannot be written as valid UTF-8 JSON gives no line.
std::vector<std::string> secRegionLines(const std::vector<Region>& regions);

// "# [REGION_SECTOR] X Y".
std::string secRegionSectorLine(std::int64_t sectorX, std::int64_t sectorY);

// Every "# [REGION] " line of the text that reads as a region, in line order, moved from the
// sector of the text's first "# [REGION_SECTOR] " line into the target sector (not moved when
// that line is missing or malformed). Lines that do not read are skipped.
std::vector<Region> secImportRegions(std::string_view text, std::int64_t targetX, std::int64_t targetY);

}  // namespace orv
