#include "core/campaign/sheets/CreditsTransfer.h"

#include "core/campaign/CampaignSaveWatch.h"
#include "core/campaign/Gamemastering.h"
#include "core/universe/VelmariUniverse.h"
#include "core/util/CheckedMath.h"

#include <optional>
#include <unordered_map>

namespace orv {

std::vector<EligiblePlayer> eligiblePlayers(const Campaign* campaign, const VelmariUniverse& universe) {
    std::vector<EligiblePlayer> eligible;
    if (!campaign)
        return eligible;
    const auto& travellers = universe.travellers();
    for (std::size_t i = 0; i < campaign->players.size(); ++i) {
        const Uuid& id = campaign->players[i].travellerID;
        const auto at = universe.indexOf<Traveller>(id);
        if (at && !travellers[*at].npc)
            eligible.push_back({i, *at, id});
    }
    return eligible;
}

namespace {

using Balances = std::vector<std::pair<Uuid, std::int64_t>>;

// Each Traveller's cash after the transfer, one entry per Traveller in roster order (one named
// twice changes twice); fails when a Traveller is missing or a balance leaves the range.
Result<Balances> balancesAfter(const VelmariUniverse& universe, const CreditsTransfer& transfer) {
    Balances balances;
    std::unordered_map<Uuid, std::size_t> at;
    for (const auto& [id, change] : transfer.cashChanges) {
        auto [it, first] = at.try_emplace(id, balances.size());
        if (first) {
            const Traveller* traveller = universe.find<Traveller>(id);
            if (!traveller)
                return fail(std::string(kTravellersChangedText));
            balances.emplace_back(id, traveller->cash);
        }
        std::int64_t& balance = balances[it->second].second;
        const auto after = checkedAdd(balance, change);
        if (!after)
            return fail(std::string(kAmountTooLargeText));
        balance = *after;
    }
    return balances;
}

Result<CreditsTransfer> planned(const Campaign& campaign, const VelmariUniverse& universe,
                                const std::vector<EligiblePlayer>& eligible, std::int64_t cashChange,
                                std::optional<std::int64_t> purseChange) {
    if (!purseChange)
        return fail(std::string(kAmountTooLargeText));
    CreditsTransfer transfer;
    transfer.campaignID = campaign.id;
    transfer.purseChange = *purseChange;
    transfer.cashChanges.reserve(eligible.size());
    for (const EligiblePlayer& player : eligible)
        transfer.cashChanges.emplace_back(player.travellerID, cashChange);
    if (!checkedAdd(campaign.commonCredits, transfer.purseChange) || !balancesAfter(universe, transfer).ok())
        return fail(std::string(kAmountTooLargeText));
    return transfer;
}

}  // namespace

Result<CreditsTransfer> planPool(const Campaign& campaign, const VelmariUniverse& universe, std::int64_t perPlayer) {
    const std::vector<EligiblePlayer> eligible = eligiblePlayers(&campaign, universe);
    if (perPlayer < 1 || eligible.empty())
        return CreditsTransfer{campaign.id, 0, {}};
    const auto sum = checkedMul(perPlayer, static_cast<std::int64_t>(eligible.size()));
    // -perPlayer cannot overflow: perPlayer is at least 1.
    return planned(campaign, universe, eligible, -perPlayer, sum);
}

Result<CreditsTransfer> planDistribute(const Campaign& campaign, const VelmariUniverse& universe,
                                       std::int64_t total) {
    const std::vector<EligiblePlayer> eligible = eligiblePlayers(&campaign, universe);
    if (total < 1 || eligible.empty())
        return CreditsTransfer{campaign.id, 0, {}};
    const auto count = static_cast<std::int64_t>(eligible.size());
    const std::int64_t share = total / count;
    if (share < 1)
        return CreditsTransfer{campaign.id, 0, {}};
    // share × count is at most total, so it fits; its negation too.
    return planned(campaign, universe, eligible, share, -(share * count));
}

Status applyToTravellers(VelmariUniverse& universe, const CreditsTransfer& transfer) {
    auto balances = balancesAfter(universe, transfer);
    if (!balances)
        return fail(balances.error());
    auto scope = universe.beginEdit(SaveMode::now);  // one notification, one save
    for (const auto& [id, balance] : *balances) {
        const std::int64_t value = balance;
        (void)universe.edit<Traveller>(id, [value](Traveller& t) { t.cash = value; });
    }
    return {};
}

namespace {

// A transfer whose campaign write is still to land. It keeps itself alive through the callback
// it hands its watch, until that callback has run.
struct Running {
    Gamemastering* store = nullptr;
    std::weak_ptr<VelmariUniverse> universe;
    std::function<bool()> stillOpen;
    CreditsTransfer transfer;
    std::function<void(const Status&)> done;
    std::optional<CampaignSaveWatch> watch;
};

void putPurseBack(Gamemastering& store, const CreditsTransfer& transfer) {
    (void)store.edit(transfer.campaignID, [&](Campaign& campaign) {
        if (const auto back = checkedSub(campaign.commonCredits, transfer.purseChange))
            campaign.commonCredits = *back;
    });
}

void finish(const std::shared_ptr<Running>& run, const Status& written) {
    Status outcome = written;
    if (outcome) {
        const auto universe = run->universe.lock();
        if (!universe || (run->stillOpen && !run->stillOpen()))
            outcome = fail(std::string(kTravellersChangedText));
        else
            outcome = applyToTravellers(*universe, run->transfer);
    }
    if (!outcome)
        putPurseBack(*run->store, run->transfer);
    auto done = std::move(run->done);
    run->watch.reset();  // nothing more to hear
    if (done)
        done(outcome);
}

}  // namespace

bool runCreditsTransfer(Gamemastering& store, const std::shared_ptr<VelmariUniverse>& universe,
                        std::function<bool()> stillOpen, CreditsTransfer transfer,
                        std::function<void(const Status&)> done) {
    auto run = std::make_shared<Running>();
    run->store = &store;
    run->universe = universe;
    run->stillOpen = std::move(stillOpen);
    run->transfer = std::move(transfer);
    run->done = std::move(done);
    run->watch.emplace(store);  // begun before the edit, so its write is the one watched
    const std::int64_t change = run->transfer.purseChange;
    const bool changed = store.edit(run->transfer.campaignID, [change](Campaign& campaign) {
        if (const auto after = checkedAdd(campaign.commonCredits, change))
            campaign.commonCredits = *after;
    });
    if (!changed)
        return false;
    const Status written = run->watch->writtenResult();
    if (run->watch->waiting()) {
        run->watch->whenLanded([run](const Status& landed) { finish(run, landed); });
        return true;
    }
    finish(run, written);
    return true;
}

}  // namespace orv
