#pragma once
// Where records stand in a list that removes from its middle, for lookups that must not be
// walked at each removal: a record is known by the slot it was given (its position when the
// lookup was built, or when it was appended), and its position is that slot less the slots
// removed before it, counted in a Fenwick tree. Every operation is O(log n).

#include <cstddef>
#include <vector>

namespace orv {

class RecordSlots {
public:
    // Slots 0 … count−1, standing at those positions.
    explicit RecordSlots(std::size_t count = 0) : count_(count) { resize(count); }

    // A slot for a record appended at the end.
    std::size_t append() {
        if (count_ == removed_.size())
            resize(2 * count_ + 64);
        return count_++;
    }
    void remove(std::size_t slot) {
        removed_[slot] = true;
        for (std::size_t i = slot + 1; i < tree_.size(); i += i & (~i + 1))
            ++tree_[i];
    }
    // Where the record of `slot` stands now.
    std::size_t position(std::size_t slot) const {
        const std::size_t* tree = tree_.data();
        if (!tree)
            return slot;
        std::size_t gone = 0;
        for (std::size_t i = slot; i > 0; i -= i & (~i + 1))
            gone += tree[i];
        return slot - gone;
    }

private:
    void resize(std::size_t capacity) {
        removed_.resize(capacity, false);
        // Built in one pass: each node adds itself to its parent.
        tree_.assign(capacity + 1, 0);
        for (std::size_t i = 1; i <= capacity; ++i) {
            tree_[i] += removed_[i - 1] ? 1 : 0;
            const std::size_t parent = i + (i & (~i + 1));
            if (parent <= capacity)
                tree_[parent] += tree_[i];
        }
    }

    std::size_t count_ = 0;
    std::vector<bool> removed_;
    std::vector<std::size_t> tree_;
};

}  // namespace orv
