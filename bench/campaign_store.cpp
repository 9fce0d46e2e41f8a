// The campaign store at its largest expected size: 10 campaigns, the largest with 50 players and
// 20,000 notes of 400 characters (ten in-game years of sessions), about 23 MB on disk. Each row
// stands beside its floor:
//   the main thread's part of a note edit (operation, notification, snapshot) ... encoding the list
//   encoding the list (into one text, and into the chunks a file write takes)
//                                                  RapidJSON's PrettyWriter writing the same document
//   writing the encoded bytes (writeFileAtomically) ... a bare write + fsync + rename
//   the start-up read of the files ............... simdjson loading and parsing the same file
//   the main thread's part of the start-up ........ that read

#include "core/campaign/Gamemastering.h"
#include "core/util/FileIO.h"
#include "core/util/JsonReader.h"
#include "core/util/JsonWriter.h"
#include "core/util/Log.h"
#include "core/util/ManualTaskRunner.h"
#include "core/util/Scheduler.h"
#include "core/util/StoreWriter.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>
#include <simdjson.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kCampaigns = 10;
constexpr int kPlayers = 50;
constexpr int kNotes = 20000;
constexpr int kOtherNotes = 1000;

// Quiet: the store's lines are not what is measured.
class NoLog final : public orv::Log {
public:
    void write(std::string_view) override {}
};
NoLog noLog;

orv::Campaign makeCampaign(int index, int players, int notes) {
    orv::Campaign campaign;
    campaign.name = "Spinward Marches Trade Run " + std::to_string(index);
    campaign.code = "SP" + std::to_string(index);
    campaign.description = "A merchant crew working the Regina subsector.";
    campaign.date = orv::UniverseDate{orv::Uuid::random(), 12, 1105, 5, 7};
    campaign.universeID = orv::Uuid::random();
    for (int i = 0; i < players; ++i)
        campaign.players.push_back({"Player " + std::to_string(i), orv::Uuid::random(), i, i + 1, -1, 14365});
    campaign.notes.reserve(static_cast<std::size_t>(notes));
    for (int i = 0; i < notes; ++i) {
        orv::CampaignNote note;
        note.campaignCode = campaign.code;
        note.number = i + 1;
        note.date = campaign.date.addingMinutes(i * 260);  // ten years of 20,000 sessions
        note.showOnCalendar = i % 7 == 0;
        note.title = "Session " + std::to_string(i / 10) + ": arrival at Regina highport";
        std::string content;
        while (content.size() < 400)
            content += "Bought 20 tons of common electronics at Cr 16,000 a ton; the broker asked for 2%. ";
        content.resize(400);
        note.content = std::move(content);
        campaign.notes.push_back(std::move(note));
    }
    campaign.feedbackHistory = {"Bought 20 tons", "Jumped to Regina", "Paid berthing"};
    return campaign;
}

std::vector<orv::Campaign> makeCampaigns() {
    std::vector<orv::Campaign> campaigns;
    campaigns.push_back(makeCampaign(0, kPlayers, kNotes));
    for (int i = 1; i < kCampaigns; ++i)
        campaigns.push_back(makeCampaign(i, 6, kOtherNotes));
    return campaigns;
}

const orv::SharedRecords<orv::Campaign>& campaigns() {
    static const orv::SharedRecords<orv::Campaign> list(makeCampaigns());
    return list;
}

const std::string& listText() {
    static const std::string text = [] {
        auto encoded = orv::encodeCampaignList(campaigns().slots(), {});
        if (!encoded)
            throw std::runtime_error(encoded.error());
        return *encoded;
    }();
    return text;
}

void bytes(benchmark::State& state) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(listText().size()));
    state.counters["MB"] = static_cast<double>(listText().size()) / 1e6;
}

// A folder of the benchmark's own, holding the list file.
const fs::path& folder() {
    static const fs::path path = [] {
        fs::path p = fs::temp_directory_path() / ("orv-bench-campaigns-" + std::to_string(::getpid()));
        fs::create_directories(p);
        if (!orv::writeFileAtomically(p / "OV_campaigns.json", listText()))
            throw std::runtime_error("cannot write the list");
        (void)orv::writeFileAtomically(p / "OV_selectedCampaignCode.txt", "SP0");
        std::atexit([] { fs::remove_all(folder()); });
        return p;
    }();
    return path;
}

