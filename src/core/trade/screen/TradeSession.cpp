/*
 * Holds the state of the trade screen and keeps the values derived from it in step. A setter opens
 * a Batch, assigns its field and, if the value differs, runs the refreshes that depend on it; the
 * outermost batch then sends one change notice. Signals from the universe manager, the campaigns
 * and the ship store enter the same way. Market generation works on a request taken at the press,
 * and generationFinished stores its result in the universe before showing it.
 */
#include "core/trade/screen/TradeSession.h"

#include "core/campaign/Gamemastering.h"
#include "core/ships/SavedShipDesignsStore.h"
#include "core/trade/screen/TradeCapacity.h"
#include "core/trade/screen/TradeOrderings.h"
#include "core/trade/screen/TradeScreenTexts.h"
#include "core/universe/UniverseManager.h"
#include "core/universe/VelmariUniverse.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace orv {

bool TradeSessionChange::containsAny(std::initializer_list<TradeSessionField> fields) const {
    return std::any_of(fields.begin(), fields.end(), [this](TradeSessionField f) { return contains(f); });
}

// Collects what one action changes; the outermost batch tells `changed` once.
class TradeSession::Batch {
public:
    explicit Batch(TradeSession& session) : session_(session) { ++session_.batches_; }
    ~Batch() {
        // Setters and refreshes nest, so only the batch that brings the count back to 0 reports,
        // and only if something was marked.
        if (--session_.batches_ > 0 || session_.pending_.empty())
            return;
        // The pending set is emptied before the signal goes out. A listener that calls a setter
        // then starts a fresh outermost batch and does not send these fields again.
        const TradeSessionChange change = std::exchange(session_.pending_, TradeSessionChange{});
        session_.changed(change);
    }
    // A copy would lower the count on destruction without having raised it.
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

private:
    TradeSession& session_;
};

// Returns whether the value changed, which the setters use to decide on follow-up work. An equal
// value leaves no mark, so setting the same value twice causes one notice.
template <class T>
bool TradeSession::assign(T& field, T value, TradeSessionField name) {
    if (field == value)
        return false;
    field = std::move(value);
    mark(name);
    return true;
}

TradeSession::TradeSession(UniverseManager& manager, Gamemastering& campaigns, SavedShipDesignsStore* ships,
                           TaskRunner& tasks)
    : manager_(manager),
      campaigns_(campaigns),
      ships_(ships),
      tasks_(tasks),
      checkedRows_(marketSteps()),
      categories_(allTradeCategories().begin(), allTradeCategories().end()) {
    managerConnection_ = manager_.changed.connect([this](ManagerField field) {
        if (field != ManagerField::current)
            return;
        Batch batch(*this);
        // A run for the universe that was open is dropped, never applied to this one.
        generation_.cancel();
        // startMarketGeneration refuses to run while this flag is set, so it has to drop together
        // with the cancelled run.
        if (generating_) {
            generating_ = false;
            mark(TradeSessionField::isGenerating);
        }
        // The listener still belongs to the universe that was open before, so it is connected anew
        // to the current one.
        bindUniverse();
        mark(TradeSessionField::universe);
    });
    bindUniverse();
    campaignConnection_ = campaigns_.changed.connect([this](const CampaignChange& change) {
        // Before the first appear() nothing has been taken from the campaign, so a load then falls
        // through to the ordinary test below.
        if (change.loaded && appeared_)
            return appear();  // the campaign's world, ship and trade settings were not in yet
        if (change.campaigns.empty() && !change.selection)
            return;
        Batch batch(*this);
        mark(TradeSessionField::campaign);
    });
    // The ship store is optional. Without it loadShip finds no design and the cached ship stays
    // empty.
    if (ships_)
        shipsConnection_ = ships_->changed.connect([this](SavedShipDesignsStore::Change change) {
            if (change != SavedShipDesignsStore::Change::headers)
                return;
            Batch batch(*this);
            mark(TradeSessionField::shipHeaders);
        });
}

TradeSession::~TradeSession() = default;

