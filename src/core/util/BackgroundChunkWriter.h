#pragma once
// Writes the chunks of a file on a thread of its own while the caller makes the next ones, so
// that making a large file and writing it overlap instead of adding up. At most a few chunks
// wait, each copied into a buffer that is used again, so memory stays a few chunks however long
// the file is. Chunks are written whole and in the order they were handed; the first failure
// stops the writing, and every later hand-over is refused with it.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace orv {

class BackgroundChunkWriter {
public:
    // Writes one chunk whole: 0, or the errno of the failure.
    using Sink = std::function<int(std::string_view chunk)>;

    // Chunks waiting to be written at most; the caller waits while that many do.
    static constexpr std::size_t kWaitingChunks = 4;
    // A bigger chunk lies whole in the caller's memory already: it is written from there, once
    // the ones before it are, rather than copied.
    static constexpr std::size_t kLargestCopiedChunk = std::size_t{8} << 20;

    explicit BackgroundChunkWriter(Sink sink);
    // Drops what is still waiting and ends the thread; call finish() to have it written.
    ~BackgroundChunkWriter();
    BackgroundChunkWriter(const BackgroundChunkWriter&) = delete;
    BackgroundChunkWriter& operator=(const BackgroundChunkWriter&) = delete;

    // Hands over the next chunk, which the caller may change as soon as this returns. 0, or the
    // errno of the first failed write, which may be one of an earlier chunk.
    int write(std::string_view chunk);
    // Returns once every chunk handed over is written, or one failed: 0, or the first errno.
    // Nothing may be handed over afterwards.
    int finish();

private:
    void run();
    // The caller writes what waits itself (no thread has been needed so far).
    int writeWaitingHere();
    void stop();

    Sink sink_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::string> waiting_;  // in file order
    std::vector<std::string> spare_;   // buffers written, kept for the next chunks
    bool busy_ = false;                // the thread writes a chunk it took
    bool closing_ = false;
    int error_ = 0;
    // Started with the second chunk that waits: a file of one chunk needs none.
    std::thread thread_;
};

}  // namespace orv
