/*
 * Collects which Travellers changed and puts off the index work until crew() or npcs() reads it.
 * `stale_` says the index is behind and `pending_` names the entries to redo; stale with no
 * `pending_` means all of them. Several changes between two reads therefore cost one rebuild.
 */
#include "core/travellers/editing/TravellerListCache.h"

#include "core/universe/VelmariUniverse.h"

namespace orv {

TravellerListCache::TravellerListCache(VelmariUniverse& universe) : universe_(universe) {
    connection_ = universe_.changed.connect([this](const UniverseChange& change) {
        const RecordChanges& travellers = change.records(UniverseField::travellers);
        if (travellers.empty())
            return;
        if (travellers.wholeList) {
            // Dropping the ids asks for a full rebuild; later changes then add none until index()
            // has run, as they couldn't narrow it.
            pending_.reset();
        } else if (!stale_ || pending_) {
            if (!pending_)
                pending_.emplace();
            pending_->insert(travellers.inserted.begin(), travellers.inserted.end());
            pending_->insert(travellers.changed.begin(), travellers.changed.end());
            pending_->insert(travellers.removed.begin(), travellers.removed.end());
        }
        stale_ = true;
        changed();
    });
}

std::shared_ptr<TravellerListCache> TravellerListCache::keeping(const std::shared_ptr<VelmariUniverse>& universe) {
    struct Held {
        explicit Held(std::shared_ptr<VelmariUniverse> u) : universe(std::move(u)), cache(*universe) {}
        // Declared before `cache`, so it is built first and destroyed last.
        std::shared_ptr<VelmariUniverse> universe;
        TravellerListCache cache;
    };
    auto held = std::make_shared<Held>(universe);
    // Shares ownership of the whole Held while pointing at its cache, so the universe lives as
    // long as the returned pointer.
    return std::shared_ptr<TravellerListCache>(held, &held->cache);
}

const TravellerListIndex& TravellerListCache::index() const {
    if (stale_) {
        index_.rebuild(universe_.travellers(), pending_ ? &*pending_ : nullptr);
        stale_ = false;
        pending_.reset();
    }
    return index_;
}

std::vector<Uuid> TravellerListCache::crew() const {
    const TravellerListIndex& idx = index();
    std::vector<Uuid> ids;
    for (std::size_t p : idx.crew())
        ids.push_back(idx.idAt(p));
    return ids;
}

std::vector<Uuid> TravellerListCache::npcs(const TravellerNpcQuery& query) const {
    const TravellerListIndex& idx = index();
    std::vector<Uuid> ids;
    for (std::size_t p : idx.npcs(query))
        ids.push_back(idx.idAt(p));
    return ids;
}

}  // namespace orv
