/*
 * Keeps the inputs of a route search, plans again when one of them changes, and turns the outcome
 * into texts, a sheet and campaign or rutter actions. A route setter that receives a new value
 * calls recompute(), which clears the old result, fills a request through nextRequest() and hands
 * it to a worker. The outcome returns to show(), which stores a plan or an error sentence unless
 * the run has been superseded. The sheet, booking and rutter methods read that stored plan and
 * yield nothing without one.
 */
#include "core/travel/tools/RoutePlannerSession.h"

#include "core/campaign/Gamemastering.h"
#include "core/ships/SavedShipDesignsStore.h"
#include "core/systems/RutterDestinations.h"
#include "core/travel/TravelTime.h"
#include "core/travel/tools/RouteBooking.h"
#include "core/travel/tools/RoutePlanner.h"
#include "core/travel/tools/RoutePlannerTexts.h"
#include "core/universe/UniverseChange.h"
#include "core/universe/UniverseManager.h"
#include "core/universe/VelmariUniverse.h"

#include <atomic>
#include <utility>

namespace orv {

namespace text = routePlannerText;

RoutePlannerSession::RoutePlannerSession(std::shared_ptr<VelmariUniverse> universe, Services services)
    : universe_(std::move(universe)),
      manager_(services.manager),
      campaigns_(services.campaigns),
      ships_(services.ships),
      tasks_(services.tasks) {
    // Dropping the request makes the next nextRequest() copy the systems afresh. A worker still
    // planning keeps its own holder of the old request, so the reset does not disturb it, and the
    // shown plan stays as it is.
    dataChanged_ = universe_->changed.connect([this](const UniverseChange& change) {
        if (change.contains(UniverseField::data))
            request_.reset();
    });
}

// Members are destroyed in reverse order of declaration, so dataChanged_, whose callback uses
// request_, goes before request_ and universe_.
RoutePlannerSession::~RoutePlannerSession() = default;

bool RoutePlannerSession::hasSystems() const {
    return !universe_->data().empty();
}

bool RoutePlannerSession::travellerScale() const {
    return universe_->usesTravellerTechLevels();
}

// --- inputs ---

void RoutePlannerSession::setStart(const GalacticCoordinates& at) {
    // Setting the same value must not plan again: the jump lengths are rolled with dice, so a new
    // run could change the times of a route already on screen.
    if (start_ == at)
        return;
    start_ = at;
    recompute();
}

void RoutePlannerSession::setEnd(const GalacticCoordinates& at) {
    if (end_ == at)
        return;
    end_ = at;
    recompute();
}

void RoutePlannerSession::setJumpRating(std::int64_t rating) {
    if (jumpRating_ == rating)
        return;
    jumpRating_ = rating;
    recompute();
}

void RoutePlannerSession::setCanScoop(bool canScoop) {
    if (canScoop_ == canScoop)
        return;
    canScoop_ = canScoop;
    recompute();
}

void RoutePlannerSession::setThrustG(double thrustG) {
    // Bit for bit: NaN typed twice is no change either.
    if (thrustG_ == thrustG || (thrustG_ != thrustG_ && thrustG != thrustG))
        return;
    thrustG_ = thrustG;
    recompute();
}

void RoutePlannerSession::setUseSpecificShip(bool specific) {
    if (useSpecificShip_ == specific)
        return;
    useSpecificShip_ = specific;
    recompute();
}

void RoutePlannerSession::chooseShip(std::optional<Uuid> id) {
    if (shipID_ == id)
        return;
    shipID_ = std::move(id);
    // When the design does not open, shipID_ keeps the choice while cachedShip_ is empty, and
    // recompute() then asks for a ship in specific-ship mode. The design is read only on a change
    // of id, so choosing the same ship again does not reread it.
    cachedShip_ = shipID_ ? ships_.openDesign(*shipID_) : std::nullopt;
    recompute();
}

// --- planning ---

void RoutePlannerSession::recompute() {
    // The rutter count and the booking feedback belong to the plan being discarded, so they go
    // with it.
    createdCount_.reset();
    applyFeedback_.reset();
    task_.cancel();
    // Cancelling may come too late for a run that has finished, so each run also carries a number.
    // If run 4 reports after run 5 has started, show() sees 4 against 5 and drops it.
    const std::uint64_t sequence = ++sequence_;
    ++resultsVersion_;
    planning_ = false;
    plan_.reset();
    planError_.reset();
    // This leaves both the plan and the error empty, which tells "nothing to plan yet" apart from
    // "no route found". It comes after the cancel and the new number, so an earlier run cannot
    // fill the results afterwards.
    if (!start_ || !end_ || *start_ == *end_) {
        changed.emit();
        return;
    }

    RouteRequest& request = nextRequest();
    request.start = *start_;
    request.end = *end_;
    // The request may be the one used last time. A ship, name or salaries left in it would turn a
    // generic route into a ship route.
    request.ship.reset();
    request.shipName.reset();
    request.npcSalaries = 0;
    std::string failure;
    if (useSpecificShip_) {
        if (!cachedShip_) {
            planError_ = std::string(text::kSelectShip);
            changed.emit();
            return;
        }
        // The salaries are summed here because rosterNpcSalaries must run on the main thread; the
        // worker receives just the number.
        flyShip(request, *cachedShip_, rosterNpcSalaries(*universe_, selectedCampaign()));
        // The name comes from the store's current headers and replaces whatever flyShip set;
        // without a header for the id, the plan has no ship name. Dereferencing shipID_ is valid
        // because chooseShip never leaves a design cached without an id.
        request.shipName = shipNameOf(*shipID_);
        failure = text::noRouteText(request.jumpRating, request.canScoop, true);
    } else {
        request.jumpRating = jumpRating_;
        request.canScoop = canScoop_;
        request.thrustG = thrustG_;
        failure = text::noRouteText(jumpRating_, canScoop_, false);
    }

    planning_ = true;
    // The worker shares ownership of the request and sees it as const. The failure sentence is
    // captured by value, so it describes the inputs of this run; a sentence passed to the last
    // callback is shown in its place.
    task_ = tasks_.run(
        [request = std::shared_ptr<const RouteRequest>(request_)](const CancelToken& cancel) {
            return RoutePlanner::plan(*request, cancel);
        },
        [this, sequence, failure](std::optional<RoutePlan> plan) { show(sequence, std::move(plan), failure); },
        manager_.whileOpen(universe_),
        [this, sequence](const std::string& sentence) { show(sequence, std::nullopt, sentence); });
    changed.emit();
}

// Returns a request that may be written to without a worker reading it. A sole holder means the
// last run has let go and the object is reused; otherwise a new one is made, taking its systems
// from the previous request, or from the universe after a data change. The caller must set the
// remaining fields, since a reused request keeps its old values.
RouteRequest& RoutePlannerSession::nextRequest() {
    if (request_ && request_.use_count() == 1) {
        // No worker holds it: only this thread makes new holders, so the count cannot grow.
        std::atomic_thread_fence(std::memory_order_acquire);
        return *request_;
    }
    auto fresh = std::make_shared<RouteRequest>();
    // The copy of the systems is made here, on the main thread, as SharedRecords asks.
    fresh->systems = request_ ? request_->systems : universe_->data();
    request_ = std::move(fresh);
    return *request_;
}

void RoutePlannerSession::show(std::uint64_t sequence, std::optional<RoutePlan> plan, std::string failure) {
    if (sequence != sequence_)
        return;  // planned for inputs that have changed since
    planning_ = false;
    ++resultsVersion_;
    plan_ = std::move(plan);
    // No old error needs clearing when a plan arrives, because the recompute() that started this
    // run already did so.
    if (!plan_)
        planError_ = std::move(failure);
    changed.emit();
}

void RoutePlannerSession::leave() {
    task_.cancel();
    // Makes show() ignore a result that arrives after the cancel. A plan already shown is kept,
    // and changed is not emitted.
    ++sequence_;
    ++resultsVersion_;
    planning_ = false;
}

std::optional<std::string> RoutePlannerSession::shipNameOf(const Uuid& id) const {
    for (const SavedShipDesign::Header& header : ships_.headers())
        if (header.id == id)
            return header.shipName.empty() ? header.configurationName : header.shipName;
    return std::nullopt;
}

// --- texts ---

std::string RoutePlannerSession::systemMenuTitle(const std::optional<GalacticCoordinates>& at) const {
    if (!at)
        return std::string(text::kSelectSystem);
    const HexData* hex = universe_->hexDataAt(*at);
    if (!hex)
        return std::string(text::kUnknownSystem);
    const std::string& name = hex->starSystem.name;
    return (name.empty() ? std::string(text::kUnnamedSystem) : name) + " (" + at->description() + ")";
}

std::vector<ShipPickerEntry> RoutePlannerSession::shipChoices() const {
    // The first entry has no id, which chooseShip() takes as no ship.
    std::vector<ShipPickerEntry> choices{ShipPickerEntry{std::string(text::kNoShip), std::nullopt}};
    for (const SavedShipDesign::Header& header : ships_.headers())
        choices.push_back(savedShipPickerEntry(header));
    return choices;
}

std::optional<std::string> RoutePlannerSession::shipSummaryText() const {
    if (!cachedShip_)
        return std::nullopt;
    return text::shipSummary(cachedShip_->design);
}

std::optional<RoutePlanSheet> RoutePlannerSession::sheet() const {
    if (!plan_)
        return std::nullopt;
    const VelmariUniverse& universe = *universe_;
    // Location labels are looked up at each call, so they follow the universe as it is now even
    // though the plan may be older.
    RoutePlanSheet made = routePlanSheet(*plan_, travellerScale(), [&universe](const GalacticCoordinates& at) {
        return universe.locationLabel(at);
    });
    // The screen names the ship with a paper plane; the window's inputs are not shown here.
    if (made.ship)
        made.ship->symbol = "paperplane.fill";
    made.inputs.clear();
    return made;
}

std::optional<std::string> RoutePlannerSession::processingLine(std::size_t index) const {
    // The first and last stops are left out: with four stops, indices 1 and 2 can give a line.
    // Writing index + 1 on the left avoids subtracting from an unsigned size of zero.
    if (!plan_ || index == 0 || index + 1 >= plan_->stops.size())
        return std::nullopt;
    const double seconds = plan_->stops[index].processingSeconds;
    // Written as a negated comparison so that NaN is rejected along with zero and negative times.
    if (!(seconds > 0))
        return std::nullopt;
    return "Processing unrefined fuel concurrently with the outbound maneuver (" + formatTravelTime(seconds) + ")";
}

// --- campaign actions ---

const Campaign* RoutePlannerSession::selectedCampaign() const {
    return campaigns_.selectedCampaign();
}

std::vector<RouteActionButton> RoutePlannerSession::campaignActions() const {
    if (!plan_ || !selectedCampaign())
        return {};
    return routeActionButtons(*plan_, *universe_);
}

void RoutePlannerSession::perform(RouteAction action) {
    if (!plan_)
        return;
    // Without a feedback line, the previous one stays and listeners are not told.
    if (std::optional<std::string> feedback = performRouteAction(action, campaigns_, *plan_, *universe_)) {
        applyFeedback_ = std::move(feedback);
        changed.emit();
    }
}

// --- rutters ---

std::string RoutePlannerSession::routeWord() const {
    return rutterSectionTitle(*universe_);
}

std::string RoutePlannerSession::createHeading() const {
    return "Create " + routeWord();
}

std::string RoutePlannerSession::createButtonTitle() const {
    return "Create " + routeWord() + " from Route";
}

bool RoutePlannerSession::hasFactions() const {
    return !universe_->factions().empty();
}

std::string RoutePlannerSession::noFactionsDescription() const {
    return text::noFactionsDescription(routeWord());
}

std::vector<FactionMenuRow> RoutePlannerSession::factionChoices() const {
    // Pointers are sorted rather than the factions themselves, which leaves the universe's own
    // order untouched.
    std::vector<const Faction*> factions;
    factions.reserve(universe_->factions().size());
    for (const Faction& faction : universe_->factions())
        factions.push_back(&faction);
    std::vector<FactionMenuRow> rows;
    for (const Faction* faction : sortedByFactionName(std::move(factions)))
        rows.push_back(factionMenuRow(*faction));
    return rows;
}

void RoutePlannerSession::setFactionID(std::optional<Uuid> id) {
    if (factionID_ == id)
        return;
    // The faction and the age affect the rutters but not the route, so neither setter plans again.
    factionID_ = std::move(id);
    changed.emit();
}

void RoutePlannerSession::setAge(RutterAge age) {
    if (age_ == age)
        return;
    age_ = age;
    changed.emit();
}

void RoutePlannerSession::createRutters() {
    if (!plan_ || !factionID_)
        return;
    // When no count comes back, nothing is signalled and an earlier count remains.
    if (const std::optional<std::int64_t> count = createRouteRutters(*universe_, *plan_, *factionID_, age_)) {
        createdCount_ = count;
        changed.emit();
    }
}

std::optional<std::string> RoutePlannerSession::createdText() const {
    if (!createdCount_)
        return std::nullopt;
    return text::createdText(*createdCount_, routeWord());
}

}  // namespace orv
