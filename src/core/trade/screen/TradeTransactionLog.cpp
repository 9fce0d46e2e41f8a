/*
 * Records a trade as a campaign note together with a change of the common credits. The append
 * function does the work on a campaign already open for editing; the record function finds the
 * selected campaign, tests the sum and then runs the append inside one store edit.
 */
#include "core/trade/screen/TradeTransactionLog.h"

#include "core/campaign/Campaign.h"
#include "core/campaign/Gamemastering.h"
#include "core/util/CheckedMath.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace orv {

std::int64_t nextNoteNumber(const Campaign& campaign) {
    std::int64_t largest = 0;
    for (const CampaignNote& note : campaign.notes)
        largest = std::max(largest, note.number);
    // With notes numbered 3 and 7 the result is 8; gaps are not refilled.
    return largest == std::numeric_limits<std::int64_t>::max() ? largest : largest + 1;
}

TradeTransactionStatus appendTradeTransaction(Campaign& campaign, std::string title, std::string content,
                                              std::int64_t amount) {
    // The sum is settled before the first write, so a refusal leaves neither a note nor a changed
    // balance.
    const std::optional<std::int64_t> credits = checkedAdd(campaign.commonCredits, amount);
    if (!credits)
        return TradeTransactionStatus::creditsOutOfRange;
    CampaignNote note;
    note.id = Uuid::random();
    note.campaignCode = campaign.code;
    note.number = nextNoteNumber(campaign);
    note.date = campaign.date;
    note.showOnCalendar = false;
    note.title = std::move(title);
    note.content = std::move(content);
    campaign.notes.push_back(std::move(note));
    campaign.commonCredits = *credits;
    return TradeTransactionStatus::recorded;
}

TradeTransactionStatus recordTradeTransaction(Gamemastering& campaigns, std::string title, std::string content,
                                              std::int64_t amount) {
    const Campaign* selected = campaigns.selectedCampaign();
    if (!selected)
        return TradeTransactionStatus::noCampaign;
    // Tested here as well as in the append, so that an amount out of range never opens an edit of
    // the store.
    if (!checkedAdd(selected->commonCredits, amount))
        return TradeTransactionStatus::creditsOutOfRange;
    // Holds until the callback replaces it with the result of the append.
    TradeTransactionStatus status = TradeTransactionStatus::noCampaign;
    campaigns.edit(selected->id, [&](Campaign& c) {
        status = appendTradeTransaction(c, std::move(title), std::move(content), amount);
    });
    return status;
}

}  // namespace orv
