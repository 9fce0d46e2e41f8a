/*
 * Feeds jobs from one locked queue to a fixed set of threads. A single condition variable signals
 * new jobs, the end of a job and the end of the pool, so each waiter tests its own condition
 * again.
 */
#include "core/util/ThreadPoolTaskRunner.h"

#include <utility>

namespace orv {

ThreadPoolTaskRunner::ThreadPoolTaskRunner(Scheduler& scheduler, Log& log, int threads) : TaskRunner(scheduler, log) {
    for (int i = 0; i < threads; ++i)
        threads_.emplace_back([this] { work(); });
}

ThreadPoolTaskRunner::~ThreadPoolTaskRunner() {
    // Called here because the base destructor could no longer reach this class's stopWorkers().
    shutdown();
    {
        std::lock_guard lock(mutex_);
        ending_ = true;
    }
    changed_.notify_all();
    for (auto& t : threads_)
        t.join();
}

void ThreadPoolTaskRunner::start(std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(job));
    }
    changed_.notify_one();
}

void ThreadPoolTaskRunner::stopWorkers() {
    std::unique_lock lock(mutex_);
    queue_.clear();
    changed_.wait(lock, [this] { return running_ == 0; });
}

void ThreadPoolTaskRunner::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return ending_ || !queue_.empty(); });
        if (queue_.empty())
            return;
        auto job = std::move(queue_.front());
        queue_.pop_front();
        // Counted under the lock that removed the job, so stopWorkers() cannot miss it between
        // queue and run.
        ++running_;
        lock.unlock();
        job();
        job = nullptr;  // its captures go on this thread, as a pool's would
        lock.lock();
        --running_;
        changed_.notify_all();
    }
}

}  // namespace orv
