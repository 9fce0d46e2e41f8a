#pragma once
// What the star map derives from its universe alone, kept between frames so that a frame's cost
// follows what is on screen: every system's glyph and map centre, which systems are visible,
// their hex bounds, a spatial index of systems by hex, the occupied hexes and the rutter
// segments. Changes mark the parts they affect; refresh() brings those up to date.
//
// At 58,500 systems the whole build is too long for the main thread: preparation() hands a
// worker what the systems and their visibility are built from, and adopt() takes the result in
// while nothing changed since.

#include "core/map/scene/MapViewGeometry.h"
#include "core/map/scene/RutterLayer.h"
#include "core/map/scene/SystemGlyph.h"
#include "core/universe/UniverseChange.h"
#include "core/universe/VelmariUniverse.h"
#include "core/util/TaskRunner.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace orv {

class MapSystemVisibility;

class StarMapIndex {
public:
    struct System {
        Uuid id;
        std::size_t dataIndex = 0;  // position in the universe's data
        GalacticCoordinates coordinates;
        MapPoint center;  // map space
        SystemGlyph glyph;
        bool visible = false;
    };

    enum class Build {
        now,          // in the constructor
        onFirstRead,  // at the first refresh(), unless a prepared build is adopted before
    };
    // Builds everything from the universe, which must outlive the index.
    explicit StarMapIndex(const VelmariUniverse& universe, Build build = Build::now);

    // --- changes ---
    // Marks what a change of the universe affects: the named hexes only, when it names them.
    void apply(const UniverseChange& change);
    // Marks what a change of the field affects (the whole of `data` for that field).
    void fieldChanged(UniverseField field);
    // The hexes at these positions of the data changed in place (same count, same order).
    void hexesChanged(std::span<const std::size_t> dataIndices);
    // Hexes were appended to the data since the index last saw it.
    void hexesAppended();
    // Hexes of the `removed` ids went and hexes of the `inserted` ids came, anywhere in the data;
    // the others kept their order, and those of the `changed` ids changed in place. False, with
    // everything marked out of date, when the data does not line up with that.
    bool hexesMoved(const std::unordered_set<Uuid>& removed, const std::unordered_set<Uuid>& inserted,
                    const std::unordered_set<Uuid>& changed);
    // Only hexes of the `removed` ids went; the others kept their order and contents. False, with
    // everything marked out of date, when the data does not line up with that.
    bool hexesRemoved(const std::unordered_set<Uuid>& removed);
    // Recomputes whatever is marked out of date. Cheap when nothing is.
    void refresh();

    // --- queries (after refresh) ---
    const std::vector<System>& systems() const { return systems_; }
    // Indices into systems() of the visible ones, in stored order.
    const std::vector<std::uint32_t>& visibleSystems() const { return visible_; }
    // Column and row bounds of the visible systems, widened by the grid padding.
    const HexLayout::HexRange& hexBounds() const { return bounds_; }
    // The first visible system at the hex, or null.
    const System* visibleSystemAt(const GalacticCoordinates& coordinates) const;
    // Some saved system stands at the hex, visible or not.
    bool isOccupied(const GalacticCoordinates& coordinates) const { return occupied_.count(coordinates) > 0; }
    // Appends to `out` the visible systems whose centre lies in the rectangle, in stored order.
    void visibleSystemsIn(const MapRect& rect, std::vector<std::uint32_t>& out) const;
    // Bytes of the longest system name, or more (it grows with the changes, and shrinks only when
    // the systems are built again): how far a name may reach beside its system.
    std::size_t longestName() const { return longestName_; }
    // Segments of the rutters the rutter layer receives.
    const std::vector<RutterSegment>& rutterSegments() const { return segments_; }
    // How many system entries have been computed since construction (a change of one hex adds one).
    std::size_t entriesBuilt() const { return entriesBuilt_; }

    // What was drawn differently since the caller last asked (after refresh()): the systems whose
    // entries changed, each as it was and as it is now, appended to `out`; false when more may
    // have changed than systems (a rebuild, the grid's bounds, the rutters), so that everything is
    // to be drawn again. `seen` is the caller's own count, 0 at first, and moves on.
    bool changedSince(std::uint64_t& seen, std::vector<System>& out) const;

private:
    struct Bucket {
        std::int64_t column = 0;  // in units of kBucketColumns hexes
        std::int64_t row = 0;
        friend bool operator==(const Bucket&, const Bucket&) = default;
    };
    struct BucketHash {
        std::size_t operator()(const Bucket& b) const noexcept;
    };
    using Buckets = std::unordered_map<Bucket, std::vector<std::uint32_t>, BucketHash>;
    using Occupied = std::unordered_map<GalacticCoordinates, std::uint32_t>;  // systems per hex

public:
    // The systems with their visibility, the spatial index and the visible list, built on a worker.
    struct Prepared {
        std::vector<System> systems;
        Buckets buckets;
        Occupied occupied;
        std::vector<std::uint32_t> visible;
        HexLayout::HexRange bounds;
        std::size_t longestName = 0;
        std::uint64_t generation = 0;
    };
    // Whether the systems are still to be built as a whole.
    bool wantsPreparation() const { return (dirty_ & kSystems) != 0; }
    // Work for a worker that builds Prepared from the universe as it is now: its systems shared,
    // not copied, and its other fields copied. Main thread.
    std::function<Prepared(const CancelToken&)> preparation() const;
    // Takes what the work built, unless the universe changed since it was asked for or the
    // systems were built meanwhile; whether it was taken. The rutters follow at the next refresh().
    bool adopt(Prepared prepared);

private:
    static Bucket bucketOf(const GalacticCoordinates& c);

    void rebuildSystems();
    void updateVisibility();
    void rebuildVisibleList();
    void rebuildRutters();
    System makeSystem(std::size_t dataIndex) const;
    static System systemOf(const HexData& hex, std::size_t dataIndex);
    // Systems, buckets, hexes, visibility and visible list of `count` hexes, `hexAt(i)` the i-th.
    template <class HexAt>
    static void buildAll(std::size_t count, const HexAt& hexAt, const MapSystemVisibility& rules,
                         Prepared& out);
    void insertIntoBucket(std::uint32_t index);
    void removeFromBucket(std::uint32_t index);
    // The log of changedSince: a system drawn differently, or everything.
    void systemRedrawn(const System& system);
    void everythingRedrawn();

    enum Dirty : unsigned { kSystems = 1, kVisibility = 2, kVisibleList = 4, kRutters = 8 };

    const VelmariUniverse& universe_;
    unsigned dirty_ = 0;
    std::uint64_t generation_ = 0;  // counts the changes taken in
    std::vector<System> systems_;
    std::vector<std::uint32_t> visible_;
    HexLayout::HexRange bounds_;
    Buckets buckets_;
    Occupied occupied_;
    std::vector<RutterSegment> segments_;
    mutable std::size_t entriesBuilt_ = 0;
    mutable std::size_t longestName_ = 0;
    // Numbered from 1; the newest entries only (an older count than the first kept sees everything).
    std::uint64_t redrawCount_ = 1;
    std::uint64_t everythingAt_ = 1;
    std::deque<System> redrawn_;  // numbered redrawCount_ - size + 1 … redrawCount_
};

}  // namespace orv
