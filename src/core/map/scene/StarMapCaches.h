#pragma once
// What the star map derives from one universe alone: the index of its systems and the traced
// region outlines, kept up to date from the universe's changes for as long as they are held.
// The map area keeps one for the open universe (OpenUniverseCache), so a map screen built again
// when its tool is shown finds both ready instead of indexing every system anew. The index is
// built at its first read, unless a build prepared on a worker (StarMapIndex::preparation) was
// adopted before; the outlines are traced on workers from the start.

#include "core/map/scene/RegionBorderCache.h"
#include "core/map/scene/StarMapIndex.h"
#include "core/universe/VelmariUniverse.h"
#include "core/util/Signal.h"
#include "core/util/TaskRunner.h"

#include <cstddef>
#include <memory>

namespace orv {

class StarMapCaches {
public:
    // Region outlines are traced through `runner`; `stillWanted` drops traces finished after the
    // universe stopped being the open one.
    StarMapCaches(std::shared_ptr<VelmariUniverse> universe, TaskRunner& runner,
                  TaskRunner::StillWanted stillWanted = {});
    StarMapCaches(const StarMapCaches&) = delete;
    StarMapCaches& operator=(const StarMapCaches&) = delete;

    VelmariUniverse& universe() const { return *universe_; }
    const std::shared_ptr<VelmariUniverse>& universePointer() const { return universe_; }
    // Marked by the changes; refresh() it before reading.
    StarMapIndex& index() { return index_; }
    const RegionBorderCache& borders() const { return tracer_.cache(); }

    // Builds the index on a worker of `runner` when the universe is large enough for its build to
    // stall the main thread (and it is not built or being prepared yet). `indexReady` tells when
    // the result was taken in, or turned down because the universe changed meanwhile (the index
    // then builds itself at its first read, as without a preparation).
    void prepareIndex(TaskRunner& runner, TaskRunner::StillWanted stillWanted = {});
    bool preparingIndex() const { return preparation_.pending(); }
    Signal<> indexReady;
    // Below this many systems the index is built where it is first read.
    static constexpr std::size_t kPreparedFrom = 2000;

    // After the caches took in a change of the universe: listen here rather than to the universe,
    // so the index has been told before a screen reads it.
    Signal<const UniverseChange&> changed;
    // After a region's outline was traced.
    Signal<> traced;

private:
    std::shared_ptr<VelmariUniverse> universe_;
    StarMapIndex index_;
    RegionBorderTracer tracer_;
    ScopedConnection connection_;
    TaskHandle preparation_;
};

}  // namespace orv
