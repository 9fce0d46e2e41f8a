#pragma once
// During one import, tells which faction stands for an allegiance code or a race: reuses the
// universe's own (by short name, by race name), or creates one on first use and remembers it.

#include "core/factions/Faction.h"
#include "core/model/GalacticCoordinates.h"
#include "core/model/Race.h"
#include "core/sectors/AllegianceNames.h"
#include "core/util/Uuid.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace orv {

class VelmariUniverse;

// One per import, on the main thread. New factions are appended to the universe's factions
// inside the import's edit scope, which saves them with the rest; their colours follow the
// palette from the universe's faction count.
class ImportFactionResolver {
public:
    ImportFactionResolver(VelmariUniverse& universe, TravellerMapImporter::AllegianceDictionary allegiances);

    // None for an empty code; else the faction whose short name is the code, created when missing
    // (political, named after the code's display name). `homeworld` is used only when creating.
    std::optional<Uuid> factionForAllegiance(std::string_view code, const GalacticCoordinates& homeworld);
    // The race faction named after the race's display name, created when missing.
    Uuid factionForRace(const Race& race, const GalacticCoordinates& homeworld);
    // The catch-all faction of routes without an allegiance ("Trade Routes", short "TR").
    Uuid tradeRoutesFaction();

    // Factions created by this resolver.
    std::int64_t createdCount() const { return createdCount_; }

private:
    Faction newFaction(std::string name, std::string shortName, const GalacticCoordinates& homeworld,
                       FactionCategory category, std::string description);
    Uuid append(Faction faction);

    VelmariUniverse& universe_;
    TravellerMapImporter::AllegianceDictionary allegiances_;
    std::map<std::string, Uuid, std::less<>> idByCode_;
    std::map<std::string, Uuid, std::less<>> idByRaceName_;
    std::int64_t colorIndex_ = 0;
    std::optional<Uuid> tradeRoutesID_;
    std::int64_t createdCount_ = 0;
};

}  // namespace orv
