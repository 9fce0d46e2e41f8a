/*
 * Turns each hex into one entry with its folded search text, names and coordinates, and answers
 * queries from those entries as positions into the hexes. visible() walks a sorted permutation
 * from order(), tests entries with matches() and keeps the result as the last rows. remove(),
 * insert() and replace() patch the cached orders, the last rows and the subsector counts in place,
 * while rebuild() drops the orders and rows. All these caches hold positions into entries_, so
 * each step that moves an entry has to renumber them too.
 */
#include "core/systems/SystemListIndex.h"

#include "core/model/HexData.h"
#include "core/universe/TrimWhitespace.h"
#include "core/util/TextServices.h"

#include <algorithm>
#include <numeric>
#include <unordered_map>

namespace orv {

namespace {

// The terminator keeps a match inside one text: "ab" and "cd" are stored as "ab\0cd\0", so "bc" is
// not found across the border. segmentsContain() also relies on the last segment being terminated.
void appendSegment(std::string& search, std::string_view text) {
    search += TextServices::searchKey(text);
    search += '\0';
}

// "?" (off the grid) sorts before "A" to "P", as in plain text order.
std::int64_t letterRank(const std::string& letter) {
    // The first character is read unchecked, so the letter must not be empty; "C" gives 2.
    return letter == "?" ? -1 : letter[0] - 'A';
}
std::string letterOfRank(std::int64_t rank) {
    return rank < 0 ? std::string("?") : std::string(1, static_cast<char>('A' + rank));
}

// Every value of `positions` moved down past the removed ones (`gone` marks them) or dropped.
template <class T>
void dropPositions(std::vector<T>& positions, const std::vector<char>& gone,
                   const std::vector<std::uint32_t>& below) {
    // Dropping comes first because `gone` and `below` are indexed by the old positions. With
    // position 1 of four removed, below is {0, 0, 1, 1} and {3, 0, 2, 1} becomes {2, 0, 1}.
    std::erase_if(positions, [&](T p) { return gone[p] != 0; });
    for (T& p : positions)
        p = static_cast<T>(p - below[p]);
}

// A set lookup for each of 58,500 entries costs more than comparing with the one or two ids a
// change usually names.
bool named(const std::unordered_set<Uuid>& ids, const Uuid& id) {
    if (ids.size() > 4)
        return ids.contains(id);
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Makes room for an entry about to stand at `at`: with at = 1, {2, 0, 1} becomes {3, 0, 2}.
// Position 1 is then unused until attach() puts it in its sorted place.
template <class T>
void openPosition(std::vector<T>& positions, std::size_t at) {
    for (T& p : positions)
        if (p >= at)
            ++p;
}

}  // namespace

SystemListIndex::Entry SystemListIndex::makeEntry(const HexData& hex) {
    ++entriesBuilt_;
    Entry entry;
    entry.id = hex.id;
    const GalacticCoordinates& c = hex.coordinates;
    // Arrays compare element by element, so this order of the five numbers is the coordinate sort
    // itself and has to match coordinateKey() in SystemListOrder.cpp.
    entry.coordinateKey = {c.sectorX, c.sectorY, subsectorIndex(c), c.column, c.row};
    entry.letterRank = static_cast<std::int8_t>(letterRank(c.subsectorLetter()));
    appendSegment(entry.search, searchLocationText(c));
    appendSegment(entry.search, hex.starSystem.name);
    for (const auto& star : hex.starSystem.stars)
        for (const auto& world : star.worlds)
            if (!world.name.empty())
                appendSegment(entry.search, world.name);
    // Only the texts are stored here. The collation keys stay unset until ensureKey() needs them,
    // so a list never sorted by name does not pay for them.
    entry.name = hex.starSystem.name;
    entry.mainWorldName = mainWorldNameOf(hex);
    return entry;
}

// Entries taken over keep the collation keys they already have, so a later name sort computes keys
// only for the new ones. Without `changed` nothing is reused.
void SystemListIndex::rebuild(RecordSpan<HexData> hexes, const std::unordered_set<Uuid>* changed) {
    std::vector<Entry> previous = std::move(entries_);
    // Marks entries already handed out. Their strings are moved away, so giving one out twice
    // would yield an entry with lost texts.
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
        // Filling the map from the back lets the lowest position overwrite later ones with the
        // same id.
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
    entriesRebuilt();
}

void SystemListIndex::rebuild(std::span<const HexData* const> hexes) {
    entries_.clear();
    entries_.reserve(hexes.size());
    for (const HexData* hex : hexes)
        entries_.push_back(makeEntry(*hex));
    entriesRebuilt();
}

// Keys that exist are kept, so calling this again costs only the checks. The orders themselves are
// still sorted on first use.
void SystemListIndex::prepareSortKeys() {
    for (Entry& entry : entries_) {
        ensureKey(entry, SystemSort::name);
        ensureKey(entry, SystemSort::mainWorld);
    }
}

// Sorting the codes puts equal ones side by side, so each run becomes one count: A, A, C gives A =
// 2 and C = 1. The codes arrive ascending, which makes the end of the map the right hint for every
// insertion.
void SystemListIndex::entriesRebuilt() {
    std::vector<SubsectorCode> codes;
    codes.reserve(entries_.size());
    for (const Entry& entry : entries_)
        codes.push_back(entry.subsector());
    std::sort(codes.begin(), codes.end());
    subsectorCounts_.clear();
    for (std::size_t i = 0; i < codes.size();) {
        std::size_t j = i;
        while (j < codes.size() && codes[j] == codes[i])
            ++j;
        subsectorCounts_.emplace_hint(subsectorCounts_.end(), codes[i], j - i);
        i = j;
    }
    refreshOptions();
    forgetOrders();
}

// The map iterates by sector X, sector Y and letter rank, so the options come out sorted, with "?"
// ahead of "A" in its sector.
void SystemListIndex::refreshOptions() {
    options_.clear();
    options_.reserve(subsectorCounts_.size());
    for (const auto& [code, count] : subsectorCounts_)
        options_.push_back(SubsectorKey{code[0], code[1], letterOfRank(code[2])});
    optionsStale_ = false;
}

// A count never stays in the map at zero, because visible() and the options take the presence of a
// code to mean that it has systems. Only a code appearing or vanishing marks the options stale;
// the callers refresh them once after the whole batch.
void SystemListIndex::countSubsector(const Entry& entry, int delta) {
    const SubsectorCode code = entry.subsector();
    if (delta > 0) {
        if (++subsectorCounts_[code] == 1)
            optionsStale_ = true;
        return;
    }
    const auto it = subsectorCounts_.find(code);
    if (it != subsectorCounts_.end() && --it->second == 0) {
        subsectorCounts_.erase(it);
        optionsStale_ = true;
    }
}

// Collation keys survive this, since they belong to the entries and depend only on the names.
void SystemListIndex::forgetOrders() const {
    for (auto& cached : orders_)
        cached.reset();
    lastRows_.reset();
}

bool SystemListIndex::segmentsContain(const std::string& search, const std::string& needle) {
    // Only a query holding the separator itself needs the segments one by one.
    if (needle.find('\0') == std::string::npos)
        return search.find(needle) != std::string::npos;
    // Each segment is tested without its terminator. `end` is always found because every segment
    // is terminated, so `start` moves forward until it reaches the end of the text.
    std::size_t start = 0;
    while (start < search.size()) {
        const std::size_t end = search.find('\0', start);
        if (std::string_view(search).substr(start, end - start).find(needle) != std::string_view::npos)
            return true;
        start = end + 1;
    }
    return false;
}

// The cheap comparison of three numbers goes first and spares the text scan for entries of other
// subsectors.
bool SystemListIndex::matches(const Entry& entry, const std::optional<SubsectorCode>& subsector,
                              const std::string& needle) {
    if (subsector && entry.subsector() != *subsector)
        return false;
    return needle.empty() || segmentsContain(entry.search, needle);
}

// An engaged but empty key means the name is empty, so the work is not repeated for unnamed
// systems. Being const, it can fill keys during a query through the mutable entries_.
void SystemListIndex::ensureKey(Entry& entry, SystemSort sort) const {
    if (sort == SystemSort::coordinates)
        return;
    const bool byName = sort == SystemSort::name;
    auto& key = byName ? entry.nameKey : entry.mainWorldKey;
    const std::string& text = byName ? entry.name : entry.mainWorldName;
    if (!key)
        key = text.empty() ? std::string() : TextServices::collationKey(text);
}

// The orders sort by these keys; equal coordinates (which a universe should not hold) keep their
// stored order, and the name orders sink empty names and break ties by coordinates.
bool SystemListIndex::precedes(SystemSort sort, std::size_t a, std::size_t b) const {
    // For a name sort both keys must already be set, as they are dereferenced unchecked. order()
    // sets them for all entries and attach() for each one it adds, so positions found in a cached
    // order or in the last rows qualify.
    const Entry& x = entries_[a];
    const Entry& y = entries_[b];
    if (sort != SystemSort::coordinates) {
        const bool byName = sort == SystemSort::name;
        const bool xEmpty = (byName ? x.name : x.mainWorldName).empty();
        const bool yEmpty = (byName ? y.name : y.mainWorldName).empty();
        // Exactly one name is empty here, and the entry with a name goes first.
        if (xEmpty != yEmpty)
            return yEmpty;
        const std::string& xKey = *(byName ? x.nameKey : x.mainWorldKey);
        const std::string& yKey = *(byName ? y.nameKey : y.mainWorldKey);
        if (const int c = xKey.compare(yKey); c != 0)
            return c < 0;
    }
    // The position as last resort leaves no two entries equal, which lets detach() find one exact
    // entry by binary search.
    return x.coordinateKey != y.coordinateKey ? x.coordinateKey < y.coordinateKey : a < b;
}

const std::vector<std::uint32_t>& SystemListIndex::order(SystemSort sort) const {
    auto& cached = orders_[static_cast<std::size_t>(sort)];
    if (cached)
        return *cached;
    // Sorting compact copies of the keys keeps the comparisons in cache; the result is the order
    // of precedes().
    struct CoordinateItem {
        std::array<std::int64_t, 5> key;
        std::uint32_t index;
    };
    // The coordinate sort is needed for every order: it is either the result or the source of the
    // tie-breaking ranks below.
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
    // Folds five numbers and the stored position into one rank, so equal names are settled by a
    // single comparison. If entry 7 stands third by coordinates, coordinateRank[7] is 2.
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
        ensureKey(entry, sort);
        const std::string& text = byName ? entry.name : entry.mainWorldName;
        // The view points into the entry's own key, so entries_ must not grow or change its keys
        // until the sort below is done.
        items[i] = {text.empty(), *(byName ? entry.nameKey : entry.mainWorldKey), coordinateRank[i], i};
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
    std::optional<SubsectorCode> subsector;
    if (filter) {
        // A subsector without systems (its last one was deleted) shows nothing; nor does a letter
        // no hex can have.
        const std::string& letter = filter->letter;
        // This test has to come before letterRank(), which would read the first character of an
        // empty letter and take "AB" for "A".
        if (letter != "?" && (letter.size() != 1 || letter[0] < 'A' || letter[0] > 'P'))
            return {};
        subsector = SubsectorCode{filter->sectorX, filter->sectorY, letterRank(letter)};
    }
    const std::string trimmed = trimWhitespaceAndNewlines(query);
    std::string needle = TextServices::searchKey(trimmed);
    // The needle is compared after trimming and folding, so typing a trailing space reuses the
    // rows.
    if (lastRows_ && lastRows_->sort == sort && lastRows_->subsector == subsector &&
        lastRows_->needle == needle)
        return lastRows_->rows;
    std::vector<std::size_t> rows;
    // A subsector without systems skips order() and so any sorting. Its empty rows are still
    // remembered, and attach() fills them if a matching system is added later.
    if (!subsector || subsectorCounts_.contains(*subsector)) {
        // Walking the permutation yields the hits already sorted.
        for (std::uint32_t i : order(sort))
            if (matches(entries_[i], subsector, needle))
                rows.push_back(i);
    }
    lastRows_ = LastRows{subsector, std::move(needle), sort, rows};
    return rows;
}

// Has to run while the entry still holds its old values, since both the binary search and the
// match against the last query look for it where those values put it.
void SystemListIndex::detach(std::size_t position) {
    const Entry& entry = entries_[position];
    countSubsector(entry, -1);
    const auto take = [&](auto& positions, SystemSort sort) {
        const auto at = std::lower_bound(positions.begin(), positions.end(), position,
                                         [&](std::size_t p, std::size_t q) { return precedes(sort, p, q); });
        if (at != positions.end() && *at == position)
            positions.erase(at);
    };
    for (SystemSort sort : kAllSystemSorts)
        if (auto& cached = orders_[static_cast<std::size_t>(sort)])
            take(*cached, sort);
    if (lastRows_ && matches(entry, lastRows_->subsector, lastRows_->needle))
        take(lastRows_->rows, lastRows_->sort);
}

// Expects the entry to be in entries_ and its position to be absent from the orders and rows.
// lower_bound gives the first place not before it, so the insertion keeps them sorted.
void SystemListIndex::attach(std::size_t position) {
    Entry& entry = entries_[position];
    countSubsector(entry, +1);
    const auto put = [&](auto& positions, SystemSort sort) {
        ensureKey(entry, sort);
        const auto at = std::lower_bound(positions.begin(), positions.end(), position,
                                         [&](std::size_t p, std::size_t q) { return precedes(sort, p, q); });
        using Position = typename std::remove_reference_t<decltype(positions)>::value_type;
        positions.insert(at, static_cast<Position>(position));
    };
    for (SystemSort sort : kAllSystemSorts)
        if (auto& cached = orders_[static_cast<std::size_t>(sort)])
            put(*cached, sort);
    if (lastRows_ && matches(entry, lastRows_->subsector, lastRows_->needle))
        put(lastRows_->rows, lastRows_->sort);
}

// Works in one pass over each cache instead of detaching entries singly. Dropping positions does
// not change the relative order of the rest, so nothing is sorted again.
std::vector<std::size_t> SystemListIndex::remove(const std::unordered_set<Uuid>& ids) {
    std::vector<std::size_t> removed;
    if (ids.empty())
        return removed;
    std::vector<char> gone(entries_.size(), 0);
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (named(ids, entries_[i].id)) {
            gone[i] = 1;
            removed.push_back(i);
            countSubsector(entries_[i], -1);
        }
    }
    if (removed.empty())
        return removed;
    // below[p]: how many removed positions come before p.
    std::vector<std::uint32_t> below(entries_.size());
    std::uint32_t count = 0;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        below[i] = count;
        count += gone[i];
    }
    for (auto& cached : orders_)
        if (cached)
            dropPositions(*cached, gone, below);
    if (lastRows_)
        dropPositions(lastRows_->rows, gone, below);
    // Closes the gaps from the first one on. With 1 and 3 removed from five entries, 2 moves to 1,
    // 4 moves to 2, and three remain.
    std::size_t kept = removed.front();
    for (std::size_t i = kept + 1; i < entries_.size(); ++i)
        if (!gone[i])
            entries_[kept++] = std::move(entries_[i]);
    entries_.resize(kept);
    if (optionsStale_)
        refreshOptions();
    return removed;
}

