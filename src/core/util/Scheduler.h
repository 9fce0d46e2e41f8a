#pragma once
// Main-thread timing: delayed tasks with a cancellable handle per client, and posting work
// back to the main thread. The UI implements it with QTimer; tests use ManualScheduler.

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace orv {

class Scheduler {
public:
    using Task = std::function<void()>;
    using Duration = std::chrono::milliseconds;

    virtual ~Scheduler() = default;
    // Runs `task` on the main thread after `delay`; returns an id for cancel().
    virtual std::uint64_t schedule(Duration delay, Task task) = 0;
    virtual void cancel(std::uint64_t id) = 0;
    // Runs `task` on the main thread soon; callable from any thread.
    virtual void post(Task task) = 0;
};

// One client's pending task: scheduling again replaces only this client's task.
class ScheduledTask {
public:
    explicit ScheduledTask(Scheduler& scheduler) : scheduler_(&scheduler) {}
    ~ScheduledTask() { cancel(); }
    ScheduledTask(const ScheduledTask&) = delete;
    ScheduledTask& operator=(const ScheduledTask&) = delete;

    void schedule(Scheduler::Duration delay, Scheduler::Task task);
    void cancel();
    bool pending() const { return state_->pending; }
    // Runs the pending task now (if any) instead of waiting.
    void flush();

private:
    // Shared with the scheduled wrapper, which may outlive a cancel in a scheduler that
    // cannot withdraw a task already queued; `generation` tells a stale wrapper apart.
    struct State {
        bool pending = false;
        std::uint64_t id = 0;
        std::uint64_t generation = 0;
        Scheduler::Task task;
    };
    Scheduler* scheduler_;
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

// Virtual clock for tests: nothing runs until advance() or runPosted().
class ManualScheduler final : public Scheduler {
public:
    std::uint64_t schedule(Duration delay, Task task) override;
    void cancel(std::uint64_t id) override;
    void post(Task task) override;

    // Moves the clock forward, running every task that falls due, in due order.
    void advance(Duration by);
    // Runs the posted tasks (and any they post).
    void runPosted();
    // Timed and posted tasks that have not run yet.
    std::size_t pendingCount() const;
    Duration now() const { return now_; }

private:
    struct Entry {
        Duration due;
        std::uint64_t seq;
        Task task;
    };
    mutable std::mutex mutex_;
    Duration now_{0};
    std::uint64_t nextId_ = 1;
    std::map<std::uint64_t, Entry> timed_;
    std::vector<Task> posted_;
};

}  // namespace orv
