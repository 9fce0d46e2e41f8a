#pragma once
// The rows of the rutters browser: each rutter's texts (its two location codes, the two system
// names, its faction's label and sort key) worked out once and kept up to date from the universe's
// changes, so that typing in the search box only filters them. Also the browser's filter menu,
// its titles and empty-list texts, and its deletion.

#include "core/factions/FactionColor.h"
#include "core/factions/FactionMenu.h"
#include "core/travel/Rutter.h"
#include "core/universe/RecordListModel.h"
#include "core/universe/SaveWatch.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

class UniverseChange;
class VelmariUniverse;

class RutterList {
public:
    struct Entry {
        Rutter rutter;  // without its legacy faction
        std::string startCode;
        std::string endCode;
        std::string startName;
        std::string endName;
        std::string factionLabel;  // "Unknown Faction" when the faction is gone
        std::string sortKey;       // the label, lower-cased
        FactionColor color = FactionColor::grey;
    };

    explicit RutterList(const VelmariUniverse& universe);

    // Brings the texts up to date after a change; true when the rows may read differently.
    bool update(const VelmariUniverse& universe, const UniverseChange& change);

    // The rutters the browser lists: those of the filter's faction (all without one) with a text
    // containing the trimmed query, ignoring case, ordered by their faction's lower-cased label
    // (stored order among equals).
    std::vector<const Entry*> filtered(const std::optional<Uuid>& factionFilter, std::string_view query) const;
    std::vector<RecordListRow> rows(const std::optional<Uuid>& factionFilter, std::string_view query) const;
    static RecordListRow row(const Entry& entry);
    // Every rutter, in stored order.
    const std::vector<Entry>& entries() const { return entries_; }

    // The header, the new row and the placeholder; the empty text as for an empty universe.
    static RecordListTexts texts(const VelmariUniverse& universe);
    // "No rutters" without any rutter, "No matching rutters" when the filter and search leave none.
    static std::string emptyText(const VelmariUniverse& universe);
    // The factions that own rutters, first occurrence each, by factionNameOrder.
    static std::vector<FactionMenuRow> filterFactions(const VelmariUniverse& universe);
    // "All Factions" without a filter or when its faction is gone, else the faction's name.
    static std::string filterTitle(const VelmariUniverse& universe, const std::optional<Uuid>& factionFilter);
    // Removes every rutter with one of these ids and writes the file at once.
    static SaveWatch deleteRutters(VelmariUniverse& universe, const std::vector<Uuid>& ids);

private:
    Entry entryOf(const VelmariUniverse& universe, const Rutter& rutter) const;
    void nameEnds(const VelmariUniverse& universe, Entry& entry) const;
    void labelFaction(const VelmariUniverse& universe, Entry& entry) const;
    void sortOrder();

    std::vector<Entry> entries_;      // stored order
    std::vector<std::size_t> order_;  // positions in entries_, sorted by label
};

}  // namespace orv
