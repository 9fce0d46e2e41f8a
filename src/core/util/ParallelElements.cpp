#include "core/util/ParallelElements.h"

#include "core/util/JsonWriter.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace orv {

namespace {

// Elements a batch holds: large enough that handing a batch over costs little beside writing
// it, small enough that the batches made ahead stay a few megabytes.
constexpr std::size_t kBatch = 32;

struct Batches {
    Batches(JsonWriter& w, std::size_t count, const std::function<void(JsonWriter&, std::size_t)>& write,
            std::size_t slotCount)
        : document(w), elements(count), writeElement(write), total((count + kBatch - 1) / kBatch), slots(slotCount) {}

    struct Slot {
        std::unique_ptr<JsonWriter> writer;
        bool ready = false;
    };

    JsonWriter& document;
    const std::size_t elements;
    const std::function<void(JsonWriter&, std::size_t)>& writeElement;
    const std::size_t total;

    std::mutex mutex;
    std::condition_variable changed;
    std::vector<Slot> slots;  // batch b is made in slot b % slots.size()
    std::size_t nextToMake = 0;
    std::size_t nextToHand = 0;
    bool stop = false;
    std::exception_ptr thrown;

    // Under the lock.
    bool canMake() const { return !stop && nextToMake < total && nextToMake < nextToHand + slots.size(); }

    // Makes the batch just claimed, without the lock; false when it threw (and all stops).
    bool make(std::size_t batch, std::unique_lock<std::mutex>& lock) {
        Slot& slot = slots[batch % slots.size()];
        lock.unlock();
        try {
            if (!slot.writer)
                slot.writer = std::make_unique<JsonWriter>(document.keyOrder(), JsonWriter::ElementsAt{document.depth()});
            slot.writer->restartElements(batch > 0);
            const std::size_t end = std::min(elements, (batch + 1) * kBatch);
            for (std::size_t i = batch * kBatch; i < end && !slot.writer->failed(); ++i)
                writeElement(*slot.writer, i);
        } catch (...) {
            lock.lock();
            if (!thrown)
                thrown = std::current_exception();
            stop = true;
            changed.notify_all();
            return false;
        }
        lock.lock();
        slot.ready = true;
        changed.notify_all();
        return true;
    }

    void helper() {
        std::unique_lock lock(mutex);
        for (;;) {
            changed.wait(lock, [&] { return stop || nextToMake >= total || canMake(); });
            if (stop || nextToMake >= total)
                return;
            if (!make(nextToMake++, lock))
                return;
        }
    }

    // The calling thread hands the batches over in order, and makes batches while the next one
    // to hand over is still being made.
    void handOver() {
        std::unique_lock lock(mutex);
        while (nextToHand < total && !stop) {
            Slot& next = slots[nextToHand % slots.size()];
            if (next.ready) {
                lock.unlock();
                document.writeElements(*next.writer);
                const bool failed = document.failed();
                lock.lock();
                next.ready = false;
                ++nextToHand;
                // A helper may have stopped everything meanwhile: that stop holds.
                stop = stop || failed;
                changed.notify_all();
            } else if (canMake()) {
                if (!make(nextToMake++, lock))
                    break;
            } else {
                changed.wait(lock);
            }
        }
        stop = true;
        changed.notify_all();
    }
};

}  // namespace

void writeElementsInParallel(JsonWriter& w, std::size_t count,
                             const std::function<void(JsonWriter&, std::size_t)>& writeElement,
                             std::size_t threads) {
    if (threads <= 1 || count <= kBatch) {
        for (std::size_t i = 0; i < count && !w.failed(); ++i)
            writeElement(w, i);
        return;
    }
    Batches batches(w, count, writeElement, 2 * threads);
    std::vector<std::thread> helpers;
    helpers.reserve(threads - 1);
    // Whatever the calling thread meets (a throw of the document's output, say), no helper
    // outlives this call: they stop at their next batch and are joined first.
    const auto stopHelpers = [&] {
        {
            std::lock_guard lock(batches.mutex);
            batches.stop = true;
        }
        batches.changed.notify_all();
        for (std::thread& helper : helpers)
            helper.join();
    };
    for (std::size_t t = 1; t < threads; ++t) {
        try {
            helpers.emplace_back([&batches] { batches.helper(); });
        } catch (const std::system_error&) {
            break;  // fewer threads write it, or only this one
        }
    }
    try {
        batches.handOver();
    } catch (...) {
        stopHelpers();
        throw;
    }
    stopHelpers();
    if (batches.thrown)
        std::rethrow_exception(batches.thrown);
}

std::size_t parallelWriteThreads() {
    return std::clamp<std::size_t>(std::thread::hardware_concurrency() / 2, 1, 4);
}

}  // namespace orv
