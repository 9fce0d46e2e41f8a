/*
 * Drives the scheduler by hand, so that timing is tested without waiting. `ManualScheduler` keeps
 * a clock that `advance` moves, running timed tasks as they fall due, while posted tasks wait for
 * `runPosted`. `ScheduledTask` is a handle for at most one pending task on such a scheduler:
 * scheduling again replaces that task, and destroying the handle withdraws it. A handle therefore
 * has to be destroyed before its scheduler, which the declaration order in these tests ensures.
 */
#include "core/util/Scheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace orv {
namespace {

using std::chrono::milliseconds;

TEST(ManualScheduler, RunsDueTasksInDueOrderAndLeavesLaterOnes) {
    ManualScheduler scheduler;
    std::vector<std::string> log;
    // Each task logs the clock as it runs, which shows that `now()` is the task's own due time and
    // not the end of the advance.
    scheduler.schedule(milliseconds(300), [&] { log.push_back("c@" + std::to_string(scheduler.now().count())); });
    scheduler.schedule(milliseconds(100), [&] { log.push_back("a@" + std::to_string(scheduler.now().count())); });
    scheduler.schedule(milliseconds(100), [&] { log.push_back("b@" + std::to_string(scheduler.now().count())); });
    scheduler.schedule(milliseconds(301), [&] { log.push_back("late"); });

    scheduler.advance(milliseconds(99));
    EXPECT_TRUE(log.empty());
    // 99 + 201 = 300, so a task due exactly at the new time runs and the one due at 301 stays. The
    // two tasks due at 100 keep the order in which they were scheduled.
    scheduler.advance(milliseconds(201));
    EXPECT_EQ(log, (std::vector<std::string>{"a@100", "b@100", "c@300"}));
    EXPECT_EQ(scheduler.now(), milliseconds(300));
    EXPECT_EQ(scheduler.pendingCount(), 1u);
}

TEST(ManualScheduler, TasksScheduledByTasksRunWhenTheyFallDueWithinTheAdvance) {
    ManualScheduler scheduler;
    std::vector<long> ranAt;
    // Delays given inside a task count from its due time: 100 + 50 = 150, not from the 250 the
    // advance is heading for. The new task therefore runs before the one already waiting for 200.
    scheduler.schedule(milliseconds(100), [&] {
        ranAt.push_back(scheduler.now().count());
        scheduler.schedule(milliseconds(50), [&] { ranAt.push_back(scheduler.now().count()); });   // due 150
        scheduler.schedule(milliseconds(500), [&] { ranAt.push_back(scheduler.now().count()); });  // due 600
    });
    scheduler.schedule(milliseconds(200), [&] { ranAt.push_back(scheduler.now().count()); });

    scheduler.advance(milliseconds(250));
    EXPECT_EQ(ranAt, (std::vector<long>{100, 150, 200}));
    EXPECT_EQ(scheduler.now(), milliseconds(250));
    // 250 + 350 = 600, the due time of the last nested task.
    scheduler.advance(milliseconds(350));
    EXPECT_EQ(ranAt, (std::vector<long>{100, 150, 200, 600}));
}

TEST(ManualScheduler, CancelledTasksNeverRunEvenWhenCancelledByAnEarlierTask) {
    ManualScheduler scheduler;
    int runs = 0;
    const auto later = scheduler.schedule(milliseconds(20), [&] { ++runs; });
    // Runs at 10, before the task due at 20, so the cancellation must take effect within a single
    // advance.
    scheduler.schedule(milliseconds(10), [&] { scheduler.cancel(later); });
    const auto direct = scheduler.schedule(milliseconds(5), [&] { ++runs; });
    scheduler.cancel(direct);
    scheduler.advance(milliseconds(100));
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(scheduler.pendingCount(), 0u);
}

// Only `post` is called from the workers. The tasks themselves touch `order` on the thread that
// calls `runPosted`, so the vector needs no lock.
TEST(ManualScheduler, PostedTasksWaitForRunPostedAndMayComeFromOtherThreads) {
    ManualScheduler scheduler;
    std::vector<int> order;
    std::vector<std::thread> workers;
    for (int i = 0; i < 4; ++i)
        workers.emplace_back([&scheduler, &order] {
            for (int j = 0; j < 100; ++j) scheduler.post([&order] { order.push_back(1); });
        });
    for (auto& t : workers) t.join();
    EXPECT_EQ(scheduler.pendingCount(), 400u);
    // Moving the clock does not run posted tasks, however far it goes.
    scheduler.advance(milliseconds(1000));
    EXPECT_TRUE(order.empty());

    scheduler.post([&] {
        order.push_back(2);
        scheduler.post([&] { order.push_back(3); });  // posted while running: runs in the same call
    });
    scheduler.runPosted();
    // 400 tasks from the workers, then the outer task and the one it posts. Posted tasks run in
    // the order they arrived, so 2 and 3 come last.
    ASSERT_EQ(order.size(), 402u);
    EXPECT_EQ(order[400], 2);
    EXPECT_EQ(order[401], 3);
    EXPECT_EQ(scheduler.pendingCount(), 0u);
}

TEST(ScheduledTask, SchedulingAgainReplacesOnlyItsOwnTask) {
    ManualScheduler scheduler;
    ScheduledTask save(scheduler);
    ScheduledTask other(scheduler);
    std::vector<std::string> log;
    other.schedule(milliseconds(100), [&] { log.push_back("other"); });
    save.schedule(milliseconds(100), [&] { log.push_back("save 1"); });
    scheduler.advance(milliseconds(50));
    save.schedule(milliseconds(100), [&] { log.push_back("save 2"); });  // debounce: due at 150 now
    EXPECT_TRUE(save.pending());

    // The clock reaches 100, when "save 1" would have run had it not been replaced. The other
    // handle's task, due at the same time, is unaffected.
    scheduler.advance(milliseconds(50));
    EXPECT_EQ(log, (std::vector<std::string>{"other"}));
    scheduler.advance(milliseconds(50));
    EXPECT_EQ(log, (std::vector<std::string>{"other", "save 2"}));
    EXPECT_FALSE(save.pending());
    EXPECT_FALSE(other.pending());
    EXPECT_EQ(scheduler.pendingCount(), 0u);
}

TEST(ScheduledTask, FlushRunsThePendingTaskOnceNow) {
    ManualScheduler scheduler;
    ScheduledTask task(scheduler);
    int runs = 0;
    task.flush();  // nothing pending: nothing happens
    task.schedule(milliseconds(1000), [&] { ++runs; });
    task.flush();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(task.pending());
    task.flush();
    // Passes the original due time of 1000: the flushed task must be gone from the scheduler, or
    // it would run a second time.
    scheduler.advance(milliseconds(5000));
    EXPECT_EQ(runs, 1);
}

TEST(ScheduledTask, CancelAndDestructionWithdrawTheTask) {
    ManualScheduler scheduler;
    int runs = 0;
    {
        // The handle goes out of scope with its task still pending, and the task must go with it,
        // since it could otherwise outlive what it refers to.
        ScheduledTask task(scheduler);
        task.schedule(milliseconds(10), [&] { ++runs; });
    }
    ScheduledTask cancelled(scheduler);
    cancelled.schedule(milliseconds(10), [&] { ++runs; });
    cancelled.cancel();
    EXPECT_FALSE(cancelled.pending());
    EXPECT_EQ(scheduler.pendingCount(), 0u);
    scheduler.advance(milliseconds(100));
    EXPECT_EQ(runs, 0);
}

TEST(ScheduledTask, TaskMayRescheduleOrDestroyItsOwnHandle) {
    ManualScheduler scheduler;
    ScheduledTask repeating(scheduler);
    int ticks = 0;
    // Runs at 10, 20 and 30 within one advance and then stops. Rescheduling through the handle
    // from inside its own task must leave the new task pending when the current one returns.
    std::function<void()> tick = [&] {
        if (++ticks < 3) repeating.schedule(milliseconds(10), tick);
    };
    repeating.schedule(milliseconds(10), tick);
    scheduler.advance(milliseconds(100));
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(repeating.pending());

    auto owned = std::make_unique<ScheduledTask>(scheduler);
    bool ran = false;
    owned->schedule(milliseconds(10), [&] {
        // Destroys the handle while its task is running. The write to `ran` afterwards still uses
        // the lambda's captures, so the running function must not be destroyed along with the
        // handle.
        owned.reset();
        ran = true;
    });
    scheduler.advance(milliseconds(10));
    EXPECT_TRUE(ran);
    EXPECT_EQ(owned, nullptr);
}

}  // namespace
}  // namespace orv
