/*
 * Builds the faction menu and chips of the world editor and edits the faction ids a world stores.
 * Menu and chips are built anew from the universe on each call, while the two edits touch only the
 * world's id list.
 */
#include "core/systems/editing/WorldFactionsMenu.h"

#include "core/model/WorldData.h"
#include "core/universe/VelmariUniverse.h"
#include "core/util/TextServices.h"

#include <algorithm>
#include <utility>

namespace orv {

std::vector<FactionMenuEntry> factionMenu(const VelmariUniverse& universe) {
    // The lower-cased name travels beside its entry as the sort key, so it is made once per
    // faction and not at every comparison.
    std::vector<std::pair<std::string, FactionMenuEntry>> keyed;
    for (const Faction& faction : universe.factions())
        keyed.push_back({TextServices::lowercased(faction.name),
                         {faction.id, faction.name + " (" + faction.short_ + ")"}});
    // Stable, so factions whose lower-cased names are equal keep the universe's order.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<FactionMenuEntry> entries;
    for (auto& [key, entry] : keyed)
        entries.push_back(std::move(entry));
    return entries;
}

std::vector<FactionBadge> worldFactionChips(const VelmariUniverse& universe, const WorldData& world) {
    return factionBadges(universe.factionsOfWorld(world));
}

void addFactionToWorld(WorldData& world, const Uuid& factionId) {
    if (std::find(world.factionIDs.begin(), world.factionIDs.end(), factionId) == world.factionIDs.end())
        world.factionIDs.push_back(factionId);
}

void clearWorldFactions(WorldData& world) {
    world.factionIDs.clear();
}

}  // namespace orv
