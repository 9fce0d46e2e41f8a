/*
 * Plans and applies money moves between a campaign's purse and the cash of its players'
 * Travellers. planPool and planDistribute choose the players, work out one cash change and one
 * purse change, and have planned() test the result without writing anything. runCreditsTransfer
 * packs the plan into the steps of a campaign money move, with applyToTravellers as the universe
 * side. Planning and applying both go through balancesAfter, so the balances are worked out afresh
 * from the cash held at that moment.
 */
#include "core/campaign/sheets/CreditsTransfer.h"

#include "core/campaign/CampaignMoneyMove.h"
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
    // Walks the roster, not the universe, so the result keeps roster order and a Traveller named
    // twice gives two entries.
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
    // Maps a Traveller to its position in balances. A position stays valid when the vector grows,
    // which a pointer to an entry would not.
    std::unordered_map<Uuid, std::size_t> at;
    for (const auto& [id, change] : transfer.cashChanges) {
        // The size before the append is the position the new entry gets. A repeated id finds its
        // earlier position instead, and its next change builds on the running balance: cash 100
        // with -30 listed twice goes to 70, then 40, in one entry.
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

// Turns one equal cash change into a full transfer and tests it against the present balances. An
// empty purseChange means the caller's multiplication overflowed.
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
    // The eligible players were just found in this same universe, so a missing Traveller cannot be
    // the cause here and any failure is one of range. That is why one text serves both tests.
    if (!checkedAdd(campaign.commonCredits, transfer.purseChange) || !balancesAfter(universe, transfer).ok())
        return fail(std::string(kAmountTooLargeText));
    return transfer;
}

}  // namespace

Result<CreditsTransfer> planPool(const Campaign& campaign, const VelmariUniverse& universe, std::int64_t perPlayer) {
    const std::vector<EligiblePlayer> eligible = eligiblePlayers(&campaign, universe);
    // An empty cashChanges makes runs() false, so nothing to do is a successful result and not an
    // error.
    if (perPlayer < 1 || eligible.empty())
        return CreditsTransfer{campaign.id, 0, {}};
    // Four players at 50 each give a purse change of 200 and a cash change of -50 apiece.
    const auto sum = checkedMul(perPlayer, static_cast<std::int64_t>(eligible.size()));
    // -perPlayer cannot overflow: perPlayer is at least 1.
    return planned(campaign, universe, eligible, -perPlayer, sum);
}

Result<CreditsTransfer> planDistribute(const Campaign& campaign, const VelmariUniverse& universe,
                                       std::int64_t total) {
    const std::vector<EligiblePlayer> eligible = eligiblePlayers(&campaign, universe);
    // The empty test also keeps the division below from dividing by zero.
    if (total < 1 || eligible.empty())
        return CreditsTransfer{campaign.id, 0, {}};
    const auto count = static_cast<std::int64_t>(eligible.size());
    // Integer division drops the remainder, and the purse pays only share × count. A total of 100
    // among 3 gives 33 each and takes 99 from the purse, leaving 1 there; a total of 2 among 3
    // gives a share of 0 and no transfer.
    const std::int64_t share = total / count;
    if (share < 1)
        return CreditsTransfer{campaign.id, 0, {}};
    // share × count is at most total, so it fits; its negation too.
    return planned(campaign, universe, eligible, share, -(share * count));
}

Status applyToTravellers(VelmariUniverse& universe, const CreditsTransfer& transfer) {
    // Every new balance is known before the first edit starts, so a failure on the last Traveller
    // cannot leave earlier ones already changed.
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

bool runCreditsTransfer(Gamemastering& store, const std::shared_ptr<VelmariUniverse>& universe,
                        std::function<bool()> stillOpen, CreditsTransfer transfer,
                        std::function<void(const Status&)> done) {
    // Copied out so that the purse steps hold only the two values they need. All the steps capture
    // by value because they can run after this function has returned.
    const std::int64_t change = transfer.purseChange;
    const Uuid campaignID = transfer.campaignID;
    CampaignMoneyMove move;
    move.changeCampaign = [campaignID, change](Gamemastering& s) {
        return s.edit(campaignID, [change](Campaign& campaign) {
            if (const auto after = checkedAdd(campaign.commonCredits, change))
                campaign.commonCredits = *after;
        });
    };
    move.applyToUniverse = [transfer](VelmariUniverse& u) { return applyToTravellers(u, transfer); };
    // Undoes the change by subtracting it, not by restoring a remembered amount, so other changes
    // to the purse in between survive: 500 becomes 700 with +200, someone spends 100, and taking
    // back leaves 400.
    move.takeBack = [campaignID, change](Gamemastering& s) {
        (void)s.edit(campaignID, [change](Campaign& campaign) {
            if (const auto back = checkedSub(campaign.commonCredits, change))
                campaign.commonCredits = *back;
        });
    };
    move.universeGoneText = std::string(kTravellersChangedText);
    return runCampaignMoneyMove(store, universe, std::move(stillOpen), std::move(move), std::move(done));
}

}  // namespace orv
