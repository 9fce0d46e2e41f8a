/*
 * Plans and pays overdue NPC salaries, adds training weeks and restarts the monthly counts. A
 * salary payment starts as a plan that changes nothing and records the roster positions, old
 * markers and amounts it relied on. Paying hands that plan to a money move as three steps: change
 * the campaign, apply the cash to the universe, or take the campaign change back. Since time may
 * pass between these steps, each compares the plan with the present data before it writes.
 * Training and the marker reset are single edits without a plan.
 */
#include "core/campaign/screen/RosterActions.h"

#include "core/campaign/CampaignMoneyMove.h"
#include "core/campaign/Gamemastering.h"
#include "core/campaign/sheets/PlayerFinance.h"
#include "core/travellers/Traveller.h"
#include "core/universe/VelmariUniverse.h"
#include "core/util/CheckedMath.h"
#include "core/util/TextServices.h"

#include <map>

namespace orv {
namespace {

auto outOfRange() { return fail(std::string(kSalaryOutOfRangeText)); }

// The Travellers' cash after the payments, checked; two entries of one Traveller add up.
Result<std::map<Uuid, std::int64_t>> cashAfter(const VelmariUniverse& universe,
                                                const std::vector<SalaryPayment>& payments) {
    std::map<Uuid, std::int64_t> cash;
    for (const SalaryPayment& payment : payments) {
        const Traveller* traveller = universe.find<Traveller>(payment.travellerID);
        if (!traveller)
            return fail(std::string(kSalaryTravellersChangedText));
        // The first entry of a Traveller starts from the stored cash and later ones add to the
        // running sum. With 100 in cash, payments of 50 and 30 end at 180; starting afresh each
        // time would lose the 50.
        auto [at, inserted] = cash.try_emplace(payment.travellerID, traveller->cash);
        const auto sum = checkedAdd(at->second, payment.amount);
        if (!sum)
            return fail(std::string(kSalaryOutOfRangeText));
        at->second = *sum;
    }
    return cash;
}

}  // namespace

// Reads only. A salary of 2000 with 3 months owed adds a payment of 6000, and one amount out of
// range refuses the whole plan rather than dropping that entry.
Result<SalaryPlan> planSalaryPayment(const Campaign& campaign, const VelmariUniverse& universe) {
    SalaryPlan plan;
    plan.campaignID = campaign.id;
    plan.monthIndex = tradeMonthIndex(campaign.date);
    for (std::size_t i = 0; i < campaign.players.size(); ++i) {
        const CampaignPlayer& entry = campaign.players[i];
        const Traveller* traveller = universe.find<Traveller>(entry.travellerID);
        // Player characters and entries whose Traveller is not in this universe are passed over,
        // not treated as errors.
        if (!traveller || !traveller->npc)
            continue;
        const std::int64_t months = monthsOwed(plan.monthIndex, entry.salaryAccruedMonth);
        if (months <= 0)
            continue;
        const auto amount = checkedMul(traveller->salary, months);
        if (!amount)
            return outOfRange();
        const auto total = checkedAdd(plan.total, *amount);
        if (!total)
            return outOfRange();
        plan.total = *total;
        // Keeps the position and the old marker, by which changeCampaign later recognises the
        // entry.
        plan.payments.push_back({i, entry.travellerID, entry.salaryAccruedMonth, *amount});
    }
    // The difference is thrown away; this only finds out early whether the debit would fit.
    if (!checkedSub(campaign.commonCredits, plan.total))
        return outOfRange();
    // Also a trial run: the sums are worked out again from the current cash when the payment is
    // applied.
    if (auto cash = cashAfter(universe, plan.payments); !cash)
        return fail(cash.error());
    return plan;
}

std::optional<std::int64_t> salariesDue(const Campaign& campaign, const VelmariUniverse& universe) {
    auto plan = planSalaryPayment(campaign, universe);
    if (!plan)
        return std::nullopt;
    return plan->total;
}

std::string salariesDueLabel(const std::optional<std::int64_t>& due) {
    return "Salaries Due (" + (due ? "Cr" + TextServices::formatInteger(*due) : std::string("\u2014")) + ")";
}

// An amount out of range and an amount of 0 both disable the button, though a plan totalling 0 may
// still hold markers to move.
bool canPaySalaries(const std::optional<std::int64_t>& due) { return due && *due >= 1; }

std::string salariesPaidFeedback(std::int64_t total) {
    return "Paid Cr" + TextServices::formatInteger(total) + " in overdue NPC salaries.";
}

namespace {

// The campaign side of a plan, forwards or taken back; false when the roster no longer matches.
bool changeCampaign(Gamemastering& store, const SalaryPlan& plan, bool forwards) {
    // The edit's function can return without changing anything, so `fits` carries its verdict out
    // beside the store's own result.
    bool fits = false;
    const bool changed = store.edit(plan.campaignID, [&](Campaign& campaign) {
        const auto credits = forwards ? checkedSub(campaign.commonCredits, plan.total)
                                      : checkedAdd(campaign.commonCredits, plan.total);
        if (!credits)
            return;
        // Every entry is checked before any marker is written, so a mismatch halfway through
        // leaves the campaign untouched.
        for (const SalaryPayment& payment : plan.payments) {
            // The position comes from an earlier moment and the roster may have shrunk since, so
            // it is tested before it is used as an index.
            if (payment.entry >= campaign.players.size())
                return;
            const CampaignPlayer& entry = campaign.players[payment.entry];
            // Going forwards the old marker must still stand, so a plan already applied is refused
            // instead of being paid twice. Going back, the marker must be the one the payment set,
            // so a later change is not overwritten.
            const std::int64_t expected = forwards ? payment.markerBefore : plan.monthIndex;
            if (entry.travellerID != payment.travellerID || entry.salaryAccruedMonth != expected)
                return;
        }
        for (const SalaryPayment& payment : plan.payments)
            campaign.players[payment.entry].salaryAccruedMonth = forwards ? plan.monthIndex : payment.markerBefore;
        campaign.commonCredits = *credits;
        fits = true;
    });
    return changed && fits;
}

Status applyToTravellers(VelmariUniverse& universe, const SalaryPlan& plan) {
    // Worked out from the cash of this moment, so changes made since the plan are kept. A missing
    // Traveller or an overflow returns before the edit begins, and nobody is paid in part.
    auto cash = cashAfter(universe, plan.payments);
    if (!cash)
        return fail(cash.error());
    // The object must stay in scope until the loop is done, so that the single edits fall within
    // it.
    auto edit = universe.beginEdit(SaveMode::now);  // one notification, one save
    for (const auto& entry : *cash) {
        const auto value = entry.second;
        (void)universe.edit<Traveller>(entry.first, [value](Traveller& t) { t.cash = value; });
    }
    return {};
}

}  // namespace

bool paySalaries(Gamemastering& store, const std::shared_ptr<VelmariUniverse>& universe,
                 std::function<bool()> stillOpen, SalaryPlan plan,
                 std::function<void(const Result<std::string>&)> done) {
    if (!store.find(plan.campaignID) || !universe)
        return false;
    // Tests for entries, not for a total of 0: NPCs with no salary still have markers to move and
    // take the full route.
    if (plan.payments.empty()) {
        // Nothing is owed: nothing changes in either file.
        if (done)
            done(salariesPaidFeedback(0));
        return true;
    }
    CampaignMoneyMove move;
    // Each step holds its own copy of the plan, as it may run after this function has returned.
    move.changeCampaign = [plan](Gamemastering& s) { return changeCampaign(s, plan, true); };
    move.applyToUniverse = [plan](VelmariUniverse& u) { return applyToTravellers(u, plan); };
    // The result is dropped: when the roster no longer matches, the campaign stays as it is.
    move.takeBack = [plan](Gamemastering& s) { (void)changeCampaign(s, plan, false); };
    move.universeGoneText = std::string(kSalaryTravellersChangedText);
    const std::int64_t total = plan.total;
    return runCampaignMoneyMove(store, universe, std::move(stillOpen), std::move(move),
                                [total, done = std::move(done)](const Status& outcome) {
                                    // `done` may be empty, and the payment goes through all the
                                    // same.
                                    if (!done)
                                        return;
                                    if (outcome)
                                        done(salariesPaidFeedback(total));
                                    else
                                        done(fail(outcome.error()));
                                });
}

std::string addTrainingWeekForAll(const Campaign& campaign, VelmariUniverse& universe) {
    auto edit = universe.beginEdit(SaveMode::now);
    // Runs once per entry, so a Traveller listed twice gets two weeks.
    for (const CampaignPlayer& entry : campaign.players)
        (void)universe.edit<Traveller>(entry.travellerID, [](Traveller& t) { addTrainingWeek(t); });
    return std::string(kTrainingFeedback);
}

std::optional<std::string> resetAccrualMarkers(Gamemastering& store, const Uuid& campaignID) {
    if (!store.find(campaignID))
        return std::nullopt;
    (void)store.edit(campaignID, [](Campaign& campaign) {
        // Read inside the edit, so the index belongs to the date of the very campaign being
        // changed.
        const std::int64_t index = tradeMonthIndex(campaign.date);
        for (CampaignPlayer& entry : campaign.players) {
            entry.pensionAccruedMonth = index;
            entry.monthlyPaymentAccruedMonth = index;
            entry.livingExpensesAccruedMonth = index;
            // Restarting the salary count pays nothing: months owed until now simply drop out of
            // the next plan.
            entry.salaryAccruedMonth = index;
        }
        campaign.maintenanceAccruedMonth = index;
        campaign.lifeSupportAccruedMonth = index;
    });
    return std::string(kResetFeedback);
}

}  // namespace orv
