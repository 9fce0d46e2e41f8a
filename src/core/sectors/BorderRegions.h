#pragma once
// The service's borders (paths of hexes along the inside of a polity's border in one sector)
// as regions outlined through hex corners, each with the cells it covers.

#include "core/model/GalacticCoordinates.h"
#include "core/regions/Region.h"
#include "core/sectors/AllegianceNames.h"
#include "core/sectors/CellOutlines.h"
#include "core/sectors/ImportError.h"
#include "core/sectors/SectorMetadata.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orv::TravellerMapImporter {

struct ImportedRegion {
    std::vector<RegionAnchor> anchors;  // the outline of the part with the longest outline
    std::string name;                   // the border's label, else the allegiance's display name
    std::string allegiance;
    std::optional<GalacticCoordinates> labelCoordinates;
    std::string colorHint;  // the service's colour text, unchanged
    CellSet cells;          // the path's cells and every cell they enclose, all parts
    friend bool operator==(const ImportedRegion&, const ImportedRegion&) = default;
};

// The cells all of an answer's borders may cover together: a sector and the ring around it hold
// 1,428 hexes, so only an answer that is not a sector's description comes near.
inline constexpr std::size_t kMaxImportedRegionCells = 100000;

// One region per usable border of the sector (sectorX, sectorY), in the metadata's order; a
// border with fewer than 3 cells, with a hex outside the sector and the ring of hexes around it
// (columns 0 to 33, rows 0 to 41), or with no outline of more than 2 anchors is left out.
// Borders whose cells together pass kMaxImportedRegionCells are badResponse.
ImportResult<std::vector<ImportedRegion>> importedRegions(const SectorMetadata& metadata,
                                                          std::int64_t sectorX, std::int64_t sectorY,
                                                          const AllegianceDictionary& allegiances);

}  // namespace orv::TravellerMapImporter
