#pragma once
// The world editor's factions row: the menu that adds one of the universe's factions to the
// world, the button that clears them, and the chips of the factions the world names.

#include "core/systems/RutterDestinations.h"
#include "core/util/Uuid.h"

#include <string>
#include <vector>

namespace orv {

class VelmariUniverse;
struct WorldData;

struct FactionMenuEntry {
    Uuid id;
    std::string title;  // "Imperium (Im)"
    friend bool operator==(const FactionMenuEntry&, const FactionMenuEntry&) = default;
};

// Every faction of the universe by lower-cased name.
std::vector<FactionMenuEntry> factionMenu(const VelmariUniverse& universe);
// The world's factions in its own order; ids of deleted factions show nothing (and stay stored).
std::vector<FactionBadge> worldFactionChips(const VelmariUniverse& universe, const WorldData& world);

// Appends the id unless the world names it already.
void addFactionToWorld(WorldData& world, const Uuid& factionId);
void clearWorldFactions(WorldData& world);

}  // namespace orv
