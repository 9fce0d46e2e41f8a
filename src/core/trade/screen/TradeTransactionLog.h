#pragma once
// Every trade transaction leaves a numbered note in the selected campaign and moves its common
// credits by a signed amount, in one edit of the campaign store (one notification, one save).

#include <cstdint>
#include <string>

namespace orv {

struct Campaign;
class Gamemastering;

enum class TradeTransactionStatus {
    recorded,
    noCampaign,         // no selected campaign: nothing written or saved
    creditsOutOfRange,  // the balance would leave the 64-bit range: nothing written or saved
};

// One more than the largest note number, 1 without notes; the largest number stays the largest
// (a hand-edited file) instead of wrapping.
std::int64_t nextNoteNumber(const Campaign& campaign);

// Appends the note and adds `amount` to the common credits of `campaign`, for a caller that
// changes more of the campaign in the same edit. A negative balance is allowed; one past the
// 64-bit range is refused with `campaign` untouched.
TradeTransactionStatus appendTradeTransaction(Campaign& campaign, std::string title, std::string content,
                                              std::int64_t amount);

// The same on the selected campaign, in one edit of the store.
TradeTransactionStatus recordTradeTransaction(Gamemastering& campaigns, std::string title, std::string content,
                                              std::int64_t amount);

}  // namespace orv
