#pragma once
// A task runner for tests: jobs wait until the test runs them on its own thread, one step at a
// time or all at once (or, made `immediate`, as soon as they start). Results still come back
// through the scheduler, so a ManualScheduler's runPosted() delivers them.

#include "core/util/TaskRunner.h"

#include <cstddef>
#include <deque>

namespace orv {

class ManualTaskRunner final : public TaskRunner {
public:
    enum class Mode { stepwise, immediate };

    explicit ManualTaskRunner(Scheduler& scheduler, Log& log, Mode mode = Mode::stepwise);
    explicit ManualTaskRunner(Scheduler& scheduler, Mode mode = Mode::stepwise);
    ~ManualTaskRunner() override;

    // Jobs started and not yet run.
    std::size_t queued() const { return queue_.size(); }
    // Runs the oldest waiting job; false when none waits.
    bool runNext();
    // Runs waiting jobs until none is left, including those they start.
    void runAll();

protected:
    void start(std::function<void()> job) override;
    void stopWorkers() override;

private:
    Mode mode_;
    std::deque<std::function<void()>> queue_;
};

}  // namespace orv
