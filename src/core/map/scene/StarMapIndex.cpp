/*
 * Keeps one entry for each hex of the universe's data, at the same index as in the data, along
 * with lookups derived from them: indices bucketed by position, a count of systems per hex, the
 * visible list with its bounds, and the rutter segments. Changes are either patched in or marked
 * in dirty_, and refresh() works off the marks before anything is read. A whole build can also be
 * made from a snapshot and handed to adopt(), which accepts it only while generation_ is
 * unchanged. Redraws are logged under running numbers, from which changedSince() tells a reader
 * what to draw again.
 */
#include "core/map/scene/StarMapIndex.h"

#include "core/map/scene/MapVisibility.h"
#include "core/universe/UniverseSnapshot.h"
#include "core/util/CheckedMath.h"
#include "core/util/HashCombine.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace orv {

namespace {

// A bucket spans one subsector's worth of hexes.
constexpr std::int64_t kBucketColumns = 8;
constexpr std::int64_t kBucketRows = 10;

// Far-away map points clamp instead of overflowing the conversion.
std::int64_t floorToInt(double v) {
    // Well below the int64 limit of about 9.2e18, so the cast is defined and callers can still add
    // or subtract a hex. NaN would pass through the clamp, hence the test before it.
    constexpr double kLimit = 4.0e18;
    if (std::isnan(v))
        return 0;
    return static_cast<std::int64_t>(std::floor(std::clamp(v, -kLimit, kLimit)));
}

}  // namespace

std::size_t StarMapIndex::BucketHash::operator()(const Bucket& b) const noexcept {
    std::size_t seed = std::hash<std::int64_t>{}(b.column);
    hashField(seed, b.row);
    return seed;
}

StarMapIndex::Bucket StarMapIndex::bucketOf(const GalacticCoordinates& c) {
    // The division has to round down for negative coordinates. Truncation would put columns -7 to
    // 7 all in bucket 0, fifteen instead of eight.
    return {floorDiv(HexLayout::globalColumn(c), kBucketColumns),
            floorDiv(HexLayout::globalRow(c), kBucketRows)};
}

// Starting with kSystems marked makes the first refresh() a full build, whenever it comes.
StarMapIndex::StarMapIndex(const VelmariUniverse& universe, Build build)
    : universe_(universe), dirty_(kSystems) {
    if (build == Build::now)
        refresh();
}

void StarMapIndex::fieldChanged(UniverseField field) {
    // Counted even for fields that mark nothing below, so any change reported here makes a build
    // prepared earlier unacceptable to adopt().
    ++generation_;
    switch (field) {
        case UniverseField::data:
            dirty_ |= kSystems;
            break;
        case UniverseField::factions:  // homeworlds, and the colours of rutters
        case UniverseField::rutters:   // faction rutter ends
        case UniverseField::mapViewMode:
        case UniverseField::mapShowVelmaris:
        case UniverseField::mapShowSathar:
        case UniverseField::mapShowOther:
        case UniverseField::selectedFactionIDs:
            dirty_ |= kVisibility | kRutters;
            break;
        case UniverseField::mapShowRutters:
            dirty_ |= kRutters;
            break;
        default:
            break;
    }
}

// Chooses the cheapest update that fits the change: nothing beyond the marks, removal in place, a
// walk over all systems, or appending and replacing single entries. Whatever does not line up with
// the data falls back to a full rebuild through kSystems.
void StarMapIndex::apply(const UniverseChange& change) {
    ++generation_;
    for (UniverseField field : change.fields())
        if (field != UniverseField::data)
            fieldChanged(field);
    // With a rebuild already due, patching would be wasted work on entries that may no longer
    // match the data.
    if (!change.contains(UniverseField::data) || (dirty_ & kSystems) != 0)
        return;
    const RecordChanges& hexes = change.records(UniverseField::data);
    if (hexes.wholeList) {
        dirty_ |= kSystems;
        return;
    }
    if (!hexes.removed.empty() && hexes.inserted.empty() && hexes.changed.empty()) {
        // A deletion: the systems after it move up in place.
        (void)hexesRemoved({hexes.removed.begin(), hexes.removed.end()});
        return;
    }
    if (!hexes.removed.empty()) {
        // Positions moved: one walk lines the systems up with the data again.
        (void)hexesMoved({hexes.removed.begin(), hexes.removed.end()},
                         {hexes.inserted.begin(), hexes.inserted.end()},
                         {hexes.changed.begin(), hexes.changed.end()});
        return;
    }
    // Taken before anything is appended, it separates new positions from old ones: with 10 systems
    // known, insertions at 10 and 11 are appended, while one at 4 shifts those after it.
    const std::size_t known = systems_.size();
    std::vector<std::size_t> changed;
    for (const Uuid& id : hexes.inserted) {
        const auto index = universe_.indexOf<HexData>(id);
        if (!index || *index < known) {
            // Inserted before the end (another id in a hex's place).
            (void)hexesMoved({}, {hexes.inserted.begin(), hexes.inserted.end()},
                             {hexes.changed.begin(), hexes.changed.end()});
            return;
        }
    }
    // All changed positions are checked before the first entry is touched, so a mismatch leaves
    // nothing half done.
    for (const Uuid& id : hexes.changed) {
        const auto index = universe_.indexOf<HexData>(id);
        if (!index || *index >= known) {
            dirty_ |= kSystems;
            return;
        }
        changed.push_back(*index);
    }
    // Appending comes first because hexesChanged() marks a full rebuild when the systems and the
    // data differ in number.
    if (!hexes.inserted.empty())
        hexesAppended();
    hexesChanged(changed);
}

