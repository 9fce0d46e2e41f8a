#pragma once
// Writes the documents of the application's stores (a universe's file, the campaign list, a
// ship's folder) on a worker, one write at a time, whichever store asked. A write asked for while
// another runs waits; a later write of a document that still waits replaces it, in its place, so
// however many saves come the document gets its latest state next. A write that fails, or lets
// an exception out, is an outcome like any other, and the writes after it go on. Outcomes are
// told on the main thread, in the order written, each soon after its write ends, also while
// later writes still wait.

#include "core/util/Result.h"
#include "core/util/Signal.h"
#include "core/util/TaskRunner.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace orv {

class Log;

class StoreWriter {
public:
    struct Job;
    // Runs on a worker, or on the main thread when it waits for the writes. It holds what it
    // writes (a snapshot taken on the main thread); `job` is its job as it stands when it runs.
    using Write = std::function<Status(const Job& job)>;

    struct Job {
        // The document, as its store names it ("universe/<id>"): a later job with the same key
        // replaces this one while it waits.
        std::string document;
        // What a wait for the writes names: "Spinward Marches".
        std::string name;
        // The store's number for this write, told back in its outcome.
        std::uint64_t request = 0;
        // Copy the file it replaces aside first. Kept when a later job replaces this one.
        bool backUp = false;
        Write write;
    };
    struct Outcome {
        std::string document;
        std::string name;
        std::uint64_t request = 0;  // of the job written: the latest of those collapsed
        Status status;              // an exception is told as a failure with its sentence
    };

    // `tasks` and `log` (where an exception a write let out is noted) must outlive the writer.
    StoreWriter(TaskRunner& tasks, Log& log);
    // Waits for every write.
    ~StoreWriter();
    StoreWriter(const StoreWriter&) = delete;
    StoreWriter& operator=(const StoreWriter&) = delete;

    // Main thread.
    void submit(Job job);
    // Nothing waits and nothing is being written.
    bool idle() const;
    // Returns once every submitted write is done, their outcomes told: writes no worker has
    // begun are done here, on the calling thread; the one under way is waited for. Main thread.
    void waitUntilIdle();
    // The names of the documents whose outcomes are still to be told (written, being written or
    // waiting), in the order asked, each once: what a wait for the writes waits for.
    std::vector<std::string> unwrittenNames() const;

    // Told on the main thread once per finished write, in the order written. A store listens
    // for its own documents.
    Signal<const Outcome&> written;
    // Told on the main thread when the last waiting write is done.
    Signal<> becameIdle;

private:
    struct State {
        Log* log = nullptr;
        mutable std::mutex mutex;
        std::condition_variable changed;
        std::deque<Job> waiting;
        std::string underWay;     // the name of the job being written, while `draining`
        bool draining = false;    // someone is running the writes
        bool jobStarted = false;  // a worker task is on its way
        std::vector<Outcome> finished;
        bool toldSoon = false;            // a delivery is posted and has not run yet
        std::function<void()> tellSoon;   // posts a delivery to the main thread; any thread
        StoreWriter* owner = nullptr;     // main thread only; cleared when the writer ends
    };
    // Runs the waiting writes until none is left; false when another thread already does.
    static bool drain(State& state);
    static Outcome write(State& state, Job& job);
    void startWorker();
    void deliver();

    TaskRunner* tasks_;
    std::shared_ptr<State> state_;
    std::vector<TaskHandle> handles_;
};

}  // namespace orv
