// The Systems list over 58,500 systems: one keystroke (filter over the cached order) beside its
// floor, a substring scan over one folded string per system; a first sort by name beside the
// floor of sorting the same number of precomputed collation keys; a full re-index, the re-index
// that takes over unchanged entries, one hex replaced or removed in place.

#include "core/model/HexData.h"
#include "core/systems/SystemListIndex.h"
#include "core/systems/SystemListOrder.h"
#include "core/util/TextServices.h"
#include "support/SyntheticUniverse.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <span>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

constexpr int kSystems = 58'500;

using orv::bench::Lcg;

std::string name(Lcg& r) {
    static const char* syllables[] = {"re", "gi", "na",  "ef", "ate", "dr", "in",  "ax",
                                      "ka", "lo", "mor", "ia", "tha", "zu", "ven", "ol"};
    std::string n;
    const int count = 2 + r.below(3);
    for (int i = 0; i < count; ++i)
        n += syllables[r.below(16)];
    n[0] = static_cast<char>(n[0] - 'a' + 'A');
    return n;
}

// A charted-space sized map: 58,500 hexes over many sectors, a named main world in most systems
// and a few named other worlds.
const std::vector<orv::HexData>& universe() {
    static const std::vector<orv::HexData> hexes = [] {
        Lcg r;
        std::vector<orv::HexData> out;
        out.reserve(kSystems);
        for (int i = 0; i < kSystems; ++i) {
            orv::HexData hex;
            hex.id = orv::Uuid::random();
            hex.coordinates = {r.below(12) - 6, r.below(12) - 6, 1 + r.below(32), 1 + r.below(40)};
            hex.starSystem.name = r.below(20) == 0 ? std::string() : name(r);
            orv::Star star;
            for (int w = 0; w < 1 + r.below(4); ++w) {
                orv::WorldData world;
                world.mainWorld = w == 0 && r.below(10) != 0;
                world.name = world.mainWorld ? hex.starSystem.name : (r.below(4) == 0 ? name(r) : "");
                star.worlds.push_back(std::move(world));
            }
            hex.starSystem.stars.push_back(std::move(star));
            out.push_back(std::move(hex));
        }
        return out;
    }();
    return hexes;
}

const char* const kTyping[] = {"r",     "re",   "reg", "regi", "regin", "regina",
                               "regin", "regi", "reg", "re",   "r",     ""};

void keystroke(benchmark::State& state, orv::SystemSort sort) {
    orv::TextServices::setLocale("en_US");
    orv::SystemListIndex index;
    index.rebuild(universe());
    (void)index.visible(std::nullopt, "", sort);
    std::size_t i = 0;
    for (auto _ : state) {
        auto rows = index.visible(std::nullopt, kTyping[i++ % std::size(kTyping)], sort);
        benchmark::DoNotOptimize(rows.data());
    }
}

void BM_KeystrokeCoordinateOrder(benchmark::State& state) {
    keystroke(state, orv::SystemSort::coordinates);
}
void BM_KeystrokeNameOrder(benchmark::State& state) {
    keystroke(state, orv::SystemSort::name);
}

// Choosing a sort order for the first time: every row sorted with the cached keys, then filtered.
void BM_FirstSortByName(benchmark::State& state) {
    orv::TextServices::setLocale("en_US");
    orv::SystemListIndex index;
    index.rebuild(universe());
    (void)index.visible(std::nullopt, "", orv::SystemSort::name);  // collation keys computed once
    for (auto _ : state) {
        index.forgetOrders();
        auto rows = index.visible(std::nullopt, "re", orv::SystemSort::name);
        benchmark::DoNotOptimize(rows.data());
    }
}

// After the hexes changed without saying which: every key is folded again.
void BM_FullReindex(benchmark::State& state) {
    orv::TextServices::setLocale("en_US");
    orv::SystemListIndex index;
    for (auto _ : state) {
        index.rebuild(universe());
        auto rows = index.visible(std::nullopt, "", orv::SystemSort::coordinates);
        benchmark::DoNotOptimize(rows.data());
    }
}

// After a few hundred hexes changed at once (an import): the others' keys are taken over, the
// order is sorted again. Timed with one hex named.
void BM_OneHexChanged(benchmark::State& state) {
    orv::TextServices::setLocale("en_US");
    orv::SystemListIndex index;
    index.rebuild(universe());
    const std::unordered_set<orv::Uuid> changed{universe()[kSystems / 2].id};
    for (auto _ : state) {
        index.rebuild(universe(), &changed);
        auto rows = index.visible(std::nullopt, "", orv::SystemSort::coordinates);
        benchmark::DoNotOptimize(rows.data());
    }
}

