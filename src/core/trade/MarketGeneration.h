#pragma once
// The market generator: one world's passengers, freight lots, mail and speculative cargo over
// its destinations in range, with a check recorded for every roll. A pure function of its
// arguments, the constant tables and the dice it is handed, so it runs on any thread. What a run
// does not roll is carried over from the world's previous market.

#include "core/model/GalacticCoordinates.h"
#include "core/model/HexData.h"
#include "core/model/UniverseDate.h"
#include "core/trade/TradeCheck.h"
#include "core/trade/TradeDestination.h"
#include "core/trade/TradeDice.h"
#include "core/trade/TradeInputs.h"
#include "core/trade/TradeMarket.h"
#include "core/trade/TradeSkillSet.h"
#include "core/trade/TradeWorldProfile.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

// The parts of a market a run builds, in the order it builds them.
enum class TradeCategory { passengers, freight, mail, cargo };
inline constexpr std::size_t kTradeCategoryCount = 4;

const std::array<TradeCategory, kTradeCategoryCount>& allTradeCategories();
std::string_view toString(TradeCategory category);  // the case name
std::optional<TradeCategory> parseTradeCategory(std::string_view text);

// The ten steps the generator rolls: supplier … mail. The others belong to later trades.
const std::set<TradeCheck::Step>& marketSteps();

// What one run is given besides the hexes, in the order the rules list it.
struct MarketRequest {
    GalacticCoordinates origin;
    TradeInputs inputs;  // stored in the market; its broker skill and typed rolls are read
    TradeSkillSet negotiator;
    std::string label;  // the label of every check the run records
    TradeSkillSet steward;
    bool blackMarket = false;  // the traders also look for a black-market supplier
    bool shipArmed = false;
    UniverseDate date;  // generatedOn, and the month of the supplier searches
    std::set<TradeCategory> categories;
    std::set<TradeCheck::Step> stepsToRoll;
    std::int64_t maxRange = 1;  // parsecs, clamped to 1 to 6
    std::optional<TradeMarket> previous;
};

// Replaces every check of the new check's step by it, at the end; the others keep their order.
void recordCheck(TradeCheck check, std::vector<TradeCheck>& checks);

// One 2D check of a run, with a new id: the players' typed result when there is one (recorded
// as entered, taken as it is), else the dice's roll.
TradeCheck rollMarketCheck(TradeCheck::Step step, std::optional<std::int64_t> typed, std::int64_t modifier,
                           std::optional<std::int64_t> target, const std::string& label,
                           const TradeDice& dice);

// The market of the origin's main world over `destinations`.
TradeMarket generateMarketAt(const TradeWorldProfile& origin,
                             const std::vector<TradeDestination>& destinations, const MarketRequest& request,
                             const TradeDice& dice);

// The new market of the origin, or none when no hex of `hexes` (any range of HexData, in its
// stored order) is at the origin or the first one there has no main world. One pass over the
// hexes finds the origin and the destinations.
template <class Hexes>
std::optional<TradeMarket> generateMarket(const Hexes& hexes, const MarketRequest& request,
                                          const TradeDice& dice) {
    const std::int64_t range = clampTradeRange(request.maxRange);
    std::optional<TradeWorldProfile> origin;
    bool originSeen = false;
    std::vector<TradeDestination> destinations;
    for (const HexData& hex : hexes) {
        if (hex.coordinates == request.origin) {
            if (!originSeen) {
                originSeen = true;
                origin = TradeWorldProfile::fromHex(hex);
                if (!origin)
                    return std::nullopt;
            }
            continue;
        }
        if (auto destination = tradeDestinationAt(hex, request.origin, range))
            destinations.push_back(std::move(*destination));
    }
    if (!origin)
        return std::nullopt;
    return generateMarketAt(*origin, destinations, request, dice);
}

}  // namespace orv