void BM_NoteEditMainThread(benchmark::State& state) {
    orv::ManualScheduler scheduler;
    orv::ManualTaskRunner tasks(scheduler, noLog);  // the writer's jobs wait: only the main thread is timed
    auto writer = std::make_shared<orv::StoreWriter>(tasks, noLog);
    orv::Gamemastering store(orv::Uuid::random(), campaigns().toVector(), orv::AppPaths{{}, folder() / "edits"}, noLog,
                             {nullptr, writer});
    const orv::Uuid id = store.campaigns()[0].id;
    std::size_t told = 0;
    orv::ScopedConnection view = store.changed.connect([&](const orv::CampaignChange& change) {
        if (const orv::CampaignEdits* edits = change.editsOf(id))
            told += edits->notes.changed.size();
    });
    std::size_t i = 0;
    for (auto _ : state) {
        const std::size_t note = (i++ * 7919) % kNotes;
        store.edit(id, [&](orv::Campaign& c) { c.notes.mutableAt(note).title = "Edited " + std::to_string(i); });
    }
    benchmark::DoNotOptimize(told);
    tasks.shutdown();
}
BENCHMARK(BM_NoteEditMainThread)->Unit(benchmark::kMicrosecond);

void BM_EncodeList(benchmark::State& state) {
    for (auto _ : state) {
        auto text = orv::encodeCampaignList(campaigns().slots(), {});
        benchmark::DoNotOptimize(text);
    }
    bytes(state);
}
BENCHMARK(BM_EncodeList)->Unit(benchmark::kMillisecond);

// Chunks of a megabyte handed on and dropped, as the write of the file takes them.
class DroppedChunks final : public orv::JsonOutput {
public:
    orv::Status write(std::string_view chunk) override {
        size += chunk.size();
        return {};
    }
    std::size_t size = 0;
};

void BM_EncodeListIntoChunks(benchmark::State& state) {
    for (auto _ : state) {
        DroppedChunks chunks;
        orv::JsonWriter w(orv::JsonWriter::KeyOrder::AsWritten, chunks);
        orv::writeCampaignList(w, campaigns().slots(), {});
        if (!w.finish() || chunks.size != listText().size())
            state.SkipWithError("encode failed");
    }
    bytes(state);
}
BENCHMARK(BM_EncodeListIntoChunks)->Unit(benchmark::kMillisecond);

// RapidJSON's output stream of a megabyte, emptied when full.
struct DroppingStream {
    using Ch = char;
    std::vector<char> buffer = std::vector<char>(std::size_t{1} << 20);
    std::size_t used = 0;
    std::size_t size = 0;
    void Put(char c) {
        if (used == buffer.size()) {
            size += used;
            used = 0;
        }
        buffer[used++] = c;
    }
    void Flush() {}
};

void BM_BarePrettyWriterIntoChunks(benchmark::State& state) {
    rapidjson::Document document;
    document.Parse(listText().c_str());
    for (auto _ : state) {
        DroppingStream stream;
        rapidjson::PrettyWriter<DroppingStream> writer(stream);
        writer.SetIndent(' ', 2);
        document.Accept(writer);
        benchmark::DoNotOptimize(stream.size += stream.used);
    }
    bytes(state);
}
BENCHMARK(BM_BarePrettyWriterIntoChunks)->Unit(benchmark::kMillisecond);

void BM_BarePrettyWriterSameBytes(benchmark::State& state) {
    rapidjson::Document document;
    document.Parse(listText().c_str());
    for (auto _ : state) {
        rapidjson::StringBuffer buffer;
        rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(buffer);
        writer.SetIndent(' ', 2);
        document.Accept(writer);
        benchmark::DoNotOptimize(buffer.GetString());
    }
    bytes(state);
}
BENCHMARK(BM_BarePrettyWriterSameBytes)->Unit(benchmark::kMillisecond);

void BM_WriteEncodedBytes(benchmark::State& state) {
    const fs::path file = folder() / "written.json";
    for (auto _ : state) {
        if (!orv::writeFileAtomically(file, listText()))
            state.SkipWithError("write failed");
    }
    bytes(state);
}
BENCHMARK(BM_WriteEncodedBytes)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BareWriteFsyncRename(benchmark::State& state) {
    const fs::path file = folder() / "bare.json";
    const fs::path temporary = folder() / ".bare.json.tmp";
    const std::string& text = listText();
    for (auto _ : state) {
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        std::size_t done = 0;
        while (fd >= 0 && done < text.size()) {
            const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
            if (n <= 0)
                break;
            done += static_cast<std::size_t>(n);
        }
        if (fd < 0 || done != text.size() || ::fsync(fd) != 0 || ::close(fd) != 0 ||
            std::rename(temporary.c_str(), file.c_str()) != 0)
            state.SkipWithError("bare write failed");
    }
    bytes(state);
}
BENCHMARK(BM_BareWriteFsyncRename)->Unit(benchmark::kMillisecond)->UseRealTime();

