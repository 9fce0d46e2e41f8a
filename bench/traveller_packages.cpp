// What creating a Traveller from packages costs the main thread in a universe of all the
// charted sectors (58,500 systems) holding 2,000 Travellers: the rules, the associates rolled
// for its contacts and the append with its save (the write itself goes to a worker, which
// never runs during the timing). Beside it, the floor: appending the finished record.

#include "core/travellers/PackageRules.h"
#include "core/travellers/editing/TravellerPackageSession.h"
#include "core/universe/UniverseStorage.h"
#include "core/util/Log.h"
#include "core/util/ManualTaskRunner.h"
#include "core/util/RandomSource.h"
#include "core/util/Scheduler.h"
#include "support/LargeUniverse.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

namespace {

using namespace orv;
using namespace orv::packages;

constexpr int kTravellers = 2000;
constexpr int kRounds = 300;

// The choices of a scout with three contacts: the most work a creation does besides the append.
PackageChoices scoutChoices() {
    PackageChoices choices;
    choices.age = 30;
    choices.selectedBackground = Background::belter;
    choices.selectedCareer = Career::scout;
    choices.selectedCareerFinishOption = CareerFinishOption::maximizeSkill;
    choices.maximizedCareerSkillKey = "Pilot|starship";
    choices.selectedSkillPair = TravellerSkillPair::survivalNavigation;
    choices.selectedMusteringBenefit = MusteringBenefit::cash;
    return choices;
}

// The large universe with 2,000 Travellers of every career.
std::shared_ptr<VelmariUniverse>& universe() {
    static std::shared_ptr<VelmariUniverse> u = [] {
        auto made = bench::largeUniverse();
        SeededRandom dice(42);
        std::vector<Traveller> travellers;
        PackageChoices choices = scoutChoices();
        choices.selectedCareerFinishOption = CareerFinishOption::leaveAtRankFour;
        for (int i = 0; i < kTravellers; ++i) {
            choices.selectedBackground =
                allBackgrounds()[static_cast<std::size_t>(i) % allBackgrounds().size()];
            choices.selectedCareer = allCareers()[static_cast<std::size_t>(i) % allCareers().size()];
            travellers.push_back(*createPackagedTraveller(choices));
        }
        made->setTravellers(std::move(travellers));
        return made;
    }();
    return u;
}

// The universe saving through a worker that never runs while it is measured.
struct Saving {
    bench::ScratchFolder folder{"orv-bench-packages"};
    ManualScheduler scheduler;
    CapturedLog log;
    ManualTaskRunner tasks{scheduler, log};
    std::shared_ptr<UniverseStorage> storage = std::make_shared<UniverseStorage>(folder.path, scheduler, log);
    std::vector<Traveller> before;

    Saving() {
        storage->setTaskRunner(&tasks);
        before = std::vector<Traveller>(universe()->travellers().begin(), universe()->travellers().end());
        universe()->setStorage(storage);
    }
    ~Saving() {
        universe()->setStorage(nullptr);
        universe()->setTravellers(std::move(before));  // the next benchmark starts from 2,000
        tasks.shutdown();
        storage->setTaskRunner(nullptr);
    }
};

void BM_CreatePackageTraveller(benchmark::State& state) {
    Saving saving;
    // With a host to tell, the choices stay for the next round.
    TravellerPackageSession session([](const Traveller& t) { benchmark::DoNotOptimize(t.id); });
    const PackageChoices choices = scoutChoices();
    session.selectBackground(*choices.selectedBackground);
    session.selectCareer(*choices.selectedCareer);
    session.setFinishOption(choices.selectedCareerFinishOption);
    session.setMaximizedSkillKey(choices.maximizedCareerSkillKey);
    session.setSkillPair(choices.selectedSkillPair);
    session.setMusteringBenefit(choices.selectedMusteringBenefit);
    for (auto _ : state)
        benchmark::DoNotOptimize(session.create(*universe()));
    state.counters["travellers"] = static_cast<double>(universe()->travellers().size());
    state.counters["systems"] = static_cast<double>(universe()->data().size());
}
BENCHMARK(BM_CreatePackageTraveller)->Unit(benchmark::kMicrosecond)->Iterations(kRounds);

// The floor: the finished records, made beforehand, appended and saved the same way.
void BM_InsertFinishedTraveller(benchmark::State& state) {
    std::vector<Traveller> finished;
    finished.reserve(kRounds);
    for (int i = 0; i < kRounds; ++i)
        finished.push_back(*createPackagedTraveller(scoutChoices()));
    Saving saving;
    std::size_t next = 0;
    for (auto _ : state)
        universe()->insert(std::move(finished[next++]));
    state.counters["travellers"] = static_cast<double>(universe()->travellers().size());
}
BENCHMARK(BM_InsertFinishedTraveller)->Unit(benchmark::kMicrosecond)->Iterations(kRounds);

// Both in turn, round by round, so that the load of a shared machine falls on both alike: the
// ratio of the creation's time to the append's.
void BM_CreationOverInsert(benchmark::State& state) {
    std::vector<Traveller> finished;
    finished.reserve(kRounds);
    for (int i = 0; i < kRounds; ++i)
        finished.push_back(*createPackagedTraveller(scoutChoices()));
    Saving saving;
    TravellerPackageSession session([](const Traveller& t) { benchmark::DoNotOptimize(t.id); });
    const PackageChoices choices = scoutChoices();
    session.selectBackground(*choices.selectedBackground);
    session.selectCareer(*choices.selectedCareer);
    session.setFinishOption(choices.selectedCareerFinishOption);
    session.setMaximizedSkillKey(choices.maximizedCareerSkillKey);
    session.setSkillPair(choices.selectedSkillPair);
    session.setMusteringBenefit(choices.selectedMusteringBenefit);
    using Clock = std::chrono::steady_clock;
    Clock::duration creating{}, inserting{};
    std::size_t next = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        benchmark::DoNotOptimize(session.create(*universe()));
        const auto created = Clock::now();
        universe()->insert(std::move(finished[next++]));
        const auto inserted = Clock::now();
        creating += created - start;
        inserting += inserted - created;
        state.SetIterationTime(std::chrono::duration<double>(created - start).count());
    }
    state.counters["create_us"] = std::chrono::duration<double, std::micro>(creating).count() / kRounds;
    state.counters["insert_us"] = std::chrono::duration<double, std::micro>(inserting).count() / kRounds;
    state.counters["ratio"] =
        std::chrono::duration<double>(creating) / std::chrono::duration<double>(inserting);
}
BENCHMARK(BM_CreationOverInsert)->Unit(benchmark::kMicrosecond)->Iterations(kRounds)->UseManualTime();

// The rules alone, without the append: the Traveller the choices make.
void BM_PackagedTravellerRecord(benchmark::State& state) {
    const PackageChoices choices = scoutChoices();
    for (auto _ : state)
        benchmark::DoNotOptimize(createPackagedTraveller(choices));
}
BENCHMARK(BM_PackagedTravellerRecord)->Unit(benchmark::kMicrosecond);

}  // namespace
