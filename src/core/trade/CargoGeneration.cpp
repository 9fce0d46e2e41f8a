/*
 * Decides which cargo a market offers, in what tonnage and at what price. generateCargo takes the
 * market's present lots apart into legal and illegal, makes the black-market check and then the
 * supplier check where they are asked for, and puts the resulting lots back sorted by code. On the
 * way, addGoodTonnage gathers tons under each goods code and priceCargoLots turns those sums into
 * offers. The market is changed in place, and the black-market result has to be settled before the
 * supplier's random goods are rolled.
 */
#include "core/trade/CargoGeneration.h"

#include "core/trade/TradeGoodDMs.h"
#include "core/trade/TradeStepModifiers.h"
#include "core/trade/TradeSums.h"
#include "core/trade/TradeTables.h"

#include <algorithm>

namespace orv {

namespace {

// One shared trade code is enough; a good that lists no codes fails the test.
bool availableAt(const TradeGood& good, const TradeWorldProfile& world) {
    return std::any_of(good.availability.begin(), good.availability.end(),
                       [&world](TradeClass code) { return world.tradeCodes.contains(code); });
}

// The pointers refer to the span's own elements, so they are valid only as long as the goods
// behind it.
template <class Keep>
std::vector<const TradeGood*> goodsWhere(std::span<const TradeGood> goods, Keep keep) {
    std::vector<const TradeGood*> selected;
    for (const TradeGood& good : goods)
        if (keep(good))
            selected.push_back(&good);
    return selected;
}

// A search of `step` in the previous market succeeded: its first check of that step has a
// target and reached it.
bool previousSearchSucceeded(const std::optional<TradeMarket>& previous, TradeCheck::Step step) {
    if (!previous)
        return false;
    const auto found = std::find_if(previous->checks.begin(), previous->checks.end(),
                                    [step](const TradeCheck& check) { return check.step == step; });
    return found != previous->checks.end() && found->succeeded();
}

bool isIllegalCode(std::int64_t code) {
    return code >= 61 && code <= 65;
}

}  // namespace

std::int64_t supplierStarportDM(Starport starport) {
    switch (starport) {
        case Starport::typeA:
            return 6;
        case Starport::typeB:
            return 4;
        case Starport::typeC:
            return 2;
        default:
            return 0;
    }
}

std::vector<const TradeGood*> commonGoods(std::span<const TradeGood> goods) {
    return goodsWhere(goods, [](const TradeGood& good) { return good.d66 >= 11 && good.d66 <= 16; });
}

std::vector<const TradeGood*> tradeCodeGoods(std::span<const TradeGood> goods,
                                             const TradeWorldProfile& world) {
    return goodsWhere(goods, [&world](const TradeGood& good) {
        return good.d66 >= 21 && good.d66 <= 56 && availableAt(good, world);
    });
}

std::vector<const TradeGood*> blackMarketGoods(std::span<const TradeGood> goods,
                                               const TradeWorldProfile& world) {
    // Goes by the good's own illegal mark, not by its code.
    return goodsWhere(goods,
                      [&world](const TradeGood& good) { return good.illegal && availableAt(good, world); });
}

void addGoodTonnage(const TradeGood& good, TradeTonnage& tonnage, const TradeWorldProfile& origin,
                    const decltype(TradeDice::rollND)& rollND) {
    const std::int64_t populationDM = origin.population <= 3 ? -3 : origin.population >= 9 ? 3 : 0;
    // The floor at 0 comes before the multiplication, so a poor roll at a low population adds
    // nothing instead of taking tons away: a result of -1 counts as 0, while 5 with a multiplier
    // of 10 adds 50 tons.
    const std::int64_t roll = std::max<std::int64_t>(rollND(good.tonsDice, populationDM), 0);
    const std::int64_t tons = saturatingMul(roll, good.tonsMultiplier);
    if (tons >= 1) {
        // A good rolled more than once adds to the same entry and ends as one lot. The subscript
        // creates a missing entry at 0, so it is reached only with at least one ton to add, which
        // keeps empty lots out.
        std::int64_t& entry = tonnage[good.d66];
        entry = saturatingAdd(entry, tons);
    }
}

std::vector<CargoOffer> priceCargoLots(const TradeTonnage& tonnage, const TradeWorldProfile& origin,
                                       const TradeSkillSet& negotiator, const TradeInputs& inputs,
                                       const decltype(TradeDice::roll3D)& roll3D) {
    const std::set<TradeModifierSubject> subjects = origin.modifierSubjects();
    std::vector<CargoOffer> offers;
    for (const auto& [code, tons] : tonnage) {
        const TradeGood* good = findTradeGood(code);
        // Skipped before the price dice are rolled, so an unknown code uses up no roll.
        if (!good)
            continue;
        const std::int64_t dice = roll3D(0);
        // The negotiator's broker skill and the purchase modifier count for the buyer, the sale
        // modifier and the supplier's broker skill against. With 2 and 3 against 1 and 2 the
        // modifier is 5 - 3 = 2, so dice totalling 10 look up the price for 12.
        const std::int64_t modifier = saturatingDifference(
            saturatingSum({negotiator.broker, purchaseDMAt(*good, subjects)}),
            saturatingSum({saleDMAt(*good, subjects, origin.lawLevel), inputs.supplierBrokerSkill}));
        const std::int64_t percent =
            TradeTables::modifiedPricePercents(saturatingAdd(dice, modifier)).purchase;
        offers.push_back({Uuid::random(), code, tons, good->basePrice * percent / 100, good->illegal});
    }
    return offers;
}

void sortCargoOffers(std::vector<CargoOffer>& offers) {
    // Stable, so among lots of one code the supplier's stand before the black market's, which
    // generateCargo appends after them.
    std::stable_sort(offers.begin(), offers.end(),
                     [](const CargoOffer& a, const CargoOffer& b) { return a.goodD66 < b.goodD66; });
}

void generateCargo(const TradeWorldProfile& origin, const MarketRequest& request, const TradeDice& dice,
                   TradeMarket& market) {
    const std::int64_t month = tradeMonthIndex(request.date);
    const TradeSkillSet& negotiator = request.negotiator;
    std::vector<CargoOffer> legal;
    std::vector<CargoOffer> illegal;
    for (CargoOffer& offer : market.cargoOffers)
        (offer.illegal ? illegal : legal).push_back(std::move(offer));
    // From here on the market is empty, so a return that does not fill it again leaves it without
    // cargo.
    market.cargoOffers.clear();
    const bool supplierWasFound = previousSearchSucceeded(request.previous, TradeCheck::Step::supplier);

    // The black market first: a supplier found there lets the other supplier's random goods
    // include the illegal codes.
    bool blackMarketFound = false;
    if (!request.blackMarket) {
        illegal.clear();
    } else {
        // The earlier result stands when this step is not rolled again, and the illegal lots
        // already in the market are then kept.
        blackMarketFound = previousSearchSucceeded(request.previous, TradeCheck::Step::blackMarketSupplier);
        if (request.stepsToRoll.contains(TradeCheck::Step::blackMarketSupplier)) {
            // Read before the month and the attempts in the market are overwritten below.
            const std::int64_t failures = blackMarketFailuresThisMonth(market, month);
            const std::int64_t modifier = blackMarketStepModifier(origin, negotiator, failures);
            TradeCheck check = rollMarketCheck(TradeCheck::Step::blackMarketSupplier,
                                               request.inputs.manualRolls.blackMarketSupplier, modifier, 8,
                                               request.label, dice);
            blackMarketFound = check.succeeded();
            recordCheck(std::move(check), market.checks);
            market.blackMarketAttemptsMonth = month;
            if (blackMarketFound) {
                TradeTonnage tonnage;
                for (const TradeGood* good : blackMarketGoods(TradeGood::all(), origin))
                    addGoodTonnage(*good, tonnage, origin, dice.rollND);
                // One die on top of 60 gives 61 to 66, so a 3 means code 63. A 66 adds nothing.
                // This extra good is not tested against the world's trade codes, and it may add to
                // one already gathered.
                const std::int64_t code = saturatingAdd(dice.rollND(1, 0), 60);
                if (code != 66)
                    if (const TradeGood* good = findTradeGood(code))
                        addGoodTonnage(*good, tonnage, origin, dice.rollND);
                illegal = priceCargoLots(tonnage, origin, negotiator, request.inputs, dice.roll3D);
                market.blackMarketAttempts = 0;
            } else {
                // A failed search also drops the illegal lots left from before.
                illegal.clear();
                market.blackMarketAttempts = saturatingAdd(failures, 1);
            }
        }
    }

    // Without a new supplier check the earlier one decides. If it succeeded, the kept legal lots
    // return together with the illegal ones; if not, the market stays empty, even of black-market
    // lots priced just above.
    if (!request.stepsToRoll.contains(TradeCheck::Step::supplier)) {
        if (supplierWasFound) {
            market.cargoOffers = std::move(legal);
            market.cargoOffers.insert(market.cargoOffers.end(), illegal.begin(), illegal.end());
            sortCargoOffers(market.cargoOffers);
        }
        return;
    }

    const std::int64_t failures = supplierFailuresThisMonth(market, month);
    const std::int64_t modifier = supplierStepModifier(origin, negotiator, failures);
    TradeCheck check = rollMarketCheck(TradeCheck::Step::supplier, request.inputs.manualRolls.supplier,
                                       modifier, 8, request.label, dice);
    const bool found = check.succeeded();
    recordCheck(std::move(check), market.checks);
    market.supplierAttemptsMonth = month;
    if (!found) {
        // No supplier, no cargo: the black market's lots go too.
        market.supplierAttempts = saturatingAdd(failures, 1);
        return;
    }
    // Starts from nothing: the legal lots set aside above are not used on this path, so a newly
    // found supplier replaces them.
    TradeTonnage tonnage;
    for (const TradeGood* good : commonGoods(TradeGood::all()))
        addGoodTonnage(*good, tonnage, origin, dice.rollND);
    for (const TradeGood* good : tradeCodeGoods(TradeGood::all(), origin))
        addGoodTonnage(*good, tonnage, origin, dice.rollND);
    // One random good for each point of population: 7 rolls seven goods, 0 none. These goods need
    // not match the world's trade codes.
    for (std::int64_t point = 0; point < origin.population; ++point) {
        std::int64_t code = dice.rollD66();
        // An illegal code is rolled again unless a black-market supplier was found.
        for (int rerolls = 0; isIllegalCode(code) && !blackMarketFound && rerolls < kMaxIllegalRerolls;
             ++rerolls)
            code = dice.rollD66();
        if (isIllegalCode(code) && !blackMarketFound)
            continue;  // the source kept answering illegal codes: this point adds nothing
        // Code 66 lies outside the range of isIllegalCode, so it is not rolled again; the point
        // simply adds nothing.
        if (code == 66)
            continue;
        if (const TradeGood* good = findTradeGood(code))
            addGoodTonnage(*good, tonnage, origin, dice.rollND);
    }
    market.cargoOffers = priceCargoLots(tonnage, origin, negotiator, request.inputs, dice.roll3D);
    // The black market's lots join as lots of their own, so one code can appear twice, each with
    // its own tonnage and price.
    market.cargoOffers.insert(market.cargoOffers.end(), illegal.begin(), illegal.end());
    sortCargoOffers(market.cargoOffers);
    market.supplierAttempts = 0;
}

}  // namespace orv
