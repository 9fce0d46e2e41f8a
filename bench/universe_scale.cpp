// Opening, encoding, saving and listing a universe of 58,500 systems of ten worlds (about
// 790 MB), each beside its floor: simdjson loading and parsing the same file, RapidJSON's
// PrettyWriter writing the same bytes, the bare atomic write of those bytes, a kernel file copy.
// Also the main thread's share of one edit's save, the listing of twenty such files, and the
// peak and idle memory of a start-up and a save, measured in a fresh child process.
//
// One run takes several minutes and up to about 3 GB; run one such program at a time.

#include "core/model/HexData.h"
#include "core/universe/UniverseFile.h"
#include "core/universe/UniverseManager.h"
#include "core/universe/UniverseSnapshot.h"
#include "core/universe/UniverseStorage.h"
#include "core/util/FileIO.h"
#include "core/util/JsonWriter.h"
#include "core/util/Log.h"
#include "core/util/ManualTaskRunner.h"
#include "core/util/Scheduler.h"
#include "core/util/Settings.h"
#include "support/ChildProcess.h"
#include "support/LargeUniverse.h"
#include "core/util/ThreadPoolTaskRunner.h"

#include <benchmark/benchmark.h>
#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>
#include <simdjson.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <malloc.h>

namespace {

using namespace orv;
namespace fs = std::filesystem;

// The large universe's file, written once per run.
struct LargeFile {
    bench::ScratchFolder folder{"orv-bench-scale"};
    fs::path file = folder.path / "universe.json";
    std::uintmax_t size = bench::writeLargeUniverse(file);
};

LargeFile& large() {
    static LargeFile f;
    return f;
}

std::string fileText() {
    auto text = readFile(large().file);
    if (!text.ok())
        throw std::runtime_error(text.error());
    return std::move(*text);
}

void setBytes(benchmark::State& state) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(large().size));
}

// --- open ---

void BM_OpenFile(benchmark::State& state) {
    for (auto _ : state) {
        auto universe = loadUniverseFile(large().file);
        if (!universe.ok())
            throw std::runtime_error(universe.error());
        state.PauseTiming();
        universe = fail("released");
        state.ResumeTiming();
    }
    setBytes(state);
}
BENCHMARK(BM_OpenFile)->Unit(benchmark::kMillisecond)->Iterations(3);

// simdjson as a one-shot open uses it: a parser of its own. Its buffers and the text are released
// outside the timing, as BM_OpenFile releases the universe.
void BM_BareSimdjsonLoadAndParse(benchmark::State& state) {
    for (auto _ : state) {
        auto parser = std::make_unique<simdjson::dom::parser>();
        auto text = std::make_unique<simdjson::padded_string>();
        if (simdjson::padded_string::load(large().file.string()).get(*text))
            throw std::runtime_error("load failed");
        simdjson::dom::element root;
        if (parser->parse(*text).get(root))
            throw std::runtime_error("parse failed");
        benchmark::DoNotOptimize(root);
        state.PauseTiming();
        parser.reset();
        text.reset();
        state.ResumeTiming();
    }
    setBytes(state);
}
BENCHMARK(BM_BareSimdjsonLoadAndParse)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same with the release of the parser's buffers and the text timed too (what the floor was
// before it left the release out, as the open does the universe's).
void BM_BareSimdjsonLoadParseAndRelease(benchmark::State& state) {
    for (auto _ : state) {
        simdjson::dom::parser parser;
        simdjson::padded_string text;
        if (simdjson::padded_string::load(large().file.string()).get(text))
            throw std::runtime_error("load failed");
        simdjson::dom::element root;
        if (parser.parse(text).get(root))
            throw std::runtime_error("parse failed");
        benchmark::DoNotOptimize(root);
    }
    setBytes(state);
}
BENCHMARK(BM_BareSimdjsonLoadParseAndRelease)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same with a parser whose buffers are already made (as when one file is parsed again).
void BM_BareSimdjsonLoadAndParseWarm(benchmark::State& state) {
    simdjson::dom::parser parser;
    for (auto _ : state) {
        auto text = std::make_unique<simdjson::padded_string>();
        if (simdjson::padded_string::load(large().file.string()).get(*text))
            throw std::runtime_error("load failed");
        simdjson::dom::element root;
        if (parser.parse(*text).get(root))
            throw std::runtime_error("parse failed");
        benchmark::DoNotOptimize(root);
        state.PauseTiming();
        text.reset();
        state.ResumeTiming();
    }
    setBytes(state);
}
BENCHMARK(BM_BareSimdjsonLoadAndParseWarm)->Unit(benchmark::kMillisecond)->Iterations(3);

