// The notes panel of one campaign of 20,000 notes: the visible list (every note, sorted) beside a
// stable sort of the same notes by keys made beforehand; a keystroke in the search field (the
// keys already made) beside a scan of those keys; Reorder's numbers beside a stable sort by
// (date, number). Then the switch to that campaign within the heavy list (50 campaigns of 2,000
// notes and 6 players, and the one of 20,000), its visible notes computed, beside the same
// switch in a list of 2 (the target: 1.2×); the writer's jobs wait, only the main thread is timed.

#include "core/campaign/Campaign.h"
#include "core/campaign/Gamemastering.h"
#include "core/campaign/screen/CampaignScreenSession.h"
#include "core/universe/UniverseManager.h"
#include "core/util/Log.h"
#include "core/util/ManualTaskRunner.h"
#include "core/util/Scheduler.h"
#include "core/util/Settings.h"
#include "core/util/StoreWriter.h"
#include "core/campaign/screen/CampaignNoteActions.h"
#include "core/campaign/screen/CampaignNotesPanel.h"
#include "core/campaign/sheets/NoteRowSession.h"
#include "core/util/TextServices.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <unistd.h>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace orv;

// Serves both as the number of notes and as the range their numbers are drawn from, so that
// roughly as many numbers exist as notes and repeats are certain in practice.
constexpr std::size_t kNotes = 20'000;

// None of these words contains "misjum" or "misjump" ("jump" alone does not match either), so the
// search benchmarks hit just the notes that campaign() marks on purpose. Keep it so when adding
// words.
const char* const kWords[] = {"arrival", "Regina", "cargo", "jump", "fuel", "broker", "Imperial", "scout",
                              "patrol", "starport", "refined", "passage", "Spinward", "mail", "crew", "drive"};

// Joins `count` words with single spaces; a count of 0 gives an empty string. The generator comes
// by reference, so that each call carries on its sequence instead of repeating the same text.
std::string words(std::mt19937& random, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        if (!text.empty())
            text += ' ';
        text += kWords[random() % std::size(kWords)];
    }
    return text;
}

// Built once, on the first call, and shared read-only by the benchmarks. The fixed seed gives the
// same dates, numbers and words on each run, so timings stay comparable. The locale is set here
// too, before the first note is made.
const Campaign& campaign() {
    static const Campaign c = [] {
        TextServices::setLocale("en_US");
        std::mt19937 random(7);
        Campaign made;
        made.code = "LOG";
        for (std::size_t i = 0; i < kNotes; ++i) {
            CampaignNote note;
            note.number = static_cast<std::int64_t>(random() % kNotes) + 1;  // gaps and duplicates
            note.date.year = 1105 + static_cast<std::int64_t>(random() % 4);
            // Days run from 1 to 365: a draw of 364 gives 365. The minute is never set, so notes
            // that share year, day and hour tie on the date and the number has to decide.
            note.date.day = 1 + static_cast<std::int64_t>(random() % 365);
            note.date.hour = static_cast<std::int64_t>(random() % 24);
            note.title = words(random, 5);
            note.content = words(random, 50);
            // Marks notes 0, 40, 80 and so on: 500 of the 20,000, which are the search's matches.
            if (i % 40 == 0)
                note.content += " misjump";
            made.notes.push_back(std::move(note));
        }
        return made;
    }();
    return c;
}

// What the floor benchmarks sort in place of whole notes: plain integers, so no string is moved or
// compared. `position` is the note's index in the campaign, by which a sorted list leads back to
// its notes; no comparator looks at it.
struct Key {
    std::int64_t year, day, hour, minute, number;
    std::size_t position;
};

// The keys come in the notes' own order, so before a sort each key's `position` equals its index.
// Callers make them ahead of the timed loop, so that the floors leave this work out.
std::vector<Key> precomputedKeys() {
    std::vector<Key> keys;
    for (std::size_t i = 0; i < campaign().notes.size(); ++i) {
        const CampaignNote& n = campaign().notes[i];
        keys.push_back({n.date.year, n.date.day, n.date.hour, n.date.minute, n.number, i});
    }
    return keys;
}

