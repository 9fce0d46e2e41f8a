#pragma once
// Delivers every posted result and runs every waiting job, and whatever those start in turn,
// until nothing is left: the whole of a background task in a test that needs no step between.

#include "core/util/ManualTaskRunner.h"
#include "core/util/Scheduler.h"

namespace orv::testing {

inline void runUntilIdle(ManualScheduler& scheduler, ManualTaskRunner& tasks) {
    scheduler.runPosted();
    while (tasks.runNext())
        scheduler.runPosted();
}

}  // namespace orv::testing