// --- encode ---

void BM_EncodeUniverse(benchmark::State& state) {
    auto universe = *loadUniverseFile(large().file);
    for (auto _ : state) {
        auto bytes = encodeUniverse(*universe);
        benchmark::DoNotOptimize(bytes);
    }
    setBytes(state);
}
BENCHMARK(BM_EncodeUniverse)->Unit(benchmark::kMillisecond)->Iterations(3);

// The encoder as a save runs it: the text handed on in chunks (here dropped), never held whole.
struct DroppedChunks final : JsonOutput {
    std::size_t size = 0;
    Status write(std::string_view chunk) override {
        benchmark::DoNotOptimize(chunk.data());
        size += chunk.size();
        return {};
    }
};

void BM_EncodeUniverseInChunks(benchmark::State& state) {
    auto universe = *loadUniverseFile(large().file);
    for (auto _ : state) {
        DroppedChunks chunks;
        JsonWriter w(JsonWriter::KeyOrder::Sorted, chunks);
        writeJson(w, *universe);
        if (auto finished = w.finish(); !finished || chunks.size != large().size)
            throw std::runtime_error("the encoder wrote other bytes than the file holds");
    }
    setBytes(state);
}
BENCHMARK(BM_EncodeUniverseInChunks)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same from a save's snapshot, as the writer's job encodes it.
void BM_EncodeSnapshotInChunks(benchmark::State& state) {
    auto universe = *loadUniverseFile(large().file);
    const UniverseSnapshot snapshot = universe->snapshot();
    for (auto _ : state) {
        DroppedChunks chunks;
        JsonWriter w(JsonWriter::KeyOrder::Sorted, chunks);
        writeJson(w, snapshot);
        if (auto finished = w.finish(); !finished || chunks.size != large().size)
            throw std::runtime_error("the snapshot encodes to other bytes than the file holds");
    }
    setBytes(state);
}
BENCHMARK(BM_EncodeSnapshotInChunks)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_BareRapidJsonPrettyWrite(benchmark::State& state) {
    std::string text = fileText();
    auto document = std::make_unique<rapidjson::Document>();
    document->ParseInsitu(text.data());
    if (document->HasParseError())
        throw std::runtime_error("RapidJSON could not parse the file");
    for (auto _ : state) {
        rapidjson::StringBuffer buffer;
        rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(buffer);
        writer.SetIndent(' ', 2);
        document->Accept(writer);
        benchmark::DoNotOptimize(buffer.GetString());
        state.PauseTiming();
        if (buffer.GetSize() != large().size)
            throw std::runtime_error("RapidJSON wrote other bytes than the file holds");
        state.ResumeTiming();
    }
    setBytes(state);
}
BENCHMARK(BM_BareRapidJsonPrettyWrite)->Unit(benchmark::kMillisecond)->Iterations(3);

// --- save ---

struct SaveFolder {
    bench::ScratchFolder documents{"orv-bench-save"};
    ManualScheduler scheduler;
    CapturedLog log;
};

