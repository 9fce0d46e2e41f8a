// A campaign's log in runs: every change seen through every way of reading it, against a plain
// vector; copies that share it and are left as they were; what two logs share at either end.

#include "core/campaign/CampaignNotes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace orv {
namespace {

// Taken from the class, so the sizes and indexes below stay on the edges of a run if its length
// changes.
constexpr std::size_t kRun = CampaignNotes::kRun;

// The number and the title both identify the note in a failure message. The id is left to the
// default, which differs from note to note, as the search by id further down needs.
CampaignNote numbered(std::int64_t number) {
    CampaignNote note;
    note.number = number;
    note.title = "Note " + std::to_string(number);
    return note;
}

// Numbers start at 1, so the note at index i has number i + 1. Several tests below pick out notes
// by that relation.
std::vector<CampaignNote> log(std::size_t count) {
    std::vector<CampaignNote> notes;
    for (std::size_t i = 0; i < count; ++i)
        notes.push_back(numbered(static_cast<std::int64_t>(i) + 1));
    return notes;
}

std::vector<std::int64_t> numbers(const std::vector<CampaignNote>& notes) {
    std::vector<std::int64_t> out;
    for (const CampaignNote& note : notes)
        out.push_back(note.number);
    return out;
}

// The notes read forwards, backwards, by index and by iterator arithmetic all agree with `expected`.
void expectReads(const CampaignNotes& notes, const std::vector<CampaignNote>& expected) {
    // The plain vector says what is right, and each way of reading the log is held against it,
    // since each finds its way across the run borders by its own path.
    const std::vector<std::int64_t> want = numbers(expected);
    // A wrong size ends this helper at once, because the indexes below would run past the end. It
    // ends only the helper; the calling test goes on.
    ASSERT_EQ(notes.size(), expected.size());
    EXPECT_EQ(notes.empty(), expected.empty());
    std::vector<std::int64_t> forwards;
    for (const CampaignNote& note : notes)
        forwards.push_back(note.number);
    EXPECT_EQ(forwards, want);
    std::vector<std::int64_t> backwards;
    // The iterator steps back before it is read, as end() refers to no note. For an empty log the
    // loop does not run.
    for (auto i = notes.end(); i != notes.begin();)
        backwards.push_back((--i)->number);
    EXPECT_EQ(backwards, std::vector<std::int64_t>(want.rbegin(), want.rend()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(notes[i].number, want[i]) << i;
        EXPECT_EQ((notes.begin() + static_cast<std::ptrdiff_t>(i))->number, want[i]) << i;
        // Reaches the same note from the other end: with 5 notes and i = 3 it is end() - 2.
        EXPECT_EQ((notes.end() - static_cast<std::ptrdiff_t>(expected.size() - i))->number, want[i]) << i;
    }
    if (!expected.empty()) {
        EXPECT_EQ(notes.front().number, want.front());
        EXPECT_EQ(notes.back().number, want.back());
    }
    EXPECT_EQ(notes.end() - notes.begin(), static_cast<std::ptrdiff_t>(expected.size()));
    // Compares the notes themselves, where the checks above look only at their numbers.
    EXPECT_TRUE(notes == expected);
}

// One row of the change table: a starting size and one edit, made to the log and to its model.
struct Change {
    const char* name;
    std::size_t size;
    // The same change made to the log and to the plain vector.
    std::function<void(CampaignNotes&, std::vector<CampaignNote>&)> apply;
};

TEST(CampaignNotes, EveryChangeReadsBackAndLeavesACopyTakenBeforeItAsItWas) {
    const auto at = [](std::vector<CampaignNote>& v, std::size_t i) { return v.begin() + static_cast<std::ptrdiff_t>(i); };
    // The sizes put each edit at a border. A push onto kRun - 1 notes fills the run and one onto
    // kRun notes has to open another, while 3 * kRun + 5 gives three full runs and a short last
    // one.
    const std::vector<Change> changes = {
        {"push onto nothing", 0, [](auto& n, auto& v) { v.push_back(numbered(900)); n.push_back(v.back()); }},
        {"push filling a run", kRun - 1, [](auto& n, auto& v) { v.push_back(numbered(900)); n.push_back(v.back()); }},
        {"push opening a run", kRun, [](auto& n, auto& v) { v.push_back(numbered(900)); n.push_back(v.back()); }},
        {"set the first of a run", 3 * kRun + 5,
         [](auto& n, auto& v) { v[kRun] = numbered(900); n.set(kRun, v[kRun]); }},
        {"set the last", 3 * kRun + 5,
         [](auto& n, auto& v) { v[3 * kRun + 4] = numbered(900); n.set(3 * kRun + 4, v[3 * kRun + 4]); }},
        {"change in place twice", 3 * kRun + 5,
         [](auto& n, auto& v) {
             // Both indexes lie in the second run, so the second change meets a run that the first
             // has already parted from the copy, and it must not lose the first.
             n.mutableAt(kRun + 1).number = 900;
             n.mutableAt(kRun + 2).number = 901;
             v[kRun + 1].number = 900;
             v[kRun + 2].number = 901;
         }},
        {"erase the first", 3 * kRun + 5, [&](auto& n, auto& v) { n.erase(n.begin()); v.erase(v.begin()); }},
        {"erase the last of a run", 3 * kRun + 5,
         [&](auto& n, auto& v) {
             // Index 2 * kRun - 1 is the last note of the second run, so the notes after it begin
             // with a new run.
             n.erase(n.begin() + static_cast<std::ptrdiff_t>(2 * kRun - 1));
             v.erase(at(v, 2 * kRun - 1));
         }},
        {"erase a run of one", kRun + 1,
         [&](auto& n, auto& v) { n.erase(n.begin() + static_cast<std::ptrdiff_t>(kRun)); v.erase(at(v, kRun)); }},
        {"erase the only note", 1, [&](auto& n, auto& v) { n.erase(n.begin()); v.erase(v.begin()); }},
        {"erase a whole run, then push and set across the gap", 3 * kRun + 5,
         [&](auto& n, auto& v) {
             const auto inSecondRun = [](const CampaignNote& x) {
                 // Numbers kRun + 1 to 2 * kRun are the notes at indexes kRun to 2 * kRun - 1,
                 // which is the second run exactly and nothing else.
                 return x.number > static_cast<std::int64_t>(kRun) && x.number <= static_cast<std::int64_t>(2 * kRun);
             };
             EXPECT_EQ(n.eraseIf(inSecondRun), kRun);
             std::erase_if(v, inSecondRun);
             v.push_back(numbered(900));
             n.push_back(v.back());
             // With the second run gone, index kRun is the note that was numbered 2 * kRun + 1, so
             // an index still counted with the old run would hit the wrong note.
             v[kRun] = numbered(901);
             n.set(kRun, v[kRun]);
         }},
        {"erase every third", 3 * kRun + 5,
         [](auto& n, auto& v) {
             const auto third = [](const CampaignNote& x) { return x.number % 3 == 0; };
             // std::erase_if on the vector returns its own count, so the number of notes removed
             // is checked together with their choice.
             EXPECT_EQ(n.eraseIf(third), std::erase_if(v, third));
         }},
        {"erase all", 2 * kRun,
         [](auto& n, auto& v) {
             EXPECT_EQ(n.eraseIf([](const CampaignNote&) { return true; }), 2 * kRun);
             v.clear();
         }},
        {"clear", 2 * kRun, [](auto& n, auto& v) { n.clear(); v.clear(); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        const std::vector<CampaignNote> before = log(change.size);
        CampaignNotes notes(before);
        // Taken before the change and still sharing its notes with the log, so an edit made in
        // shared storage would show here.
        const CampaignNotes copy = notes;
        std::vector<CampaignNote> expected = before;
        change.apply(notes, expected);
        expectReads(notes, expected);
        // The copy is read in full as well, since damage to it would not be visible in the changed
        // log.
        expectReads(copy, before);
        // And the changed log is no longer equal to the one it came from, unless nothing changed.
        EXPECT_EQ(notes == copy, expected == before);
        // Built afresh from its notes, it is equal though it shares nothing.
        EXPECT_TRUE(notes == CampaignNotes(notes.toVector()));
    }
}

TEST(CampaignNotes, AChangeCopiesOneRunAndTheRestIsSharedAtEitherEnd) {
    const std::size_t n = 5 * kRun + 3;
    const CampaignNotes original(log(n));
    CampaignNotes edited = original;
    EXPECT_TRUE(edited.sharesEverything(original));
    EXPECT_EQ(edited.sharedPrefix(original), n);

    // An index in the middle of a run, away from both borders, so that unchanged notes lie on
    // either side within the run that gets copied.
    const std::size_t i = 2 * kRun + 7;
    edited.mutableAt(i).title = "Changed";
    EXPECT_FALSE(edited.sharesEverything(original));
    // Sharing is counted in notes, not in runs: the copied run still refers to the old notes
    // before and after index i, so the prefix reaches right up to i and the suffix begins right
    // behind it.
    EXPECT_EQ(edited.sharedPrefix(original), i);
    EXPECT_EQ(edited.sharedSuffix(original, n), n - i - 1);
    EXPECT_EQ(edited.sharedSuffix(original, 10), 10u);  // no further than asked
    // Only the edited note has a slot of its own; the others, even in the same run, are the
    // original ones.
    for (std::size_t k = 0; k < n; ++k)
        EXPECT_EQ(edited.slot(k) == original.slot(k), k != i) << k;
    EXPECT_EQ(original[i].title, "Note " + std::to_string(i + 1));
    EXPECT_FALSE(edited == original);

    // The same value written back is equal again, though the note is a copy.
    edited.set(i, original[i]);
    // The write made a new note, so the slots differ, while equality goes by value and finds the
    // logs the same again.
    EXPECT_NE(edited.slot(i), original.slot(i));
    EXPECT_TRUE(edited == original);

    // Removing a note: the notes before it and after it are still shared, shifted by one.
    CampaignNotes shorter = original;
    shorter.erase(shorter.begin() + static_cast<std::ptrdiff_t>(i));
    EXPECT_EQ(shorter.sharedPrefix(original), i);
    // The i notes before the gap and the n - 1 - i after it add up to n - 1, the whole of the
    // shorter log, so no note is counted at both ends.
    EXPECT_EQ(shorter.sharedSuffix(original, n - 1 - i), n - 1 - i);
}

TEST(CampaignNotes, ANoteIsFoundFromWhereItWasLastSeen) {
    const CampaignNotes notes(log(3 * kRun));
    const Uuid id = notes[kRun + 4].id;
    // The second argument is a hint about where to begin. The right place, its neighbours, both
    // ends of the log and a far larger number must all lead to the same index.
    for (std::size_t near : {std::size_t{0}, kRun + 4, kRun + 3, kRun + 5, 3 * kRun - 1, std::size_t{100000}})
        EXPECT_EQ(notes.indexOf(id, near), kRun + 4) << near;
    // The note is found whether it lies before the hint or, as in the next check, far behind it.
    EXPECT_EQ(notes.indexOf(notes.front().id, 2 * kRun), 0u);
    EXPECT_EQ(notes.indexOf(notes.back().id, 0), 3 * kRun - 1);
    // An unknown id gives no index, and so does an empty log.
    EXPECT_EQ(notes.indexOf(Uuid::random(), kRun), std::nullopt);
    EXPECT_EQ(CampaignNotes().indexOf(id), std::nullopt);
}

TEST(CampaignNotes, TheHighestNumberFollowsEveryChange) {
    EXPECT_EQ(CampaignNotes().highestNumber(), std::nullopt);
    CampaignNotes notes(log(3 * kRun));
    EXPECT_EQ(notes.highestNumber(), static_cast<std::int64_t>(3 * kRun));
    const CampaignNotes copy = notes;  // its runs, and what was worked out of them, are shared
    // The highest number of one run now changes while the copy shares what was worked out before,
    // so the edited log must drop the old result without touching the copy's.
    notes.mutableAt(kRun).number = 9000;
    EXPECT_EQ(notes.highestNumber(), 9000);
    EXPECT_EQ(copy.highestNumber(), static_cast<std::int64_t>(3 * kRun));
    // Removing the highest note has to bring back the next one, 3 * kRun, which a maximum that
    // only ever grows would miss.
    notes.erase(notes.begin() + static_cast<std::ptrdiff_t>(kRun));
    EXPECT_EQ(notes.highestNumber(), static_cast<std::int64_t>(3 * kRun));
    notes.push_back(numbered(9001));
    EXPECT_EQ(notes.highestNumber(), 9001);
    // Overwrites the note just pushed, 9001, with a low number, so replacing has to lower the
    // highest number as erasing does.
    notes.set(notes.size() - 1, numbered(-4));
    EXPECT_EQ(notes.highestNumber(), static_cast<std::int64_t>(3 * kRun));
    // The log again has 3 * kRun notes here, one erased and one pushed. Only the numbers 1, 2 and
    // -4 are not above 2, so 3 * kRun - 3 go.
    EXPECT_EQ(notes.eraseIf([](const CampaignNote& n) { return n.number > 2; }), 3 * kRun - 3);
    EXPECT_EQ(notes.highestNumber(), 2);
    // With negative numbers alone the answer must come from the notes; a search that starts at 0
    // would return 0.
    EXPECT_EQ(CampaignNotes({numbered(-7), numbered(-3)}).highestNumber(), -3);
}

}  // namespace
}  // namespace orv
