/*
 * Collects credits from a campaign's players into Common Credits, or splits a sum among them, one
 * transfer at a time. Captions, errors and button states are worked out at each call from the
 * selected campaign and the current universe. Pooling and distributing each make a plan and pass
 * it to run, which marks the form busy and starts the transfer. The callback clears the mark, then
 * zeroes the amount or keeps the failure, and signals the change.
 */
#include "core/campaign/sheets/CommonCreditsForm.h"

#include "core/campaign/Gamemastering.h"
#include "core/universe/UniverseManager.h"
#include "core/util/CheckedMath.h"

namespace orv {

namespace {

// Sums in these texts are plain decimal, no grouping.
std::string credits(std::int64_t value) {
    return std::string(CommonCreditsForm::kCr) + std::to_string(value);
}

std::string players(std::size_t n) {
    return std::to_string(n) + (n >= 2 ? " players" : " player");
}

}  // namespace

// self_ is a shared cell with the form's address. A transfer's callback holds a copy, so the cell
// outlives the form and can tell a late callback that the form is gone.
CommonCreditsForm::CommonCreditsForm(Gamemastering& store, UniverseManager& manager)
    : store_(&store), manager_(&manager), self_(std::make_shared<CommonCreditsForm*>(this)) {}

// Empties the cell for every holder, so a callback that comes later reads null and stops.
CommonCreditsForm::~CommonCreditsForm() {
    *self_ = nullptr;
}

const Campaign* CommonCreditsForm::selectedCampaign() const {
    return store_->selectedCampaign();
}

std::size_t CommonCreditsForm::eligibleCount() const {
    return eligiblePlayers(selectedCampaign(), *manager_->current()).size();
}

std::optional<std::string> CommonCreditsForm::currentlyText() const {
    const Campaign* campaign = selectedCampaign();
    if (!campaign)
        return std::nullopt;
    return "Currently " + credits(campaign->commonCredits);
}

std::string CommonCreditsForm::poolCaption() const {
    return "Collects the same amount from each of the " + players(eligibleCount()) +
           " and adds the total to Common Credits.";
}

std::string CommonCreditsForm::distributeCaption() const {
    return "Splits a total amount evenly across the " + players(eligibleCount()) + ", deducted from Common Credits.";
}

std::optional<std::string> CommonCreditsForm::poolTotalText() const {
    if (poolAmountPerPlayer < 1)
        return std::nullopt;
    // Checked, because a large amount times the number of players can pass 64 bits; 500 from each
    // of 4 players gives 2000.
    const auto total = checkedMul(poolAmountPerPlayer, static_cast<std::int64_t>(eligibleCount()));
    if (!total)
        return std::nullopt;  // poolError() says why
    return "Total: " + credits(*total);
}

std::optional<std::string> CommonCreditsForm::distributionPreview() const {
    if (distributeTotalAmount < 1)
        return std::nullopt;
    const auto n = static_cast<std::int64_t>(eligibleCount());
    // Guards the division below when nobody is eligible.
    if (n == 0)
        return std::nullopt;
    // 1000 across 3 players is 333 each with a remainder of 1. A total of 2 across 3 previews a
    // share of 0, which canDistribute refuses.
    const std::int64_t share = distributeTotalAmount / n;
    const std::int64_t remainder = distributeTotalAmount % n;
    std::string text = credits(share) + " each";
    if (remainder != 0)
        text += " (" + credits(remainder) + " remainder stays in Common Credits)";
    return text;
}

Result<CreditsTransfer> CommonCreditsForm::poolPlan() const {
    const Campaign* campaign = selectedCampaign();
    // An empty plan and not an error, so that no error text appears when no campaign is selected.
    if (!campaign)
        return CreditsTransfer{};
    return planPool(*campaign, *manager_->current(), poolAmountPerPlayer);
}

Result<CreditsTransfer> CommonCreditsForm::distributePlan() const {
    const Campaign* campaign = selectedCampaign();
    if (!campaign)
        return CreditsTransfer{};
    return planDistribute(*campaign, *manager_->current(), distributeTotalAmount);
}

std::optional<std::string> CommonCreditsForm::poolError() const {
    const auto plan = poolPlan();
    return plan ? std::nullopt : std::optional(plan.error());
}

std::optional<std::string> CommonCreditsForm::distributeError() const {
    const auto plan = distributePlan();
    return plan ? std::nullopt : std::optional(plan.error());
}

bool CommonCreditsForm::canPool() const {
    return !busy_ && poolAmountPerPlayer >= 1 && poolPlan().ok();
}

bool CommonCreditsForm::canDistribute() const {
    // The share is counted over N, so a share below 1 disables the button.
    const auto n = static_cast<std::int64_t>(eligibleCount());
    // The test of n must stand before the division: with no eligible players the expression stops
    // there.
    return !busy_ && distributeTotalAmount >= 1 && n > 0 && distributeTotalAmount / n >= 1 && distributePlan().ok();
}

void CommonCreditsForm::pool() {
    // The field itself is passed with its plan, since run tells the two transfers apart by it.
    run(poolPlan(), poolAmountPerPlayer);
}

void CommonCreditsForm::distribute() {
    run(distributePlan(), distributeTotalAmount);
}

// Starts a plan. The amount serves only by its address, which is compared with
// poolAmountPerPlayer, so a caller must pass the member and not a copy.
void CommonCreditsForm::run(Result<CreditsTransfer> plan, std::int64_t& amount) {
    if (busy_ || !plan || !plan->runs())
        return;  // cannot run: nothing changes, and the message under the field says why
    failure_.reset();
    // Set before the transfer starts, so that a callback arriving before the call returns clears a
    // mark that is already there.
    busy_ = true;
    const bool pooled = &amount == &poolAmountPerPlayer;
    std::shared_ptr<CommonCreditsForm*> self = self_;
    // Taken once, so the transfer and its whileOpen condition concern the same universe even if
    // another is opened meanwhile.
    const auto universe = manager_->current();
    const bool started = runCreditsTransfer(
        *store_, universe, manager_->whileOpen(universe), std::move(*plan), [self, pooled](const Status& outcome) {
            // The form is reached through the cell and not through a captured this, which could
            // dangle once the sheet has closed.
            CommonCreditsForm* form = *self;
            if (!form)
                return;  // the sheet has closed; the transfer is finished all the same
            form->busy_ = false;
            // Success zeroes the field the transfer came from; a failure leaves the amount in
            // place beside its message.
            if (outcome)
                (pooled ? form->poolAmountPerPlayer : form->distributeTotalAmount) = 0;
            else
                form->failure_ = outcome.error();
            // Comes last, so listeners see the final state.
            form->changed.emit();
        });
    // Nothing is under way after a refused start, so the mark is taken back here. The message
    // names the store if it is not loaded, and otherwise the size of the amount.
    if (!started) {
        busy_ = false;
        failure_ = store_->loaded() ? std::string(kAmountTooLargeText) : std::string(Gamemastering::kNotLoadedText);
        changed.emit();
    }
}

}  // namespace orv