// Needs a current universe, both in the constructor and after each switch, because current() is
// dereferenced unchecked here and in universe().
void TradeSession::bindUniverse() {
    universeConnection_ = manager_.current()->changed.connect([this](const UniverseChange& change) {
        // Hex data feeds the world, candidates and profile, and the travellers feed the resolved
        // skills and the negotiator's label; other fields are ignored.
        if (!change.containsAny({UniverseField::data, UniverseField::travellers}))
            return;
        Batch batch(*this);
        mark(TradeSessionField::universe);
    });
}

VelmariUniverse& TradeSession::universe() const {
    return *manager_.current();
}

const Campaign* TradeSession::selectedCampaign() const {
    return campaigns_.selectedCampaign();
}

// --- coming into view ---

void TradeSession::appear() {
    Batch batch(*this);
    appeared_ = true;
    sortedHexes_ = std::make_shared<const HexSystemsMenu>(universe());
    mark(TradeSessionField::sortedHexes);
    // A world already chosen survives this call. Ship, skill sources and broker skill are
    // overwritten from the campaign each time, or set to no ship, default sources and a skill of 2
    // when none is selected.
    const Campaign* campaign = selectedCampaign();
    // The reactions these assignments would start are the ones run below, in the same order;
    // and writing back what was just read from the campaign changes nothing.
    if (!coordinates_ && campaign && campaign->hex)
        assign(coordinates_, std::optional(campaign->hex->coordinates), TradeSessionField::coordinates);
    assign(shipID_, campaign ? campaign->shipDesignID : std::nullopt, TradeSessionField::shipID);
    assign(negotiator_, campaign ? campaign->tradeNegotiator : TradeSkillSource{}, TradeSessionField::negotiator);
    assign(steward_, campaign ? campaign->tradeSteward : TradeSkillSource{}, TradeSessionField::steward);
    assign(counterpartyBrokerSkill_, campaign ? campaign->tradeSupplierBrokerSkill : std::int64_t{2},
           TradeSessionField::counterpartyBrokerSkill);
    refreshCandidates();
    refreshOriginProfile();
    reloadStoredMarket();
    loadShip();
    // Has to come last, since it reads both the market and the ship loaded just above.
    refreshCheckedRows();
}

// --- the reactions ---

void TradeSession::worldChanged() {
    // Expects the caller to hold a batch, as the refreshes open none. The checked rows depend on
    // the market, so they follow its reload; the ship does not depend on the world and is left
    // alone.
    refreshCandidates();
    refreshOriginProfile();
    reloadStoredMarket();
    refreshCheckedRows();
}

void TradeSession::refreshCandidates() {
    if (!coordinates_) {
        if (!candidates_.empty()) {
            candidates_.clear();
            mark(TradeSessionField::candidates);
        }
        return;
    }
    std::vector<TradeDestination> fresh = tradeDestinations(universe().data(), *coordinates_, maxRange_);
    sortTradeCandidates(fresh);
    // A rebuilt list equal to the old one sends no notice.
    assign(candidates_, std::move(fresh), TradeSessionField::candidates);
    // Clears a focus whose world is no longer a candidate, as can happen when the range is
    // lowered.
    if (destinationFocus_ && std::none_of(candidates_.begin(), candidates_.end(), [this](const TradeDestination& c) {
            return c.profile.coordinates == *destinationFocus_;
        })) {
        destinationFocus_.reset();
        mark(TradeSessionField::destinationFocus);
    }
}

// The profile is empty without a hex, and also when fromHex yields none for it. rollModifier then
// returns 0.
void TradeSession::refreshOriginProfile() {
    const HexData* hex = selectedHex();
    assign(originProfile_, hex ? TradeWorldProfile::fromHex(*hex) : std::nullopt, TradeSessionField::originProfile);
}

