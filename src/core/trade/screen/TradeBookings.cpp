// The session's bookings from the passenger, freight and mail sections, and the cargo section's
// purchase button.

#include "core/campaign/Campaign.h"
#include "core/campaign/Gamemastering.h"
#include "core/trade/screen/TradeBookingTexts.h"
#include "core/trade/screen/TradeCapacity.h"
#include "core/trade/screen/TradeSession.h"
#include "core/trade/screen/TradeTransactionLog.h"
#include "core/util/CheckedMath.h"

#include <algorithm>
#include <utility>

namespace orv {

namespace {

// Fills what the three kinds of booking share; the caller adds the destination, amounts and price.
// The origin name stays empty when the origin has no profile, while its coordinates are still
// recorded.
ManifestEntry bookingEntry(ManifestEntry::Kind kind, const GalacticCoordinates& origin,
                           const std::optional<TradeWorldProfile>& originProfile, const Campaign& campaign) {
    ManifestEntry entry;
    entry.id = Uuid::random();
    entry.kind = kind;
    entry.origin = origin;
    entry.originName = originProfile ? originProfile->systemName : std::string();
    entry.acceptedOn = campaign.date;
    return entry;
}

// Copies both coordinates and name, so the entry can be read without looking the world up again.
void setDestination(ManifestEntry& entry, const TradeWorldProfile& destination) {
    entry.destination = destination.coordinates;
    entry.destinationName = destination.systemName;
}

}  // namespace

// Without a ship or a campaign the answer is 0, which makes bookPassengers refuse the booking.
std::int64_t TradeSession::passengerCapacity(TradeTables::PassageClass passageClass) const {
    const Campaign* campaign = selectedCampaign();
    if (!cachedShip_ || !campaign)
        return 0;
    return freeBerths(*cachedShip_, campaign->manifest, passageClass);
}

bool TradeSession::freightLotFits(const FreightLot& lot) const {
    // Whole tons: the free space cut to whole tons holds a lot exactly when the space does.
    return cachedShip_ && selectedCampaign() && lot.tons <= freeCargoTons();
}

// One whole ton free is enough to start a purchase, whatever the lot's size.
bool TradeSession::canBuyCargo() const {
    return selectedCampaign() && freeCargoTons() >= 1;
}

// Buys nothing yet: it only records the offer as the one to buy, leaving market, manifest and
// credits untouched here.
bool TradeSession::buyCargoOffer(const CargoOffer& offer) {
    if (!canBuyCargo())
        return false;
    setOfferToBuy(offer);
    return true;
}

// Bundles the session values that headlineProspect needs, in the member order of
// CargoProspectInputs; this is positional initialization, so reordering that struct would break
// it.
CargoProspectInputs TradeSession::cargoProspectInputs() const {
    return {candidates_, destinationFocus_, negotiatorSkills(), counterpartyBrokerSkill_};
}

// Books as many passengers as the berths allow and leaves the rest on offer. Changes are made to a
// copy of the market, so a refusal at any step leaves the session as it was.
bool TradeSession::bookPassengers(const PassengerOffer& offer, const TradeWorldProfile& destination) {
    const Campaign* campaign = selectedCampaign();
    if (!market_ || !campaign || !coordinates_)
        return false;
    // The offer as the market holds it now: a row drawn before an earlier booking may be stale.
    TradeMarket updated = *market_;
    auto& offers = updated.passengerOffers;
    const auto current = std::find_if(offers.begin(), offers.end(), [&](const PassengerOffer& o) { return o.id == offer.id; });
    if (current == offers.end())
        return false;
    // A copy, because the offer in the list is erased or reduced below, while the entry and the
    // note still need its original values.
    const PassengerOffer booking = *current;
    // With 5 passengers and 3 free berths, 3 are booked and 2 remain. With no free berth, nothing
    // is booked.
    const std::int64_t booked = std::min(booking.count, passengerCapacity(booking.passageClass));
    if (booked < 1)
        return false;
    const std::optional<std::int64_t> total = bookingTotal(booked, booking.creditsEach);
    // Fares are credited at once, so the new balance must fit 64 bits as well as the total.
    // Checking before the commit avoids a half-made booking.
    if (!total || !checkedAdd(campaign->commonCredits, *total))
        return false;
    const std::int64_t remaining = booking.count - booked;
    // An offer with nobody left is removed rather than kept at a count of 0.
    if (remaining < 1)
        std::erase_if(offers, [&](const PassengerOffer& o) { return o.id == booking.id; });
    else
        current->count = remaining;

    ManifestEntry entry = bookingEntry(ManifestEntry::Kind::passengers, *coordinates_, originProfile_, *campaign);
    setDestination(entry, destination);
    entry.passageClass = booking.passageClass;
    entry.count = booked;
    entry.creditsPerUnit = booking.creditsEach;
    entry.revenueCollected = true;  // fares are paid at booking
    TradeNoteText note = passengerNote(booking, booked, *total, destination.systemName);
    commitBooking(std::move(updated), std::move(entry), std::move(note.title), std::move(note.content), *total);
    return true;
}

// Takes a lot whole or not at all, unlike passengers, who can be split. The lot is looked up by id
// in the current market, so one already taken is refused.
bool TradeSession::acceptFreightLot(const FreightLot& lot, const TradeWorldProfile& destination) {
    const Campaign* campaign = selectedCampaign();
    if (!market_ || !campaign || !coordinates_)
        return false;
    TradeMarket updated = *market_;
    auto& lots = updated.freightLots;
    const auto current = std::find_if(lots.begin(), lots.end(), [&](const FreightLot& l) { return l.id == lot.id; });
    if (current == lots.end())
        return false;
    // Copied so that the erase below doesn't compare against an element it is itself moving or
    // removing.
    const FreightLot accepted = *current;
    if (!freightLotFits(accepted))
        return false;
    const std::optional<std::int64_t> total = bookingTotal(accepted.tons, accepted.creditsPerTon);
    if (!total)
        return false;
    std::erase_if(lots, [&](const FreightLot& l) { return l.id == accepted.id; });

    ManifestEntry entry = bookingEntry(ManifestEntry::Kind::freight, *coordinates_, originProfile_, *campaign);
    setDestination(entry, destination);
    entry.tons = accepted.tons;
    entry.creditsPerUnit = accepted.creditsPerTon;
    TradeNoteText note = freightNote(accepted, *total, destination.systemName);
    // The amount is 0 because freight is paid on delivery; the total appears only in the note.
    // That is also why the balance isn't checked here.
    commitBooking(std::move(updated), std::move(entry), std::move(note.title), std::move(note.content), 0);
    return true;
}

// Takes the containers all together, and the destination is optional: without one, the entry's
// destination fields are left as they were constructed.
bool TradeSession::acceptMail(const std::optional<TradeWorldProfile>& destination) {
    const Campaign* campaign = selectedCampaign();
    if (!market_ || !campaign || !coordinates_)
        return false;
    const std::int64_t containers = market_->mailContainers;
    if (containers < 1)
        return false;
    const std::optional<std::int64_t> total = bookingTotal(containers, kMailCreditsPerContainer);
    // The tonnage is stored in the entry so that cargoTonsUsed and freeCargoTons count mail like
    // other lots: 2 containers take 10 tons.
    const std::optional<std::int64_t> tons = bookingTotal(containers, kMailTonsPerContainer);
    if (!total || !tons)
        return false;
    TradeMarket updated = *market_;
    // Zero marks the mail as taken, so a second call stops at the container check above.
    updated.mailContainers = 0;

    ManifestEntry entry = bookingEntry(ManifestEntry::Kind::mail, *coordinates_, originProfile_, *campaign);
    if (destination)
        setDestination(entry, *destination);
    entry.containers = containers;
    entry.tons = *tons;
    entry.creditsPerUnit = kMailCreditsPerContainer;
    // The view points into the caller's profile, which outlives the call; mailNote copies the
    // text.
    TradeNoteText note = mailNote(containers, *total,
                                  destination ? std::optional<std::string_view>(destination->systemName) : std::nullopt);
    commitBooking(std::move(updated), std::move(entry), std::move(note.title), std::move(note.content), 0);
    return true;
}

// The last step of the three bookings. A campaign must be selected, as the pointer is used without
// a test, and the checks that can refuse a booking must already have passed.
void TradeSession::commitBooking(TradeMarket market, ManifestEntry entry, std::string title, std::string content,
                                 std::int64_t amount) {
    // The id is copied first, so no campaign pointer has to stay valid across storing the market
    // and the edit.
    const Uuid campaignID = selectedCampaign()->id;
    storeMarket(std::move(market));
    // Manifest entry, ship and transaction go into a single edit, so the campaign gets them
    // together.
    campaigns_.edit(campaignID, [&](Campaign& c) {
        c.manifest.entries.push_back(std::move(entry));
        c.manifest.shipDesignID = shipID_;
        // The caller checked the balance; the store gives the same campaign.
        appendTradeTransaction(c, std::move(title), std::move(content), amount);
    });
}

}  // namespace orv
