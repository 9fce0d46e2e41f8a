// What "Save Changes" of the Traveller form costs the main thread in a universe of all the
// charted sectors (58,500 systems) holding 2,000 Travellers: the record built from the form, its
// replacement by id with the save it asks for (the write itself goes to a worker, which never
// runs during the timing) and the form's bookkeeping. Beside it, the floor: a plain replace of
// the same record, which saves the same way.

#include "core/travellers/editing/TravellerForm.h"
#include "core/universe/UniverseStorage.h"
#include "core/universe/VelmariUniverse.h"
#include "core/util/Log.h"
#include "core/util/ManualTaskRunner.h"
#include "core/util/Scheduler.h"
#include "support/LargeUniverse.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace orv;

constexpr int kTravellers = 2000;
constexpr int kRounds = 300;
constexpr std::size_t kEdited = kTravellers / 2;

// A Traveller with something in every list.
Traveller traveller(int i) {
    Traveller t;
    t.name = "Traveller " + std::to_string(i);
    t.title = "Scout";
    for (int s = 0; s < 12; ++s)
        t.skills.push_back({Uuid::random(), "Skill " + std::to_string(s), s % 3 ? "" : "Speciality", s % 4, ""});
    for (int g = 0; g < 4; ++g) {
        t.weapons.push_back({Uuid::random(), "Weapon " + std::to_string(g), "Range 50m", "3D"});
        t.armour.push_back({Uuid::random(), "Armour " + std::to_string(g), "TL12", "+8"});
        t.equipment.push_back({Uuid::random(), "Item " + std::to_string(g), "Does what it says", 1500});
    }
    t.notes = "Owes *Marc* a favour, and the Scout Service a ship.";
    return t;
}

std::shared_ptr<VelmariUniverse>& universe() {
    static std::shared_ptr<VelmariUniverse> u = [] {
        auto made = bench::largeUniverse();
        std::vector<Traveller> travellers;
        for (int i = 0; i < kTravellers; ++i)
            travellers.push_back(traveller(i));
        made->setTravellers(std::move(travellers));
        return made;
    }();
    return u;
}

// The universe saving through a worker that never runs while it is measured.
struct Saving {
    bench::ScratchFolder folder{"orv-bench-traveller-editor"};
    ManualScheduler scheduler;
    CapturedLog log;
    ManualTaskRunner tasks{scheduler, log};
    std::shared_ptr<UniverseStorage> storage = std::make_shared<UniverseStorage>(folder.path, scheduler, log);

    Saving() {
        storage->setTaskRunner(&tasks);
        universe()->setStorage(storage);
    }
    ~Saving() {
        universe()->setStorage(nullptr);
        tasks.shutdown();
        storage->setTaskRunner(nullptr);
    }
};

const TravellerPortraits kNoPortraits{"/nonexistent"};

// "Save Changes" and the plain replace in turn, round by round, so that the load of a shared
// machine falls on both alike; each changes the record, so each asks for a save.
void BM_SaveChangesOverReplace(benchmark::State& state) {
    Saving saving;
    const Traveller edited = universe()->travellers()[kEdited];
    TravellerForm form(universe(), kNoPortraits, edited, [](const Traveller& t) { benchmark::DoNotOptimize(t.id); });
    Traveller plain = edited;
    using Clock = std::chrono::steady_clock;
    Clock::duration saving_{}, replacing{};
    std::int64_t round = 0;
    for (auto _ : state) {
        ++round;
        form.fields.cash = round;
        const auto start = Clock::now();
        benchmark::DoNotOptimize(form.save(*universe()).ok());
        const auto saved = Clock::now();
        plain.cash = -round;
        benchmark::DoNotOptimize(universe()->replace(plain));
        const auto replaced = Clock::now();
        saving_ += saved - start;
        replacing += replaced - saved;
        state.SetIterationTime(std::chrono::duration<double>(saved - start).count());
    }
    state.counters["save_us"] = std::chrono::duration<double, std::micro>(saving_).count() / kRounds;
    state.counters["replace_us"] = std::chrono::duration<double, std::micro>(replacing).count() / kRounds;
    state.counters["ratio"] = std::chrono::duration<double>(saving_) / std::chrono::duration<double>(replacing);
    state.counters["travellers"] = static_cast<double>(universe()->travellers().size());
    state.counters["systems"] = static_cast<double>(universe()->data().size());
}
BENCHMARK(BM_SaveChangesOverReplace)->Unit(benchmark::kMicrosecond)->Iterations(kRounds)->UseManualTime();

// The form's part alone: the record it builds, without the replace.
void BM_TravellerFromTheForm(benchmark::State& state) {
    const Traveller edited = universe()->travellers()[kEdited];
    TravellerForm form(universe(), kNoPortraits, edited);
    for (auto _ : state)
        benchmark::DoNotOptimize(form.traveller(edited.id, edited.training));
}
BENCHMARK(BM_TravellerFromTheForm)->Unit(benchmark::kMicrosecond);

}  // namespace
