#pragma once
// What one cargo lot would fetch at one destination on an average, a lucky and an unlucky roll,
// against what it cost, for the lot's list of sale prospects.

#include "core/trade/TradeDestination.h"
#include "core/trade/TradeOffers.h"
#include "core/trade/TradeSkillSet.h"
#include "core/trade/TradeWorldProfile.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

struct CargoProspect {
    TradeWorldProfile destination;  // one prospect per destination: its coordinates identify it
    std::int64_t parsecs = 0;
    std::int64_t purchaseCost = 0;     // tons × price paid per ton
    std::int64_t expectedRevenue = 0;  // the whole lot sold on a 3D roll of 11
    std::int64_t bestRevenue = 0;      // … of 18
    std::int64_t worstRevenue = 0;     // … of 3

    const GalacticCoordinates& id() const { return destination.coordinates; }
    // expectedRevenue − purchaseCost, in 128 bits so it never overflows.
    __extension__ __int128 expectedProfit() const { return __int128(expectedRevenue) - purchaseCost; }

    friend bool operator==(const CargoProspect&, const CargoProspect&) = default;
};

// One prospect per destination, by expected profit. None for a lot whose good the table lacks;
// a destination whose figures leave the 64-bit range (a hand-edited lot) is left out.
std::vector<CargoProspect> cargoProspects(const CargoOffer& offer,
                                          const std::vector<TradeDestination>& destinations,
                                          const TradeSkillSet& seller, std::int64_t buyerBroker);
// Largest expected profit first, keeping the given order of equal profits.
void sortCargoProspects(std::vector<CargoProspect>& prospects);

}  // namespace orv

template <>
struct std::hash<orv::CargoProspect> {
    std::size_t operator()(const orv::CargoProspect& prospect) const noexcept;
};
