/*
 * Works out what selling one cargo lot would bring at each destination and ranks the results. The
 * lot's good and its cost are settled once, since they are the same everywhere; each destination
 * then gets its own modifier, which one lambda turns into revenue at three fixed rolls. No dice
 * are drawn here.
 */
#include "core/trade/CargoProspect.h"

#include "core/trade/TradeGood.h"
#include "core/trade/TradeGoodDMs.h"
#include "core/trade/TradeSums.h"
#include "core/trade/TradeTables.h"

#include <algorithm>

namespace orv {

std::vector<CargoProspect> cargoProspects(const CargoOffer& offer,
                                          const std::vector<TradeDestination>& destinations,
                                          const TradeSkillSet& seller, std::int64_t buyerBroker) {
    std::vector<CargoProspect> prospects;
    const TradeGood* good = offer.tradeGood();
    if (!good)
        return prospects;
    const auto cost = checkedMul(offer.tons, offer.purchasePricePerTon);
    if (!cost)
        return prospects;  // no destination can have a figure
    for (const TradeDestination& destination : destinations) {
        const std::set<TradeModifierSubject> subjects = destination.profile.modifierSubjects();
        // The seller's side minus the buyer's: with broker 2, sale DM 3, purchase DM 1 and buyer
        // broker 2 this is (2 + 3) - (1 + 2) = 2.
        const std::int64_t modifier = saturatingDifference(
            saturatingAdd(seller.broker, saleDMAt(*good, subjects, destination.profile.lawLevel)),
            saturatingAdd(purchaseDMAt(*good, subjects), buyerBroker));
        const auto revenue = [&](std::int64_t roll) {
            const std::int64_t percent =
                TradeTables::modifiedPricePercents(saturatingAdd(roll, modifier)).sale;
            // The division cuts the price per ton to a whole number before the tons multiply it:
            // base 5005 at 95 percent gives 4754, so 10 tons bring 47540.
            return checkedMul(good->basePrice * percent / 100, offer.tons);
        };
        const auto expected = revenue(11);
        const auto best = revenue(18);
        const auto worst = revenue(3);
        if (!expected || !best || !worst)
            continue;
        prospects.push_back({destination.profile, destination.parsecs, *cost, *expected, *best, *worst});
    }
    sortCargoProspects(prospects);
    return prospects;
}

void sortCargoProspects(std::vector<CargoProspect>& prospects) {
    // Comparing with > puts losses, which are negative profits, at the end.
    std::stable_sort(prospects.begin(), prospects.end(), [](const CargoProspect& a, const CargoProspect& b) {
        return a.expectedProfit() > b.expectedProfit();
    });
}

}  // namespace orv

std::size_t std::hash<orv::CargoProspect>::operator()(const orv::CargoProspect& prospect) const noexcept {
    std::size_t seed = 0;
    orv::hashField(seed, prospect.destination);
    orv::hashField(seed, prospect.parsecs);
    orv::hashField(seed, prospect.purchaseCost);
    orv::hashField(seed, prospect.expectedRevenue);
    orv::hashField(seed, prospect.bestRevenue);
    orv::hashField(seed, prospect.worstRevenue);
    return seed;
}