// Sets no sort order, so it measures the order a new panel starts with. The panel lives across
// iterations: whatever it keeps from one call to the next helps the later ones.
void BM_VisibleNotesByNumber(benchmark::State& state) {
    SharedNoteIDs ids;
    CampaignNotesPanel panel(ids);
    for (auto _ : state)
        benchmark::DoNotOptimize(panel.visibleNotes(campaign()));
}
BENCHMARK(BM_VisibleNotesByNumber)->Unit(benchmark::kMicrosecond);

void BM_VisibleNotesByDate(benchmark::State& state) {
    SharedNoteIDs ids;
    CampaignNotesPanel panel(ids);
    panel.setSortOrder(NoteSortOrder::byDate);
    for (auto _ : state)
        benchmark::DoNotOptimize(panel.visibleNotes(campaign()));
}
BENCHMARK(BM_VisibleNotesByDate)->Unit(benchmark::kMicrosecond);

// The floor: the same notes' keys, made beforehand, copied and sorted stably.
void BM_FloorStableSortByPrecomputedNumber(benchmark::State& state) {
    const std::vector<Key> keys = precomputedKeys();
    for (auto _ : state) {
        // A fresh copy on every pass, since a second sort of the same vector would meet data
        // already in order. The copy is part of the time measured.
        std::vector<Key> sorted = keys;
        // The operands are swapped to put the highest number first. Equal numbers keep the notes'
        // order: numbers 3, 7, 3 at positions 0, 1, 2 come out as positions 1, 0, 2.
        std::stable_sort(sorted.begin(), sorted.end(), [](const Key& a, const Key& b) { return b.number < a.number; });
        benchmark::DoNotOptimize(sorted.data());
    }
}
BENCHMARK(BM_FloorStableSortByPrecomputedNumber)->Unit(benchmark::kMicrosecond);

void BM_FloorStableSortByPrecomputedDate(benchmark::State& state) {
    const std::vector<Key> keys = precomputedKeys();
    for (auto _ : state) {
        std::vector<Key> sorted = keys;
        std::stable_sort(sorted.begin(), sorted.end(), [](const Key& a, const Key& b) {
            // Latest first, again by swapped operands: the fields are compared from the left, so
            // day 1 of 1106 comes ahead of day 365 of 1105, and the number decides only between
            // equal dates.
            return std::tie(b.year, b.day, b.hour, b.minute, b.number) < std::tie(a.year, a.day, a.hour, a.minute, a.number);
        });
        benchmark::DoNotOptimize(sorted.data());
    }
}
BENCHMARK(BM_FloorStableSortByPrecomputedDate)->Unit(benchmark::kMicrosecond);

// A keystroke: the search text grows by one letter; the keys were made at the first search.
void BM_SearchKeystroke(benchmark::State& state) {
    SharedNoteIDs ids;
    CampaignNotesPanel panel(ids);
    panel.setSearchText("misjum");
    // An untimed first search, so that the loop does not pay for making the keys.
    benchmark::DoNotOptimize(panel.visibleNotes(campaign()));
    bool longer = false;
    for (auto _ : state) {
        // The first pass repeats "misjum" from the search above; from then on the text changes on
        // each pass, by turns one letter longer and one shorter. Both texts match the same notes.
        panel.setSearchText(longer ? "misjump" : "misjum");
        longer = !longer;
        benchmark::DoNotOptimize(panel.visibleNotes(campaign()));
    }
}
BENCHMARK(BM_SearchKeystroke)->Unit(benchmark::kMicrosecond);

