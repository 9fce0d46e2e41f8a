/*
 * Prepares factions for menus: the title to show, the row built from it, and the order by
 * lower-cased name. Sorting uses the real name, so an unnamed faction sorts as empty text and not
 * under "U".
 */
#include "core/factions/FactionMenu.h"

#include "core/util/TextServices.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace orv {

std::string factionShownName(const Faction& faction) {
    return faction.name.empty() ? std::string("Unnamed Faction") : faction.name;
}

bool factionNameOrder(const Faction& a, const Faction& b) {
    return TextServices::lowercased(a.name) < TextServices::lowercased(b.name);
}

FactionMenuRow factionMenuRow(const Faction& faction) {
    return FactionMenuRow{faction.id, factionShownName(faction), faction.color};
}

// Lowers each name once instead of at every comparison. The key must stay the same as in
// factionNameOrder, or the two orders would drift apart. Pointers must not be null.
std::vector<const Faction*> sortedByFactionName(std::vector<const Faction*> factions) {
    std::vector<std::pair<std::string, const Faction*>> keyed;
    keyed.reserve(factions.size());
    for (const Faction* faction : factions)
        keyed.emplace_back(TextServices::lowercased(faction->name), faction);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < keyed.size(); ++i)
        factions[i] = keyed[i].second;
    return factions;
}

}  // namespace orv
