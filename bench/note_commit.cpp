// What Save in a note's editor costs the main thread in a campaign of 20,000 notes against one of
// 10: the draft written into the note through one store edit (its note diff passes over the
// notes it shares), the notification and the list's snapshot for the writer. The write itself
// runs on a worker and is not timed. Beside it the floor: the same change of one note's title
// made by a bare store edit.

#include "core/campaign/Gamemastering.h"
#include "core/campaign/sheets/NoteRowSession.h"
#include "core/util/Log.h"
#include "core/util/ManualTaskRunner.h"
#include "core/util/Scheduler.h"
#include "core/util/StoreWriter.h"
#include "support/LargeUniverse.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using namespace orv;

// A store whose list writes through a writer of its own, run untimed between rounds, with one
// campaign of `count` notes.
struct Log {
    bench::ScratchFolder folder{"orv-bench-notes"};
    ManualScheduler scheduler;
    CapturedLog log;
    ManualTaskRunner tasks{scheduler, log};
    std::shared_ptr<StoreWriter> writer = std::make_shared<StoreWriter>(tasks, log);
    Gamemastering store{Uuid::random(), {}, AppPaths{{}, folder.path / "data"}, log, {nullptr, writer}};
    Uuid campaignID;
    Uuid noteID;

    explicit Log(int count) {
        Campaign campaign;
        campaign.code = "LOGS";
        for (int i = 0; i < count; ++i) {
            CampaignNote note;
            note.number = i + 1;
            note.title = "Note " + std::to_string(i + 1);
            note.content = "Jumped to the next system; refuelled at the gas giant and sold the cargo.";
            campaign.notes.push_back(std::move(note));
        }
        campaignID = campaign.id;
        noteID = campaign.notes[campaign.notes.size() / 2].id;
        (void)store.insert(std::move(campaign));
        write();
    }
    ~Log() { tasks.shutdown(); }
    void write() {
        while (tasks.runNext()) {
        }
        scheduler.runPosted();
    }
};

void BM_StoreEditOfOneNote(benchmark::State& state) {
    Log log(static_cast<int>(state.range(0)));
    std::int64_t round = 0;
    for (auto _ : state) {
        const std::string title = "Edited " + std::to_string(++round);
        (void)log.store.edit(log.campaignID, [&](Campaign& c) {
            for (std::size_t i = 0; i < c.notes.size(); ++i)
                if (c.notes[i].id == log.noteID) {
                    c.notes.mutableAt(i).title = title;
                    return;
                }
        });
        state.PauseTiming();
        log.write();
        state.ResumeTiming();
    }
    state.counters["notes"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_StoreEditOfOneNote)->Arg(10)->Arg(20'000)->Unit(benchmark::kMicrosecond)->Iterations(200);

void BM_CommitNoteDraft(benchmark::State& state) {
    Log log(static_cast<int>(state.range(0)));
    SharedNoteIDs ids;
    NoteRowSession row({&log.store, nullptr, nullptr, &log.scheduler}, ids, log.campaignID, log.noteID, {});
    row.shown();
    std::int64_t round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        row.beginEditing();
        row.draft().title = "Edited " + std::to_string(++round);
        state.ResumeTiming();
        row.commitDraft();
        state.PauseTiming();
        log.write();
        state.ResumeTiming();
    }
    if (row.note()->title != "Edited " + std::to_string(round))
        state.SkipWithError("the draft did not reach the note");
    state.counters["notes"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_CommitNoteDraft)->Arg(10)->Arg(20'000)->Unit(benchmark::kMicrosecond)->Iterations(200);

}  // namespace
