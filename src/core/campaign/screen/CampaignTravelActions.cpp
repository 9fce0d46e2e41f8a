/*
 * Turns each press on the fuel, jump, refuelling, tank and upkeep controls into an edit of the
 * selected campaign. A method copies what it needs from the session (place, travel state, ship,
 * jump distance, dice), then passes a rules function to run(), which opens the action, edits the
 * campaign, posts the returned messages and, where asked, reloads the screen's copies. The const
 * queries read the same session values without opening an action. Rolling and adding jump time are
 * separate presses, linked by the roll the session holds between them.
 */
#include "core/campaign/screen/CampaignTravelActions.h"

#include "core/campaign/Campaign.h"
#include "core/campaign/screen/CampaignScreenSession.h"
#include "core/campaign/screen/JumpFuel.h"
#include "core/campaign/screen/JumpSequence.h"
#include "core/campaign/screen/PowerPlantFuel.h"
#include "core/model/Dice.h"
#include "core/ships/model/ShipDesign.h"

#include <optional>
#include <type_traits>
#include <string>
#include <vector>

namespace orv {

namespace {

// Has static lifetime so that manifest() can return a reference to it when no campaign is
// selected.
const ShipManifest kNoManifest{};

// Runs `op` on the selected campaign and posts what it gives, all in one action; `reload` copies
// the campaign back into the screen (clock, markers) after an operation that moved the date.
template <typename Op>
void run(CampaignScreenSession& session, bool reload, Op op) {
    // Tested before beginAction, so a press without a campaign opens no action at all.
    if (!session.selectedCampaign())
        return;
    auto action = session.beginAction();
    // Filled inside the edit but posted after it, once editSelected has returned.
    std::vector<std::string> messages;
    session.editSelected([&](Campaign& c) {
        using Result = decltype(op(c));
        // The rules functions return either a list of messages or an optional one. The choice is
        // made at compile time, because neither branch would compile for the other kind of result.
        if constexpr (std::is_same_v<Result, std::vector<std::string>>) {
            messages = op(c);
        } else {
            if (auto message = op(c))
                messages.push_back(std::string(*message));
        }
    });
    // No message counts as nothing to show, and the reload is skipped too. An operation that moves
    // the date must therefore return a message, or the screen keeps its old clock.
    if (messages.empty())
        return;
    for (std::string& message : messages)
        session.post(std::move(message));
    // Comes after the edit, so it copies the new values, and before `action` goes out of scope, so
    // it belongs to the same press.
    if (reload)
        session.loadSelectedCampaignState();
}

}  // namespace

CampaignPlace CampaignTravelActions::place() const {
    const CampaignPlaceCopies& p = session_->place();
    return CampaignPlace{p.hex, p.orbit, p.satellite, p.starIndex};
}

TravelState CampaignTravelActions::travelState() const { return session_->place().travelState; }

// Null means no ship. The caller does not own the result; the methods here ask for it again at
// each use instead of storing it.
const ShipDesign* CampaignTravelActions::ship() const {
    const auto& ship = session_->cachedShip();
    return ship ? &*ship : nullptr;
}

const ShipManifest& CampaignTravelActions::manifest() const {
    const Campaign* campaign = session_->selectedCampaign();
    return campaign ? campaign->manifest : kNoManifest;
}

void CampaignTravelActions::burnJumpFuelWithoutDeparting() {
    const std::int64_t parsecs = session_->jumpDistance();
    // The orv:: is required: inside the class the bare name finds this member function first and
    // hides the free function of the same name. The same holds for the other qualified calls
    // below.
    run(*session_, false, [&](Campaign& c) { return orv::burnJumpFuelWithoutDeparting(c, ship(), parsecs); });
}

void CampaignTravelActions::burnPowerPlantWeek() {
    // Stops before an action is opened, whereas the jump fuel burn passes a null ship on to its
    // rule.
    if (!ship())
        return;
    run(*session_, true, [&](Campaign& c) { return orv::burnPowerPlantWeek(c, ship()); });
}

double CampaignTravelActions::hundredDiameterSeconds() const {
    const CampaignPlace here = place();
    return orv::hundredDiameterSeconds(here, travelState(), ship());
}

void CampaignTravelActions::advanceHundredDiameterTime() {
    // Taken from the public query before the edit begins, so the advance spends the very figure
    // that query reports for this place, state and ship.
    const double seconds = hundredDiameterSeconds();
    run(*session_, true, [&](Campaign& c) { return orv::advanceHundredDiameterTime(c, seconds); });
}

void CampaignTravelActions::departOrArrive() {
    if (travelState() == TravelState::hyperspace)
        arrive();
    else
        depart();
}

void CampaignTravelActions::depart() {
    // A copy made before the edit starts, so nothing the edit changes can alter the departure
    // place given to the rule.
    const CampaignPlace from = place();
    const std::int64_t parsecs = session_->jumpDistance();
    run(*session_, false, [&](Campaign& c) { return orv::depart(c, from, ship(), parsecs); });
}

void CampaignTravelActions::arrive() {
    const CampaignPlace to = place();
    // The wrapping gives run() a result it can test and dereference, which a bare string could not
    // offer.
    run(*session_, false, [&](Campaign& c) { return std::optional<std::string>(orv::arrive(c, to)); });
}

void CampaignTravelActions::rollJumpDuration() {
    const std::int64_t roll = Dice::rollDice(6, 0);
    // Does not go through run(), whose campaign check would stop the press: the roll is stored and
    // its message posted whether or not a campaign is selected.
    auto action = session_->beginAction();
    session_->setJumpRoll(roll);
    // Assigns rather than adds, so rolling again replaces the earlier duration.
    session_->editSelected([roll](Campaign& c) { c.hoursToLocation = static_cast<double>(kJumpBaseHours + roll); });
    session_->post(jumpRollMessage(roll));
}

void CampaignTravelActions::addJumpTime() {
    const std::int64_t roll = session_->jumpRoll();
    // A roll below 1 leaves no time to add. Returning here also leaves the stored roll as it is.
    if (!session_->selectedCampaign() || roll < 1)
        return;
    // Opened here although run() opens one of its own, so that resetting the roll afterwards still
    // falls within this press.
    auto action = session_->beginAction();
    const CampaignPlace to = place();
    const bool logs = session_->jumpTimeLogsNote();
    run(*session_, true, [&](Campaign& c) { return orv::addJumpTime(c, to, roll, logs); });
    // Cleared, then held at the bottom of the roll's range until the next Roll.
    session_->setJumpRoll(clampJumpRoll(0));
}

RefuelButtons CampaignTravelActions::refuelButtons() const {
    // Kept in a named local because the call receives a pointer into its hex, which must stay
    // alive until the call returns.
    const CampaignPlace here = place();
    return orv::refuelButtons(session_->selectedCampaign(), here.hex ? &*here.hex : nullptr, travelState(), ship());
}

void CampaignTravelActions::refuelMainTanks(FuelPurchase kind) {
    const bool hasSystem = session_->place().hex.has_value();
    const TravelState state = travelState();
    // These checks precede the die roll, so a press that cannot refuel consumes no roll.
    if (!session_->selectedCampaign() || !ship() || !hasSystem || state == TravelState::hyperspace)
        return;
    const std::int64_t die = Dice::rollDice(1, 0);
    run(*session_, true, [&](Campaign& c) { return orv::refuelMainTanks(c, ship(), hasSystem, state, kind, die); });
}

void CampaignTravelActions::processFuel() {
    run(*session_, true, [&](Campaign& c) { return orv::processFuel(c, ship()); });
}

TankButtons CampaignTravelActions::tankButtons(ShipManifest::AuxiliaryTank kind) const {
    const Campaign* campaign = session_->selectedCampaign();
    // orv::tankButtons takes the campaign by reference, so its absence has to be settled here;
    // orv::refuelButtons takes the pointer itself.
    if (!campaign)
        return {};
    const CampaignPlace here = place();
    return orv::tankButtons(*campaign, here.hex ? &*here.hex : nullptr, travelState(), ship(), kind);
}

void CampaignTravelActions::refuelAuxiliaryTank(ShipManifest::AuxiliaryTank kind, FuelPurchase purchase) {
    const bool hasSystem = session_->place().hex.has_value();
    const TravelState state = travelState();
    // Unlike the main tanks, no ship is demanded here: the rule receives the pointer even when it
    // is null.
    if (!session_->selectedCampaign() || !hasSystem || state == TravelState::hyperspace)
        return;
    const std::int64_t die = Dice::rollDice(1, 0);
    run(*session_, true,
        [&](Campaign& c) { return orv::refuelAuxiliaryTank(c, ship(), hasSystem, state, kind, purchase, die); });
}

void CampaignTravelActions::jettisonDropTank() {
    run(*session_, false, [](Campaign& c) { return orv::jettisonDropTank(c); });
}

void CampaignTravelActions::transferTankFuelToMain(ShipManifest::AuxiliaryTank kind) {
    run(*session_, true, [&](Campaign& c) { return orv::transferTankFuelToMain(c, ship(), kind); });
}

void CampaignTravelActions::pay(Upkeep kind) {
    run(*session_, false, [&](Campaign& c) { return payUpkeep(c, ship(), kind); });
}

std::int64_t CampaignTravelActions::monthsOwed(Upkeep kind) const {
    const Campaign* campaign = session_->selectedCampaign();
    return campaign ? upkeepMonthsOwed(*campaign, kind) : 0;
}

}  // namespace orv
