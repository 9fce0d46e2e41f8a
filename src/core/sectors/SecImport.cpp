#include "core/sectors/SecImport.h"

#include "core/sectors/ImportFactionResolver.h"
#include "core/universe/VelmariUniverse.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

namespace orv {

using TravellerMapImporter::ImportedWorld;

namespace {

// The world's hex with its main world (the first world of the first star) in the faction.
HexData hexWithFaction(const ImportedWorld& world, const std::optional<Uuid>& faction) {
    HexData hex = world.hexData;
    if (faction && !hex.starSystem.stars.empty() && !hex.starSystem.stars.front().worlds.empty())
        hex.starSystem.stars.front().worlds.front().factionIDs = {*faction};
    return hex;
}

std::vector<HexData> hexesWithFactions(ImportFactionResolver& resolver, const std::vector<ImportedWorld>& worlds) {
    std::vector<HexData> hexes;
    hexes.reserve(worlds.size());
    for (const ImportedWorld& world : worlds)
        hexes.push_back(hexWithFaction(world, resolver.factionForAllegiance(world.allegiance, world.coordinates)));
    return hexes;
}

}  // namespace

SecMergeCounts mergeSecImport(VelmariUniverse& universe, const std::vector<ImportedWorld>& worlds,
                              const std::vector<Region>& regions, const SectorInfo& sector, bool overwrite) {
    ImportFactionResolver resolver(universe, {});
    std::vector<HexData> hexes = hexesWithFactions(resolver, worlds);

    SecMergeCounts counts;
    universe.editData([&](std::vector<HexData>& data) {
        // The first hex at each place, hexes appended by this import included.
        std::unordered_map<GalacticCoordinates, std::size_t> firstAt;
        firstAt.reserve(data.size() + hexes.size());
        for (std::size_t i = 0; i < data.size(); ++i) firstAt.emplace(data[i].coordinates, i);
        for (HexData& hex : hexes) {
            const auto found = firstAt.find(hex.coordinates);
            if (found == firstAt.end()) {
                firstAt.emplace(hex.coordinates, data.size());
                data.push_back(std::move(hex));
                ++counts.imported;
            } else if (overwrite) {
                data[found->second] = std::move(hex);
                ++counts.imported;
            } else {
                ++counts.skipped;
            }
        }
    });

    universe.editRegions([&](std::vector<Region>& current) {
        for (const Region& region : regions) {
            auto found = std::find_if(current.begin(), current.end(), [&](const Region& r) { return r.id == region.id; });
            if (found == current.end()) {
                current.push_back(region);
                ++counts.regions;
            } else if (overwrite) {
                *found = region;
                ++counts.regions;
            }
        }
    });
    universe.upsertSector(sector);
    return counts;
}

void fillSecUniverse(VelmariUniverse& universe, const std::vector<ImportedWorld>& worlds,
                     const std::vector<Region>& regions, const SectorInfo& sector) {
    ImportFactionResolver resolver(universe, {});
    std::vector<HexData> hexes = hexesWithFactions(resolver, worlds);
    universe.editData([&](std::vector<HexData>& data) {
        data.insert(data.end(), std::make_move_iterator(hexes.begin()), std::make_move_iterator(hexes.end()));
    });
    universe.setRegions(regions);
    universe.upsertSector(sector);
}

std::string countedNoun(std::int64_t count, std::string_view noun) {
    return std::to_string(count) + " " + std::string(noun) + (count == 1 ? "" : "s");
}

std::string secMergeResultText(const SecMergeCounts& counts, std::string_view universeName) {
    std::string text = "Imported " + countedNoun(counts.imported, "world") + " into \"" + std::string(universeName) + "\"";
    if (counts.skipped >= 1) text += " (" + std::to_string(counts.skipped) + " existing skipped)";
    if (counts.regions >= 1) text += ", " + countedNoun(counts.regions, "region");
    return text + ".";
}

std::string secCreatedResultText(std::string_view universeName, std::int64_t worlds, std::int64_t regions) {
    std::string text = "Created universe \"" + std::string(universeName) + "\" with " + countedNoun(worlds, "world");
    if (regions > 0) text += " and " + countedNoun(regions, "region");
    return text + ".";
}

}  // namespace orv
