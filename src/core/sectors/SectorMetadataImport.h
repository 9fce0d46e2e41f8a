#pragma once
// Turns a sector's metadata into the universe's own map objects for one imported sector: trade
// routes (which the merge makes rutters), free labels and subsector-name labels.

#include "core/model/GalacticCoordinates.h"
#include "core/regions/StarmapLabel.h"
#include "core/sectors/SectorMetadata.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orv::TravellerMapImporter {

inline constexpr std::string_view kSubsectorNameCategory = "Subsector Name";
inline constexpr std::string_view kSectorNameCategory = "Sector Name";

struct ImportedRoute {
    GalacticCoordinates start;  // each end normalised into its own sector
    GalacticCoordinates end;
    std::string allegiance;
    bool mainTradeRoute = false;  // the route's width is given and above 1
    friend bool operator==(const ImportedRoute&, const ImportedRoute&) = default;
};

// The sector (sectorX, sectorY) is in the universe's numbering. Routes whose ends do not read
// as hex numbers are left out; the others keep the metadata's order.
std::vector<ImportedRoute> importedRoutes(const SectorMetadata& metadata, std::int64_t sectorX,
                                          std::int64_t sectorY);
// Free labels (empty category) with text and a readable hex, placed in the imported sector.
std::vector<StarmapLabel> importedLabels(const SectorMetadata& metadata, std::int64_t sectorX,
                                         std::int64_t sectorY);
// One "Subsector Name" label near the middle of each named subsector A to P.
std::vector<StarmapLabel> subsectorNameLabels(const SectorMetadata& metadata, std::int64_t sectorX,
                                              std::int64_t sectorY);

}  // namespace orv::TravellerMapImporter
