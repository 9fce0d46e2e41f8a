#pragma once
// The faction filter of the star map's controls: the menu's label and entries over the
// universe's selected faction ids, and the edits its reset button, list shortcuts and faction
// toggles make. Every edit saves with the map settings' debounced save.

#include "core/util/Uuid.h"

#include <string>
#include <vector>

namespace orv {

class VelmariUniverse;

struct FactionFilterMenu {
    struct ListEntry {
        Uuid id;
        std::string title;  // the list's name, or "Unnamed List"
        friend bool operator==(const ListEntry&, const ListEntry&) = default;
    };
    struct FactionEntry {
        Uuid id;
        std::string title;  // "Name (Short)", or "Unnamed Faction"
        bool selected = false;
        friend bool operator==(const FactionEntry&, const FactionEntry&) = default;
    };

    // "All factions", the name of a list holding exactly the selection, a lone faction's short
    // name, or "n factions" (counting only factions that exist).
    std::string label;
    bool resetEnabled = false;           // something is selected
    std::vector<ListEntry> lists;        // in the universe's order
    std::vector<FactionEntry> factions;  // by lower-cased name

    static FactionFilterMenu of(const VelmariUniverse& universe);
};

// Empties the selection (the reset button and "All factions").
void clearFactionFilter(VelmariUniverse& universe);
// Replaces the selection by every id of the list, also ids that name no faction.
void chooseFactionList(VelmariUniverse& universe, const Uuid& listID);
void setFactionSelected(VelmariUniverse& universe, const Uuid& factionID, bool selected);

}  // namespace orv
