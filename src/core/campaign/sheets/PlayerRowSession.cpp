/*
 * Builds what one roster row shows and carries out its finance and study actions. Nothing is
 * cached: view() looks up the campaign entry and the Traveller again by their ids on each call, so
 * either may be absent. The actions pass through refusedWhileEditing() first, and their errors end
 * up in message_, with changed telling listeners to redraw.
 */
#include "core/campaign/sheets/PlayerRowSession.h"

#include "core/campaign/Gamemastering.h"
#include "core/travellers/Traveller.h"
#include "core/travellers/TravellerHeader.h"
#include "core/travellers/editing/TravellerListSession.h"
#include "core/universe/UniverseManager.h"
#include "core/universe/VelmariUniverse.h"

namespace orv {

PlayerRowSession::PlayerRowSession(Services services, const Uuid& campaignID, const Uuid& travellerID)
    : services_(std::move(services)), campaignID_(campaignID), travellerID_(travellerID) {}

std::shared_ptr<VelmariUniverse> PlayerRowSession::universe() const {
    return services_.manager ? services_.manager->current() : nullptr;
}

PlayerRowView PlayerRowSession::view(const std::map<CrewRole, std::vector<RoleAssignment>>& crewRoles) const {
    PlayerRowView shown;
    const Campaign* campaign = services_.store ? services_.store->find(campaignID_) : nullptr;
    const CampaignPlayer* entry = campaign ? rosterEntryOf(*campaign, travellerID_) : nullptr;
    shown.playerName = entry && !entry->playerName.empty() ? entry->playerName : std::string(kUnnamedPlayerText);
    // Holding the shared pointer keeps the universe alive while the Traveller found in it is being
    // read.
    const auto open = universe();
    const Traveller* traveller = open ? open->find<Traveller>(travellerID_) : nullptr;
    shown.missing = traveller == nullptr;
    // Set before the early return, so a row without a Traveller still reports the editing state
    // and the player's name.
    shown.financeEnabled = !editing_;
    if (!traveller)
        return shown;
    shown.travellerName = travellerDisplayName(*traveller);
    shown.subtitle = travellerSubtitle(*traveller);
    shown.roles = crewRoleLabels(crewRoles, traveller->name);
    shown.npc = traveller->npc;
    shown.pendingEDUCheck = traveller->pendingEDUCheck;
    // An entry is only looked up in a campaign that was found, so campaign can be dereferenced
    // here. Without an entry the months owed stay zero.
    if (entry) {
        const std::int64_t index = tradeMonthIndex(campaign->date);
        // The order must match PlayerRowView::owed, since the loop pairs the two by index.
        const FinanceAction trackers[] = {FinanceAction::receivePension, FinanceAction::payMonthlyPayment,
                                          FinanceAction::payLivingExpenses, FinanceAction::paySalary};
        for (std::size_t i = 0; i < shown.owed.size(); ++i)
            shown.owed[i] = monthsOwed(index, entry->*markerOf(trackers[i]));
    }
    return shown;
}

void PlayerRowSession::shown() {
    if (services_.store)
        (void)fillUnsetMarkers(*services_.store, campaignID_, travellerID_);
}

void PlayerRowSession::setEditingTraveller(bool editing) {
    if (editing_ == editing)
        return;
    editing_ = editing;
    // Cleared directly rather than through setMessage(), so listeners get one signal for both
    // changes.
    message_.clear();
    changed();
}

void PlayerRowSession::setMessage(std::string message) {
    if (message_ == message)
        return;
    message_ = std::move(message);
    changed();
}

bool PlayerRowSession::refusedWhileEditing() {
    if (!editing_)
        return false;
    setMessage(std::string(kEditorOpenText));
    return true;
}

void PlayerRowSession::act(FinanceAction action) {
    const auto open = universe();
    // The editor check runs first so that its message appears even when the store or universe is
    // absent. An open universe also means the manager is not null.
    if (refusedWhileEditing() || !services_.store || !open)
        return;
    auto plan = planFinanceAction(*services_.store, *open, campaignID_, travellerID_, action);
    if (!plan)
        return setMessage(plan.error());
    // Cleared before the action runs, so an error reported during the call is not wiped.
    setMessage({});
    // The outcome may arrive after this session is destroyed. The callback's weak pointer then
    // fails to lock, and this is not touched.
    std::weak_ptr<bool> alive = alive_;
    (void)runFinanceAction(*services_.store, open, services_.manager->whileOpen(open), *plan,
                           [this, alive](const Status& outcome) {
                               if (alive.lock() && !outcome)
                                   setMessage(outcome.error());
                           });
}

void PlayerRowSession::resetTrackers() {
    if (refusedWhileEditing() || !services_.store)
        return;
    setMessage({});
    (void)orv::resetTrackers(*services_.store, campaignID_, travellerID_);
}

void PlayerRowSession::studyPeriodPassed() {
    const auto open = universe();
    if (refusedWhileEditing() || !open)
        return;
    // The orv:: prefix is needed because the member of the same name hides the free function.
    const Status outcome = orv::studyPeriodPassed(*open, travellerID_);
    setMessage(outcome ? std::string() : outcome.error());
}

void PlayerRowSession::studyPeriodFailed() {
    const auto open = universe();
    if (refusedWhileEditing() || !open)
        return;
    const Status outcome = orv::studyPeriodFailed(*open, travellerID_);
    setMessage(outcome ? std::string() : outcome.error());
}

TravellerBinding PlayerRowSession::detailBinding() const {
    return universeTravellerBinding(universe(), travellerID_);
}

}  // namespace orv
