#pragma once
// The Information tool's figures, computed when a level is first asked for and kept until the
// universe's systems, factions, sectors, labels or name change. The whole universe's figures can
// be computed by a worker, as they walk every system.

#include "core/systems/RegionStats.h"
#include "core/util/Signal.h"
#include "core/util/TaskRunner.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace orv {

class VelmariUniverse;

class UniverseStatistics {
public:
    explicit UniverseStatistics(VelmariUniverse& universe);
    UniverseStatistics(const UniverseStatistics&) = delete;
    UniverseStatistics& operator=(const UniverseStatistics&) = delete;

    // Every cached figure was dropped, or the universe's figures arrived: read again what is shown.
    Signal<> changed;

    const std::string& universeName() const;
    const RegionStats& universeStats();
    // The universe's figures when they are known. Otherwise null, and they are computed on
    // `runner` from the systems as they are now; `changed` tells when they are known. A change of
    // the universe meanwhile drops that result, and the next call starts again.
    const RegionStats* universeStatsIn(TaskRunner& runner);
    const std::vector<SectorInfo>& sectors();
    const RegionStats& sectorStats(std::int64_t sectorX, std::int64_t sectorY);
    const std::vector<std::string>& subsectorLetters(std::int64_t sectorX, std::int64_t sectorY);
    const RegionStats& subsectorStats(std::int64_t sectorX, std::int64_t sectorY, const std::string& letter);
    std::string subsectorName(std::int64_t sectorX, std::int64_t sectorY, const std::string& letter) const;

    // How many reductions ran since the last change (tests see what is cached).
    int reductions() const { return reductions_; }

private:
    using SectorKey = std::pair<std::int64_t, std::int64_t>;
    void invalidate();
    const std::vector<const HexData*>& sectorHexes(const SectorKey& key);

    VelmariUniverse& universe_;
    ScopedConnection connection_;
    std::optional<RegionStats> universeStats_;
    TaskHandle universeTask_;
    std::optional<std::vector<SectorInfo>> sectors_;
    std::optional<std::map<SectorKey, std::vector<const HexData*>>> hexesBySector_;
    std::map<SectorKey, RegionStats> sectorStats_;
    std::map<SectorKey, std::vector<std::string>> letters_;
    std::map<std::tuple<std::int64_t, std::int64_t, std::string>, RegionStats> subsectorStats_;
    int reductions_ = 0;
};

}  // namespace orv
