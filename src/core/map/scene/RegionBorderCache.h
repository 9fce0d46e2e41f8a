#pragma once
// Region outlines keyed by what they depend on (anchors, closed flag, hex radius), so the map
// traces a region again only when one of those changes, never while drawing a frame. Tracing runs
// off the main thread through a TaskRunner; until a region's current outline is ready the map
// leaves it out.

#include "core/regions/Region.h"
#include "core/util/TaskRunner.h"

#include <functional>
#include <span>
#include <unordered_map>
#include <vector>

namespace orv {

class RegionBorderCache {
public:
    struct Key {
        std::vector<RegionAnchor> anchors;
        bool closed = false;
        double hexRadius = 60;

        static Key of(const Region& region);  // at the map's radius
        bool matches(const Region& region) const;
        friend bool operator==(const Key&, const Key&) = default;
    };

    // One outline to trace; trace() is a pure function of the key, safe on any thread.
    struct Job {
        Uuid id;
        Key key;
        std::vector<MapPoint> trace() const;
    };

    // The outline of the region's current anchors and closed flag, or null while none is ready.
    const std::vector<MapPoint>* find(const Region& region) const;
    // Jobs for the regions whose outline is missing or stale and not already being traced for
    // their current key; each is then counted as being traced.
    std::vector<Job> takeStale(std::span<const Region> regions);
    // A finished job; dropped when a job for a newer key of that region has been taken since.
    // Returns whether it was kept.
    bool store(const Job& job, std::vector<MapPoint> points);

    std::size_t size() const { return entries_.size(); }
    bool tracing() const { return !inFlight_.empty(); }

private:
    struct Entry {
        Key key;
        std::vector<MapPoint> points;
    };
    std::unordered_map<Uuid, Entry> entries_;
    std::unordered_map<Uuid, Key> inFlight_;
};

// Keeps a cache up to date with the universe's regions, tracing through the runner. A trace
// whose result `stillWanted` refuses (its universe is no longer the open one), or that finishes
// after the tracer has gone, is dropped.
class RegionBorderTracer {
public:
    explicit RegionBorderTracer(TaskRunner& runner, TaskRunner::StillWanted stillWanted = {});
    ~RegionBorderTracer();
    RegionBorderTracer(const RegionBorderTracer&) = delete;
    RegionBorderTracer& operator=(const RegionBorderTracer&) = delete;

    const RegionBorderCache& cache() const { return cache_; }
    // Starts a trace for every region whose outline is missing or out of date.
    void refresh(std::span<const Region> regions);
    // Runs on the main thread after a traced outline has been stored.
    void setOnTraced(std::function<void()> callback) { onTraced_ = std::move(callback); }
    bool tracing() const { return cache_.tracing(); }

private:
    TaskRunner& runner_;
    TaskRunner::StillWanted stillWanted_;
    RegionBorderCache cache_;
    std::function<void()> onTraced_;
    // One trace per region; a newer one replaces (and so cancels) the older.
    std::unordered_map<Uuid, TaskHandle> tasks_;
};

}  // namespace orv