// One hex replaced in place, as an edit in the editor does: its entry is computed again and moved
// within the cached orders and the rows of the query shown.
void oneHexReplaced(benchmark::State& state, orv::SystemSort sort, const char* query) {
    orv::TextServices::setLocale("en_US");
    orv::SystemListIndex index;
    index.rebuild(universe());
    (void)index.visible(std::nullopt, query, sort);
    const std::size_t position = kSystems / 2;
    for (auto _ : state) {
        index.replace(universe(), std::span(&position, 1));
        auto rows = index.visible(std::nullopt, query, sort);
        benchmark::DoNotOptimize(rows.data());
    }
}
void BM_OneHexReplacedCoordinateOrder(benchmark::State& state) {
    oneHexReplaced(state, orv::SystemSort::coordinates, "");
}
void BM_OneHexReplacedNameOrderSearching(benchmark::State& state) {
    oneHexReplaced(state, orv::SystemSort::name, "re");
}

// One hex deleted: the entries after it move up, the orders and rows drop it (putting it back is
// not timed).
void BM_OneHexRemoved(benchmark::State& state) {
    orv::TextServices::setLocale("en_US");
    orv::SystemListIndex index;
    index.rebuild(universe());
    (void)index.visible(std::nullopt, "re", orv::SystemSort::name);
    const std::size_t position = kSystems / 3;
    const std::unordered_set<orv::Uuid> ids{universe()[position].id};
    for (auto _ : state) {
        auto gone = index.remove(ids);
        auto rows = index.visible(std::nullopt, "re", orv::SystemSort::name);
        benchmark::DoNotOptimize(rows.data());
        state.PauseTiming();
        index.insert(universe(), gone);
        state.ResumeTiming();
    }
}

// The floor of a keystroke: the query folded, then one substring scan over one folded string per
// system (location, name and world names), the matching positions kept in stored order.
void BM_FloorSubstringScan(benchmark::State& state) {
    orv::TextServices::setLocale("en_US");
    std::vector<std::string> folded;
    for (const auto& hex : universe()) {
        std::string text = orv::TextServices::searchKey(orv::searchLocationText(hex.coordinates));
        text += '\0';
        text += orv::TextServices::searchKey(hex.starSystem.name);
        for (const auto& star : hex.starSystem.stars)
            for (const auto& world : star.worlds)
                if (!world.name.empty()) {
                    text += '\0';
                    text += orv::TextServices::searchKey(world.name);
                }
        folded.push_back(std::move(text));
    }
    std::vector<std::size_t> rows;
    std::size_t i = 0;
    for (auto _ : state) {
        const std::string needle = orv::TextServices::searchKey(kTyping[i++ % std::size(kTyping)]);
        rows.clear();
        for (std::size_t k = 0; k < folded.size(); ++k)
            if (needle.empty() || folded[k].find(needle) != std::string::npos)
                rows.push_back(k);
        benchmark::DoNotOptimize(rows.data());
    }
}

// The floor of a first sort: sorting 58,500 positions by precomputed collation keys, nothing else.
void BM_FloorSortPrecomputedKeys(benchmark::State& state) {
    orv::TextServices::setLocale("en_US");
    std::vector<std::string> keys;
    for (const auto& hex : universe())
        keys.push_back(orv::TextServices::collationKey(hex.starSystem.name));
    std::vector<std::uint32_t> order(keys.size());
    for (auto _ : state) {
        std::iota(order.begin(), order.end(), 0u);
        std::sort(order.begin(), order.end(),
                  [&](std::uint32_t a, std::uint32_t b) { return keys[a] < keys[b]; });
        benchmark::DoNotOptimize(order.data());
    }
}

BENCHMARK(BM_KeystrokeCoordinateOrder)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KeystrokeNameOrder)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstSortByName)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullReindex)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OneHexChanged)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OneHexReplacedCoordinateOrder)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OneHexReplacedNameOrderSearching)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OneHexRemoved)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FloorSortPrecomputedKeys)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FloorSubstringScan)->Unit(benchmark::kMillisecond);

}  // namespace
