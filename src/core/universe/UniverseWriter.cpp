#include "core/universe/UniverseWriter.h"

#include <algorithm>
#include <utility>

namespace orv {

UniverseWriter::UniverseWriter(TaskRunner& tasks, Write write) : tasks_(&tasks), state_(std::make_shared<State>()) {
    state_->write = std::move(write);
}

UniverseWriter::~UniverseWriter() {
    waitUntilIdle();
}

bool UniverseWriter::idle() const {
    std::lock_guard lock(state_->mutex);
    return state_->waiting.empty() && !state_->draining;
}

void UniverseWriter::submit(Job job) {
    bool start = false;
    {
        std::lock_guard lock(state_->mutex);
        const Uuid id = job.snapshot.id();
        auto same = std::find_if(state_->waiting.begin(), state_->waiting.end(),
                                 [&](const Job& waiting) { return waiting.snapshot.id() == id; });
        if (same != state_->waiting.end()) {
            // The latest state replaces the one that waits; a backup asked for earlier still happens.
            job.backUp = job.backUp || same->backUp;
            *same = std::move(job);
        } else {
            state_->waiting.push_back(std::move(job));
        }
        start = !state_->draining && !state_->jobStarted;
        if (start)
            state_->jobStarted = true;
    }
    if (!start)
        return;
    if (tasks_->isShutDown()) {
        // Nothing runs in the background any more (the application is quitting): write here.
        waitUntilIdle();
        return;
    }
    std::erase_if(handles_, [](const TaskHandle& h) { return !h.pending(); });
    handles_.push_back(tasks_->run(
        [state = state_](const CancelToken&) {
            // A write that has begun is finished even when the runner is shut down: what it
            // holds exists nowhere else.
            {
                std::lock_guard lock(state->mutex);
                state->jobStarted = false;
            }
            return drain(*state);
        },
        [this](bool) { deliver(); }));
}

bool UniverseWriter::drain(State& state) {
    std::unique_lock lock(state.mutex);
    if (state.draining)
        return false;
    state.draining = true;
    while (!state.waiting.empty()) {
        Job job = std::move(state.waiting.front());
        state.waiting.pop_front();
        lock.unlock();
        Outcome outcome = state.write(job);
        outcome.request = job.request;
        job = Job{};  // the snapshot goes before the lock is taken again
        lock.lock();
        state.finished.push_back(std::move(outcome));
    }
    state.draining = false;
    state.changed.notify_all();
    return true;
}

void UniverseWriter::waitUntilIdle() {
    for (;;) {
        {
            std::unique_lock lock(state_->mutex);
            if (state_->waiting.empty() && !state_->draining)
                break;
            if (state_->draining) {
                state_->changed.wait(lock, [&] { return !state_->draining; });
                continue;
            }
        }
        // Writes wait and no worker has begun them: the task that would may be queued behind
        // other work, or never run (the runner is shut down). Write them here.
        drain(*state_);
    }
    deliver();
}

void UniverseWriter::deliver() {
    std::vector<Outcome> outcomes;
    bool nowIdle = false;
    {
        std::lock_guard lock(state_->mutex);
        outcomes.swap(state_->finished);
        nowIdle = state_->waiting.empty() && !state_->draining;
    }
    for (const Outcome& outcome : outcomes)
        written(outcome);
    if (nowIdle && !outcomes.empty())
        becameIdle();
}

}  // namespace orv
