/*
 * Runs delayed work that can be replaced, cancelled or run early, and provides a scheduler whose
 * clock moves only when told to. ScheduledTask keeps at most one pending task in a State shared
 * with its callback through a weak pointer, and a generation number tells a current callback from
 * a stale one. ManualScheduler keeps timed and posted tasks apart: advance runs the first kind,
 * runPosted the second, both with the mutex released.
 */
#include "core/util/Scheduler.h"

#include <algorithm>
#include <utility>

namespace orv {

void ScheduledTask::schedule(Scheduler::Duration delay, Scheduler::Task task) {
    cancel();
    auto& state = *state_;
    state.task = std::move(task);
    state.pending = true;
    const std::uint64_t generation = ++state.generation;
    std::weak_ptr<State> weak = state_;
    state.id = scheduler_->schedule(delay, [weak, generation] {
        auto s = weak.lock();
        // A callback that arrives late does nothing: if generation 1 is replaced, cancel makes it
        // 2 and the new task gets 3, so the old callback no longer matches.
        if (!s || !s->pending || s->generation != generation) return;
        // Clear first, so the task may schedule this client again or destroy it.
        Scheduler::Task run = std::move(s->task);
        s->task = nullptr;
        s->pending = false;
        if (run) run();
    });
}

void ScheduledTask::cancel() {
    auto& state = *state_;
    if (!state.pending) return;
    state.pending = false;
    ++state.generation;
    state.task = nullptr;
    scheduler_->cancel(state.id);
}

void ScheduledTask::flush() {
    auto& state = *state_;
    if (!state.pending) return;
    // As in the callback, the state is settled and the timer cancelled before the task runs, so it
    // runs once and may schedule again.
    Scheduler::Task run = std::move(state.task);
    state.task = nullptr;
    state.pending = false;
    ++state.generation;
    scheduler_->cancel(state.id);
    if (run) run();
}

std::uint64_t ManualScheduler::schedule(Duration delay, Task task) {
    std::lock_guard lock(mutex_);
    const std::uint64_t id = nextId_++;
    // A negative delay counts as zero. The id also serves as the sequence number that orders equal
    // due times.
    timed_.emplace(id, Entry{now_ + std::max(delay, Duration{0}), id, std::move(task)});
    return id;
}

void ManualScheduler::cancel(std::uint64_t id) {
    std::lock_guard lock(mutex_);
    timed_.erase(id);
}

void ManualScheduler::post(Task task) {
    std::lock_guard lock(mutex_);
    posted_.push_back(std::move(task));
}

void ManualScheduler::advance(Duration by) {
    std::unique_lock lock(mutex_);
    const Duration target = now_ + std::max(by, Duration{0});
    for (;;) {
        // Earliest due first; equal due times run in the order they were scheduled.
        auto next = timed_.end();
        for (auto it = timed_.begin(); it != timed_.end(); ++it) {
            if (it->second.due > target) continue;
            if (next == timed_.end() || it->second.due < next->second.due ||
                (it->second.due == next->second.due && it->second.seq < next->second.seq))
                next = it;
        }
        if (next == timed_.end()) break;
        // The clock stops at each due time. Advancing from 0 by 10, a task due at 4 that schedules
        // another after 3 gets it run at 7, in the same call.
        now_ = next->second.due;
        Task task = std::move(next->second.task);
        timed_.erase(next);
        lock.unlock();  // the task may schedule, cancel or post
        if (task) task();
        lock.lock();
    }
    now_ = target;
}

void ManualScheduler::runPosted() {
    for (;;) {
        std::vector<Task> batch;
        {
            std::lock_guard lock(mutex_);
            // Tasks posted by a running task land in the emptied posted_ and run in the next
            // round, before this returns.
            batch.swap(posted_);
        }
        if (batch.empty()) return;
        for (auto& task : batch)
            if (task) task();
    }
}

std::size_t ManualScheduler::pendingCount() const {
    std::lock_guard lock(mutex_);
    return timed_.size() + posted_.size();
}

}  // namespace orv
