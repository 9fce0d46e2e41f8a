#pragma once
// The Systems list's state and actions: search text, sort order and subsector filter, the rows
// they select from the open universe, the random pick and the delete. Keeps its caches in step
// with the universe and says on `changed` when the rows or their texts must be read again.

#include "core/systems/SubsectorKey.h"
#include "core/systems/SystemListIndex.h"
#include "core/systems/SystemListOrder.h"
#include "core/systems/SystemListRow.h"
#include "core/util/Signal.h"
#include "core/util/Uuid.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace orv {

class VelmariUniverse;
struct HexData;

class SystemListSession {
public:
    enum class Content { noSystems, noResults, list };
    enum class Change {
        rows,        // the visible rows (or the subsector choices) changed: read rows() again
        appearance,  // the same rows read differently (names of other systems, factions, rutters)
    };

    explicit SystemListSession(VelmariUniverse& universe);
    SystemListSession(const SystemListSession&) = delete;
    SystemListSession& operator=(const SystemListSession&) = delete;

    Signal<Change> changed;

    const std::string& searchText() const { return searchText_; }
    void setSearchText(std::string text);
    SystemSort sortOrder() const { return sortOrder_; }
    void setSortOrder(SystemSort sort);
    const std::optional<SubsectorKey>& subsectorFilter() const { return subsectorFilter_; }
    void setSubsectorFilter(std::optional<SubsectorKey> key);

    Content content() const;
    // The toolbar's items exist only while the universe holds a system.
    bool showsToolbar() const;

    // Positions in the universe's data, in list order.
    const std::vector<std::size_t>& rows() const;
    const HexData& hexAt(std::size_t row) const;
    const std::vector<SubsectorKey>& subsectorOptions() const;
    SystemListRow rowTexts(std::size_t row) const;
    SystemListRowShape rowShape(std::size_t row) const;
    // What the row's "Look Up in Traveller Wiki" item searches for: the system's name. None for a
    // system without a name, whose row offers no such item.
    std::optional<std::string> wikiTerm(std::size_t row) const;

    // Puts a random system's name into the search text; nothing without systems.
    void pickRandomSystem();
    // Removes every hex with that id and saves at once (a failed save is reported by the store).
    void deleteSystem(const Uuid& hexId);

    // The universe's hexes changed; `ids` names them when known (otherwise all are indexed again).
    void hexesChanged(const std::unordered_set<Uuid>* ids = nullptr);
    // Factions, rutters, sector names or labels changed: row texts and shapes are read again.
    void appearanceChanged();

private:
    void refresh() const;

    VelmariUniverse& universe_;
    ScopedConnection connection_;
    std::string searchText_;
    SystemSort sortOrder_ = SystemSort::coordinates;
    std::optional<SubsectorKey> subsectorFilter_;

    mutable SystemListIndex index_;
    mutable bool indexStale_ = true;
    mutable std::optional<std::unordered_set<Uuid>> pendingIds_;  // none: index everything
    mutable bool rowsStale_ = true;
    mutable std::vector<std::size_t> rows_;
    mutable std::optional<SystemListRowShapeContext> shapeContext_;
    mutable std::vector<std::optional<SystemListRowShape>> shapes_;  // by position in data
};

}  // namespace orv
