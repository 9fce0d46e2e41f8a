#pragma once
// The trade screen without its widgets: the world, the inputs of a market generation, the market
// shown, the destinations around the world, the loaded ship and the steps the next run rolls;
// what coming into view copies from the selected campaign and what the screen writes back; the
// generation run on a worker and its result stored in the universe.
//
// Every change of a field runs its reactions inside the setter, in this order, once per change
// and never for an initial value: the world → candidates, origin profile, stored market, steps
// to roll; the range → candidates; the ship → ship load, steps to roll; the negotiator, the
// steward, the broker skill → their write-back into the selected campaign. One action tells
// `changed` once, naming every field it changed.
//
// The universe and the campaign are looked up afresh on every read (the selected campaign of
// the campaign store, the manager's open universe). Nothing here is saved by itself.

#include "core/campaign/CampaignPlayer.h"
#include "core/model/GalacticCoordinates.h"
#include "core/regions/editing/HexSystemsMenu.h"
#include "core/ships/ManifestEntry.h"
#include "core/ships/ShipManifest.h"
#include "core/ships/model/ShipDesign.h"
#include "core/trade/MarketGeneration.h"
#include "core/trade/TradeDestination.h"
#include "core/trade/TradeMarket.h"
#include "core/trade/TradeWorldProfile.h"
#include "core/trade/screen/CargoTradeForm.h"
#include "core/trade/screen/TradeCargoSection.h"
#include "core/trade/screen/TradeGenerationRequest.h"
#include "core/trade/screen/TradeSteps.h"
#include "core/util/BoundedNumber.h"
#include "core/util/Signal.h"
#include "core/util/TaskRunner.h"
#include "core/util/Uuid.h"

#include <bitset>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

namespace orv {

struct Campaign;
class Gamemastering;
struct HexData;
class SavedShipDesignsStore;
class UniverseManager;
class VelmariUniverse;

// The screen's fields, and the outside state it shows.
enum class TradeSessionField : std::uint8_t {
    coordinates,
    negotiator,
    steward,
    counterpartyBrokerSkill,
    blackMarket,
    manualRolls,
    checkedRows,
    checksExpanded,
    shipID,
    categories,
    maxRange,
    market,
    isGenerating,
    expandedCargoID,
    candidates,
    sortedHexes,
    cachedShip,
    originProfile,
    passengersExpanded,
    freightExpanded,
    cargoExpanded,
    expandedPassengerWorlds,
    expandedFreightWorlds,
    offerToBuy,
    entryToSell,
    destinationFocus,
    campaign,     // the selection, or a field of the selected campaign
    universe,     // the open universe's systems or Travellers, or another universe opened
    shipHeaders,  // the saved designs listed
};
inline constexpr std::size_t kTradeSessionFieldCount = 29;

class TradeSessionChange {
public:
    bool contains(TradeSessionField field) const { return bits_.test(static_cast<std::size_t>(field)); }
    bool containsAny(std::initializer_list<TradeSessionField> fields) const;
    bool empty() const { return bits_.none(); }
    void add(TradeSessionField field) { bits_.set(static_cast<std::size_t>(field)); }

private:
    std::bitset<kTradeSessionFieldCount> bits_;
};

class TradeSession {
public:
    // The supplier's broker skill stepper and the range stepper; the broker's text field takes
    // any whole number.
    static constexpr BoundedNumber kBrokerSkillSteps{-3, 6, 1};
    static constexpr BoundedNumber kMaxRangeSteps{1, 6, 1};

    // Everything given must outlive the session; `ships` may be null (no ship ever loads).
    TradeSession(UniverseManager& manager, Gamemastering& campaigns, SavedShipDesignsStore* ships, TaskRunner& tasks);
    ~TradeSession();
    TradeSession(const TradeSession&) = delete;
    TradeSession& operator=(const TradeSession&) = delete;

    Signal<const TradeSessionChange&> changed;

