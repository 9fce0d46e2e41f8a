/*
 * Turns the stored faction lists into display rows, without sorting or filtering them, and
 * supplies the screen's fixed wording.
 */
#include "core/factions/editing/FactionListRows.h"

#include "core/universe/VelmariUniverse.h"

namespace orv {

std::vector<RecordListRow> FactionListRows::rows(const VelmariUniverse& universe) {
    std::vector<RecordListRow> rows;
    rows.reserve(universe.factionLists().size());
    for (const FactionList& list : universe.factionLists())
        rows.push_back({list.id,
                        list.name.empty() ? "Unnamed List" : list.name,
                        factionLine(list.factionIDs.size()),
                        {},
                        std::nullopt, {}, false});
    return rows;
}

RecordListTexts FactionListRows::texts() {
    // Filled by position, so the strings must stay in the order of the members of RecordListTexts;
    // two swapped strings would appear in each other's place.
    return {"Faction Lists",    "No faction lists", "New Faction List",
            "No List Selected", "flag.2.crossed",   "Choose a faction list or create a new one."};
}

std::string FactionListRows::factionLine(std::size_t count) {
    return std::to_string(count) + (count == 1 ? " faction" : " factions");
}

}  // namespace orv
