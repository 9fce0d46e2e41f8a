/*
 * Turns Traveller records into entries of precomputed text and answers who is crew and which NPCs
 * match a query, as positions into those entries. rebuild() fills the entries in the order of the
 * records given and drops the cached orders; crew() and npcs() then walk an order that order()
 * sorts on first request and keeps. Positions are therefore valid only until the next rebuild. The
 * const queries fill mutable caches, so concurrent calls need a lock outside this class.
 */
#include "core/travellers/editing/TravellerListIndex.h"

#include "core/travellers/Traveller.h"
#include "core/universe/TrimWhitespace.h"
#include "core/util/TextServices.h"

#include <algorithm>
#include <numeric>
#include <unordered_map>

namespace orv {

std::string_view toString(TravellerSort sort) {
    switch (sort) {
        case TravellerSort::name: return "name";
        case TravellerSort::location: return "location";
        case TravellerSort::adventure: return "adventure";
    }
    return "name";
}

std::optional<TravellerSort> travellerSortNamed(std::string_view text) {
    for (TravellerSort sort : kAllTravellerSorts)
        if (toString(sort) == text)
            return sort;
    return std::nullopt;
}

bool isCrew(const Traveller& t) {
    return !t.npc || TextServices::rootLowercased(t.adventure).find("crew member") != std::string::npos;
}

TravellerListIndex::Entry TravellerListIndex::makeEntry(const Traveller& t) {
    ++entriesBuilt_;
    Entry entry;
    entry.id = t.id;
    entry.crew = isCrew(t);
    entry.npc = t.npc;
    // The sequence here must match TravellerSort, because order() uses the enum's value as the
    // index into keys: location is 1 and so sorts by t.location.
    const std::array<const std::string*, 3> fields{&t.name, &t.location, &t.adventure};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        entry.keys[i] = TextServices::normalized(*fields[i]);
        entry.search[i] = TextServices::searchKey(*fields[i]);
    }
    entry.location = t.location;
    return entry;
}

void TravellerListIndex::rebuild(const std::vector<Traveller>& travellers, const std::unordered_set<Uuid>* changed) {
    std::vector<Entry> previous = std::move(entries_);
    std::unordered_map<Uuid, std::size_t> byId;
    if (changed) {
        byId.reserve(previous.size());
        for (std::size_t i = previous.size(); i-- > 0;)
            byId[previous[i].id] = i;  // the first of equal ids wins
    }
    // An entry can be moved out only once. If previous holds A, B and the new list is A, A, B with
    // an empty changed set, the first A and B are taken over, while the second A finds its slot
    // taken and is built by makeEntry().
    std::vector<char> taken(previous.size(), 0);
    entries_.clear();
    entries_.reserve(travellers.size());
    for (const Traveller& t : travellers) {
        // The caller must list every altered id in changed: an entry taken over keeps its old
        // texts and flags without a look at the record.
        if (changed && !changed->contains(t.id)) {
            const auto it = byId.find(t.id);
            if (it != byId.end() && !taken[it->second]) {
                taken[it->second] = 1;
                entries_.push_back(std::move(previous[it->second]));
                continue;
            }
        }
        entries_.push_back(makeEntry(t));
    }
    // Cached orders hold positions into the old entries, which may now be out of range or belong
    // to another Traveller.
    for (auto& o : orders_)
        o.reset();
}

const std::vector<std::uint32_t>& TravellerListIndex::order(TravellerSort sort) const {
    auto& slot = orders_[static_cast<std::size_t>(sort)];
    if (!slot) {
        std::vector<std::uint32_t> positions(entries_.size());
        std::iota(positions.begin(), positions.end(), 0u);
        const std::size_t key = static_cast<std::size_t>(sort);
        // Byte order of canonically composed UTF-8 is code-point order; ties keep universe order.
        std::stable_sort(positions.begin(), positions.end(), [&](std::uint32_t a, std::uint32_t b) {
            return entries_[a].keys[key] < entries_[b].keys[key];
        });
        slot = std::move(positions);
    }
    return *slot;
}

std::vector<std::size_t> TravellerListIndex::crew() const {
    std::vector<std::size_t> rows;
    for (std::uint32_t p : order(TravellerSort::name))
        if (entries_[p].crew)
            rows.push_back(p);
    return rows;
}

std::vector<std::size_t> TravellerListIndex::npcs(const TravellerNpcQuery& query) const {
    const std::string trimmed = trimWhitespaceAndNewlines(query.search);
    const std::string needle = trimmed.empty() ? std::string() : TextServices::searchKey(trimmed);
    std::optional<std::string> here;
    if (query.hereName && !query.hereName->empty())
        here = TextServices::collationKey(*query.hereName);

    std::vector<std::size_t> rows;
    for (std::uint32_t p : order(query.sort)) {
        const Entry& entry = entries_[p];
        if (!entry.npc || entry.crew)
            continue;
        if (here) {
            // Made on the first location query that reaches this entry, and moved along with it
            // when a rebuild takes it over.
            if (!entry.hereKey)
                entry.hereKey = TextServices::collationKey(entry.location);
            if (*entry.hereKey != *here)
                continue;
        }
        if (!needle.empty() && std::none_of(entry.search.begin(), entry.search.end(), [&](const std::string& s) {
                return s.find(needle) != std::string::npos;
            }))
            continue;
        rows.push_back(p);
    }
    return rows;
}

}  // namespace orv
