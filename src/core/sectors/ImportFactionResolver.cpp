/*
 * Maps allegiance codes and races to faction ids during an import, creating the factions the
 * universe lacks. The constructor indexes the existing factions by short name and, for race
 * factions, by name; lookups go to these maps first. A miss builds a faction, appends it to the
 * universe and records its id, so the next request for the same key finds it. The faction for
 * trade routes is searched for on first use and then cached on its own.
 */
#include "core/sectors/ImportFactionResolver.h"

#include "core/sectors/SophontRaces.h"
#include "core/universe/VelmariUniverse.h"

#include <utility>

namespace orv {

ImportFactionResolver::ImportFactionResolver(VelmariUniverse& universe,
                                             TravellerMapImporter::AllegianceDictionary allegiances)
    : universe_(universe), allegiances_(std::move(allegiances)) {
    // Where two factions share a key, the later one in the universe's list wins, because
    // insert_or_assign overwrites.
    for (const Faction& faction : universe_.factions()) {
        if (!faction.short_.empty())
            idByCode_.insert_or_assign(faction.short_, faction.id);
        if (faction.category == FactionCategory::race)
            idByRaceName_.insert_or_assign(faction.name, faction.id);
    }
    // Colours carry on from the number of existing factions. With 10 factions and a palette of 8,
    // the first new one would get entry 10 % 8 = 2.
    colorIndex_ = static_cast<std::int64_t>(universe_.factions().size());
}

std::optional<Uuid> ImportFactionResolver::factionForAllegiance(std::string_view code,
                                                                const GalacticCoordinates& homeworld) {
    if (code.empty())
        return std::nullopt;
    if (auto it = idByCode_.find(code); it != idByCode_.end())
        return it->second;
    const std::string text(code);
    Faction faction =
        newFaction(TravellerMapImporter::allegianceName(code, allegiances_), text, homeworld,
                   FactionCategory::political, "Imported from Traveller Map (allegiance code " + text + ").");
    const Uuid id = append(std::move(faction));
    // Without this entry, the next world with the same code would create a second faction.
    idByCode_.emplace(text, id);
    return id;
}

Uuid ImportFactionResolver::factionForRace(const Race& race, const GalacticCoordinates& homeworld) {
    const std::string name = race.description();
    if (auto it = idByRaceName_.find(name); it != idByRaceName_.end())
        return it->second;
    const std::optional<std::string_view> code = TravellerMapImporter::sophontCodeByRace(race);
    // A race without a sophont code uses its full name as the short name too.
    Faction faction = newFaction(name, code ? std::string(*code) : name, homeworld, FactionCategory::race,
                                 "Imported from Traveller Map (prevalent race: " + name + ").");
    const Uuid id = append(std::move(faction));
    idByRaceName_.emplace(name, id);
    return id;
}

Uuid ImportFactionResolver::tradeRoutesFaction() {
    if (tradeRoutesID_)
        return *tradeRoutesID_;
    for (const Faction& faction : universe_.factions()) {
        // Both names must match: a faction with the short name TR alone may stand for an
        // allegiance code.
        if (faction.short_ == "TR" && faction.name == "Trade Routes") {
            tradeRoutesID_ = faction.id;
            return faction.id;
        }
    }
    // Built by hand, not through newFaction, so it is grey and doesn't use up a palette colour.
    Faction faction;
    faction.id = Uuid::random();
    faction.name = "Trade Routes";
    faction.short_ = "TR";
    faction.homeworld = GalacticCoordinates{0, 0, 0, 0};
    faction.category = FactionCategory::other;
    faction.color = FactionColor::grey;
    faction.description = "Trade routes imported from Traveller Map without a specific allegiance.";
    tradeRoutesID_ = append(std::move(faction));
    return *tradeRoutesID_;
}

// Only builds the faction and moves on to the next colour; it isn't in the universe until append
// is called.
Faction ImportFactionResolver::newFaction(std::string name, std::string shortName,
                                          const GalacticCoordinates& homeworld, FactionCategory category,
                                          std::string description) {
    const auto& palette = allFactionColors();
    Faction faction;
    faction.id = Uuid::random();
    faction.name = std::move(name);
    faction.short_ = std::move(shortName);
    faction.homeworld = homeworld;
    faction.category = category;
    faction.color =
        palette[static_cast<std::size_t>(colorIndex_ % static_cast<std::int64_t>(palette.size()))];
    faction.description = std::move(description);
    faction.hp = 0;
    faction.force = 1;
    faction.cunning = 1;
    faction.wealth = 1;
    faction.credits = 0;
    faction.xp = 0;
    ++colorIndex_;
    return faction;
}

Uuid ImportFactionResolver::append(Faction faction) {
    // The id is copied first because the faction is moved from on the next line.
    const Uuid id = faction.id;
    universe_.insert(std::move(faction));
    ++createdCount_;
    return id;
}

}  // namespace orv
