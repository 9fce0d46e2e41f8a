#include "core/sectors/SecExport.h"

#include "core/sectors/SecWriter.h"
#include "core/universe/VelmariUniverse.h"

#include <optional>
#include <vector>

namespace orv {

SecExportJob secExportJob(const VelmariUniverse& universe, std::size_t selectedSectorIndex) {
    const std::vector<SectorInfo>& sectors = universe.sectors();
    std::optional<SectorInfo> record;
    std::vector<const HexData*> hexes;
    if (selectedSectorIndex < sectors.size()) record = sectors[selectedSectorIndex];
    for (const HexData& hex : universe.data()) {
        if (!record || (hex.coordinates.sectorX == record->sectorX && hex.coordinates.sectorY == record->sectorY))
            hexes.push_back(&hex);
    }
    SecExportJob job;
    job.text = secExportSelection(std::move(hexes), record, universe.regions());
    if (record)
        job.proposedFileName = (record->abbreviation.empty() ? record->name : record->abbreviation) + ".sec";
    else
        job.proposedFileName = "sector.sec";
    return job;
}

}  // namespace orv
