/*
 * Lists the far ends of the rutters that touch a hex, and makes the texts and faction badges to
 * show with them. rutterDestinations names each end through destinationName, and rutterBadgeText
 * formats the resulting entry.
 */
#include "core/systems/RutterDestinations.h"

#include "core/model/HexLayout.h"
#include "core/universe/VelmariUniverse.h"

namespace orv {

std::vector<RutterDestination> rutterDestinations(const VelmariUniverse& universe,
                                                  const GalacticCoordinates& coordinates) {
    std::vector<RutterDestination> out;
    for (const Rutter& rutter : universe.rutters()) {
        const GalacticCoordinates* other = nullptr;
        // A rutter whose two ends are both this hex matches here first and is listed once, with
        // the hex itself as destination.
        if (rutter.start == coordinates)
            other = &rutter.end;
        else if (rutter.end == coordinates)
            other = &rutter.start;
        else
            continue;
        // A rutter without a faction is kept and coloured grey.
        const Faction* faction = universe.factionOfRutter(rutter);
        out.push_back(RutterDestination{rutter.id, destinationName(universe, *other),
                                        HexLayout::distance(rutter.start, rutter.end),
                                        faction ? faction->color : FactionColor::grey});
    }
    return out;
}

// Falls back to the coordinates' description both when no hex is found there and when its system
// has no name.
std::string destinationName(const VelmariUniverse& universe, const GalacticCoordinates& coordinates) {
    if (const HexData* hex = universe.hexDataAt(coordinates); hex && !hex->starSystem.name.empty())
        return hex->starSystem.name;
    return coordinates.description();
}

std::string rutterSectionTitle(const VelmariUniverse& universe) {
    return universe.usesTravellerTechLevels() ? "Routes" : "Rutters";
}

// A destination named Arden at distance 4 gives "Arden [4]".
std::string rutterBadgeText(const RutterDestination& destination) {
    return destination.name + " [" + std::to_string(destination.distance) + "]";
}

FactionBadge factionBadge(const Faction& faction) {
    return FactionBadge{faction.id, std::string(symbol(faction.category)), faction.short_, faction.name,
                        faction.color};
}

std::vector<FactionBadge> factionBadges(const std::vector<Faction>& factions) {
    std::vector<FactionBadge> out;
    out.reserve(factions.size());
    for (const Faction& faction : factions)
        out.push_back(factionBadge(faction));
    return out;
}

}  // namespace orv
