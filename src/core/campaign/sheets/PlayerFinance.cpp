/*
 * Works out, checks and carries out the money and training changes of one Traveller in a campaign.
 * planFinanceAction turns an action into signed changes without writing anything; runFinanceAction
 * then applies that plan, to the universe alone for a debt or to campaign and universe through a
 * money move. Changes are kept as differences and checked again against the balances found when
 * they are applied, since these may have moved after planning. Month markers sit on the roster
 * entry and advance by one per settled month.
 */
#include "core/campaign/sheets/PlayerFinance.h"

#include "core/campaign/CampaignMoneyMove.h"
#include "core/campaign/Gamemastering.h"
#include "core/travellers/Traveller.h"
#include "core/universe/VelmariUniverse.h"
#include "core/util/CheckedMath.h"

#include <algorithm>
#include <array>
#include <optional>

namespace orv {

// With the current index at 30, a marker of 27 gives 3, while markers of 31 or -1 give 0.
std::int64_t monthsOwed(std::int64_t currentIndex, std::int64_t marker) {
    if (marker < 0 || currentIndex <= marker)
        return 0;
    return currentIndex - marker;  // both non-negative here, so it fits
}

// The null result for a debt is what sends runFinanceAction down its universe-only path, and it
// must not be dereferenced.
std::int64_t CampaignPlayer::*markerOf(FinanceAction action) {
    switch (action) {
    case FinanceAction::receivePension: return &CampaignPlayer::pensionAccruedMonth;
    case FinanceAction::payMonthlyPayment: return &CampaignPlayer::monthlyPaymentAccruedMonth;
    case FinanceAction::payLivingExpenses: return &CampaignPlayer::livingExpensesAccruedMonth;
    case FinanceAction::paySalary: return &CampaignPlayer::salaryAccruedMonth;
    case FinanceAction::payOffDebt: return nullptr;
    }
    return nullptr;
}

namespace {

template <class C>
auto* rosterEntryIn(C& campaign, const Uuid& travellerID) {
    for (auto& player : campaign.players)
        if (player.travellerID == travellerID)
            return &player;
    return static_cast<decltype(&campaign.players.front())>(nullptr);
}

Status outOfRange() { return fail(std::string(kOutOfRangeText)); }

// The Traveller after the plan's changes, checked.
Result<Traveller> changedTraveller(const Traveller& traveller, const FinancePlan& plan) {
    // Both sums are checked on a copy, so an overflow in one leaves neither applied. The planner
    // uses this as a trial, applyToTraveller for the real values.
    Traveller after = traveller;
    const auto cash = checkedAdd(traveller.cash, plan.cashChange);
    const auto debt = checkedAdd(traveller.debt, plan.debtChange);
    if (!cash || !debt)
        return fail(std::string(kOutOfRangeText));
    after.cash = *cash;
    after.debt = *debt;
    return after;
}

}  // namespace

const CampaignPlayer* rosterEntryOf(const Campaign& campaign, const Uuid& travellerID) {
    return rosterEntryIn(campaign, travellerID);
}

Result<FinancePlan> planFinanceAction(const Gamemastering& store, const VelmariUniverse& universe,
                                      const Uuid& campaignID, const Uuid& travellerID, FinanceAction action) {
    const Campaign* campaign = store.find(campaignID);
    const Traveller* traveller = universe.find<Traveller>(travellerID);
    const CampaignPlayer* entry = campaign ? rosterEntryOf(*campaign, travellerID) : nullptr;
    if (!traveller || !entry)
        return fail(std::string(kMissingTravellerText));
    FinancePlan plan{campaignID, travellerID, action};
    // Holds the latest negation. Negating the lowest 64-bit value has no result, so ok becomes
    // empty, the change falls back to 0 for the moment and the check after the switch refuses the
    // plan.
    std::optional<std::int64_t> ok = 0;
    switch (action) {
    case FinanceAction::receivePension: plan.cashChange = traveller->pension; break;
    case FinanceAction::payMonthlyPayment: ok = checkedSub(0, traveller->monthlyPayment); plan.cashChange = ok.value_or(0); break;
    case FinanceAction::payLivingExpenses: ok = checkedSub(0, traveller->livingExpenses); plan.cashChange = ok.value_or(0); break;
    case FinanceAction::paySalary:
        if (!traveller->npc)
            return fail(std::string(kSalaryOnlyForNPCsText));
        // The salary moves between two balances: 500 gives a cash change of 500 and a purse change
        // of -500.
        ok = checkedSub(0, traveller->salary);
        plan.cashChange = traveller->salary;
        plan.purseChange = ok.value_or(0);
        break;
    case FinanceAction::payOffDebt: {
        // Cash below the debt: the cash goes into the debt. Otherwise the debt is paid from cash.
        const std::int64_t c = traveller->cash;
        const std::int64_t d = traveller->debt;
        // Both branches change cash and debt by the same amount. Cash 300 and debt 500 give -300
        // each, leaving 0 and 200; cash 800 and debt 500 give -500 each, leaving 300 and 0.
        if (c < d) {
            ok = checkedSub(0, c);  // debt d - c, cash 0
            plan.debtChange = ok.value_or(0);
            plan.cashChange = ok.value_or(0);
        } else {
            ok = checkedSub(0, d);  // cash c - d, debt 0
            plan.cashChange = ok.value_or(0);
            plan.debtChange = ok.value_or(0);
        }
        break;
    }
    }
    // A trial run against the present balances, so a plan that cannot fit is refused before
    // anything is written. Only the range is checked; a balance may go below zero.
    if (!ok || !changedTraveller(*traveller, plan) || !checkedAdd(campaign->commonCredits, plan.purseChange))
        return fail(std::string(kOutOfRangeText));
    if (const auto marker = markerOf(action); marker && !checkedAdd(entry->*marker, 1))
        return fail(std::string(kOutOfRangeText));
    return plan;
}

namespace {

Status applyToTraveller(VelmariUniverse& universe, const FinancePlan& plan) {
    const Traveller* traveller = universe.find<Traveller>(plan.travellerID);
    if (!traveller)
        return fail(std::string(kTravellerChangedText));
    // The sums are worked out from the present Traveller: a pension of 50 planned at cash 100
    // gives 200 if cash has reached 150 by now.
    auto after = changedTraveller(*traveller, plan);
    if (!after)
        return fail(after.error());
    const std::int64_t cash = after->cash;
    const std::int64_t debt = after->debt;
    (void)universe.edit<Traveller>(
        plan.travellerID,
        [cash, debt](Traveller& t) {
            t.cash = cash;
            t.debt = debt;
        },
        SaveMode::now);
    return {};
}

// The campaign side of a plan, forwards (+1) or taken back (-1); false when it cannot be.
bool changeCampaign(Gamemastering& store, const FinancePlan& plan, int direction) {
    // Callers pass only plans whose action has a marker, as it is dereferenced below without a
    // test.
    const auto marker = markerOf(plan.action);
    // Tells whether the callback got as far as writing, which the edit's own result need not show.
    bool fits = false;
    const bool changed = store.edit(plan.campaignID, [&](Campaign& campaign) {
        CampaignPlayer* entry = rosterEntryIn(campaign, plan.travellerID);
        if (!entry)
            return;
        const auto nextMarker = checkedAdd(entry->*marker, direction);
        // Going back subtracts the same signed change: a purse of 2000 with -500 becomes 1500, and
        // 1500 minus -500 is 2000 again.
        const auto purse = direction > 0 ? checkedAdd(campaign.commonCredits, plan.purseChange)
                                         : checkedSub(campaign.commonCredits, plan.purseChange);
        if (!nextMarker || !purse)
            return;
        entry->*marker = *nextMarker;
        campaign.commonCredits = *purse;
        fits = true;
    });
    return changed && fits;
}

}  // namespace

bool runFinanceAction(Gamemastering& store, const std::shared_ptr<VelmariUniverse>& universe,
                      std::function<bool()> stillOpen, FinancePlan plan, std::function<void(const Status&)> done) {
    if (!markerOf(plan.action)) {
        // The debt lives in the universe alone: one edit, saved at once.
        if (!universe)
            return false;
        const Status outcome = applyToTraveller(*universe, plan);
        if (done)
            done(outcome);
        return true;
    }
    CampaignMoneyMove move;
    // Each callback holds its own copy of the plan, as it may run after this function has
    // returned.
    move.changeCampaign = [plan](Gamemastering& s) { return changeCampaign(s, plan, +1); };
    move.applyToUniverse = [plan](VelmariUniverse& u) { return applyToTraveller(u, plan); };
    move.takeBack = [plan](Gamemastering& s) { (void)changeCampaign(s, plan, -1); };
    move.universeGoneText = std::string(kTravellerChangedText);
    return runCampaignMoneyMove(store, universe, std::move(stillOpen), std::move(move), std::move(done));
}

namespace {

bool setMarkers(Gamemastering& store, const Uuid& campaignID, const Uuid& travellerID, bool unsetOnly) {
    return store.edit(campaignID, [&](Campaign& campaign) {
        CampaignPlayer* entry = rosterEntryIn(campaign, travellerID);
        if (!entry)
            return;
        const std::int64_t index = tradeMonthIndex(campaign.date);
        // Debt repayment is left out because it has no marker to dereference.
        for (const auto action : {FinanceAction::receivePension, FinanceAction::payMonthlyPayment,
                                  FinanceAction::payLivingExpenses, FinanceAction::paySalary}) {
            std::int64_t& marker = entry->*markerOf(action);
            // With month index 40, markers of -1 and 38 become 40 and 38 when only unset ones are
            // filled, or 40 and 40 on a reset, after which no months are owed.
            if (!unsetOnly || marker < 0)
                marker = index;
        }
    });
}

}  // namespace

bool fillUnsetMarkers(Gamemastering& store, const Uuid& campaignID, const Uuid& travellerID) {
    return setMarkers(store, campaignID, travellerID, true);
}

bool resetTrackers(Gamemastering& store, const Uuid& campaignID, const Uuid& travellerID) {
    return setMarkers(store, campaignID, travellerID, false);
}

Status studyPeriodPassed(VelmariUniverse& universe, const Uuid& travellerID) {
    const Traveller* traveller = universe.find<Traveller>(travellerID);
    if (!traveller)
        return fail(std::string(kMissingTravellerText));
    const auto periods = checkedAdd(traveller->studyPeriod, 1);
    const auto next = checkedAdd(traveller->training.rank, 1);
    if (!periods || !next)
        return outOfRange();
    const std::int64_t p = *periods;
    const std::int64_t r = *next;
    (void)universe.edit<Traveller>(
        travellerID,
        [p, r](Traveller& t) {
            t.pendingEDUCheck = false;
            t.studyPeriod = p;
            // Going from rank 1 to 2 takes two passes: the first leaves the count at 1, the second
            // makes it 2, raises the rank and clears the count. The lower bound of 1 covers ranks
            // below zero.
            if (p >= std::max<std::int64_t>(1, r)) {
                t.training.rank = r;
                t.studyPeriod = 0;
            }
        },
        SaveMode::now);
    return {};
}

Status studyPeriodFailed(VelmariUniverse& universe, const Uuid& travellerID) {
    // A false result from the edit counts as failure only when the Traveller cannot be found
    // either.
    if (!universe.edit<Traveller>(travellerID, [](Traveller& t) { t.pendingEDUCheck = false; }, SaveMode::now) &&
        !universe.find<Traveller>(travellerID))
        return fail(std::string(kMissingTravellerText));
    return {};
}

std::vector<CrewRoleLabel> crewRoleLabels(const std::map<CrewRole, std::vector<RoleAssignment>>& crewRoles,
                                          std::string_view travellerName) {
    std::vector<CrewRoleLabel> labels;
    for (const auto& [role, assignments] : crewRoles) {
        // Names are compared exactly, and only the first matching assignment of a role decides
        // whether it is bold.
        const auto it = std::find_if(assignments.begin(), assignments.end(),
                                     [&](const RoleAssignment& a) { return a.name == travellerName; });
        if (it != assignments.end())
            labels.push_back({std::string(displayName(role)), it->isHighest});
    }
    std::sort(labels.begin(), labels.end(), [](const auto& a, const auto& b) { return a.label < b.label; });
    return labels;
}

}  // namespace orv
