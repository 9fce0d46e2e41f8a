// How long one edit freezes the main thread, as the application makes and saves it: the writer's
// worker encodes and writes on a thread pool while this thread, the "main thread", runs what
// the workers hand back, the way the event loop does. The caches the application keeps on a
// universe (the Systems list, the star map's index, the statistics) listen, as they do there.
//
// The freeze is the longest the main thread stays away from its event loop, from the edit until
// its file is written: the longest of the edit itself, the debounced save's timer and each turn
// of handing back what the workers finished (between turns the loop sleeps 1 ms, which is not
// counted, so a loaded machine's late wake-ups do not pass for freezes). Per edit kind, at 5,000, 20,000, 58,500 and 120,000 systems: a universe rename, a map
// setting, a system renamed in its editor, and a rename made right after another save, while the
// writer still streams that save. A size's universe is made once and kept for its kinds.
//
// Up to about 4 GB at 120,000 systems; run one such program at a time.

#include "core/map/scene/StarMapCaches.h"
#include "core/model/HexData.h"
#include "core/systems/SystemListCache.h"
#include "core/systems/UniverseStatistics.h"
#include "core/systems/editing/SystemEditorSession.h"
#include "core/universe/UniverseManager.h"
#include "core/universe/UniverseStorage.h"
#include "core/util/Log.h"
#include "core/util/Scheduler.h"
#include "core/util/Settings.h"
#include "core/util/ThreadPoolTaskRunner.h"
#include "support/LargeUniverse.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>

namespace {

using namespace orv;
using Clock = std::chrono::steady_clock;

constexpr auto kLoopSleep = std::chrono::milliseconds(1);

// The longest of the main thread's stretches of work it was shown.
struct BusyProbe {
    Clock::duration longest{};
    template <class Work>
    void time(Work&& work) {
        const auto start = Clock::now();
        std::forward<Work>(work)();
        longest = std::max(longest, Clock::now() - start);
    }
};

// One universe of `systems` opened in a manager as the application opens it, saved once.
struct EditFixture {
    explicit EditFixture(int systems) : size(systems) {
        settings.setBool(UniverseManager::kDidMigrateKey, true);
        storage = std::make_shared<UniverseStorage>(documents.path, scheduler, log);
        manager = std::make_unique<UniverseManager>(storage, settings, PostLoadTask{}, &tasks);
        pumpUntil([&] { return !manager->startingUp() && !manager->opening(); });
        manager->setCurrent(bench::largeUniverse(systems));
        manager->refreshHeaders();
        VelmariUniverse& universe = *manager->current();
        list = SystemListCache::keeping(manager->current());
        map = std::make_unique<StarMapCaches>(manager->current(), tasks);
        statistics = std::make_unique<UniverseStatistics>(universe);
        (void)list->visible(std::nullopt, "", SystemSort{});
        map->index().refresh();
        (void)statistics->universeStats();
        (void)universe.save();
        pumpUntil([&] { return !storage->writing(); });
    }
    ~EditFixture() {
        pumpUntil([&] { return !storage->writing(); });
        map.reset();
        list.reset();
        statistics.reset();
        manager.reset();
    }

    VelmariUniverse& universe() { return *manager->current(); }

    // Runs what the workers hand back until `done` holds, as the event loop would; each turn's
    // work is shown to `probe`.
    template <class Done>
    void pumpUntil(Done done, BusyProbe* probe = nullptr) {
        BusyProbe unused;
        BusyProbe& shown = probe ? *probe : unused;
        while (!done()) {
            shown.time([&] { scheduler.runPosted(); });
            std::this_thread::sleep_for(kLoopSleep);
        }
        shown.time([&] { scheduler.runPosted(); });
    }

    // The longest the main thread was kept from its event loop by `edit` and its save.
    template <class Edit>
    Clock::duration freeze(Edit edit) {
        BusyProbe probe;
        probe.time([&] {
            edit();
            map->index().refresh();  // the map draws again
        });
        // A debounced save waits for its timer; the timer firing is a task of its own.
        if (universe().hasPendingSave())
            probe.time([&] { universe().flushPendingSave(); });
        pumpUntil([&] { return !storage->writing(); }, &probe);
        return probe.longest;
    }

