#include "core/util/StoreWriter.h"

#include "core/util/ExceptionText.h"
#include "core/util/Log.h"

#include <algorithm>
#include <utility>

namespace orv {

StoreWriter::StoreWriter(TaskRunner& tasks, Log& log) : tasks_(&tasks), state_(std::make_shared<State>()) {
    state_->log = &log;
    state_->owner = this;
    state_->tellSoon = [post = tasks.mainThreadPost(), weak = std::weak_ptr<State>(state_)] {
        post([weak] {
            if (const auto state = weak.lock(); state && state->owner)
                state->owner->deliver();
        });
    };
}

StoreWriter::~StoreWriter() {
    waitUntilIdle();
    state_->owner = nullptr;
}

bool StoreWriter::idle() const {
    std::lock_guard lock(state_->mutex);
    return state_->waiting.empty() && !state_->draining;
}

std::vector<std::string> StoreWriter::unwrittenNames() const {
    std::vector<std::string> names;
    const auto add = [&names](const std::string& name) {
        if (std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(name);
    };
    std::lock_guard lock(state_->mutex);
    for (const Outcome& outcome : state_->finished)
        add(outcome.name);
    if (state_->draining && !state_->underWay.empty())
        add(state_->underWay);
    for (const Job& job : state_->waiting)
        add(job.name);
    return names;
}

void StoreWriter::submit(Job job) {
    bool start = false;
    {
        std::lock_guard lock(state_->mutex);
        auto same = std::find_if(state_->waiting.begin(), state_->waiting.end(),
                                 [&](const Job& waiting) { return waiting.document == job.document; });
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
    if (tasks_->isShutDown()) {
        // Nothing runs in the background any more (the application is quitting): write here.
        waitUntilIdle();
        return;
    }
    if (start)
        startWorker();
}

void StoreWriter::startWorker() {
    std::erase_if(handles_, [](const TaskHandle& h) { return !h.pending(); });
    const auto restart = [this] {
        // The worker stopped short (it could not even note an outcome): what is done is told,
        // and what still waits gets a worker of its own.
        bool again = false;
        {
            std::lock_guard lock(state_->mutex);
            state_->jobStarted = false;
            again = !state_->waiting.empty() && !state_->draining;
            if (again)
                state_->jobStarted = true;
        }
        deliver();
        if (again)
            startWorker();
    };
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
        [this](bool) { deliver(); }, {}, [restart](const std::string&) { restart(); }));
}

StoreWriter::Outcome StoreWriter::write(State& state, Job& job) {
    Status status;
    try {
        status = job.write ? job.write(job) : Status{};
    } catch (...) {
        const std::exception_ptr thrown = std::current_exception();
        try {
            state.log->write("Writing \"" + job.document + "\" failed: " + exceptionWhat(thrown));
            status = fail(exceptionSentence(thrown));
        } catch (...) {
            status = fail(std::string());  // not even the sentence fits in memory
        }
    }
    return Outcome{std::move(job.document), std::move(job.name), job.request, std::move(status)};
}

bool StoreWriter::drain(State& state) {
    std::unique_lock lock(state.mutex);
    if (state.draining)
        return false;
    state.draining = true;
    // However this ends, the queue is free again and whoever waits hears of it.
    struct Done {
        State& state;
        std::unique_lock<std::mutex>& lock;
        ~Done() {
            if (!lock.owns_lock())
                lock.lock();
            state.draining = false;
            state.underWay.clear();
            state.changed.notify_all();
        }
    } done{state, lock};
    while (!state.waiting.empty()) {
        state.underWay = state.waiting.front().name;
        Job job = std::move(state.waiting.front());
        state.waiting.pop_front();
        lock.unlock();
        Outcome outcome = write(state, job);
        job = Job{};  // what it held goes before the lock is taken again
        lock.lock();
        state.finished.push_back(std::move(outcome));
        // A failing disk shows at once, not after every write that waits behind this one.
        if (!state.waiting.empty() && !state.toldSoon && state.tellSoon) {
            state.toldSoon = true;
            lock.unlock();
            state.tellSoon();
            lock.lock();
        }
    }
    return true;
}

void StoreWriter::waitUntilIdle() {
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

void StoreWriter::deliver() {
    std::vector<Outcome> outcomes;
    bool nowIdle = false;
    {
        std::lock_guard lock(state_->mutex);
        outcomes.swap(state_->finished);
        state_->toldSoon = false;
        nowIdle = state_->waiting.empty() && !state_->draining;
    }
    for (const Outcome& outcome : outcomes)
        written(outcome);
    if (nowIdle && !outcomes.empty())
        becameIdle();
}

}  // namespace orv
