/*
 * Keeps the list index and row shapes of a universe in step with its changes. A change signal
 * leads to hexesChanged or appearanceChanged, which patch the data or mark it stale and then tell
 * the listeners; reads call refresh, which rebuilds a stale index. A worker can build the same
 * data ahead through preparation, and adopt takes it only if generation_ still matches.
 */
#include "core/systems/SystemListCache.h"

#include "core/universe/UniverseSnapshot.h"
#include "core/universe/VelmariUniverse.h"

#include <algorithm>

namespace orv {

SystemListCache::SystemListCache(VelmariUniverse& universe) : universe_(universe) {
    // One change may touch both groups of fields; then both handlers run, the hexes first, and
    // listeners are told twice.
    connection_ = universe_.changed.connect([this](const UniverseChange& change) {
        if (change.contains(UniverseField::data))
            hexesChanged(change.records(UniverseField::data));
        if (change.containsAny({UniverseField::factions, UniverseField::rutters, UniverseField::sectors,
                                UniverseField::locationShowsSectorCode}))
            appearanceChanged();
    });
}

std::shared_ptr<SystemListCache> SystemListCache::keeping(const std::shared_ptr<VelmariUniverse>& universe) {
    // The universe is declared before the cache, so it is set up first and destroyed last; the
    // cache refers to it for its whole life.
    struct Held {
        explicit Held(std::shared_ptr<VelmariUniverse> u) : universe(std::move(u)), cache(*universe) {}
        std::shared_ptr<VelmariUniverse> universe;
        SystemListCache cache;
    };
    auto held = std::make_shared<Held>(universe);
    // The returned pointer addresses the cache but shares ownership of the whole Held, which keeps
    // the universe alive too.
    return std::shared_ptr<SystemListCache>(held, &held->cache);
}

void SystemListCache::hexesChanged(const RecordChanges& hexes) {
    // Raised even when the index can follow the change, so that a preparation begun earlier is
    // refused by adopt.
    ++generation_;
    std::unordered_set<Uuid> ids;
    if (!hexes.wholeList) {
        ids.insert(hexes.inserted.begin(), hexes.inserted.end());
        ids.insert(hexes.changed.begin(), hexes.changed.end());
        ids.insert(hexes.removed.begin(), hexes.removed.end());
    }
    // Many hexes at once (an import) are cheaper to index again, taking over the others' entries.
    const bool few = ids.size() <= std::max<std::size_t>(64, index_.size() / 64);
    // With 58,500 entries up to 914 ids count as few; with 4,096 entries or fewer the limit is 64.
    // A failed followHexes may have altered the index halfway, so the pending ids are dropped and
    // everything is indexed again.
    if (!indexStale_ && !hexes.wholeList && few) {
        if (!followHexes(hexes)) {
            indexStale_ = true;
            pendingIds_.reset();
            shapes_.clear();
        }
    } else if (!indexStale_ && !hexes.wholeList) {
        // Remembers which ids to compute again, so refresh can reuse the entries of the others.
        indexStale_ = true;
        pendingIds_ = std::move(ids);
        shapes_.clear();
    } else {
        // Reached with an index already stale or a whole list replaced. A due full rebuild stays
        // full; otherwise the ids add up, so pending a and a new change of b leave both to be
        // computed.
        if (hexes.wholeList || !pendingIds_)
            pendingIds_.reset();
        else
            pendingIds_->insert(ids.begin(), ids.end());
        indexStale_ = true;
        shapes_.clear();
    }
    // Comes after the state is settled, since a listener may read the cache at once.
    changed(Change::hexes);
}

// Applies removals, then insertions, then replacements, checking the index against the universe's
// positions on the way. On false the index may be partly changed and must not be read before a
// rebuild.
bool SystemListCache::followHexes(const RecordChanges& hexes) {
    const auto& data = universe_.data();
    // Row shapes are kept by position and move with the entries.
    const bool moveShapes = shapes_.size() == index_.size();
    if (!moveShapes)
        shapes_.clear();
    if (!hexes.removed.empty()) {
        const std::unordered_set<Uuid> removed(hexes.removed.begin(), hexes.removed.end());
        const std::vector<std::size_t> gone = index_.remove(removed);
        // Goes from the back: for positions 2 and 5, erasing 5 first leaves 2 where it was.
        for (auto it = gone.rbegin(); moveShapes && it != gone.rend(); ++it)
            shapes_.erase(shapes_.begin() + static_cast<std::ptrdiff_t>(*it));
    }
    if (!hexes.inserted.empty()) {
        // New hexes only: an id the index still holds would stand twice.
        if (index_.holdsAny(std::unordered_set<Uuid>(hexes.inserted.begin(), hexes.inserted.end())))
            return false;
        std::vector<std::size_t> positions;
        for (const Uuid& id : hexes.inserted) {
            const auto position = universe_.indexOf<HexData>(id);
            if (!position)
                return false;
            positions.push_back(*position);
        }
        // Sorted order lets adjacent_find spot duplicates and lets each insertion land at its
        // final position.
        std::sort(positions.begin(), positions.end());
        if (std::adjacent_find(positions.begin(), positions.end()) != positions.end() ||
            index_.size() + positions.size() != data.size())
            return false;
        // Each position must be reachable when its turn comes: with 10 entries, 10 and 11 fit, but
        // 10 and 12 do not, as only 11 entries stand by then.
        for (std::size_t k = 0; k < positions.size(); ++k)
            if (positions[k] > index_.size() + k)
                return false;
        index_.insert(data, positions);
        // Empty slots keep the later shapes aligned with their hexes; rowShape fills them when
        // asked.
        for (std::size_t position : positions)
            if (moveShapes)
                shapes_.insert(shapes_.begin() + static_cast<std::ptrdiff_t>(position), std::nullopt);
    }
    if (index_.size() != data.size())
        return false;
    std::vector<std::size_t> positions;
    for (const Uuid& id : hexes.changed) {
        const auto position = universe_.indexOf<HexData>(id);
        // A different id at that position means the order has shifted, so replacing by position
        // would overwrite another hex's entry.
        if (!position || index_.idAt(*position) != id)
            return false;
        positions.push_back(*position);
    }
    index_.replace(data, positions);
    for (std::size_t position : positions)
        if (moveShapes)
            shapes_[position].reset();
    // Confirms that the new entries ended up at the universe's positions. The lookup can be
    // dereferenced because the insertion step above already found each of these ids.
    for (const Uuid& id : hexes.inserted)
        if (index_.idAt(*universe_.indexOf<HexData>(id)) != id)
            return false;
    return true;
}

// The index stays as it is. The context goes with the shapes, since both were made from the old
// factions, rutters, sectors or location format.
void SystemListCache::appearanceChanged() {
    ++generation_;
    shapeContext_.reset();
    shapes_.clear();
    changed(Change::appearance);
}

std::function<SystemListCache::Prepared(const CancelToken&)> SystemListCache::preparation() const {
    // Snapshot, context and generation are taken now and owned by the function, which does not
    // capture this. Holding the hexes also keeps the raw pointers below valid while it runs.
    return [hexes = universe_.snapshot().hexes, context = SystemListRowShapeContext::of(universe_),
            generation = generation_](const CancelToken& cancel) {
        Prepared prepared;
        prepared.generation = generation;
        std::vector<const HexData*> pointers;
        pointers.reserve(hexes.size());
        for (const auto& hex : hexes)
            pointers.push_back(hex.get());
        prepared.index.rebuild(pointers);
        // A cancelled result carries no shapes, so the size check in adopt turns it down whenever
        // the universe has hexes.
        if (cancel.cancelled())
            return prepared;
        prepared.index.prepareSortKeys();
        prepared.shapes.reserve(pointers.size());
        for (const HexData* hex : pointers)
            prepared.shapes.emplace_back(systemListRowShape(*hex, context));
        return prepared;
    };
}

// A read may have built the index meanwhile, or a change raised the generation; either makes the
// result unwanted. Passing wantsPreparation also means no ids are pending, so only the stale flag
// needs clearing.
bool SystemListCache::adopt(Prepared prepared) {
    if (prepared.generation != generation_ || !wantsPreparation() ||
        prepared.index.size() != universe_.data().size() || prepared.shapes.size() != universe_.data().size())
        return false;
    index_ = std::move(prepared.index);
    shapes_ = std::move(prepared.shapes);
    indexStale_ = false;
    return true;
}

void SystemListCache::refresh() const {
    if (!indexStale_)
        return;
    // A null pointer asks for every entry to be computed; otherwise the pending ids name the ones
    // that cannot be reused.
    index_.rebuild(universe_.data(), pendingIds_ ? &*pendingIds_ : nullptr);
    indexStale_ = false;
    pendingIds_.reset();
}

std::vector<std::size_t> SystemListCache::visible(const std::optional<SubsectorKey>& filter,
                                                  std::string_view query, SystemSort sort) const {
    refresh();
    return index_.visible(filter, query, sort);
}

const std::vector<SubsectorKey>& SystemListCache::subsectorOptions() const {
    refresh();
    return index_.subsectorOptions();
}

// Computes a shape on first request and keeps it for later calls. The position is not checked and
// must be below the size of the universe's data.
SystemListRowShape SystemListCache::rowShape(std::size_t position) const {
    if (!shapeContext_)
        shapeContext_ = SystemListRowShapeContext::of(universe_);
    // A cleared or outgrown list is replaced by empty slots, one per hex, before indexing into it.
    if (shapes_.size() != universe_.data().size())
        shapes_.assign(universe_.data().size(), std::nullopt);
    auto& shape = shapes_[position];
    if (!shape)
        shape = systemListRowShape(universe_.data()[position], *shapeContext_);
    return *shape;
}

}  // namespace orv
