/*
 * Queues copied chunks for a sink that one thread at a time calls: the caller while no thread is
 * needed, later a worker running `run()`. `mutex_` guards the queue, the spare buffers, the flags
 * and the first error, and is released around each sink call. `changed_` carries both directions:
 * new work or closing to the worker, free room or an error to the caller.
 */
#include "core/util/BackgroundChunkWriter.h"

#include <utility>

namespace orv {

BackgroundChunkWriter::BackgroundChunkWriter(Sink sink) : sink_(std::move(sink)) {}

BackgroundChunkWriter::~BackgroundChunkWriter() {
    {
        // Emptying the queue before closing makes `run()` return after the chunk it holds, if any.
        std::lock_guard lock(mutex_);
        waiting_.clear();
        closing_ = true;
    }
    stop();
}

void BackgroundChunkWriter::stop() {
    // `closing_` must already be set, or the worker keeps waiting and the join never ends.
    changed_.notify_all();
    if (thread_.joinable())
        thread_.join();
}

int BackgroundChunkWriter::write(std::string_view chunk) {
    if (chunk.size() > kLargestCopiedChunk) {
        // Without a thread at most one chunk waits, and it must reach the sink before this one.
        if (!thread_.joinable())
            (void)writeWaitingHere();
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return error_ != 0 || (waiting_.empty() && !busy_); });
        if (error_ != 0)
            return error_;
        // Everything before it is written and the thread waits for more: nothing else writes now.
        lock.unlock();
        const int failed = sink_(chunk);
        lock.lock();
        if (failed != 0 && error_ == 0)
            error_ = failed;
        return error_;
    }

    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return error_ != 0 || waiting_.size() < kWaitingChunks; });
    if (error_ != 0 || chunk.empty())
        return error_;
    std::string buffer;
    if (!spare_.empty()) {
        buffer = std::move(spare_.back());
        spare_.pop_back();
    }
    // Copied outside the lock, so that the thread can take the next chunk meanwhile.
    lock.unlock();
    buffer.assign(chunk);
    lock.lock();
    if (error_ != 0)
        return error_;
    waiting_.push_back(std::move(buffer));
    // The first chunk only waits; the second starts the thread.
    if (thread_.joinable())
        changed_.notify_all();
    else if (waiting_.size() >= 2)
        thread_ = std::thread([this] { run(); });
    return 0;
}

int BackgroundChunkWriter::finish() {
    if (!thread_.joinable())
        return writeWaitingHere();
    {
        std::lock_guard lock(mutex_);
        closing_ = true;
    }
    stop();
    std::lock_guard lock(mutex_);
    return error_;
}

int BackgroundChunkWriter::writeWaitingHere() {
    std::unique_lock lock(mutex_);
    while (!waiting_.empty() && error_ == 0) {
        std::string chunk = std::move(waiting_.front());
        waiting_.pop_front();
        lock.unlock();
        const int failed = sink_(chunk);
        lock.lock();
        spare_.push_back(std::move(chunk));
        error_ = failed;
    }
    waiting_.clear();
    return error_;
}

void BackgroundChunkWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [&] { return !waiting_.empty() || closing_; });
        // Closing ends the loop only once the queue is empty, so `finish()` still gets everything
        // written.
        if (waiting_.empty())
            return;
        std::string chunk = std::move(waiting_.front());
        waiting_.pop_front();
        busy_ = true;
        lock.unlock();
        const int failed = sink_(chunk);
        lock.lock();
        busy_ = false;
        spare_.push_back(std::move(chunk));
        if (failed != 0 && error_ == 0)
            error_ = failed;
        if (error_ != 0)
            waiting_.clear();  // nothing after a failed chunk is written
        changed_.notify_all();
    }
}

}  // namespace orv
