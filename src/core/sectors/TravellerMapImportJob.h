#pragma once
// The request phase of an import from the Traveller Map service: asks for the sector's place,
// its allegiance names, its worlds and its metadata, one after the other, and turns the answers
// into plain values for the merge. Blocking; runs off the main thread and touches no universe.

#include "core/model/SectorInfo.h"
#include "core/regions/StarmapLabel.h"
#include "core/sectors/AllegianceNames.h"
#include "core/sectors/BorderRegions.h"
#include "core/sectors/ImportError.h"
#include "core/sectors/ImportedWorld.h"
#include "core/sectors/SectorMetadataImport.h"
#include "core/sectors/TravellerMapImportForm.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace orv::TravellerMapImporter {

class TravellerMapClient;

// Everything one import hands the merge.
struct ImportPayload {
    std::int64_t sectorX = 0;  // in the universe's numbering
    std::int64_t sectorY = 0;
    AllegianceDictionary allegiances;
    std::vector<ImportedWorld> worlds;
    std::vector<ImportedRoute> routes;
    std::vector<StarmapLabel> labels;
    std::vector<ImportedRegion> regions;
    std::optional<SectorInfo> sector;  // the sector's name and abbreviation, when the metadata came
};

// The label that names an imported sector, at column 16, row 1.
StarmapLabel sectorNameLabel(const std::string& name, std::int64_t sectorX, std::int64_t sectorY);

struct ImportJobHooks {
    // Called before each request with its step, its number from 1 and the number of requests.
    std::function<void(ImportStep, std::size_t, std::size_t)> requestStarting;
    // Asked after each request; true stops the job before the next one.
    std::function<bool()> cancelled;
};

// The payload, the error that stopped the import, or nullopt when it was cancelled.
std::optional<ImportResult<ImportPayload>> runImportRequests(const TravellerMapClient& client,
                                                             const ImportRequest& request,
                                                             const ImportJobHooks& hooks = {});

}  // namespace orv::TravellerMapImporter
