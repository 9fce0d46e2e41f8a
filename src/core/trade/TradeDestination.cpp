/*
 * Decides whether a hex can be traded with from an origin, applying the cheap position tests
 * before the world profile is built.
 */
#include "core/trade/TradeDestination.h"

#include "core/model/HexLayout.h"

#include <algorithm>

namespace orv {

std::int64_t clampTradeRange(std::int64_t maxRange) {
    return std::clamp<std::int64_t>(maxRange, 1, 6);
}

std::optional<TradeDestination> tradeDestinationAt(const HexData& hex, const GalacticCoordinates& origin,
                                                   std::int64_t range) {
    if (hex.coordinates == origin)
        return std::nullopt;
    const std::int64_t parsecs = HexLayout::distance(origin, hex.coordinates);
    // Clamping again lets callers pass a raw range: 0 still reaches 1 parsec, and 9 stops at 6.
    if (parsecs < 1 || parsecs > clampTradeRange(range))
        return std::nullopt;
    auto profile = TradeWorldProfile::fromHex(hex);
    if (!profile)
        return std::nullopt;
    return TradeDestination{std::move(*profile), parsecs};
}

}  // namespace orv
