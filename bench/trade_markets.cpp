// Opening and saving a universe of 5,000 generated markets (30 offers and 20 checks each),
// beside the bare simdjson parse and the bare RapidJSON pretty write of the same bytes: the
// open as the application reads a file (element by element), the markets read from one tree,
// the encoding into one string, and the writing in chunks as a save hands them to its file.

#include "core/universe/UniverseFile.h"
#include "core/util/JsonReader.h"
#include "core/util/JsonWriter.h"
#include "support/SyntheticUniverse.h"

#include <benchmark/benchmark.h>
#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>
#include <simdjson.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

constexpr int kMarkets = 5000;

orv::Uuid nextId(orv::bench::Lcg& r) {
    return *orv::Uuid::parse(orv::bench::uuid(r));
}

orv::GalacticCoordinates hexAt(int index) {
    return {index / 1280, 0, 1 + index % 32, 1 + (index / 32) % 40};
}

orv::TradeMarket market(orv::bench::Lcg& r, int index) {
    orv::TradeMarket m;
    m.id = nextId(r);
    m.coordinates = hexAt(index);
    m.generatedOn.id = nextId(r);
    m.generatedOn.year = 1105;
    m.generatedOn.day = 1 + r.below(365);
    m.inputs.negotiator = orv::TradeSkillSource::player(nextId(r));
    m.inputs.steward = orv::TradeSkillSource::outside({1, 0, -3, 2, 1, 8, 0, 2});
    m.inputs.shipDesignID = nextId(r);
    m.inputs.manualRolls.mail = 7;
    m.blackMarket = r.below(2) == 1;
    m.supplierAttemptsMonth = 13 * 1105 + r.below(13);
    for (int i = 0; i < 10; ++i) {
        const auto passage = orv::TradeTables::allPassageClasses()[static_cast<std::size_t>(i % 4)];
        m.passengerOffers.push_back({nextId(r), hexAt(index + 1 + r.below(40)), passage, 1 + r.below(6),
                                     *orv::TradeTables::passagePrice(1 + i % 6, passage)});
        m.freightLots.push_back({nextId(r), hexAt(index + 1 + r.below(40)),
                                 orv::allFreightLotSizes()[static_cast<std::size_t>(i % 3)], 1 + r.below(60),
                                 *orv::TradeTables::freightRate(1 + i % 6)});
        m.cargoOffers.push_back(
            {nextId(r), 11 + 10 * (i % 5) + r.below(6), 1 + r.below(60), 1000 + 500 * r.below(300), i >= 8});
    }
    m.mailContainers = r.below(7);
    for (int i = 0; i < 20; ++i) {
        orv::TradeCheck check;
        check.id = nextId(r);
        check.step = orv::allTradeCheckSteps()[static_cast<std::size_t>(i % 13)];
        check.source = i % 5 == 0 ? orv::TradeCheck::Source::entered : orv::TradeCheck::Source::rolled;
        check.diceCount = i % 13 >= 10 ? 3 : 2;
        check.dice = 2 + r.below(11);
        check.modifier = r.below(9) - 4;
        if (i % 2 == 0)
            check.target = 8;
        check.label = "Captain Alhaza Vorne";
        m.checks.push_back(std::move(check));
    }
    return m;
}

// The universe as our own writer puts it on disk.
const std::string& universeText() {
    static const std::string text = [] {
        orv::bench::Lcg r;
        auto universe = orv::VelmariUniverse::make();
        std::vector<orv::TradeMarket> markets;
        for (int i = 0; i < kMarkets; ++i)
            markets.push_back(market(r, i));
        universe->setTradeMarkets(orv::TradeMarketList(std::move(markets)));
        auto encoded = orv::encodeUniverse(*universe);
        if (!encoded)
            throw std::runtime_error(encoded.error());
        return *encoded;
    }();
    return text;
}

void BM_OpenUniverseOfMarkets(benchmark::State& state) {
    const std::string& text = universeText();
    for (auto _ : state) {
        auto decoded = orv::decodeUniverse(text);
        if (!decoded || (*decoded)->tradeMarkets().markets().size() != kMarkets)
            state.SkipWithError("the markets did not read");
        benchmark::DoNotOptimize(decoded);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_OpenUniverseOfMarkets)->Unit(benchmark::kMillisecond);

// The markets alone: the same bytes parsed by a parser kept from run to run, as the bare parse
// below keeps its own, and the "tradeMarkets" value read into records.
void BM_ReadMarkets(benchmark::State& state) {
    const std::string& text = universeText();
    std::string padded = text + std::string(orv::kJsonPadding, ' ');
    orv::JsonDocument document = orv::JsonDocument::reusable();
    for (auto _ : state) {
        if (!document.reparse(std::string_view(padded.data(), text.size())))
            state.SkipWithError("the text does not parse");
        auto markets = orv::readTradeMarketList(document.root().asObject().require("tradeMarkets"));
        if (markets.markets().size() != kMarkets)
            state.SkipWithError("the markets did not read");
        benchmark::DoNotOptimize(markets);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ReadMarkets)->Unit(benchmark::kMillisecond);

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

void BM_EncodeUniverseOfMarkets(benchmark::State& state) {
    auto universe = *orv::decodeUniverse(universeText());
    for (auto _ : state) {
        auto bytes = orv::encodeUniverse(*universe);
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_EncodeUniverseOfMarkets)->Unit(benchmark::kMillisecond);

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

// As a save writes: in chunks handed to the file as they are made (here counted and dropped),
// so no buffer of the whole file grows.
class CountingOutput final : public orv::JsonOutput {
public:
    orv::Status write(std::string_view chunk) override {
        bytes += chunk.size();
        return {};
    }
    std::size_t bytes = 0;
};

void BM_WriteUniverseOfMarketsInChunks(benchmark::State& state) {
    auto universe = *orv::decodeUniverse(universeText());
    for (auto _ : state) {
        CountingOutput output;
        orv::JsonWriter w(orv::JsonWriter::KeyOrder::Sorted, output);
        orv::writeJson(w, *universe);
        if (!w.finish() || output.bytes != universeText().size())
            state.SkipWithError("the universe did not write");
    }
}
BENCHMARK(BM_WriteUniverseOfMarketsInChunks)->Unit(benchmark::kMillisecond);

// RapidJSON's pretty writer into a buffer of a megabyte, handed on and reused as it fills.
struct ChunkStream {
    using Ch = char;
    std::string buffer = std::string(std::size_t{1} << 20, '\0');
    std::size_t used = 0;
    std::size_t bytes = 0;
    void Put(char c) {
        if (used == buffer.size()) {
            bytes += used;
            benchmark::DoNotOptimize(buffer.data());
            used = 0;
        }
        buffer[used++] = c;
    }
    void Flush() {}
};

void BM_BareRapidJsonWriteInChunks(benchmark::State& state) {
    rapidjson::Document document;
    document.Parse(universeText().c_str());
    for (auto _ : state) {
        ChunkStream stream;
        rapidjson::PrettyWriter<ChunkStream> writer(stream);
        writer.SetIndent(' ', 2);
        document.Accept(writer);
        benchmark::DoNotOptimize(stream.bytes + stream.used);
    }
}
BENCHMARK(BM_BareRapidJsonWriteInChunks)->Unit(benchmark::kMillisecond);

}  // namespace