// What the store's write does: the list encoded into the file as it is written, then the code file.
void BM_WriteCampaignFiles(benchmark::State& state) {
    const fs::path dir = folder() / "job";
    const orv::CampaignFilesSnapshot snapshot{campaigns().slots(), nullptr, "SP0", true};
    for (auto _ : state) {
        if (!orv::writeCampaignFiles(dir, snapshot, noLog))
            state.SkipWithError("write failed");
    }
    bytes(state);
}
BENCHMARK(BM_WriteCampaignFiles)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReadFiles(benchmark::State& state) {
    const fs::path& dir = folder();
    for (auto _ : state) {
        auto read = orv::readCampaignFiles(dir, std::chrono::system_clock::now(), noLog);
        if (!read.list || read.list->campaigns.size() != kCampaigns)
            state.SkipWithError("the list did not read");
        benchmark::DoNotOptimize(read);
        state.PauseTiming();  // letting go of what was read is no part of reading it
        read = {};
        state.ResumeTiming();
    }
    bytes(state);
}
BENCHMARK(BM_ReadFiles)->Unit(benchmark::kMillisecond)->UseRealTime();  // a long log is read on several threads

// The same list with note ids numbered by some tool (they differ in their last bytes alone): the
// check for repeated ids must not slow down for them.
const fs::path& numberedFolder() {
    static const fs::path path = [] {
        fs::path p = folder() / "numbered";
        fs::create_directories(p);
        std::vector<orv::Campaign> list = campaigns().toVector();
        std::uint32_t n = 0;
        for (orv::Campaign& campaign : list)
            for (std::size_t i = 0; i < campaign.notes.size(); ++i) {
                char text[40];
                std::snprintf(text, sizeof text, "00000004-0000-4000-8000-%012X", n++);
                campaign.notes.mutableAt(i).id = *orv::Uuid::parse(text);
            }
        const orv::SharedRecords<orv::Campaign> shared(std::move(list));
        auto encoded = orv::encodeCampaignList(shared.slots(), {});
        if (!encoded || !orv::writeFileAtomically(p / "OV_campaigns.json", *encoded))
            throw std::runtime_error("cannot write the numbered list");
        return p;
    }();
    return path;
}

void BM_ReadFilesNumberedNoteIds(benchmark::State& state) {
    const fs::path& dir = numberedFolder();
    for (auto _ : state) {
        auto read = orv::readCampaignFiles(dir, std::chrono::system_clock::now(), noLog);
        if (!read.list || read.list->campaigns.size() != kCampaigns)
            state.SkipWithError("the list did not read");
        benchmark::DoNotOptimize(read);
        state.PauseTiming();
        read = {};
        state.ResumeTiming();
    }
    bytes(state);
}
BENCHMARK(BM_ReadFilesNumberedNoteIds)->Unit(benchmark::kMillisecond)->UseRealTime();

// Our reader's load and parse alone, before any campaign is read.
void BM_JsonDocumentLoad(benchmark::State& state) {
    const fs::path file = folder() / "OV_campaigns.json";
    for (auto _ : state) {
        auto document = orv::JsonDocument::load(file);
        if (!document)
            state.SkipWithError("parse failed");
        benchmark::DoNotOptimize(document);
    }
    bytes(state);
}
BENCHMARK(BM_JsonDocumentLoad)->Unit(benchmark::kMillisecond);

// The parser kept from one parse to the next, as the reader's pool keeps it.
void BM_BareSimdjsonLoadAndParse(benchmark::State& state) {
    const std::string file = (folder() / "OV_campaigns.json").string();
    simdjson::dom::parser parser;
    for (auto _ : state) {
        simdjson::dom::element root;
        auto error = parser.load(file).get(root);
        if (error)
            state.SkipWithError("parse failed");
        benchmark::DoNotOptimize(root);
    }
    bytes(state);
}
BENCHMARK(BM_BareSimdjsonLoadAndParse)->Unit(benchmark::kMillisecond);

// The store made at start-up and the read handed over to it: what the main thread does while a
// worker reads (not timed).
void BM_StartUpMainThread(benchmark::State& state) {
    const fs::path& dir = folder();
    for (auto _ : state) {
        state.PauseTiming();
        auto scheduler = std::make_unique<orv::ManualScheduler>();
        auto tasks = std::make_unique<orv::ManualTaskRunner>(*scheduler, noLog);
        state.ResumeTiming();
        auto store = std::make_unique<orv::Gamemastering>(orv::Uuid::random(), std::vector<orv::Campaign>{},
                                                          orv::AppPaths{{}, dir}, noLog,
                                                          orv::GamemasteringThreads{tasks.get(), nullptr});
        state.PauseTiming();
        tasks->runNext();  // the worker's part
        state.ResumeTiming();
        scheduler->runPosted();
        state.PauseTiming();
        if (!store->loaded() || store->campaigns().size() != kCampaigns)
            state.SkipWithError("the store did not load");
        store.reset();
        tasks.reset();
        scheduler.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUpMainThread)->Unit(benchmark::kMicrosecond)->Iterations(30);  // the untimed read dominates

}  // namespace
