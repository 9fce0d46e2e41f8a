#pragma once
// The last step of an import from the Traveller Map service: writes what the requests brought
// into the universe, inside one edit that is announced once and saved once. World rows become
// hexes unless their hex is taken, routes become rutters, borders reshape the regions of their
// name, labels are added, the sector gets its record, and factions are found or created on the
// way. Repeating an import adds nothing twice. Main thread only.

#include "core/factions/FactionColor.h"
#include "core/model/GalacticCoordinates.h"
#include "core/sectors/ImportFactionResolver.h"
#include "core/sectors/RegionMergePlan.h"
#include "core/sectors/TravellerMapImportForm.h"
#include "core/sectors/TravellerMapImportJob.h"
#include "core/universe/SaveWatch.h"
#include "core/util/HashCombine.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

class VelmariUniverse;

namespace TravellerMapImporter {

// The outlines planned for an import's regions and the universe's regions they were planned
// from. Made off the main thread from a copy; the merge uses it only while those regions are
// unchanged, and plans again itself otherwise.
struct RegionPlan {
    std::vector<Region> input;
    std::vector<NameOutlines> names;
    bool cancelled = false;  // stopped early: not to be used
};
RegionPlan planRegions(const std::vector<ImportedRegion>& imported,
                       const std::vector<Region>& universeRegions, const CancelToken& cancel = {});

// A label for the duplicate test: its text and the hex it is centred on.
struct LabelKey {
    std::string text;
    GalacticCoordinates position;
    friend bool operator==(const LabelKey&, const LabelKey&) = default;
};

// "1 world", "0 worlds", "2 routes".
std::string countText(std::int64_t count, std::string_view noun);

struct MergeResult {
    std::string line;                      // "12 worlds (3 existing skipped), 5 routes, …."
    std::optional<std::string> saveError;  // the save's sentence when the file could not be written
    std::optional<SaveWatch> landing;      // the save's write while it is still to land on a worker
};

class TravellerMapMerge {
public:
    TravellerMapMerge(VelmariUniverse& universe, const AllegianceDictionary& allegiances,
                      const MergeOptions& options);

    std::string mergeWorlds(const std::vector<ImportedWorld>& worlds);
    std::string mergeRoutes(const std::vector<ImportedRoute>& routes);
    // `plan`, when given and still valid, saves outlining the regions again. The regions of a
    // name make way for the outlines of that name, except those too large to join, which stay
    // and are counted: "2 regions (1 too large to join, kept as it was)".
    std::string mergeRegions(const std::vector<ImportedRegion>& regions, const RegionPlan* plan = nullptr);
    std::string mergeLabels(const std::vector<StarmapLabel>& labels);
    std::optional<FactionColor> factionColor(const Uuid& factionID) const;

    std::int64_t createdFactions() const { return resolver_.createdCount(); }

private:
    VelmariUniverse& universe_;
    ImportFactionResolver resolver_;
    MergeOptions options_;
};

// The whole merge: the kinds the options switch on, the sector record when the payload names
// the sector, then one save. The result line is made whether or not the save succeeded.
MergeResult mergeImport(VelmariUniverse& universe, const ImportPayload& payload, const MergeOptions& options,
                        const RegionPlan* plan = nullptr);

}  // namespace TravellerMapImporter
}  // namespace orv

template <>
struct std::hash<orv::TravellerMapImporter::LabelKey> {
    std::size_t operator()(const orv::TravellerMapImporter::LabelKey& key) const noexcept {
        std::size_t seed = 0;
        orv::hashField(seed, key.text);
        orv::hashField(seed, key.position.sectorX);
        orv::hashField(seed, key.position.sectorY);
        orv::hashField(seed, key.position.column);
        orv::hashField(seed, key.position.row);
        return seed;
    }
};
