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
    if (actions_.empty() && !storage_->writing()) {
        action();
        return;
    }
    actions_.push_back(std::move(action));
    // One wait however many actions join it; a wait that is shown stays shown.
    if (!shown_ && !showTimer_.pending())
        showTimer_.schedule(kShowAfter, [this] {
            if (!actions_.empty())
                setShown(storage_->latestSaveName());
        });
    // The write may have ended with its outcome still on its way: nothing else would start these.
    runReady();
}

void WriteWait::runReady() {
    if (running_)
        return;  // called from an action: the loop below goes on
    running_ = true;
    while (!actions_.empty() && !storage_->writing()) {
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

void WriteWait::setShown(std::optional<std::string> name) {
    if (name == shown_)
        return;
    shown_ = std::move(name);
    shownChanged();
}

}  // namespace orv