namespace {

// A set lookup for each of 58,500 systems costs more than comparing with the few ids a change
// usually names.
bool named(const std::unordered_set<Uuid>& ids, const Uuid& id) {
    if (ids.size() > 4)
        return ids.contains(id);
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

// Closes the gaps in systems_ and renumbers the buckets to match. Removing B from A, B, C, D gives
// first = 1 and moved = {gone, 1, 2}, so a bucket holding 0, 2 and 3 ends up as 0, 1 and 2.
// Returns false when a full rebuild is needed instead.
bool StarMapIndex::hexesRemoved(const std::unordered_set<Uuid>& removed) {
    ++generation_;
    if ((dirty_ & kSystems) != 0)
        return false;
    // The systems before the first removed one keep their places; the rest move up in place.
    std::size_t first = 0;
    while (first < systems_.size() && !named(removed, systems_[first].id))
        ++first;
    constexpr std::uint32_t kGone = UINT32_MAX;
    std::vector<std::uint32_t> moved(systems_.size() - first, kGone);  // old index - first → new index
    std::size_t kept = first;
    for (std::size_t i = first; i < systems_.size(); ++i) {
        if (named(removed, systems_[i].id)) {
            // Logged as a copy while the entry is still whole; a later system may be moved over
            // it.
            systemRedrawn(systems_[i]);
            const auto it = occupied_.find(systems_[i].coordinates);
            // Several systems can share a hex, so it is given up only when the last of them goes.
            if (it != occupied_.end() && --it->second == 0)
                occupied_.erase(it);
            continue;
        }
        moved[i - first] = static_cast<std::uint32_t>(kept);
        if (kept != i)
            systems_[kept] = std::move(systems_[i]);
        systems_[kept].dataIndex = kept;
        ++kept;
    }
    systems_.resize(kept);
    for (auto it = buckets_.begin(); it != buckets_.end();) {
        auto& bucket = it->second;
        // Gone indices are dropped before the others are translated, as kGone must not end up in a
        // bucket. Renumbering keeps the ascending order that the binary searches rely on.
        std::erase_if(bucket,
                      [&](std::uint32_t index) { return index >= first && moved[index - first] == kGone; });
        for (std::uint32_t& index : bucket)
            if (index >= first)
                index = moved[index - first];
        it = bucket.empty() ? buckets_.erase(it) : std::next(it);
    }
    dirty_ |= kVisibleList | kRutters;
    // The data must line up: same count, and the first moved system where the data has it.
    const auto& data = universe_.data();
    // After a removal at the very end, `first` equals the new size and there is no moved system to
    // compare.
    if (systems_.size() != data.size() || (first < data.size() && !(data[first].id == systems_[first].id))) {
        dirty_ |= kSystems;
        return false;
    }
    return true;
}

// Walks the old systems (i) and the data (j) side by side, moving over entries that only changed
// place and making the others anew. For old A, B, C and data A, X, C, with B removed and X
// inserted, A keeps 0, B is skipped, X is made at 1 and C keeps 2. Returns false when the lists do
// not line up with the named ids.
bool StarMapIndex::hexesMoved(const std::unordered_set<Uuid>& removed,
                              const std::unordered_set<Uuid>& inserted,
                              const std::unordered_set<Uuid>& changed) {
    ++generation_;
    if ((dirty_ & kSystems) != 0)
        return false;
    const auto& data = universe_.data();
    const MapSystemVisibility rules(universe_);
    constexpr std::uint32_t kGone = UINT32_MAX;
    std::vector<std::uint32_t> moved(systems_.size(), kGone);  // old index → new index
    std::vector<System> next;
    next.reserve(data.size());
    std::vector<std::uint32_t> fresh;  // new indices of systems made now
    std::size_t i = 0;
    const auto skipRemoved = [&] {
        while (i < systems_.size() && named(removed, systems_[i].id)) {
            systemRedrawn(systems_[i]);
            const auto it = occupied_.find(systems_[i].coordinates);
            if (it != occupied_.end() && --it->second == 0)
                occupied_.erase(it);
            ++i;
        }
    };
    for (std::size_t j = 0; j < data.size(); ++j) {
        skipRemoved();
        const HexData& hex = data[j];
        // An id that is neither the next old system's nor named as inserted also fails the test
        // below, since then the order is not the one the change describes.
        const bool kept = i < systems_.size() && systems_[i].id == hex.id;
        // An inserted id that an old system still has stands twice: which is which is unknown.
        if (kept == named(inserted, hex.id)) {
            dirty_ |= kSystems;
            return false;
        }
        if (kept && !named(changed, hex.id)) {
            moved[i] = static_cast<std::uint32_t>(j);
            next.push_back(std::move(systems_[i++]));
            next.back().dataIndex = j;
            continue;
        }
        if (kept) {
            // Changed in place: leaves its old hex and bucket.
            systemRedrawn(systems_[i]);
            const auto it = occupied_.find(systems_[i].coordinates);
            if (it != occupied_.end() && --it->second == 0)
                occupied_.erase(it);
            // moved[i] stays kGone, so the old index leaves its bucket below and the new entry is
            // inserted like a fresh one.
            ++i;
        }
        next.push_back(makeSystem(j));
        next.back().visible = rules.shows(hex);
        systemRedrawn(next.back());
        fresh.push_back(static_cast<std::uint32_t>(j));
    }
    // Removed systems at the end of the old list have no data after them to trigger the skip
    // inside the loop.
    skipRemoved();
    // Old systems left over were neither in the data nor named as removed. Entries have already
    // been moved out of systems_ by now, so the kSystems mark is essential: the index is unusable
    // until refresh() rebuilds it.
    if (i != systems_.size()) {
        dirty_ |= kSystems;
        return false;
    }
    // The buckets keep their order, as the kept systems do.
    for (auto it = buckets_.begin(); it != buckets_.end();) {
        auto& bucket = it->second;
        std::erase_if(bucket, [&](std::uint32_t index) { return moved[index] == kGone; });
        for (std::uint32_t& index : bucket)
            index = moved[index];
        it = bucket.empty() ? buckets_.erase(it) : std::next(it);
    }
    // The new list has to be in place before the insertions, because insertIntoBucket() reads the
    // coordinates from systems_. It also counts the hex as occupied again.
    systems_ = std::move(next);
    for (std::uint32_t index : fresh)
        insertIntoBucket(index);
    dirty_ |= kVisibleList | kRutters;
    return true;
}

void StarMapIndex::hexesAppended() {
    ++generation_;
    if ((dirty_ & kSystems) != 0)
        return;
    const MapSystemVisibility rules(universe_);
    for (std::size_t i = systems_.size(); i < universe_.data().size(); ++i) {
        systems_.push_back(makeSystem(i));
        systems_.back().visible = rules.shows(universe_.data()[i]);
        systemRedrawn(systems_.back());
        insertIntoBucket(static_cast<std::uint32_t>(i));
    }
    dirty_ |= kVisibleList | kRutters;
}

// Replaces entries whose position in the data is unchanged. An entry is replaced even when nothing
// visible differs; only the redraw log and the dirty marks depend on what changed.
void StarMapIndex::hexesChanged(std::span<const std::size_t> dataIndices) {
    ++generation_;
    if ((dirty_ & kSystems) != 0)
        return;
    if (universe_.data().size() != systems_.size()) {
        dirty_ |= kSystems;
        return;
    }
    const MapSystemVisibility rules(universe_);
    for (std::size_t i : dataIndices) {
        if (i >= systems_.size())
            continue;
        System fresh = makeSystem(i);
        fresh.visible = rules.shows(universe_.data()[i]);
        const auto index = static_cast<std::uint32_t>(i);
        // A change the map does not show (notes, most world details) draws nothing again.
        if (fresh.center != systems_[i].center || fresh.visible != systems_[i].visible ||
            !(fresh.glyph == systems_[i].glyph)) {
            // Both states are logged, as the old place has to be cleared and the new one drawn.
            systemRedrawn(systems_[i]);
            systemRedrawn(fresh);
        }
        // The visible list, its bounds and the rutters follow only where systems are and which show.
        if (fresh.visible != systems_[i].visible)
            dirty_ |= kVisibleList | kRutters;
        if (!(fresh.coordinates == systems_[i].coordinates)) {
            dirty_ |= kVisibleList | kRutters;
            // The old coordinates lead to the bucket to leave, so this must come before the entry
            // is overwritten, and the insertion after it.
            removeFromBucket(index);
            systems_[i] = std::move(fresh);
            insertIntoBucket(index);
        } else {
            systems_[i] = std::move(fresh);
        }
    }
}

// The order matters because steps mark later ones: new systems mark the rutters, new visibility
// marks the visible list, and a new list marks the rutters again. Rutters come last since they
// look up visible systems.
void StarMapIndex::refresh() {
    if ((dirty_ & kSystems) != 0)
        rebuildSystems();
    if ((dirty_ & kVisibility) != 0)
        updateVisibility();
    if ((dirty_ & kVisibleList) != 0)
        rebuildVisibleList();
    if ((dirty_ & kRutters) != 0)
        rebuildRutters();
    dirty_ = 0;
}

StarMapIndex::System StarMapIndex::systemOf(const HexData& hex, std::size_t dataIndex) {
    System s;
    s.id = hex.id;
    s.dataIndex = dataIndex;
    s.coordinates = hex.coordinates;
    s.center = mapCenter(hex.coordinates);
    s.glyph = SystemGlyph::of(hex.starSystem);
    return s;
}

StarMapIndex::System StarMapIndex::makeSystem(std::size_t dataIndex) const {
    ++entriesBuilt_;
    System s = systemOf(universe_.data()[dataIndex], dataIndex);
    // Single updates can only raise this, so it may exceed the longest current name until the next
    // full build.
    longestName_ = std::max(longestName_, s.glyph.name.size());
    return s;
}

// Makes the systems and everything derived from them except the rutter segments, in one pass. It
// touches only its arguments, so it serves both the live data and a snapshot on another thread;
// `hexAt` hides that one stores hexes and the other pointers to them.
template <class HexAt>
void StarMapIndex::buildAll(std::size_t count, const HexAt& hexAt, const MapSystemVisibility& rules,
                            Prepared& out) {
    out.systems.clear();
    out.systems.reserve(count);
    out.buckets.clear();
    out.occupied.clear();
    out.occupied.reserve(count);
    out.visible.clear();
    out.longestName = 0;
    HexBoundsAccumulator bounds;
    for (std::size_t i = 0; i < count; ++i) {
        const HexData& hex = hexAt(i);
        System& s = out.systems.emplace_back(systemOf(hex, i));
        s.visible = rules.shows(hex);
        out.longestName = std::max(out.longestName, s.glyph.name.size());
        const auto index = static_cast<std::uint32_t>(i);
        out.buckets[bucketOf(s.coordinates)].push_back(index);  // ascending by construction
        ++out.occupied[s.coordinates];
        if (s.visible) {
            out.visible.push_back(index);
            bounds.add(s.coordinates);
        }
    }
    out.bounds = bounds.bounds();
}

void StarMapIndex::rebuildSystems() {
    const auto& data = universe_.data();
    Prepared built;
    // The old containers are lent to the build, which clears them first, so that their storage can
    // be used again.
    built.systems = std::move(systems_);
    built.buckets = std::move(buckets_);
    built.occupied = std::move(occupied_);
    built.visible = std::move(visible_);
    buildAll(
        data.size(), [&data](std::size_t i) -> const HexData& { return data[i]; },
        MapSystemVisibility(universe_), built);
    entriesBuilt_ += data.size();
    systems_ = std::move(built.systems);
    buckets_ = std::move(built.buckets);
    occupied_ = std::move(built.occupied);
    visible_ = std::move(built.visible);
    bounds_ = built.bounds;
    longestName_ = built.longestName;
    // The build has already settled visibility, the visible list and the bounds, so only the
    // rutters remain.
    dirty_ &= ~static_cast<unsigned>(kSystems | kVisibility | kVisibleList);
    dirty_ |= kRutters;
    everythingRedrawn();
}

std::function<StarMapIndex::Prepared(const CancelToken&)> StarMapIndex::preparation() const {
    // The snapshot and the generation are taken now, when the task is made, not when it runs. The
    // index itself is not captured, so the task may outlive it.
    return [snapshot = universe_.snapshot(), generation = generation_](const CancelToken&) {
        Prepared prepared;
        prepared.generation = generation;
        const auto& hexes = snapshot.hexes;
        // The rest holds every field the visibility reads, and lives as long as the rules.
        buildAll(
            hexes.size(), [&hexes](std::size_t i) -> const HexData& { return *hexes[i]; },
            MapSystemVisibility(*snapshot.rest), prepared);
        return prepared;
    };
}

bool StarMapIndex::adopt(Prepared prepared) {
    // If the task noted generation 7 and a change has since made it 8, the result describes old
    // data and is turned down. The index is then left as it was.
    if (prepared.generation != generation_ || !wantsPreparation() ||
        prepared.systems.size() != universe_.data().size())
        return false;
    entriesBuilt_ += prepared.systems.size();
    systems_ = std::move(prepared.systems);
    buckets_ = std::move(prepared.buckets);
    occupied_ = std::move(prepared.occupied);
    visible_ = std::move(prepared.visible);
    bounds_ = prepared.bounds;
    longestName_ = prepared.longestName;
    dirty_ = kRutters;
    everythingRedrawn();
    return true;
}

void StarMapIndex::insertIntoBucket(std::uint32_t index) {
    auto& bucket = buckets_[bucketOf(systems_[index].coordinates)];
    // Keeps the bucket ascending, which removeFromBucket() needs for its own search.
    bucket.insert(std::lower_bound(bucket.begin(), bucket.end(), index), index);
    ++occupied_[systems_[index].coordinates];
}

void StarMapIndex::removeFromBucket(std::uint32_t index) {
    const GalacticCoordinates& c = systems_[index].coordinates;
    const auto it = buckets_.find(bucketOf(c));
    if (it != buckets_.end()) {
        auto& bucket = it->second;
        const auto at = std::lower_bound(bucket.begin(), bucket.end(), index);
        if (at != bucket.end() && *at == index)
            bucket.erase(at);
        // Empty buckets are removed so that buckets_.size() stays a fair measure of the cost in
        // visibleSystemsIn().
        if (bucket.empty())
            buckets_.erase(it);
    }
    const auto occupied = occupied_.find(c);
    if (occupied != occupied_.end() && --occupied->second == 0)
        occupied_.erase(occupied);
}

void StarMapIndex::updateVisibility() {
    const MapSystemVisibility rules(universe_);
    const auto& data = universe_.data();
    // Relies on dataIndex matching the current data, which holds because refresh() rebuilds the
    // systems first if they are out of step.
    for (System& s : systems_)
        s.visible = rules.shows(data[s.dataIndex]);
    dirty_ |= kVisibleList;
    everythingRedrawn();
}

void StarMapIndex::rebuildVisibleList() {
    visible_.clear();
    HexBoundsAccumulator bounds;
    for (std::size_t i = 0; i < systems_.size(); ++i) {
        if (!systems_[i].visible)
            continue;
        visible_.push_back(static_cast<std::uint32_t>(i));
        bounds.add(systems_[i].coordinates);
    }
    // The grid and the fitted view follow the bounds.
    if (!(bounds.bounds() == bounds_))
        everythingRedrawn();
    bounds_ = bounds.bounds();
    // Player view draws only rutters between visible systems.
    dirty_ |= kRutters;
}

void StarMapIndex::rebuildRutters() {
    // Two different tests apply: rutters are picked by the visible systems, while a segment's ends
    // only have to be occupied, shown or not.
    const auto rutters = visibleRutters(
        universe_, [this](const GalacticCoordinates& c) { return visibleSystemAt(c) != nullptr; });
    auto segments = orv::rutterSegments(universe_, rutters,
                                        [this](const GalacticCoordinates& c) { return isOccupied(c); });
    // Equal segments leave the log alone, so a change that does not affect the rutters does not
    // force a full redraw.
    if (segments != segments_)
        everythingRedrawn();
    segments_ = std::move(segments);
}

void StarMapIndex::systemRedrawn(const System& system) {
    // Past this many, redrawing everything costs no more than redrawing each.
    constexpr std::size_t kKept = 2048;
    // Every entry takes the next number, so redrawn_ always holds an unbroken series ending at
    // redrawCount_. changedSince() works out positions from that.
    ++redrawCount_;
    redrawn_.push_back(system);
    if (redrawn_.size() > kKept)
        redrawn_.pop_front();
}

void StarMapIndex::everythingRedrawn() {
    // Takes a number of its own, so a reader who last looked before it is told to redraw
    // everything. The single entries before it are then of no more use.
    everythingAt_ = ++redrawCount_;
    redrawn_.clear();
}

// Appends the systems logged since `seen`, or returns false when everything must be redrawn.
// `seen` moves to the present either way, so the caller has to act on the answer at once.
bool StarMapIndex::changedSince(std::uint64_t& seen, std::vector<System>& out) const {
    const std::uint64_t last = std::exchange(seen, redrawCount_);
    // With a count of 10 and three entries kept, these are numbers 8, 9 and 10. A reader at 8 gets
    // the last two; one at 6 has missed number 7 and gets false.
    const std::uint64_t firstKept = redrawCount_ + 1 - redrawn_.size();
    if (last < everythingAt_ || last + 1 < firstKept)
        return false;
    for (std::uint64_t n = last + 1; n <= redrawCount_; ++n)
        out.push_back(redrawn_[n - firstKept]);
    return true;
}

const StarMapIndex::System* StarMapIndex::visibleSystemAt(const GalacticCoordinates& coordinates) const {
    const auto it = buckets_.find(bucketOf(coordinates));
    if (it == buckets_.end())
        return nullptr;
    // Where several visible systems share the hex, the first in data order is returned, as buckets
    // ascend. The pointer leads into systems_ and holds only until that changes.
    for (std::uint32_t index : it->second) {
        const System& s = systems_[index];
        if (s.visible && s.coordinates == coordinates)
            return &s;
    }
    return nullptr;
}

// Appends the indices of visible systems whose centre lies in the rectangle, in ascending order
// whichever path is taken. The buckets only narrow the search; the centre decides.
void StarMapIndex::visibleSystemsIn(const MapRect& rect, std::vector<std::uint32_t>& out) const {
    const auto scanAll = [&] {
        for (std::uint32_t index : visible_)
            if (rect.contains(systems_[index].center))
                out.push_back(index);
    };
    if (rect.infinite) {
        scanAll();
        return;
    }
    // A column is 1.5 R wide and a row √3 R high; one hex more on each side covers odd columns.
    const double rowHeight = HexLayout::sqrt3() * kMapHexRadius;
    const std::int64_t c0 = floorToInt(rect.minX / (1.5 * kMapHexRadius)) - 1;
    const std::int64_t c1 = floorToInt(rect.maxX / (1.5 * kMapHexRadius)) + 1;
    const std::int64_t r0 = floorToInt(rect.minY / rowHeight) - 1;
    const std::int64_t r1 = floorToInt(rect.maxY / rowHeight) + 1;
    const std::int64_t b0 = floorDiv(c0, kBucketColumns);
    const std::int64_t b1 = floorDiv(c1, kBucketColumns);
    const std::int64_t d0 = floorDiv(r0, kBucketRows);
    const std::int64_t d1 = floorDiv(r1, kBucketRows);
    // Worked out as doubles because the product for a huge rectangle would overflow int64.
    const double cells = (static_cast<double>(b1) - static_cast<double>(b0) + 1) *
                         (static_cast<double>(d1) - static_cast<double>(d0) + 1);
    // Looking up more cells than there are buckets would mostly find nothing: 3 by 4 cells against
    // 10 buckets goes through the visible list instead. This also bounds the loops below.
    if (cells > static_cast<double>(buckets_.size())) {
        scanAll();
        return;
    }
    const std::size_t first = out.size();
    for (std::int64_t b = b0; b <= b1; ++b) {
        for (std::int64_t d = d0; d <= d1; ++d) {
            const auto it = buckets_.find(Bucket{b, d});
            if (it == buckets_.end())
                continue;
            for (std::uint32_t index : it->second) {
                const System& s = systems_[index];
                if (s.visible && rect.contains(s.center))
                    out.push_back(index);
            }
        }
    }
    // Buckets are visited by position, not by index, so the result is sorted to match scanAll().
    // Sorting starts at `first` to leave what the caller already had in `out` untouched.
    std::sort(out.begin() + static_cast<std::ptrdiff_t>(first), out.end());
}

}  // namespace orv
