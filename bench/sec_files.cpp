// Reading sector files into worlds (both published files, a generated 1,300-line tab file, and a
// generated 1,300-line classic column file with and without placeholders for unknown values) and
// writing a full sector of 1,280 systems as SEC text.

#include "core/sectors/ImportedWorld.h"
#include "core/sectors/SecImport.h"
#include "core/sectors/SecWriter.h"
#include "core/sectors/SectorWorlds.h"
#include "core/universe/VelmariUniverse.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

std::string readSectorFile(const std::string& name) {
    const std::filesystem::path path = std::filesystem::path(ORV_SHARED_DATA_DIR) / "sectors" / name;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("missing sector file: " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Deterministic rows in the web service's column order, as many as a large sector listing holds.
std::string generatedTabFile(int lines) {
    static const char* ports = "ABCDEX";
    static const char* digits = "0123456789A";
    static const char* remarks[] = {"Ag Ni",          "Hi In Cp", "Ba Fl Ni", "Ri Pa Ph (Aslan)7",
                                    "Lo Ni Va Huma4", ""};
    static const char* stars[] = {"G2 V", "M3 V M8 V", "K1 IV D", "F7 V BD M3 V", "A2 V F0 V M5 VI"};
    static const char* allegiances[] = {"ImDd", "Zh", "CsZh", "NaHu", "Va", "As"};
    std::uint64_t state = 0x9E3779B97F4A7C15ull;
    auto below = [&](std::uint64_t n) {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<std::size_t>((state >> 33) % n);
    };
    std::string text =
        "Sector\tSS\tHex\tName\tUWP\tBases\tRemarks\tZone\tPBG\tAllegiance\tStars\t{Ix}\t(Ex)\t[Cx]\t"
        "Nobility\tW\tRU\n";
    for (int i = 0; i < lines; ++i) {
        const int column = i % 32 + 1;
        const int row = i / 32 % 40 + 1;
        std::string uwp(1, ports[below(6)]);
        for (int d = 0; d < 6; ++d)
            uwp += digits[below(11)];
        uwp += "-";
        uwp += digits[below(11)];
        text += "Gen\tA\t" + std::string(column < 10 ? "0" : "") + std::to_string(column) +
                (row < 10 ? "0" : "") + std::to_string(row) + "\tWorld " + std::to_string(i) + "\t" + uwp +
                "\t" + (below(4) ? "" : "NS") + "\t" + remarks[below(6)] + "\t" + (below(8) ? "" : "A") +
                "\t" + std::to_string(100 + below(900)) + "\t" + allegiances[below(6)] + "\t" +
                stars[below(5)] + "\t{ 1 }\t(A46+2)\t[4726]\tBcC\t" + std::to_string(1 + below(15)) +
                "\t-280\n";
    }
    return text;
}

// A classic column file (legend, rule line, one system per line at the layout's columns). With
// `placeholders`, every fourth line writes its UWP or PBG as unknown, as published files do.
std::string generatedColumnFile(int lines, bool placeholders) {
    static const char* digits = "0123456789A";
    static const char* remarks[] = {"Ag Ni", "Hi In Cp", "Ba Fl Ni", "Ri Pa Ph", "Lo Ni Va", ""};
    static const char* stars[] = {"G2 V", "M3 V M8 V", "K1 IV M5 D", "F7 V BD M3 V", "G3II"};
    static const char* allegiances[] = {"Im", "Zh", "Va", "Na", "As", "--"};
    std::uint64_t state = 0x2545F4914F6CDD1Dull;
    auto below = [&](std::uint64_t n) {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<std::size_t>((state >> 33) % n);
    };
    const auto put = [](std::string& line, std::size_t column, const std::string& text) {
        if (line.size() < column)
            line.append(column - line.size(), ' ');
        line += text;
    };
    std::string text =
        "Generated Sector Data\n\nAllegiance:\n01 Im = Third Imperium\n02 Zh = Zhodani\n\n"
        "#PlanetName   Loc. UPP Code   B   Notes         Z  PBG Al LRX *\n"
        "#----------   ---- ---------  - --------------- -  --- -- --- ---\n";
    for (int i = 0; i < lines; ++i) {
        const int column = i % 32 + 1;
        const int row = i / 32 % 40 + 1;
        std::string uwp(1, "ABCDEX"[below(6)]);
        for (int d = 0; d < 6; ++d)
            uwp += digits[below(11)];
        uwp += "-";
        uwp += digits[below(11)];
        std::string pbg = std::to_string(100 + below(900));
        if (placeholders && i % 4 == 0) {
            static const char* unknownUWPs[] = {"??????\?-?", "XXXXXXX-X", "X?????\?-?"};
            static const char* unknownPBGs[] = {"?15", "XXX", "00A"};
            uwp = unknownUWPs[below(3)];
            pbg = unknownPBGs[below(3)];
        }
        std::string line = "World " + std::to_string(i % 1000);
        put(line, 14,
            std::string(column < 10 ? "0" : "") + std::to_string(column) + (row < 10 ? "0" : "") +
                std::to_string(row));
        put(line, 19, uwp);
        if (below(4) == 0)
            put(line, 30, "N");
        put(line, 32, remarks[below(6)]);
        put(line, 51, pbg);
        put(line, 55, allegiances[below(6)]);
        put(line, 58, stars[below(5)]);
        text += line + "\n";
    }
    return text;
}

void importText(benchmark::State& state, const std::string& text) {
    std::size_t worlds = 0;
    for (auto _ : state) {
        auto read = orv::TravellerMapImporter::parseSectorWorlds(text, -4, 1);
        worlds = read.size();
        benchmark::DoNotOptimize(read);
    }
    state.counters["worlds"] = static_cast<double>(worlds);
}

void BM_ImportClassicSecFile(benchmark::State& state) {
    importText(state, readSectorFile("Tsadra.sec"));
}
BENCHMARK(BM_ImportClassicSecFile)->Unit(benchmark::kMillisecond);

void BM_ImportTabFile(benchmark::State& state) {
    importText(state, readSectorFile("Deneb.tab"));
}
BENCHMARK(BM_ImportTabFile)->Unit(benchmark::kMillisecond);

void BM_ImportGeneratedTabFile1300(benchmark::State& state) {
    importText(state, generatedTabFile(1300));
}
BENCHMARK(BM_ImportGeneratedTabFile1300)->Unit(benchmark::kMillisecond);

// The screen's reading of a classic file: the pair to compare is the same 1,300 lines with and
// without placeholders for unknown values.
void readColumnFile(benchmark::State& state, bool placeholders) {
    const std::string text = generatedColumnFile(1300, placeholders);
    std::size_t worlds = 0;
    std::int64_t unknown = 0;
    for (auto _ : state) {
        auto read = orv::TravellerMapImporter::readSectorWorlds(text, -4, 1);
        worlds = read.worlds.size();
        unknown = read.withUnknownValues;
        benchmark::DoNotOptimize(read);
    }
    state.counters["worlds"] = static_cast<double>(worlds);
    state.counters["unknown"] = static_cast<double>(unknown);
}

void BM_ImportColumnFile1300(benchmark::State& state) {
    readColumnFile(state, false);
}
BENCHMARK(BM_ImportColumnFile1300)->Unit(benchmark::kMillisecond);

void BM_ImportColumnFile1300WithPlaceholders(benchmark::State& state) {
    readColumnFile(state, true);
}
BENCHMARK(BM_ImportColumnFile1300WithPlaceholders)->Unit(benchmark::kMillisecond);

void BM_ExportFullSector(benchmark::State& state) {
    // Every hex of a sector taken: the generated rows for 32 x 40 hexes.
    std::vector<orv::HexData> hexes;
    for (auto& world : orv::TravellerMapImporter::parseSectorWorlds(generatedTabFile(1280), 0, 0))
        hexes.push_back(std::move(world.hexData));
    const orv::SectorInfo sector{0, 0, "Generated", "Gen"};
    for (auto _ : state) {
        std::string text = orv::secExportText(hexes, sector, {});
        benchmark::DoNotOptimize(text);
    }
    state.counters["systems"] = static_cast<double>(hexes.size());
}
BENCHMARK(BM_ExportFullSector)->Unit(benchmark::kMillisecond);

// A sector of 1,280 worlds merged into a universe of Charted Space's size (46 full sectors,
// 58,880 hexes), each run replacing that sector's hexes: the cost of the merge at scale.
void BM_MergeSectorIntoLargeUniverse(benchmark::State& state) {
    const std::string sector = generatedTabFile(1280);
    auto universe = orv::VelmariUniverse::make();
    for (std::int64_t i = 0; i < 46; ++i) {
        auto edit = universe->beginEdit(orv::SaveMode::none);
        for (auto& world : orv::TravellerMapImporter::parseSectorWorlds(sector, i % 8, i / 8))
            universe->insert(std::move(world.hexData));
    }
    // Two readings of the file (new ids, new masses) in turn, so every run really replaces.
    const std::vector<orv::TravellerMapImporter::ImportedWorld> readings[] = {
        orv::TravellerMapImporter::parseSectorWorlds(sector, 3, 2),
        orv::TravellerMapImporter::parseSectorWorlds(sector, 3, 2)};
    const orv::SectorInfo record{3, 2, "Generated", ""};
    std::size_t turn = 0;
    for (auto _ : state) {
        auto counts = orv::mergeSecImport(*universe, readings[turn++ % 2], {}, record, true);
        benchmark::DoNotOptimize(counts);
    }
    state.counters["hexes"] = static_cast<double>(universe->data().size());
}
BENCHMARK(BM_MergeSectorIntoLargeUniverse)->Unit(benchmark::kMillisecond);

}  // namespace
