#include "core/util/GapRecorder.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using std::chrono::milliseconds;

TEST(GapRecorder, TellsTheLongestGapBetweenTicksAndWhatOfItTheIntervalDidNotAskFor) {
    const GapRecorder::Clock::time_point t0{};
    GapRecorder gaps(milliseconds(5));
    gaps.reset(t0);
    for (int ms : {5, 10, 15, 62, 67, 72})  // frozen from 15 to 62
        gaps.tick(t0 + milliseconds(ms));
    EXPECT_EQ(gaps.ticks(), 6);
    EXPECT_EQ(gaps.longestGap(t0 + milliseconds(72)), milliseconds(47));
    EXPECT_EQ(gaps.longestStall(t0 + milliseconds(72)), milliseconds(42));
    // A freeze still going on counts up to now.
    EXPECT_EQ(gaps.longestGap(t0 + milliseconds(172)), milliseconds(100));
    // Ticks on time: no stall.
    gaps.reset(t0 + milliseconds(200));
    gaps.tick(t0 + milliseconds(205));
    EXPECT_EQ(gaps.longestStall(t0 + milliseconds(207)), milliseconds(0));
    EXPECT_EQ(gaps.ticks(), 1);
}

}  // namespace
}  // namespace orv
