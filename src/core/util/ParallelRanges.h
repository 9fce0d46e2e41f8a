#pragma once
// Work over many independent items (the records of a long array being read) split into
// consecutive ranges, one per thread, the calling thread included; returns once all are done.

#include <cstddef>
#include <functional>

namespace orv {

// Calls `work(begin, end)` for consecutive ranges that cover [0, count), each of at least
// `minimumPerRange` items, on up to `threads` threads. `work` runs on several threads at once, so
// each call may only write what belongs to its own range. An exception thrown by a range is
// rethrown here once every thread has finished: the one of the earliest range that threw.
void forEachRangeInParallel(std::size_t count, std::size_t threads, std::size_t minimumPerRange,
                            const std::function<void(std::size_t begin, std::size_t end)>& work);

}  // namespace orv
