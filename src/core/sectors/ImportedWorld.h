#pragma once
// One sector row turned into a hex with its star system and exactly one main world, the unit
// both sector imports (SEC files and the web service) merge into a universe.

#include "core/model/GalacticCoordinates.h"
#include "core/model/HexData.h"
#include "core/sectors/AllegianceNames.h"
#include "core/sectors/SectorRow.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orv::TravellerMapImporter {

struct ImportedWorld {
    GalacticCoordinates coordinates;  // equal to hexData.coordinates
    HexData hexData;                  // the main world is the first world of the first star
    std::string allegiance;           // the row's allegiance code as read, possibly empty

    friend bool operator==(const ImportedWorld&, const ImportedWorld&) = default;
};

// The world of one row in sector (sectorX, sectorY), or none when the row's hex is not four
// characters of two whole numbers or its UWP is shorter than seven characters. Every other
// field takes a default when missing. Star masses and companion orbits come from RandomSource;
// `names` gives the allegiance's display name in the hex notes.
std::optional<ImportedWorld> importedWorld(const SectorRow& row, std::int64_t sectorX, std::int64_t sectorY,
                                           const AllegianceDictionary& names);

// The worlds of a SEC or tab-delimited text in row order (no allegiance names); rows that give
// none are dropped.
std::vector<ImportedWorld> parseSectorWorlds(std::string_view text, std::int64_t sectorX,
                                             std::int64_t sectorY);

}  // namespace orv::TravellerMapImporter
