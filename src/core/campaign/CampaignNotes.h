#pragma once
// A campaign's log: its notes, each held once and immutable while anyone else holds it, in runs
// of at most kRun notes under one shared directory. Copying a log (and so a campaign) copies one
// pointer; a change copies the directory and the one run it touches, never the whole log, so an
// edit of one note of a long log costs the run and the directory, not the notes. A snapshot being
// encoded on a worker never sees a change made after it was taken.
//
// Writing in place is sound under the two rules of SharedRecords, which every user keeps: only
// the main thread copies a log (or a campaign), and no thread keeps a pointer into a note after
// dropping what held it.

#include "core/campaign/CampaignNote.h"
#include "core/util/Uuid.h"

#include <algorithm>
#include <compare>
#include <cstdint>
#include <cstddef>
#include <iterator>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace orv {

class CampaignNotes {
public:
    using Slot = std::shared_ptr<const CampaignNote>;
    using value_type = CampaignNote;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using reference = const CampaignNote&;
    using const_reference = const CampaignNote&;

    // Notes per run: the directory of a log of n notes holds about n / kRun runs, so a change
    // costs about n / kRun + kRun pointer copies.
    static constexpr std::size_t kRun = 128;

private:
    struct Run {
        std::vector<Slot> slots;  // never empty
        // The highest number in the run, worked out when first asked; forgotten by every change.
        mutable std::optional<std::int64_t> highest;
    };
    using RunSlot = std::shared_ptr<const Run>;
    struct Directory {
        std::vector<RunSlot> runs;
        std::vector<std::size_t> ends;  // ends[r]: the position after run r's last note
    };

public:
    // Reads the notes as a vector's const iterator would.
    class const_iterator {
    public:
        using iterator_concept = std::random_access_iterator_tag;
        using iterator_category = std::random_access_iterator_tag;
        using value_type = CampaignNote;
        using difference_type = std::ptrdiff_t;
        using pointer = const CampaignNote*;
        using reference = const CampaignNote&;

        const_iterator() = default;

        reference operator*() const { return *slot(); }
        pointer operator->() const { return slot().get(); }
        reference operator[](difference_type n) const { return *(*this + n); }
        const_iterator& operator++() {
            ++index_;
            if (++offset_ == runSize() && run_ + 1 < dir_->runs.size()) {
                ++run_;
                offset_ = 0;
            }
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator was = *this;
            ++*this;
            return was;
        }
        const_iterator& operator--() {
            --index_;
            if (offset_ == 0) {
                --run_;
                offset_ = runSize() - 1;
            } else {
                --offset_;
            }
            return *this;
        }
        const_iterator operator--(int) {
            const_iterator was = *this;
            --*this;
            return was;
        }
        const_iterator& operator+=(difference_type n) {
            moveTo(static_cast<std::size_t>(static_cast<difference_type>(index_) + n));
            return *this;
        }
        const_iterator& operator-=(difference_type n) { return *this += -n; }
        friend const_iterator operator+(const_iterator i, difference_type n) { return i += n; }
        friend const_iterator operator+(difference_type n, const_iterator i) { return i += n; }
        friend const_iterator operator-(const_iterator i, difference_type n) { return i -= n; }
        friend difference_type operator-(const const_iterator& a, const const_iterator& b) {
            return static_cast<difference_type>(a.index_) - static_cast<difference_type>(b.index_);
        }
        friend bool operator==(const const_iterator& a, const const_iterator& b) { return a.index_ == b.index_; }
        friend auto operator<=>(const const_iterator& a, const const_iterator& b) { return a.index_ <=> b.index_; }

        // The position in the log.
        std::size_t index() const { return index_; }
        // The note's slot, to tell a shared note from a copy.
        const Slot& slot() const { return dir_->runs[run_]->slots[offset_]; }

    private:
        friend class CampaignNotes;
        const_iterator(const Directory* dir, std::size_t index) : dir_(dir) { moveTo(index); }
        std::size_t runSize() const { return dir_->runs[run_]->slots.size(); }
        std::size_t runStart() const { return run_ == 0 ? 0 : dir_->ends[run_ - 1]; }
        void moveTo(std::size_t index);

        const Directory* dir_ = nullptr;
        std::size_t run_ = 0;
        std::size_t offset_ = 0;  // in run_; its size at the end
        std::size_t index_ = 0;
    };
    using iterator = const_iterator;

