#pragma once
// A saving run forked off and killed with SIGKILL at a chosen moment, for the crash cases: the
// run tells its parent through a pipe which state it asked to be saved and which it was told
// are on disk, so the parent knows what the files may hold.

#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <thread>

namespace orv::testing {

struct SaveProgress {
    std::int64_t state;
    bool written;  // false: asked to be saved; true: told it is on disk
};

// In the run: tells the parent; `progress` below zero tells nobody.
inline void tellProgress(int progress, SaveProgress what) {
    if (progress >= 0 && ::write(progress, &what, sizeof what) != sizeof what)
        std::_Exit(3);
}

struct KilledRun {
    std::int64_t asked;   // the latest state the run asked to be saved
    std::int64_t landed;  // the latest it was told is written
};

// Forks `run` (which never returns; it is handed the pipe to tell its progress through), kills it
// after `delay`, and reads what it told. Both states start at `onDisk`. A failure's sentence
// when the run could not be started or ended by itself.
inline std::optional<KilledRun> killDuringRun(std::chrono::milliseconds delay, std::int64_t onDisk,
                                              const std::function<void(int progress)>& run,
                                              std::string& failure) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) {
        failure = "no pipe";
        return std::nullopt;
    }
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0) {
        failure = "no fork";
        return std::nullopt;
    }
    if (child == 0) {
        ::close(pipeEnds[0]);
        run(pipeEnds[1]);
        std::_Exit(5);
    }
    ::close(pipeEnds[1]);
    std::this_thread::sleep_for(delay);
    ::kill(child, SIGKILL);
    int status = 0;
    const bool reaped = ::waitpid(child, &status, 0) == child;
    KilledRun told{onDisk, onDisk};
    SaveProgress progress{};
    while (::read(pipeEnds[0], &progress, sizeof progress) == sizeof progress) {
        if (progress.written)
            told.landed = std::max(told.landed, progress.state);
        else
            told.asked = progress.state;
    }
    ::close(pipeEnds[0]);
    if (!reaped || !WIFSIGNALED(status)) {
        failure = "the saver ended by itself with " + std::to_string(WEXITSTATUS(status));
        return std::nullopt;
    }
    return told;
}

}  // namespace orv::testing
