#pragma once
// A list of records that it shares with the save snapshots taken of it (the universe's systems,
// its trade markets): each record is held once, immutable while anyone else holds it. Reading is as from a
// vector of records; a change writes in place when the list is the record's only holder and stores a new
// record otherwise, so a snapshot being encoded on a worker never sees an edit made after it was taken.
//
// A snapshot may also be taken as chunks of slots (freeze()): the list keeps the chunks it handed
// out last and marks those its edits touch, so the next freeze copies only those chunks and one
// pointer per chunk, whatever the list's length.
//
// Writing in place is sound only under two rules, which every user keeps:
// - Only the main thread copies a slot (takes a snapshot, copies the list). A worker reads and
//   then drops the slots it was handed, so a count of one cannot grow behind the list's back.
// - No thread keeps a raw pointer or reference into a record after dropping its slot: once the
//   count is one, the main thread writes into the record.

#include <algorithm>
#include <compare>
#include <cstddef>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

namespace orv {

template <class T>
class SharedRecords {
public:
    using Slot = std::shared_ptr<const T>;
    using value_type = T;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using reference = const T&;
    using const_reference = const T&;

    // Reads the records as a vector's const iterator would.
    class const_iterator {
    public:
        using iterator_concept = std::random_access_iterator_tag;
        using iterator_category = std::random_access_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;

        const_iterator() = default;
        explicit const_iterator(typename std::vector<Slot>::const_iterator at) : at_(at) {}

        reference operator*() const { return **at_; }
        pointer operator->() const { return at_->get(); }
        reference operator[](difference_type n) const { return *at_[n]; }
        const_iterator& operator++() {
            ++at_;
            return *this;
        }
        const_iterator operator++(int) { return const_iterator(at_++); }
        const_iterator& operator--() {
            --at_;
            return *this;
        }
        const_iterator operator--(int) { return const_iterator(at_--); }
        const_iterator& operator+=(difference_type n) {
            at_ += n;
            return *this;
        }
        const_iterator& operator-=(difference_type n) {
            at_ -= n;
            return *this;
        }
        friend const_iterator operator+(const_iterator i, difference_type n) { return i += n; }
        friend const_iterator operator+(difference_type n, const_iterator i) { return i += n; }
        friend const_iterator operator-(const_iterator i, difference_type n) { return i -= n; }
        friend difference_type operator-(const const_iterator& a, const const_iterator& b) {
            return a.at_ - b.at_;
        }
        friend bool operator==(const const_iterator& a, const const_iterator& b) { return a.at_ == b.at_; }
        friend auto operator<=>(const const_iterator& a, const const_iterator& b) { return a.at_ <=> b.at_; }

        // The position in the slots, for the list's own edits.
        typename std::vector<Slot>::const_iterator slot() const { return at_; }

    private:
        typename std::vector<Slot>::const_iterator at_{};
    };
    using iterator = const_iterator;

    class Frozen;

    SharedRecords() = default;
    // A copy shares the records, not the chunks of the last freeze.
    SharedRecords(const SharedRecords& other) : slots_(other.slots_) {}
    SharedRecords& operator=(const SharedRecords& other) {
        if (this != &other) {
            slots_ = other.slots_;
            forgetChunks();
        }
        return *this;
    }
    SharedRecords(SharedRecords&&) noexcept = default;
    SharedRecords& operator=(SharedRecords&&) noexcept = default;
    explicit SharedRecords(std::vector<T> records) {
        slots_.reserve(records.size());
        for (T& record : records)
            slots_.push_back(std::make_shared<T>(std::move(record)));
    }

    // Takes records made elsewhere (on several threads, say). Each slot must hold a record made
    // as a T (std::make_shared<T>), never as a const T, and no one else may hold it yet.
    static SharedRecords adopt(std::vector<Slot> slots) {
        SharedRecords records;
        records.slots_ = std::move(slots);
        return records;
    }

