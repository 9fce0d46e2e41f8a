/*
 * Runs jobs on the caller's thread, oldest first, from a queue without a lock; in immediate mode
 * jobs bypass it.
 */
#include "core/util/ManualTaskRunner.h"

#include "core/util/Log.h"

#include <utility>

namespace orv {

ManualTaskRunner::ManualTaskRunner(Scheduler& scheduler, Log& log, Mode mode)
    : TaskRunner(scheduler, log), mode_(mode) {}

ManualTaskRunner::ManualTaskRunner(Scheduler& scheduler, Mode mode)
    : ManualTaskRunner(scheduler, standardOutputLog(), mode) {}

ManualTaskRunner::~ManualTaskRunner() {
    // Must happen here: once the base destructor runs, the queue and this class's overrides are
    // gone.
    shutdown();
}

bool ManualTaskRunner::runNext() {
    if (queue_.empty())
        return false;
    auto job = std::move(queue_.front());
    // Popped before it runs, so a job may itself start jobs or call runNext().
    queue_.pop_front();
    job();
    return true;
}

void ManualTaskRunner::runAll() {
    while (runNext()) {
    }
}

void ManualTaskRunner::start(std::function<void()> job) {
    if (mode_ == Mode::immediate)
        job();
    else
        queue_.push_back(std::move(job));
}

void ManualTaskRunner::stopWorkers() {
    queue_.clear();
}

}  // namespace orv
