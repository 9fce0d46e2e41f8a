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
    bool unknownValues = false;       // the row wrote some UWP or PBG place as unknown

    friend bool operator==(const ImportedWorld&, const ImportedWorld&) = default;
};

// The world of one row in sector (sectorX, sectorY), or none when the row's hex is not four
// characters of two whole numbers inside the sector (0101 to 3240) or its UWP is shorter than
// seven characters. Every other field takes a default when missing. An allegiance of blanks or
// dashes ("--", the format's placeholder) is none. UWP and PBG places written as unknown read
// as 0, and the main world's notes name them; a size that is unknown makes no belt of the main
// world, and unknown digits derive no trade classes. Star masses and companion orbits come from
// RandomSource; `names` gives the allegiance's display name in the hex notes.
std::optional<ImportedWorld> importedWorld(const SectorRow& row, std::int64_t sectorX, std::int64_t sectorY,
                                           const AllegianceDictionary& names);

// Whether a hex position lies inside a sector (columns 1 to 32, rows 1 to 40).
bool isHexInSector(std::int64_t column, std::int64_t row);

// The worlds of a SEC or tab-delimited text in row order (no allegiance names); rows that give
// none are dropped (readSectorWorlds says why).
std::vector<ImportedWorld> parseSectorWorlds(std::string_view text, std::int64_t sectorX,
                                             std::int64_t sectorY);

}  // namespace orv::TravellerMapImporter
