// Opening, saving and listing a universe of 10,000 systems, each beside the bare simdjson parse
// and the bare RapidJSON write of the same bytes, so the ratio shows what our own layers add.

#include "core/universe/UniverseFile.h"
#include "core/universe/UniverseManager.h"
#include "core/universe/UniverseStorage.h"
#include "core/util/FileIO.h"
#include "core/util/Scheduler.h"

#include <benchmark/benchmark.h>
#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>
#include <simdjson.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>

namespace {

constexpr int kSystems = 10000;

// Deterministic pseudo-random numbers, so every run measures the same universe.
struct Lcg {
    std::uint64_t state = 0x9E3779B97F4A7C15ull;
    std::uint64_t next() {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return state >> 33;
    }
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
};

std::string uuid(Lcg& r) {
    static const char* hex = "0123456789ABCDEF";
    std::string s;
    for (int i = 0; i < 32; ++i) {
        if (i == 8 || i == 12 || i == 16 || i == 20)
            s += '-';
        s += i == 12 ? '4' : i == 16 ? '8' : hex[r.below(16)];
    }
    return s;
}

std::string world(Lcg& r, bool mainWorld, int orbit) {
    static const char* ports[] = {"Excellent", "Good", "Routine", "Poor", "Frontier"};
    std::string w = "{\"id\":\"" + uuid(r) + "\",\"name\":\"World " + std::to_string(r.below(100000)) + "\"";
    w += ",\"mainWorld\":" + std::string(mainWorld ? "true" : "false");
    w += ",\"type\":\"planet\",\"sunOrbit\":" + std::to_string(orbit) +
         ",\"satelliteOrbit\":\"0\",\"satellites\":[]";
    w += ",\"hzOffset\":" + std::to_string(orbit - 3);
    w += ",\"uwp\":{\"starport\":\"" + std::string(ports[r.below(5)]) +
         "\",\"size\":" + std::to_string(1 + r.below(10)) +
         ",\"density\":0.95,\"atmosphere\":" + std::to_string(r.below(16)) +
         ",\"hydrographics\":" + std::to_string(r.below(11)) +
         ",\"population\":" + std::to_string(r.below(11)) + ",\"government\":" + std::to_string(r.below(16)) +
         ",\"lawLevel\":" + std::to_string(r.below(10)) + ",\"techLevel\":\"TL" +
         std::to_string(r.below(16)) +
         "\",\"bases\":[],\"populationMultiplier\":" + std::to_string(1 + r.below(9)) + ",\"tags\":[]}";
    w += ",\"dayLength\":" + std::to_string(10 + r.below(40)) +
         ",\"yearLength\":" + std::to_string(2000 + r.below(20000));
    w += ",\"tideLocked\":false,\"prevalentRace\":\"human\",\"worldTags\":[],\"tradeClasses\":[]";
    w += ",\"notes\":\"Notes about this world, a line or two of referee "
         "text.\",\"image\":\"\",\"factionIDs\":[]}";
    return w;
}

std::string hex(Lcg& r, int index) {
    const int column = 1 + index % 32;
    const int row = 1 + (index / 32) % 40;
    const int sector = index / (32 * 40);
    std::string h = "{\"id\":\"" + uuid(r) + "\",\"coordinates\":{\"sectorX\":" + std::to_string(sector) +
                    ",\"sectorY\":0,\"row\":" + std::to_string(row) +
                    ",\"column\":" + std::to_string(column) + "}";
    h += ",\"starSystem\":{\"id\":\"" + uuid(r) + "\",\"name\":\"System " + std::to_string(index) +
         "\",\"stars\":[";
    h += "{\"id\":\"" + uuid(r) +
         "\",\"name\":\"\",\"spectralType\":\"G\",\"temperature\":" + std::to_string(r.below(10)) +
         ",\"luminosity\":\"V\",\"mass\":1.02,\"orbit\":-1,\"worlds\":[";
    const int worlds = 1 + r.below(4);
    for (int i = 0; i < worlds; ++i) {
        if (i > 0)
            h += ',';
        h += world(r, i == 0, 1 + i * 2);
    }
    h += "]}],\"gasGiant\":" + std::to_string(r.below(4)) +
         ",\"planetoidBelts\":" + std::to_string(r.below(3)) +
         ",\"totalNumberOfWorlds\":" + std::to_string(worlds) +
         ",\"velmaris\":true,\"sathar\":false,\"other\":false,\"surveyed\":true},\"notes\":\"\"}";
    return h;
}

// The universe as our own writer puts it on disk.
const std::string& universeText() {
    static const std::string text = [] {
        Lcg r;
        std::string data = "[";
        for (int i = 0; i < kSystems; ++i) {
            if (i > 0)
                data += ',';
            data += hex(r, i);
        }
        data += "]";
        const std::string raw = "{\"id\":\"" + uuid(r) + "\",\"name\":\"Benchmark\",\"data\":" + data + "}";
        auto decoded = orv::decodeUniverse(raw);
        if (!decoded.ok())
            throw std::runtime_error("synthetic universe does not read: " + decoded.error());
        return *orv::encodeUniverse(**decoded);
    }();
    return text;
}

void BM_OpenUniverse(benchmark::State& state) {
    const std::string& text = universeText();
    for (auto _ : state) {
        auto decoded = orv::decodeUniverse(text);
        benchmark::DoNotOptimize(decoded);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_OpenUniverse)->Unit(benchmark::kMillisecond);

void BM_BareSimdjsonParse(benchmark::State& state) {
    const std::string& text = universeText();
    simdjson::dom::parser parser;
    for (auto _ : state) {
        simdjson::dom::element root;
        auto error = parser.parse(text).get(root);
        benchmark::DoNotOptimize(error);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_BareSimdjsonParse)->Unit(benchmark::kMillisecond);

void BM_EncodeUniverse(benchmark::State& state) {
    auto universe = *orv::decodeUniverse(universeText());
    for (auto _ : state) {
        auto bytes = orv::encodeUniverse(*universe);
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_EncodeUniverse)->Unit(benchmark::kMillisecond);

void BM_BareRapidJsonWrite(benchmark::State& state) {
    rapidjson::Document document;
    document.Parse(universeText().c_str());
    for (auto _ : state) {
        rapidjson::StringBuffer buffer;
        rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(buffer);
        writer.SetIndent(' ', 2);
        document.Accept(writer);
        benchmark::DoNotOptimize(buffer.GetString());
    }
}
BENCHMARK(BM_BareRapidJsonWrite)->Unit(benchmark::kMillisecond);

// The whole save: backup check, encoding and the atomic write with its fsyncs.
void BM_SaveUniverse(benchmark::State& state) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("orv-bench-" + std::to_string(std::random_device{}()));
    orv::ManualScheduler scheduler;
    auto storage = std::make_shared<orv::UniverseStorage>(folder, scheduler);
    auto universe = *orv::decodeUniverse(universeText());
    for (auto _ : state) {
        auto saved = storage->save(*universe);
        benchmark::DoNotOptimize(saved);
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveUniverse)->Unit(benchmark::kMillisecond);

void BM_ReadHeader(benchmark::State& state) {
    const std::string& text = universeText();
    for (auto _ : state) {
        auto header = orv::readUniverseHeader(text);
        benchmark::DoNotOptimize(header);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ReadHeader)->Unit(benchmark::kMillisecond);

// Listing a folder of four such universes: only ids and names are decoded.
void BM_ListUniverseHeaders(benchmark::State& state) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("orv-bench-" + std::to_string(std::random_device{}()));
    orv::ManualScheduler scheduler;
    orv::MemorySettings settings;
    auto storage = std::make_shared<orv::UniverseStorage>(folder, scheduler);
    auto universe = *orv::decodeUniverse(universeText());
    for (int i = 0; i < 4; ++i) {
        universe->setId(orv::Uuid::random());
        (void)storage->save(*universe);
    }
    orv::UniverseManager manager(storage, settings);
    for (auto _ : state) {
        auto headers = manager.listUniverseHeaders();
        benchmark::DoNotOptimize(headers);
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ListUniverseHeaders)->Unit(benchmark::kMillisecond);

}  // namespace