    CampaignNotes() = default;
    explicit CampaignNotes(std::vector<CampaignNote> notes);
    // Takes notes made elsewhere (on several threads, say). Each slot must hold a note made as a
    // CampaignNote (std::make_shared<CampaignNote>), never as a const one, and no one else may
    // hold it yet.
    static CampaignNotes adopt(std::vector<Slot> slots);

    std::size_t size() const { return dir_ ? dir_->ends.back() : 0; }
    bool empty() const { return !dir_; }
    const CampaignNote& operator[](std::size_t i) const { return *slot(i); }
    const CampaignNote& front() const { return *dir_->runs.front()->slots.front(); }
    const CampaignNote& back() const { return *dir_->runs.back()->slots.back(); }
    const_iterator begin() const { return dir_ ? const_iterator(dir_.get(), 0) : const_iterator(); }
    const_iterator end() const { return dir_ ? const_iterator(dir_.get(), size()) : const_iterator(); }
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }

    // The slot of note `i`, to tell a note shared with another log from a copy.
    const Slot& slot(std::size_t i) const;
    // A copy of every note, for callers that edit a whole log and store it back.
    std::vector<CampaignNote> toVector() const { return std::vector<CampaignNote>(begin(), end()); }
    // Whether both are one log, unchanged since one was copied from the other.
    bool sharesEverything(const CampaignNotes& other) const { return dir_ == other.dir_; }

    // The position of the first note with id `id`, looked for outwards from `near` (where it was
    // last seen, say): a note that has not moved is found at once, one that moved a few places
    // after a few looks. Ids are unique in a log (a read gives repeated ones fresh ids); were two
    // alike, the nearer would be found.
    std::optional<std::size_t> indexOf(const Uuid& id, std::size_t near = 0) const;

    // The highest note number; none in an empty log. Costs a look at each run, and a walk over
    // the runs changed since it was last asked.
    std::optional<std::int64_t> highestNumber() const;

    // How many notes, from the front, both logs hold in the same slot; runs both share are passed
    // over whole.
    std::size_t sharedPrefix(const CampaignNotes& other) const;
    // The same from the back, counting at most `limit` notes.
    std::size_t sharedSuffix(const CampaignNotes& other, std::size_t limit) const;

    // Kept for callers that size a log before filling it; the runs need no reserve.
    void reserve(std::size_t) {}
    void push_back(CampaignNote note);
    void clear() { dir_.reset(); }
    // Stores `note` at `i`.
    void set(std::size_t i, CampaignNote note);
    // The note at `i` to change in place, copied first when another holder shares it. The
    // reference is good until the log is next read or changed.
    CampaignNote& mutableAt(std::size_t i);
    void erase(const_iterator at);
    // Removes the notes that `pred` holds for, keeping the order of the others; how many went.
    template <class Pred>
    std::size_t eraseIf(Pred pred);

    // Note by note; a note both share is equal without a look inside.
    friend bool operator==(const CampaignNotes& a, const CampaignNotes& b);
    friend bool operator==(const CampaignNotes& a, const std::vector<CampaignNote>& b) {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
    }

private:
    // The directory, the run `r` and the slot `offset` in it, each copied first when shared.
    Directory& ownDirectory();
    Run& ownRun(std::size_t r);
    CampaignNote& ownNote(Slot& slot);
    // The run holding position `i`, and `i`'s offset in it.
    std::pair<std::size_t, std::size_t> locate(std::size_t i) const;
    // Keeps the runs from `r` on in step after run `r` changed size by `delta`; drops it if empty.
    void runResized(std::size_t r, std::ptrdiff_t delta);
    static CampaignNotes fromSlots(std::vector<Slot> slots);

    std::shared_ptr<const Directory> dir_;  // null: no notes
};

template <class Pred>
std::size_t CampaignNotes::eraseIf(Pred pred) {
    if (!dir_)
        return 0;
    // Only the runs with a note to remove are copied.
    std::vector<std::size_t> hits;
    for (std::size_t r = 0; r < dir_->runs.size(); ++r)
        for (const Slot& slot : dir_->runs[r]->slots)
            if (pred(*slot)) {
                hits.push_back(r);
                break;
            }
    std::size_t removed = 0;
    for (auto r = hits.rbegin(); r != hits.rend(); ++r) {
        const std::size_t n = std::erase_if(ownRun(*r).slots, [&](const Slot& slot) { return pred(*slot); });
        removed += n;
        runResized(*r, -static_cast<std::ptrdiff_t>(n));
    }
    return removed;
}

}  // namespace orv
