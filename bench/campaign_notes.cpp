// The notes panel of one campaign of 20,000 notes: the visible list (every note, sorted) beside a
// stable sort of the same notes by keys made beforehand; a keystroke in the search field (the
// keys already made) beside a scan of those keys; Reorder's numbers beside a stable sort by
// (date, number).

#include "core/campaign/Campaign.h"
#include "core/campaign/screen/CampaignNoteActions.h"
#include "core/campaign/screen/CampaignNotesPanel.h"
#include "core/campaign/sheets/NoteRowSession.h"
#include "core/util/TextServices.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace orv;

constexpr std::size_t kNotes = 20'000;

const char* const kWords[] = {"arrival", "Regina", "cargo", "jump", "fuel", "broker", "Imperial", "scout",
                              "patrol", "starport", "refined", "passage", "Spinward", "mail", "crew", "drive"};

std::string words(std::mt19937& random, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        if (!text.empty())
            text += ' ';
        text += kWords[random() % std::size(kWords)];
    }
    return text;
}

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
            note.date.day = 1 + static_cast<std::int64_t>(random() % 365);
            note.date.hour = static_cast<std::int64_t>(random() % 24);
            note.title = words(random, 5);
            note.content = words(random, 50);
            if (i % 40 == 0)
                note.content += " misjump";
            made.notes.push_back(std::move(note));
        }
        return made;
    }();
    return c;
}

struct Key {
    std::int64_t year, day, hour, minute, number;
    std::size_t position;
};

std::vector<Key> precomputedKeys() {
    std::vector<Key> keys;
    for (std::size_t i = 0; i < campaign().notes.size(); ++i) {
        const CampaignNote& n = campaign().notes[i];
        keys.push_back({n.date.year, n.date.day, n.date.hour, n.date.minute, n.number, i});
    }
    return keys;
}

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
        std::vector<Key> sorted = keys;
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
    benchmark::DoNotOptimize(panel.visibleNotes(campaign()));
    bool longer = false;
    for (auto _ : state) {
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
            return std::tie(a.year, a.day, a.hour, a.minute, a.number) < std::tie(b.year, b.day, b.hour, b.minute, b.number);
        });
        benchmark::DoNotOptimize(sorted.data());
    }
}
BENCHMARK(BM_FloorStableSortByDateAndNumber)->Unit(benchmark::kMicrosecond);

}  // namespace
