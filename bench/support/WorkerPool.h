#pragma once
// A task runner with a few long-lived worker threads and one queue, as the application's thread
// pool runs its jobs: for benchmarks whose figures depend on work really running on another
// thread (which heap a worker's allocations come from, what overlaps the main thread).

#include "core/util/Log.h"
#include "core/util/TaskRunner.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace orv::bench {

class WorkerPool final : public TaskRunner {
public:
    WorkerPool(Scheduler& scheduler, Log& log, int threads = 2) : TaskRunner(scheduler, log) {
        for (int i = 0; i < threads; ++i)
            threads_.emplace_back([this] { work(); });
    }
    ~WorkerPool() override {
        shutdown();
        {
            std::lock_guard lock(mutex_);
            ending_ = true;
        }
        changed_.notify_all();
        for (auto& t : threads_)
            t.join();
    }

protected:
    void start(std::function<void()> job) override {
        {
            std::lock_guard lock(mutex_);
            queue_.push_back(std::move(job));
        }
        changed_.notify_one();
    }
    void stopWorkers() override {
        std::unique_lock lock(mutex_);
        queue_.clear();
        changed_.wait(lock, [this] { return running_ == 0; });
    }

private:
    void work() {
        std::unique_lock lock(mutex_);
        for (;;) {
            changed_.wait(lock, [this] { return ending_ || !queue_.empty(); });
            if (queue_.empty())
                return;
            auto job = std::move(queue_.front());
            queue_.pop_front();
            ++running_;
            lock.unlock();
            job();
            job = nullptr;  // its captures go on this thread, as a pool's would
            lock.lock();
            --running_;
            changed_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::function<void()>> queue_;
    int running_ = 0;
    bool ending_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace orv::bench
