#pragma once
// A whole sector file read into worlds, with what the import screen tells about the reading:
// how many worlds had unknown values, which lines were refused for a hex outside the sector,
// and whether the file was in a column layout this version does not read.

#include "core/sectors/ImportedWorld.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace orv::TravellerMapImporter {

struct SectorFileWorlds {
    std::vector<ImportedWorld> worlds;         // in row order
    std::int64_t withUnknownValues = 0;        // worlds whose row wrote some value as unknown
    std::vector<std::size_t> hexOutsideLines;  // lines whose hex reads but lies outside 0101-3240
    bool otherLayout = false;                  // the text's columns are another layout: nothing read
};

// The rows of the text (tab-delimited or SEC columns) as worlds of sector (sectorX, sectorY),
// with an empty allegiance-name dictionary; rows that give no world are dropped.
SectorFileWorlds readSectorWorlds(std::string_view text, std::int64_t sectorX, std::int64_t sectorY);

}  // namespace orv::TravellerMapImporter
