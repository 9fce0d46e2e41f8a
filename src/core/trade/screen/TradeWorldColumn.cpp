/*
 * Builds the texts and numbers for the world side of the trade screen. Each function derives its
 * result from the profile, skill sets, candidates or ship passed in and keeps no state between
 * calls, so a changed input means calling it again. Labels and help steps are views of string
 * literals, while texts put together from data are returned as owned strings.
 */
#include "core/trade/screen/TradeWorldColumn.h"

#include "core/model/TradeClass.h"
#include "core/ships/model/ShipDesign.h"
#include "core/trade/CargoGeneration.h"
#include "core/trade/TradeStepModifiers.h"
#include "core/trade/screen/TradeCapacity.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace orv::TradeWorldColumn {

const std::array<std::string_view, 9>& procedureSteps() {
    // Static storage keeps the returned reference valid after the call; a local array would leave
    // it dangling.
    static constexpr std::array<std::string_view, 9> steps = {
        "Adjust **World** at top, **Ship**, or **Max Range** if needed. These default to the campaign's. Set "
        "counterpart's **Broker** skill.",
        "Check which **categories** to generate (Passengers/Freight/Mail/Cargo), and **Black Market Supplier** if "
        "dealing in contraband.",
        "Set **Negotiator** and **Steward** \u2014 pick a player to use their stats, or leave Outside/NPC to enter "
        "stats manually.",
        "Enter the players rolls in each relevant field. If you leave a field blank, the app will roll it for you.",
        "Press **Generate Market** (or **Regenerate Market** to reroll with the same inputs).",
        "If you have a specific destination in mind, select it in the **Prospect Focus** menu below. This will "
        "highlight the best choices for that location.",
        "**Book** offered passengers, **Accept** freight lots, and **Accept** mail (picking a destination, or "
        "Unspecified).",
        "**Buy\u2026** any speculative cargo lot worth the price. Click on a speculative cargo offer to show "
        "possible markets within the range selected. Each destination evaluates selling price based on its own "
        "trade codes and shows low/average/high rolls selling prices.",
        "At the destination world, use the manifest's **Deliver** (freight/mail), **Sell\u2026** (cargo), or "
        "**Jettison** to resolve what's aboard.",
    };
    return steps;
}

std::vector<CodeLine> tradeCodeLines(const TradeWorldProfile& profile) {
    std::vector<CodeLine> lines;
    // A world with a zone but no codes gets the zone line alone, without "None".
    if (profile.tradeCodes.empty() && profile.zone == TradeWorldProfile::Zone::none)
        lines.push_back({"None", true});
    std::vector<TradeClass> codes(profile.tradeCodes.begin(), profile.tradeCodes.end());
    // Sorted by the code's text, so the order on screen depends neither on the profile's container
    // nor on the enum's values.
    std::sort(codes.begin(), codes.end(),
              [](TradeClass a, TradeClass b) { return toString(a) < toString(b); });
    for (TradeClass code : codes)
        lines.push_back({std::string(toString(code)) + " \u2014 " + std::string(longName(code)), false});
    if (profile.zone == TradeWorldProfile::Zone::amber)
        lines.push_back({"Amber Zone", false});
    else if (profile.zone == TradeWorldProfile::Zone::red)
        lines.push_back({"Red Zone", false});
    return lines;
}

std::array<DMLine, 3> worldDMLines(const TradeWorldProfile& profile) {
    // The outer braces are for `std::array` and the inner ones for the array it holds; the order
    // here is the order of the lines.
    return {{
        {"Passenger Traffic (World)", profile.passengerTrafficDM()},
        {"Freight Traffic (World)", profile.freightTrafficDM()},
        {"Finding Supplier (World)", supplierStarportDM(profile.starport)},
    }};
}

std::array<DMLine, 5> skillDMLines(const TradeSkillSet& negotiator, const TradeSkillSet& steward) {
    // The steward and rank lines take the better value of two sources: steward skill 1 on the
    // negotiator and 2 on the steward gives 2. Rank compares the negotiator's own naval and scout
    // ranks, and the last two lines also ignore the steward's set.
    return {{
        {"Negotiation (Broker/Streetwise/Carouse)", bestTrafficSkill(negotiator)},
        {"Steward", std::max(negotiator.steward, steward.steward)},
        {"Rank (Mail)", std::max(negotiator.navalRank, negotiator.scoutRank)},
        {"Social Standing (Mail)", negotiator.socialStandingDM()},
        {"Broker (Cargo Pricing)", negotiator.broker},
    }};
}

std::string focusMenuTitle(const std::optional<GalacticCoordinates>& focus,
                           const std::vector<TradeDestination>& candidates) {
    // A focus that matches no candidate, for example after the candidate list changed, falls
    // through to the same title as no focus at all.
    if (focus)
        for (const TradeDestination& candidate : candidates)
            if (candidate.profile.coordinates == *focus)
                return candidate.profile.systemName;
    return std::string(kNoFocus);
}

bool focusMenuEnabled(const std::vector<TradeDestination>& candidates) {
    return !candidates.empty();
}

std::string focusItemText(const TradeDestination& candidate, bool travellerTechLevels) {
    // The flag changes only the unit: the number is `parsecs` in both cases, without conversion.
    return candidate.profile.systemName + " \u2014 " + std::to_string(candidate.parsecs) +
           (travellerTechLevels ? " PC" : " LY");
}

CapacityValues capacityValues(const ShipDesign& ship) {
    // cargoSpace is the hull less every component, never below 0; shown in whole tons.
    const double free = ship.cargoSpace();
    // Converting a double beyond the 64-bit range to an integer is undefined, so the limit 9.2e18,
    // a little below 2^63, is tested first and larger values show the maximum. Below it the
    // fraction is dropped, not rounded: 12.9 tons shows as 12.
    const std::int64_t tons = free >= 9.2e18 ? std::numeric_limits<std::int64_t>::max() : static_cast<std::int64_t>(std::trunc(free));
    // The values follow the order of `kCapacityLabels`; basic passage has no entry in the block.
    return {std::to_string(tons) + " tons", berthCapacity(ship, TradeTables::PassageClass::high),
            berthCapacity(ship, TradeTables::PassageClass::middle), berthCapacity(ship, TradeTables::PassageClass::low)};
}

}  // namespace orv::TradeWorldColumn
