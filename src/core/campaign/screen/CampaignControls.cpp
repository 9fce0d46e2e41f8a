/*
 * Turns the gestures of the campaign screen's controls into edits made through the session. An
 * action reads the present clock, place or date, lets a free function work out the new values and
 * the message, and then writes both inside one session action. What the object keeps for itself is
 * view state: the browsed month, the days with notes and a cached systems menu. Changes come back
 * through the store's signal to campaignsChanged, which refreshes that state and raises `changed`
 * when the calendar has to be redrawn.
 */
#include "core/campaign/screen/CampaignControls.h"

#include "core/campaign/Campaign.h"
#include "core/campaign/CampaignChange.h"
#include "core/campaign/Gamemastering.h"
#include "core/campaign/screen/BerthingFees.h"
#include "core/campaign/screen/CampaignScreenSession.h"
#include "core/campaign/screen/TravelStateChoice.h"
#include "core/model/Dice.h"
#include "core/model/WorldData.h"
#include "core/regions/editing/HexSystemsMenu.h"
#include "core/universe/VelmariUniverse.h"

namespace orv {

CampaignControls::CampaignControls(CampaignScreenSession& session) : session_(&session) {
    // Both handlers capture `this`, so the connections are held as members and the class cannot be
    // copied.
    campaignsConnection_ =
        session.campaigns().changed.connect([this](const CampaignChange& change) { campaignsChanged(change); });
    sessionConnection_ = session.changed.connect([this](const CampaignScreenChange& change) {
        if (change.contains(CampaignScreenField::universe)) {
            // The cached menu belongs to the universe that was open. Clearing menuUniverse_ as
            // well matters because systemsMenu compares addresses: a later universe at the same
            // address would otherwise pass for the old one and get no connection.
            systemsMenu_.reset();
            universeConnection_.disconnect();
            menuUniverse_ = nullptr;
        }
    });
    noteDays_.rebuild(session.selectedCampaign());
    // followed_ is still empty here, so this first call takes the month from the date whatever
    // browse_ holds.
    followDate();
}

CampaignControls::~CampaignControls() = default;

void CampaignControls::campaignsChanged(const CampaignChange& change) {
    const Campaign* campaign = session_->selectedCampaign();
    // The note days are rebuilt in full when another campaign may be selected, when the list was
    // replaced, or when the selected campaign was touched without a record of which fields
    // changed. With such a record, the code below updates only what the edits name.
    if (change.selection || change.loaded || change.campaigns.wholeList ||
        (campaign != nullptr && (change.campaigns.touches(campaign->id) && !change.editsOf(campaign->id)))) {
        noteDays_.rebuild(campaign);
        followDate();
        changed();
        return;
    }
    if (campaign == nullptr)
        return;
    const CampaignEdits* edits = change.editsOf(campaign->id);
    if (edits == nullptr)
        return;
    if (edits->fields.contains(CampaignField::notes)) {
        // The edit record says which notes changed, so the index is updated from it instead of
        // being rebuilt.
        noteDays_.update(*campaign, edits->notes);
        changed();
    }
    if (edits->fields.contains(CampaignField::date))
        followDate();
}

// The grid follows the campaign's day (and year) whenever it changes, and any other campaign.
void CampaignControls::followDate() {
    const Campaign* campaign = session_->selectedCampaign();
    const ClockFields clock = campaign != nullptr ? clockFieldsOf(campaign->date) : session_->clock();
    const std::optional<Uuid> id = campaign != nullptr ? std::optional<Uuid>(campaign->id) : std::nullopt;
    // Only day and year count as movement. An hour step within the same day leaves the browse
    // alone, so a month the user has paged to stays on show; a step past midnight brings the grid
    // back to the campaign's month.
    const bool moved = !followed_ || followed_->day != clock.day || followed_->year != clock.year;
    if (id == followedCampaign_ && !moved)
        return;
    // Recorded even when the month on show stays the same, so that the next call compares against
    // this date and campaign.
    followedCampaign_ = id;
    followed_ = clock;
    const CalendarBrowse browse = browseOf(clock);
    if (browse != browse_) {
        browse_ = browse;
        changed();
    }
}

std::string_view CampaignControls::monthCaption() const {
    const Campaign* campaign = session_->selectedCampaign();
    // The orv:: prefix is needed here and in the other methods that share a name with a free
    // function: the member hides it, and an unqualified call would look up the member.
    return orv::monthCaption(browse_, campaign != nullptr ? clockFieldsOf(campaign->date) : session_->clock());
}

bool CampaignControls::hasCalendarNote(std::int64_t year, std::int64_t day) const {
    return session_->selectedCampaign() != nullptr && noteDays_.hasNote(year, day);
}

void CampaignControls::applyClockEdit(const ClockEdit& edit) {
    // The scope object must be named: it lasts to the end of the function and so covers both the
    // clock change and its message, while an unnamed temporary would end at once.
    auto action = session_->beginAction();
    session_->applyClockFields(edit.fields);
    session_->post(edit.message);
}

void CampaignControls::roundClock() {
    const Campaign* campaign = session_->selectedCampaign();
    if (campaign == nullptr)
        return;
    const std::optional<DateEdit> rounded = roundedToTenMinutes(campaign->date);
    // An empty result means there is nothing to round, and then neither the clock nor the message
    // line changes.
    if (rounded)
        applyClockEdit(ClockEdit{clockFieldsOf(rounded->date), rounded->message});
}

void CampaignControls::stepYear(int delta) {
    if (const std::optional<ClockEdit> edit = orv::stepYear(session_->clock(), delta))
        applyClockEdit(*edit);
}

void CampaignControls::stepDay(int delta) {
    if (const std::optional<ClockEdit> edit = orv::stepDay(session_->clock(), delta))
        applyClockEdit(*edit);
}

void CampaignControls::stepBrowsedMonth(int delta) {
    const CalendarBrowse next = orv::stepBrowsedMonth(browse_, delta);
    if (next == browse_)
        return;
    browse_ = next;
    changed();
}

void CampaignControls::showCampaignMonth() {
    const Campaign* campaign = session_->selectedCampaign();
    // Compares with browse_ directly instead of calling followDate, which would return early:
    // after paging, the month on show has moved but the campaign's date has not.
    const CalendarBrowse own = browseOf(campaign != nullptr ? clockFieldsOf(campaign->date) : session_->clock());
    if (own == browse_)
        return;
    browse_ = own;
    changed();
}

void CampaignControls::chooseGridDay(std::int64_t day) {
    // The browsed year is passed along with the clock because the grid may be showing another year
    // than the campaign's date.
    applyClockEdit(gridDayChosen(session_->clock(), day, browse_.year));
}

void CampaignControls::step(ClockStep step) { applyClockEdit(clockStepped(step, session_->clock())); }

void CampaignControls::advance(std::int64_t minutes) {
    const Campaign* campaign = session_->selectedCampaign();
    if (campaign == nullptr)
        return;
    // Starts from the campaign's stored date, not the session's clock, so without a selected
    // campaign there is nothing to advance.
    const DateEdit edit = advancedDate(campaign->date, minutes);
    applyClockEdit(ClockEdit{clockFieldsOf(edit.date), edit.message});
}

bool CampaignControls::hasShip() const { return session_->cachedShip().has_value(); }

bool CampaignControls::canHandleCargo() const {
    const Campaign* campaign = session_->selectedCampaign();
    if (campaign == nullptr || !hasShip())
        return false;
    const std::optional<std::int64_t> tons = cargoTons(campaign->manifest);
    // Both an absent total and a total under one ton leave the cargo action unavailable.
    return tons && *tons >= 1;
}

void CampaignControls::takeOffOrLand() {
    const std::optional<ShipDesign>& ship = session_->cachedShip();
    if (!ship)
        return;
    // Clock, travel state and place are all read and the results worked out before the action
    // opens, so the writes below cannot influence one another's input.
    const TravelState before = travelState();
    const TakeOffOrLanding move = orv::takeOffOrLand(session_->clock(), *ship, before);
    // The landing reports itself: the travel state's own message is held back, the change written.
    const TravelStateOutcome outcome =
        orv::chooseTravelState(before, move.state, place(), hoursToDestination(), /*holdMessage=*/true);
    auto action = session_->beginAction();
    session_->applyClockFields(move.clock.fields);
    session_->editSelected([&](Campaign& c) { writeTravelState(c, outcome); });
    session_->post(move.clock.message);
}

void CampaignControls::plotAstrogation() {
    applyClockEdit(astrogationPlotted(session_->clock(), Dice::rollDice(1, 0)));
}

void CampaignControls::searchForBroker() {
    if (!hasShip())
        return;
    applyClockEdit(brokerSearched(session_->clock(), Dice::rollDice(1, 0)));
}

void CampaignControls::loadOrUnloadCargo() {
    const Campaign* campaign = session_->selectedCampaign();
    if (campaign == nullptr || !hasShip())
        return;
    const std::optional<ShipDesign>& ship = session_->cachedShip();
    // cargoHandled decides from the manifest and the ship whether time passes; without an edit
    // from it no message is posted either.
    const std::optional<DateEdit> edit = cargoHandled(campaign->date, campaign->manifest, ship ? &*ship : nullptr);
    if (edit)
        applyClockEdit(ClockEdit{clockFieldsOf(edit->date), edit->message});
}

// Returns a fresh copy on each call. A caller that keeps a pointer into the place, such as the
// result of currentLocationWorld, has to hold the copy in a named variable for as long as it uses
// that pointer.
CampaignPlace CampaignControls::place() const {
    const CampaignPlaceCopies& copies = session_->place();
    return CampaignPlace{copies.hex, copies.orbit, copies.satellite, copies.starIndex};
}

std::string CampaignControls::locationSummary() const {
    const CampaignPlace here = place();
    std::string label;
    if (here.hex) {
        const VelmariUniverse* universe = session_->campaignUniverse();
        label = universe != nullptr ? universe->locationLabel(here.hex->coordinates) : here.hex->starSystem.name;
    }
    return locationSummaryText(travelState(), label, here.hex.has_value());
}

TravelState CampaignControls::travelState() const { return session_->place().travelState; }

double CampaignControls::hoursToDestination() const { return session_->place().hoursToDestination; }

std::shared_ptr<const HexSystemsMenu> CampaignControls::systemsMenu() {
    VelmariUniverse* universe = session_->campaignUniverse();
    if (universe == nullptr) {
        systemsMenu_.reset();
        return nullptr;
    }
    // A different universe drops the old menu and moves the connection to the new one; a data
    // change in the same universe only drops the menu, and the next call builds it again. Since
    // the menu is shared, one handed out earlier stays valid for its holder after the reset.
    if (universe != menuUniverse_) {
        systemsMenu_.reset();
        menuUniverse_ = universe;
        universeConnection_ = universe->changed.connect([this](const UniverseChange& change) {
            if (change.contains(UniverseField::data))
                systemsMenu_.reset();
        });
    }
    if (!systemsMenu_)
        systemsMenu_ = std::make_shared<const HexSystemsMenu>(*universe);
    return systemsMenu_;
}

void CampaignControls::applyPlaceChoice(const PlaceChoice& choice) {
    auto action = session_->beginAction();
    if (session_->selectedCampaign() != nullptr) {
        session_->editSelected([&](Campaign& c) { writePlace(c, choice.place); });
    } else {
        // Starts from the present copies because a place choice carries only hex, orbit, satellite
        // and star index; the travel state and the hours to destination have to survive.
        CampaignPlaceCopies copies = session_->place();
        copies.hex = choice.place.hex;
        copies.orbit = choice.place.orbit;
        copies.satellite = choice.place.satellite;
        copies.starIndex = choice.place.starIndex;
        session_->setPlaceCopies(std::move(copies));
    }
    session_->post(choice.message);
}

void CampaignControls::chooseSystem(const Uuid& hexID) {
    VelmariUniverse* universe = session_->campaignUniverse();
    if (universe == nullptr)
        return;
    if (const HexData* hex = universe->find<HexData>(hexID))
        applyPlaceChoice(systemChosen(*hex, travelState()));
}

void CampaignControls::chooseSystemAt(const GalacticCoordinates& coordinates) {
    // Holding the shared pointer keeps the items alive through the loop, including the hexID
    // passed on by reference, even if choosing the system causes systemsMenu_ to be reset.
    const std::shared_ptr<const HexSystemsMenu> menu = systemsMenu();
    if (!menu)
        return;
    for (const HexSystemsMenu::Item& item : menu->items()) {
        if (item.coordinates == coordinates)
            return chooseSystem(item.hexID);
    }
}

void CampaignControls::choosePlanetOrbit(Orbits orbit, std::int64_t starIndex) {
    if (place().hex)
        applyPlaceChoice(planetOrbitChosen(place(), orbit, starIndex));
}

void CampaignControls::clearSatellite() { applyPlaceChoice(satelliteCleared(place())); }

void CampaignControls::chooseSatellite(PlanetOrbits satellite) {
    // The place is built from the outside in: a planet's orbit needs a hex, and a satellite needs
    // both a hex and an orbit.
    if (place().hex && place().orbit)
        applyPlaceChoice(satelliteChosen(place(), satellite));
}

void CampaignControls::chooseTravelState(TravelState state) {
    const TravelState before = travelState();
    // Choosing the state already in force is not an action: nothing is written and no message
    // appears.
    if (state == before)
        return;
    const TravelStateOutcome outcome = orv::chooseTravelState(before, state, place(), hoursToDestination(), false);
    auto action = session_->beginAction();
    if (session_->selectedCampaign() != nullptr) {
        session_->editSelected([&](Campaign& c) { writeTravelState(c, outcome); });
    } else {
        // The outcome brings its own place, so the whole set of copies is replaced, not just the
        // state. The values are positional and depend on the order in which CampaignPlaceCopies
        // declares its members.
        CampaignPlaceCopies copies{outcome.place.hex,       outcome.place.orbit, outcome.place.satellite,
                                   outcome.place.starIndex, outcome.state,       outcome.hoursToDestination};
        session_->setPlaceCopies(std::move(copies));
    }
    if (outcome.message)
        session_->post(*outcome.message);
}

void CampaignControls::setHoursToDestination(double hours) {
    if (!acceptsHoursToDestination(hours) || travelState() != TravelState::hyperspace)
        return;
    auto action = session_->beginAction();
    session_->editSelected([hours](Campaign& c) { c.hoursToLocation = hours; });
}

const HexData* CampaignControls::universeRecordOfHex() const {
    const CampaignPlace here = place();
    VelmariUniverse* universe = session_->campaignUniverse();
    if (!here.hex || universe == nullptr)
        return nullptr;
    // Finds the universe's own record through the id of the campaign's copy of the hex. The
    // pointer leads into the universe, so it should not be kept across an edit of that universe.
    return universe->find<HexData>(here.hex->id);
}

std::optional<std::int64_t> CampaignControls::currentBerthingFee() const {
    const CampaignPlace here = place();
    const std::optional<LocatedWorld> located = currentLocationWorld(here, travelState());
    if (!located)
        return std::nullopt;
    // Only looks for a roll already noted and makes none itself. Until one exists there is no fee
    // to show, and asking for the fee changes nothing.
    const std::optional<std::int64_t> roll = berthingRollOf(universeRecordOfHex(), *here.hex);
    if (!roll)
        return std::nullopt;
    return berthingFee(*roll, located->world->uwp.starport);
}

bool CampaignControls::canPayBerthingFee() const {
    if (session_->selectedCampaign() == nullptr || session_->campaignUniverse() == nullptr)
        return false;
    const CampaignPlace here = place();  // the located world points into it
    const std::optional<LocatedWorld> located = currentLocationWorld(here, travelState());
    return located && orv::canPayBerthingFee(travelState(), located->world);
}

void CampaignControls::payBerthingFee() {
    // This check stands behind the dereferences below: it has established a selected campaign, an
    // open universe and a located world.
    if (!canPayBerthingFee())
        return;
    const CampaignPlace here = place();
    const std::optional<LocatedWorld> located = currentLocationWorld(here, travelState());
    const Starport starport = located->world->uwp.starport;
    const HexData* record = universeRecordOfHex();
    std::optional<std::int64_t> roll = berthingRollOf(record, *here.hex);
    // A roll already noted is used again, which keeps the fee for this hex steady; only a fresh
    // roll has to be written back to the notes.
    const bool rolled = !roll;
    if (rolled)
        roll = Dice::rollDice(1, 0);
    const std::optional<std::int64_t> fee = berthingFee(*roll, starport);
    const BerthingPayment payment = orv::payBerthingFee(session_->selectedCampaign()->commonCredits, fee);
    auto action = session_->beginAction();
    // No new balance means the payment did not go through. Only the message is posted, and a fresh
    // roll is dropped without being noted, so the next attempt rolls again.
    if (!payment.commonCredits) {
        session_->post(payment.message);
        return;
    }
    std::optional<HexData> updated;
    if (rolled && record != nullptr) {
        VelmariUniverse* universe = session_->campaignUniverse();
        // The id is copied first because `record` points into the universe that is about to be
        // edited. The hex is then looked up anew to get its stored form with the added note.
        const Uuid id = record->id;
        universe->edit<HexData>(id, [&](HexData& hex) { hex.notes = notesWithBerthingRoll(hex.notes, *roll); });
        if (const HexData* stored = universe->find<HexData>(id))
            updated = *stored;
    }
    session_->editSelected([&](Campaign& c) {
        c.commonCredits = *payment.commonCredits;
        // The campaign carries its own copy of the hex, which must receive the new note too. It is
        // replaced only while it is still the same hex.
        if (updated && c.hex && c.hex->id == updated->id)
            c.hex = *updated;
    });
    session_->post(payment.message);
}

std::optional<InterplanetaryTravelTarget> CampaignControls::interplanetaryTravelTarget() const {
    const CampaignPlace here = place();
    if (!here.hex || session_->campaignUniverse() == nullptr)
        return std::nullopt;
    const std::optional<LocatedWorld> located = currentLocationWorld(here, travelState());
    // The body is optional: with a hex but no current world, the target still names the system's
    // coordinates.
    return InterplanetaryTravelTarget{here.hex->coordinates,
                                      located ? std::optional<Uuid>(located->world->id) : std::nullopt};
}

std::optional<WorldInfoTarget> CampaignControls::worldInfoTarget() const {
    const CampaignPlace here = place();
    const std::optional<LocatedWorld> located = currentLocationWorld(here, travelState());
    if (!located || session_->campaignUniverse() == nullptr)
        return std::nullopt;
    return WorldInfoTarget{located->hex->coordinates, located->world->id};
}

std::optional<std::string> CampaignControls::wikiTerm() const {
    const CampaignPlace here = place();
    const std::optional<LocatedWorld> located = currentLocationWorld(here, travelState());
    if (!located)
        return std::nullopt;
    // Works from the campaign's copy of the hex alone, so unlike worldInfoTarget it needs no open
    // universe.
    return wikiLookUpName(*located->hex, *located->world);
}

}  // namespace orv