    std::size_t size() const { return slots_.size(); }
    bool empty() const { return slots_.empty(); }
    const T& operator[](std::size_t i) const { return *slots_[i]; }
    const T& front() const { return *slots_.front(); }
    const T& back() const { return *slots_.back(); }
    const_iterator begin() const { return const_iterator(slots_.begin()); }
    const_iterator end() const { return const_iterator(slots_.end()); }
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }

    // The records themselves, for a snapshot to hold: a pointer each, never a copy.
    const std::vector<Slot>& slots() const { return slots_; }

    // A copy of every record, for callers that edit a whole list and store it back.
    std::vector<T> toVector() const { return std::vector<T>(begin(), end()); }

    void reserve(std::size_t n) { slots_.reserve(n); }
    void push_back(T record) {
        slots_.push_back(std::make_shared<T>(std::move(record)));
        if (!chunks_.empty() && chunks_.back().size < kChunk) {
            ++chunks_.back().size;
            chunks_.back().changed = true;
        } else if (frozen_) {
            chunks_.push_back(Chunk{nullptr, 1, true});
        }
    }
    void clear() {
        slots_.clear();
        forgetChunks();
    }

    // Stores `record` at `i`.
    void set(std::size_t i, T record) {
        touched(i);
        if (onlyHolder(slots_[i]))
            *const_cast<T*>(slots_[i].get()) = std::move(record);
        else
            slots_[i] = std::make_shared<T>(std::move(record));
    }
    // The record at `i` to change in place, copied first when another holder shares it.
    T& mutableAt(std::size_t i) {
        touched(i);
        if (!onlyHolder(slots_[i]))
            slots_[i] = std::make_shared<T>(*slots_[i]);
        // Every record was made here as a T, not as a const T.
        return *const_cast<T*>(slots_[i].get());
    }

    void erase(const_iterator at) {
        removed(static_cast<std::size_t>(at.slot() - slots_.cbegin()));
        slots_.erase(at.slot());
    }
    // Removes the records that `pred` holds for, keeping the order of the others; how many went.
    template <class Pred>
    std::size_t eraseIf(Pred pred) {
        if (!frozen_)
            return std::erase_if(slots_, [&](const Slot& slot) { return pred(*slot); });
        std::vector<std::size_t> gone;
        for (std::size_t i = 0; i < slots_.size(); ++i)
            if (pred(*slots_[i]))
                gone.push_back(i);
        for (auto i = gone.rbegin(); i != gone.rend(); ++i) {
            removed(*i);
            slots_.erase(slots_.begin() + static_cast<std::ptrdiff_t>(*i));
        }
        return gone.size();
    }

    // The records as they are now, to be read on another thread: chunks shared with the list,
    // which copies a chunk before changing it while a freeze holds it. Main thread. The first
    // freeze copies every slot; each later one only the chunks edited since the one before.
    Frozen freeze() const;

    friend bool operator==(const SharedRecords& a, const SharedRecords& b) {
        // A record both lists share is equal without a look inside.
        return std::equal(a.slots_.begin(), a.slots_.end(), b.slots_.begin(), b.slots_.end(),
                          [](const Slot& x, const Slot& y) { return x == y || *x == *y; });
    }
    friend bool operator==(const SharedRecords& a, const std::vector<T>& b) {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
    }

private:
    static constexpr std::size_t kChunk = 256;
    using ChunkSlots = std::vector<Slot>;
    // One chunk of the last freeze: `size` records of the list as it is now (edits since may
    // have removed some), and whether its slots must be taken afresh at the next freeze.
    struct Chunk {
        std::shared_ptr<ChunkSlots> slots;
        std::size_t size = 0;
        bool changed = true;
    };

    void forgetChunks() {
        chunks_.clear();
        frozen_ = false;
    }
    // The chunk holding the record at `i`, and its first position.
    std::pair<Chunk*, std::size_t> chunkOf(std::size_t i) {
        std::size_t start = 0;
        for (Chunk& chunk : chunks_) {
            if (i < start + chunk.size)
                return {&chunk, start};
            start += chunk.size;
        }
        return {nullptr, start};
    }
    void touched(std::size_t i) {
        if (Chunk* chunk = chunkOf(i).first)
            chunk->changed = true;
    }
    void removed(std::size_t i) {
        if (Chunk* chunk = chunkOf(i).first) {
            --chunk->size;
            chunk->changed = true;
        }
    }

