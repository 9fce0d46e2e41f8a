// Merging one imported sector (500 worlds, 40 routes, 10 borders) into a universe of 50,000
// systems: the region plan that runs off the main thread, the merge on the main thread with
// that plan, the merge that has to plan itself (the regions changed meanwhile), and the merge
// that generates every system's further bodies. The save is
// left out (the universe has no folder): it is the same whole-file write as every other edit.

#include "core/sectors/ImportedWorld.h"
#include "core/sectors/TravellerMapMerge.h"
#include "core/universe/VelmariUniverse.h"
#include "support/SyntheticUniverse.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace orv;
using namespace orv::TravellerMapImporter;

constexpr int kSystems = 50000;
constexpr std::int64_t kImportedSectorX = -3;

using orv::bench::Lcg;

HexData systemAt(Lcg& r, std::int64_t sectorX, std::int64_t sectorY, int column, int row,
                 const char* allegiance) {
    static const char* uwps[] = {"A788899-C", "B646930-D", "C210000-0", "E8B3531-8", "X000000-0"};
    SectorRow fields{{"Hex", GalacticCoordinates::hexCode(column, row)},
                     {"Name", "System " + std::to_string(r.below(100000))},
                     {"UWP", uwps[r.below(5)]},
                     {"PBG", std::to_string(100 + r.below(800))},
                     {"Allegiance", allegiance},
                     {"Stars", "G2 V M3 V"}};
    return importedWorld(fields, sectorX, sectorY, {})->hexData;
}

CellSet block(std::int64_t sectorX, int firstColumn, int lastColumn, int firstRow, int lastRow) {
    CellSet cells;
    for (int c = firstColumn; c <= lastColumn; ++c)
        for (int r = firstRow; r <= lastRow; ++r)
            cells.insert(cellOf({sectorX, 0, c, r}));
    return cells;
}

Region regionOf(const std::string& name, const CellSet& cells) {
    Region region;
    region.name = name;
    region.anchors = outlineRegions(cells, {}).at(0);
    region.closed = true;
    return region;
}

// The universe before the import: 50,000 systems in sectors 0 to 39, a polity of sixteen
// sectors next to the imported one, and the usual rutters, labels and factions.
struct Before {
    std::vector<HexData> data;
    std::vector<Region> regions;
    std::vector<Rutter> rutters;
    std::vector<StarmapLabel> labels;

    Before() {
        Lcg r;
        data.reserve(kSystems);
        for (int i = 0; i < kSystems; ++i)
            data.push_back(systemAt(r, i / 1280, 0, i % 32 + 1, i / 32 % 40 + 1, "Im"));
        // A polity of sixteen sectors (four by four) beside the imported one, which joins it.
        CellSet imperium;
        for (std::int64_t s = -2; s <= 1; ++s) {
            for (std::int64_t y = 0; y < 4; ++y) {
                for (int c = 1; c <= 32; ++c)
                    for (int row = 1; row <= 40; ++row)
                        imperium.insert(cellOf({s, -y, c, row}));
            }
        }
        regions.push_back(regionOf("Third Imperium", imperium));
        for (int k = 0; k < 60; ++k)
            regions.push_back(regionOf("Region " + std::to_string(k),
                                       block(2 + k / 2, 1 + (k % 2) * 16, 10 + (k % 2) * 16, 5, 30)));
        for (int k = 0; k < 1000; ++k) {
            Rutter rutter;
            rutter.start = data[static_cast<std::size_t>(r.below(kSystems))].coordinates;
            rutter.end = data[static_cast<std::size_t>(r.below(kSystems))].coordinates;
            rutters.push_back(rutter);
        }
        for (int k = 0; k < 600; ++k) {
            StarmapLabel label;
            label.text = "Label " + std::to_string(k);
            label.position = data[static_cast<std::size_t>(r.below(kSystems))].coordinates;
            labels.push_back(label);
        }
    }

    std::shared_ptr<VelmariUniverse> make() const {
        auto universe = VelmariUniverse::make();
        universe->setData(data);
        universe->setRegions(regions);
        universe->setRutters(rutters);
        universe->setStarmapLabels(labels);
        return universe;
    }
};

