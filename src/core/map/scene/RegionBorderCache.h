#pragma once
// Region outlines keyed by what they depend on (anchors, closed flag, hex radius), so the map
// traces a region again only when one of those changes, never while drawing a frame. Tracing runs
// through a MapWorkRunner; until a region's current outline is ready the map leaves it out.

#include "core/map/scene/MapWorkRunner.h"
#include "core/regions/Region.h"

#include <functional>
#include <memory>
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

// Keeps a cache up to date with the universe's regions, tracing through the runner.
class RegionBorderTracer {
public:
    explicit RegionBorderTracer(MapWorkRunner& runner);
    ~RegionBorderTracer();
    RegionBorderTracer(const RegionBorderTracer&) = delete;
    RegionBorderTracer& operator=(const RegionBorderTracer&) = delete;

    const RegionBorderCache& cache() const { return state_->cache; }
    // Starts a trace for every region whose outline is missing or out of date.
    void refresh(std::span<const Region> regions);
    // Runs on the main thread after a traced outline has been stored.
    void setOnTraced(std::function<void()> callback) { state_->onTraced = std::move(callback); }

private:
    struct State {
        RegionBorderCache cache;
        std::function<void()> onTraced;
    };
    MapWorkRunner& runner_;
    // Shared with the continuations, which do nothing once the tracer has gone.
    std::shared_ptr<State> state_;
};

}  // namespace orv