// The expanded lot belongs to the market shown so far, so its id is cleared before another market
// comes in.
void TradeSession::reloadStoredMarket() {
    assign(expandedCargoID_, std::optional<Uuid>(), TradeSessionField::expandedCargoID);
    const TradeMarket* stored = coordinates_ ? universe().tradeMarketAt(*coordinates_) : nullptr;
    // The market is replaced and marked without a comparison, even if it is equal. Only going from
    // none to none stays silent.
    if (stored || market_) {
        market_ = stored ? std::optional(*stored) : std::nullopt;
        mark(TradeSessionField::market);
    }
    // A stored market brings its own black market switch and clears the typed rolls. Without one,
    // both stay as the user left them.
    if (stored) {
        assign(blackMarket_, stored->blackMarket, TradeSessionField::blackMarket);
        assign(manualRolls_, TradeManualRolls{}, TradeSessionField::manualRolls);
    }
}

// A missing id, a missing store or a design that fails to open all leave this empty, which then
// removes the ship cached before.
void TradeSession::loadShip() {
    std::optional<ShipDesign> loaded;
    if (shipID_ && ships_) {
        // The store says itself when the file does not read.
        if (auto saved = ships_->openDesign(*shipID_))
            loaded = std::move(saved->design);
    }
    if (loaded || cachedShip_) {
        cachedShip_ = std::move(loaded);
        mark(TradeSessionField::cachedShip);
    }
}

// Replaces the whole selection, including ticks set by hand. A missing market or ship is passed as
// null.
void TradeSession::refreshCheckedRows() {
    assign(checkedRows_, stepsToRoll(market_ ? &*market_ : nullptr, cachedShip_ ? &*cachedShip_ : nullptr),
           TradeSessionField::checkedRows);
}

// The flag picks which of the two sources is written. With no campaign selected the choice stays
// in this session, until the next appear() puts the default back.
void TradeSession::saveSkillSource(bool negotiator) {
    const Campaign* campaign = selectedCampaign();
    if (!campaign)
        return;
    const TradeSkillSource& value = negotiator ? negotiator_ : steward_;
    // The store notifies and saves only when the campaign's value differs.
    campaigns_.edit(campaign->id, [&value, negotiator](Campaign& c) {
        (negotiator ? c.tradeNegotiator : c.tradeSteward) = value;
    });
}

// Without a selected campaign the skill is held only here, and the next appear() returns it to 2.
void TradeSession::saveBrokerSkill() {
    const Campaign* campaign = selectedCampaign();
    if (!campaign || campaign->tradeSupplierBrokerSkill == counterpartyBrokerSkill_)
        return;
    campaigns_.edit(campaign->id, [skill = counterpartyBrokerSkill_](Campaign& c) { c.tradeSupplierBrokerSkill = skill; });
}

// --- what the screen edits ---

void TradeSession::setCoordinates(std::optional<GalacticCoordinates> value) {
    // The batch opens before the assignment, so the new world and all that follows from it reach
    // listeners as one change.
    Batch batch(*this);
    if (assign(coordinates_, std::move(value), TradeSessionField::coordinates))
        worldChanged();
}

void TradeSession::setNegotiator(TradeSkillSource value) {
    Batch batch(*this);
    if (assign(negotiator_, std::move(value), TradeSessionField::negotiator))
        saveSkillSource(true);
}

void TradeSession::setSteward(TradeSkillSource value) {
    Batch batch(*this);
    if (assign(steward_, std::move(value), TradeSessionField::steward))
        saveSkillSource(false);
}

void TradeSession::setCounterpartyBrokerSkill(std::int64_t value) {
    Batch batch(*this);
    if (assign(counterpartyBrokerSkill_, value, TradeSessionField::counterpartyBrokerSkill))
        saveBrokerSkill();
}

void TradeSession::setBlackMarket(bool value) {
    // No refresh follows: the switch is read when the next generation request is built, and the
    // market on show stays as it is.
    Batch batch(*this);
    assign(blackMarket_, value, TradeSessionField::blackMarket);
}

void TradeSession::setCategories(std::set<TradeCategory> value) {
    Batch batch(*this);
    assign(categories_, std::move(value), TradeSessionField::categories);
}

void TradeSession::setCategoryChosen(TradeCategory category, bool chosen) {
    // Edits a copy, because assign must still find the old set in the field to notice a
    // difference.
    std::set<TradeCategory> value = categories_;
    if (chosen)
        value.insert(category);
    else
        value.erase(category);
    setCategories(std::move(value));
}

