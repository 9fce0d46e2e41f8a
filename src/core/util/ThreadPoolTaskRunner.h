#pragma once
// A task runner with a few long-lived worker threads and one queue, as the application's thread
// pool runs its jobs (the application itself uses Qt's): for tests, checks and benchmarks whose
// work must really run on other threads while the main thread goes on.

#include "core/util/TaskRunner.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace orv {

class ThreadPoolTaskRunner final : public TaskRunner {
public:
    ThreadPoolTaskRunner(Scheduler& scheduler, Log& log, int threads = 2);
    ~ThreadPoolTaskRunner() override;

protected:
    void start(std::function<void()> job) override;
    void stopWorkers() override;

private:
    void work();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::function<void()>> queue_;
    int running_ = 0;
    bool ending_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace orv
