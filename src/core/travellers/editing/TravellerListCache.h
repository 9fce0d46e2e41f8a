#pragma once
// The Travellers list's index over one universe, following its changes: a change of a few
// Travellers recomputes only their entries, when the list is next read. The area keeps one for
// the open universe (OpenUniverseCache), so a screen built again finds it ready.

#include "core/travellers/editing/TravellerListIndex.h"
#include "core/util/Signal.h"
#include "core/util/Uuid.h"

#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

namespace orv {

class VelmariUniverse;

class TravellerListCache {
public:
    // The universe must outlive the cache.
    explicit TravellerListCache(VelmariUniverse& universe);
    // A cache that holds its universe for as long as it lives.
    static std::shared_ptr<TravellerListCache> keeping(const std::shared_ptr<VelmariUniverse>& universe);
    TravellerListCache(const TravellerListCache&) = delete;
    TravellerListCache& operator=(const TravellerListCache&) = delete;

    // Told after the cache took in a change of the universe's Travellers.
    Signal<> changed;

    // The ids of the crew in name order, and of the NPCs the query keeps, in its order.
    std::vector<Uuid> crew() const;
    std::vector<Uuid> npcs(const TravellerNpcQuery& query) const;
    // How many entries have been computed (a change of one Traveller adds one).
    std::size_t entriesBuilt() const { return index_.entriesBuilt(); }

private:
    const TravellerListIndex& index() const;

    VelmariUniverse& universe_;
    ScopedConnection connection_;
    mutable TravellerListIndex index_;
    mutable bool stale_ = true;
    mutable std::optional<std::unordered_set<Uuid>> pending_;  // none: index everything
};

}  // namespace orv
