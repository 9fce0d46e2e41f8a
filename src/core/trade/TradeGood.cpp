/*
 * Picks the modifier a world gives a good, looks goods up by their D66 code, and defines equality
 * and hashing for them. Modifier entries sit in a vector but count as an unordered map, so
 * equality and hash both ignore their order and must stay in step.
 */
#include "core/trade/TradeGood.h"

#include "core/model/HashRange.h"

#include <algorithm>

namespace orv {

// Starts from no value rather than 0 so that a negative DM can win: entries of -2 and -3 that both
// match give -2, where a start at 0 would hide them.
std::int64_t TradeModifiers::largestFor(const std::set<TradeModifierSubject>& worldSubjects) const {
    std::optional<std::int64_t> largest;
    for (const auto& [subject, dm] : entries)
        if (worldSubjects.contains(subject) && (!largest || dm > *largest))
            largest = dm;
    return largest.value_or(0);
}

// Equal sizes plus every entry of a found in b are enough only because a subject occurs at most
// once.
bool operator==(const TradeModifiers& a, const TradeModifiers& b) {
    if (a.entries.size() != b.entries.size())
        return false;
    return std::all_of(a.entries.begin(), a.entries.end(), [&b](const auto& entry) {
        return std::find(b.entries.begin(), b.entries.end(), entry) != b.entries.end();
    });
}

// The result points into the caller's storage and lives no longer than it.
const TradeGood* findTradeGood(std::span<const TradeGood> goods, std::int64_t d66) {
    for (const TradeGood& good : goods)
        if (good.d66 == d66)
            return &good;
    return nullptr;
}

const TradeGood* findTradeGood(std::int64_t d66) {
    return findTradeGood(TradeGood::all(), d66);
}

}  // namespace orv

std::size_t std::hash<orv::TradeModifiers>::operator()(const orv::TradeModifiers& modifiers) const noexcept {
    // Independent of the order of the entries, as their equality is.
    std::size_t sum = 0;
    for (const auto& [subject, dm] : modifiers.entries) {
        std::size_t entry = 0;
        orv::hashField(entry, subject);
        orv::hashField(entry, dm);
        sum += entry;
    }
    std::size_t seed = 0;
    orv::hashCombine(seed, sum);
    orv::hashCombine(seed, modifiers.entries.size());
    return seed;
}

std::size_t std::hash<orv::TradeGood>::operator()(const orv::TradeGood& good) const noexcept {
    std::size_t seed = 0;
    orv::hashField(seed, good.d66);
    orv::hashField(seed, good.name);
    orv::hashRange(seed, good.availability);
    orv::hashField(seed, good.tonsDice);
    orv::hashField(seed, good.tonsMultiplier);
    orv::hashField(seed, good.basePrice);
    orv::hashField(seed, good.purchaseDMs);
    orv::hashField(seed, good.saleDMs);
    orv::hashField(seed, good.illegal);
    // Presence is hashed as its own field, so no ban and a ban at level 0 feed different input.
    orv::hashField(seed, good.bannedAtLawLevel.has_value());
    if (good.bannedAtLawLevel)
        orv::hashField(seed, *good.bannedAtLawLevel);
    orv::hashField(seed, good.examples);
    return seed;
}