    // Coming into view: the worlds in menu order; the world (only when none is chosen), ship,
    // skill sources and broker skill from the selected campaign, or their defaults; then the
    // candidates, origin profile, stored market, ship and steps to roll. Run again by itself
    // when the campaigns come in after it.
    void appear();

    // --- the state ---
    const std::optional<GalacticCoordinates>& coordinates() const { return coordinates_; }
    const TradeSkillSource& negotiator() const { return negotiator_; }
    const TradeSkillSource& steward() const { return steward_; }
    std::int64_t counterpartyBrokerSkill() const { return counterpartyBrokerSkill_; }
    bool blackMarket() const { return blackMarket_; }
    const TradeManualRolls& manualRolls() const { return manualRolls_; }
    const TradeSteps& checkedRows() const { return checkedRows_; }
    bool checksExpanded() const { return checksExpanded_; }
    const std::optional<Uuid>& shipID() const { return shipID_; }
    const std::set<TradeCategory>& categories() const { return categories_; }
    std::int64_t maxRange() const { return maxRange_; }
    const std::optional<TradeMarket>& market() const { return market_; }
    bool isGenerating() const { return generating_; }
    const std::optional<Uuid>& expandedCargoID() const { return expandedCargoID_; }
    const std::vector<TradeDestination>& candidates() const { return candidates_; }
    // The worlds to choose from, in hexSystemNameOrder, as they were when the screen came into
    // view; null before.
    const std::shared_ptr<const HexSystemsMenu>& sortedHexes() const { return sortedHexes_; }
    const std::optional<ShipDesign>& cachedShip() const { return cachedShip_; }
    const std::optional<TradeWorldProfile>& originProfile() const { return originProfile_; }
    bool passengersExpanded() const { return passengersExpanded_; }
    bool freightExpanded() const { return freightExpanded_; }
    bool cargoExpanded() const { return cargoExpanded_; }
    const std::unordered_set<GalacticCoordinates>& expandedPassengerWorlds() const { return expandedPassengerWorlds_; }
    const std::unordered_set<GalacticCoordinates>& expandedFreightWorlds() const { return expandedFreightWorlds_; }
    const std::optional<CargoOffer>& offerToBuy() const { return offerToBuy_; }
    const std::optional<ManifestEntry>& entryToSell() const { return entryToSell_; }
    const std::optional<GalacticCoordinates>& destinationFocus() const { return destinationFocus_; }

    // --- what the screen edits ---
    void setCoordinates(std::optional<GalacticCoordinates> value);  // the world menu
    void setNegotiator(TradeSkillSource value);
    void setSteward(TradeSkillSource value);
    void setCounterpartyBrokerSkill(std::int64_t value);
    void setBlackMarket(bool value);
    void setCategories(std::set<TradeCategory> value);
    void setCategoryChosen(TradeCategory category, bool chosen);
    void setMaxRange(std::int64_t value);
    void setShipID(std::optional<Uuid> value);
    void setChecksExpanded(bool value);
    // The player rolls panel and its per-step roll switches.
    void setManualRolls(TradeManualRolls value);
    void setCheckedRows(TradeSteps value);
    void setStepChecked(TradeCheck::Step step, bool checked);
    // The prospect focus menu.
    void setDestinationFocus(std::optional<GalacticCoordinates> value);
    // The market sections: their disclosure, their open destination groups, the open cargo lot.
    void setPassengersExpanded(bool value);
    void setFreightExpanded(bool value);
    void setCargoExpanded(bool value);
    void setPassengerWorldExpanded(const GalacticCoordinates& world, bool expanded);
    void setFreightWorldExpanded(const GalacticCoordinates& world, bool expanded);
    void setExpandedCargoID(std::optional<Uuid> value);
    // The purchase and sale sheets: shown while set, cleared when they close.
    void setOfferToBuy(std::optional<CargoOffer> value);
    void setEntryToSell(std::optional<ManifestEntry> value);