void TradeSession::setMaxRange(std::int64_t value) {
    Batch batch(*this);
    // Only the candidates depend on the range here. The shown market keeps its offers until the
    // next generation.
    if (assign(maxRange_, value, TradeSessionField::maxRange))
        refreshCandidates();
}

void TradeSession::setShipID(std::optional<Uuid> value) {
    Batch batch(*this);
    if (!assign(shipID_, std::move(value), TradeSessionField::shipID))
        return;
    // The ship is loaded first, because the checked rows are worked out from it.
    loadShip();
    refreshCheckedRows();
}

void TradeSession::setChecksExpanded(bool value) {
    Batch batch(*this);
    assign(checksExpanded_, value, TradeSessionField::checksExpanded);
}

void TradeSession::setManualRolls(TradeManualRolls value) {
    Batch batch(*this);
    assign(manualRolls_, std::move(value), TradeSessionField::manualRolls);
}

// A selection set here lasts until refreshCheckedRows replaces it or a finished generation updates
// it.
void TradeSession::setCheckedRows(TradeSteps value) {
    Batch batch(*this);
    assign(checkedRows_, std::move(value), TradeSessionField::checkedRows);
}

void TradeSession::setStepChecked(TradeCheck::Step step, bool checked) {
    TradeSteps value = checkedRows_;
    if (checked)
        value.insert(step);
    else
        value.erase(step);
    setCheckedRows(std::move(value));
}

void TradeSession::setDestinationFocus(std::optional<GalacticCoordinates> value) {
    Batch batch(*this);
    assign(destinationFocus_, std::move(value), TradeSessionField::destinationFocus);
}

void TradeSession::setPassengersExpanded(bool value) {
    Batch batch(*this);
    assign(passengersExpanded_, value, TradeSessionField::passengersExpanded);
}

void TradeSession::setFreightExpanded(bool value) {
    Batch batch(*this);
    assign(freightExpanded_, value, TradeSessionField::freightExpanded);
}

void TradeSession::setCargoExpanded(bool value) {
    Batch batch(*this);
    assign(cargoExpanded_, value, TradeSessionField::cargoExpanded);
}

namespace {

// Returns whether the set changed. Adding a world already present or removing an absent one gives
// false, and the callers then mark nothing.
bool setMember(std::unordered_set<GalacticCoordinates>& set, const GalacticCoordinates& world, bool member) {
    return member ? set.insert(world).second : set.erase(world) > 0;
}

}  // namespace

void TradeSession::setPassengerWorldExpanded(const GalacticCoordinates& world, bool expanded) {
    Batch batch(*this);
    if (setMember(expandedPassengerWorlds_, world, expanded))
        mark(TradeSessionField::expandedPassengerWorlds);
}

void TradeSession::setFreightWorldExpanded(const GalacticCoordinates& world, bool expanded) {
    Batch batch(*this);
    if (setMember(expandedFreightWorlds_, world, expanded))
        mark(TradeSessionField::expandedFreightWorlds);
}

void TradeSession::setExpandedCargoID(std::optional<Uuid> value) {
    Batch batch(*this);
    assign(expandedCargoID_, std::move(value), TradeSessionField::expandedCargoID);
}

void TradeSession::setOfferToBuy(std::optional<CargoOffer> value) {
    Batch batch(*this);
    assign(offerToBuy_, std::move(value), TradeSessionField::offerToBuy);
}

void TradeSession::setEntryToSell(std::optional<ManifestEntry> value) {
    Batch batch(*this);
    assign(entryToSell_, std::move(value), TradeSessionField::entryToSell);
}

// --- market actions ---

