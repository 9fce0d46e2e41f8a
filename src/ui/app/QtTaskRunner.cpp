/*
 * Runs jobs on a thread pool owned by this object and, when stopping, drops the queued ones and
 * waits for those running.
 */
#include "ui/app/QtTaskRunner.h"

#include <QThread>

#include <algorithm>
#include <utility>

namespace orv {

QtTaskRunner::QtTaskRunner(Scheduler& scheduler, Log& log, int threads) : TaskRunner(scheduler, log) {
    pool_.setMaxThreadCount(threads > 0 ? threads : std::max(2, QThread::idealThreadCount()));
}

QtTaskRunner::~QtTaskRunner() {
    // Done here, while pool_ and the stopWorkers() override still exist.
    shutdown();
}

void QtTaskRunner::start(std::function<void()> job) {
    pool_.start(std::move(job));
}

void QtTaskRunner::stopWorkers() {
    pool_.clear();  // jobs that have not started never will
    pool_.waitForDone();
}

}  // namespace orv