    // No snapshot holds the record. A holder on another thread lets go with a release (the
    // count's decrement); the writes that follow must come after its last reads. Copying the
    // slot is an acquiring increment of the same count, reading the value that release wrote
    // (nobody else can change it now), so it orders them, in a form ThreadSanitizer checks too,
    // which a standalone fence is not.
    template <class Pointer>
    static bool onlyHolder(const Pointer& slot) {
        if (slot.use_count() != 1)
            return false;
        const Pointer acquire = slot;
        return true;
    }

    std::vector<Slot> slots_;
    // The chunks of the last freeze, covering the list in order; none before the first freeze.
    mutable std::vector<Chunk> chunks_;
    mutable bool frozen_ = false;
};

// The records of a list at one freeze, in order: read as a vector of slots.
template <class T>
class SharedRecords<T>::Frozen {
public:
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Slot;
        using difference_type = std::ptrdiff_t;
        using pointer = const Slot*;
        using reference = const Slot&;

        const_iterator() = default;
        const_iterator(const Frozen* frozen, std::size_t chunk, std::size_t at)
            : frozen_(frozen), chunk_(chunk), at_(at) {}
        reference operator*() const { return (*frozen_->chunks_[chunk_])[at_ - frozen_->starts_[chunk_]]; }
        pointer operator->() const { return &**this; }
        const_iterator& operator++() {
            ++at_;
            while (chunk_ < frozen_->chunks_.size() && at_ == frozen_->starts_[chunk_] + frozen_->chunks_[chunk_]->size())
                ++chunk_;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++*this;
            return before;
        }
        friend bool operator==(const const_iterator& a, const const_iterator& b) { return a.at_ == b.at_; }

    private:
        const Frozen* frozen_ = nullptr;
        std::size_t chunk_ = 0;
        std::size_t at_ = 0;
    };

    Frozen() = default;
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const Slot& operator[](std::size_t i) const {
        const std::size_t c =
            static_cast<std::size_t>(std::upper_bound(starts_.begin(), starts_.end(), i) - starts_.begin()) - 1;
        return (*chunks_[c])[i - starts_[c]];
    }
    const_iterator begin() const { return const_iterator(this, 0, 0); }
    const_iterator end() const { return const_iterator(this, chunks_.size(), size_); }

private:
    friend class SharedRecords;
    // Never empty chunks, so a position finds its chunk by the starts alone.
    std::vector<std::shared_ptr<const ChunkSlots>> chunks_;
    std::vector<std::size_t> starts_;
    std::size_t size_ = 0;
};

template <class T>
typename SharedRecords<T>::Frozen SharedRecords<T>::freeze() const {
    if (!frozen_) {
        chunks_.clear();
        for (std::size_t start = 0; start < slots_.size(); start += kChunk)
            chunks_.push_back(Chunk{nullptr, std::min(kChunk, slots_.size() - start), true});
        frozen_ = true;
    }
    std::erase_if(chunks_, [](const Chunk& chunk) { return chunk.size == 0; });
    Frozen frozen;
    frozen.chunks_.reserve(chunks_.size());
    frozen.starts_.reserve(chunks_.size());
    std::size_t start = 0;
    for (Chunk& chunk : chunks_) {
        if (chunk.changed) {
            const auto first = slots_.begin() + static_cast<std::ptrdiff_t>(start);
            const auto last = first + static_cast<std::ptrdiff_t>(chunk.size);
            // A chunk no freeze holds any longer is written over; one still read is left to its readers.
            if (chunk.slots && onlyHolder(chunk.slots))
                chunk.slots->assign(first, last);
            else
                chunk.slots = std::make_shared<ChunkSlots>(first, last);
            chunk.changed = false;
        }
        frozen.chunks_.push_back(chunk.slots);
        frozen.starts_.push_back(start);
        start += chunk.size;
    }
    frozen.size_ = start;
    return frozen;
}

}  // namespace orv
