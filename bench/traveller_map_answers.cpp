// A metadata answer as the import reads it off the main thread (JSON, borders to regions, the
// region plan against a universe of 50,000 systems with its regions): a hostile answer of 6.6 MB
// (3,000 borders of one name, each a ring as wide as the hex numbers allow) against a real
// sector's answer of the same size in bytes (a dozen borders and the routes and labels of a busy
// sector, repeated until it is as large). The hostile one must cost no more than twice the real one.

#include "core/sectors/BorderRegions.h"
#include "core/sectors/SectorMetadata.h"
#include "core/sectors/SectorMetadataImport.h"
#include "core/sectors/TravellerMapMerge.h"
#include "core/universe/VelmariUniverse.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace orv;
using namespace orv::TravellerMapImporter;

std::string hex(int column, int row) {
    const auto two = [](int n) {
        std::string s = std::to_string(n);
        return s.size() < 2 ? (n < 0 ? s : "0" + s) : s;
    };
    return two(column) + two(row);
}

// A ring of hexes around the box from (low, low) to (high, high).
std::string ringPath(int low, int high) {
    std::string path;
    for (int c = low; c <= high; ++c)
        path += hex(c, low) + " " + hex(c, high) + " ";
    for (int r = low + 1; r < high; ++r)
        path += hex(low, r) + " " + hex(high, r) + " ";
    return path;
}

std::string border(const std::string& path, const std::string& allegiance, const std::string& label) {
    return R"({"Path":")" + path + R"(","Allegiance":")" + allegiance + R"(","Label":")" + label +
           R"(","LabelPosition":"1010","Color":"#ff0000"})";
}

// 3,000 borders of one name, each a ring from -9 to 99: what the hex numbers allow.
std::string hostileAnswer() {
    const std::string ring = border(ringPath(-9, 99), "Im", "Third Imperium");
    std::string json = R"({"Names":[{"Text":"Hostile"}],"Borders":[)";
    for (int i = 0; i < 3000; ++i)
        json += (i ? "," : "") + ring;
    return json + "]}";
}

// The same, each ring as wide as the sector and its ring allow: refused by the cells it covers.
std::string hostileAnswerInsideTheRing(std::size_t bytes) {
    std::string ring = border(ringPath(0, 33), "Im", "Third Imperium");
    std::string json = R"({"Names":[{"Text":"Hostile"}],"Borders":[)";
    for (int i = 0; json.size() < bytes; ++i)
        json += (i ? "," : "") + ring;
    return json + "]}";
}

// A sector's borders (polities of a few subsectors each), routes and labels, with further routes
// and labels until the answer has `bytes` bytes.
std::string realAnswer(std::size_t bytes) {
    std::string borders;
    const char* names[] = {"Third Imperium", "Zhodani Consulate", "Vargr Extents", "Sword Worlds"};
    for (int k = 0; k < 12; ++k) {
        const int column = 1 + (k % 4) * 8;
        const int row = 1 + (k / 4) * 13;
        std::string path;
        for (int c = column; c < column + 7; ++c)
            path += hex(c, row) + " " + hex(c, row + 11) + " ";
        for (int r = row + 1; r < row + 11; ++r)
            path += hex(column, r) + " " + hex(column + 6, r) + " ";
        borders += (k ? "," : "") + border(path, k % 2 ? "Zh" : "Im", names[k % 4]);
    }
    std::string json = R"({"Names":[{"Text":"Real"}],"Abbreviation":"Real","Borders":[)" + borders +
                       R"(],"Labels":[{"Text":"Great Rift","Hex":"1010","Color":"red","Size":"large"})";
    std::string routes;
    for (int i = 0; json.size() + routes.size() < bytes; ++i) {
        routes += (i ? "," : "") + std::string(R"({"Start":")") + hex(1 + i % 32, 1 + i % 40) +
                  R"(","End":")" + hex(1 + (i * 7) % 32, 1 + (i * 3) % 40) +
                  R"(","Allegiance":"Im","Width":2})";
    }
    return json + R"(],"Routes":[)" + routes + "]}";
}

// The universe's regions an import meets: a polity of sixteen sectors and sixty small ones.
const std::vector<Region>& universeRegions() {
    static const std::vector<Region> regions = [] {
        std::vector<Region> list;
        CellSet imperium;
        for (std::int64_t s = -2; s <= 1; ++s)
            for (std::int64_t y = 0; y < 4; ++y)
                for (int c = 1; c <= 32; ++c)
                    for (int row = 1; row <= 40; ++row)
                        imperium.insert(cellOf({s, -y, c, row}));
        Region polity;
        polity.name = "Third Imperium";
        polity.anchors = outlineRegions(imperium, {}).at(0);
        polity.closed = true;
        list.push_back(polity);
        for (int k = 0; k < 60; ++k) {
            CellSet cells;
            for (int c = 1; c <= 10; ++c)
                for (int row = 5; row <= 30; ++row)
                    cells.insert(cellOf({2 + k / 2, 0, c + (k % 2) * 16, row}));
            Region region;
            region.name = "Region " + std::to_string(k);
            region.anchors = outlineRegions(cells, {}).at(0);
            region.closed = true;
            list.push_back(region);
        }
        return list;
    }();
    return regions;
}

// What the import's worker does with a metadata answer before the merge.
std::size_t readAndPlan(const std::string& json) {
    const auto metadata = readSectorMetadata(json);
    if (!metadata)
        return 0;
    const auto routes = importedRoutes(*metadata, 2, 0);
    const auto labels = importedLabels(*metadata, 2, 0);
    const auto regions = importedRegions(*metadata, 2, 0, {});
    if (!regions)
        return routes.size() + labels.size();  // refused: "couldn't be read"
    const RegionPlan plan = planRegions(*regions, universeRegions());
    return routes.size() + labels.size() + plan.names.size();
}

void run(benchmark::State& state, const std::string& json) {
    (void)universeRegions();
    for (auto _ : state)
        benchmark::DoNotOptimize(readAndPlan(json));
    state.counters["bytes"] = static_cast<double>(json.size());
}

void BM_HostileMetadataAnswer(benchmark::State& state) {
    run(state, hostileAnswer());
}
BENCHMARK(BM_HostileMetadataAnswer)->Unit(benchmark::kMillisecond);

void BM_HostileMetadataAnswerInsideTheRing(benchmark::State& state) {
    run(state, hostileAnswerInsideTheRing(hostileAnswer().size()));
}
BENCHMARK(BM_HostileMetadataAnswerInsideTheRing)->Unit(benchmark::kMillisecond);

void BM_RealSectorAnswerOfTheSameSize(benchmark::State& state) {
    run(state, realAnswer(hostileAnswer().size()));
}
BENCHMARK(BM_RealSectorAnswerOfTheSameSize)->Unit(benchmark::kMillisecond);

// The floor: reading the same bytes as JSON, nothing more.
void BM_ReadingTheHostileAnswerAlone(benchmark::State& state) {
    const std::string json = hostileAnswer();
    for (auto _ : state)
        benchmark::DoNotOptimize(readSectorMetadata(json));
    state.counters["bytes"] = static_cast<double>(json.size());
}
BENCHMARK(BM_ReadingTheHostileAnswerAlone)->Unit(benchmark::kMillisecond);

}  // namespace
