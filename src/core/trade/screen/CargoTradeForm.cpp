/*
 * Holds the state of one cargo purchase or sale and works out its price, limits, checks and texts
 * on demand. A factory fixes the mode and fills either the offer or the manifest entry, and the
 * methods pick between the two by mode. Rolls, tons and inputs are the only things that change
 * afterwards; quote, total and the buyer check are computed afresh from them on each call, so new
 * inputs or dice show at once. When the screen confirms, it can take the finished TradeCheck
 * records from here.
 */
#include "core/trade/screen/CargoTradeForm.h"

#include "core/model/Dice.h"
#include "core/trade/TradeGood.h"
#include "core/trade/TradeStepModifiers.h"
#include "core/trade/screen/TradeBookingTexts.h"
#include "core/util/CheckedMath.h"

#include <algorithm>

namespace orv {

namespace {

std::int64_t roll2D() {
    const std::int64_t first = Dice::d6();
    return first + Dice::d6();
}

}  // namespace

// Both rolls are made in either mode, the price dice first. A purchase has a buyer roll too, but
// buyerCheckPasses does not look at it.
CargoTradeForm::CargoTradeForm(Mode mode, CargoTradeInputs inputs) : mode_(mode), inputs_(std::move(inputs)) {
    priceRoll_ = Dice::roll3D(0);
    buyerRoll_ = roll2D();
}

CargoTradeForm CargoTradeForm::purchase(CargoOffer offer, CargoTradeInputs inputs) {
    CargoTradeForm form(Mode::purchase, std::move(inputs));
    // The free space is read from the form because inputs has already been moved from. A lot of 40
    // tons with 12 free opens at 12; with nothing free it opens at 1, which canConfirm refuses
    // because maxTons is then 0.
    form.tons_ = std::max<std::int64_t>(1, std::min(offer.tons, form.inputs_.freeCargoTons));
    form.offer_ = std::move(offer);
    return form;
}

CargoTradeForm CargoTradeForm::sale(ManifestEntry entry, CargoTradeInputs inputs) {
    CargoTradeForm form(Mode::sale, std::move(inputs));
    form.tons_ = std::max<std::int64_t>(1, entry.tons);
    form.entry_ = std::move(entry);
    return form;
}

void CargoTradeForm::setTons(std::int64_t tons) {
    // std::clamp needs a lower bound no greater than the upper one, so the upper bound is raised
    // to 1 when maxTons is 0.
    tons_ = std::clamp<std::int64_t>(tons, 1, std::max<std::int64_t>(1, maxTons()));
}

// The source changes along with the dice, so the check built later records whether the roll was
// typed or rolled.
void CargoTradeForm::enterPriceRoll(std::int64_t dice) {
    priceRoll_ = dice;
    priceSource_ = TradeCheck::Source::entered;
}

void CargoTradeForm::rollPrice() {
    priceRoll_ = Dice::roll3D(0);
    priceSource_ = TradeCheck::Source::rolled;
}

void CargoTradeForm::enterBuyerRoll(std::int64_t dice) {
    buyerRoll_ = dice;
    buyerSource_ = TradeCheck::Source::entered;
}

void CargoTradeForm::rollBuyer() {
    buyerRoll_ = roll2D();
    buyerSource_ = TradeCheck::Source::rolled;
}

const TradeGood* CargoTradeForm::good() const {
    // The factories fill exactly one of the two, so without an offer there is an entry to
    // dereference.
    return offer_ ? offer_->tradeGood() : entry_->tradeGood();
}

std::string CargoTradeForm::title() const {
    const TradeGood* g = good();
    return std::string(mode_ == Mode::purchase ? "Buy " : "Sell ") + (g ? g->name : std::string("Cargo"));
}

std::int64_t CargoTradeForm::maxTons() const {
    if (mode_ == Mode::sale)
        return entry_->tons;
    return std::max<std::int64_t>(0, std::min(offer_->tons, inputs_.freeCargoTons));
}

// The roll is the same field in both modes; only the formula differs. Without a good there is no
// price, and total, priceLine and canConfirm all come out empty or false.
std::optional<TradeQuote> CargoTradeForm::quote() const {
    const TradeGood* g = good();
    if (!g)
        return std::nullopt;
    if (mode_ == Mode::purchase)
        return purchaseQuote(*g, inputs_.worldProfile, inputs_.negotiator, inputs_.counterpartyBrokerSkill, priceRoll_);
    return saleQuote(*g, inputs_.worldProfile, inputs_.negotiator, inputs_.counterpartyBrokerSkill, priceRoll_);
}

std::optional<std::int64_t> CargoTradeForm::total() const {
    const std::optional<TradeQuote> q = quote();
    if (!q)
        return std::nullopt;
    return checkedMul(q->pricePerTon, tons_);
}

// With a best skill of 1, a starport DM of 1 and two failures on this lot in the current month,
// the modifier is 1 + 1 - 2 = 0. In a later month the failures drop out and it is 2.
std::int64_t CargoTradeForm::buyerModifier() const {
    if (mode_ != Mode::sale)
        return 0;
    const std::int64_t failures =
        failuresThisMonth(entry_->buyerAttempts, entry_->buyerAttemptsMonth, inputs_.currentMonth);
    return buyerStepModifier(inputs_.worldProfile, inputs_.negotiator, failures);
}

bool CargoTradeForm::buyerCheckPasses() const {
    return mode_ == Mode::purchase || buyerCheck().succeeded();
}

bool CargoTradeForm::canConfirm() const {
    // The tons are tested again because setInputs can shrink the free space without adjusting
    // tons_. The call to total() also blocks a product that overflows, and a sale without a buyer
    // stops at buyerCheckPasses.
    return quote() && tons_ >= 1 && maxTons() >= 1 && tons_ <= maxTons() && buyerCheckPasses() && total();
}

// Fills only what every check here shares; callers add the dice, source and modifier. The id is
// random, so two calls give two different records of the same roll, and a caller should build a
// check once and keep it.
TradeCheck CargoTradeForm::check(TradeCheck::Step step) const {
    TradeCheck c;
    c.id = Uuid::random();
    c.step = step;
    c.label = inputs_.negotiatorLabel;
    return c;
}

TradeCheck CargoTradeForm::buyerCheck() const {
    TradeCheck c = check(TradeCheck::Step::buyer);
    c.source = buyerSource_;
    c.diceCount = 2;
    c.dice = buyerRoll_;
    c.modifier = buyerModifier();
    c.target = kBuyerTarget;
    return c;
}

TradeCheck CargoTradeForm::purchaseCheck() const {
    TradeCheck c = check(TradeCheck::Step::purchase);
    c.source = priceSource_;
    c.diceCount = 3;
    c.dice = priceRoll_;
    // The modifier comes from the quote, so the recorded check matches the price shown. Without a
    // quote it is 0.
    const std::optional<TradeQuote> q = quote();
    c.modifier = q ? q->modifier : 0;
    return c;
}

TradeCheck CargoTradeForm::saleCheck() const {
    // Reusing the purchase check works because quote() already picks the sale formula from mode_,
    // so only the step has to change.
    TradeCheck c = purchaseCheck();
    c.step = TradeCheck::Step::sale;
    return c;
}

std::string CargoTradeForm::priceHeading() const {
    return mode_ == Mode::purchase ? "Purchase Price" : "Sale Price";
}

std::string CargoTradeForm::priceLine() const {
    const std::optional<TradeQuote> q = quote();
    if (!q)
        return {};
    // good() can be dereferenced here because a quote exists only when there is a good.
    return "→ " + std::to_string(q->percent) + "% of Cr" + std::to_string(good()->basePrice) + " base — Cr" +
           std::to_string(q->pricePerTon) + "/ton";
}

std::string CargoTradeForm::tonsText() const {
    return std::to_string(tons_) + " of " + std::to_string(maxTons()) + " available";
}

std::string CargoTradeForm::totalLabel() const {
    return "Total for " + std::to_string(tons_) + " tons";
}

std::string CargoTradeForm::totalText() const {
    // The qualifier is needed: inside the class the plain name finds this member, which hides the
    // free function.
    return orv::totalText(total());
}

std::string CargoTradeForm::confirmTitle() const {
    if (mode_ == Mode::purchase)
        return "Buy";
    // When the buyer check fails, the button offers to record the failure instead, in step with
    // offersFailedAttempt.
    return buyerCheckPasses() ? "Sell" : "Record Failed Attempt";
}

std::string refusalText(CargoTradeOutcome outcome, CargoTradeForm::Mode mode) {
    const bool buying = mode == CargoTradeForm::Mode::purchase;
    switch (outcome) {
        case CargoTradeOutcome::done:
        // Neither outcome is a refusal to explain, so the text is empty.
        case CargoTradeOutcome::ignored: return {};
        case CargoTradeOutcome::gone:
            return buying ? "This lot is no longer on offer." : "This cargo is no longer aboard.";
        case CargoTradeOutcome::tonsOutOfRange:
            return buying ? "That many tons can't be bought: the lot or the free cargo space is smaller now."
                          : "That many tons aren't aboard.";
        case CargoTradeOutcome::tooLarge: return "The amount is too large to record.";
    }
    // Only a value outside the enumerators gets here, since each outcome returns above.
    return {};
}

}  // namespace orv
