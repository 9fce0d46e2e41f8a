// The walk along hex sides between two corners (hexCornerPath, declared in HexCorner.h): a
// best-first search whose bookkeeping is laid out for speed. Corners are 64-bit keys, the
// reached corners live in square tiles of the plane, the open list sorts small entries into
// buckets of priority. It finds the very chains of the plain search (three maps and a list
// scanned for its smallest entry), tie-breaks and expansion limit included; corners that are
// not true corners, or lie near the ends of the integers, take a plainer path through the same
// search.

#include "core/model/HexCorner.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace orv {

namespace {

using Cube = HexLayout::Cube;

// What the search knows of one reached corner: its steps (negative while not reached), its
// deviation, and the sequence number of its latest open entry.
struct NodeState {
    double deviation;
    std::int32_t steps;
    std::uint32_t queued;
};

// An entry of the open list: a reached corner with the priority and deviation it was queued with.
struct OpenEntry {
    double priority;
    double deviation;
    std::uint32_t sequence;
    std::int32_t corner;
};

// The smallest priority first, then the smaller deviation, then the earlier entry: the very
// order in which scanning the whole list for its minimum takes them.
inline bool before(const OpenEntry& a, const OpenEntry& b) {
    if (a.priority != b.priority)
        return a.priority < b.priority;
    if (a.deviation != b.deviation)
        return a.deviation < b.deviation;
    return a.sequence < b.sequence;
}

struct Later {
    bool operator()(const OpenEntry& a, const OpenEntry& b) const { return before(b, a); }
};

// The open list as one binary heap: for any priorities.
class HeapOpenList {
public:
    bool empty() const { return entries_.empty(); }
    const OpenEntry& top() const { return entries_.front(); }
    const OpenEntry* next() const { return entries_.empty() ? nullptr : &entries_.front(); }
    void push(const OpenEntry& entry) {
        entries_.push_back(entry);
        std::push_heap(entries_.begin(), entries_.end(), Later{});
    }
    OpenEntry pop() {
        std::pop_heap(entries_.begin(), entries_.end(), Later{});
        const OpenEntry top = entries_.back();
        entries_.pop_back();
        return top;
    }

private:
    std::vector<OpenEntry> entries_;
};

// The open list of a search whose priorities stay within a narrow band above the first one
// (steps plus a distance, each step adding about one): entries sorted into buckets of 1/16 of a
// priority unit. Only the lowest bucket is kept as a heap, so each pop sorts a handful of
// entries; buckets too far ahead wait in a heap of their own. It gives the entries in the very
// order of one heap: a lower bucket holds only smaller priorities, equal priorities share a
// bucket, and an entry below the current bucket joins the current heap.
class BucketOpenList {
public:
    bool empty() const { return current_.empty() && inRing_ == 0 && far_.empty(); }
    // The entry most likely to go next, if one is at hand.
    const OpenEntry* next() const { return current_.empty() ? nullptr : &current_.top(); }

    void push(const OpenEntry& entry) {
        const std::int64_t bucket = bucketOf(entry.priority);
        if (!started_) {
            started_ = true;
            at_ = bucket;
        }
        if (bucket <= at_)
            current_.push(entry);
        else if (bucket - at_ < kRing) {
            if (ring_.empty())
                ring_.resize(kRing);
            ring_[static_cast<std::size_t>(bucket) & kRingMask].push_back(entry);
            ++inRing_;
        } else {
            far_.push(entry);
        }
    }

    OpenEntry pop() {
        if (current_.empty())
            advance();
        return current_.pop();
    }

private:
    static constexpr double kScale = 16.0;
    static constexpr std::int64_t kRing = 512;
    static constexpr std::size_t kRingMask = kRing - 1;

    static std::int64_t bucketOf(double priority) {
        return static_cast<std::int64_t>(std::floor(priority * kScale));
    }

