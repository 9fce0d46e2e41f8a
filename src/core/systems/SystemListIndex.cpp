#include "core/systems/SystemListIndex.h"

#include "core/model/HexData.h"
#include "core/universe/TrimWhitespace.h"
#include "core/util/TextServices.h"

#include <algorithm>
#include <numeric>
#include <unordered_map>

namespace orv {

namespace {

void appendSegment(std::string& search, std::string_view text) {
    search += TextServices::searchKey(text);
    search += '\0';
}

}  // namespace

namespace {

// "?" (off the grid) sorts before "A" to "P", as in plain text order.
std::int64_t letterRank(const std::string& letter) {
    return letter == "?" ? -1 : letter[0] - 'A';
}
std::string letterOfRank(std::int64_t rank) {
    return rank < 0 ? std::string("?") : std::string(1, static_cast<char>('A' + rank));
}

}  // namespace

SystemListIndex::Entry SystemListIndex::makeEntry(const HexData& hex) {
    Entry entry;
    entry.id = hex.id;
    const GalacticCoordinates& c = hex.coordinates;
    entry.coordinateKey = {c.sectorX, c.sectorY, subsectorIndex(c), c.column, c.row};
    entry.letterRank = static_cast<std::int8_t>(letterRank(c.subsectorLetter()));
    appendSegment(entry.search, searchLocationText(c));
    appendSegment(entry.search, hex.starSystem.name);
    for (const auto& star : hex.starSystem.stars)
        for (const auto& world : star.worlds)
            if (!world.name.empty())
                appendSegment(entry.search, world.name);
    entry.name = hex.starSystem.name;
    entry.mainWorldName = mainWorldNameOf(hex);
    return entry;
}

void SystemListIndex::rebuild(const std::vector<HexData>& hexes, const std::unordered_set<Uuid>* changed) {
    std::vector<Entry> previous = std::move(entries_);
    std::vector<char> taken(previous.size(), 0);
    std::unordered_map<Uuid, std::size_t> byId;  // built only when a hex moved
    const auto reusable = [&](std::size_t position, const HexData& hex) -> Entry* {
        if (!changed || changed->contains(hex.id))
            return nullptr;
        // After an edit most hexes stand where they stood.
        if (position < previous.size() && !taken[position] && previous[position].id == hex.id) {
            taken[position] = 1;
            return &previous[position];
        }
        if (byId.empty())
            for (std::size_t i = previous.size(); i-- > 0;)
                byId[previous[i].id] = i;  // the first of equal ids wins
        const auto it = byId.find(hex.id);
        if (it == byId.end() || taken[it->second])
            return nullptr;  // a second hex with the same id gets its own entry
        taken[it->second] = 1;
        return &previous[it->second];
    };
    entries_.clear();
    entries_.reserve(hexes.size());
    for (std::size_t i = 0; i < hexes.size(); ++i) {
        if (Entry* kept = reusable(i, hexes[i]))
            entries_.push_back(std::move(*kept));
        else
            entries_.push_back(makeEntry(hexes[i]));
    }

    std::vector<std::array<std::int64_t, 3>> keys;
    keys.reserve(entries_.size());
    for (const Entry& entry : entries_)
        keys.push_back({entry.coordinateKey[0], entry.coordinateKey[1], entry.letterRank});
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    for (Entry& entry : entries_) {
        const std::array<std::int64_t, 3> key{entry.coordinateKey[0], entry.coordinateKey[1],
                                              entry.letterRank};
        entry.subsector =
            static_cast<std::uint32_t>(std::lower_bound(keys.begin(), keys.end(), key) - keys.begin());
    }
    options_.clear();
    for (const auto& key : keys)
        options_.push_back(SubsectorKey{key[0], key[1], letterOfRank(key[2])});
    for (auto& cached : orders_)
        cached.reset();
}

void SystemListIndex::forgetOrders() const {
    for (auto& cached : orders_)
        cached.reset();
}

bool SystemListIndex::segmentsContain(const std::string& search, const std::string& needle) {
    // Only a query holding the separator itself needs the segments one by one.
    if (needle.find('\0') == std::string::npos)
        return search.find(needle) != std::string::npos;
    std::size_t start = 0;
    while (start < search.size()) {
        const std::size_t end = search.find('\0', start);
        if (std::string_view(search).substr(start, end - start).find(needle) != std::string_view::npos)
            return true;
        start = end + 1;
    }
    return false;
}

const std::vector<std::uint32_t>& SystemListIndex::order(SystemSort sort) const {
    auto& cached = orders_[static_cast<std::size_t>(sort)];
    if (cached)
        return *cached;
    // Sorting compact copies of the keys keeps the comparisons in cache; equal coordinates (which
    // a universe should not hold) keep their stored order.
    struct CoordinateItem {
        std::array<std::int64_t, 5> key;
        std::uint32_t index;
    };
    std::vector<CoordinateItem> byCoordinates(entries_.size());
    for (std::uint32_t i = 0; i < entries_.size(); ++i)
        byCoordinates[i] = {entries_[i].coordinateKey, i};
    const auto coordinateLess = [](const CoordinateItem& a, const CoordinateItem& b) {
        return a.key != b.key ? a.key < b.key : a.index < b.index;
    };
    std::sort(byCoordinates.begin(), byCoordinates.end(), coordinateLess);
    std::vector<std::uint32_t> permutation(entries_.size());
    if (sort == SystemSort::coordinates) {
        for (std::size_t i = 0; i < byCoordinates.size(); ++i)
            permutation[i] = byCoordinates[i].index;
        cached = std::move(permutation);
        return *cached;
    }
    // Name orders: an empty name sinks to the end; equal keys fall back to the coordinate rank.
    std::vector<std::uint32_t> coordinateRank(entries_.size());
    for (std::uint32_t rank = 0; rank < byCoordinates.size(); ++rank)
        coordinateRank[byCoordinates[rank].index] = rank;
    struct NameItem {
        bool empty;
        std::string_view key;
        std::uint32_t rank;
        std::uint32_t index;
    };
    const bool byName = sort == SystemSort::name;
    std::vector<NameItem> items(entries_.size());
    for (std::uint32_t i = 0; i < entries_.size(); ++i) {
        Entry& entry = entries_[i];
        auto& key = byName ? entry.nameKey : entry.mainWorldKey;
        const std::string& text = byName ? entry.name : entry.mainWorldName;
        if (!key)
            key = text.empty() ? std::string() : TextServices::collationKey(text);
        items[i] = {text.empty(), *key, coordinateRank[i], i};
    }
    std::sort(items.begin(), items.end(), [](const NameItem& a, const NameItem& b) {
        if (a.empty != b.empty)
            return b.empty;
        if (const int c = a.key.compare(b.key); c != 0)
            return c < 0;
        return a.rank < b.rank;
    });
    for (std::size_t i = 0; i < items.size(); ++i)
        permutation[i] = items[i].index;
    cached = std::move(permutation);
    return *cached;
}

std::vector<std::size_t> SystemListIndex::visible(const std::optional<SubsectorKey>& filter,
                                                  std::string_view query, SystemSort sort) const {
    std::optional<std::uint32_t> subsector;
    if (filter) {
        const auto it = std::lower_bound(options_.begin(), options_.end(), *filter);
        if (it == options_.end() || !(*it == *filter))
            return {};  // a subsector without systems (its last one was deleted)
        subsector = static_cast<std::uint32_t>(it - options_.begin());
    }
    const std::string trimmed = trimWhitespaceAndNewlines(query);
    const std::string needle = TextServices::searchKey(trimmed);
    std::vector<std::size_t> rows;
    for (std::uint32_t i : order(sort)) {
        const Entry& entry = entries_[i];
        if (subsector && entry.subsector != *subsector)
            continue;
        if (!needle.empty() && !segmentsContain(entry.search, needle))
            continue;
        rows.push_back(i);
    }
    return rows;
}

}  // namespace orv
