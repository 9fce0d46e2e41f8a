#pragma once
// The cargo trade sheet without its widgets: buying one lot of the market or selling one lot
// aboard. The price roll (3D plus the negotiator's Broker, the good's DMs at the world and the
// counterparty's Broker) gives the price per ton through the modified price table; a sale first
// needs a buyer (2D plus the best trading skill and the starport, one harder for every failed
// attempt on the lot this month, against 8). The form changes no model: the screen carries out
// what it hands over.

#include "core/ships/ManifestEntry.h"
#include "core/trade/TradeCheck.h"
#include "core/trade/TradeOffers.h"
#include "core/trade/TradeQuote.h"
#include "core/trade/TradeSkillSet.h"
#include "core/trade/TradeWorldProfile.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orv {

struct TradeGood;

// What the screen hands to the sheet; it follows the screen while the sheet is open.
struct CargoTradeInputs {
    TradeWorldProfile worldProfile;
    TradeSkillSet negotiator;
    std::string negotiatorLabel;
    std::int64_t counterpartyBrokerSkill = 0;
    std::int64_t freeCargoTons = 0;
    std::int64_t currentMonth = 0;

    friend bool operator==(const CargoTradeInputs&, const CargoTradeInputs&) = default;
};

class CargoTradeForm {
public:
    enum class Mode { purchase, sale };
    static constexpr std::int64_t kBuyerTarget = 8;

    // Opened with fresh dice: the 3D price roll, then the two dice of the buyer roll.
    static CargoTradeForm purchase(CargoOffer offer, CargoTradeInputs inputs);
    static CargoTradeForm sale(ManifestEntry entry, CargoTradeInputs inputs);

    Mode mode() const { return mode_; }
    const std::optional<CargoOffer>& offer() const { return offer_; }
    const std::optional<ManifestEntry>& entry() const { return entry_; }
    const CargoTradeInputs& inputs() const { return inputs_; }
    void setInputs(CargoTradeInputs inputs) { inputs_ = std::move(inputs); }

    std::int64_t tons() const { return tons_; }
    // Kept within the stepper's range, 1 to max(1, maxTons).
    void setTons(std::int64_t tons);
    std::int64_t priceRoll() const { return priceRoll_; }
    TradeCheck::Source priceSource() const { return priceSource_; }
    void enterPriceRoll(std::int64_t dice);  // as typed, no range
    void rollPrice();
    std::int64_t buyerRoll() const { return buyerRoll_; }
    TradeCheck::Source buyerSource() const { return buyerSource_; }
    void enterBuyerRoll(std::int64_t dice);
    void rollBuyer();

    // The lot's good; null without one.
    const TradeGood* good() const;
    // "Buy Computers", "Sell Cargo".
    std::string title() const;
    // Buying: the lot's tons or the free space, the smaller, at least 0; selling: the lot's tons.
    std::int64_t maxTons() const;
    std::optional<TradeQuote> quote() const;
    // price × tons; none without a quote or past the 64-bit range.
    std::optional<std::int64_t> total() const;
    std::int64_t buyerModifier() const;
    bool buyerCheckPasses() const;  // always when buying
    bool canConfirm() const;

    // Each built with a new id.
    TradeCheck buyerCheck() const;
    TradeCheck purchaseCheck() const;
    TradeCheck saleCheck() const;

    // --- texts ---
    // "Purchase Price" / "Sale Price".
    std::string priceHeading() const;
    // "→ 95% of Cr4000 base — Cr3800/ton"; empty without a quote.
    std::string priceLine() const;
    // "12 of 40 available".
    std::string tonsText() const;
    std::string totalLabel() const;  // "Total for 5 tons"
    std::string totalText() const;   // "Cr19000", or "—" when it does not fit
    // "Buy", "Sell" or "Record Failed Attempt".
    std::string confirmTitle() const;
    bool offersFailedAttempt() const { return mode_ == Mode::sale && !buyerCheckPasses(); }

private:
    CargoTradeForm(Mode mode, CargoTradeInputs inputs);
    TradeCheck check(TradeCheck::Step step) const;

    Mode mode_;
    std::optional<CargoOffer> offer_;
    std::optional<ManifestEntry> entry_;
    CargoTradeInputs inputs_;
    std::int64_t tons_ = 1;
    std::int64_t priceRoll_ = 0;
    TradeCheck::Source priceSource_ = TradeCheck::Source::rolled;
    std::int64_t buyerRoll_ = 0;
    TradeCheck::Source buyerSource_ = TradeCheck::Source::rolled;
};

// What the screen made of a confirmed purchase or sale. `ignored` is a silent no (no market, no
// campaign, no good); the refusals below it leave the sheet open with refusalText.
enum class CargoTradeOutcome { done, ignored, gone, tonsOutOfRange, tooLarge };
std::string refusalText(CargoTradeOutcome outcome, CargoTradeForm::Mode mode);

inline constexpr std::string_view kNoBuyerNote = "No buyer found here yet this month — a further attempt takes DM−1.";

}  // namespace orv
