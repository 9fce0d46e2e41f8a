/*
 * Computes statistics for the universe, its sectors and its subsectors on first request and keeps
 * each result until the universe changes. A relevant change drops every cache together and then
 * raises `changed`. Whole-universe figures can be computed at once or on a worker, and both ways
 * fill the same cache. Sector and subsector figures share one index of hexes by sector. References
 * handed out earlier must not be used after an invalidation.
 */
#include "core/systems/UniverseStatistics.h"

#include "core/model/HexData.h"
#include "core/universe/UniverseSnapshot.h"
#include "core/universe/VelmariUniverse.h"

#include <memory>

namespace orv {

UniverseStatistics::UniverseStatistics(VelmariUniverse& universe) : universe_(universe) {
    // The callback captures `this`, so the connection must not outlive the object.
    connection_ = universe_.changed.connect([this](const UniverseChange& change) {
        if (change.containsAny({UniverseField::name, UniverseField::data, UniverseField::factions,
                                UniverseField::sectors, UniverseField::starmapLabels}))
            invalidate();
    });
}

void UniverseStatistics::invalidate() {
    universeStats_.reset();
    // Without this, a run started on the old data could store its figures after the reset.
    universeTask_.cancel();
    sectors_.reset();
    hexesBySector_.reset();
    sectorStats_.clear();
    letters_.clear();
    subsectorStats_.clear();
    // Counts the regionStats results stored since the last change; reading a kept result adds
    // nothing.
    reductions_ = 0;
    // Comes last, so a listener that reads at once finds the caches already empty.
    changed();
}

const std::string& UniverseStatistics::universeName() const {
    return universe_.name();
}

const RegionStats& UniverseStatistics::universeStats() {
    if (!universeStats_) {
        // The figures are computed here instead, so a pending run is no longer needed.
        universeTask_.cancel();
        universeStats_ = regionStats(universe_.data(), universe_.factions());
        ++reductions_;
    }
    return *universeStats_;
}

// Null means the figures are not ready; `changed` tells the caller to ask again. Calls made while
// a run is pending do not start a second one.
const RegionStats* UniverseStatistics::universeStatsIn(TaskRunner& runner) {
    if (universeStats_)
        return &*universeStats_;
    if (!universeTask_.pending()) {
        // The snapshot shares the systems' immutable copies; the worker reads nothing else.
        universeTask_ = runner.run(
            [hexes = universe_.snapshot().hexes, factions = universe_.factions()](const CancelToken&) {
                // Borrowed from `hexes`, which the closure holds for the whole run.
                std::vector<const HexData*> pointers;
                pointers.reserve(hexes.size());
                for (const auto& hex : hexes)
                    pointers.push_back(hex.get());
                return regionStats(pointers, factions);
            },
            [this](RegionStats stats) {
                universeStats_ = std::move(stats);
                ++reductions_;
                changed();
            });
    }
    return nullptr;
}

const std::vector<SectorInfo>& UniverseStatistics::sectors() {
    if (!sectors_)
        sectors_ = sectorList(universe_);
    return *sectors_;
}

const std::vector<const HexData*>& UniverseStatistics::sectorHexes(const SectorKey& key) {
    if (!hexesBySector_) {
        // One walk over the universe for every sector, instead of one per sector shown.
        hexesBySector_.emplace();
        // The index stores addresses of the universe's own hexes, so it must be dropped when the
        // data changes, as invalidate() does.
        for (const HexData& hex : universe_.data())
            (*hexesBySector_)[{hex.coordinates.sectorX, hex.coordinates.sectorY}].push_back(&hex);
    }
    // Gives a sector without hexes something lasting to return by reference; find() adds no entry
    // for it.
    static const std::vector<const HexData*> none;
    const auto it = hexesBySector_->find(key);
    return it == hexesBySector_->end() ? none : it->second;
}

const RegionStats& UniverseStatistics::sectorStats(std::int64_t sectorX, std::int64_t sectorY) {
    const SectorKey key{sectorX, sectorY};
    auto it = sectorStats_.find(key);
    if (it == sectorStats_.end()) {
        it = sectorStats_.emplace(key, regionStats(sectorHexes(key), universe_.factions())).first;
        ++reductions_;
    }
    return it->second;
}

const std::vector<std::string>& UniverseStatistics::subsectorLetters(std::int64_t sectorX,
                                                                     std::int64_t sectorY) {
    const SectorKey key{sectorX, sectorY};
    auto it = letters_.find(key);
    if (it == letters_.end())
        it = letters_.emplace(key, orv::subsectorLetters(sectorHexes(key))).first;
    return it->second;
}

const RegionStats& UniverseStatistics::subsectorStats(std::int64_t sectorX, std::int64_t sectorY,
                                                      const std::string& letter) {
    auto key = std::make_tuple(sectorX, sectorY, letter);
    auto it = subsectorStats_.find(key);
    if (it == subsectorStats_.end()) {
        // Filters only the sector's hexes, because a letter is unique just within one sector.
        const auto hexes = hexesInSubsector(sectorHexes({sectorX, sectorY}), letter);
        it = subsectorStats_.emplace(std::move(key), regionStats(hexes, universe_.factions())).first;
        ++reductions_;
    }
    return it->second;
}

std::string UniverseStatistics::subsectorName(std::int64_t sectorX, std::int64_t sectorY,
                                              const std::string& letter) const {
    // Not cached: the name is looked up in the universe on each call.
    return orv::subsectorName(universe_, sectorX, sectorY, letter);
}

}  // namespace orv
