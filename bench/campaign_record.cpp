// Reading and writing a campaign of 50 players and 20,000 notes, each beside the bare simdjson
// parse and the bare RapidJSON pretty write of the same bytes, so the ratio shows what the
// campaign's own reader and writer add.

#include "core/campaign/CampaignJson.h"
#include "core/util/JsonReader.h"
#include "core/util/JsonWriter.h"

#include <benchmark/benchmark.h>
#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>
#include <simdjson.h>

#include <cstdint>
#include <stdexcept>
#include <string>

namespace {

constexpr int kPlayers = 50;
constexpr int kNotes = 20000;

// The ids are random, so the text differs between processes; within one, campaign() and
// campaignText() hold on to a single result, and all rows work on the same data.
orv::Campaign makeCampaign() {
    orv::Campaign campaign;
    campaign.name = "Spinward Marches Trade Run";
    campaign.code = "SPIN";
    campaign.description = "A merchant crew working the Regina subsector.";
    campaign.date = orv::UniverseDate{orv::Uuid::random(), 12, 1105, 5, 7};
    campaign.universeID = orv::Uuid::random();
    for (int i = 0; i < kPlayers; ++i)
        campaign.players.push_back({"Player " + std::to_string(i), orv::Uuid::random(), i, i + 1, -1, 14365});
    campaign.notes.reserve(kNotes);
    for (int i = 0; i < kNotes; ++i) {
        orv::CampaignNote note;
        note.campaignCode = campaign.code;
        note.number = i + 1;
        // With 90 minutes between notes, the 20,000 span about 1,250 days.
        note.date = campaign.date.addingMinutes(i * 90);
        note.showOnCalendar = i % 7 == 0;
        note.title = "Session " + std::to_string(i / 10) + ": arrival at Regina highport";
        note.content =
            "Bought 20 tons of common electronics at Cr 16,000 a ton; the broker asked for 2%. "
            "Jumped out at 06:00, refuelled from the gas giant, paid berthing of Cr 500.";
        // 400 notes carry a link with 300 bytes of data. The byte repeated follows the index,
        // wrapping at 256 (note 300 gets 44), so the data includes zeros and values above 127 and
        // is not plain text.
        if (i % 50 == 0)
            note.fileLink = orv::NoteFileLink{"deck-plan-" + std::to_string(i) + ".pdf",
                                              std::string(300, static_cast<char>(i % 256))};
        campaign.notes.push_back(std::move(note));
    }
    campaign.feedbackHistory = {"Bought 20 tons", "Jumped to Regina", "Paid berthing"};
    campaign.lastFeedback = "Bought 20 tons";
    return campaign;
}

// Makes the text that the reading rows parse and is also what BM_WriteCampaign times. A failed
// write throws, so that no row goes on to measure an incomplete text.
std::string write(const orv::Campaign& campaign) {
    orv::JsonWriter w(orv::JsonWriter::KeyOrder::AsWritten);
    orv::writeJson(w, campaign, orv::CreatedForm::internetDateTime);
    auto text = w.finish();
    if (!text)
        throw std::runtime_error(text.error());
    return *text;
}

const orv::Campaign& campaign() {
    static const orv::Campaign c = makeCampaign();
    return c;
}

// The first call also builds the campaign. Timed functions fetch the reference before their loop
// to keep that cost out of it.
const std::string& campaignText() {
    static const std::string text = write(campaign());
    return text;
}

// Called after the loop, when the iteration count is final. Each row is credited with the size of
// the campaign's own text, so the rates per second compare directly.
void bytes(benchmark::State& state) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(campaignText().size()));
}

void BM_ReadCampaign(benchmark::State& state) {
    const std::string& text = campaignText();
    for (auto _ : state) {
        // Times the whole way from text to campaign: the parse and then readCampaign on the parsed
        // value.
        auto read = orv::decodeJson(text, [](const orv::JsonValue& v) { return orv::readCampaign(v); });
        if (!read)
            throw std::runtime_error(read.error());
        benchmark::DoNotOptimize(read);
        // Letting go of the campaign read is no part of reading it.
        state.PauseTiming();
        // Assigning a failure destroys the campaign held in `read` while the clock is stopped;
        // left to the end of the loop body, its 20,000 notes would be freed on the clock.
        read = orv::fail("");
        state.ResumeTiming();
    }
    bytes(state);
}
// Without real time, the rate would rest on the main thread's CPU time, which misses work done on
// other threads.
BENCHMARK(BM_ReadCampaign)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();  // the log is read on several threads

// The parser outlives the loop, so its buffers are allocated by the first parse and used again by
// later ones. No value of the tree is visited: this is the cost of parsing alone.
void BM_BareSimdjsonParse(benchmark::State& state) {
    const std::string& text = campaignText();
    simdjson::dom::parser parser;
    for (auto _ : state) {
        simdjson::dom::element root;
        auto error = parser.parse(text).get(root);
        benchmark::DoNotOptimize(error);
    }
    bytes(state);
}
BENCHMARK(BM_BareSimdjsonParse)->Unit(benchmark::kMillisecond);

// The same with a parser made for the one document, as a file read once at start-up has it.
void BM_BareSimdjsonParseFreshParser(benchmark::State& state) {
    const std::string& text = campaignText();
    for (auto _ : state) {
        // Made inside the loop, so that allocating and freeing the parser's buffers is timed on
        // each pass.
        simdjson::dom::parser parser;
        simdjson::dom::element root;
        auto error = parser.parse(text).get(root);
        benchmark::DoNotOptimize(error);
    }
    bytes(state);
}
BENCHMARK(BM_BareSimdjsonParseFreshParser)->Unit(benchmark::kMillisecond);

// Our own layer's parse alone (a fresh parser, the text copied into padded memory).
void BM_JsonDocumentParse(benchmark::State& state) {
    const std::string& text = campaignText();
    for (auto _ : state) {
        // Unlike in BM_ReadCampaign, the result is let go with the clock running, so the time
        // includes freeing the document.
        auto document = orv::JsonDocument::parse(text);
        benchmark::DoNotOptimize(document);
    }
    bytes(state);
}
BENCHMARK(BM_JsonDocumentParse)->Unit(benchmark::kMillisecond);

void BM_WriteCampaign(benchmark::State& state) {
    // Fetched first, so that building the campaign is not timed. If this row runs alone, the text
    // for the byte count is first made in bytes(), after the loop.
    const orv::Campaign& c = campaign();
    for (auto _ : state) {
        auto text = write(c);
        benchmark::DoNotOptimize(text);
    }
    bytes(state);
}
BENCHMARK(BM_WriteCampaign)->Unit(benchmark::kMillisecond);

void BM_BareRapidJsonWrite(benchmark::State& state) {
    rapidjson::Document document;
    // Parsed once, before the loop: the passes time only the walk over the finished tree and the
    // writing.
    document.Parse(campaignText().c_str());
    for (auto _ : state) {
        rapidjson::StringBuffer buffer;
        rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(buffer);
        // RapidJSON indents by four spaces unless told otherwise; another width would change the
        // number of bytes written and spoil the comparison.
        writer.SetIndent(' ', 2);
        document.Accept(writer);
        benchmark::DoNotOptimize(buffer.GetString());
    }
    bytes(state);
}
BENCHMARK(BM_BareRapidJsonWrite)->Unit(benchmark::kMillisecond);

}  // namespace
