/*
 * Decides which region outlines have to be traced, has them traced through the task runner and
 * keeps the results by region id. refresh() asks takeStale() for jobs, each carrying a copy of its
 * inputs, and hands the finished points to store(). The key noted in inFlight_ links the two
 * steps: it prevents a second trace for the same inputs and lets store() recognise a result that
 * has been overtaken.
 */
#include "core/map/scene/RegionBorderCache.h"

#include "core/map/scene/MapViewGeometry.h"

namespace orv {

RegionBorderCache::Key RegionBorderCache::Key::of(const Region& region) {
    return Key{region.anchors, region.closed, kMapHexRadius};
}

bool RegionBorderCache::Key::matches(const Region& region) const {
    return closed == region.closed && hexRadius == kMapHexRadius && anchors == region.anchors;
}

std::vector<MapPoint> RegionBorderCache::Job::trace() const {
    // Only the key's own copies are read, so later edits of the region cannot disturb a running
    // trace.
    Region region;
    region.id = id;
    region.anchors = key.anchors;
    region.closed = key.closed;
    return Region::borderPoints(region, key.hexRadius);
}

const std::vector<MapPoint>* RegionBorderCache::find(const Region& region) const {
    const auto it = entries_.find(region.id);
    if (it == entries_.end() || !it->second.key.matches(region))
        return nullptr;
    return &it->second.points;
}

std::vector<RegionBorderCache::Job> RegionBorderCache::takeStale(std::span<const Region> regions) {
    std::vector<Job> jobs;
    for (const Region& region : regions) {
        if (find(region))
            continue;
        const auto flying = inFlight_.find(region.id);
        if (flying != inFlight_.end() && flying->second.matches(region))
            continue;
        Job job{region.id, Key::of(region)};
        // A newer key overwrites the older one here. If A is being traced when the region changes
        // to B, A's result no longer matches in store() and is dropped, while B stays in flight.
        inFlight_[region.id] = job.key;
        jobs.push_back(std::move(job));
    }
    return jobs;
}

bool RegionBorderCache::store(const Job& job, std::vector<MapPoint> points) {
    const auto flying = inFlight_.find(job.id);
    if (flying == inFlight_.end() || !(flying->second == job.key))
        return false;
    inFlight_.erase(flying);
    entries_[job.id] = Entry{job.key, std::move(points)};
    return true;
}

RegionBorderTracer::RegionBorderTracer(TaskRunner& runner, TaskRunner::StillWanted stillWanted)
    : runner_(runner), stillWanted_(std::move(stillWanted)) {}

// Members go in reverse order of declaration, so the task handles in tasks_ go before the cache_
// and onTraced_ their deliveries use.
RegionBorderTracer::~RegionBorderTracer() = default;

void RegionBorderTracer::refresh(std::span<const Region> regions) {
    for (RegionBorderCache::Job& job : cache_.takeStale(regions)) {
        const Uuid id = job.id;
        // The job is captured by value because the list from takeStale() ends with this loop. It
        // travels back with its points so that store() can check its key.
        tasks_[id] = runner_.run([job](const CancelToken&) { return std::make_pair(job, job.trace()); },
                                 [this](std::pair<RegionBorderCache::Job, std::vector<MapPoint>> traced) {
                                     if (cache_.store(traced.first, std::move(traced.second)) && onTraced_)
                                         onTraced_();
                                 },
                                 stillWanted_);
    }
}

}  // namespace orv
