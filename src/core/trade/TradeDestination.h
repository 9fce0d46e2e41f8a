#pragma once
// The worlds within jump range of an origin, with their distances: where passengers, freight
// and cargo may go. Only hexes in range are looked at closely; the order is the hex list's.

#include "core/model/GalacticCoordinates.h"
#include "core/model/HexData.h"
#include "core/trade/TradeWorldProfile.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace orv {

struct TradeDestination {
    TradeWorldProfile profile;
    std::int64_t parsecs = 0;  // 1 to 6

    friend bool operator==(const TradeDestination&, const TradeDestination&) = default;
};

// The largest jump of a market: below 1 counts as 1, above 6 as 6.
std::int64_t clampTradeRange(std::int64_t maxRange);

// The hex as a destination from `origin`: none for the origin itself, for a hex farther than
// `range` parsecs (clamped) and for one without a main world. The distance is measured first.
std::optional<TradeDestination> tradeDestinationAt(const HexData& hex, const GalacticCoordinates& origin,
                                                   std::int64_t range);

// Every destination of `hexes` (any range of HexData, the systems shared, never copied), in
// their order.
template <class Hexes>
std::vector<TradeDestination> tradeDestinations(const Hexes& hexes, const GalacticCoordinates& origin,
                                                std::int64_t maxRange) {
    const std::int64_t range = clampTradeRange(maxRange);
    std::vector<TradeDestination> destinations;
    for (const HexData& hex : hexes)
        if (auto destination = tradeDestinationAt(hex, origin, range))
            destinations.push_back(std::move(*destination));
    return destinations;
}

}  // namespace orv
