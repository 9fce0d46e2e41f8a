#pragma once
// A universe's list of records with ids, in stored order, with a lookup of the first record
// per id, and, given `Place` (a function object naming where a record stands, say its hex), of
// the first record per place. The lookups are built on first use and then follow every append,
// removal and replacement in place, so one edit costs what it changed, not the list's length.
// The records are held in `Items`: a vector of them, or SharedRecords for a list that save
// snapshots share.

#include "core/universe/RecordSlots.h"
#include "core/util/Uuid.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace orv {

// No lookup by place.
struct NoPlace {
    int operator()(const auto&) const { return 0; }
};

template <class T, class Items = std::vector<T>, class Place = NoPlace>
class RecordList {
    static constexpr bool kPlaced = !std::is_same_v<Place, NoPlace>;
    using PlaceKey = std::decay_t<std::invoke_result_t<Place, const T&>>;

public:
    RecordList() = default;
    RecordList(std::vector<T> items) : items_(std::move(items)) {}  // NOLINT(google-explicit-constructor)
    RecordList(const RecordList& other) : items_(other.items_) {}
    RecordList& operator=(const RecordList& other) {
        if (this != &other) {
            items_ = other.items_;
            lookup_.reset();
        }
        return *this;
    }
    RecordList(RecordList&&) noexcept = default;
    RecordList& operator=(RecordList&&) noexcept = default;

    const Items& items() const { return items_; }
    std::size_t size() const { return items_.size(); }
    // No two records share an id.
    bool idsUnique() const { return !lookup().twinIds; }

    // The position of the first record with `id`.
    std::optional<std::size_t> indexOf(const Uuid& id) const {
        const Lookup& l = lookup();
        const auto it = l.ids.find(id);
        if (it == l.ids.end())
            return std::nullopt;
        return l.slots.position(it->second);
    }
    // Out of line: inlined, g++ warns of a null dereference wherever a caller that knows the
    // record is there uses the pointer unchecked.
    [[gnu::noinline]] const T* find(const Uuid& id) const {
        const auto i = indexOf(id);
        return i ? &items_[*i] : nullptr;
    }
    // The first record at `place`, or null.
    [[gnu::noinline]] const T* firstAt(const PlaceKey& place) const
        requires kPlaced
    {
        const Lookup& l = lookup();
        const auto it = l.places.find(place);
        return it == l.places.end() ? nullptr : &items_[l.slots.position(it->second)];
    }

    // Direct access for the owner's bulk rewrites (reading a file); drops the lookups.
    Items& rewriteItems() {
        lookup_.reset();
        return items_;
    }
    void assign(std::vector<T> items) {
        items_ = Items(std::move(items));
        lookup_.reset();
    }
    void append(T record) {
        if (lookup_) {
            const std::size_t slot = lookup_->slots.append();
            // An earlier record with this id, or at this place, stays first.
            lookup_->twinIds |= !lookup_->ids.try_emplace(record.id, slot).second;
            if constexpr (kPlaced)
                lookup_->twinPlaces |= !lookup_->places.try_emplace(Place{}(record), slot).second;
        }
        items_.push_back(std::move(record));
    }
    // Stores `record` at `index`; false, and nothing stored, when it equals the record there.
    bool replaceAt(std::size_t index, T record) {
        if (items_[index] == record)
            return false;
        const Uuid oldId = items_[index].id;
        const Uuid newId = record.id;
        bool moved = false;
        PlaceKey oldPlace{}, newPlace{};
        if constexpr (kPlaced) {
            oldPlace = Place{}(items_[index]);
            newPlace = Place{}(record);
            moved = !(oldPlace == newPlace);
        }
        store(index, std::move(record));
        if (lookup_ && (!(oldId == newId) || moved))
            followReplacement(index, oldId, newId, oldPlace, newPlace, moved);
        return true;
    }
    // Removes every record with that id, keeping the order of the others; how many went.
    std::size_t removeAll(const Uuid& named) {
        const Uuid id = named;  // by value: `named` may live in one of the records being moved
        const auto first = indexOf(id);
        if (!first)
            return 0;
        Lookup& l = *lookup_;
        if (l.twinIds) {
            // Only an old file holds an id twice: walk the list and let the lookups be built again.
            const std::size_t before = items_.size();
            eraseAll(id);
            lookup_.reset();
            return before - items_.size();
        }
        // With a place held twice, the next record there would become the first: built again.
        const bool rebuild = kPlaced && l.twinPlaces;
        if (!rebuild) {
            if constexpr (kPlaced)
                l.places.erase(Place{}(items_[*first]));
            l.slots.remove(l.ids.at(id));
            l.ids.erase(id);
        }
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(*first));
        if (rebuild)
            lookup_.reset();
        return 1;
    }

    friend bool operator==(const RecordList& a, const RecordList& b) { return a.items_ == b.items_; }

private:
    struct Lookup {
        std::unordered_map<Uuid, std::size_t> ids;  // the slot of the first record with each id
        std::unordered_map<PlaceKey, std::size_t> places;  // and at each place, given Place
        RecordSlots slots;
        // Whether some id, or place, stands twice, as an old file may hold them.
        bool twinIds = false;
        bool twinPlaces = false;
    };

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

    // The record at `index` took another id or place. With nothing twice, the record holds the
    // entries of its old id and place, and takes those of its new ones unless an earlier record
    // holds them; with twins, which record is first would take a walk: the lookups go.
    void followReplacement(std::size_t index, const Uuid& oldId, const Uuid& newId, const PlaceKey& oldPlace,
                           const PlaceKey& newPlace, bool moved) {
        Lookup& l = *lookup_;
        if (l.twinIds || (moved && l.twinPlaces)) {
            lookup_.reset();
            return;
        }
        const std::size_t slot = l.ids.at(oldId);
        const auto claim = [&](auto& map, const auto& key, bool& twins) {
            const auto [it, fresh] = map.try_emplace(key, slot);
            if (fresh)
                return;
            twins = true;
            if (l.slots.position(it->second) > index)
                it->second = slot;
        };
        if (!(oldId == newId)) {
            l.ids.erase(oldId);
            claim(l.ids, newId, l.twinIds);
        }
        if constexpr (kPlaced) {
            if (moved) {
                l.places.erase(oldPlace);
                claim(l.places, newPlace, l.twinPlaces);
            }
        }
    }

    const Lookup& lookup() const {
        if (!lookup_) {
            lookup_ = std::make_unique<Lookup>();
            Lookup& l = *lookup_;
            l.slots = RecordSlots(items_.size());
            l.ids.reserve(items_.size());
            if constexpr (kPlaced)
                l.places.reserve(items_.size());
            for (std::size_t i = 0; i < items_.size(); ++i) {
                l.twinIds |= !l.ids.try_emplace(items_[i].id, i).second;
                if constexpr (kPlaced)
                    l.twinPlaces |= !l.places.try_emplace(Place{}(items_[i]), i).second;
            }
        }
        return *lookup_;
    }

    Items items_;
    mutable std::unique_ptr<Lookup> lookup_;
};

}  // namespace orv
