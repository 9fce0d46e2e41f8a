#pragma once
// The application's task runner: jobs run on a thread pool of its own, results come back
// through the scheduler. shutdown() (at quit, and at the latest when it ends) joins the pool.

#include "core/util/TaskRunner.h"

#include <QThreadPool>

namespace orv {

class QtTaskRunner final : public TaskRunner {
public:
    // `threads` bounds the jobs that run at once (the number of cores when 0).
    QtTaskRunner(Scheduler& scheduler, Log& log, int threads = 0);
    ~QtTaskRunner() override;

protected:
    void start(std::function<void()> job) override;
    void stopWorkers() override;

private:
    QThreadPool pool_;
};

}  // namespace orv
