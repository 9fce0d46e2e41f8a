#pragma once
// What the speculative cargo section shows: each lot's headline prospect (at the focused
// destination, or the best one in range), its profit badge, the lots in badge order, and the
// texts of the evaluation lines. Prospects are computed here once per lot, not per comparison.

#include "core/trade/CargoProspect.h"
#include "core/trade/TradeDestination.h"
#include "core/trade/TradeOffers.h"
#include "core/trade/TradeSkillSet.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orv {

// The badge's colour: green from 10 %, yellow from 0 % up to below 10 %, red below 0 %.
enum class ProfitBand { gain, slim, loss };

// (expected − cost) ÷ cost × 100; 0 when the cost is below 1.
double profitPercentage(const CargoProspect& prospect);
ProfitBand profitBand(double percentage);
// The percentage cut toward zero: "+9%", "+10%", "0%" for −0.5, "-12%".
std::string profitBadgeText(double percentage);
// (expected − cost) ÷ the lot's tons, cut toward zero; 0 for a lot below 1 ton. Saturates
// rather than wrapping (a hand-edited market).
std::int64_t profitPerTon(const CargoProspect& prospect, const CargoOffer& offer);
// "+Cr120/ton", "-Cr250/ton".
std::string profitPerTonText(std::int64_t perTon);

// The good's name, "Unknown Good" for a code the table lacks.
std::string cargoGoodName(const CargoOffer& offer);
// "Regina (2 PC)", or "LY" off the Traveller scale.
std::string cargoEvaluationDestination(const CargoProspect& prospect, bool travellerScale);
// "Average Cr…", "Best Cr…", "Worst Cr…".
std::string averageRevenueText(const CargoProspect& prospect);
std::string bestRevenueText(const CargoProspect& prospect);
std::string worstRevenueText(const CargoProspect& prospect);

// The first candidate at the focus; none without a focus or when no candidate is there.
std::optional<TradeDestination> focusedCandidate(const std::vector<TradeDestination>& candidates,
                                                 const std::optional<GalacticCoordinates>& focus);

// What a prospect is computed from.
struct CargoProspectInputs {
    std::vector<TradeDestination> candidates;
    std::optional<GalacticCoordinates> focus;
    TradeSkillSet negotiator;
    std::int64_t brokerSkill = 0;

    friend bool operator==(const CargoProspectInputs&, const CargoProspectInputs&) = default;
};
// The most profitable prospect at the focused candidate, or among every candidate; none when
// there are none.
std::optional<CargoProspect> headlineProspect(const CargoOffer& offer, const CargoProspectInputs& inputs);

// A lot with its headline prospect, as the section lists it.
struct CargoOfferRow {
    CargoOffer offer;
    std::optional<CargoProspect> headline;
};
// Whether a goes before b: the larger headline percentage; none counts as minus infinity.
bool cargoOfferOrder(const CargoOfferRow& a, const CargoOfferRow& b);
// The lots with their headlines, stably sorted by cargoOfferOrder (equal lots, and every lot
// without candidates, keep the market's order).
std::vector<CargoOfferRow> cargoOfferRows(const std::vector<CargoOffer>& offers, const CargoProspectInputs& inputs);

}  // namespace orv
