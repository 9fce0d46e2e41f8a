/*
 * Splits [0, count) into nearly equal ranges, runs the first on the calling thread and the others
 * on helper threads, and holds exceptions back until the helpers are joined.
 */
#include "core/util/ParallelRanges.h"

#include <algorithm>
#include <exception>
#include <system_error>
#include <thread>
#include <vector>

namespace orv {

void forEachRangeInParallel(std::size_t count, std::size_t threads, std::size_t minimumPerRange,
                            const std::function<void(std::size_t, std::size_t)>& work) {
    const std::size_t ranges = std::clamp<std::size_t>(count / std::max<std::size_t>(minimumPerRange, 1), 1,
                                                       std::max<std::size_t>(threads, 1));
    if (ranges == 1) {
        work(0, count);
        return;
    }
    std::vector<std::exception_ptr> thrown(ranges);
    auto run = [&](std::size_t range) {
        try {
            // With count 10, minimumPerRange 3 and 8 threads there are 3 ranges: [0, 3), [3, 6)
            // and [6, 10). Neighbours share a bound, so no item is skipped or done twice.
            work(count * range / ranges, count * (range + 1) / ranges);
        } catch (...) {
            // An exception leaving a helper's function would end the program; each range has its
            // own slot, so no lock is needed.
            thrown[range] = std::current_exception();
        }
    };
    std::vector<std::thread> helpers;
    std::size_t next = 1;
    for (; next < ranges; ++next) {
        try {
            helpers.emplace_back(run, next);
        } catch (const std::system_error&) {
            break;  // no more threads: the calling one does the rest
        }
    }
    run(0);
    for (std::size_t range = next; range < ranges; ++range)
        run(range);
    for (std::thread& helper : helpers)
        helper.join();
    for (const std::exception_ptr& exception : thrown) {
        if (exception)
            std::rethrow_exception(exception);
    }
}

}  // namespace orv
