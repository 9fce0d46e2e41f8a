#include "core/universe/WriteWait.h"

#include "core/universe/UniverseStorage.h"

#include <utility>

namespace orv {

WriteWait::WriteWait(UniverseStorage& storage) : storage_(&storage), showTimer_(storage.scheduler()) {
    writesDone_ = storage_->writesDone.connect([this] { runReady(); });
}

void WriteWait::then(std::function<void()> action) {
    if (!action)
        return;
    actions_.push_back(std::move(action));
    // One wait however many actions join it; a wait that is shown stays shown.
    if (!shown_ && !showTimer_.pending())
        showTimer_.schedule(kShowAfter, [this] {
            if (!actions_.empty())
                setShown(storage_->unwrittenNames());
        });
    // The write may have ended with its outcome still on its way: nothing else would start these.
    runReady();
}

void WriteWait::runReady() {
    if (running_)
        return;  // called from an action, or from a write a flush started: the loop below goes on
    running_ = true;
    while (!actions_.empty()) {
        // The edits made before the action reach the disk before it runs. A write that a flush
        // starts keeps the action first in line: it runs when that write is done, never behind
        // an action asked for after it.
        flushing();
        if (storage_->writing())
            break;
        auto action = std::move(actions_.front());
        actions_.pop_front();
        action();
    }
    running_ = false;
    if (actions_.empty()) {
        showTimer_.cancel();
        setShown(std::nullopt);
    }
}

void WriteWait::setShown(std::optional<std::vector<std::string>> names) {
    if (names == shown_)
        return;
    shown_ = std::move(names);
    shownChanged();
}

}  // namespace orv
