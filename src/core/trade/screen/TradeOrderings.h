#pragma once
// The fixed orders of the trade screen's lists, each a "comes before" rule for a stable sort:
// the candidate destinations, the selected world's trade codes, one destination's passenger
// offers and the crew overview. The worlds to choose from follow hexSystemNameOrder.

#include "core/model/HexSystemNameOrder.h"
#include "core/model/TradeClass.h"
#include "core/trade/TradeDestination.h"
#include "core/trade/TradeOffers.h"

#include <set>
#include <vector>

namespace orv {

struct CrewSuggestion;

// Fewer parsecs first; at equal distance by system name as a file browser sorts names.
bool tradeCandidateOrder(const TradeDestination& a, const TradeDestination& b);
// By the two-letter code, in code-point order ("Ag", "In", "Ri").
bool tradeClassCodeOrder(TradeClass a, TradeClass b);
// High, middle, basic, low.
bool passageClassOrder(const PassengerOffer& a, const PassengerOffer& b);
// The larger sum of modifiers first.
bool crewSuggestionOrder(const CrewSuggestion& a, const CrewSuggestion& b);

// The candidates in tradeCandidateOrder, each name's sort key made once.
void sortTradeCandidates(std::vector<TradeDestination>& candidates);
// A world's trade codes as they are listed.
std::vector<TradeClass> orderedTradeCodes(const std::set<TradeClass>& codes);

}  // namespace orv