    // Makes the next bucket that holds entries the current one.
    void advance() {
        if (inRing_ == 0) {
            if (far_.empty())
                return;
            at_ = bucketOf(far_.top().priority);
        } else {
            do
                ++at_;
            while (ring_[static_cast<std::size_t>(at_) & kRingMask].empty());
        }
        // Far entries that the ring now reaches move into it, those of this bucket to the heap.
        while (!far_.empty() && bucketOf(far_.top().priority) - at_ < kRing) {
            const OpenEntry entry = far_.pop();
            if (ring_.empty())
                ring_.resize(kRing);
            ring_[static_cast<std::size_t>(bucketOf(entry.priority)) & kRingMask].push_back(entry);
            ++inRing_;
        }
        if (ring_.empty())
            return;
        auto& bucket = ring_[static_cast<std::size_t>(at_) & kRingMask];
        inRing_ -= bucket.size();
        for (const OpenEntry& entry : bucket)
            current_.push(entry);
        bucket.clear();
    }

    bool started_ = false;
    std::int64_t at_ = 0;
    HeapOpenList current_;
    std::vector<std::vector<OpenEntry>> ring_;  // kRing buckets once the first is needed
    std::size_t inRing_ = 0;
    HeapOpenList far_;
};

// Reached corners as references (non-negative 32-bit numbers) to their nodes.
//
// Every true corner is one of two shapes, named by its smallest cell: a "right" corner
// {(x, z), (x + 1, z - 1), (x + 1, z)} or a "left" corner {(x, z), (x, z + 1), (x + 1, z)}. A key
// holds that cell relative to the start's smallest cell, and the shape. Reached corners sit in
// tiles of 16 × 16 cells (both shapes), found through a small open-addressing table of tiles; a
// search stays within a blob around its start, so neighbours mostly share a tile.
class TiledCorners {
public:
    using Key = std::uint64_t;
    // With coordinates this small, an entry's priority (steps plus a distance) strictly
    // grows with its steps, so a corner's cheapest entry always leaves the list first.
    static constexpr bool kStaleEntriesGoFirst = true;
    // The priorities stay within a band (see BucketOpenList).
    using OpenList = BucketOpenList;

    // Searches whose corners can all be keyed: true corners, near enough to the origin that
    // no step wraps and doubles keep every unit, and to each other that keys never alias.
    static bool fits(const HexCorner& start, const HexCorner& goal) {
        if (!isLeft(start) || !isLeft(goal))
            return false;
        for (const HexCorner* corner : {&start, &goal})
            for (const Cube& cell : corner->cells)
                if (cell.x <= -kLimit || cell.x >= kLimit || cell.z <= -kLimit || cell.z >= kLimit)
                    return false;
        const Cube& a = start.cells[0];
        const Cube& b = goal.cells[0];
        return std::llabs(b.x - a.x) < kReach && std::llabs(b.z - a.z) < kReach;
    }

    explicit TiledCorners(const HexCorner& start) : origin_(start.cells[0]) { tileSlots_.assign(16, -1); }

    Key key(const HexCorner& corner) const {
        const Cube& c = corner.cells[0];
        return pack(c.x - origin_.x, c.z - origin_.z, *isLeft(corner));
    }

    HexCorner corner(Key key) const {
        const std::int64_t x = origin_.x + dx(key);
        const std::int64_t z = origin_.z + dz(key);
        if (left(key))
            return HexCorner{{Cube{x, z}, Cube{x, z + 1}, Cube{x + 1, z}}};
        return HexCorner{{Cube{x, z}, Cube{x + 1, z - 1}, Cube{x + 1, z}}};
    }

    // In the order of hexCornerNeighbours: across the sides (0,1), (0,2) and (1,2).
    std::array<Key, 3> neighbours(Key key) const {
        const std::int64_t x = dx(key);
        const std::int64_t z = dz(key);
        if (left(key))
            return {pack(x - 1, z + 1, false), pack(x, z, false), pack(x, z + 1, false)};
        return {pack(x, z - 1, true), pack(x, z, true), pack(x + 1, z - 1, true)};
    }

    MapPoint point(Key key) const { return detail::centroidOf(corner(key).cells, 1.5, sqrt3_); }

