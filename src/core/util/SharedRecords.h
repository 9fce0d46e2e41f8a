#pragma once
// A list of records that it shares with the save snapshots taken of it (the universe's systems,
// its trade markets): each record is held once, immutable while anyone else holds it. Reading is as from a
// vector of records; a change writes in place when the list is the record's only holder and stores a new
// record otherwise, so a snapshot being encoded on a worker never sees an edit made after it was taken.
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

    SharedRecords() = default;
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
    void push_back(T record) { slots_.push_back(std::make_shared<T>(std::move(record))); }
    void clear() { slots_.clear(); }

    // Stores `record` at `i`.
    void set(std::size_t i, T record) {
        if (onlyHolder(slots_[i]))
            *const_cast<T*>(slots_[i].get()) = std::move(record);
        else
            slots_[i] = std::make_shared<T>(std::move(record));
    }
    // The record at `i` to change in place, copied first when another holder shares it.
    T& mutableAt(std::size_t i) {
        if (!onlyHolder(slots_[i]))
            slots_[i] = std::make_shared<T>(*slots_[i]);
        // Every record was made here as a T, not as a const T.
        return *const_cast<T*>(slots_[i].get());
    }

    void erase(const_iterator at) { slots_.erase(at.slot()); }
    // Removes the records that `pred` holds for, keeping the order of the others; how many went.
    template <class Pred>
    std::size_t eraseIf(Pred pred) {
        return std::erase_if(slots_, [&](const Slot& slot) { return pred(*slot); });
    }

    friend bool operator==(const SharedRecords& a, const SharedRecords& b) {
        // A record both lists share is equal without a look inside.
        return std::equal(a.slots_.begin(), a.slots_.end(), b.slots_.begin(), b.slots_.end(),
                          [](const Slot& x, const Slot& y) { return x == y || *x == *y; });
    }
    friend bool operator==(const SharedRecords& a, const std::vector<T>& b) {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
    }

private:
    // No snapshot holds the record. A holder on another thread lets go with a release (the
    // count's decrement); the writes that follow must come after its last reads. Copying the
    // slot is an acquiring increment of the same count, reading the value that release wrote
    // (nobody else can change it now), so it orders them, in a form ThreadSanitizer checks too,
    // which a standalone fence is not.
    static bool onlyHolder(const Slot& slot) {
        if (slot.use_count() != 1)
            return false;
        const Slot acquire = slot;
        return true;
    }

    std::vector<Slot> slots_;
};

}  // namespace orv
