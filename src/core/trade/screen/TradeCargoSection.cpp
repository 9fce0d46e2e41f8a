/*
 * Ranks speculative cargo lots by the profit they promise and formats the figures beside them.
 * cargoOfferRows drives the work: it finds a headline prospect for each lot, stores it in the row,
 * then sorts the rows by profit percentage. The same percentage feeds the badge text and the
 * colour band, so order, text and colour rest on one calculation. No state is kept, so rows must
 * be built again when the offers or inputs change.
 */
#include "core/trade/screen/TradeCargoSection.h"

#include "core/trade/TradeGood.h"
#include "core/util/CheckedMath.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace orv {

double profitPercentage(const CargoProspect& prospect) {
    // Guards the division below. The resulting 0 counts as slim, not as a loss.
    if (prospect.purchaseCost < 1)
        return 0;
    // In doubles: the difference of two large figures may not fit 64 bits.
    const double profit = static_cast<double>(prospect.expectedRevenue) - static_cast<double>(prospect.purchaseCost);
    return profit * 100.0 / static_cast<double>(prospect.purchaseCost);
}

// Takes the uncut percentage, so colour and text can seem to differ at the edges: 9.9 shows "+9%"
// but is slim, and -0.5 shows "0%" but is a loss.
ProfitBand profitBand(double percentage) {
    if (percentage >= 10)
        return ProfitBand::gain;
    if (percentage >= 0)
        return ProfitBand::slim;
    return ProfitBand::loss;
}

std::string profitBadgeText(double percentage) {
    const double cut = std::trunc(percentage);
    std::string digits;
    // The bound lies just under 2^63, so the cast in the other branch stays in range; larger
    // figures show the nearest 64-bit limit.
    if (!(std::fabs(cut) < 9.2e18))
        digits = cut > 0 ? std::to_string(std::numeric_limits<std::int64_t>::max())
                         : std::to_string(std::numeric_limits<std::int64_t>::min());
    else
        digits = std::to_string(static_cast<std::int64_t>(cut));
    // The sign is taken from the uncut value, and a minus comes from the digits themselves: -12.7
    // gives "-12%".
    return (percentage >= 0 ? "+" : "") + digits + "%";
}

std::int64_t profitPerTon(const CargoProspect& prospect, const CargoOffer& offer) {
    if (offer.tons < 1)
        return 0;
    const std::optional<std::int64_t> profit = checkedSub(prospect.expectedRevenue, prospect.purchaseCost);
    // An empty difference means it overflowed, so comparing the two figures tells which limit
    // stands in for it. Tons are at least 1 here, so dividing the smallest value can't overflow.
    if (!profit)
        return prospect.expectedRevenue > prospect.purchaseCost ? std::numeric_limits<std::int64_t>::max() / offer.tons
                                                                : std::numeric_limits<std::int64_t>::min() / offer.tons;
    // Integer division drops the fraction: a loss of 1000 on 300 tons is -3 per ton.
    return *profit / offer.tons;
}

std::string profitPerTonText(std::int64_t perTon) {
    // The magnitude as unsigned: the smallest value has no positive counterpart.
    const std::uint64_t magnitude = perTon < 0 ? 0 - static_cast<std::uint64_t>(perTon) : static_cast<std::uint64_t>(perTon);
    // The sign is written separately from the unsigned magnitude: -250 gives "-Cr250/ton" and 0
    // gives "+Cr0/ton".
    return std::string(perTon >= 0 ? "+" : "-") + "Cr" + std::to_string(magnitude) + "/ton";
}

std::string cargoGoodName(const CargoOffer& offer) {
    const TradeGood* good = offer.tradeGood();
    // The lookup may find no good, so the pointer is tested before its name is read.
    return good ? good->name : std::string("Unknown Good");
}

std::string cargoEvaluationDestination(const CargoProspect& prospect, bool travellerScale) {
    return prospect.destination.systemName + " (" + std::to_string(prospect.parsecs) + (travellerScale ? " PC)" : " LY)");
}

std::string averageRevenueText(const CargoProspect& prospect) {
    return "Average Cr" + std::to_string(prospect.expectedRevenue);
}

std::string bestRevenueText(const CargoProspect& prospect) {
    return "Best Cr" + std::to_string(prospect.bestRevenue);
}

std::string worstRevenueText(const CargoProspect& prospect) {
    return "Worst Cr" + std::to_string(prospect.worstRevenue);
}

std::optional<TradeDestination> focusedCandidate(const std::vector<TradeDestination>& candidates,
                                                 const std::optional<GalacticCoordinates>& focus) {
    if (!focus)
        return std::nullopt;
    for (const TradeDestination& candidate : candidates)
        if (candidate.profile.coordinates == *focus)
            return candidate;
    return std::nullopt;
}

std::optional<CargoProspect> headlineProspect(const CargoOffer& offer, const CargoProspectInputs& inputs) {
    std::vector<CargoProspect> prospects;
    // A focus that matches no candidate is treated like no focus, and the lot is judged against
    // the whole list.
    if (std::optional<TradeDestination> focused = focusedCandidate(inputs.candidates, inputs.focus))
        prospects = cargoProspects(offer, {*focused}, inputs.negotiator, inputs.brokerSkill);
    else
        prospects = cargoProspects(offer, inputs.candidates, inputs.negotiator, inputs.brokerSkill);
    if (prospects.empty())
        return std::nullopt;
    // Relies on cargoProspects putting the most profitable prospect first; a change to that order
    // would change headlines, badges and sorting.
    return prospects.front();
}

// Two lots without a headline compare as equal, which the sort needs for a consistent order. A lot
// at -80% still goes before one with no headline.
bool cargoOfferOrder(const CargoOfferRow& a, const CargoOfferRow& b) {
    if (!a.headline)
        return false;
    if (!b.headline)
        return true;
    // Compares uncut percentages, so 9.9 goes before 9.2 although both badges read "+9%".
    return profitPercentage(*a.headline) > profitPercentage(*b.headline);
}

std::vector<CargoOfferRow> cargoOfferRows(const std::vector<CargoOffer>& offers, const CargoProspectInputs& inputs) {
    std::vector<CargoOfferRow> rows;
    rows.reserve(offers.size());
    // Headlines are found before sorting, so the comparison only reads stored results and doesn't
    // evaluate destinations again.
    for (const CargoOffer& offer : offers)
        rows.push_back({offer, headlineProspect(offer, inputs)});
    std::stable_sort(rows.begin(), rows.end(), cargoOfferOrder);
    return rows;
}

}  // namespace orv