    NodeState state(std::int32_t ref) const {
        const Node& n = node(ref);
        return {n.deviation, n.steps, n.queuedAndWay >> 2};
    }
    // Reached from `from`, the `way`-th of its neighbours, with an entry of number `queued`.
    void reach(std::int32_t ref, double deviation, std::int32_t steps, std::int32_t /*from*/, int way,
               std::uint32_t queued) {
        // Neighbourhood is mutual, and the way back is the mirror of the way there.
        node(ref) = Node{deviation, steps, (queued << 2) | static_cast<std::uint32_t>(2 - way)};
    }
    void start(std::int32_t ref) { node(ref) = Node{0.0, 0, kNoWay}; }
    // Asks the memory for a node that will be read soon, with those of its neighbours that lie
    // one column of cells away in the tile (the others share its cache line or the next).
    void prefetch(std::int32_t ref) const {
        const auto at = reinterpret_cast<std::uintptr_t>(&node(ref));
        constexpr std::uintptr_t column = sizeof(Node) * 2 * kSide;
        __builtin_prefetch(reinterpret_cast<const void*>(at));
        __builtin_prefetch(reinterpret_cast<const void*>(at - column));
        __builtin_prefetch(reinterpret_cast<const void*>(at + column));
    }
    std::int32_t predecessor(std::int32_t ref) {
        const std::uint32_t way = node(ref).queuedAndWay & 3u;
        if (way == kNoWay)
            return -1;
        return place(neighbours(keyOf(ref))[way]);
    }

    Key keyOf(std::int32_t ref) const {
        const auto [tx, tz] = tileOrigins_[static_cast<std::size_t>(ref) >> kTileShift];
        const std::int32_t offset = ref & static_cast<std::int32_t>(kTileMask);
        const std::int64_t x = tx + (offset >> (kSideBits + 1));
        const std::int64_t z = tz + ((offset >> 1) & (kSide - 1));
        return pack(x, z, (offset & 1) != 0);
    }

    // The key of a corner about to be expanded; its neighbours mostly share its tile.
    Key expand(std::int32_t ref) {
        lastTile_ = ref >> kTileShift;
        return keyOf(ref);
    }

    // The reference of `key`'s place, its tile made when needed.
    std::int32_t place(Key key) {
        const std::int64_t x = dx(key);
        const std::int64_t z = dz(key);
        const std::int64_t tx = x & ~std::int64_t{kSide - 1};
        const std::int64_t tz = z & ~std::int64_t{kSide - 1};
        std::int32_t tile = lastTile_;
        if (tile < 0 || tileOrigins_[static_cast<std::size_t>(tile)] != std::pair{tx, tz})
            tile = lastTile_ = tileAt(tx, tz);
        const auto offset =
            static_cast<std::int32_t>((((x - tx) << kSideBits) + (z - tz)) * 2 + (left(key) ? 1 : 0));
        return (tile << kTileShift) | offset;
    }

private:
    static constexpr int kSideBits = 4;
    static constexpr std::int64_t kSide = std::int64_t{1} << kSideBits;
    static constexpr int kTileShift = 2 * kSideBits + 1;
    static constexpr std::size_t kTileMask = (std::size_t{1} << kTileShift) - 1;
    static constexpr std::int64_t kReach = std::int64_t{1} << 29;
    static constexpr std::int64_t kLimit = std::int64_t{1} << 40;
    static constexpr std::uint32_t kNoWay = 3;

    // Sixteen bytes: the way back to the predecessor (which of its neighbours, or kNoWay) shares
    // a word with the entry's sequence number.
    struct Node {
        double deviation = 0.0;
        std::int32_t steps = -1;
        std::uint32_t queuedAndWay = kNoWay;
    };
    using Tile = std::unique_ptr<Node[]>;

    Node& node(std::int32_t ref) {
        return tiles_[static_cast<std::size_t>(ref) >> kTileShift][static_cast<std::size_t>(ref) & kTileMask];
    }
    const Node& node(std::int32_t ref) const {
        return tiles_[static_cast<std::size_t>(ref) >> kTileShift][static_cast<std::size_t>(ref) & kTileMask];
    }

    // True for a left corner, false for a right one, nullopt for three cells of another shape.
    static std::optional<bool> isLeft(const HexCorner& corner) {
        const auto& [a, b, c] = corner.cells;
        if (c.x - a.x != 1 || c.z != a.z)
            return std::nullopt;
        if (b.x == a.x && b.z == a.z + 1)
            return true;
        if (b.x == a.x + 1 && b.z == a.z - 1)
            return false;
        return std::nullopt;
    }

