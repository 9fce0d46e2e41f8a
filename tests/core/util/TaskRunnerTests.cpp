/*
 * Checks that background work hands its result back through the main thread's scheduler queue, and
 * that cancelling, losing interest, shutting down or throwing each keeps the result from being
 * delivered. Most tests follow the same path: `run` queues a job and returns a handle, `runNext`
 * or `runAll` does the work, and `runPosted` makes the delivery. Because the two steps are driven
 * by hand, a test can act between them, which is where the cancellation rules show. A handle stays
 * pending until its delivery is made or dropped, so it has to outlive the steps being tested.
 */
#include "core/util/Log.h"
#include "core/util/ManualTaskRunner.h"
#include "core/util/Scheduler.h"

#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace orv {
namespace {

// Members are built in the order declared and destroyed in reverse. `tasks` is built from the
// other two, so it must stay last: it then starts after them and ends before them.
struct Runner {
    ManualScheduler scheduler;
    CapturedLog log;
    ManualTaskRunner tasks{scheduler, log};
};

TEST(TaskRunner, WorkRunsOnTheWorkerAndItsResultArrivesThroughTheMainThreadQueue) {
    Runner r;
    std::thread::id workedOn;
    std::optional<int> got;
    TaskHandle handle = r.tasks.run(
        [&](const CancelToken&) {
            workedOn = std::this_thread::get_id();
            return 42;
        },
        [&](int value) { got = value; });
    EXPECT_TRUE(handle.pending());
    // Nothing has run yet: the job sits in the runner's queue until the test asks for it.
    EXPECT_EQ(r.tasks.queued(), 1u);

    // A worker of its own: the job runs there, the delivery waits for the main thread.
    std::thread worker([&] { r.tasks.runNext(); });
    worker.join();
    EXPECT_NE(workedOn, std::this_thread::get_id());
    EXPECT_FALSE(got.has_value());
    EXPECT_TRUE(handle.pending());

    // The work finished on the other thread, but `got` is written only here, by the thread that
    // owns it.
    r.scheduler.runPosted();
    EXPECT_EQ(got, 42);
    EXPECT_FALSE(handle.pending());
}

TEST(TaskRunner, MoveOnlyResultsAreHandedOver) {
    Runner r;
    std::unique_ptr<std::string> got;
    TaskHandle handle =
        r.tasks.run([](const CancelToken&) { return std::make_unique<std::string>("sector"); },
                    [&](std::unique_ptr<std::string> value) { got = std::move(value); });
    r.tasks.runAll();
    r.scheduler.runPosted();
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(*got, "sector");
}

TEST(TaskRunner, ACancelledTaskDeliversNothingWheneverItIsCancelled) {
    enum class When { beforeItStarts, whileItRuns, afterItFinished, byEndingTheHandle };
    for (When when :
         {When::beforeItStarts, When::whileItRuns, When::afterItFinished, When::byEndingTheHandle}) {
        SCOPED_TRACE(static_cast<int>(when));
        Runner r;
        bool started = false;
        bool sawCancel = false;
        bool delivered = false;
        // Held by pointer so that one case can destroy the handle early. The work reads it by
        // reference, which is fine because the job only runs in `runAll`, after the handle has
        // been assigned.
        auto handle = std::make_unique<TaskHandle>();
        *handle = r.tasks.run(
            [&](const CancelToken& token) {
                started = true;
                if (when == When::whileItRuns)
                    handle->cancel();  // as the main thread would, while the work polls
                // Read after the possible cancel above, so the token must show a cancel made
                // through the handle while the work is under way.
                sawCancel = token.cancelled();
                return 1;
            },
            [&](int) { delivered = true; });
        if (when == When::beforeItStarts)
            handle->cancel();
        r.tasks.runAll();
        if (when == When::afterItFinished)
            handle->cancel();
        // Destroying the handle counts as a cancel, so a caller that discards the returned handle
        // gets no result.
        if (when == When::byEndingTheHandle)
            handle.reset();
        r.scheduler.runPosted();

        EXPECT_FALSE(delivered);
        EXPECT_EQ(started, when != When::beforeItStarts);  // cancelled work is not started at all
        EXPECT_EQ(sawCancel, when == When::whileItRuns);
        // In the last case the handle is gone, so there is nothing left to ask.
        if (handle) {
            EXPECT_FALSE(handle->pending());
        }
    }
}

TEST(TaskRunner, AResultNoLongerWantedIsDropped) {
    Runner r;
    // Both tasks share this flag through their third argument, which is asked before a result is
    // delivered.
    bool wanted = true;
    std::vector<int> delivered;
    TaskHandle first = r.tasks.run([](const CancelToken&) { return 1; },
                                   [&](int v) { delivered.push_back(v); }, [&] { return wanted; });
    TaskHandle second = r.tasks.run([](const CancelToken&) { return 2; },
                                    [&](int v) { delivered.push_back(v); }, [&] { return wanted; });
    r.tasks.runAll();
    // Asked on the main thread at delivery, not when the work finished.
    wanted = false;
    r.scheduler.runPosted();
    EXPECT_TRUE(delivered.empty());
    EXPECT_FALSE(first.pending());
    EXPECT_FALSE(second.pending());
}

TEST(TaskRunner, ShutdownCancelsEverythingAndNothingRunsOrArrivesAfterIt) {
    Runner r;
    std::vector<std::string> ran;
    std::vector<std::string> delivered;
    auto start = [&](std::string name) {
        return r.tasks.run(
            [&ran, name](const CancelToken&) {
                ran.push_back(name);
                return name;
            },
            [&](std::string n) { delivered.push_back(n); });
    };
    TaskHandle finished = start("finished");  // its result is waiting on the main thread
    // Runs one job only, leaving its delivery posted but not made, so shutdown meets a finished
    // task as well as a waiting one.
    r.tasks.runNext();
    TaskHandle waiting = start("waiting");  // never started

    r.tasks.shutdown();
    EXPECT_TRUE(r.tasks.isShutDown());
    EXPECT_FALSE(finished.pending());
    EXPECT_FALSE(waiting.pending());
    EXPECT_EQ(r.tasks.queued(), 0u);

    // Starting work after shutdown is allowed: it gives back a handle that is already settled and
    // queues nothing.
    TaskHandle late = start("late");
    EXPECT_FALSE(late.pending());
    EXPECT_EQ(r.tasks.queued(), 0u);
    r.tasks.runAll();
    r.scheduler.runPosted();
    // Only the job run before shutdown left a trace; "waiting" and "late" never started.
    EXPECT_EQ(ran, std::vector<std::string>{"finished"});
    EXPECT_TRUE(delivered.empty());
}

TEST(TaskRunner, AResultPostedBeforeTheRunnerEndedIsDropped) {
    ManualScheduler scheduler;
    bool delivered = false;
    // Declared outside the block so that it outlives the runner. Ended inside, the handle would
    // cancel the delivery itself and the test would prove nothing about the runner's end.
    TaskHandle handle;
    {
        ManualTaskRunner tasks(scheduler, ManualTaskRunner::Mode::immediate);
        handle = tasks.run([](const CancelToken&) { return 1; }, [&](int) { delivered = true; });
        EXPECT_EQ(scheduler.pendingCount(), 1u);  // ran at once; the delivery is queued
    }
    // The posted delivery still runs here, after its runner is gone, and must do nothing.
    scheduler.runPosted();
    EXPECT_FALSE(delivered);
}

TEST(TaskRunner, WorkThatThrowsEndsWithoutAResultAndIsLogged) {
    Runner r;
    bool delivered = false;
    TaskHandle handle =
        r.tasks.run([](const CancelToken&) -> int { throw std::runtime_error("disk on fire"); },
                    [&](int) { delivered = true; });
    r.tasks.runAll();
    r.scheduler.runPosted();
    EXPECT_FALSE(delivered);
    EXPECT_FALSE(handle.pending());
    EXPECT_EQ(r.log.lines(), std::vector<std::string>{"A background task failed: disk on fire"});
}

TEST(TaskRunner, WorkThatThrowsTellsItsOwnerOnTheMainThreadUnlessNoLongerWanted) {
    struct Case {
        const char* name;
        bool cancel;
        bool wanted;
        bool told;
    };
    // One row for each outcome: the owner is told only if the task was neither cancelled nor
    // unwanted.
    for (const Case c : {Case{"wanted", false, true, true}, Case{"cancelled", true, true, false},
                         Case{"no longer wanted", false, false, false}}) {
        SCOPED_TRACE(c.name);
        Runner r;
        bool delivered = false;
        std::vector<std::string> failures;
        // The fourth argument receives a sentence fit for a user. For `std::bad_alloc` that is a
        // fixed sentence, as its own `what()` text differs between standard libraries.
        TaskHandle handle = r.tasks.run([](const CancelToken&) -> int { throw std::bad_alloc(); },
                                        [&](int) { delivered = true; }, [&] { return c.wanted; },
                                        [&](const std::string& sentence) { failures.push_back(sentence); });
        r.tasks.runAll();
        EXPECT_TRUE(failures.empty()) << "told on the main thread, not on the worker";
        if (c.cancel)
            handle.cancel();
        r.scheduler.runPosted();
        EXPECT_FALSE(delivered);
        EXPECT_EQ(failures, c.told ? std::vector<std::string>{"There isn't enough memory to finish it."}
                                   : std::vector<std::string>{});
        EXPECT_FALSE(handle.pending());
    }
}

}  // namespace
}  // namespace orv
