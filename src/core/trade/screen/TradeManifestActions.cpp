// The manifest section's actions (deliver, sell, jettison, dump auxiliary fuel) and what the
// screen does with a confirmed cargo purchase or sale or a failed search for a buyer.

#include "core/campaign/Campaign.h"
#include "core/campaign/Gamemastering.h"
#include "core/trade/TradeGood.h"
#include "core/trade/screen/TradeCapacity.h"
#include "core/trade/screen/TradeManifestSection.h"
#include "core/trade/screen/TradeSession.h"
#include "core/trade/screen/TradeTransactionLog.h"
#include "core/trade/TradeSums.h"
#include "core/util/CheckedMath.h"

#include <algorithm>
#include <utility>

namespace orv {

namespace {

std::string number(std::int64_t n) {
    return std::to_string(n);
}

// Finds the entry by id in the campaign as it stands now, so callers work from the stored tons and
// price, not from the screen's copy. The pointer leads into the manifest's vector, so callers take
// what they need from it before they edit.
const ManifestEntry* storedEntry(const Campaign& campaign, const Uuid& id) {
    for (const ManifestEntry& entry : campaign.manifest.entries)
        if (entry.id == id)
            return &entry;
    return nullptr;
}

// An id that is not in the list leaves it unchanged.
void eraseFirst(std::vector<ManifestEntry>& entries, const Uuid& id) {
    const auto at = std::find_if(entries.begin(), entries.end(), [&](const ManifestEntry& e) { return e.id == id; });
    if (at != entries.end())
        entries.erase(at);
}

// Gives writable pointers to a tank's fuel, refined first and unrefined second, so that
// jettisonAuxiliaryFuel can empty both. A value outside the enum falls through to the drop tank.
std::pair<double*, double*> tankFields(ShipManifest& m, ShipManifest::AuxiliaryTank tank) {
    switch (tank) {
        case ShipManifest::AuxiliaryTank::dropTank: return {&m.dropTankRefinedFuelTons, &m.dropTankUnrefinedFuelTons};
        case ShipManifest::AuxiliaryTank::collapsibleTank:
            return {&m.collapsibleTankRefinedFuelTons, &m.collapsibleTankUnrefinedFuelTons};
        case ShipManifest::AuxiliaryTank::container:
            return {&m.containerRefinedFuelTons, &m.containerUnrefinedFuelTons};
    }
    return {&m.dropTankRefinedFuelTons, &m.dropTankUnrefinedFuelTons};
}

}  // namespace

bool TradeSession::deliverEntry(const ManifestEntry& entry) {
    const Campaign* campaign = selectedCampaign();
    const ManifestEntry* stored = campaign ? storedEntry(*campaign, entry.id) : nullptr;
    if (!stored)
        return false;
    // The payment and the new balance are both tested before anything changes, so a sum past the
    // 64-bit range leaves the entry aboard. Freight of 10 tons at Cr1000 collects 10000; a
    // passenger entry gives 0 and is still delivered.
    const std::optional<std::int64_t> revenue = deliveryRevenue(*stored);
    if (!revenue || !checkedAdd(campaign->commonCredits, *revenue))
        return false;
    // The texts are built before the edit, because the edit erases the entry that stored points
    // to.
    const std::string summary = stored->summary();
    const std::string place = stored->destinationName.empty() ? std::string() : " at " + stored->destinationName;
    const std::string content = summary + " delivered" + place + " — **Cr" + number(*revenue) + " collected**.";
    campaigns_.edit(campaign->id, [&](Campaign& c) {
        eraseFirst(c.manifest.entries, entry.id);
        appendTradeTransaction(c, "Delivered " + summary, content, *revenue);
    });
    return true;
}

// Only notes which entry is to be sold. saleSheet builds the form from it, and the manifest
// changes later in confirmCargoSale.
void TradeSession::requestSale(const ManifestEntry& entry) {
    if (offersSale())
        setEntryToSell(entry);
}

bool TradeSession::jettisonEntry(const ManifestEntry& entry) {
    const Campaign* campaign = selectedCampaign();
    const ManifestEntry* stored = campaign ? storedEntry(*campaign, entry.id) : nullptr;
    if (!stored)
        return false;
    const std::string summary = stored->summary();
    // Removal and log record go through one edit, as in deliverEntry, but with an amount of 0.
    campaigns_.edit(campaign->id, [&](Campaign& c) {
        eraseFirst(c.manifest.entries, entry.id);
        appendTradeTransaction(c, "Jettisoned " + summary, summary + " jettisoned. No credits changed hands.", 0);
    });
    return true;
}

bool TradeSession::jettisonAuxiliaryFuel(ShipManifest::AuxiliaryTank tank) {
    const Campaign* campaign = selectedCampaign();
    if (!campaign)
        return false;
    // Under one whole ton nothing is dumped and nothing is written.
    const std::int64_t whole = wholeTons(auxiliaryTankFuelTons(campaign->manifest, tank));
    // The test is on refined and unrefined fuel together, so 0.6 tons of each is enough to dump.
    if (whole < 1)
        return false;
    const std::string name(auxiliaryTankName(tank));
    campaigns_.edit(campaign->id, [&](Campaign& c) {
        // Both fields are set to zero outright, so a fraction that the whole-ton figure in the log
        // leaves out is gone too.
        auto [refined, unrefined] = tankFields(c.manifest, tank);
        *refined = 0;
        *unrefined = 0;
        appendTradeTransaction(c, "Jettisoned fuel from " + name,
                               number(whole) + " tons of fuel jettisoned from the " + name +
                                   ". No credits changed hands.",
                               0);
    });
    return true;
}

bool TradeSession::recordFailedBuyerCheck(const ManifestEntry& entry, const TradeCheck& check) {
    const Campaign* campaign = selectedCampaign();
    const ManifestEntry* stored = campaign ? storedEntry(*campaign, entry.id) : nullptr;
    if (!stored)
        return false;
    const std::int64_t month = tradeMonthIndex(campaign->date);
    // The count belongs to one month. With 2 attempts stored for the current month this gives 3;
    // if the stored month is another one, it starts again at 1. The saturating add keeps a huge
    // count from wrapping round.
    const std::int64_t attempts =
        stored->buyerAttemptsMonth == month ? saturatingAdd(stored->buyerAttempts, 1) : std::int64_t{1};
    const Uuid campaignID = campaign->id;
    // The check is added to a copy of the market, which then replaces the stored one. Without a
    // market the attempt is still counted on the entry below.
    if (market_) {
        TradeMarket updated = *market_;
        updated.checks.push_back(check);
        storeMarket(std::move(updated));
    }
    campaigns_.edit(campaignID, [&](Campaign& c) {
        for (ManifestEntry& e : c.manifest.entries)
            if (e.id == entry.id) {
                e.buyerAttempts = attempts;
                e.buyerAttemptsMonth = month;
                break;
            }
    });
    return true;
}

// Runs every test first and works on a copy of the market, so any outcome other than done leaves
// market and campaign as they were. The market is stored before the campaign is edited.
CargoTradeOutcome TradeSession::confirmCargoPurchase(const CargoOffer& offer, std::int64_t tons,
                                                     std::int64_t pricePerTon, const TradeCheck& purchaseCheck) {
    const Campaign* campaign = selectedCampaign();
    if (!market_ || !campaign || !coordinates_)
        return CargoTradeOutcome::ignored;
    TradeMarket updated = *market_;
    auto& lots = updated.cargoOffers;
    // The lot is looked up again by id because the offer passed in may be older than the market.
    // Tons and good are then read from the lot found here.
    const auto current = std::find_if(lots.begin(), lots.end(), [&](const CargoOffer& o) { return o.id == offer.id; });
    if (current == lots.end())
        return CargoTradeOutcome::gone;
    // A copy is needed: the lot may be erased from the list below, and its id is still read while
    // that happens.
    const CargoOffer bought = *current;
    const TradeGood* good = bought.tradeGood();
    if (!good)
        return CargoTradeOutcome::ignored;
    // The smaller of lot and free hold is the limit: with 40 tons offered and 25 free, 1 to 25 can
    // be bought.
    if (tons < 1 || tons > std::min(bought.tons, freeCargoTons()))
        return CargoTradeOutcome::tonsOutOfRange;
    // This is a range test, not a test of funds: it refuses a total or a resulting balance that
    // does not fit 64 bits.
    const std::optional<std::int64_t> total = checkedMul(tons, pricePerTon);
    if (!total || !checkedSub(campaign->commonCredits, *total))
        return CargoTradeOutcome::tooLarge;

    // Buying 15 of 40 tons leaves a lot of 25; buying all 40 removes the lot, so no lot of zero
    // tons stays on offer.
    const std::int64_t remaining = bought.tons - tons;
    if (remaining > 0)
        current->tons = remaining;
    else
        std::erase_if(lots, [&](const CargoOffer& o) { return o.id == bought.id; });
    updated.checks.push_back(purchaseCheck);

    // No destination is set, which is what lets canAct offer the cargo for sale on any world. The
    // price per ton is kept as creditsPerUnit, and confirmCargoSale later reads it as the cost.
    ManifestEntry entry;
    entry.id = Uuid::random();
    entry.kind = ManifestEntry::Kind::cargo;
    entry.origin = *coordinates_;
    entry.originName = originProfile_ ? originProfile_->systemName : std::string();
    entry.acceptedOn = campaign->date;
    entry.tons = tons;
    entry.creditsPerUnit = pricePerTon;
    entry.goodD66 = good->d66;
    entry.illegal = good->illegal;
    const std::string title = "Purchased " + good->name + " on " + entry.originName;
    const std::string content = number(tons) + " tons of " + good->name + " purchased at Cr" + number(pricePerTon) +
                                "/ton (" + purchaseCheck.summary() + ") — **Cr" + number(*total) + " total**.";

    const Uuid campaignID = campaign->id;
    storeMarket(std::move(updated));
    setExpandedCargoID(std::nullopt);
    campaigns_.edit(campaignID, [&](Campaign& c) {
        c.manifest.entries.push_back(std::move(entry));
        // Records the ship the cargo was booked against; differentShipWarning compares it with the
        // campaign's ship.
        c.manifest.shipDesignID = shipID_;
        // The amount is negative because a purchase takes credits out.
        appendTradeTransaction(c, title, content, -*total);
    });
    return CargoTradeOutcome::done;
}

CargoTradeOutcome TradeSession::confirmCargoSale(const ManifestEntry& entry, std::int64_t tons,
                                                 std::int64_t pricePerTon, const TradeCheck& buyerCheck,
                                                 const TradeCheck& saleCheck) {
    const Campaign* campaign = selectedCampaign();
    if (!campaign)
        return CargoTradeOutcome::ignored;
    const ManifestEntry* stored = storedEntry(*campaign, entry.id);
    if (!stored)
        return CargoTradeOutcome::gone;
    if (tons < 1 || tons > stored->tons)
        return CargoTradeOutcome::tonsOutOfRange;
    // Revenue, cost, profit and new balance must all fit 64 bits before anything changes. Selling
    // 10 tons at Cr3000 that were bought at Cr2000 gives 30000 less 20000, a profit of 10000.
    const std::optional<std::int64_t> revenue = checkedMul(pricePerTon, tons);
    const std::optional<std::int64_t> cost = checkedMul(tons, stored->creditsPerUnit);
    const std::optional<std::int64_t> profit = revenue && cost ? checkedSub(*revenue, *cost) : std::nullopt;
    // The loss is the profit with its sign turned, for a text without a minus. It is checked
    // because the lowest 64-bit value has no positive counterpart.
    const std::optional<std::int64_t> loss = profit ? checkedSub(0, *profit) : std::nullopt;
    if (!profit || !loss || !checkedAdd(campaign->commonCredits, *revenue))
        return CargoTradeOutcome::tooLarge;

    // An unknown good does not stop a sale, unlike a purchase; the texts then say "Cargo" in place
    // of its name.
    const TradeGood* good = stored->tradeGood();
    const std::string originName = originProfile_ ? originProfile_->systemName : std::string();
    const std::string result = *profit < 0 ? "a loss of Cr" + number(*loss) : "a profit of Cr" + number(*profit);
    const std::string title = "Sold " + (good ? good->name : std::string("Cargo")) + " on " + originName;
    const std::string content = number(tons) + " tons of " + (good ? good->name : std::string("cargo")) +
                                " sold at Cr" + number(pricePerTon) + "/ton (" + saleCheck.summary() + ") — **Cr" +
                                number(*revenue) + " total**, " + result + " against Cr" + number(*cost) + " paid.";
    const std::int64_t remaining = stored->tons - tons;
    const Uuid campaignID = campaign->id;
    // A sale needs no market. When there is one, the buyer check is recorded before the sale
    // check.
    if (market_) {
        TradeMarket updated = *market_;
        updated.checks.push_back(buyerCheck);
        updated.checks.push_back(saleCheck);
        storeMarket(std::move(updated));
    }
    campaigns_.edit(campaignID, [&](Campaign& c) {
        // Selling everything removes the entry. Selling 5 of 20 tons leaves 15 at the same
        // creditsPerUnit, so the cost of a later sale still comes out right.
        if (remaining < 1) {
            eraseFirst(c.manifest.entries, entry.id);
        } else {
            for (ManifestEntry& e : c.manifest.entries)
                if (e.id == entry.id) {
                    e.tons = remaining;
                    break;
                }
        }
        appendTradeTransaction(c, title, content, *revenue);
    });
    return CargoTradeOutcome::done;
}

// The month that buyer attempts are counted in. Without a campaign it uses the same day, year and
// hour as defaultMarketDate, so the forms still get a month.
std::int64_t TradeSession::campaignMonth() const {
    const Campaign* campaign = selectedCampaign();
    if (campaign)
        return tradeMonthIndex(campaign->date);
    UniverseDate fallback;
    fallback.year = 1105;
    fallback.day = 1;
    fallback.hour = 12;
    return tradeMonthIndex(fallback);
}

// Gathers what both forms need from the session's present state. Without an origin profile there
// are no inputs, and so neither form.
std::optional<CargoTradeInputs> TradeSession::cargoTradeInputs() const {
    if (!originProfile_)
        return std::nullopt;
    return CargoTradeInputs{*originProfile_,      negotiatorSkills(), negotiatorLabel(),
                            counterpartyBrokerSkill_, freeCargoTons(),    campaignMonth()};
}

// Builds a new form at each call; there is none until an offer has been picked to buy.
std::optional<CargoTradeForm> TradeSession::purchaseSheet() const {
    std::optional<CargoTradeInputs> inputs = cargoTradeInputs();
    if (!offerToBuy_ || !inputs)
        return std::nullopt;
    return CargoTradeForm::purchase(*offerToBuy_, std::move(*inputs));
}

// The counterpart for the entry that requestSale noted.
std::optional<CargoTradeForm> TradeSession::saleSheet() const {
    std::optional<CargoTradeInputs> inputs = cargoTradeInputs();
    if (!entryToSell_ || !inputs)
        return std::nullopt;
    return CargoTradeForm::sale(*entryToSell_, std::move(*inputs));
}

}  // namespace orv