    static Key pack(std::int64_t x, std::int64_t z, bool left) {
        const auto high = static_cast<std::uint32_t>(static_cast<std::int32_t>(x));
        const auto low = static_cast<std::uint32_t>(static_cast<std::int32_t>(z)) << 1;
        return (Key{high} << 32) | Key{low} | Key{left};
    }
    static std::int64_t dx(Key key) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(key >> 32));
    }
    static std::int64_t dz(Key key) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(key)) >> 1;
    }
    static bool left(Key key) { return (key & 1u) != 0; }

    static std::size_t tileHash(std::int64_t tx, std::int64_t tz) {
        return static_cast<std::size_t>((static_cast<std::uint64_t>(tx) * 0x9E3779B97F4A7C15ull) ^
                                        (static_cast<std::uint64_t>(tz) * 0xC2B2AE3D27D4EB4Full));
    }

    std::int32_t tileAt(std::int64_t tx, std::int64_t tz) {
        const std::size_t mask = tileSlots_.size() - 1;
        for (std::size_t slot = tileHash(tx, tz) & mask;; slot = (slot + 1) & mask) {
            const std::int32_t tile = tileSlots_[slot];
            if (tile < 0) {
                const auto added = static_cast<std::int32_t>(tiles_.size());
                tiles_.push_back(std::make_unique<Node[]>(kTileMask + 1));
                tileOrigins_.emplace_back(tx, tz);
                tileSlots_[slot] = added;
                if (tiles_.size() * 2 > tileSlots_.size())
                    growTiles();
                return added;
            }
            if (tileOrigins_[static_cast<std::size_t>(tile)] == std::pair{tx, tz})
                return tile;
        }
    }

    void growTiles() {
        tileSlots_.assign(tileSlots_.size() * 2, -1);
        const std::size_t mask = tileSlots_.size() - 1;
        for (std::size_t i = 0; i < tileOrigins_.size(); ++i) {
            std::size_t slot = tileHash(tileOrigins_[i].first, tileOrigins_[i].second) & mask;
            while (tileSlots_[slot] >= 0)
                slot = (slot + 1) & mask;
            tileSlots_[slot] = static_cast<std::int32_t>(i);
        }
    }

    Cube origin_;
    double sqrt3_ = HexLayout::sqrt3();  // the unit point's scales, as hexCornerUnitPoint has them
    std::vector<Tile> tiles_;
    std::vector<std::pair<std::int64_t, std::int64_t>> tileOrigins_;
    std::vector<std::int32_t> tileSlots_;
    std::int32_t lastTile_ = -1;
};

// Any three cells, for corners that do not fit a packed key: nodes in the order reached, found
// through an open-addressing table of their references.
class GeneralCorners {
public:
    using Key = HexCorner;
    static constexpr bool kStaleEntriesGoFirst = false;
    using OpenList = HeapOpenList;

    explicit GeneralCorners(const HexCorner&) { slots_.assign(1024, -1); }

    Key key(const HexCorner& corner) const { return corner; }
    HexCorner corner(const Key& key) const { return key; }
    std::array<Key, 3> neighbours(const Key& key) const { return hexCornerNeighbours(key); }
    MapPoint point(const Key& key) const { return hexCornerUnitPoint(key.cells); }
    Key keyOf(std::int32_t ref) const { return keys_[static_cast<std::size_t>(ref)]; }
    Key expand(std::int32_t ref) const { return keyOf(ref); }
    NodeState state(std::int32_t ref) const { return nodes_[static_cast<std::size_t>(ref)].state; }
    void reach(std::int32_t ref, double deviation, std::int32_t steps, std::int32_t from, int /*way*/,
               std::uint32_t queued) {
        nodes_[static_cast<std::size_t>(ref)] = Node{{deviation, steps, queued}, from};
    }
    void start(std::int32_t ref) { nodes_[static_cast<std::size_t>(ref)] = Node{{0.0, 0, 0}, -1}; }
    void prefetch(std::int32_t ref) const { __builtin_prefetch(&nodes_[static_cast<std::size_t>(ref)]); }
    std::int32_t predecessor(std::int32_t ref) const {
        return nodes_[static_cast<std::size_t>(ref)].predecessor;
    }

