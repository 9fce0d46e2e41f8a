// Chunks written on the writer's thread arrive whole, in order and never far ahead of the
// writing; the first failed write stops everything after it and is what the producer is told.

#include "core/util/BackgroundChunkWriter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

namespace orv {
namespace {

constexpr std::size_t kLarge = BackgroundChunkWriter::kLargestCopiedChunk + 1;

// Chunk k of a test: `size` bytes that name their chunk, so a misplaced one shows.
std::string chunkText(std::size_t k, std::size_t size) {
    std::string text(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        text[i] = static_cast<char>('A' + (k * 7 + i) % 26);
    return text;
}

struct Recorder {
    std::mutex mutex;
    std::vector<std::string> written;
    std::atomic<std::size_t> handed{0};  // chunks the producer has handed over so far
    std::size_t failAt = static_cast<std::size_t>(-1);
    int failure = ENOSPC;
    std::size_t furthestAhead = 0;

    int write(std::string_view chunk) {
        std::lock_guard lock(mutex);
        const std::size_t index = written.size();
        // This chunk was handed over, and at most the waiting ones after it plus the one being
        // handed over now.
        const std::size_t ahead = handed.load() - index;
        furthestAhead = std::max(furthestAhead, ahead);
        written.emplace_back(chunk);
        return index == failAt ? failure : 0;
    }
};

TEST(BackgroundChunkWriter, ChunksArriveWholeInOrderAndNeverFarAhead) {
    struct Case {
        const char* name;
        std::vector<std::size_t> sizes;
    };
    std::vector<std::size_t> many(200, 1000);
    std::vector<std::size_t> mixed = {100, 5000, 1, 0, 70000, kLarge, 3, 1 << 20, kLarge, 8};
    const Case cases[] = {
        {"one chunk, written without a thread", {4096}},
        {"nothing at all", {}},
        {"many small chunks", many},
        {"sizes of every kind, large ones written where they lie", mixed},
        {"a large chunk first", {kLarge, 10, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Recorder recorder;
        std::string expected;
        {
            BackgroundChunkWriter writer([&](std::string_view chunk) { return recorder.write(chunk); });
            std::string buffer;
            for (std::size_t k = 0; k < c.sizes.size(); ++k) {
                buffer = chunkText(k, c.sizes[k]);
                expected += buffer;
                ASSERT_EQ(writer.write(buffer), 0);
                recorder.handed.fetch_add(1);
                // The producer makes its next chunk in the same memory at once.
                std::fill(buffer.begin(), buffer.end(), '#');
            }
            ASSERT_EQ(writer.finish(), 0);
        }
        std::string got;
        for (const std::string& chunk : recorder.written)
            got += chunk;
        EXPECT_TRUE(got == expected) << got.size() << " bytes written of " << expected.size();
        EXPECT_LE(recorder.furthestAhead, BackgroundChunkWriter::kWaitingChunks + 1);
    }
}

TEST(BackgroundChunkWriter, AFailedWriteStopsWhatFollowsAndIsToldToTheProducer) {
    struct Case {
        const char* name;
        std::size_t chunks;
        std::size_t failAt;
        std::size_t largeAt;  // a chunk written where it lies (none: beyond the end)
    };
    const Case cases[] = {
        {"the first chunk", 40, 0, 99},
        {"one in the middle", 40, 17, 99},
        {"the last chunk", 40, 39, 99},
        {"a large chunk written where it lies", 40, 12, 12},
        {"the only chunk, written by finish()", 1, 0, 99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Recorder recorder;
        recorder.failAt = c.failAt;
        BackgroundChunkWriter writer([&](std::string_view chunk) { return recorder.write(chunk); });
        std::size_t firstRefused = c.chunks;
        for (std::size_t k = 0; k < c.chunks; ++k) {
            const int result = writer.write(chunkText(k, k == c.largeAt ? kLarge : 2000));
            recorder.handed.fetch_add(1);
            if (result != 0) {
                EXPECT_EQ(result, ENOSPC);
                firstRefused = std::min(firstRefused, k);
            } else {
                EXPECT_EQ(firstRefused, c.chunks) << "a hand-over accepted after one was refused";
            }
        }
        EXPECT_EQ(writer.finish(), ENOSPC);
        EXPECT_GE(firstRefused, c.failAt) << "refused before the failing chunk was handed over";
        // Nothing after the failed chunk reached the file.
        ASSERT_EQ(recorder.written.size(), c.failAt + 1);
        EXPECT_EQ(recorder.written.back(), chunkText(c.failAt, c.failAt == c.largeAt ? kLarge : 2000));
    }
}

}  // namespace
}  // namespace orv
