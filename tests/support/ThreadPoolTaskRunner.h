#pragma once
// A task runner with a pool of worker threads, as the application's runner is: for tests and
// checks that run many jobs against the main thread. Results come back through the scheduler.

#include "core/util/Log.h"
#include "core/util/TaskRunner.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace orv::testing {

class ThreadPoolTaskRunner final : public TaskRunner {
public:
    ThreadPoolTaskRunner(Scheduler& scheduler, Log& log, std::size_t threads = 4)
        : TaskRunner(scheduler, log) {
        for (std::size_t i = 0; i < threads; ++i)
            workers_.emplace_back([this] { work(); });
    }
    ~ThreadPoolTaskRunner() override { shutdown(); }

protected:
    void start(std::function<void()> job) override {
        {
            std::lock_guard lock(mutex_);
            jobs_.push_back(std::move(job));
        }
        changed_.notify_one();
    }
    void stopWorkers() override {
        {
            std::lock_guard lock(mutex_);
            jobs_.clear();
            stopping_ = true;
        }
        changed_.notify_all();
        for (std::thread& worker : workers_)
            worker.join();
        workers_.clear();
    }

private:
    void work() {
        std::unique_lock lock(mutex_);
        for (;;) {
            changed_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_)
                return;
            std::function<void()> job = std::move(jobs_.front());
            jobs_.pop_front();
            lock.unlock();
            job();
            job = nullptr;
            lock.lock();
        }
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace orv::testing
