/*
 * Turns a list's faction ids into a set of ticks and back again. The rows and the saved list are
 * both built by walking the universe's factions, so an id without a faction has no row and is
 * dropped on saving, though selectedText() still counts it. save() gives the save rule three
 * callbacks: build the list, store it, clear the form.
 */
#include "core/factions/editing/FactionListForm.h"

#include "core/factions/editing/FactionEdits.h"
#include "core/universe/VelmariUniverse.h"
#include "core/util/TextServices.h"

#include <algorithm>
#include <numeric>

namespace orv {

FactionListForm::FactionListForm(const std::optional<FactionList>& list) : editing_(list) {
    if (list) {
        name = list->name;
        selectedFactionIDs.insert(list->factionIDs.begin(), list->factionIDs.end());
    }
}

bool FactionListForm::canSave() const {
    // An empty name and one made only of spaces and tabs both find nothing and give npos.
    return name.find_first_not_of(" \t") != std::string::npos;
}

std::string FactionListForm::selectedText() const {
    return std::to_string(selectedFactionIDs.size()) + " selected";
}

std::vector<FactionListForm::Row> FactionListForm::rows(const VelmariUniverse& universe) const {
    const std::vector<Faction>& factions = universe.factions();
    std::vector<std::string> keys;
    keys.reserve(factions.size());
    for (const Faction& f : factions)
        keys.push_back(TextServices::lowercased(f.name));
    // Sorts positions instead of factions, so each name is lower-cased once and keys[i] stays
    // matched to factions[i]. Stored names "beta", "Alpha" give the order 1, 0.
    std::vector<std::size_t> order(factions.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });

    std::vector<Row> rows;
    rows.reserve(order.size());
    for (std::size_t i : order) {
        const Faction& f = factions[i];
        rows.push_back({f.id, f.name.empty() ? std::string("Unnamed Faction") : f.name, f.short_, f.color,
                        selectedFactionIDs.contains(f.id)});
    }
    return rows;
}

void FactionListForm::setTicked(const Uuid& factionID, bool ticked) {
    if (ticked)
        selectedFactionIDs.insert(factionID);
    else
        selectedFactionIDs.erase(factionID);
}

FactionList FactionListForm::list(const Uuid& id, const VelmariUniverse& universe) const {
    FactionList made;
    made.id = id;
    made.name = name;
    // Walking the factions, not the set, gives the universe's order; the set is sorted by id.
    for (const Faction& f : universe.factions())
        if (selectedFactionIDs.contains(f.id))
            made.factionIDs.push_back(f.id);
    return made;
}

Status FactionListForm::save(VelmariUniverse& universe) {
    return saveRule_.save(
        editing_, [&](const Uuid& id) { return list(id, universe); },
        [&](const FactionList& saved) { return FactionEdits::saveFactionList(universe, saved); },
        [this] {
            name.clear();
            selectedFactionIDs.clear();
        });
}

}  // namespace orv
