#pragma once
// The rutters that touch one hex, each seen from that hex: the other end's name, the route's
// length and its faction's colour; and the chip of a faction. Shown by the list rows and the
// system detail pane.

#include "core/factions/Faction.h"
#include "core/factions/FactionColor.h"
#include "core/model/GalacticCoordinates.h"
#include "core/util/Uuid.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orv {

class VelmariUniverse;

struct RutterDestination {
    Uuid id;  // the rutter's
    std::string name;
    std::int64_t distance = 0;
    FactionColor color = FactionColor::grey;

    friend bool operator==(const RutterDestination&, const RutterDestination&) = default;
};

// One entry per rutter that starts or ends at `coordinates`, in the universe's rutter order; a
// rutter from the hex to itself counts once.
std::vector<RutterDestination> rutterDestinations(const VelmariUniverse& universe,
                                                  const GalacticCoordinates& coordinates);
// The system's name at those coordinates, or "A2-1205" when no named system is saved there.
std::string destinationName(const VelmariUniverse& universe, const GalacticCoordinates& coordinates);
// "Routes" on the Traveller technology-level scale, else "Rutters".
std::string rutterSectionTitle(const VelmariUniverse& universe);
// "Regina [4]".
std::string rutterBadgeText(const RutterDestination& destination);

// What a faction chip shows: the category's symbol and the short name, the full name as hover help.
struct FactionBadge {
    Uuid id;
    std::string symbol;
    std::string shortName;
    std::string name;
    FactionColor color = FactionColor::black;

    friend bool operator==(const FactionBadge&, const FactionBadge&) = default;
};

FactionBadge factionBadge(const Faction& faction);
std::vector<FactionBadge> factionBadges(const std::vector<Faction>& factions);

}  // namespace orv
