#include "core/map/scene/StarMapIndex.h"

#include "core/map/scene/MapVisibility.h"
#include "core/util/CheckedMath.h"
#include "core/util/HashCombine.h"

#include <algorithm>
#include <cmath>

namespace orv {

namespace {

// A bucket spans one subsector's worth of hexes.
constexpr std::int64_t kBucketColumns = 8;
constexpr std::int64_t kBucketRows = 10;

// Far-away map points clamp instead of overflowing the conversion.
std::int64_t floorToInt(double v) {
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
    return {floorDiv(HexLayout::globalColumn(c), kBucketColumns),
            floorDiv(HexLayout::globalRow(c), kBucketRows)};
}

StarMapIndex::StarMapIndex(const VelmariUniverse& universe) : universe_(universe), dirty_(kSystems) {
    refresh();
}

void StarMapIndex::fieldChanged(UniverseField field) {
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

void StarMapIndex::apply(const UniverseChange& change) {
    for (UniverseField field : change.fields())
        if (field != UniverseField::data)
            fieldChanged(field);
    if (!change.contains(UniverseField::data) || (dirty_ & kSystems) != 0)
        return;
    const RecordChanges& hexes = change.records(UniverseField::data);
    if (hexes.wholeList || !hexes.removed.empty()) {
        dirty_ |= kSystems;  // positions moved: start again
        return;
    }
    const std::size_t known = systems_.size();
    std::vector<std::size_t> changed;
    for (const Uuid& id : hexes.inserted) {
        const auto index = universe_.indexOf<HexData>(id);
        if (!index || *index < known) {
            dirty_ |= kSystems;  // inserted before the end
            return;
        }
    }
    for (const Uuid& id : hexes.changed) {
        const auto index = universe_.indexOf<HexData>(id);
        if (!index || *index >= known) {
            dirty_ |= kSystems;
            return;
        }
        changed.push_back(*index);
    }
    if (!hexes.inserted.empty())
        hexesAppended();
    hexesChanged(changed);
}

void StarMapIndex::hexesAppended() {
    if ((dirty_ & kSystems) != 0)
        return;
    const MapSystemVisibility rules(universe_);
    for (std::size_t i = systems_.size(); i < universe_.data().size(); ++i) {
        systems_.push_back(makeSystem(i));
        systems_.back().visible = rules.shows(universe_.data()[i]);
        insertIntoBucket(static_cast<std::uint32_t>(i));
    }
    dirty_ |= kVisibleList | kRutters;
}

void StarMapIndex::hexesChanged(std::span<const std::size_t> dataIndices) {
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
        if (!(fresh.coordinates == systems_[i].coordinates)) {
            removeFromBucket(index);
            systems_[i] = std::move(fresh);
            insertIntoBucket(index);
        } else {
            systems_[i] = std::move(fresh);
        }
    }
    dirty_ |= kVisibleList | kRutters;
}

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

StarMapIndex::System StarMapIndex::makeSystem(std::size_t dataIndex) const {
    const HexData& hex = universe_.data()[dataIndex];
    ++entriesBuilt_;
    System s;
    s.dataIndex = dataIndex;
    s.coordinates = hex.coordinates;
    s.center = mapCenter(hex.coordinates);
    s.glyph = SystemGlyph::of(hex.starSystem);
    return s;
}

void StarMapIndex::rebuildSystems() {
    const auto& data = universe_.data();
    systems_.clear();
    systems_.reserve(data.size());
    buckets_.clear();
    occupied_.clear();
    occupied_.reserve(data.size());
    for (std::size_t i = 0; i < data.size(); ++i) {
        systems_.push_back(makeSystem(i));
        const auto index = static_cast<std::uint32_t>(i);
        buckets_[bucketOf(systems_.back().coordinates)].push_back(index);  // ascending by construction
        ++occupied_[systems_.back().coordinates];
    }
    dirty_ |= kVisibility | kVisibleList | kRutters;
}

void StarMapIndex::insertIntoBucket(std::uint32_t index) {
    auto& bucket = buckets_[bucketOf(systems_[index].coordinates)];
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
    for (System& s : systems_)
        s.visible = rules.shows(data[s.dataIndex]);
    dirty_ |= kVisibleList;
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
    bounds_ = bounds.bounds();
    // Player view draws only rutters between visible systems.
    dirty_ |= kRutters;
}

void StarMapIndex::rebuildRutters() {
    const auto rutters = visibleRutters(
        universe_, [this](const GalacticCoordinates& c) { return visibleSystemAt(c) != nullptr; });
    segments_ = orv::rutterSegments(universe_, rutters,
                                    [this](const GalacticCoordinates& c) { return isOccupied(c); });
}

const StarMapIndex::System* StarMapIndex::visibleSystemAt(const GalacticCoordinates& coordinates) const {
    const auto it = buckets_.find(bucketOf(coordinates));
    if (it == buckets_.end())
        return nullptr;
    for (std::uint32_t index : it->second) {
        const System& s = systems_[index];
        if (s.visible && s.coordinates == coordinates)
            return &s;
    }
    return nullptr;
}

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
    const double cells = (static_cast<double>(b1) - static_cast<double>(b0) + 1) *
                         (static_cast<double>(d1) - static_cast<double>(d0) + 1);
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
    std::sort(out.begin() + static_cast<std::ptrdiff_t>(first), out.end());
}

}  // namespace orv