// A save after the first of the run as the application makes it: the writer's job from a
// snapshot (the encoding and the atomic write with its fsyncs and rename, which overlap), run
// here by hand; the snapshot is taken on the main thread, outside the timing. Wall time, and the
// CPU time of every thread of the process.
void BM_SaveUniverse(benchmark::State& state) {
    SaveFolder folder;
    ManualTaskRunner tasks{folder.scheduler, folder.log};
    auto storage = std::make_shared<UniverseStorage>(folder.documents.path, folder.scheduler, folder.log);
    storage->setTaskRunner(&tasks);
    std::optional<std::string> failure;
    ScopedConnection watch = storage->saved.connect([&](const UniverseSaveOutcome& outcome) {
        if (outcome.error)
            failure = outcome.error;
    });
    const auto write = [&] {
        tasks.runAll();
        folder.scheduler.runPosted();
        if (failure)
            throw std::runtime_error(*failure);
    };
    auto universe = *loadUniverseFile(large().file);
    (void)storage->save(*universe);  // the first save of the run makes the file: nothing to back up
    write();
    for (auto _ : state) {
        state.PauseTiming();
        (void)storage->save(*universe);
        state.ResumeTiming();
        write();
    }
    storage->setTaskRunner(nullptr);
    setBytes(state);
}
BENCHMARK(BM_SaveUniverse)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// The floor: the same bytes, already in memory, written by one write call to a temporary file,
// fsynced, renamed over the file and the folder fsynced.
void BM_BareWriteFsyncRename(benchmark::State& state) {
    bench::ScratchFolder folder{"orv-bench-write"};
    const std::string bytes = fileText();
    const fs::path file = folder.path / "universe.json";
    if (!writeFileAtomically(file, bytes).ok())  // the file exists, as it does for the save
        throw std::runtime_error("the bare write failed");
    for (auto _ : state) {
        auto written = writeFileAtomically(file, bytes);
        if (!written.ok())
            throw std::runtime_error(written.error());
    }
    setBytes(state);
}
BENCHMARK(BM_BareWriteFsyncRename)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// The once-per-run backup of the file a first save replaces.
void BM_FirstSaveBackup(benchmark::State& state) {
    SaveFolder folder;
    const Uuid id = Uuid::random();
    fs::create_directories(folder.documents.path / "Universes");
    fs::copy_file(large().file, folder.documents.path / "Universes" / (id.toString() + ".json"));
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(folder.documents.path / "Universes" / "Backups");
        UniverseStorage storage(folder.documents.path, folder.scheduler, folder.log);
        state.ResumeTiming();
        (void)storage.backupUniverseFile(id);
    }
    setBytes(state);
}
BENCHMARK(BM_FirstSaveBackup)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_BareKernelCopy(benchmark::State& state) {
    bench::ScratchFolder folder{"orv-bench-copy"};
    for (auto _ : state) {
        fs::copy_file(large().file, folder.path / "copy.json", fs::copy_options::overwrite_existing);
    }
    setBytes(state);
}
BENCHMARK(BM_BareKernelCopy)->Unit(benchmark::kMillisecond)->Iterations(3);

