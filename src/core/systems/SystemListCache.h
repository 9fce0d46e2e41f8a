#pragma once
// What the Systems list derives from one universe alone: the index of every hex (search texts,
// sort keys, subsectors) and each row's shape. It follows the universe's changes, a change of a
// few hexes entry by entry, and builds what is stale when it is next read. The systems area keeps
// one for the open universe (OpenUniverseCache), so a list screen built again when its tool is
// shown finds it ready.

#include "core/systems/SubsectorKey.h"
#include "core/systems/SystemListIndex.h"
#include "core/systems/SystemListOrder.h"
#include "core/systems/SystemListRow.h"
#include "core/universe/UniverseChange.h"
#include "core/util/Signal.h"
#include "core/util/TaskRunner.h"
#include "core/util/Uuid.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace orv {

class VelmariUniverse;

class SystemListCache {
public:
    enum class Change {
        hexes,       // the hexes changed: rows must be read again
        appearance,  // factions, rutters, sectors or the location format: row texts and shapes
    };

    // The universe must outlive the cache.
    explicit SystemListCache(VelmariUniverse& universe);
    // A cache that holds its universe for as long as it lives.
    static std::shared_ptr<SystemListCache> keeping(const std::shared_ptr<VelmariUniverse>& universe);
    SystemListCache(const SystemListCache&) = delete;
    SystemListCache& operator=(const SystemListCache&) = delete;

    // Told after the cache took in a change of the universe.
    Signal<Change> changed;

    // As SystemListIndex::visible, over the universe's hexes as they are now.
    std::vector<std::size_t> visible(const std::optional<SubsectorKey>& filter, std::string_view query,
                                     SystemSort sort) const;
    const std::vector<SubsectorKey>& subsectorOptions() const;
    // The shape of the row of the hex at that position of the universe's data.
    SystemListRowShape rowShape(std::size_t position) const;
    // How many index entries have been computed (a change of one hex adds one).
    std::size_t entriesBuilt() const { return index_.entriesBuilt(); }

    // The index, its sort keys and every row's shape, built ahead of the first read.
    struct Prepared {
        SystemListIndex index;
        std::vector<std::optional<SystemListRowShape>> shapes;
        std::uint64_t generation = 0;
    };
    // Whether the index is still to be built as a whole.
    bool wantsPreparation() const { return indexStale_ && !pendingIds_; }
    // Work for a worker that builds Prepared from the systems as they are now (shared, not copied).
    std::function<Prepared(const CancelToken&)> preparation() const;
    // Takes what the work built, unless the universe changed since it was asked for or the index
    // was built meanwhile; whether it was taken.
    bool adopt(Prepared prepared);

private:
    // The hexes changed: the index follows the hexes named, or indexes them again when next read.
    void hexesChanged(const RecordChanges& hexes);
    // Takes a change of a few hexes into the built index; false when it does not fit (the index
    // must then be built again).
    bool followHexes(const RecordChanges& hexes);
    void appearanceChanged();
    void refresh() const;

    VelmariUniverse& universe_;
    ScopedConnection connection_;
    std::uint64_t generation_ = 0;  // counts the changes of hexes and row appearance
    mutable SystemListIndex index_;
    mutable bool indexStale_ = true;
    mutable std::optional<std::unordered_set<Uuid>> pendingIds_;  // none: index everything
    mutable std::optional<SystemListRowShapeContext> shapeContext_;
    mutable std::vector<std::optional<SystemListRowShape>> shapes_;  // by position in data, or empty
};

}  // namespace orv
