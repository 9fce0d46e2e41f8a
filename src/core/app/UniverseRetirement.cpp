#include "core/app/UniverseRetirement.h"

#include "core/universe/UniverseManager.h"
#include "core/universe/VelmariUniverse.h"

#include <algorithm>
#include <utility>

namespace orv {

UniverseRetirement::UniverseRetirement(UniverseManager& manager, Scheduler& scheduler, TaskRunner& runner)
    : manager_(manager), scheduler_(scheduler), runner_(runner), open_(manager.current()) {
    connection_ = manager_.changed.connect([this](ManagerField field) {
        if (field != ManagerField::current || manager_.current() == open_)
            return;
        if (open_)
            retired_.push_back({std::move(open_), 0});
        open_ = manager_.current();
        // After this turn of the event loop, when the screens of the old universe have gone.
        scheduleLook(Scheduler::Duration{0});
    });
}

UniverseRetirement::~UniverseRetirement() {
    if (scheduled_)
        scheduler_.cancel(timer_);
}

void UniverseRetirement::scheduleLook(Scheduler::Duration delay) {
    if (scheduled_)
        return;
    scheduled_ = true;
    timer_ = scheduler_.schedule(delay, [this] {
        scheduled_ = false;
        look();
    });
}

void UniverseRetirement::look() {
    std::erase_if(releases_, [](const TaskHandle& h) { return !h.pending(); });
    for (auto it = retired_.begin(); it != retired_.end();) {
        if (it->universe.use_count() == 1) {
            // Its records are let go of on the worker, with the job that holds them; the universe
            // itself, its signals and its timer end here, on the main thread.
            releases_.push_back(runner_.run(
                [contents = it->universe->releaseContents()](const CancelToken&) { return 0; }, [](int) {}));
            it = retired_.erase(it);
        } else if (++it->looks >= kLooks) {
            it = retired_.erase(it);  // its last holder lets it go
        } else {
            ++it;
        }
    }
    if (!retired_.empty())
        scheduleLook(kInterval);
}

}  // namespace orv