    // --- market actions ---
    // Generate or Regenerate: nothing without a world or while a run is under way; else the
    // request is taken now and the generator runs on a worker. Its market is stored at its hex
    // in one edit of the universe (one save), and shown with the steps to roll updated when the
    // screen still shows that world. Dropped when its universe is no longer the open one or the
    // session has gone.
    void startMarketGeneration();
    // Removes the world's stored market and starts the world afresh: no market, every market
    // step to roll, no typed rolls, no open cargo lot.
    void discardMarket();
    // A booking, purchase or sale changed the shown market: stored at its hex at once and
    // shown.
    void storeMarket(TradeMarket market);

    // --- bookings (TradeBookings.cpp) ---
    // Each is one action on two stores: the changed market into the universe (one save), then
    // the manifest entry, the manifest's design, the note and the credits in one edit of the
    // selected campaign. Every amount is computed first: a guard that fails, or a sum past the
    // 64-bit range, changes nothing. True when booked.
    // Passengers up to the free berths of their class; the rest stay on offer.
    bool bookPassengers(const PassengerOffer& offer, const TradeWorldProfile& destination);
    // A freight lot, whole, when it fits; its revenue is due on delivery.
    bool acceptFreightLot(const FreightLot& lot, const TradeWorldProfile& destination);
    // Every mail container on offer, for a destination or none; no ship or space needed.
    bool acceptMail(const std::optional<TradeWorldProfile>& destination);
    // Free berths of a passage class aboard the selected campaign's ship; 0 without either.
    std::int64_t passengerCapacity(TradeTables::PassageClass passageClass) const;
    // A lot fits the free cargo tons; never without a ship or a selected campaign.
    bool freightLotFits(const FreightLot& lot) const;
    // "Buy…": a selected campaign and at least one free ton; then the purchase sheet opens
    // for the lot (offerToBuy). True when it opened.
    bool canBuyCargo() const;
    bool buyCargoOffer(const CargoOffer& offer);
    // What the cargo section's prospects are computed from now.
    CargoProspectInputs cargoProspectInputs() const;

    // --- the manifest and the cargo sheets (TradeManifestActions.cpp) ---
    // Each finds the selected campaign and the stored entry (by id) afresh and does nothing
    // without them; what changes aboard or moves money writes one note. True when done.
    // Removes the lot and collects freight or mail revenue not yet collected; refused when the
    // revenue or the new balance leaves the 64-bit range.
    bool deliverEntry(const ManifestEntry& entry);
    // Opens the sale sheet; not while a run is under way.
    void requestSale(const ManifestEntry& entry);
    bool jettisonEntry(const ManifestEntry& entry);
    // Empties a tank holding at least one whole ton; the note counts the whole tons.
    bool jettisonAuxiliaryFuel(ShipManifest::AuxiliaryTank tank);
    // Counts a failed search for a buyer in the campaign's month; with a market shown the check
    // joins its list. No note, no credits.
    bool recordFailedBuyerCheck(const ManifestEntry& entry, const TradeCheck& check);
    // The lot (found again by id in the market shown) takes 1 to the smaller of its tons and the
    // free cargo tons; the market keeps what is left and the check, the manifest gains the cargo.
    CargoTradeOutcome confirmCargoPurchase(const CargoOffer& offer, std::int64_t tons, std::int64_t pricePerTon,
                                           const TradeCheck& purchaseCheck);
    // 1 to the stored entry's tons; the rest stays aboard with its attempts. With a market shown
    // the two checks join its list.
    CargoTradeOutcome confirmCargoSale(const ManifestEntry& entry, std::int64_t tons, std::int64_t pricePerTon,
                                       const TradeCheck& buyerCheck, const TradeCheck& saleCheck);
    // What the sheets are handed now; none without an origin profile.
    std::optional<CargoTradeInputs> cargoTradeInputs() const;
    // The sheet for offerToBuy / entryToSell, with fresh dice; none without the trigger or an
    // origin profile.
    std::optional<CargoTradeForm> purchaseSheet() const;
    std::optional<CargoTradeForm> saleSheet() const;
    // The selected campaign's month, or that of day 1 of 1105 without one.
    std::int64_t campaignMonth() const;

