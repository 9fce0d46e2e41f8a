/*
 * Keeps a campaign screen's state in step with the selected campaign and gathers what one user
 * action changes into one notice. Changes come in from the campaign, universe and ship stores
 * through the connections made in the constructor, or from the setters, and end as marks in
 * pending_. While an Action is alive the marks wait; when actions_ is back at zero, flush() tells
 * them together. An edit of the campaign goes out to the store and comes back through
 * campaignsChanged(), which refreshes the copies; a new selection or a loaded list runs all of
 * sync() instead.
 */
#include "core/campaign/screen/CampaignScreenSession.h"

#include "core/campaign/Campaign.h"
#include "core/campaign/screen/CampaignClock.h"
#include "core/ships/SavedShipDesignsStore.h"
#include "core/universe/UniverseManager.h"
#include "core/universe/VelmariUniverse.h"
#include "core/util/Settings.h"

#include <algorithm>
#include <utility>

namespace orv {

bool CampaignScreenChange::containsAny(std::initializer_list<CampaignScreenField> fields) const {
    return std::ranges::any_of(fields, [this](CampaignScreenField f) { return contains(f); });
}

// The keys name stored settings: under a changed key isShown() would find nothing and fall back to
// shown.
std::string_view campaignSectionKey(CampaignSection section) {
    switch (section) {
    case CampaignSection::description: return "campaign.showCampaignDescription";
    case CampaignSection::controls: return "campaign.showControls";
    case CampaignSection::players: return "campaign.showPlayers";
    case CampaignSection::notes: return "campaign.showNotes";
    }
    return {};
}

// --- actions ---

CampaignScreenSession::Action::Action(CampaignScreenSession& session) : session_(&session) {
    // Counted before the edit opens, so whatever beginEdit() sets off is marked and not told yet.
    // Until the campaigns are loaded edit_ stays empty and the action only gathers the screen's
    // marks.
    ++session.actions_;
    if (session.campaigns_->loaded())
        edit_.emplace(session.campaigns_->beginEdit());
}

// The moved-from action has no session, so its destructor returns at once and the count drops once
// per action.
CampaignScreenSession::Action::Action(Action&& other) noexcept
    : session_(std::exchange(other.session_, nullptr)), edit_(std::move(other.edit_)) {
    // Moving out of an optional leaves it engaged, so it is emptied by hand.
    other.edit_.reset();
}

CampaignScreenSession::Action::~Action() {
    if (!session_)
        return;
    edit_.reset();  // the store tells its change first: the copies follow it before we tell ours
    // The count is still above zero while the edit closes, so marks made by the store's change
    // join this notice. With one action inside another it goes 2, 1, 0, and only the last to end
    // flushes.
    if (--session_->actions_ == 0)
        session_->flush();
}

// Outside an action the mark is told at once; inside one it waits. Marking a field twice sets the
// same bit.
void CampaignScreenSession::note(CampaignScreenField field) {
    pending_.add(field);
    if (actions_ == 0)
        flush();
}

void CampaignScreenSession::flush() {
    if (pending_.empty())
        return;
    // Emptied before the signal: a listener that calls a setter starts a fresh set, and the fields
    // told here are not told again.
    const CampaignScreenChange change = std::exchange(pending_, CampaignScreenChange{});
    changed(change);
}

bool CampaignScreenSession::editSelected(const std::function<void(Campaign&)>& change) {
    const Campaign* campaign = selectedCampaign();
    if (!campaign)
        return false;
    return campaigns_->edit(campaign->id, change);
}

// --- life ---

CampaignScreenSession::CampaignScreenSession(UniverseManager& manager, Gamemastering& campaigns,
                                             SavedShipDesignsStore* ships, Settings& settings,
                                             std::shared_ptr<LegacyPlayerMigration> migration)
    : manager_(&manager),
      campaigns_(&campaigns),
      ships_(ships),
      settings_(&settings),
      migration_(migration ? std::move(migration) : std::make_shared<LegacyPlayerMigration>(campaigns)) {
    campaignsConnection_ = campaigns.changed.connect([this](const CampaignChange& change) { campaignsChanged(change); });
    // Another current universe may be the one a migration waits for, so it goes through
    // bindUniverse(); the other two fields need only a mark.
    managerConnection_ = manager.changed.connect([this](ManagerField field) {
        if (field == ManagerField::current)
            bindUniverse();
        else if (field == ManagerField::headers || field == ManagerField::opening)
            note(CampaignScreenField::universe);
    });
    if (ships_) {
        shipsConnection_ = ships_->changed.connect([this](SavedShipDesignsStore::Change change) {
            if (change == SavedShipDesignsStore::Change::headers)
                note(CampaignScreenField::ship);
        });
    }
    openUniverseID_ = manager.current()->id();
}

CampaignScreenSession::~CampaignScreenSession() = default;

void CampaignScreenSession::appear() { sync(); }

void CampaignScreenSession::sync() {
    // The universe is asked for before the migration, which goes ahead only when the campaign's
    // universe is the open one; if it is still being read, bindUniverse() tries again when it
    // comes in. The scope turns the marks of all the steps into one notice. Without a selection
    // only the campaign mark is told and the copies keep their last values.
    auto action = beginAction();
    note(CampaignScreenField::campaign);
    const Campaign* campaign = selectedCampaign();
    if (!campaign)
        return;
    manager_->openUniverse(campaign->universeID);
    migrateLegacyPlayers();
    loadSelectedCampaignState();
    restoreFeedback();
}

void CampaignScreenSession::bindUniverse() {
    auto action = beginAction();
    openUniverseID_ = manager_->current()->id();
    note(CampaignScreenField::universe);
    // The campaign's universe has come in: what waited for it runs now.
    if (campaignUniverse())
        migrateLegacyPlayers();
}

RosterAvailability CampaignScreenSession::availability() const {
    const Campaign* campaign = selectedCampaign();
    if (!campaign)
        return RosterAvailability::ready;
    // Asked before the ids are compared, because the current universe is a placeholder during
    // start-up.
    if (manager_->startingUp())
        return RosterAvailability::loading;
    return rosterAvailability(*campaign, manager_->current()->id(), manager_->headers());
}

VelmariUniverse* CampaignScreenSession::campaignUniverse() const {
    // availability() answers ready when nothing is selected, so the selection is tested on its
    // own; otherwise the open universe would be handed out for no campaign.
    if (manager_->startingUp() || !selectedCampaign() || availability() != RosterAvailability::ready)
        return nullptr;
    return manager_->current().get();
}

void CampaignScreenSession::campaignsChanged(const CampaignChange& change) {
    // The selection may now stand for another campaign or for new contents, so everything is
    // loaded again, not field by field.
    if (change.selection || change.loaded || change.campaigns.wholeList)
        return sync();
    if (!change.campaigns.empty())
        note(CampaignScreenField::campaign);
    const Campaign* campaign = selectedCampaign();
    if (!campaign)
        return;
    // An edit of some other campaign marks the list above but leaves the copies alone, since they
    // belong to the selected one.
    if (const CampaignEdits* edits = change.editsOf(campaign->id))
        followCampaign(*campaign, edits->fields);
}

void CampaignScreenSession::followCampaign(const Campaign& campaign, const CampaignFields& fields) {
    auto action = beginAction();
    note(CampaignScreenField::campaign);
    if (fields.contains(CampaignField::date)) {
        const ClockFields clock = clockFieldsOf(campaign.date);
        const std::int64_t month = currentMonth(&campaign);
        // After applyClockFields() the copies already hold the new values, so the change coming
        // back adds no mark; a date written by someone else differs and does.
        if (clock != clock_ || month != month_) {
            clock_ = clock;
            month_ = month;
            note(CampaignScreenField::clock);
        }
    }
    // One changed field is enough to copy the whole place, so the loop stops at the first match.
    for (CampaignField field : {CampaignField::hex, CampaignField::orbit, CampaignField::planetOrbit,
                                CampaignField::starIndex, CampaignField::travelState, CampaignField::hoursToLocation}) {
        if (fields.contains(field)) {
            place_ = CampaignPlaceCopies{campaign.hex,        campaign.orbit,       campaign.planetOrbit,
                                         campaign.starIndex,  campaign.travelState, campaign.hoursToLocation};
            note(CampaignScreenField::place);
            break;
        }
    }
    if (fields.contains(CampaignField::shipDesignID))
        loadCachedShip();
}

// --- the picker ---

void CampaignScreenSession::selectCampaign(std::string_view code) {
    const auto& list = campaigns_->campaigns();
    const auto found = std::ranges::find_if(list, [&](const Campaign& c) { return c.code == code; });
    if (found == list.end())
        return;
    // Copied out now, so nothing after the edit depends on `found` still pointing into the store's
    // list.
    const std::optional<Uuid> universe = found->universeID;
    {
        // The block ends the action before the universe is dealt with, so the new selection is
        // told first, unless a caller holds an action of its own.
        auto action = beginAction();
        campaigns_->setSelectedCampaignCode(std::string(code));
        (void)campaigns_->saveCampaigns();  // its failure reaches the message bar through the store
    }
    const auto& current = manager_->current();
    // A campaign without a universe takes the else branch too, and openUniverse() gets an empty
    // id.
    if (universe && *universe == current->id()) {
        // A read of another campaign's universe under way is no longer wanted.
        if (manager_->opening())
            manager_->loadUniverse(current->id());
    } else {
        manager_->openUniverse(universe);
    }
}

// --- switches ---

bool CampaignScreenSession::isShown(CampaignSection section) const {
    // A switch never stored counts as shown, so its first toggle() stores false.
    return settings_->boolean(campaignSectionKey(section)).value_or(true);
}

void CampaignScreenSession::toggle(CampaignSection section) {
    settings_->setBool(campaignSectionKey(section), !isShown(section));
    note(CampaignScreenField::switches);
}

void CampaignScreenSession::toggleTravelCheatSheet() {
    showTravelCheatSheet_ = !showTravelCheatSheet_;
    note(CampaignScreenField::switches);
}

// --- the clock ---

void CampaignScreenSession::applyClockFields(const ClockFields& fields) {
    if (fields == clock_)
        return;
    auto action = beginAction();
    // The old fields are kept to tell which components the user changed; clock_ is set first, so
    // followCampaign() finds it up to date.
    const ClockFields before = std::exchange(clock_, fields);
    note(CampaignScreenField::clock);
    const bool dayChanged = fields.day != before.day;
    const Campaign* campaign = selectedCampaign();
    if (!campaign) {
        // With no campaign there is no date to work the month out from, so a new day falls back to
        // month 1.
        if (dayChanged)
            month_ = 1;
        return;
    }
    // Stepping from day 365 of 1105 to day 1 of 1106 writes the day and the year, and leaves hour
    // and minute as the campaign has them.
    campaigns_->edit(campaign->id, [&](Campaign& c) {
        // Every changed component first, then the markers once from the final date: field by
        // field, a step over the year's end would pass through day 1 of the old year.
        if (dayChanged)
            c.date.day = fields.day;
        if (fields.hour != before.hour)
            c.date.hour = fields.hour;
        if (fields.minutes != before.minutes)
            c.date.minute = fields.minutes;
        if (fields.year != before.year)
            c.date.year = fields.year;
        lowerAccrualMarkers(c);
    });
    // A change of the year alone leaves month_ to followCampaign(), which works it out again when
    // the date edit comes back.
    if (dayChanged)
        month_ = currentMonth(selectedCampaign());
}

void CampaignScreenSession::loadSelectedCampaignState() {
    const Campaign* campaign = selectedCampaign();
    if (!campaign)
        return;
    auto action = beginAction();
    clock_ = clockFieldsOf(campaign->date);
    month_ = currentMonth(campaign);
    // The copy only: the travel-state handling (which may clear a destination) is the controls'.
    place_ = CampaignPlaceCopies{campaign->hex,       campaign->orbit,       campaign->planetOrbit,
                                 campaign->starIndex, campaign->travelState, campaign->hoursToLocation};
    // The open rows and the pending note are dropped so that none carries over to another
    // campaign; the sort order and search text stay.
    pendingNote_.reset();
    expandedNoteID_.reset();
    editingNoteID_.reset();
    for (CampaignScreenField f : {CampaignScreenField::clock, CampaignScreenField::place, CampaignScreenField::notes})
        note(f);
    loadCachedShip();
    // Missing markers are filled in first, so the lowering covers them too.
    campaigns_->edit(campaign->id, [](Campaign& c) {
        fillMissingAccrualMarkers(c);
        lowerAccrualMarkers(c);
    });
}

void CampaignScreenSession::setPlaceCopies(CampaignPlaceCopies place) {
    // Only the screen's copy changes: the campaign is not written, and its next place edit
    // replaces what is set here.
    place_ = std::move(place);
    note(CampaignScreenField::place);
}

// --- feedback ---

void CampaignScreenSession::post(std::string text) {
    auto action = beginAction();
    feedback_.post(std::move(text));
    note(CampaignScreenField::feedback);
    // Copied after feedback_ has taken the message, so the campaign stores the new state. Without
    // a campaign the message is still shown but stored nowhere.
    editSelected([this](Campaign& c) {
        c.lastFeedback = feedback_.current();
        c.feedbackHistory = feedback_.history();
    });
}

void CampaignScreenSession::restoreFeedback() {
    const Campaign* campaign = selectedCampaign();
    if (!campaign)
        return;
    feedback_.restore(campaign->lastFeedback, campaign->feedbackHistory);
    note(CampaignScreenField::feedback);
}

void CampaignScreenSession::setFeedbackOffset(std::int64_t offset) {
    if (feedback_.setOffset(offset))
        note(CampaignScreenField::feedback);
}

// --- the ship ---

void CampaignScreenSession::loadCachedShip() {
    const Campaign* campaign = selectedCampaign();
    // No campaign means an empty id, which makes load() drop the cached ship.
    if (ship_.load(campaign ? campaign->shipDesignID : std::nullopt, ships_))
        note(CampaignScreenField::ship);
}

void CampaignScreenSession::setJumpDistance(std::int64_t parsecs) {
    if (ship_.setJumpDistance(parsecs))
        note(CampaignScreenField::ship);
}

// An empty `design` unlinks the ship. The edit comes back through followCampaign(), which calls
// loadCachedShip(), so nothing is loaded here directly.
void CampaignScreenSession::chooseShip(std::optional<Uuid> design) {
    auto action = beginAction();
    editSelected([&](Campaign& c) { c.shipDesignID = design; });  // the ship follows the change
}

CampaignShipChoices CampaignScreenSession::shipChoices() const {
    const Campaign* campaign = selectedCampaign();
    // Stands in for the list when there is no store: the picker still offers "None", and "Missing
    // ship" if the campaign names a design.
    static const std::vector<SavedShipDesign::Header> none;
    return campaignShipChoices(ships_ ? ships_->headers() : none, campaign ? campaign->shipDesignID : std::nullopt);
}

// --- small state ---

void CampaignScreenSession::setJumpRoll(std::int64_t roll) {
    // The exchange stores the new roll and hands back the old one: 21 set over 21 tells nothing.
    if (std::exchange(jumpRoll_, roll) != roll)
        note(CampaignScreenField::jump);
}

void CampaignScreenSession::setJumpTimeLogsNote(bool logs) {
    if (std::exchange(jumpTimeLogsNote_, logs) != logs)
        note(CampaignScreenField::jump);
}

namespace {

// True only when the member really changed, which lets the setters below stay silent on a repeated
// value. T is deduced from both parameters, so their types must match exactly.
template <typename T>
bool assign(T& member, T value) {
    if (member == value)
        return false;
    member = std::move(value);
    return true;
}

}  // namespace

void CampaignScreenSession::setExpandedNoteID(std::optional<Uuid> id) {
    if (assign(expandedNoteID_, id))
        note(CampaignScreenField::notes);
}
void CampaignScreenSession::setEditingNoteID(std::optional<Uuid> id) {
    if (assign(editingNoteID_, id))
        note(CampaignScreenField::notes);
}
// Marks without comparing, unlike its neighbours. The parameter is note_ because one named note
// would hide the method called here.
void CampaignScreenSession::setPendingNote(std::optional<CampaignNote> note_) {
    pendingNote_ = std::move(note_);
    note(CampaignScreenField::notes);
}
void CampaignScreenSession::setNoteSortOrder(NoteSortOrder order) {
    if (assign(noteSortOrder_, order))
        note(CampaignScreenField::notes);
}
void CampaignScreenSession::setReverseSortOrder(bool reverse) {
    if (assign(reverseSortOrder_, reverse))
        note(CampaignScreenField::notes);
}
void CampaignScreenSession::setSearchText(std::string text) {
    if (assign(searchText_, std::move(text)))
        note(CampaignScreenField::notes);
}
void CampaignScreenSession::setExpandedPlayerID(std::optional<Uuid> id) {
    if (assign(expandedPlayerID_, id))
        note(CampaignScreenField::roster);
}
void CampaignScreenSession::setRosterEntryToRemove(std::optional<CampaignPlayer> entry) {
    if (assign(rosterEntryToRemove_, std::move(entry)))
        note(CampaignScreenField::roster);
}

// --- legacy players ---

void CampaignScreenSession::migrateLegacyPlayers() {
    // sync() gets past this check when the campaign's universe is already open, bindUniverse()
    // when it comes in later.
    const Campaign* campaign = selectedCampaign();
    // Only into the campaign's own universe, never the start-up placeholder.
    if (!campaign || !campaignUniverse())
        return;
    migration_->start(*campaign, manager_->current());
}

}  // namespace orv
