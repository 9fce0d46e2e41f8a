#pragma once
// Money moved between a campaign's common credits and its players' Travellers' cash, which live
// in two files. The rules compute a transfer (who takes part, the sums, whether every balance
// stays in 64 bits); `runCreditsTransfer` applies one: the campaign list is written first, and
// only once that write has succeeded is the Travellers' side applied to the universe and saved.
// When the campaign write fails the purse is put back, so memory and both files stay as before.
//
// Only a player whose Traveller is in the open universe takes part (an entry whose Traveller was
// deleted, or lives in another universe, neither pays nor receives, and is not counted); a
// non-player character never does, whatever its salary.

#include "core/util/Result.h"
#include "core/util/Uuid.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace orv {

class Gamemastering;
class VelmariUniverse;
struct Campaign;

inline constexpr std::string_view kAmountTooLargeText = "That amount is too large.";
inline constexpr std::string_view kTravellersChangedText =
    "The Travellers changed before the transfer was finished; nothing was moved.";

// A roster entry that takes part: its place in the roster and its Traveller's in the universe.
struct EligiblePlayer {
    std::size_t rosterIndex = 0;
    std::size_t travellerIndex = 0;
    Uuid travellerID;
};

// The entries of `campaign` (none without one) whose Traveller is in `universe` and is not an
// NPC, in roster order.
std::vector<EligiblePlayer> eligiblePlayers(const Campaign* campaign, const VelmariUniverse& universe);

struct CreditsTransfer {
    Uuid campaignID;
    std::int64_t purseChange = 0;  // added to the campaign's common credits
    // What each Traveller's cash changes by, one entry per Traveller in roster order (a Traveller
    // the roster names twice takes part twice).
    std::vector<std::pair<Uuid, std::int64_t>> cashChanges;

    // Something moves.
    bool runs() const { return !cashChanges.empty(); }
};

// "Pool In": `perPlayer` from each eligible Traveller into the purse. No transfer when the amount
// is below 1 or no one takes part; kAmountTooLargeText when the sum, a cash balance or the purse
// would leave the 64-bit range.
Result<CreditsTransfer> planPool(const Campaign& campaign, const VelmariUniverse& universe, std::int64_t perPlayer);
// "Distribute": `total` split evenly (rounded toward zero) among the eligible Travellers, taken
// out of the purse; the remainder stays. No transfer when the total is below 1, no one takes
// part or the share is below 1; kAmountTooLargeText as for planPool.
Result<CreditsTransfer> planDistribute(const Campaign& campaign, const VelmariUniverse& universe,
                                       std::int64_t total);

// Applies the Travellers' side in one edit of the universe (one notification, one save at once),
// after checking that every Traveller is still there and every balance still fits; otherwise
// nothing changes.
Status applyToTravellers(VelmariUniverse& universe, const CreditsTransfer& transfer);

// Runs `transfer` on the store and `universe`, the universe it was planned on: the purse changes
// and the campaign list is written; once that write succeeds the Travellers' side is applied to
// the universe, while `stillOpen` says it is the open one. When the write fails, or the
// Travellers can no longer take it, the purse is put back. `done` is told the outcome on the main
// thread (before this returns when the store writes without a worker); the transfer finishes
// even when the caller has gone, so a `done` that refers to the caller must check that itself.
// False when the purse could not be changed at all (the store refused), `done` told nothing.
bool runCreditsTransfer(Gamemastering& store, const std::shared_ptr<VelmariUniverse>& universe,
                        std::function<bool()> stillOpen, CreditsTransfer transfer,
                        std::function<void(const Status&)> done);

}  // namespace orv
