/*
 * Keeps a log as a tree of shared pointers, directory to runs to notes, and changes it by copying
 * just the shared nodes on the way down. A write finds its run with locate(), then takes ownership
 * from the top: ownRun() calls ownDirectory() first, and ownNote() follows where a note is edited
 * in place. A removal ends in runResized(), which brings the running totals in `ends` back in
 * step. Comparisons use the same sharing: equal pointers let whole runs, then single notes, be
 * skipped without reading them.
 */
#include "core/campaign/CampaignNotes.h"

namespace orv {
namespace {

// No one else holds `slot`. A holder on another thread lets go with a release (the count's
// decrement); the writes that follow must come after its last reads. Copying the slot is an
// acquiring increment of the same count, which orders them in a form ThreadSanitizer checks too.
template <class T>
bool onlyHolder(const std::shared_ptr<T>& slot) {
    if (slot.use_count() != 1)
        return false;
    // The copy lifts the count to two and is dropped on return, so the caller is the sole holder
    // again when it writes.
    const std::shared_ptr<T> acquire = slot;
    return true;
}

}  // namespace

// Tries the current run first and searches only when `index` lies outside it. With ends {128, 256,
// 300}, index 130 gives run 1, offset 2; index 128 also gives run 1, because upper_bound looks for
// an end strictly greater.
void CampaignNotes::const_iterator::moveTo(std::size_t index) {
    index_ = index;
    if (!dir_)
        return;
    const std::size_t size = dir_->ends.back();
    // The end stays in the last run with the offset one past its last note, the same state
    // operator++ leaves, so operator-- can step back from it.
    if (index >= size) {
        run_ = dir_->runs.size() - 1;
        offset_ = runSize();
        return;
    }
    if (index < runStart() || index >= dir_->ends[run_])
        run_ = static_cast<std::size_t>(std::upper_bound(dir_->ends.begin(), dir_->ends.end(), index) -
                                        dir_->ends.begin());
    offset_ = index - runStart();
}

CampaignNotes::CampaignNotes(std::vector<CampaignNote> notes) {
    std::vector<Slot> slots;
    slots.reserve(notes.size());
    for (CampaignNote& note : notes)
        slots.push_back(std::make_shared<CampaignNote>(std::move(note)));
    *this = fromSlots(std::move(slots));
}

CampaignNotes CampaignNotes::adopt(std::vector<Slot> slots) { return fromSlots(std::move(slots)); }

// Cuts the slots into full runs with the remainder in the last: 300 slots give runs of 128, 128
// and 44 and ends {128, 256, 300}. No slots leave the directory null, because size() reads
// ends.back() of any directory there is.
CampaignNotes CampaignNotes::fromSlots(std::vector<Slot> slots) {
    CampaignNotes notes;
    if (slots.empty())
        return notes;
    auto dir = std::make_shared<Directory>();
    dir->runs.reserve((slots.size() + kRun - 1) / kRun);
    dir->ends.reserve(dir->runs.capacity());
    for (std::size_t begin = 0; begin < slots.size(); begin += kRun) {
        const std::size_t end = std::min(slots.size(), begin + kRun);
        auto run = std::make_shared<Run>();
        run->slots.reserve(end - begin);
        for (std::size_t i = begin; i < end; ++i)
            run->slots.push_back(std::move(slots[i]));
        dir->runs.push_back(std::move(run));
        dir->ends.push_back(end);
    }
    notes.dir_ = std::move(dir);
    return notes;
}

// Needs i < size(). After an erase has left ends {127, 255}, position 127 is first guessed in run
// 0, fails the check against ends[0], and the search then gives run 1, offset 0.
std::pair<std::size_t, std::size_t> CampaignNotes::locate(std::size_t i) const {
    const auto& ends = dir_->ends;
    // Runs are made full, so unless notes were removed before it, `i` lies in run i / kRun.
    std::size_t r = i / kRun;
    if (r >= ends.size() || i >= ends[r] || (r > 0 && i < ends[r - 1]))
        r = static_cast<std::size_t>(std::upper_bound(ends.begin(), ends.end(), i) - ends.begin());
    return {r, i - (r == 0 ? 0 : ends[r - 1])};
}

const CampaignNotes::Slot& CampaignNotes::slot(std::size_t i) const {
    const auto [r, offset] = locate(i);
    return dir_->runs[r]->slots[offset];
}

std::optional<std::size_t> CampaignNotes::indexOf(const Uuid& id, std::size_t near) const {
    const std::size_t n = size();
    if (n == 0)
        return std::nullopt;
    // Outwards from `near`, one step each way in turn.
    const_iterator up(dir_.get(), std::min(near, n - 1));
    const_iterator down = up;
    for (;;) {
        const bool upward = up.index() < n;
        if (upward) {
            if (up->id == id)
                return up.index();
            ++up;
        }
        const bool downward = down.index() > 0;
        if (downward) {
            --down;
            if (down->id == id)
                return down.index();
        }
        if (!upward && !downward)
            return std::nullopt;
    }
}

std::size_t CampaignNotes::sharedPrefix(const CampaignNotes& other) const {
    const std::size_t shorter = std::min(size(), other.size());
    if (dir_ == other.dir_ || shorter == 0)
        return shorter;
    std::size_t p = 0;
    std::size_t ra = 0;
    std::size_t rb = 0;
    const Directory& a = *dir_;
    const Directory& b = *other.dir_;
    // While both runs start at p, a shared run is passed over whole.
    while (p < shorter && ra < a.runs.size() && rb < b.runs.size() && a.runs[ra] == b.runs[rb]) {
        p = a.ends[ra];
        ++ra;
        ++rb;
    }
    // A run copied for one changed note still holds the other notes' slots, so the match can go on
    // inside it. If note 130 was replaced in a copy, run 0 is passed whole and slots 128 and 129
    // still match, giving 130.
    const_iterator i(dir_.get(), p);
    const_iterator j(other.dir_.get(), p);
    while (p < shorter && i.slot() == j.slot()) {
        ++p;
        ++i;
        ++j;
    }
    return p;
}

std::size_t CampaignNotes::sharedSuffix(const CampaignNotes& other, std::size_t limit) const {
    limit = std::min({limit, size(), other.size()});
    if (limit == 0)
        return 0;
    if (dir_ == other.dir_)
        return limit;
    const Directory& a = *dir_;
    const Directory& b = *other.dir_;
    std::size_t s = 0;
    std::size_t ra = a.runs.size();
    std::size_t rb = b.runs.size();
    // While both runs end s notes before the end, a shared run is passed over whole.
    while (ra > 0 && rb > 0 && a.runs[ra - 1] == b.runs[rb - 1] && s + a.runs[ra - 1]->slots.size() <= limit) {
        s += a.runs[ra - 1]->slots.size();
        --ra;
        --rb;
    }
    if (s == limit)
        return s;
    const_iterator i(dir_.get(), size() - s);
    const_iterator j(other.dir_.get(), other.size() - s);
    while (s < limit) {
        --i;
        --j;
        if (i.slot() != j.slot())
            break;
        ++s;
    }
    return s;
}

bool operator==(const CampaignNotes& a, const CampaignNotes& b) {
    if (a.size() != b.size())
        return false;
    const std::size_t prefix = a.sharedPrefix(b);
    // Limiting the suffix to what the prefix left keeps the two from overlapping. In a 300-note
    // log with only note 130 replaced, the prefix is 130 and the suffix 169, so one note is
    // compared by value.
    const std::size_t suffix = a.sharedSuffix(b, a.size() - prefix);
    const std::size_t end = a.size() - suffix;
    auto i = a.begin() + static_cast<std::ptrdiff_t>(prefix);
    auto j = b.begin() + static_cast<std::ptrdiff_t>(prefix);
    for (; i.index() < end; ++i, ++j)
        if (i.slot() != j.slot() && !(*i == *j))
            return false;
    return true;
}

// Copying the directory copies its run pointers, which makes every run shared. A directory made
// new here is empty, so the caller must add a run before size() is asked.
CampaignNotes::Directory& CampaignNotes::ownDirectory() {
    if (!dir_ || !onlyHolder(dir_))
        dir_ = dir_ ? std::make_shared<Directory>(*dir_) : std::make_shared<Directory>();
    // Every directory is made here as a Directory, not as a const one.
    return const_cast<Directory&>(*dir_);
}

CampaignNotes::Run& CampaignNotes::ownRun(std::size_t r) {
    // The directory must come first: until it is copied, a run shared through it can show a count
    // of one and would be changed under the other log. The same holds for a run and its notes.
    Directory& dir = ownDirectory();
    if (!onlyHolder(dir.runs[r]))
        dir.runs[r] = std::make_shared<Run>(*dir.runs[r]);
    Run& run = const_cast<Run&>(*dir.runs[r]);
    run.highest.reset();  // the caller is about to change it
    return run;
}

std::optional<std::int64_t> CampaignNotes::highestNumber() const {
    if (!dir_)
        return std::nullopt;
    std::optional<std::int64_t> highest;
    for (const RunSlot& run : dir_->runs) {
        // Only the main thread asks, and a worker never reads the cache, so it may be filled in a
        // run a snapshot shares.
        if (!run->highest) {
            // front() relies on no run ever being empty, which runResized() keeps true.
            std::int64_t h = run->slots.front()->number;
            for (const Slot& slot : run->slots)
                h = std::max(h, slot->number);
            run->highest = h;
        }
        highest = std::max(highest.value_or(*run->highest), *run->highest);
    }
    return highest;
}

// Call it only with a slot of a run already owned. The cast is allowed because the notes are
// created as non-const CampaignNote objects.
CampaignNote& CampaignNotes::ownNote(Slot& slot) {
    if (!onlyHolder(slot))
        slot = std::make_shared<CampaignNote>(*slot);
    return const_cast<CampaignNote&>(*slot);
}

void CampaignNotes::push_back(CampaignNote note) {
    Slot slot = std::make_shared<CampaignNote>(std::move(note));
    Directory& dir = ownDirectory();
    // Only the last run is ever filled up; gaps that removals left in earlier runs stay.
    if (dir.runs.empty() || dir.runs.back()->slots.size() >= kRun) {
        auto run = std::make_shared<Run>();
        run->slots.push_back(std::move(slot));
        dir.runs.push_back(std::move(run));
        dir.ends.push_back(dir.ends.empty() ? 1 : dir.ends.back() + 1);
        return;
    }
    // `dir` stays valid across this call, since the directory is already solely held and ownRun()
    // does not replace it.
    ownRun(dir.runs.size() - 1).slots.push_back(std::move(slot));
    ++dir.ends.back();
}

void CampaignNotes::set(std::size_t i, CampaignNote note) {
    const auto [r, offset] = locate(i);
    Slot& slot = ownRun(r).slots[offset];
    // A shared note is replaced by a new one rather than copied first, as its old content would be
    // overwritten anyway.
    if (onlyHolder(slot))
        const_cast<CampaignNote&>(*slot) = std::move(note);
    else
        slot = std::make_shared<CampaignNote>(std::move(note));
}

// ownRun() forgets the run's highest number before the caller writes. A number changed through the
// reference after highestNumber() has filled that cache again would not be noticed.
CampaignNote& CampaignNotes::mutableAt(std::size_t i) {
    const auto [r, offset] = locate(i);
    return ownNote(ownRun(r).slots[offset]);
}

void CampaignNotes::erase(const_iterator at) {
    const auto [r, offset] = locate(at.index());
    auto& slots = ownRun(r).slots;
    slots.erase(slots.begin() + static_cast<std::ptrdiff_t>(offset));
    runResized(r, -1);
}

// Erasing the single note of run 1 turns ends {128, 129, 257} into {128, 128, 256}, and dropping
// the empty run leaves {128, 256}.
void CampaignNotes::runResized(std::size_t r, std::ptrdiff_t delta) {
    Directory& dir = ownDirectory();
    for (std::size_t k = r; k < dir.ends.size(); ++k)
        dir.ends[k] = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(dir.ends[k]) + delta);
    if (dir.runs[r]->slots.empty()) {
        dir.runs.erase(dir.runs.begin() + static_cast<std::ptrdiff_t>(r));
        dir.ends.erase(dir.ends.begin() + static_cast<std::ptrdiff_t>(r));
    }
    // An empty log must have a null directory: empty() tests only the pointer.
    if (dir.runs.empty())
        dir_.reset();
}

}  // namespace orv