// What one edit costs the thread that makes it, as the application saves it: the edit, its
// snapshot and handing that to the writer, whose worker (a thread pool here) encodes and writes
// it; the write is waited for outside the timing. bench_universe_edit has it at other sizes.
void BM_EditBlocksMainThread(benchmark::State& state) {
    SaveFolder folder;
    ThreadPoolTaskRunner tasks(folder.scheduler, folder.log);
    auto storage = std::make_shared<UniverseStorage>(folder.documents.path, folder.scheduler, folder.log);
    storage->setTaskRunner(&tasks);
    const auto written = [&] {
        while (storage->writing()) {
            folder.scheduler.runPosted();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        folder.scheduler.runPosted();
    };
    auto universe = *loadUniverseFile(large().file);
    universe->setStorage(storage);
    (void)universe->save();
    written();
    const Uuid id = universe->data()[universe->data().size() / 2].id;
    int round = 0;
    for (auto _ : state) {
        universe->edit<HexData>(id, [&](HexData& hex) { hex.notes = "Edited " + std::to_string(++round); });
        state.PauseTiming();
        written();
        state.ResumeTiming();
    }
    universe->setStorage(nullptr);
    storage->setTaskRunner(nullptr);
}
BENCHMARK(BM_EditBlocksMainThread)->Unit(benchmark::kMillisecond)->Iterations(3);

// --- listing ---

// The id and name of one file, read without any cache.
void BM_ReadOneHeaderUncached(benchmark::State& state) {
    for (auto _ : state) {
        auto header = readUniverseHeaderFile(large().file);
        if (!header)
            throw std::runtime_error("the large universe has no header");
    }
    setBytes(state);
}
BENCHMARK(BM_ReadOneHeaderUncached)->Unit(benchmark::kMillisecond)->Iterations(3);

constexpr int kListedFiles = 20;

// Twenty universe files, each a hard link to the one large file (the listing reads each); the
// first is named by the id inside, which the start-up opens.
struct ListingFolder {
    bench::ScratchFolder documents{"orv-bench-list"};
    ManualScheduler scheduler;
    CapturedLog log;
    MemorySettings settings;
    ListingFolder() {
        const fs::path universes = documents.path / "Universes";
        fs::create_directories(universes);
        const auto header = readUniverseHeaderFile(large().file);
        if (!header)
            throw std::runtime_error("the large universe has no header");
        fs::create_hard_link(large().file, universes / (header->id.toString() + ".json"));
        for (int i = 1; i < kListedFiles; ++i)
            fs::create_hard_link(large().file, universes / (Uuid::random().toString() + ".json"));
        settings.setBool(UniverseManager::kDidMigrateKey, true);
        settings.setString(UniverseManager::kLastUniverseIDKey, header->id.toString());
    }
};

// With the headers of every file already known: what each refresh of the list costs.
void BM_ListTwentyHeadersWarm(benchmark::State& state) {
    ListingFolder folder;
    auto storage = std::make_shared<UniverseStorage>(folder.documents.path, folder.scheduler, folder.log);
    UniverseManager manager(storage, folder.settings);
    (void)manager.listUniverseHeaders();
    for (auto _ : state) {
        auto headers = manager.listUniverseHeaders();
        if (headers.empty())
            throw std::runtime_error("the listing lost the files");
        benchmark::DoNotOptimize(headers);
    }
}
BENCHMARK(BM_ListTwentyHeadersWarm)->Unit(benchmark::kMillisecond);

// With nothing known: every file read, as at the first start or after they all changed.
void BM_ListTwentyHeadersCold(benchmark::State& state) {
    ListingFolder folder;
    auto storage = std::make_shared<UniverseStorage>(folder.documents.path, folder.scheduler, folder.log);
    UniverseManager manager(storage, folder.settings);
    for (auto _ : state) {
        state.PauseTiming();
        storage->setHeaderCacheFile({});  // a fresh cache, empty
        state.ResumeTiming();
        auto headers = manager.listUniverseHeaders();
        if (headers.empty())
            throw std::runtime_error("the listing lost the files");
        benchmark::DoNotOptimize(headers);
    }
}
BENCHMARK(BM_ListTwentyHeadersCold)->Unit(benchmark::kMillisecond)->Iterations(1);

// --- memory, in a child process that starts with nothing else in it ---

std::int64_t statusKilobytes(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::size_t n = std::strlen(field);
    while (std::getline(status, line))
        if (line.compare(0, n, field) == 0)
            return std::stoll(line.substr(n + 1));
    return -1;
}

void resetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

// Runs what the workers hand back until `done` holds, as the application's event loop would.
template <class Done>
void pumpUntil(ManualScheduler& scheduler, Done done) {
    while (!done()) {
        scheduler.runPosted();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    scheduler.runPosted();
}

// The child: the application's path. The manager opens the last universe at start-up on a
// worker; one edit saves it, a snapshot of the edited universe encoded and written by the
// writer's worker while the universe lives on; then idle, with whatever the save left behind.
int memoryChild(const fs::path& documents) {
    ManualScheduler scheduler;
    CapturedLog log;
    MemorySettings settings;
    settings.setBool(UniverseManager::kDidMigrateKey, true);
    const auto listed = readUniverseHeaderFile(documents / "Universes" / "universe.json");
    if (!listed)
        return 2;
    fs::rename(documents / "Universes" / "universe.json",
               documents / "Universes" / (listed->id.toString() + ".json"));
    settings.setString(UniverseManager::kLastUniverseIDKey, listed->id.toString());
    const std::int64_t before = statusKilobytes("VmRSS:");
    ThreadPoolTaskRunner tasks(scheduler, log);
    auto storage = std::make_shared<UniverseStorage>(documents, scheduler, log);
    UniverseManager manager(storage, settings, {}, &tasks);
    pumpUntil(scheduler, [&] { return !manager.startingUp() && !manager.opening(); });
    const std::int64_t startUpPeak = statusKilobytes("VmHWM:");
    const std::int64_t idleAfterOpen = statusKilobytes("VmRSS:");
    if (manager.current()->data().size() != static_cast<std::size_t>(bench::kLargeSystems))
        return 3;

    resetPeak();
    bool saved = false;
    ScopedConnection savedConnection =
        storage->saved.connect([&](const UniverseSaveOutcome& outcome) { saved = !outcome.error; });
    VelmariUniverse& universe = *manager.current();
    const Uuid edited = universe.data()[universe.data().size() / 2].id;
    universe.edit<HexData>(edited, [](HexData& hex) { hex.notes = "Edited once"; });
    pumpUntil(scheduler, [&] { return !storage->writing(); });
    if (!saved)
        return 4;
    const std::int64_t savePeak = statusKilobytes("VmHWM:");
    const std::int64_t idle = statusKilobytes("VmRSS:");
    // What the heap still hands out: resident memory far above it would be buffers freed but
    // kept (a parser's, an encoder's), not the universe.
    const struct mallinfo2 heap = mallinfo2();
    const auto heapInUse = static_cast<long long>((heap.uordblks + heap.hblkhd) / 1024);
    std::printf("%lld %lld %lld %lld %lld %lld\n", static_cast<long long>(before),
                static_cast<long long>(startUpPeak), static_cast<long long>(idleAfterOpen),
                static_cast<long long>(savePeak), static_cast<long long>(idle), heapInUse);
    return 0;
}

void BM_MemoryVsFileSize(benchmark::State& state) {
    for (auto _ : state) {
        bench::ScratchFolder documents{"orv-bench-memory"};
        fs::create_directories(documents.path / "Universes");
        fs::copy_file(large().file, documents.path / "Universes" / "universe.json");
        const auto [out, status] =
            bench::runThisProgram({"bench_universe_scale", "--memory-child", documents.path.string()});
        std::istringstream numbers(out);
        double before = 0, startUpPeak = 0, idleAfterOpen = 0, savePeak = 0, idle = 0, heapInUse = 0;
        if (!(numbers >> before >> startUpPeak >> idleAfterOpen >> savePeak >> idle >> heapInUse))
            throw std::runtime_error("the memory child failed (" + std::to_string(status) + "): " + out);
        const double file = static_cast<double>(large().size) / 1024.0;
        state.counters["startUpPeak_x"] = startUpPeak / file;
        state.counters["savePeak_x"] = savePeak / file;
        state.counters["idle_x"] = idle / file;
        state.counters["idleBeforeSave_x"] = idleAfterOpen / file;
        state.counters["idleHeapInUse_x"] = heapInUse / file;
        state.counters["beforeOpen_MB"] = before / 1024.0;
        state.counters["file_MB"] = file / 1024.0;
    }
}
BENCHMARK(BM_MemoryVsFileSize)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--memory-child")
        return memoryChild(argv[2]);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    (void)large();  // written before any timing starts
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
