// The rutters browser over 5,000 rutters in a universe of 58,500 systems: a search keystroke
// against its floor (the case-insensitive contains over the 20,000 kept texts), showing the
// browser against computing those texts from a prepared coordinate-to-name map and sorting, and
// the list after one rutter is edited.

#include "core/regions/editing/HexPositionFields.h"
#include "core/travel/tools/RutterList.h"
#include "core/universe/UniverseChange.h"
#include "core/universe/VelmariUniverse.h"
#include "core/util/TextServices.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

// Builds a synthetic universe and times the rutter list over it, with setup kept outside the timed
// loops. Names, coordinates and rutter ends come from fixed arithmetic, so they repeat from run to
// run although the hex ids are random. A keystroke search is paired with a plain scan of the same
// texts, and building plus reading the list with a hand-written join and sort. The edit benchmark
// instead keeps one list alive, and there the universe has to be changed before the list is told
// to update.
constexpr int kSystems = 58500;
constexpr int kRutters = 5000;
constexpr int kFactions = 40;

// Fills a sector of 32 columns by 40 rows column by column, then moves to the next sector along
// the first axis. Index 1325 gives sector 1, column 1 + 45 / 40 = 2 and row 1 + 5 = 6. Different
// indices give different hexes, so an index of kSystems or more names a hex that holds no system.
orv::GalacticCoordinates hexAt(int i) {
    return {i / 1280, 0, 1 + (i % 1280) / 40, 1 + i % 40};
}

std::shared_ptr<orv::VelmariUniverse> chartedSpace() {
    auto universe = orv::VelmariUniverse::make();
    std::vector<orv::HexData> data;
    data.reserve(kSystems);
    std::uint64_t state = 0x9E3779B97F4A7C15ull;
    for (int i = 0; i < kSystems; ++i) {
        // A linear congruential step that relies on unsigned wraparound. Its low bits repeat with
        // short periods, so the values below are taken from the higher bits.
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        orv::HexData hex;
        hex.id = orv::Uuid::random();
        hex.coordinates = hexAt(i);
        hex.starSystem.name = (i % 3 ? "Sys " : "sys ") + std::to_string(state >> 40);
        data.push_back(std::move(hex));
    }
    universe->setData(std::move(data));
    std::vector<orv::Faction> factions(kFactions);
    // 7919 leaves 39 modulo 40, which shares no factor with 40, so the names are all different and
    // run 0, 39, 38 down to 1: the sort by label gets unsorted input.
    for (int f = 0; f < kFactions; ++f)
        factions[static_cast<std::size_t>(f)].name = "Faction " + std::to_string((f * 7919) % kFactions);
    std::vector<orv::Rutter> rutters(kRutters);
    for (int r = 0; r < kRutters; ++r) {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        auto& rutter = rutters[static_cast<std::size_t>(r)];
        // Copied while the factions are still here; they are moved into the universe after this
        // loop. Each faction gets 125 rutters.
        rutter.factionID = factions[static_cast<std::size_t>(r % kFactions)].id;
        rutter.start = hexAt(static_cast<int>((state >> 20) % kSystems));
        // Indices 58,500 to 58,999 miss every system, which is about 0.8% of the ends.
        rutter.end = hexAt(static_cast<int>((state >> 40) % (kSystems + 500)));  // some without a system
    }
    universe->setFactions(std::move(factions));
    universe->setRutters(std::move(rutters));
    return universe;
}

void BM_SearchKeystroke(benchmark::State& state) {
    orv::TextServices::setLocale("en_US");
    const auto universe = chartedSpace();
    const orv::RutterList list(*universe);
    for (auto _ : state) {
        // The upper-case query has to match both the "Sys" and the "sys" names.
        auto rows = list.filtered(std::nullopt, "SYS 12");
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(BM_SearchKeystroke)->Unit(benchmark::kMillisecond);

void BM_SearchFloor(benchmark::State& state) {
    orv::TextServices::setLocale("en_US");
    const auto universe = chartedSpace();
    const orv::RutterList list(*universe);
    std::vector<std::string> texts;
    // Four texts from each entry, copied before timing so that the loop measures only the
    // comparisons.
    for (const auto& e : list.entries())
        texts.insert(texts.end(), {e.startCode, e.endCode, e.startName, e.endName});
    for (auto _ : state) {
        std::size_t found = 0;
        for (const std::string& text : texts)
            found += orv::TextServices::containsCaseInsensitive(text, "SYS 12") ? 1 : 0;
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_SearchFloor)->Unit(benchmark::kMillisecond);

void BM_ShowBrowser(benchmark::State& state) {
    orv::TextServices::setLocale("en_US");
    const auto universe = chartedSpace();
    for (auto _ : state) {
        // Constructed inside the loop, so the cost of preparing the texts counts.
        const orv::RutterList list(*universe);
        auto rows = list.filtered(std::nullopt, "");
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(BM_ShowBrowser)->Unit(benchmark::kMillisecond);

// The same texts from a map prepared beforehand, then the stable sort by lower-cased label.
void BM_ShowFloor(benchmark::State& state) {
    orv::TextServices::setLocale("en_US");
    const auto universe = chartedSpace();
    std::unordered_map<orv::GalacticCoordinates, std::string> names;
    for (const auto& hex : universe->data())
        names.emplace(hex.coordinates, hex.starSystem.name);
    std::unordered_map<orv::Uuid, std::string> labels;
    for (const auto& f : universe->factions())
        labels.emplace(f.id, f.name);
    struct Texts {
        std::string startCode, endCode, startName, endName, label, key;
    };
    for (auto _ : state) {
        std::vector<Texts> texts;
        texts.reserve(universe->rutters().size());
        for (const auto& r : universe->rutters()) {
            const auto start = names.find(r.start);
            const auto end = names.find(r.end);
            const auto label = labels.find(r.factionID);
            Texts t{r.start.description(), r.end.description(),
                    start == names.end() ? "Unknown" : start->second, end == names.end() ? "Unknown" : end->second,
                    label == labels.end() ? "Unknown Faction" : label->second, {}};
            // Lowered once per row, so the comparisons in the sort need no case conversion.
            t.key = orv::TextServices::lowercased(t.label);
            texts.push_back(std::move(t));
        }
        // Stability matters because 125 rows share each key: they stay in the universe's rutter
        // order.
        std::stable_sort(texts.begin(), texts.end(), [](const Texts& a, const Texts& b) { return a.key < b.key; });
        benchmark::DoNotOptimize(texts.data());
    }
}
BENCHMARK(BM_ShowFloor)->Unit(benchmark::kMillisecond);

// One rutter's end moved: the change event brings the kept texts up to date, then the list is read.
void BM_AfterOneEdit(benchmark::State& state) {
    orv::TextServices::setLocale("en_US");
    const auto universe = chartedSpace();
    orv::RutterList list(*universe);
    orv::Rutter edited = universe->rutters()[kRutters / 2];
    // Names only the rutter's id, which stays the same, so one finished event serves every
    // iteration.
    orv::UniverseChange change;
    change.markChanged(orv::UniverseField::rutters, edited.id);
    change.finish();
    int step = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Steps to the next index each time, so the end really differs from the last one, and the
        // modulo keeps it on a hex with a system.
        edited.end = hexAt(++step % kSystems);
        (void)universe->replace(edited, orv::SaveMode::none);
        state.ResumeTiming();
        list.update(*universe, change);
        auto rows = list.filtered(std::nullopt, "");
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(BM_AfterOneEdit)->Unit(benchmark::kMillisecond);

}  // namespace
