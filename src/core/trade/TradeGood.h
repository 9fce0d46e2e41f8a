#pragma once
// One row of the speculative-trade goods table, keyed by its D66 code. The table is program data:
// markets and manifests store only a good's code and look the row up here.

#include "core/model/TradeClass.h"
#include "core/trade/TradeModifierSubject.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace orv {

// A good's DMs by subject; each subject at most once. Compared as an unordered map.
struct TradeModifiers {
    std::vector<std::pair<TradeModifierSubject, std::int64_t>> entries;

    // The largest DM whose subject the world has, 0 when none matches (so it may be negative).
    std::int64_t largestFor(const std::set<TradeModifierSubject>& worldSubjects) const;

    friend bool operator==(const TradeModifiers& a, const TradeModifiers& b);
};

struct TradeGood {
    std::int64_t d66 = 0;  // 11 to 66, both digits 1 to 6; the row's identity
    std::string name;
    std::vector<TradeClass> availability;  // worlds whose suppliers carry it; empty for 11-16 and 66
    std::int64_t tonsDice = 0;
    std::int64_t tonsMultiplier = 0;
    std::int64_t basePrice = 0;  // credits per ton
    TradeModifiers purchaseDMs;
    TradeModifiers saleDMs;
    bool illegal = false;  // offered only by a black-market supplier
    std::optional<std::int64_t> bannedAtLawLevel;
    std::string examples;

    const std::int64_t& id() const { return d66; }

    // The 36 rows in ascending code order, built once on first use from any thread.
    static const std::vector<TradeGood>& all();

    friend bool operator==(const TradeGood&, const TradeGood&) = default;
};

// The first good of `goods` with that code, or null.
const TradeGood* findTradeGood(std::span<const TradeGood> goods, std::int64_t d66);
// The same in the whole table.
const TradeGood* findTradeGood(std::int64_t d66);

}  // namespace orv

template <>
struct std::hash<orv::TradeModifiers> {
    std::size_t operator()(const orv::TradeModifiers& modifiers) const noexcept;
};

template <>
struct std::hash<orv::TradeGood> {
    std::size_t operator()(const orv::TradeGood& good) const noexcept;
};