    int size;
    bench::ScratchFolder documents{"orv-bench-edit"};
    ManualScheduler scheduler;
    CapturedLog log;
    MemorySettings settings;
    ThreadPoolTaskRunner tasks{scheduler, log};
    std::shared_ptr<UniverseStorage> storage;
    std::unique_ptr<UniverseManager> manager;
    std::shared_ptr<SystemListCache> list;
    std::unique_ptr<StarMapCaches> map;
    std::unique_ptr<UniverseStatistics> statistics;
    int round = 0;
};

EditFixture& fixture(int systems) {
    static std::unique_ptr<EditFixture> kept;
    if (!kept || kept->size != systems) {
        kept.reset();  // one universe at a time
        kept = std::make_unique<EditFixture>(systems);
    }
    return *kept;
}

template <class Edit>
void measureFreeze(benchmark::State& state, Edit edit) {
    EditFixture& f = fixture(static_cast<int>(state.range(0)));
    Clock::duration longest{};
    double total = 0;
    for (auto _ : state) {
        const Clock::duration frozen = f.freeze([&] { edit(f); });
        longest = std::max(longest, frozen);
        total += std::chrono::duration<double, std::milli>(frozen).count();
        state.SetIterationTime(std::chrono::duration<double>(frozen).count());
    }
    state.counters["freeze_ms"] = std::chrono::duration<double, std::milli>(longest).count();
    state.counters["mean_ms"] = total / static_cast<double>(state.iterations());
}

void renameUniverse(EditFixture& f) {
    f.manager->renameCurrentUniverse("Charted " + std::to_string(++f.round));
}

void toggleMapSetting(EditFixture& f) {
    f.universe().setMapSwitch(MapSwitch::rutters, !f.universe().mapSwitch(MapSwitch::rutters));
}

// The editor opened on a system in the middle of the list, its name changed, saved.
void renameSystemInEditor(EditFixture& f) {
    const HexData& hex = f.universe().data()[f.universe().data().size() / 2];
    SystemEditorSession editor(f.universe(), hex);
    editor.setName("Renamed " + std::to_string(++f.round));
    if (!editor.commit(std::nullopt))
        throw std::runtime_error("the editor's save failed");
}

// What one edit costs the thread that makes it: the edit and the save's part on this thread
// (the snapshot and handing it to the writer); the writer's worker does the rest.
void BM_EditBlocksMainThread(benchmark::State& state) {
    EditFixture& f = fixture(static_cast<int>(state.range(0)));
    const Uuid id = f.universe().data()[f.universe().data().size() / 2].id;
    for (auto _ : state) {
        const auto start = Clock::now();
        f.universe().edit<HexData>(id, [&](HexData& hex) { hex.notes = "Edited " + std::to_string(++f.round); });
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        state.PauseTiming();
        f.pumpUntil([&] { return !f.storage->writing(); });
        state.ResumeTiming();
    }
}

void BM_FreezeRename(benchmark::State& state) {
    measureFreeze(state, renameUniverse);
}
void BM_FreezeMapSetting(benchmark::State& state) {
    measureFreeze(state, toggleMapSetting);
}
void BM_FreezeSystemRenamedInEditor(benchmark::State& state) {
    measureFreeze(state, renameSystemInEditor);
}
// A rename made while the writer still streams the save of the edit before it.
void BM_FreezeRenameRightAfterASave(benchmark::State& state) {
    measureFreeze(state, [](EditFixture& f) {
        renameSystemInEditor(f);
        f.scheduler.runPosted();
        renameUniverse(f);
    });
}

void sizes(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();
}

}  // namespace

// Size by size, every kind at one size before the next size is made.
#define ORV_EDIT_BENCHES(n)                                                \
    BENCHMARK(BM_EditBlocksMainThread)->Arg(n)->Apply(sizes);              \
    BENCHMARK(BM_FreezeRename)->Arg(n)->Apply(sizes);                      \
    BENCHMARK(BM_FreezeMapSetting)->Arg(n)->Apply(sizes);                  \
    BENCHMARK(BM_FreezeSystemRenamedInEditor)->Arg(n)->Apply(sizes);       \
    BENCHMARK(BM_FreezeRenameRightAfterASave)->Arg(n)->Apply(sizes);
ORV_EDIT_BENCHES(5000)
ORV_EDIT_BENCHES(20000)
ORV_EDIT_BENCHES(orv::bench::kLargeSystems)
ORV_EDIT_BENCHES(120000)