void SystemListIndex::insert(RecordSpan<HexData> hexes, std::span<const std::size_t> positions) {
    // Ascending order makes each position final when it is used. For [a, b] becoming [x, a, y, b],
    // x goes in at 0 and then y at 2, each where `hexes` has it.
    for (std::size_t position : positions) {
        if (position < entries_.size()) {
            // Renumbering precedes attach(), whose comparisons look up entries_ by the positions
            // in the caches. An entry added at the end moves no others.
            for (auto& cached : orders_)
                if (cached)
                    openPosition(*cached, position);
            if (lastRows_)
                openPosition(lastRows_->rows, position);
        }
        entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(position), makeEntry(hexes[position]));
        attach(position);
    }
    if (optionsStale_)
        refreshOptions();
}

void SystemListIndex::replace(RecordSpan<HexData> hexes, std::span<const std::size_t> positions) {
    for (std::size_t position : positions) {
        // One position is finished before the next begins, so the entries still waiting stand in
        // the orders by their old values and the searches stay valid.
        detach(position);
        entries_[position] = makeEntry(hexes[position]);
        attach(position);
    }
    if (optionsStale_)
        refreshOptions();
}

bool SystemListIndex::holdsAny(const std::unordered_set<Uuid>& ids) const {
    if (ids.empty())
        return false;
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return named(ids, e.id); });
}

}  // namespace orv
