#pragma once
// A universe's list of records with ids, in stored order, with a lookup of the first record
// per id that is built on first use and kept up to date by appends and removals. The records
// are held in `Items`: a vector of them, or SharedRecords for a list that save snapshots share.

#include "core/util/Uuid.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <optional>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace orv {

template <class T, class Items = std::vector<T>>
class RecordList {
public:
    RecordList() = default;
    RecordList(std::vector<T> items) : items_(std::move(items)) {}  // NOLINT(google-explicit-constructor)
    RecordList(const RecordList& other) : items_(other.items_) {}
    RecordList& operator=(const RecordList& other) {
        if (this != &other) {
            items_ = other.items_;
            index_.reset();
        }
        return *this;
    }
    RecordList(RecordList&&) noexcept = default;
    RecordList& operator=(RecordList&&) noexcept = default;

    const Items& items() const { return items_; }
    std::size_t size() const { return items_.size(); }
    // No two records share an id.
    bool idsUnique() const { return lookup().size() == items_.size(); }

    // The position of the first record with `id`.
    std::optional<std::size_t> indexOf(const Uuid& id) const {
        const auto& index = lookup();
        const auto it = index.find(id);
        if (it == index.end())
            return std::nullopt;
        return it->second;
    }
    const T* find(const Uuid& id) const {
        const auto i = indexOf(id);
        return i ? &items_[*i] : nullptr;
    }

    // Direct access for the owner's bulk rewrites (reading a file); drops the lookup.
    Items& rewriteItems() {
        index_.reset();
        return items_;
    }
    void assign(std::vector<T> items) {
        items_ = Items(std::move(items));
        index_.reset();
    }
    void append(T record) {
        if (index_ && !index_->try_emplace(record.id, items_.size()).second)
            twinIds_ = true;  // an earlier record with this id stays first
        items_.push_back(std::move(record));
    }
    // Stores `record` at `index`; false, and nothing stored, when it equals the record there.
    bool replaceAt(std::size_t index, T record) {
        if (items_[index] == record)
            return false;
        const bool sameId = items_[index].id == record.id;
        store(index, std::move(record));
        if (!sameId)
            index_.reset();
        return true;
    }
    // Removes every record with that id, keeping the order of the others; how many went. The lookup
    // follows (rebuilding it would cost more than the removal on a list of 58,500 hexes).
    std::size_t removeAll(const Uuid& named) {
        const Uuid id = named;  // by value: `named` may live in one of the records being moved
        const auto first = indexOf(id);
        if (!first)
            return 0;
        std::vector<std::size_t> gone{*first};  // ascending; one unless ids stand twice
        if (twinIds_) {
            for (std::size_t i = *first + 1; i < items_.size(); ++i)
                if (items_[i].id == id)
                    gone.push_back(i);
            eraseAll(id);
        } else {
            items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(*first));
        }
        index_->erase(id);
        for (auto& entry : *index_)
            if (entry.second > *first)
                entry.second -= static_cast<std::size_t>(
                    std::upper_bound(gone.begin(), gone.end(), entry.second) - gone.begin());
        return gone.size();
    }

    friend bool operator==(const RecordList& a, const RecordList& b) { return a.items_ == b.items_; }

private:
    void store(std::size_t index, T record) {
        if constexpr (std::is_same_v<Items, std::vector<T>>)
            items_[index] = std::move(record);
        else
            items_.set(index, std::move(record));
    }
    void eraseAll(const Uuid& id) {
        const auto same = [&](const T& r) { return r.id == id; };
        if constexpr (std::is_same_v<Items, std::vector<T>>)
            std::erase_if(items_, same);
        else
            items_.eraseIf(same);
    }

    const std::unordered_map<Uuid, std::size_t>& lookup() const {
        if (!index_) {
            index_ = std::make_unique<std::unordered_map<Uuid, std::size_t>>();
            index_->reserve(items_.size());
            twinIds_ = false;
            for (std::size_t i = 0; i < items_.size(); ++i)
                twinIds_ |= !index_->try_emplace(items_[i].id, i).second;
        }
        return *index_;
    }

    Items items_;
    mutable std::unique_ptr<std::unordered_map<Uuid, std::size_t>> index_;
    // Whether some id stands twice, as an old file may hold it (known while the lookup is kept).
    mutable bool twinIds_ = false;
};

}  // namespace orv
