/*
 * Puts the trade screen's lists in order. The comparison rules look at two elements, and the two
 * list functions apply them to a whole list with a stable sort, so elements that compare equal
 * keep the order they came in.
 */
#include "core/trade/screen/TradeOrderings.h"

#include "core/trade/screen/CrewSuggestion.h"
#include "core/util/TextServices.h"

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <string>

namespace orv {

bool tradeCandidateOrder(const TradeDestination& a, const TradeDestination& b) {
    if (a.parsecs != b.parsecs)
        return a.parsecs < b.parsecs;
    return TextServices::fileBrowserLess(a.profile.systemName, b.profile.systemName);
}

bool tradeClassCodeOrder(TradeClass a, TradeClass b) {
    return toString(a) < toString(b);
}

bool passageClassOrder(const PassengerOffer& a, const PassengerOffer& b) {
    return static_cast<int>(a.passageClass) < static_cast<int>(b.passageClass);
}

bool crewSuggestionOrder(const CrewSuggestion& a, const CrewSuggestion& b) {
    return a.sum > b.sum;
}

void sortTradeCandidates(std::vector<TradeDestination>& candidates) {
    std::vector<std::string> keys;
    keys.reserve(candidates.size());
    for (const TradeDestination& candidate : candidates)
        keys.push_back(TextServices::fileBrowserKey(candidate.profile.systemName));
    std::vector<std::size_t> order(candidates.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Sorts positions instead of candidates, so that keys and candidates stay matched by index
    // during the sort. With parsecs 2, 1, 1 and keys "b", "d", "c" the order becomes 2, 1, 0.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (candidates[a].parsecs != candidates[b].parsecs)
            return candidates[a].parsecs < candidates[b].parsecs;
        return keys[a] < keys[b];
    });
    std::vector<TradeDestination> sorted;
    sorted.reserve(candidates.size());
    // Moving leaves emptied candidates behind, which is fine only because the whole vector is
    // replaced below.
    for (std::size_t i : order)
        sorted.push_back(std::move(candidates[i]));
    candidates = std::move(sorted);
}

std::vector<TradeClass> orderedTradeCodes(const std::set<TradeClass>& codes) {
    std::vector<TradeClass> ordered(codes.begin(), codes.end());
    std::stable_sort(ordered.begin(), ordered.end(), tradeClassCodeOrder);
    return ordered;
}

}  // namespace orv
