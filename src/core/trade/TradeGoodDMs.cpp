/*
 * Works out a good's DMs from its modifier entries and the world's subjects. The overloads taking
 * a profile only unpack it and pass on to those taking a set; law level matters for sales alone.
 */
#include "core/trade/TradeGoodDMs.h"

#include <algorithm>
#include <limits>

namespace orv {

std::int64_t purchaseDMAt(const TradeGood& good, const std::set<TradeModifierSubject>& worldSubjects) {
    return good.purchaseDMs.largestFor(worldSubjects);
}

std::int64_t saleDMAt(const TradeGood& good, const std::set<TradeModifierSubject>& worldSubjects,
                      std::int64_t lawLevel) {
    std::int64_t dm = good.saleDMs.largestFor(worldSubjects);
    if (good.bannedAtLawLevel) {
        // In 128 bits: a law level read from a file may be anything.
        __extension__ using Wide = __int128;
        const Wide apart = Wide(lawLevel) - Wide(*good.bannedAtLawLevel);
        // The distance counts in both directions: for a ban at 3, law levels 0 and 6 both give 3,
        // which replaces a subject DM of 2 but not one of 4.
        const Wide distance = apart < 0 ? -apart : apart;
        const Wide max = std::numeric_limits<std::int64_t>::max();
        dm = std::max(dm, static_cast<std::int64_t>(std::min(distance, max)));
    }
    return dm;
}

std::int64_t purchaseDMAt(const TradeGood& good, const TradeWorldProfile& world) {
    return purchaseDMAt(good, world.modifierSubjects());
}

std::int64_t saleDMAt(const TradeGood& good, const TradeWorldProfile& world) {
    return saleDMAt(good, world.modifierSubjects(), world.lawLevel);
}

}  // namespace orv
