#pragma once
// Writes universe files on a worker, one write at a time. A save that arrives while a write
// runs waits as the one pending write of its universe: a later save of that universe replaces
// the state it holds, so however many saves come, the file gets the latest state next. Saves
// of different universes each keep their place in the queue.

#include "core/universe/UniverseSnapshot.h"
#include "core/util/Result.h"
#include "core/util/Signal.h"
#include "core/util/TaskRunner.h"
#include "core/util/Uuid.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace orv {

class UniverseWriter {
public:
    struct Job {
        UniverseSnapshot snapshot;
        bool backUp = false;  // copy the file it replaces into the backups first
        std::uint64_t request = 0;  // the caller's number for this save, told back in its outcome
    };
    struct Outcome {
        Uuid id;
        std::string name;
        Status status;
        bool refusedNewerFile = false;  // the file was written by a newer version and was left alone
        std::uint64_t request = 0;      // the request of the job written: the latest of those collapsed
    };
    // Runs on a worker, or on the main thread when it waits for the writes.
    using Write = std::function<Outcome(const Job&)>;

    UniverseWriter(TaskRunner& tasks, Write write);
    // Waits for every write.
    ~UniverseWriter();
    UniverseWriter(const UniverseWriter&) = delete;
    UniverseWriter& operator=(const UniverseWriter&) = delete;

    // Main thread.
    void submit(Job job);
    // Nothing waits and nothing is being written.
    bool idle() const;
    // Returns once every submitted write is done: writes no worker has begun are done here, on
    // the calling thread; the one under way is waited for. Main thread.
    void waitUntilIdle();

    // Told on the main thread once per finished write, in the order written.
    Signal<const Outcome&> written;
    // Told on the main thread when the last waiting write is done.
    Signal<> becameIdle;

private:
    struct State {
        Write write;
        mutable std::mutex mutex;
        std::condition_variable changed;
        std::deque<Job> waiting;
        bool draining = false;    // someone is running the writes
        bool jobStarted = false;  // a worker task is on its way
        std::vector<Outcome> finished;
    };
    // Runs the waiting writes until none is left; false when another thread already does.
    static bool drain(State& state);
    void deliver();

    TaskRunner* tasks_;
    std::shared_ptr<State> state_;
    std::vector<TaskHandle> handles_;
};

}  // namespace orv