std::optional<TradeGenerationRequest> TradeSession::generationRequest() const {
    // A missing world is the only case that gives no request; startMarketGeneration relies on this
    // when it dereferences the result.
    if (!coordinates_)
        return std::nullopt;
    const Campaign* campaign = selectedCampaign();
    TradeGenerationRequest request;
    request.hexes = universe().data();
    MarketRequest& m = request.market;
    m.origin = *coordinates_;
    // The inputs record the sources as chosen on the screen, while the negotiator and steward set
    // further down are the skills resolved from them at this moment.
    m.inputs.negotiator = negotiator_;
    m.inputs.steward = steward_;
    m.inputs.supplierBrokerSkill = counterpartyBrokerSkill_;
    m.inputs.shipDesignID = shipID_;
    m.inputs.manualRolls = manualRolls_;
    m.negotiator = negotiatorSkills();
    m.label = negotiatorLabel();
    m.steward = stewardSkills();
    m.blackMarket = blackMarket_;
    m.shipArmed = shipArmed(cachedShip_ ? &*cachedShip_ : nullptr);
    m.date = campaign ? campaign->date : defaultMarketDate();
    m.categories = categories_;
    m.stepsToRoll = checkedRows_;
    m.maxRange = maxRange_;
    // The market shown so far goes along because steps left unticked keep their previous result.
    m.previous = market_;
    return request;
}

void TradeSession::startMarketGeneration() {
    // A second press during a run is ignored, so one session has at most one generation under way.
    if (!coordinates_ || generating_)
        return;
    Batch batch(*this);
    generating_ = true;
    mark(TradeSessionField::isGenerating);
    assign(expandedCargoID_, std::optional<Uuid>(), TradeSessionField::expandedCargoID);
    TradeGenerationRequest request = *generationRequest();
    // The steps whose ticks the run's checks decide, as they were at the press.
    TradeSteps rolled;
    // Keeps the steps that are both ticked and part of a chosen category; a ticked mail step is
    // left out when only freight is chosen. This has to happen before the request is moved into
    // the job below.
    const TradeSteps ofCategories = stepsForCategories(request.market.categories);
    std::set_intersection(ofCategories.begin(), ofCategories.end(), request.market.stepsToRoll.begin(),
                          request.market.stepsToRoll.end(), std::inserter(rolled, rolled.end()));
    const std::shared_ptr<VelmariUniverse> universe = manager_.current();
    // Success and failure both end in generationFinished, the latter with no market and no steps,
    // so the running flag is cleared either way.
    generation_ = tasks_.run(
        // Held by a pointer: a runner that copies its job then copies no list of systems.
        [request = std::make_shared<const TradeGenerationRequest>(std::move(request))](const CancelToken&) {
            // The job reads its own request and no session state, so edits on the screen during
            // the run do not alter its result.
            return runTradeGeneration(*request, TradeDice::standard());
        },
        [this, rolled](std::optional<TradeMarket> market) { generationFinished(std::move(market), rolled); },
        manager_.whileOpen(universe),
        [this](const std::string&) { generationFinished(std::nullopt, {}); });
}

void TradeSession::generationFinished(std::optional<TradeMarket> market, const TradeSteps& rolled) {
    Batch batch(*this);
    generating_ = false;
    mark(TradeSessionField::isGenerating);
    // A failed run leaves the former market, ticks and entries in place.
    if (!market)
        return;
    {
        // The inner braces end the edit before the session's own state moves on. If the universe
        // signals a change meanwhile, that listener's batch nests in the one opened above.
        VelmariUniverse& open = universe();
        auto edit = open.beginEdit(SaveMode::now);
        open.upsertTradeMarket(*market);
    }
    // Stored at its own hex; shown only while the screen still shows that world.
    if (coordinates_ != market->coordinates)
        return;
    market_ = std::move(market);
    mark(TradeSessionField::market);
    // Starts from the present ticks, which may have changed during the run; the rolled steps tell
    // which of them this run decided.
    TradeSteps checked = checkedRows_;
    // Reads market_ because the parameter has just been moved from.
    updateCheckedRows(checked, rolled, *market_);
    assign(checkedRows_, std::move(checked), TradeSessionField::checkedRows);
}

