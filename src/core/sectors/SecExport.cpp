/*
 * Gathers the hexes of the selected sector, or every hex when the index matches no record, and has
 * them written as SEC text together with all regions. The record, if there is one, also gives the
 * proposed file name.
 */
#include "core/sectors/SecExport.h"

#include "core/sectors/SecWriter.h"
#include "core/universe/VelmariUniverse.h"
#include "core/util/FileNames.h"

#include <optional>
#include <vector>

namespace orv {

SecExportJob secExportJob(const VelmariUniverse& universe, std::size_t selectedSectorIndex) {
    const std::vector<SectorInfo>& sectors = universe.sectors();
    std::optional<SectorInfo> record;
    // Points into the universe's own hexes, so the universe must not change until the text is
    // built.
    std::vector<const HexData*> hexes;
    if (selectedSectorIndex < sectors.size())
        record = sectors[selectedSectorIndex];
    for (const HexData& hex : universe.data()) {
        if (!record ||
            (hex.coordinates.sectorX == record->sectorX && hex.coordinates.sectorY == record->sectorY))
            hexes.push_back(&hex);
    }
    SecExportJob job;
    job.text = secExportSelection(std::move(hexes), record, universe.regions());
    // The name comes from imported text: one plain file name, whatever it holds.
    const std::string stem =
        record ? (record->abbreviation.empty() ? record->name : record->abbreviation) : "sector";
    job.proposedFileName = plainFileName(stem, ".sec", "sector");
    return job;
}

}  // namespace orv
