// The Travellers list over 2,000 Travellers in a universe of 58,500 systems: one keystroke in the
// NPC search (the session filters along its cached order and compares the rows), changing the
// order, one Traveller edited (its entry computed again, the lists made again), beside the floor
// of sorting 2,000 precomputed keys.

#include "core/travellers/Traveller.h"
#include "core/travellers/editing/TravellerListCache.h"
#include "core/travellers/editing/TravellerListSession.h"
#include "core/universe/VelmariUniverse.h"
#include "core/util/Log.h"
#include "core/util/ManualTaskRunner.h"
#include "core/util/Scheduler.h"
#include "core/util/TextServices.h"
#include "support/LargeUniverse.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

namespace {

using orv::bench::Lcg;

constexpr int kTravellers = 2'000;

std::string word(Lcg& r) {
    static const char* syllables[] = {"re", "gi", "na", "ef", "ate", "dr", "in", "ax",
                                      "ka", "lo", "mor", "ia", "tha", "zu", "ven", "ol"};
    std::string n;
    const int count = 2 + r.below(3);
    for (int i = 0; i < count; ++i)
        n += syllables[r.below(16)];
    n[0] = static_cast<char>(n[0] - 'a' + 'A');
    return n;
}

// The large universe with 2,000 Travellers, a tenth of them crew.
const std::shared_ptr<orv::VelmariUniverse>& universe() {
    static const std::shared_ptr<orv::VelmariUniverse> u = [] {
        auto made = orv::bench::largeUniverse(orv::bench::kLargeSystems, 1);
        Lcg r;
        std::vector<orv::Traveller> travellers;
        for (int i = 0; i < kTravellers; ++i) {
            orv::Traveller t;
            t.name = word(r) + " " + word(r);
            t.npc = r.below(10) != 0;
            t.location = r.below(5) == 0 ? std::string() : word(r);
            t.adventure = r.below(4) == 0 ? std::string() : word(r) + " " + word(r);
            travellers.push_back(std::move(t));
        }
        made->setTravellers(std::move(travellers), orv::SaveMode::none);
        return made;
    }();
    return u;
}

struct Session {
    orv::ManualScheduler scheduler;
    orv::CapturedLog log;
    orv::ManualTaskRunner tasks{scheduler, log};
    std::shared_ptr<orv::TravellerListCache> cache = orv::TravellerListCache::keeping(universe());
    std::unique_ptr<orv::TravellerListSession> session;

    Session() {
        orv::TextServices::setLocale("en_US");
        orv::TravellerImporter::Services services;
        services.tasks = &tasks;
        services.log = &log;
        session = std::make_unique<orv::TravellerListSession>(universe(), cache, nullptr, services);
    }
};

const char* const kTyping[] = {"r", "re", "reg", "regi", "regin", "regina", "regin", "regi", "reg", "re", "r", ""};

void BM_SearchKeystroke(benchmark::State& state) {
    Session s;
    std::size_t i = 0;
    for (auto _ : state) {
        s.session->setSearchText(kTyping[i++ % std::size(kTyping)]);
        benchmark::DoNotOptimize(s.session->npcs().data());
    }
}
BENCHMARK(BM_SearchKeystroke)->Unit(benchmark::kMicrosecond);

// Another order: the NPCs sorted by location (once; afterwards its order is kept), then filtered.
void BM_ChangeOfOrder(benchmark::State& state) {
    Session s;
    const orv::TravellerSort sorts[] = {orv::TravellerSort::location, orv::TravellerSort::adventure};
    std::size_t i = 0;
    for (auto _ : state) {
        s.session->setSortOrder(sorts[i++ % 2]);
        benchmark::DoNotOptimize(s.session->npcs().data());
    }
}
BENCHMARK(BM_ChangeOfOrder)->Unit(benchmark::kMicrosecond);

// A step in the stat block: one Traveller edited in place, its entry computed again, the orders
// sorted again and the lists made again.
void BM_OneTravellerEdited(benchmark::State& state) {
    Session s;
    const orv::Uuid id = universe()->travellers()[kTravellers / 2].id;
    std::int64_t value = 0;
    for (auto _ : state) {
        universe()->edit<orv::Traveller>(
            id, [&](orv::Traveller& t) { t.currentDEX = value++ % 8; }, orv::SaveMode::none);
        benchmark::DoNotOptimize(s.session->npcs().data());
    }
    state.counters["entries built"] = static_cast<double>(s.cache->entriesBuilt());
}
BENCHMARK(BM_OneTravellerEdited)->Unit(benchmark::kMicrosecond);

// The floor: sorting 2,000 positions by precomputed keys, nothing else.
void BM_FloorSortPrecomputedKeys(benchmark::State& state) {
    orv::TextServices::setLocale("en_US");
    std::vector<std::string> keys;
    for (const auto& t : universe()->travellers())
        keys.push_back(orv::TextServices::normalized(t.name));
    std::vector<std::uint32_t> order(keys.size());
    for (auto _ : state) {
        std::iota(order.begin(), order.end(), 0u);
        std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) { return keys[a] < keys[b]; });
        benchmark::DoNotOptimize(order.data());
    }
}
BENCHMARK(BM_FloorSortPrecomputedKeys)->Unit(benchmark::kMicrosecond);

}  // namespace
