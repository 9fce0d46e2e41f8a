/*
 * Builds the faction filter's label and entries as a snapshot of the universe, and applies the
 * user's choices back to it. The universe's set of selected faction ids is the only state: an
 * empty set means no filter. Each edit replaces that whole set, so a menu built earlier is out of
 * date and has to be built again.
 */
#include "core/map/scene/FactionFilterMenu.h"

#include "core/map/scene/MapVisibility.h"
#include "core/universe/VelmariUniverse.h"
#include "core/util/TextServices.h"

#include <algorithm>
#include <set>

namespace orv {

namespace {

std::string listTitle(const FactionList& list) {
    return list.name.empty() ? std::string("Unnamed List") : list.name;
}

std::string menuLabel(const VelmariUniverse& universe) {
    const std::set<Uuid>& ids = universe.selectedFactionIDs();
    if (ids.empty())
        return "All factions";
    for (const FactionList& list : universe.factionLists()) {
        if (list.factionIDs.empty())
            continue;
        // Compared as sets, so order and duplicates in the list do not matter; of several equal
        // lists the first gives the label.
        if (std::set<Uuid>(list.factionIDs.begin(), list.factionIDs.end()) == ids)
            return listTitle(list);
    }
    // Counts resolved factions rather than ids: three ids, one of which names no faction, give "2
    // factions".
    const auto selected = selectedFactions(universe);
    if (selected.size() == 1)
        return selected.front()->name.empty() ? std::string("Unnamed Faction") : selected.front()->short_;
    return std::to_string(selected.size()) + " factions";
}

}  // namespace

FactionFilterMenu FactionFilterMenu::of(const VelmariUniverse& universe) {
    FactionFilterMenu menu;
    menu.label = menuLabel(universe);
    menu.resetEnabled = !universe.selectedFactionIDs().empty();
    for (const FactionList& list : universe.factionLists())
        menu.lists.push_back({list.id, listTitle(list)});

    std::vector<std::pair<std::string, const Faction*>> keyed;
    keyed.reserve(universe.factions().size());
    for (const Faction& faction : universe.factions())
        keyed.emplace_back(TextServices::lowercased(faction.name), &faction);
    // The keys are lower-cased once, before sorting. Stability keeps factions with equal keys in
    // the universe's order.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [key, faction] : keyed) {
        menu.factions.push_back({faction->id,
                                 faction->name.empty() ? std::string("Unnamed Faction")
                                                       : faction->name + " (" + faction->short_ + ")",
                                 universe.selectedFactionIDs().count(faction->id) > 0});
    }
    return menu;
}

void clearFactionFilter(VelmariUniverse& universe) {
    universe.setSelectedFactionIDs({});
}

// An unknown list id leaves the selection as it was, while a list without factions empties it and
// so lifts the filter.
void chooseFactionList(VelmariUniverse& universe, const Uuid& listID) {
    for (const FactionList& list : universe.factionLists()) {
        if (list.id == listID) {
            universe.setSelectedFactionIDs(std::set<Uuid>(list.factionIDs.begin(), list.factionIDs.end()));
            return;
        }
    }
}

void setFactionSelected(VelmariUniverse& universe, const Uuid& factionID, bool selected) {
    std::set<Uuid> ids = universe.selectedFactionIDs();
    if (selected)
        ids.insert(factionID);
    else
        ids.erase(factionID);
    universe.setSelectedFactionIDs(std::move(ids));
}

}  // namespace orv
