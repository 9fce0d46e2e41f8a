/*
 * Prices one month of a ship's maintenance or life support, words the pay button and takes the
 * payment. The label, the enabled state and the payment all ask monthlyUpkeepCost for the amount,
 * so the sum on the button is the sum debited. Each kind has its own month marker in the campaign:
 * a payment raises it by one, and the months owed are counted from it to the campaign's date.
 */
#include "core/campaign/screen/ShipUpkeep.h"

#include "core/campaign/Campaign.h"
#include "core/campaign/screen/Refuelling.h"
#include "core/campaign/sheets/PlayerFinance.h"
#include "core/model/RoundToInt64.h"
#include "core/model/UniverseDate.h"
#include "core/ships/model/ShipDesign.h"
#include "core/util/CheckedMath.h"


namespace orv {

namespace {

std::int64_t& markerOf(Campaign& campaign, Upkeep kind) {
    return kind == Upkeep::maintenance ? campaign.maintenanceAccruedMonth : campaign.lifeSupportAccruedMonth;
}

}  // namespace

// The discount is taken before the one rounding: 37,000,000 gives 2846.15, so 2846, and with the
// discount 33,300,000 / 13,000 gives 2561.54, so 2562.
std::optional<std::int64_t> monthlyMaintenanceFor(double totalCost, bool discount) {
    return checkedRoundToInt64(totalCost * (discount ? 0.9 : 1.0) / 13000);
}

std::optional<std::int64_t> monthlyUpkeepCost(const ShipDesign* ship, Upkeep kind) {
    if (ship == nullptr)
        return 0;
    if (kind == Upkeep::lifeSupport)
        return checkedRoundToInt64(ship->monthlyLifeSupportCost());
    return monthlyMaintenanceFor(ship->totalCost(), ship->applyTenPercentDiscount);
}

std::string upkeepButtonLabel(const ShipDesign* ship, Upkeep kind) {
    const auto amount = monthlyUpkeepCost(ship, kind);
    const std::string cr = amount ? "Cr" + std::to_string(*amount) : "Cr\u2014";
    return std::string(kind == Upkeep::maintenance ? "Pay Maintenance (" : "Pay Life Support (") + cr + ")";
}

std::string_view upkeepButtonHelp(Upkeep kind) {
    return kind == Upkeep::maintenance ? "Pays one month of ship maintenance from Common Credits."
                                       : "Pays one month of ship life support from Common Credits.";
}

std::string_view upkeepButtonIcon(Upkeep kind) {
    return kind == Upkeep::maintenance ? "wrench.and.screwdriver" : "heart.text.square";
}

// The null test is needed on its own, because without a ship the cost is 0, which counts as a
// value.
bool upkeepButtonEnabled(const ShipDesign* ship, Upkeep kind) {
    return ship != nullptr && monthlyUpkeepCost(ship, kind).has_value();
}

std::int64_t upkeepMonthsOwed(const Campaign& campaign, Upkeep kind) {
    // The field is picked here again because markerOf takes a campaign it may change, and this one
    // is const.
    const std::int64_t marker =
        kind == Upkeep::maintenance ? campaign.maintenanceAccruedMonth : campaign.lifeSupportAccruedMonth;
    return monthsOwed(tradeMonthIndex(campaign.date), marker);
}

std::optional<std::string> payUpkeep(Campaign& campaign, const ShipDesign* ship, Upkeep kind) {
    const auto amount = monthlyUpkeepCost(ship, kind);
    std::int64_t& marker = markerOf(campaign, kind);
    const auto balance = amount ? checkedSub(campaign.commonCredits, *amount) : std::nullopt;
    const auto nextMarker = checkedAdd(marker, 1);
    // Both new values are worked out before either is stored, so a refusal leaves credits and
    // marker as they were.
    if (!balance || !nextMarker)
        return std::string(kOutOfRangeMessage);
    campaign.commonCredits = *balance;
    marker = *nextMarker;
    return "Paid Cr" + std::to_string(*amount) +
           (kind == Upkeep::maintenance ? " in ship maintenance." : " in life support.");
}

}  // namespace orv
