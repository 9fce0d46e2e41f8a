// Opening, saving and listing a universe of 10,000 systems, each beside the bare simdjson parse
// and the bare RapidJSON write of the same bytes, so the ratio shows what our own layers add.

#include "core/universe/UniverseFile.h"
#include "core/universe/UniverseManager.h"
#include "core/universe/UniverseStorage.h"
#include "core/util/FileIO.h"
#include "core/util/Scheduler.h"
#include "support/SyntheticUniverse.h"

#include <benchmark/benchmark.h>
#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>
#include <simdjson.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>

namespace {

constexpr int kSystems = 10000;

// The universe as our own writer puts it on disk.
const std::string& universeText() {
    // Built once, on the first call, and shared by every benchmark here. Callers fetch it before
    // their loops start, so this work stays out of the timings. If the lambda throws, the static
    // stays unset and the next call tries again.
    static const std::string text = [] {
        const std::string raw = orv::bench::universeJson(kSystems);
        // The generated JSON takes a round trip through the decoder and encoder, so that the text
        // carries the writer's own layout and length and not the generator's.
        auto decoded = orv::decodeUniverse(raw);
        if (!decoded.ok())
            throw std::runtime_error("synthetic universe does not read: " + decoded.error());
        return *orv::encodeUniverse(**decoded);
    }();
    return text;
}

void BM_OpenUniverse(benchmark::State& state) {
    const std::string& text = universeText();
    for (auto _ : state) {
        // Declared inside the loop, so releasing the decoded universe is timed along with making
        // it.
        auto decoded = orv::decodeUniverse(text);
        benchmark::DoNotOptimize(decoded);
    }
    // Bytes per round times rounds: 3 rounds over a 20 MB text count as 60 MB, which the library
    // divides by the time to give a rate.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_OpenUniverse)->Unit(benchmark::kMillisecond);

void BM_BareSimdjsonParse(benchmark::State& state) {
    const std::string& text = universeText();
    // Kept across rounds, so its buffers are allocated in the first parse and reused afterwards.
    // simdjson reads a little past the end of its input, so a string without enough spare capacity
    // is copied first, inside the timing.
    simdjson::dom::parser parser;
    for (auto _ : state) {
        simdjson::dom::element root;
        auto error = parser.parse(text).get(root);
        benchmark::DoNotOptimize(error);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_BareSimdjsonParse)->Unit(benchmark::kMillisecond);

void BM_EncodeUniverse(benchmark::State& state) {
    // Decoded once, ahead of the loop, which leaves only the encoding timed.
    auto universe = *orv::decodeUniverse(universeText());
    for (auto _ : state) {
        auto bytes = orv::encodeUniverse(*universe);
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_EncodeUniverse)->Unit(benchmark::kMillisecond);

void BM_BareRapidJsonWrite(benchmark::State& state) {
    rapidjson::Document document;
    // The copying parse, not the in-situ one, because the shared text is const and other
    // benchmarks still read it.
    document.Parse(universeText().c_str());
    for (auto _ : state) {
        // A new buffer each round, so its growth is part of the time and output does not pile up
        // from round to round.
        rapidjson::StringBuffer buffer;
        rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(buffer);
        // PrettyWriter indents by four spaces unless told otherwise, which would write more bytes.
        writer.SetIndent(' ', 2);
        document.Accept(writer);
        benchmark::DoNotOptimize(buffer.GetString());
    }
}
BENCHMARK(BM_BareRapidJsonWrite)->Unit(benchmark::kMillisecond);

// The whole save: backup check, encoding and the atomic write with its fsyncs.
void BM_SaveUniverse(benchmark::State& state) {
    // The random suffix keeps runs from sharing a folder.
    const auto folder =
        std::filesystem::temp_directory_path() / ("orv-bench-" + std::to_string(std::random_device{}()));
    // Declared before the storage that is given it, so it is destroyed after it.
    orv::ManualScheduler scheduler;
    auto storage = std::make_shared<orv::UniverseStorage>(folder, scheduler);
    auto universe = *orv::decodeUniverse(universeText());
    for (auto _ : state) {
        // The id stays the same, so from the second round on a save replaces the file of the round
        // before.
        auto saved = storage->save(*universe);
        benchmark::DoNotOptimize(saved);
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveUniverse)->Unit(benchmark::kMillisecond);

void BM_ReadHeader(benchmark::State& state) {
    const std::string& text = universeText();
    for (auto _ : state) {
        auto header = orv::readUniverseHeader(text);
        benchmark::DoNotOptimize(header);
    }
    // Counts the whole text, however much of it the header needs.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ReadHeader)->Unit(benchmark::kMillisecond);

// Listing a folder of four such universes: only ids and names are decoded.
void BM_ListUniverseHeaders(benchmark::State& state) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("orv-bench-" + std::to_string(std::random_device{}()));
    orv::ManualScheduler scheduler;
    orv::MemorySettings settings;
    auto storage = std::make_shared<orv::UniverseStorage>(folder, scheduler);
    auto universe = *orv::decodeUniverse(universeText());
    for (int i = 0; i < 4; ++i) {
        // Files are named by id: without a new one each time, the four saves would leave a single
        // file.
        universe->setId(orv::Uuid::random());
        (void)storage->save(*universe);
    }
    // One manager and storage serve all rounds, so headers cached in one round are there for the
    // next.
    orv::UniverseManager manager(storage, settings);
    for (auto _ : state) {
        auto headers = manager.listUniverseHeaders();
        benchmark::DoNotOptimize(headers);
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ListUniverseHeaders)->Unit(benchmark::kMillisecond);

}  // namespace
