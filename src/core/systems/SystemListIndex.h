#pragma once
// The Systems list's cache over the universe's hexes: each hex's folded search text, collation
// keys and coordinate key, computed once per change, so that a keystroke only scans and a sort
// compares bytes. It gives the same rows as filtering with matchesSearch and sorting with the
// orders of SystemListOrder.h.

#include "core/systems/SubsectorKey.h"
#include "core/systems/SystemListOrder.h"
#include "core/util/Uuid.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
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
    void rebuild(const std::vector<HexData>& hexes, const std::unordered_set<Uuid>* changed = nullptr);

    std::size_t size() const { return entries_.size(); }

    // Positions in the indexed hexes of those in `filter` (all when none) that match `query`,
    // in `sort` order. The query is trimmed here; an empty or blank one matches everything.
    std::vector<std::size_t> visible(const std::optional<SubsectorKey>& filter, std::string_view query,
                                     SystemSort sort) const;

    // Forgets the cached sort orders, so the next visible() sorts again (measuring a first sort).
    void forgetOrders() const;

    // Every subsector holding an indexed hex, sorted.
    const std::vector<SubsectorKey>& subsectorOptions() const { return options_; }

private:
    struct Entry {
        Uuid id;
        std::array<std::int64_t, 5> coordinateKey{};  // sector X, sector Y, subsector, column, row
        std::int8_t letterRank = 0;                   // -1 for "?", 0 to 15 for "A" to "P"
        std::string search;  // folded location, system name and world names, each ended by '\0'
        std::string name;    // as stored, for the collation keys computed on first use
        std::string mainWorldName;
        std::optional<std::string> nameKey;
        std::optional<std::string> mainWorldKey;
        std::uint32_t subsector = 0;  // position in options_
    };

    static Entry makeEntry(const HexData& hex);
    const std::vector<std::uint32_t>& order(SystemSort sort) const;
    static bool segmentsContain(const std::string& search, const std::string& needle);

    mutable std::vector<Entry> entries_;
    std::vector<SubsectorKey> options_;
    mutable std::array<std::optional<std::vector<std::uint32_t>>, 3> orders_;
};

}  // namespace orv
