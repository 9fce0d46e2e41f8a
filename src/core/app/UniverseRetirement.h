#pragma once
// A universe the manager no longer holds open is let go of by whichever screen or cache held it
// last, on the main thread, and freeing the systems of a large one takes a good part of a second.
// This keeps each replaced universe until nothing else holds it, then lets its records go on a
// worker; the universe itself ends on the main thread.

#include "core/util/Scheduler.h"
#include "core/util/Signal.h"
#include "core/util/TaskRunner.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace orv {

class UniverseManager;
class VelmariUniverse;

class UniverseRetirement {
public:
    // How often, and how many times, a replaced universe still held elsewhere (a window of it
    // left open) is looked at again before it is left to its last holder.
    static constexpr Scheduler::Duration kInterval{250};
    static constexpr int kLooks = 40;

    // The manager, scheduler and runner must outlive it.
    UniverseRetirement(UniverseManager& manager, Scheduler& scheduler, TaskRunner& runner);
    ~UniverseRetirement();
    UniverseRetirement(const UniverseRetirement&) = delete;
    UniverseRetirement& operator=(const UniverseRetirement&) = delete;

    // Replaced universes still kept here.
    std::size_t waiting() const { return retired_.size(); }

private:
    struct Retired {
        std::shared_ptr<VelmariUniverse> universe;
        int looks = 0;
    };
    void look();
    void scheduleLook(Scheduler::Duration delay);

    UniverseManager& manager_;
    Scheduler& scheduler_;
    TaskRunner& runner_;
    std::shared_ptr<VelmariUniverse> open_;
    std::vector<Retired> retired_;
    std::vector<TaskHandle> releases_;
    std::uint64_t timer_ = 0;
    bool scheduled_ = false;
    ScopedConnection connection_;
};

}  // namespace orv
