/*
 * Checks how a count of items is split into ranges for several threads, and what the caller sees
 * when ranges fail. The callbacks run concurrently, so they report through atomics, which are read
 * after the call has returned.
 */
#include "core/util/ParallelRanges.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <vector>

namespace orv {
namespace {

TEST(ParallelRanges, CoversEveryItemOnceInConsecutiveRanges) {
    // The last column is the expected number of callbacks. 25 items with a minimum of 10 make 2
    // ranges although 4 threads are allowed. Zero items still give one empty range, and zero
    // threads count as one.
    const struct {
        std::size_t count, threads, minimum, ranges;
    } cases[] = {
        {0, 4, 10, 1},    {9, 4, 10, 1},    {10, 4, 10, 1},   {25, 4, 10, 2},
        {1000, 4, 10, 4}, {1000, 1, 10, 1}, {1000, 0, 10, 1}, {7, 4, 0, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " items on " + std::to_string(c.threads));
        std::vector<std::atomic<int>> seen(c.count);
        std::atomic<std::size_t> ranges = 0;
        forEachRangeInParallel(c.count, c.threads, c.minimum, [&](std::size_t begin, std::size_t end) {
            ++ranges;
            for (std::size_t i = begin; i < end; ++i)
                ++seen[i];
        });
        EXPECT_EQ(ranges, c.ranges);
        for (std::size_t i = 0; i < c.count; ++i)
            EXPECT_EQ(seen[i], 1) << i;
    }
}

TEST(ParallelRanges, RethrowsTheFailureOfTheEarliestRangeAfterAllHaveFinished) {
    std::atomic<int> finished = 0;
    try {
        forEachRangeInParallel(400, 4, 100, [&](std::size_t begin, std::size_t) {
            ++finished;
            // Ranges starting at 100, 200 and 300 throw in whatever order the threads reach them.
            if (begin > 0)
                throw std::runtime_error("range from " + std::to_string(begin));
        });
        FAIL() << "nothing was thrown";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "range from 100");
    }
    EXPECT_EQ(finished, 4);
}

}  // namespace
}  // namespace orv
