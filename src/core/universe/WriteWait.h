#pragma once
// Holds actions back until the universe writes asked for are on disk, so that switching,
// deleting, restoring and quitting wait for the write under way while the window goes on. Once
// a wait has lasted half a second it is shown (`shown()`, told on `shownChanged`), until it ends.

#include "core/util/Scheduler.h"
#include "core/util/Signal.h"

#include <chrono>
#include <deque>
#include <functional>
#include <optional>
#include <string>

namespace orv {

class UniverseStorage;

class WriteWait {
public:
    static constexpr std::chrono::milliseconds kShowAfter{500};

    // `storage` must outlive the wait.
    explicit WriteWait(UniverseStorage& storage);
    WriteWait(const WriteWait&) = delete;
    WriteWait& operator=(const WriteWait&) = delete;

    // Runs `action` at once when nothing is being written and nothing waits. Otherwise it runs
    // after the actions asked for before it, once no write is under way, including the writes
    // those earlier actions started. Main thread.
    void then(std::function<void()> action);
    bool waiting() const { return !actions_.empty(); }

    // While the wait is shown: the name of the universe whose write it waits for.
    const std::optional<std::string>& shown() const { return shown_; }
    Signal<> shownChanged;

private:
    void runReady();
    void setShown(std::optional<std::string> name);

    UniverseStorage* storage_;
    ScheduledTask showTimer_;
    std::deque<std::function<void()>> actions_;
    std::optional<std::string> shown_;
    bool running_ = false;
    ScopedConnection writesDone_;
};

}  // namespace orv
