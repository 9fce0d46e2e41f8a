// The systems menu beside the hex fields is built each time it opens and filtered on each
// keystroke of its search: both at the size of Charted Space (58,500 systems).

#include "core/regions/editing/HexSystemsMenu.h"
#include "core/universe/VelmariUniverse.h"
#include "core/util/TextServices.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kSystems = 58500;

// The seed is fixed, so names repeat from run to run, while the ids are random. The multiplication
// may overflow: unsigned arithmetic wraps, as this generator needs.
std::shared_ptr<orv::VelmariUniverse> chartedSpace() {
    auto universe = orv::VelmariUniverse::make();
    std::vector<orv::HexData> data;
    data.reserve(kSystems);
    std::uint64_t state = 0x9E3779B97F4A7C15ull;
    for (int i = 0; i < kSystems; ++i) {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        orv::HexData hex;
        hex.id = orv::Uuid::random();
        // Each block of 1,280 systems fills 32 columns of 40 rows, both counted from 1, so no two
        // share coordinates. System 1321 gets {1, 0, 2, 2}.
        hex.coordinates = {i / 1280, 0, 1 + (i % 1280) / 40, 1 + i % 40};
        // Every third name starts in lower case, and the top 24 bits supply the number, so equal
        // names can occur.
        hex.starSystem.name = (i % 3 ? "Sys " : "sys ") + std::to_string(state >> 40);
        data.push_back(std::move(hex));
    }
    universe->setData(std::move(data));
    return universe;
}

// The menu is created and destroyed inside the loop, so both are timed; the universe is built
// beforehand.
void BM_BuildSystemsMenu(benchmark::State& state) {
    orv::TextServices::setLocale("en_US");
    const auto universe = chartedSpace();
    for (auto _ : state) {
        orv::HexSystemsMenu menu(*universe);
        benchmark::DoNotOptimize(menu.items().data());
    }
}
BENCHMARK(BM_BuildSystemsMenu)->Unit(benchmark::kMillisecond);

// One menu serves all rounds, leaving only the matching timed. The query's capitals equal neither
// spelling of the prefix in the data.
void BM_FilterSystemsMenu(benchmark::State& state) {
    orv::TextServices::setLocale("en_US");
    const auto universe = chartedSpace();
    const orv::HexSystemsMenu menu(*universe);
    for (auto _ : state) {
        auto found = menu.matching("SYS 12");
        benchmark::DoNotOptimize(found.data());
    }
}
BENCHMARK(BM_FilterSystemsMenu)->Unit(benchmark::kMillisecond);

}  // namespace
