/*
 * Adds up the modifier for each kind of trade check from a world's profile and the skills of the
 * people involved. The passenger, freight and mail sums start from the world's traffic DMs, while
 * the supplier, black market and buyer searches start from a skill and the starport and then lose
 * 1 for each failed attempt. Failure counts pass through failuresThisMonth first, which drops
 * those of another month. The functions keep no state, and the totals saturate instead of
 * overflowing.
 */
#include "core/trade/TradeStepModifiers.h"

#include "core/trade/CargoGeneration.h"
#include "core/trade/TradeMarket.h"
#include "core/trade/TradeSums.h"

#include <algorithm>

namespace orv {

std::int64_t bestTrafficSkill(const TradeSkillSet& negotiator) {
    return std::max({negotiator.broker, negotiator.streetwise, negotiator.carouse});
}

std::int64_t passageClassDM(TradeTables::PassageClass passageClass) {
    switch (passageClass) {
        case TradeTables::PassageClass::high: return -4;
        case TradeTables::PassageClass::middle:
        case TradeTables::PassageClass::basic: return 0;
        case TradeTables::PassageClass::low: return 1;
    }
    // Reached only by a value that is none of the enumerators; the cases above cover all four.
    return 0;
}

std::int64_t freightSizeDM(FreightLot::Size size) {
    switch (size) {
        case FreightLot::Size::major: return -4;
        case FreightLot::Size::minor: return 0;
        case FreightLot::Size::incidental: return 2;
    }
    return 0;
}

std::int64_t passengerStepModifier(const TradeWorldProfile& origin, const TradeSkillSet& negotiator,
                                   const TradeSkillSet& steward, TradeTables::PassageClass passageClass) {
    // The two steward levels do not add up: the better one counts. With a best traffic skill of 2,
    // steward levels 0 and 1, high passage and a traffic DM of 3, the sum is 2 + 1 - 4 + 3 = 2.
    return saturatingSum({bestTrafficSkill(negotiator), std::max(negotiator.steward, steward.steward),
                          passageClassDM(passageClass), origin.passengerTrafficDM()});
}

std::int64_t freightStepModifier(const TradeWorldProfile& origin, const TradeSkillSet& negotiator,
                                 FreightLot::Size size) {
    return saturatingSum({bestTrafficSkill(negotiator), freightSizeDM(size), origin.freightTrafficDM()});
}

std::int64_t mailStepModifier(const TradeWorldProfile& origin, const TradeSkillSet& negotiator, bool shipArmed) {
    // Freight traffic enters as its band, not at full size as in freightStepModifier. A traffic DM
    // of 6, an armed ship, ranks 1 and 3, a social DM of 1 and tech level 5 give 1 + 2 + 3 + 1 - 4
    // = 3.
    return saturatingSum({
        TradeTables::freightTrafficBand(origin.freightTrafficDM()),
        shipArmed ? 2 : 0,
        std::max(negotiator.navalRank, negotiator.scoutRank),
        negotiator.socialStandingDM(),
        origin.techLevel < 6 ? -4 : 0,
    });
}

std::int64_t supplierStepModifier(const TradeWorldProfile& origin, const TradeSkillSet& negotiator,
                                  std::int64_t failures) {
    std::int64_t skill = bestTrafficSkill(negotiator);
    // The floor of 0 holds only below tech level 8. With -3 in all four skills, the skill counts
    // as 0 at level 7 but stays -3 at level 8.
    if (origin.techLevel >= 8)
        skill = std::max(skill, negotiator.admin);
    else
        skill = std::max<std::int64_t>(skill, 0);
    return saturatingDifference(saturatingAdd(skill, supplierStarportDM(origin.starport)), failures);
}

std::int64_t blackMarketStepModifier(const TradeWorldProfile& origin, const TradeSkillSet& negotiator,
                                     std::int64_t failures) {
    // Carouse and Admin do not help here, and a negative skill is not raised to 0 at any tech
    // level.
    return saturatingDifference(
        saturatingAdd(std::max(negotiator.broker, negotiator.streetwise), supplierStarportDM(origin.starport)),
        failures);
}

std::int64_t buyerStepModifier(const TradeWorldProfile& world, const TradeSkillSet& negotiator,
                               std::int64_t failures) {
    return saturatingDifference(saturatingAdd(bestTrafficSkill(negotiator), supplierStarportDM(world.starport)),
                                failures);
}

std::int64_t failuresThisMonth(std::int64_t attempts, std::int64_t attemptsMonth, std::int64_t month) {
    // Nothing is reset when the month changes; an old count just reads as 0. Three attempts
    // stamped with month 5 count as 3 in month 5 and as 0 in month 6.
    return attemptsMonth == month ? attempts : 0;
}

// Supplier and black market searches keep separate counts and months, so failing at one does not
// make the other harder.
std::int64_t supplierFailuresThisMonth(const TradeMarket& market, std::int64_t month) {
    return failuresThisMonth(market.supplierAttempts, market.supplierAttemptsMonth, month);
}

std::int64_t blackMarketFailuresThisMonth(const TradeMarket& market, std::int64_t month) {
    return failuresThisMonth(market.blackMarketAttempts, market.blackMarketAttemptsMonth, month);
}

}  // namespace orv
