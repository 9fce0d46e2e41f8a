/*
 * Builds one world's market by rolling the requested steps and keeping the previous market's
 * results for the rest. generateMarketAt starts from a copy of the previous market and lets each
 * requested category rewrite its own part of it. Passengers and freight share one pattern: one 2D
 * check per class or size, recorded once, whose total is then adjusted for each destination to
 * find how many dice to roll there. Mail makes a single pass/fail check for the whole world, and
 * cargo is handed to generateCargo.
 */
#include "core/trade/MarketGeneration.h"

#include "core/trade/CargoGeneration.h"
#include "core/trade/TradeStepModifiers.h"
#include "core/trade/TradeSums.h"
#include "core/trade/TradeTables.h"
#include "core/util/EnumText.h"

#include <algorithm>

namespace orv {

namespace {

// Indexed by the value of TradeCategory, so the order must match the enum.
constexpr std::array<std::string_view, kTradeCategoryCount> kCategoryNames = {"passengers", "freight", "mail",
                                                                              "cargo"};

// Ties a passage class to the check that rolls it and, through a member pointer, to the field
// holding the players' typed result, so one loop serves all four classes. The table's order is
// also the order in which offers enter the market.
struct PassengerStep {
    TradeTables::PassageClass passageClass;
    TradeCheck::Step step;
    std::optional<std::int64_t> TradeManualRolls::*typed;
};
constexpr std::array<PassengerStep, 4> kPassengerSteps = {{
    {TradeTables::PassageClass::high, TradeCheck::Step::passengersHigh, &TradeManualRolls::passengerHigh},
    {TradeTables::PassageClass::middle, TradeCheck::Step::passengersMiddle,
     &TradeManualRolls::passengerMiddle},
    {TradeTables::PassageClass::basic, TradeCheck::Step::passengersBasic, &TradeManualRolls::passengerBasic},
    {TradeTables::PassageClass::low, TradeCheck::Step::passengersLow, &TradeManualRolls::passengerLow},
}};

struct FreightStep {
    FreightLot::Size size;
    TradeCheck::Step step;
    std::optional<std::int64_t> TradeManualRolls::*typed;
    // Turns the roll for a lot into tons: a roll of 4 makes a major lot of 40 tons, a minor one of
    // 20 or an incidental one of 4.
    std::int64_t tonsPerPoint;
};
constexpr std::array<FreightStep, 3> kFreightSteps = {{
    {FreightLot::Size::major, TradeCheck::Step::freightMajor, &TradeManualRolls::freightMajor, 10},
    {FreightLot::Size::minor, TradeCheck::Step::freightMinor, &TradeManualRolls::freightMinor, 5},
    {FreightLot::Size::incidental, TradeCheck::Step::freightIncidental, &TradeManualRolls::freightIncidental,
     1},
}};

bool has(const MarketRequest& request, TradeCategory category) {
    return request.categories.contains(category);
}

// Works within a category: a requested category whose step is not in stepsToRoll keeps the old
// results of that step.
bool rolls(const MarketRequest& request, TradeCheck::Step step) {
    return request.stepsToRoll.contains(step);
}

// The offset of a destination's traffic result for its distance: 1 - parsecs.
std::int64_t distanceDM(const TradeDestination& destination) {
    // 1 parsec gives 0 and 4 parsecs give -3.
    return saturatingDifference(1, destination.parsecs);
}

void generatePassengers(const TradeWorldProfile& origin, const std::vector<TradeDestination>& destinations,
                        const MarketRequest& request, const TradeDice& dice, TradeMarket& market) {
    // The old offers are set aside because the list is rebuilt class by class; carried and new
    // offers thus end up grouped in table order, whichever steps are rolled.
    const std::vector<PassengerOffer> previous = std::move(market.passengerOffers);
    market.passengerOffers.clear();
    for (const PassengerStep& s : kPassengerSteps) {
        if (!rolls(request, s.step)) {
            for (const PassengerOffer& offer : previous)
                if (offer.passageClass == s.passageClass)
                    market.passengerOffers.push_back(offer);
            continue;
        }
        const std::int64_t modifier =
            passengerStepModifier(origin, request.negotiator, request.steward, s.passageClass);
        // No target is passed: the total is looked up in the traffic table, so this check neither
        // succeeds nor fails.
        TradeCheck check = rollMarketCheck(s.step, request.inputs.manualRolls.*s.typed, modifier,
                                           std::nullopt, request.label, dice);
        // Read before the check is moved into the market's list on the next line.
        const std::int64_t total = check.total();
        recordCheck(std::move(check), market.checks);
        for (const TradeDestination& destination : destinations) {
            // A check total of 9, a world DM of 2 and a distance of 3 parsecs give 9 + 2 - 2 = 9.
            // The one check serves every destination; only the two DMs differ.
            const std::int64_t result =
                saturatingSum({total, destination.profile.passengerTrafficDM(), distanceDM(destination)});
            const std::int64_t count = dice.rollND(TradeTables::passengerTrafficDice(result), 0);
            const auto price = TradeTables::passagePrice(destination.parsecs, s.passageClass);
            // A destination gets no offer when the traffic roll yields nobody or the price table
            // has no entry for the distance and class.
            if (count >= 1 && price)
                market.passengerOffers.push_back(
                    {Uuid::random(), destination.profile.coordinates, s.passageClass, count, *price});
        }
    }
}

void generateFreight(const TradeWorldProfile& origin, const std::vector<TradeDestination>& destinations,
                     const MarketRequest& request, const TradeDice& dice, TradeMarket& market) {
    // Set aside and rebuilt size by size, as with the passenger offers.
    const std::vector<FreightLot> previous = std::move(market.freightLots);
    market.freightLots.clear();
    for (const FreightStep& s : kFreightSteps) {
        if (!rolls(request, s.step)) {
            for (const FreightLot& lot : previous)
                if (lot.size == s.size)
                    market.freightLots.push_back(lot);
            continue;
        }
        const std::int64_t modifier = freightStepModifier(origin, request.negotiator, s.size);
        TradeCheck check = rollMarketCheck(s.step, request.inputs.manualRolls.*s.typed, modifier,
                                           std::nullopt, request.label, dice);
        const std::int64_t total = check.total();
        recordCheck(std::move(check), market.checks);
        for (const TradeDestination& destination : destinations) {
            const std::int64_t result =
                saturatingSum({total, destination.profile.freightTrafficDM(), distanceDM(destination)});
            // Here the traffic dice give a number of lots, not of tons; each lot's tonnage is
            // rolled separately below.
            const std::int64_t lots = dice.rollND(TradeTables::trafficDice(result), 0);
            const auto rate = TradeTables::freightRate(destination.parsecs);
            if (lots < 1 || !rate)
                continue;
            // Every lot becomes an entry of its own with its own id and tonnage, while the rate,
            // which depends on the distance alone, is shared by all lots to this destination.
            for (std::int64_t lot = 0; lot < lots; ++lot) {
                const std::int64_t tons = saturatingMul(dice.rollND(1, 0), s.tonsPerPoint);
                market.freightLots.push_back(
                    {Uuid::random(), destination.profile.coordinates, s.size, tons, *rate});
            }
        }
    }
}

void generateMail(const TradeWorldProfile& origin, const MarketRequest& request, const TradeDice& dice,
                  TradeMarket& market) {
    const std::int64_t modifier = mailStepModifier(origin, request.negotiator, request.shipArmed);
    // Unlike the traffic checks this one has a target: a total of 12 or more succeeds, so a roll
    // of 9 needs a modifier of at least 3.
    TradeCheck check = rollMarketCheck(TradeCheck::Step::mail, request.inputs.manualRolls.mail, modifier, 12,
                                       request.label, dice);
    const bool delivered = check.succeeded();
    recordCheck(std::move(check), market.checks);
    // A failed check sets 0, which also overwrites any count carried over from the previous
    // market.
    market.mailContainers = delivered ? dice.rollND(1, 0) : 0;
}

}  // namespace

const std::array<TradeCategory, kTradeCategoryCount>& allTradeCategories() {
    return allEnumValues<TradeCategory, kTradeCategoryCount>();
}

std::string_view toString(TradeCategory category) {
    return kCategoryNames[static_cast<std::size_t>(category)];
}

std::optional<TradeCategory> parseTradeCategory(std::string_view text) {
    return enumFromTable<TradeCategory>(kCategoryNames, text);
}

// The set is built on the first call and shared by later ones; since C++11 that initialization is
// thread-safe, which matters as the generator may run on any thread.
const std::set<TradeCheck::Step>& marketSteps() {
    static const std::set<TradeCheck::Step> steps = {
        TradeCheck::Step::supplier,          TradeCheck::Step::blackMarketSupplier,
        TradeCheck::Step::passengersHigh,    TradeCheck::Step::passengersMiddle,
        TradeCheck::Step::passengersBasic,   TradeCheck::Step::passengersLow,
        TradeCheck::Step::freightMajor,      TradeCheck::Step::freightMinor,
        TradeCheck::Step::freightIncidental, TradeCheck::Step::mail,
    };
    return steps;
}

void recordCheck(TradeCheck check, std::vector<TradeCheck>& checks) {
    // Erasing has to come before the append, or the new check would be removed along with the old
    // ones of its step.
    std::erase_if(checks, [&check](const TradeCheck& c) { return c.step == check.step; });
    checks.push_back(std::move(check));
}

TradeCheck rollMarketCheck(TradeCheck::Step step, std::optional<std::int64_t> typed, std::int64_t modifier,
                           std::optional<std::int64_t> target, const std::string& label,
                           const TradeDice& dice) {
    TradeCheck check;
    check.id = Uuid::random();
    check.step = step;
    check.source = typed ? TradeCheck::Source::entered : TradeCheck::Source::rolled;
    check.diceCount = 2;
    // The dice are rolled with a DM of 0 and the modifier is stored beside them; total() adds it
    // later, so passing it here would count it twice. A typed result likewise stands for the dice
    // alone.
    check.dice = typed ? *typed : dice.roll2D(0);
    check.modifier = modifier;
    check.target = target;
    check.label = label;
    return check;
}

TradeMarket generateMarketAt(const TradeWorldProfile& origin,
                             const std::vector<TradeDestination>& destinations, const MarketRequest& request,
                             const TradeDice& dice) {
    // Whatever this run does not roll comes from the previous market (nothing without one).
    TradeMarket market = request.previous.value_or(TradeMarket{});
    // The copied id, place, date and inputs belong to the previous run and are replaced here,
    // while offers and checks stay until a category below rewrites them.
    market.id = Uuid::random();  // a new identity on every run
    market.coordinates = request.origin;
    market.generatedOn = request.date;
    market.inputs = request.inputs;
    market.blackMarket = request.blackMarket;
    if (has(request, TradeCategory::passengers))
        generatePassengers(origin, destinations, request, dice, market);
    if (has(request, TradeCategory::freight))
        generateFreight(origin, destinations, request, dice, market);
    // Mail has a single step, so it is tested here; when it is not rolled, the previous container
    // count stays.
    if (has(request, TradeCategory::mail) && rolls(request, TradeCheck::Step::mail))
        generateMail(origin, request, dice, market);
    if (has(request, TradeCategory::cargo))
        generateCargo(origin, request, dice, market);
    return market;
}

}  // namespace orv
