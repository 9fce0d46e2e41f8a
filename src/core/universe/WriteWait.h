#pragma once
// Holds actions back until the writes asked for are on disk, so that switching, deleting,
// restoring and quitting wait for the write under way while the window goes on. It waits for the
// writes of every store that shares the universe storage's writer. Once a wait has lasted half a
// second it is shown (`shown()`, told on `shownChanged`), until it ends.
//
// The actions run in the order asked, each once. Before one runs, the saves that wait for their
// debounce are asked for now (`flushing`), and the action waits for those writes too: it finds
// every edit made before it on disk.

#include "core/util/Scheduler.h"
#include "core/util/Signal.h"

#include <chrono>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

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

    // Told when an action is asked for and before each runs: a store whose save waits for its
    // debounce asks for it now, so that the action waits for that write as well.
    Signal<> flushing;

    // While the wait is shown: the names of the documents whose writes it waits for (empty when
    // the last of them landed just as it was shown).
    const std::optional<std::vector<std::string>>& shown() const { return shown_; }
    Signal<> shownChanged;

private:
    void runReady();
    void setShown(std::optional<std::vector<std::string>> names);

    UniverseStorage* storage_;
    ScheduledTask showTimer_;
    std::deque<std::function<void()>> actions_;
    std::optional<std::vector<std::string>> shown_;
    bool running_ = false;
    ScopedConnection writesDone_;
};

}  // namespace orv
