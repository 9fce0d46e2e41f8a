#pragma once
// After a universe is loaded, asks the Traveller Map service for the sector of every "Sector
// Name" label whose sector has no record, and stores the names it gets. Silent: failures skip
// the label. The requests run off the main thread, one at a time; the universe is held weakly
// and every change and the one save happen only while it is still the open universe.

#include "core/sectors/TravellerMapClient.h"
#include "core/universe/UniverseManager.h"

#include <functional>
#include <map>
#include <memory>

namespace orv {

class TaskRunner;

namespace TravellerMapImporter {

class SectorNameBackfills {
public:
    // `makeClient` is asked for a client at the start of each backfill (so the address in the
    // settings is read afresh). The runner must outlive this object.
    SectorNameBackfills(TaskRunner& tasks, std::function<TravellerMapClient()> makeClient);
    ~SectorNameBackfills();
    SectorNameBackfills(const SectorNameBackfills&) = delete;
    SectorNameBackfills& operator=(const SectorNameBackfills&) = delete;

    // Starts the backfill of the context's universe, replacing one still running for the same
    // universe: at most one runs per universe.
    void start(PostLoadContext context);

    // The manager's post-load task; it does nothing once this object is gone.
    PostLoadTask postLoadTask();

    // Backfills still running (tests).
    std::size_t running() const;

private:
    class Run;
    struct Shared;
    std::shared_ptr<Shared> shared_;
};

}  // namespace TravellerMapImporter
}  // namespace orv