    // The request Generate would start now; none without a world.
    std::optional<TradeGenerationRequest> generationRequest() const;

    // --- derived ---
    // The open universe.
    VelmariUniverse& universe() const;
    const Campaign* selectedCampaign() const;
    // The selected campaign's roster in roster order; empty without one.
    const std::vector<CampaignPlayer>& campaignPlayers() const;
    TradeSkillSet negotiatorSkills() const;
    TradeSkillSet stewardSkills() const;
    // "Outside / NPC"; a player's Traveller name; "Unknown" without a named Traveller of that id.
    std::string negotiatorLabel() const;
    // Whole tons free aboard the selected campaign's ship (TradeCapacity.h's freeCargoTons).
    std::int64_t freeCargoTons() const;
    // The universe holds at least one system.
    bool hasSystems() const;
    // The hex of the chosen world, or null (none chosen, or it left the universe).
    const HexData* selectedHex() const;
    std::string worldMenuTitle() const;
    // The system to look up in the wiki: the chosen world's hex is there and its system named.
    std::optional<std::string> wikiSystemName() const;
    bool canGenerate() const { return coordinates_ && !generating_ && !categories_.empty(); }
    // The shown market and the selected campaign's date fall in one month.
    bool sameMonthAsCampaign() const;
    // Selling from the manifest: not while a run is under way, whose market would drop the
    // buyer and sale checks added to the one shown.
    bool offersSale() const { return !generating_; }

private:
    class Batch;
    void mark(TradeSessionField field) { pending_.add(field); }
    template <class T>
    bool assign(T& field, T value, TradeSessionField name);

    // The reactions, named as the screen's rules name them.
    void worldChanged();
    void refreshCandidates();
    void refreshOriginProfile();
    void reloadStoredMarket();
    void loadShip();
    void refreshCheckedRows();
    void saveSkillSource(bool negotiator);
    void saveBrokerSkill();
    void generationFinished(std::optional<TradeMarket> market, const TradeSteps& rolled);
    void commitBooking(TradeMarket market, ManifestEntry entry, std::string title, std::string content,
                       std::int64_t amount);

    void bindUniverse();

    UniverseManager& manager_;
    Gamemastering& campaigns_;
    SavedShipDesignsStore* ships_;
    TaskRunner& tasks_;

    std::optional<GalacticCoordinates> coordinates_;
    TradeSkillSource negotiator_;
    TradeSkillSource steward_;
    std::int64_t counterpartyBrokerSkill_ = 2;
    bool blackMarket_ = true;
    TradeManualRolls manualRolls_;
    TradeSteps checkedRows_;
    bool checksExpanded_ = false;
    std::optional<Uuid> shipID_;
    std::set<TradeCategory> categories_;
    std::int64_t maxRange_ = 2;
    std::optional<TradeMarket> market_;
    bool generating_ = false;
    std::optional<Uuid> expandedCargoID_;
    std::vector<TradeDestination> candidates_;
    std::shared_ptr<const HexSystemsMenu> sortedHexes_;
    std::optional<ShipDesign> cachedShip_;
    std::optional<TradeWorldProfile> originProfile_;
    bool passengersExpanded_ = false;
    bool freightExpanded_ = false;
    bool cargoExpanded_ = false;
    std::unordered_set<GalacticCoordinates> expandedPassengerWorlds_;
    std::unordered_set<GalacticCoordinates> expandedFreightWorlds_;
    std::optional<CargoOffer> offerToBuy_;
    std::optional<ManifestEntry> entryToSell_;
    std::optional<GalacticCoordinates> destinationFocus_;

    bool appeared_ = false;
    int batches_ = 0;
    TradeSessionChange pending_;
    TaskHandle generation_;
    ScopedConnection managerConnection_;
    ScopedConnection universeConnection_;
    ScopedConnection campaignConnection_;
    ScopedConnection shipsConnection_;
};

}  // namespace orv
