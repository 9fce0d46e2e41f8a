// What one edit's save costs the main thread in a universe of all the charted sectors (58,500
// systems of ten worlds): with saves written by a worker, the edit and its snapshot; beside it,
// the save written before the edit returns.

#include "core/universe/UniverseSnapshot.h"
#include "core/universe/UniverseStorage.h"
#include "core/util/Log.h"
#include "core/util/ManualTaskRunner.h"
#include "core/util/Scheduler.h"
#include "support/LargeUniverse.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using namespace orv;

std::shared_ptr<VelmariUniverse>& universe() {
    static std::shared_ptr<VelmariUniverse> u = bench::largeUniverse();
    return u;
}

// A name no earlier round gave, so that every round changes the universe and saves.
void renameOneSystem(VelmariUniverse& u, std::int64_t round) {
    static std::int64_t serial = 0;
    const Uuid id = u.data()[static_cast<std::size_t>(round) % u.data().size()].id;
    const std::string name = "Edited " + std::to_string(++serial);
    u.edit<HexData>(id, [&name](HexData& hex) { hex.starSystem.name = name; });
}

// The edit, its change notice and its snapshot handed to the writer; the write itself runs on a
// worker (here: never during the timing).
void BM_MainThreadBlockedByOneEditsSave(benchmark::State& state) {
    bench::ScratchFolder folder{"orv-bench-save"};
    ManualScheduler scheduler;
    CapturedLog log;
    ManualTaskRunner tasks{scheduler, log};
    auto storage = std::make_shared<UniverseStorage>(folder.path, scheduler, log);
    storage->setTaskRunner(&tasks);
    auto& u = *universe();
    u.setStorage(storage);
    std::int64_t round = 0;
    for (auto _ : state)
        renameOneSystem(u, ++round);  // saved at once: a snapshot for the worker
    state.counters["systems"] = static_cast<double>(u.data().size());
    u.setStorage(nullptr);
    // The last state waits in the writer; leave it unwritten (the folder goes).
    tasks.shutdown();
    storage->setTaskRunner(nullptr);
}
BENCHMARK(BM_MainThreadBlockedByOneEditsSave)->Unit(benchmark::kMillisecond)->Iterations(50);

void BM_SnapshotOfTheUnchangedUniverse(benchmark::State& state) {
    auto& u = *universe();
    for (auto _ : state) {
        auto snapshot = u.snapshot();
        benchmark::DoNotOptimize(snapshot);
    }
}
BENCHMARK(BM_SnapshotOfTheUnchangedUniverse)->Unit(benchmark::kMillisecond)->Iterations(20);

// The same edit when the save encodes and writes before it returns (no worker).
void BM_MainThreadBlockedByOneEditsSave_WrittenInline(benchmark::State& state) {
    bench::ScratchFolder folder{"orv-bench-save-inline"};
    ManualScheduler scheduler;
    CapturedLog log;
    auto storage = std::make_shared<UniverseStorage>(folder.path, scheduler, log);
    auto& u = *universe();
    u.setStorage(storage);
    (void)u.save();  // the first save of the run (no file to back up yet)
    std::int64_t round = 0;
    for (auto _ : state)
        renameOneSystem(u, ++round);
    u.setStorage(nullptr);
}
BENCHMARK(BM_MainThreadBlockedByOneEditsSave_WrittenInline)->Unit(benchmark::kMillisecond)->Iterations(2);

// The worker's part: the snapshot encoded to the file's bytes.
void BM_WorkerEncodesTheSnapshot(benchmark::State& state) {
    auto& u = *universe();
    const auto snapshot = u.snapshot();
    for (auto _ : state) {
        auto bytes = encodeSnapshot(snapshot);
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_WorkerEncodesTheSnapshot)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