void TradeSession::discardMarket() {
    if (!coordinates_)
        return;
    Batch batch(*this);
    universe().removeTradeMarket(*coordinates_);
    if (market_) {
        market_.reset();
        mark(TradeSessionField::market);
    }
    // With no market left there are no earlier results to keep, so every step is ticked, as in a
    // new session.
    assign(checkedRows_, TradeSteps(marketSteps()), TradeSessionField::checkedRows);
    assign(manualRolls_, TradeManualRolls{}, TradeSessionField::manualRolls);
    assign(expandedCargoID_, std::optional<Uuid>(), TradeSessionField::expandedCargoID);
}

// Shows the market without comparing its hex to the selected world, unlike generationFinished, so
// the caller must pass the selected world's market.
void TradeSession::storeMarket(TradeMarket market) {
    Batch batch(*this);
    // The universe gets the market before the move below empties the parameter.
    universe().upsertTradeMarket(market);
    market_ = std::move(market);
    mark(TradeSessionField::market);
}

// --- derived ---

const std::vector<CampaignPlayer>& TradeSession::campaignPlayers() const {
    // The function returns a reference, so the empty list has to outlive the call.
    static const std::vector<CampaignPlayer> none;
    const Campaign* campaign = selectedCampaign();
    return campaign ? campaign->players : none;
}

namespace {

TradeSkillSet resolved(const TradeSkillSource& source, const Campaign* campaign, const VelmariUniverse& universe) {
    // Keeps two cases apart: no campaign passes no roster at all, while a campaign without players
    // passes an empty one.
    std::optional<std::vector<Uuid>> roster;
    if (campaign) {
        roster.emplace();
        roster->reserve(campaign->players.size());
        for (const CampaignPlayer& player : campaign->players)
            roster->push_back(player.travellerID);
    }
    // The span only views the local roster, which lives until this call has returned.
    return resolveTradeSkills(source, roster ? std::optional<std::span<const Uuid>>(*roster) : std::nullopt,
                              universe.travellers());
}

}  // namespace

// Resolved anew on each call, so the result follows the current campaign and travellers without a
// cached copy to refresh.
TradeSkillSet TradeSession::negotiatorSkills() const {
    return resolved(negotiator_, selectedCampaign(), universe());
}

TradeSkillSet TradeSession::stewardSkills() const {
    return resolved(steward_, selectedCampaign(), universe());
}

std::string TradeSession::negotiatorLabel() const {
    // A source without a traveller counts as an outsider. A traveller who is no longer in the
    // universe, or has no name, gives "Unknown".
    const Uuid* id = negotiator_.travellerId();
    if (!id)
        return "Outside / NPC";
    for (const Traveller& traveller : universe().travellers())
        if (traveller.id == *id)
            return traveller.name.empty() ? "Unknown" : traveller.name;
    return "Unknown";
}

std::int64_t TradeSession::freeCargoTons() const {
    const Campaign* campaign = selectedCampaign();
    // The qualifier is needed, since the member of the same name would otherwise hide the free
    // function.
    return orv::freeCargoTons(cachedShip_ ? &*cachedShip_ : nullptr, campaign ? &campaign->manifest : nullptr);
}

bool TradeSession::hasSystems() const {
    return !universe().data().empty();
}

// Null without a chosen world, and also when the universe has no hex at those coordinates, so
// callers test the result.
const HexData* TradeSession::selectedHex() const {
    return coordinates_ ? universe().hexDataAt(*coordinates_) : nullptr;
}

std::string TradeSession::worldMenuTitle() const {
    return TradeScreenTexts::worldMenuTitle(selectedHex());
}

std::optional<std::string> TradeSession::wikiSystemName() const {
    const HexData* hex = selectedHex();
    // An unnamed system gives nothing, which keeps the "Unnamed System" label from being used as a
    // name to look up.
    if (!hex || hex->starSystem.name.empty())
        return std::nullopt;
    return hex->starSystem.name;
}

bool TradeSession::sameMonthAsCampaign() const {
    const Campaign* campaign = selectedCampaign();
    // Compares month indices and not dates, so two different days of one month match. Without a
    // market or a campaign the answer is false.
    return market_ && campaign && tradeMonthIndex(market_->generatedOn) == tradeMonthIndex(campaign->date);
}

}  // namespace orv
