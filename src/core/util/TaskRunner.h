#pragma once
// Runs work off the main thread and hands its result back on the main thread through the
// scheduler. The application runs jobs on a thread pool; tests use ManualTaskRunner. At quit the
// owner calls shutdown(): every task is cancelled, nothing runs or is delivered afterwards, and
// no worker outlives it.

#include "core/util/CancelToken.h"
#include "core/util/ExceptionText.h"
#include "core/util/Scheduler.h"

#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace orv {

class Log;

namespace detail {
// One task's state; `pending` is read and written on the main thread only.
struct TaskState {
    CancelToken token;
    bool pending = true;
};
}  // namespace detail

// The caller's hold on one task. Ending it (or replacing it) cancels the task, so a result
// never reaches an owner that has gone.
class TaskHandle {
public:
    TaskHandle() = default;
    ~TaskHandle() { cancel(); }
    TaskHandle(TaskHandle&& other) noexcept : state_(std::move(other.state_)) {}
    TaskHandle& operator=(TaskHandle&& other) noexcept;
    TaskHandle(const TaskHandle&) = delete;
    TaskHandle& operator=(const TaskHandle&) = delete;

    // Asks the work to stop and drops its result.
    void cancel();
    // From the start until its result is delivered or dropped, or the task is cancelled.
    bool pending() const { return state_ && state_->pending; }

private:
    friend class TaskRunner;
    explicit TaskHandle(std::shared_ptr<detail::TaskState> state) : state_(std::move(state)) {}
    std::shared_ptr<detail::TaskState> state_;
};

class TaskRunner {
public:
    // Tells on the main thread, just before delivery, whether the result is still wanted (for
    // example: the universe it was computed for is still the open one).
    using StillWanted = std::function<bool()>;
    // Told on the main thread, instead of the result, when the work let an exception out: the
    // user's sentence for it (exceptionSentence).
    using Failed = std::function<void(const std::string& sentence)>;

    virtual ~TaskRunner();
    TaskRunner(const TaskRunner&) = delete;
    TaskRunner& operator=(const TaskRunner&) = delete;

    // Runs `work` on a worker. It should poll its token and return early once cancelled. `done`
    // runs on the main thread with the result unless the task was cancelled, `stillWanted` says
    // no, or the runner was shut down. An exception the work lets out is logged and ends the task
    // without a result; `failed` is told instead of `done`, under the same conditions, so that an
    // owner waiting for the result is never left waiting. Call on the main thread.
    template <class Work, class Done>
    TaskHandle run(Work work, Done done, StillWanted stillWanted = {}, Failed failed = {});

    // Runs a task on the main thread soon, unless the runner has been shut down by then: how
    // work under way tells something before it ends. The function returned may be called from
    // any thread, also after the runner has gone (it then does nothing).
    using MainThreadPost = std::function<void(Scheduler::Task)>;
    MainThreadPost mainThreadPost() const;

    // Cancels every task, starts nothing more, waits for the work that is running and drops
    // every result not yet delivered. Called at quit; later calls do nothing.
    void shutdown();
    bool isShutDown() const { return shared_->closed; }

protected:
    TaskRunner(Scheduler& scheduler, Log& log);

    // Runs `job` on a worker thread (or keeps it for a test to run).
    virtual void start(std::function<void()> job) = 0;
    // Drops the jobs that have not started and waits until no job is running.
    virtual void stopWorkers() = 0;

private:
    // What jobs share with the runner, which may end before a queued delivery runs.
    struct Shared {
        std::mutex mutex;
        Scheduler* scheduler = nullptr;  // cleared when the runner ends
        Log* log = nullptr;
        bool closed = false;  // main thread only
    };
    static void post(const std::shared_ptr<Shared>& shared, Scheduler::Task task);
    static void logFailure(const std::shared_ptr<Shared>& shared, const std::string& what);
    std::shared_ptr<detail::TaskState> track();

    std::shared_ptr<Shared> shared_;
    std::vector<std::weak_ptr<detail::TaskState>> tasks_;
};

template <class Work, class Done>
TaskHandle TaskRunner::run(Work work, Done done, StillWanted stillWanted, Failed failed) {
    using Value = std::decay_t<decltype(work(std::declval<const CancelToken&>()))>;
    auto state = track();
    if (shared_->closed) {
        state->pending = false;
        return TaskHandle(std::move(state));
    }
    // Shared pointers keep the std::function copies cheap and allow move-only results.
    auto box = std::make_shared<std::optional<Value>>();
    auto deliver = std::make_shared<Done>(std::move(done));
    start([shared = shared_, state, box, deliver, wanted = std::move(stillWanted), failed = std::move(failed),
           work = std::optional<Work>(std::move(work))]() mutable {
        auto thrown = std::make_shared<std::string>();
        if (!state->token.cancelled()) {
            try {
                box->emplace((*work)(state->token));
            } catch (...) {
                *thrown = exceptionSentence(std::current_exception());
                logFailure(shared, exceptionWhat(std::current_exception()));
            }
        }
        work.reset();  // what the work holds is released on the worker
        post(shared, [shared, state, box, deliver, wanted, failed, thrown]() {
            if (!state->pending)
                return;
            state->pending = false;
            if (state->token.cancelled() || shared->closed || (wanted && !wanted()))
                return;
            if (box->has_value())
                (*deliver)(std::move(**box));
            else if (!thrown->empty() && failed)
                failed(*thrown);
        });
    });
    return TaskHandle(std::move(state));
}

}  // namespace orv
