// The writer the stores share: one write at a time, later writes of a document collapsed into
// its latest state in its place, and a write that fails or throws told as an outcome while the
// writes after it go on.

#include "core/util/Log.h"
#include "core/util/ManualTaskRunner.h"
#include "core/util/StoreWriter.h"
#include "support/RunUntilIdle.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

namespace orv {
namespace {

struct Writer {
    ManualScheduler scheduler;
    CapturedLog log;
    ManualTaskRunner tasks{scheduler, log};
    StoreWriter writer{tasks, log};
    std::vector<std::string> writes;  // "name", with " (backed up)" when the job asked for it
    std::vector<std::string> told;    // "name: ok" or "name: the failure"
    ScopedConnection watch = writer.written.connect([this](const StoreWriter::Outcome& o) {
        told.push_back(o.name + ": " + (o.status ? "ok" : o.status.error()));
    });

    // A job of `document` whose write notes its name and then does `then`.
    StoreWriter::Job job(const std::string& document, const std::string& name, bool backUp = false,
                         std::function<void()> then = {}) {
        return StoreWriter::Job{document, name, 0, backUp, [this, then](const StoreWriter::Job& j) {
                                    writes.push_back(j.name + (j.backUp ? " (backed up)" : ""));
                                    if (then)
                                        then();
                                    return Status{};
                                }};
    }
    void settle() { testing::runUntilIdle(scheduler, tasks); }
};

TEST(StoreWriter, SavesMadeDuringAWriteCollapseIntoOneWriteOfTheLatestState) {
    Writer w;
    w.writer.submit(w.job("a", "A1", true, [&] {
        // Saves arriving while the first write runs.
        w.writer.submit(w.job("a", "A2"));
        w.writer.submit(w.job("b", "B1"));
        w.writer.submit(w.job("a", "A3", true));
        w.writer.submit(w.job("a", "A4"));
        EXPECT_EQ(w.tasks.queued(), 0u) << "no second writer while one runs";
    }));
    EXPECT_FALSE(w.writer.idle());
    EXPECT_EQ(w.tasks.queued(), 1u);
    w.settle();
    // A's later saves are one write of its latest state, still in A's place before B, and the
    // backup one of them asked for is kept.
    EXPECT_EQ(w.writes, (std::vector<std::string>{"A1 (backed up)", "A4 (backed up)", "B1"}));
    EXPECT_EQ(w.told, (std::vector<std::string>{"A1: ok", "A4: ok", "B1: ok"}));
    EXPECT_TRUE(w.writer.idle());

    // Waiting for the writes does the queued ones on the waiting thread.
    w.writer.submit(w.job("b", "B2"));
    w.writer.waitUntilIdle();
    EXPECT_EQ(w.writes.back(), "B2");
    EXPECT_EQ(w.told.back(), "B2: ok");
    EXPECT_TRUE(w.writer.idle());
    w.settle();  // the task that was queued finds nothing to do
    EXPECT_EQ(w.writes.size(), 4u);
}

TEST(StoreWriter, AnOutcomeIsToldWhileALaterJobWaits) {
    Writer w;
    int idle = 0;
    ScopedConnection watchIdle = w.writer.becameIdle.connect([&] { ++idle; });
    std::vector<std::string> toldDuringB;
    w.writer.submit(StoreWriter::Job{"a", "A", 0, false, [&](const StoreWriter::Job&) {
                                         w.writer.submit(w.job("b", "B", false, [&] {
                                             // The main thread gets a turn while B is written
                                             // and C still waits.
                                             w.scheduler.runPosted();
                                             toldDuringB = w.told;
                                         }));
                                         w.writer.submit(w.job("c", "C"));
                                         return fail("The disk is full.");
                                     }});
    w.settle();
    EXPECT_EQ(toldDuringB, (std::vector<std::string>{"A: The disk is full."}));
    EXPECT_EQ(w.told, (std::vector<std::string>{"A: The disk is full.", "B: ok", "C: ok"}));
    EXPECT_EQ(idle, 1) << "idle once, when the last write is told";
    EXPECT_TRUE(w.writer.idle());
}

TEST(StoreWriter, AWriteThatThrowsIsAFailureWithItsSentenceAndTheWritesAfterItGoOn) {
    struct Case {
        const char* name;
        std::function<void()> thrower;
        std::string sentence;
        std::string logged;
    };
    const std::vector<Case> cases = {
        {"an error", [] { throw std::runtime_error("disk on fire"); },
         "An unexpected error stopped it (disk on fire).", "Writing \"a\" failed: disk on fire"},
        {"no memory", [] { throw std::bad_alloc(); }, "There isn't enough memory to finish it.",
         "Writing \"a\" failed: std::bad_alloc"},
        {"not an exception", [] { throw 42; }, "An unexpected error stopped it.", "Writing \"a\" failed: unknown error"},
    };
    for (const Case& c : cases) {
        for (const bool onWorker : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (onWorker ? ", on the worker" : ", waited for"));
            Writer w;
            w.writer.submit(w.job("a", "A", false, c.thrower));
            w.writer.submit(w.job("b", "B"));
            if (onWorker)
                w.settle();
            else
                w.writer.waitUntilIdle();
            EXPECT_EQ(w.told, (std::vector<std::string>{"A: " + c.sentence, "B: ok"}));
            EXPECT_TRUE(w.writer.idle());
            EXPECT_TRUE(w.log.contains(c.logged)) << (w.log.lines().empty() ? "" : w.log.lines().front());

            // The queue is free: the next write goes through, and a wait returns.
            w.writer.submit(w.job("a", "A again"));
            w.settle();
            w.writer.waitUntilIdle();
            EXPECT_EQ(w.told.back(), "A again: ok");
        }
    }
}

TEST(StoreWriter, TheNamesStillToLandAreThoseOfEveryDocumentNotYetToldEachOnce) {
    Writer w;
    EXPECT_TRUE(w.writer.unwrittenNames().empty());
    w.writer.submit(w.job("universe/1", "Spinward Marches"));
    w.writer.submit(w.job("campaigns", "Campaigns"));
    w.writer.submit(w.job("universe/2", "Spinward Marches"));  // another document of the same name
    EXPECT_EQ(w.writer.unwrittenNames(), (std::vector<std::string>{"Spinward Marches", "Campaigns"}));
    w.tasks.runNext();  // all written; the outcomes are on their way
    w.writer.submit(w.job("ship/3", "Beowulf"));
    EXPECT_EQ(w.writer.unwrittenNames(),
              (std::vector<std::string>{"Spinward Marches", "Campaigns", "Beowulf"}));
    w.settle();
    EXPECT_TRUE(w.writer.unwrittenNames().empty());
}

}  // namespace
}  // namespace orv
