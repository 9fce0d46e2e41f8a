/*
 * Links work done on other threads to the main thread through a mutex-guarded block that jobs and
 * deliveries hold by shared pointer, so they may outlast the runner. Results and failure logs pass
 * through that block, which the destructor empties, turning late calls into no-ops. Shutdown
 * closes the block, cancels the tracked tasks and only then waits for the workers.
 */
#include "core/util/TaskRunner.h"

#include "core/util/Log.h"

#include <algorithm>

namespace orv {

TaskHandle& TaskHandle::operator=(TaskHandle&& other) noexcept {
    if (this != &other) {
        // The old task is cancelled first; once its state is overwritten, this handle could no
        // longer reach it.
        cancel();
        state_ = std::move(other.state_);
    }
    return *this;
}

void TaskHandle::cancel() {
    if (!state_)
        return;
    state_->token.cancel();
    state_->pending = false;
}

TaskRunner::TaskRunner(Scheduler& scheduler, Log& log) : shared_(std::make_shared<Shared>()) {
    shared_->scheduler = &scheduler;
    shared_->log = &log;
}

TaskRunner::~TaskRunner() {
    std::lock_guard lock(shared_->mutex);
    shared_->scheduler = nullptr;
    shared_->log = nullptr;
    shared_->closed = true;
}

void TaskRunner::shutdown() {
    if (shared_->closed)
        return;
    shared_->closed = true;
    for (const auto& weak : tasks_) {
        if (auto state = weak.lock()) {
            // Tokens are cancelled before stopWorkers() waits, so work that polls its token can
            // end early.
            state->token.cancel();
            state->pending = false;
        }
    }
    tasks_.clear();
    stopWorkers();
}

std::shared_ptr<detail::TaskState> TaskRunner::track() {
    std::erase_if(tasks_, [](const std::weak_ptr<detail::TaskState>& weak) { return weak.expired(); });
    auto state = std::make_shared<detail::TaskState>();
    tasks_.push_back(state);
    return state;
}

TaskRunner::MainThreadPost TaskRunner::mainThreadPost() const {
    return [shared = shared_](Scheduler::Task task) {
        post(shared, [shared, task = std::move(task)]() {
            if (!shared->closed)
                task();
        });
    };
}

void TaskRunner::post(const std::shared_ptr<Shared>& shared, Scheduler::Task task) {
    // Held across the post, so the destructor cannot clear the scheduler between the test and the
    // call.
    std::lock_guard lock(shared->mutex);
    if (shared->scheduler)
        shared->scheduler->post(std::move(task));
}

void TaskRunner::logFailure(const std::shared_ptr<Shared>& shared, const std::string& what) {
    std::lock_guard lock(shared->mutex);
    if (shared->log)
        shared->log->write("A background task failed: " + what);
}

}  // namespace orv
