/*
 * Runs tasks on the thread of this object, after a delay or as soon as its event loop gets to
 * them. Pending timers stay in a map under the id that schedule() returns, until they fire or are
 * cancelled.
 */
#include "ui/app/QtScheduler.h"

#include <QMetaObject>
#include <QPointer>
#include <QTimer>

namespace orv {

QtScheduler::QtScheduler(QObject* parent) : QObject(parent) {}

QtScheduler::~QtScheduler() {
    for (auto& [id, timer] : timers_) delete timer;
}

std::uint64_t QtScheduler::schedule(Duration delay, Task task) {
    const std::uint64_t id = nextId_++;
    auto* timer = new QTimer(this);
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    connect(timer, &QTimer::timeout, this, [this, id, task = std::move(task)] {
        auto it = timers_.find(id);
        if (it == timers_.end()) return;
        // The entry goes before the task runs, so the task may schedule again or cancel its own
        // id. deleteLater() spares the timer while its signal is still being delivered.
        it->second->deleteLater();
        timers_.erase(it);
        task();
    });
    timers_.emplace(id, timer);
    timer->start(static_cast<int>(delay.count()));
    return id;
}

void QtScheduler::cancel(std::uint64_t id) {
    auto it = timers_.find(id);
    if (it == timers_.end()) return;
    it->second->stop();
    it->second->deleteLater();
    timers_.erase(it);
}

void QtScheduler::post(Task task) {
    QMetaObject::invokeMethod(this, [task = std::move(task)] { task(); }, Qt::QueuedConnection);
}

}  // namespace orv
