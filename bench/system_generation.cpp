// Generating 10,000 systems, the work of a sector import that rebuilds every system's bodies,
// and the same count through the regeneration an import runs on its stored counts.

#include "core/generation/BodyRegeneration.h"
#include "core/generation/SystemGeneration.h"
#include "core/util/TextServices.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace orv;

constexpr int kSystems = 10000;

void BM_GenerateSystems(benchmark::State& state) {
    TextServices::setLocale("en_US");
    for (auto _ : state) {
        std::int64_t worlds = 0;
        for (int i = 0; i < kSystems; ++i) {
            const StarSystem system =
                generateStarSystem(std::nullopt, i % 2 == 0, TechnologyLevel::ttl15, true);
            worlds += system.totalNumberOfWorlds;
        }
        benchmark::DoNotOptimize(worlds);
    }
    state.SetItemsProcessed(state.iterations() * kSystems);
}
BENCHMARK(BM_GenerateSystems)->Unit(benchmark::kMillisecond);

// Imported systems hold only their main world; regeneration fills in the rest.
void BM_RegenerateImportedSystems(benchmark::State& state) {
    TextServices::setLocale("en_US");
    std::vector<StarSystem> imported;
    imported.reserve(kSystems);
    for (int i = 0; i < kSystems; ++i) {
        StarSystem system = generateStarSystem(std::nullopt, i % 2 == 0, TechnologyLevel::ttl15, true);
        for (Star& star : system.stars) {
            std::erase_if(star.worlds, [](const WorldData& world) { return !world.mainWorld; });
        }
        imported.push_back(std::move(system));
    }
    for (auto _ : state) {
        std::int64_t worlds = 0;
        for (const StarSystem& system : imported)
            worlds += regenerateSystemBodies(system).totalNumberOfWorlds;
        benchmark::DoNotOptimize(worlds);
    }
    state.SetItemsProcessed(state.iterations() * kSystems);
}
BENCHMARK(BM_RegenerateImportedSystems)->Unit(benchmark::kMillisecond);

}  // namespace