ImportPayload sectorPayload() {
    Lcg r{0x1234};
    ImportPayload payload;
    payload.sectorX = kImportedSectorX;
    payload.allegiances = {{"Im", "Third Imperium"}, {"Zh", "Zhodani Consulate"}};
    for (int i = 0; i < 500; ++i) {
        const int column = 1 + static_cast<int>(r.below(32));
        const int row = 1 + static_cast<int>(r.below(40));
        ImportedWorld world;
        world.hexData = systemAt(r, kImportedSectorX, 0, column, row, i % 3 ? "Im" : "Zh");
        world.coordinates = world.hexData.coordinates;
        world.allegiance = i % 3 ? "Im" : "Zh";
        payload.worlds.push_back(std::move(world));
    }
    for (int i = 0; i < 40; ++i) {
        payload.routes.push_back({{kImportedSectorX, 0, 1 + i % 32, 1 + i},
                                  {kImportedSectorX, 0, 2 + i % 30, 1 + i},
                                  i % 4 ? "Im" : "",
                                  i % 5 == 0});
    }
    // Ten borders: the polity's side of the sector, joining the region next door, and nine more.
    ImportedRegion imperium;
    imperium.name = "Third Imperium";
    imperium.allegiance = "Im";
    imperium.cells = block(kImportedSectorX, 20, 32, 1, 40);
    imperium.anchors = outlineRegions(imperium.cells, {}).at(0);
    payload.regions.push_back(imperium);
    for (int k = 0; k < 9; ++k) {
        ImportedRegion region;
        region.name = "Border " + std::to_string(k);
        region.allegiance = "Zh";
        region.cells =
            block(kImportedSectorX, 1 + (k % 3) * 6, 5 + (k % 3) * 6, 1 + (k / 3) * 13, 11 + (k / 3) * 13);
        region.anchors = outlineRegions(region.cells, {}).at(0);
        payload.regions.push_back(region);
    }
    for (int k = 0; k < 16; ++k) {
        StarmapLabel label;
        label.text = "Subsector " + std::to_string(k);
        label.position = {kImportedSectorX, 0, (k % 4) * 8 + 4, (k / 4) * 10 + 5};
        payload.labels.push_back(label);
    }
    payload.sector = SectorInfo{kImportedSectorX, 0, "Imported", "Impt"};
    return payload;
}

const Before& before() {
    static const Before value;
    return value;
}

void BM_PlanRegionsOffTheMainThread(benchmark::State& state) {
    const ImportPayload payload = sectorPayload();
    const auto universe = before().make();
    for (auto _ : state)
        benchmark::DoNotOptimize(planRegions(payload.regions, universe->regions()));
}
BENCHMARK(BM_PlanRegionsOffTheMainThread)->Unit(benchmark::kMillisecond);

void merge(benchmark::State& state, bool withPlan, bool generate = false) {
    const ImportPayload payload = sectorPayload();
    std::size_t hexes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const auto universe = before().make();
        const RegionPlan plan = planRegions(payload.regions, universe->regions());
        state.ResumeTiming();
        MergeOptions options;
        options.generateAdditionalWorlds = generate;
        const MergeResult result = mergeImport(*universe, payload, options, withPlan ? &plan : nullptr);
        benchmark::DoNotOptimize(result.line);
        hexes = universe->data().size();
    }
    state.counters["hexes after"] = static_cast<double>(hexes);
}

void BM_MergeSectorWithPlan(benchmark::State& state) {
    merge(state, true);
}
BENCHMARK(BM_MergeSectorWithPlan)->Unit(benchmark::kMillisecond);

void BM_MergeSectorPlanningOnTheMainThread(benchmark::State& state) {
    merge(state, false);
}
BENCHMARK(BM_MergeSectorPlanningOnTheMainThread)->Unit(benchmark::kMillisecond);

// "Generate additional worlds": every imported system gets its further bodies rolled.
void BM_MergeSectorGeneratingWorlds(benchmark::State& state) {
    merge(state, true, true);
}
BENCHMARK(BM_MergeSectorGeneratingWorlds)->Unit(benchmark::kMillisecond);

}  // namespace
