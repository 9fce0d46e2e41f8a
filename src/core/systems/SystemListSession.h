#pragma once
// The Systems list's state and actions: search text, sort order and subsector filter, the rows
// they select from the open universe, the random pick and the delete. Reads through the
// universe's SystemListCache and says on `changed` when the rows or their texts must be read again.

#include "core/systems/SubsectorKey.h"
#include "core/systems/SystemListCache.h"
#include "core/systems/SystemListOrder.h"
#include "core/systems/SystemListRow.h"
#include "core/util/Signal.h"
#include "core/util/Uuid.h"

#include <cstddef>
#include <memory>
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

    // Over a cache of its own, built when first read.
    explicit SystemListSession(VelmariUniverse& universe);
    // Over the cache of the open universe, which the systems area keeps between screens.
    SystemListSession(VelmariUniverse& universe, std::shared_ptr<SystemListCache> cache);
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

    // How many index entries have been computed (a change of one hex adds one).
    std::size_t indexEntriesBuilt() const;

    // Puts a random system's name into the search text; nothing without systems.
    void pickRandomSystem();
    // Removes every hex with that id and saves at once (a failed save is reported by the store).
    void deleteSystem(const Uuid& hexId);

private:
    void refresh() const;

    VelmariUniverse& universe_;
    std::shared_ptr<SystemListCache> cache_;
    ScopedConnection connection_;
    std::string searchText_;
    SystemSort sortOrder_ = SystemSort::coordinates;
    std::optional<SubsectorKey> subsectorFilter_;

    mutable bool rowsStale_ = true;
    mutable std::vector<std::size_t> rows_;
};

}  // namespace orv
