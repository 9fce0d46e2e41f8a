#pragma once
// How faction pickers and filter menus order and show factions: by lower-cased name, each row a
// colour square and the name, standing for the faction's id.

#include "core/factions/Faction.h"
#include "core/factions/FactionColor.h"
#include "core/util/Uuid.h"

#include <optional>
#include <string>
#include <vector>

namespace orv {

// One picker item of a faction.
struct FactionMenuRow {
    std::optional<Uuid> id;
    std::string title;  // the name, "Unnamed Faction" when empty
    FactionColor color = FactionColor::grey;

    friend bool operator==(const FactionMenuRow&, const FactionMenuRow&) = default;
};

// The name as menus and lists show it: "Unnamed Faction" for an empty one.
std::string factionShownName(const Faction& faction);
// Whether `a` sorts before `b` by lower-cased name (user's locale); use with a stable sort.
bool factionNameOrder(const Faction& a, const Faction& b);
FactionMenuRow factionMenuRow(const Faction& faction);
// The factions stably sorted by factionNameOrder (each name lowered once).
std::vector<const Faction*> sortedByFactionName(std::vector<const Faction*> factions);

}  // namespace orv
