#pragma once
// Main-thread timing with QTimer and queued calls.

#include "core/util/Scheduler.h"

#include <QObject>
#include <map>

class QTimer;

namespace orv {

class QtScheduler final : public QObject, public Scheduler {
public:
    explicit QtScheduler(QObject* parent = nullptr);
    ~QtScheduler() override;

    std::uint64_t schedule(Duration delay, Task task) override;
    void cancel(std::uint64_t id) override;
    void post(Task task) override;  // any thread

private:
    std::map<std::uint64_t, QTimer*> timers_;
    std::uint64_t nextId_ = 1;
};

}  // namespace orv