// The floor: the folded texts scanned for the folded query.
void BM_FloorScanPrecomputedKeys(benchmark::State& state) {
    std::vector<std::pair<std::string, std::string>> keys;
    for (const CampaignNote& n : campaign().notes)
        keys.emplace_back(TextServices::searchKey(n.title), TextServices::searchKey(n.content));
    const std::string query = TextServices::searchKey("misjump");
    for (auto _ : state) {
        std::size_t found = 0;
        for (const auto& [title, content] : keys)
            found += title.find(query) != std::string::npos || content.find(query) != std::string::npos;
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_FloorScanPrecomputedKeys)->Unit(benchmark::kMicrosecond);

// The campaign is passed as const, so the new numbers are not stored in it and each pass starts
// from the same gaps and duplicates.
void BM_ReorderNumbers(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(renumberedNoteNumbers(campaign()));
}
BENCHMARK(BM_ReorderNumbers)->Unit(benchmark::kMicrosecond);

void BM_FloorStableSortByDateAndNumber(benchmark::State& state) {
    const std::vector<Key> keys = precomputedKeys();
    for (auto _ : state) {
        std::vector<Key> sorted = keys;
        std::stable_sort(sorted.begin(), sorted.end(), [](const Key& a, const Key& b) {
            // Ascending here, unlike the two display orders above: the earliest note comes first,
            // and among notes of the same date the lower number.
            return std::tie(a.year, a.day, a.hour, a.minute, a.number) < std::tie(b.year, b.day, b.hour, b.minute, b.number);
        });
        benchmark::DoNotOptimize(sorted.data());
    }
}
BENCHMARK(BM_FloorStableSortByDateAndNumber)->Unit(benchmark::kMicrosecond);

class NoLog final : public Log {
public:
    void write(std::string_view) override {}
};

// A campaign of ordinary size whose notes are already numbered from 1 in date order. At 260
// minutes apart, the last of the 2,000 falls 519,740 minutes, about 361 days, after the first. The
// code, "TR" and the index, is what the switch selects by.
Campaign lightCampaign(int index) {
    Campaign c;
    c.name = "Trade Run " + std::to_string(index);
    c.code = "TR" + std::to_string(index);
    c.date = UniverseDate{Uuid::random(), 120, 1105, 5, 7};
    for (int i = 0; i < 6; ++i)
        c.players.push_back({"Player " + std::to_string(i), Uuid::random(), 14369, 14369, -1, 14369});
    for (int i = 0; i < 2000; ++i) {
        CampaignNote note;
        note.number = i + 1;
        note.date = c.date.addingMinutes(i * 260);
        note.title = "Session " + std::to_string(i / 10) + ": arrival at Regina highport";
        note.content = std::string(300, 'x');
        c.notes.push_back(std::move(note));
    }
    return c;
}

// The argument counts the light campaigns; the long one is added last, so 50 makes a list of 51
// and 1 a list of 2. The locals are destroyed in reverse order, so the session goes before the
// store and manager it was built on.
void BM_SwitchToTheLongLog(benchmark::State& state) {
    const int light = static_cast<int>(state.range(0));
    static NoLog noLog;
    ManualScheduler scheduler;
    ManualTaskRunner tasks(scheduler, noLog);
    MemorySettings settings;
    // The process id and the argument keep the folders of parallel runs and of the two sizes
    // apart.
    const auto here = std::filesystem::temp_directory_path() /
                      ("orv-bench-campaign-notes-" + std::to_string(::getpid()) + "-" + std::to_string(light));
    UniverseManager manager(AppPaths{here / "docs", here / "data"}, settings, scheduler, noLog);
    auto writer = std::make_shared<StoreWriter>(tasks, noLog);
    std::vector<Campaign> list;
    for (int i = 0; i < light; ++i)
        list.push_back(lightCampaign(i));
    Campaign heavy = campaign();
    // The copy gets an id of its own, but keeps the code "LOG" that the loop selects by.
    heavy.id = Uuid::random();
    list.push_back(std::move(heavy));
    Gamemastering store(Uuid::random(), std::move(list), AppPaths{here / "docs", here / "data"}, noLog, {nullptr, writer});
    CampaignScreenSession session(manager, store, nullptr, settings);
    session.appear();
    SharedNoteIDs ids;
    CampaignNotesPanel panel(ids);
    // An existing light campaign from the middle of the list: TR25 of 50, TR0 of 1. The argument
    // must be at least 1.
    const std::string other = "TR" + std::to_string(light / 2);
    bool toHeavy = false;
    for (auto _ : state) {
        // Switches alternate, the first going to the long log, so the time reported is the mean of
        // switching to it and switching away from it. The panel's reset and its new list count as
        // part of each switch.
        toHeavy = !toHeavy;
        session.selectCampaign(toHeavy ? "LOG" : other);
        panel.reset();
        if (const Campaign* shown = store.selectedCampaign())
            benchmark::DoNotOptimize(panel.visibleNotes(*shown));
    }
    // The runner is shut down while the folder still exists; only then is the folder removed.
    tasks.shutdown();
    std::filesystem::remove_all(here);
}
BENCHMARK(BM_SwitchToTheLongLog)->Arg(50)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
