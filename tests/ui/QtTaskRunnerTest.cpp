/*
 * Follows background work from its start on a pool thread to the delivery of its result on the
 * main thread, and through shutdown. Tests pump the event loop to receive results and use a long
 * job that ends early when its token is cancelled. Shutdown has to cancel running work, wait for
 * it, drop queued work and deliver nothing afterwards. The last test reaches the same shutdown by
 * quitting the application.
 */
#include "core/util/Log.h"
#include "core/util/Settings.h"
#include "support/ScriptedDialogService.h"
#include "support/TempFolder.h"
#include "ui/app/OrvandelApp.h"
#include "ui/app/QtScheduler.h"
#include "ui/app/QtTaskRunner.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

namespace orv {
namespace {

// Processes events until `done` or five seconds have passed.
template <class Pred>
bool processEventsUntil(Pred done) {
    // Sleeping a millisecond between slices keeps the wait from using a whole core. The condition
    // is checked again at the end to catch one met in the last slice.
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

// Work that runs until it is cancelled (ten seconds at most), and says where it ran.
struct LongWork {
    // Both flags are set on a pool thread and read on the main thread, hence atomic.
    std::atomic<bool> started{false};
    std::atomic<bool> finished{false};

    auto job() {
        // The job keeps a pointer to this object, which must therefore live until the work has
        // finished.
        return [this](const CancelToken& token) {
            started = true;
            // 1000 sleeps of 10 ms make the ten seconds. The token is looked at between sleeps, so
            // a cancel takes effect after about 10 ms.
            for (int i = 0; i < 1000 && !token.cancelled(); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            finished = true;
            return 0;
        };
    }
};

TEST(QtTaskRunner, WorkRunsOnThePoolAndTheResultOnTheMainThread) {
    QtScheduler scheduler;
    QtTaskRunner tasks(scheduler, standardOutputLog());
    // Empty until the function concerned has run, which tells "not yet" apart from any thread
    // pointer.
    std::optional<QThread*> workedOn;
    std::optional<QThread*> deliveredOn;
    TaskHandle handle = tasks.run(
        [&](const CancelToken&) {
            workedOn = QThread::currentThread();
            return 7;
        },
        [&](int) { deliveredOn = QThread::currentThread(); });
    ASSERT_TRUE(processEventsUntil([&] { return deliveredOn.has_value(); }));
    EXPECT_NE(*workedOn, QCoreApplication::instance()->thread());
    EXPECT_EQ(*deliveredOn, QCoreApplication::instance()->thread());
    EXPECT_FALSE(handle.pending());
}

TEST(QtTaskRunner, ShutdownStopsRunningWorkWaitsForItAndStartsNothingMore) {
    QtScheduler scheduler;
    // With a single thread the second task has to queue behind the first.
    QtTaskRunner tasks(scheduler, standardOutputLog(), 1);
    LongWork running;
    std::atomic<bool> queuedRan{false};
    bool delivered = false;
    TaskHandle first = tasks.run(running.job(), [&](int) { delivered = true; });
    TaskHandle second = tasks.run(
        [&](const CancelToken&) {
            queuedRan = true;
            return 0;
        },
        [&](int) { delivered = true; });
    // Shutting down before the first task had begun would prove nothing about stopping running
    // work.
    ASSERT_TRUE(processEventsUntil([&] { return running.started.load(); }));

    QElapsedTimer timer;
    timer.start();
    tasks.shutdown();
    EXPECT_LT(timer.elapsed(), 2000);  // the work saw the cancel instead of running its course
    EXPECT_TRUE(running.finished);     // joined: nothing of it runs after shutdown returns
    EXPECT_FALSE(queuedRan);           // the pool's one thread was busy: never started

    // Gives a result that was already posted its chance to arrive, so the checks below don't pass
    // merely because no events ran.
    QCoreApplication::processEvents();
    EXPECT_FALSE(delivered);
    EXPECT_FALSE(queuedRan);
}

TEST(QtTaskRunner, QuittingTheApplicationStopsItsBackgroundWork) {
    testing::TempFolder root{"orv-tasks"};
    MemorySettings settings;
    QtScheduler scheduler;
    CapturedLog log;
    QtTaskRunner tasks(scheduler, log);
    testing::ScriptedDialogService dialogs;
    LongWork running;
    {
        OrvandelApp app(AppPaths{root / "docs", root / "data"}, settings, scheduler, tasks, dialogs, log);
        app.start();
        // Started through the application's context, whose runner is the one declared above, so
        // quitting has this job to stop.
        TaskHandle handle = app.context().tasks->run(running.job(), [](int) {});
        ASSERT_TRUE(processEventsUntil([&] { return running.started.load(); }));
        app.quit();  // once the windows are closed and nothing is being written
        EXPECT_TRUE(processEventsUntil([&] { return tasks.isShutDown(); }));
        EXPECT_TRUE(running.finished);
    }
    // Carries out deletions put off with deleteLater once the application is gone, while the
    // scheduler and settings still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace orv