    std::int32_t place(const Key& key) {
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t slot = hash(key) & mask;; slot = (slot + 1) & mask) {
            const std::int32_t ref = slots_[slot];
            if (ref < 0) {
                const auto added = static_cast<std::int32_t>(keys_.size());
                keys_.push_back(key);
                nodes_.emplace_back();
                slots_[slot] = added;
                if (keys_.size() * 2 > slots_.size())
                    grow();
                return added;
            }
            if (keys_[static_cast<std::size_t>(ref)] == key)
                return ref;
        }
    }

private:
    static std::size_t hash(const Key& key) {
        return std::hash<HexCorner>{}(key)*0x9E3779B97F4A7C15ull >> 20;
    }

    void grow() {
        slots_.assign(slots_.size() * 2, -1);
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = 0; i < keys_.size(); ++i) {
            std::size_t slot = hash(keys_[i]) & mask;
            while (slots_[slot] >= 0)
                slot = (slot + 1) & mask;
            slots_[slot] = static_cast<std::int32_t>(i);
        }
    }

    struct Node {
        NodeState state{0.0, -1, 0};
        std::int32_t predecessor = -1;
    };
    std::vector<Key> keys_;
    std::vector<Node> nodes_;
    std::vector<std::int32_t> slots_;
};

template <class Space>
std::vector<HexCorner> searchCornerPath(const HexCorner& start, const HexCorner& goal) {
    Space space(start);
    const typename Space::Key goalKey = space.key(goal);
    const MapPoint s = hexCornerUnitPoint(start.cells);
    const MapPoint g = hexCornerUnitPoint(goal.cells);
    const double dX = g.x - s.x;
    const double dY = g.y - s.y;
    const double length = std::hypot(dX, dY);

    const std::int32_t first = space.place(space.key(start));
    space.start(first);
    typename Space::OpenList open;
    std::uint32_t sequence = 0;
    open.push(OpenEntry{std::hypot(s.x - g.x, s.y - g.y), 0.0, sequence++, first});
    int expansions = 0;

    while (!open.empty()) {
        const OpenEntry entry = open.pop();
        if (const OpenEntry* next = open.next())
            space.prefetch(next->corner);
        const typename Space::Key key = space.expand(entry.corner);
        if (key == goalKey) {
            std::vector<HexCorner> chain;
            for (std::int32_t at = entry.corner; at >= 0; at = space.predecessor(at)) {
                chain.push_back(space.corner(space.keyOf(at)));
                if (at == first)
                    break;
            }
            std::reverse(chain.begin(), chain.end());
            return chain;
        }
        ++expansions;
        const NodeState here = space.state(entry.corner);
        // An entry queued before its corner was reached more cheaply only counts as an
        // expansion: the cheaper entry came first (fewer steps, or as many and less deviation)
        // and its expansion left nothing for this one to improve.
        if (Space::kStaleEntriesGoFirst && here.queued != entry.sequence) {
            if (expansions >= kHexCornerPathExpansionLimit)
                break;
            continue;
        }
        const auto around = space.neighbours(key);
        for (int way = 0; way < 3; ++way) {
            const auto& next = around[static_cast<std::size_t>(way)];
            const std::int32_t steps = here.steps + 1;
            const std::int32_t ref = space.place(next);
            const NodeState known = space.state(ref);
            // Reached in fewer steps already: skipped before its point is even worked out.
            if (known.steps >= 0 && known.steps < steps)
                continue;
            const MapPoint p = space.point(next);
            const double offLine = length > 0.0 ? std::fabs(dX * (s.y - p.y) - dY * (s.x - p.x)) / length
                                                : std::hypot(s.x - p.x, s.y - p.y);
            const double deviation = here.deviation + offLine;
            if (known.steps == steps && !(deviation < known.deviation))
                continue;
            space.reach(ref, deviation, steps, entry.corner, way, sequence);
            const double priority = static_cast<double>(steps) + std::hypot(p.x - g.x, p.y - g.y);
            open.push(OpenEntry{priority, deviation, sequence++, ref});
        }
        if (expansions >= kHexCornerPathExpansionLimit)
            break;
    }
    return {start, goal};
}

}  // namespace

std::vector<HexCorner> hexCornerPath(const HexCorner& start, const HexCorner& goal) {
    if (start == goal)
        return {start};
    if (TiledCorners::fits(start, goal))
        return searchCornerPath<TiledCorners>(start, goal);
    return searchCornerPath<GeneralCorners>(start, goal);
}

}  // namespace orv
