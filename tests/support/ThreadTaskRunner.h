#pragma once
// A task runner whose jobs run at once on threads of their own, as the application's pool runs
// them: for tests of work that races the main thread. Results come back through the scheduler.

#include "core/util/Log.h"
#include "core/util/TaskRunner.h"

#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace orv::testing {

class ThreadTaskRunner final : public TaskRunner {
public:
    ThreadTaskRunner(Scheduler& scheduler, Log& log) : TaskRunner(scheduler, log) {}
    ~ThreadTaskRunner() override { shutdown(); }

protected:
    void start(std::function<void()> job) override {
        std::lock_guard lock(mutex_);
        threads_.emplace_back(std::move(job));
    }
    void stopWorkers() override {
        std::vector<std::thread> threads;
        {
            std::lock_guard lock(mutex_);
            threads.swap(threads_);
        }
        for (auto& t : threads)
            t.join();
    }

private:
    std::mutex mutex_;
    std::vector<std::thread> threads_;
};

}  // namespace orv::testing
