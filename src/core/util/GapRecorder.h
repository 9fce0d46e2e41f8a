#pragma once
// The longest gap between the ticks of a timer that should tick every `interval`: how long the
// thread that runs the timer was kept from it. The ticks' times are handed in, so it is tested
// with any clock; the main thread's probe (ui/app/StallProbe.h) ticks it from a timer.

#include <algorithm>
#include <chrono>
#include <cstdint>

namespace orv {

class GapRecorder {
public:
    using Clock = std::chrono::steady_clock;

    explicit GapRecorder(Clock::duration interval) : interval_(interval) {}

    // Begins afresh at `now`: no gap yet.
    void reset(Clock::time_point now) {
        last_ = now;
        longest_ = Clock::duration::zero();
        ticks_ = 0;
    }
    void tick(Clock::time_point now) {
        longest_ = std::max(longest_, now - last_);
        last_ = now;
        ++ticks_;
    }

    // The longest gap between ticks, the one still open at `now` included.
    Clock::duration longestGap(Clock::time_point now) const { return std::max(longest_, now - last_); }
    // What of it the timer did not ask for: the longest the thread was kept from its timer.
    Clock::duration longestStall(Clock::time_point now) const {
        return std::max(Clock::duration::zero(), longestGap(now) - interval_);
    }
    std::int64_t ticks() const { return ticks_; }
    Clock::duration interval() const { return interval_; }

private:
    Clock::duration interval_;
    Clock::time_point last_ = Clock::now();
    Clock::duration longest_ = Clock::duration::zero();
    std::int64_t ticks_ = 0;
};

}  // namespace orv
