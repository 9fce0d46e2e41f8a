#include "ui/map/QtMapWorkRunner.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace orv {

QtMapWorkRunner::QtMapWorkRunner(QObject* parent) : QObject(parent) {
    pool_.setMaxThreadCount(2);
}

QtMapWorkRunner::~QtMapWorkRunner() {
    // Continuations posted to this object are dropped with it; none can arrive later.
    pool_.waitForDone();
}

void QtMapWorkRunner::run(Work work) {
    pool_.start([this, work = std::move(work)] {
        auto then = work();
        if (!then)
            return;
        QMetaObject::invokeMethod(
            this, [then = std::move(then)] { then(); }, Qt::QueuedConnection);
    });
}

void QtMapWorkRunner::waitForDone() {
    pool_.waitForDone();
    QCoreApplication::sendPostedEvents(this);
}

}  // namespace orv
