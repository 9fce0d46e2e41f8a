#pragma once
// The Systems list's cache over the universe's hexes: each hex's folded search text, collation
// keys and coordinate key, computed once per change, so that a keystroke only scans and a sort
// compares bytes. It gives the same rows as filtering with matchesSearch and sorting with the
// orders of SystemListOrder.h.
//
// A change of a few hexes is taken in by remove(), insert() and replace(), which touch only the
// entries named (and move the positions of the others along), keeping the sort orders and the
// rows of the last query up to date instead of sorting or filtering again.

#include "core/systems/SubsectorKey.h"
#include "core/systems/SystemListOrder.h"
#include "core/universe/RecordSpan.h"
#include "core/util/Uuid.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace orv {

struct HexData;

class SystemListIndex {
public:
    // Indexes `hexes`. With `changed`, entries of other ids are taken over from the previous index
    // instead of being computed again (the hexes of those ids must be unchanged).
    void rebuild(RecordSpan<HexData> hexes, const std::unordered_set<Uuid>* changed = nullptr);
    // Indexes the hexes pointed to, in order, computing every entry (for a worker, from a
    // snapshot's systems).
    void rebuild(std::span<const HexData* const> hexes);
    // Computes the collation keys of both name orders now, not on the first sort by them.
    void prepareSortKeys();

    // --- one change of the hexes: removals first, then insertions, then replacements ---
    // Drops the entries of these ids; the hexes left keep their order. Returns the positions
    // the dropped entries had, ascending.
    std::vector<std::size_t> remove(const std::unordered_set<Uuid>& ids);
    // The hexes at `positions` of `hexes` (ascending, distinct) are new; the others stand in the
    // order the index holds them.
    void insert(RecordSpan<HexData> hexes, std::span<const std::size_t> positions);
    // The hexes at these positions were replaced in place.
    void replace(RecordSpan<HexData> hexes, std::span<const std::size_t> positions);
    // Whether some entry has one of these ids.
    bool holdsAny(const std::unordered_set<Uuid>& ids) const;
    const Uuid& idAt(std::size_t position) const { return entries_[position].id; }

    std::size_t size() const { return entries_.size(); }
    // How many entries have been computed since construction (a change of one hex adds one).
    std::size_t entriesBuilt() const { return entriesBuilt_; }

    // Positions in the indexed hexes of those in `filter` (all when none) that match `query`,
    // in `sort` order. The query is trimmed here; an empty or blank one matches everything.
    std::vector<std::size_t> visible(const std::optional<SubsectorKey>& filter, std::string_view query,
                                     SystemSort sort) const;

    // Forgets the cached sort orders and rows, so the next visible() sorts again (measuring a
    // first sort).
    void forgetOrders() const;

    // Every subsector holding an indexed hex, sorted.
    const std::vector<SubsectorKey>& subsectorOptions() const { return options_; }

private:
    using SubsectorCode = std::array<std::int64_t, 3>;  // sector X, sector Y, letter rank

    struct Entry {
        Uuid id;
        std::array<std::int64_t, 5> coordinateKey{};  // sector X, sector Y, subsector, column, row
        std::int8_t letterRank = 0;                   // -1 for "?", 0 to 15 for "A" to "P"
        std::string search;  // folded location, system name and world names, each ended by '\0'
        std::string name;    // as stored, for the collation keys computed on first use
        std::string mainWorldName;
        std::optional<std::string> nameKey;
        std::optional<std::string> mainWorldKey;

        SubsectorCode subsector() const { return {coordinateKey[0], coordinateKey[1], letterRank}; }
    };

    // The rows of the last query, kept in step with the changes.
    struct LastRows {
        std::optional<SubsectorCode> subsector;
        std::string needle;
        SystemSort sort = SystemSort::coordinates;
        std::vector<std::size_t> rows;
    };

    Entry makeEntry(const HexData& hex);
    // Counts the subsectors of the entries and forgets the orders, after the entries were built.
    void entriesRebuilt();
    static bool segmentsContain(const std::string& search, const std::string& needle);
    static bool matches(const Entry& entry, const std::optional<SubsectorCode>& subsector,
                        const std::string& needle);

    const std::vector<std::uint32_t>& order(SystemSort sort) const;
    // Whether the entry at position a comes before the one at b in `sort` order.
    bool precedes(SystemSort sort, std::size_t a, std::size_t b) const;
    void ensureKey(Entry& entry, SystemSort sort) const;
    // Takes the entry at `position`, as it stands, out of (or into) the orders, the last rows and
    // the subsector counts.
    void detach(std::size_t position);
    void attach(std::size_t position);
    void countSubsector(const Entry& entry, int delta);
    void refreshOptions();

    mutable std::vector<Entry> entries_;
    std::vector<SubsectorKey> options_;
    std::map<SubsectorCode, std::size_t> subsectorCounts_;
    bool optionsStale_ = false;
    mutable std::array<std::optional<std::vector<std::uint32_t>>, 3> orders_;
    mutable std::optional<LastRows> lastRows_;
    std::size_t entriesBuilt_ = 0;
};

}  // namespace orv
