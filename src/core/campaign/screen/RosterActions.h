#pragma once
// The roster-wide actions: paying the NPCs' overdue salaries from the common credits, a week of
// training for everyone, and restarting every monthly count from the current month. Each works on
// the campaign it is given (the screen passes the selected one) and the Travellers of the open
// universe, and returns the feedback sentence it ends with.
//
// A salary payment moves money across two files. The campaign list (credits and markers) is
// written first; the cash goes to the Travellers, and the universe is saved, only once that write
// has landed. When it fails, the campaign change is taken back. Every sum is checked: an amount
// beyond 64 bits pays nothing.

#include "core/util/Result.h"
#include "core/util/Uuid.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

class Gamemastering;
class VelmariUniverse;
struct Campaign;

inline constexpr std::string_view kSalaryOutOfRangeText = "Nothing was paid: the amount is out of range.";
inline constexpr std::string_view kSalaryTravellersChangedText =
    "The crew changed before the salaries were paid; nothing was moved.";
inline constexpr std::string_view kTrainingFeedback = "Added 1 week of training progress for all players.";
inline constexpr std::string_view kResetFeedback = "Reset all accrual markers to the current month.";

// One NPC's overdue salary: the roster entry (by position and Traveller) and what it is owed.
struct SalaryPayment {
    std::size_t entry = 0;
    Uuid travellerID;
    std::int64_t markerBefore = 0;
    std::int64_t amount = 0;  // salary × months owed; 0 for a salary of 0 (the marker still moves)
};

struct SalaryPlan {
    Uuid campaignID;
    std::int64_t monthIndex = 0;  // the markers move to it
    std::vector<SalaryPayment> payments;
    std::int64_t total = 0;
};

// What paying now would do: every roster NPC whose marker is set and behind the month index of the
// campaign's date. Refused (kSalaryOutOfRangeText) when a product, the total, the balance or a
// Traveller's cash would leave the 64-bit range.
Result<SalaryPlan> planSalaryPayment(const Campaign& campaign, const VelmariUniverse& universe);

// The amount due, none when it is out of range (the button then shows "—" and is disabled).
std::optional<std::int64_t> salariesDue(const Campaign& campaign, const VelmariUniverse& universe);
// "Salaries Due (Cr6,000)", or "Salaries Due (—)" for an amount out of range.
std::string salariesDueLabel(const std::optional<std::int64_t>& due);
bool canPaySalaries(const std::optional<std::int64_t>& due);
// "Paid Cr6,000 in overdue NPC salaries."
std::string salariesPaidFeedback(std::int64_t total);

// Carries out `plan`: the campaign's credits and markers in one edit (one write), then, when that
// write has landed and `stillOpen` says the universe is still the open one, the Travellers' cash
// in one universe edit saved at once. `done` is told the feedback or the failure, on the main
// thread (before this returns when the store writes without a worker). False when the campaign
// could not be changed (it went, or the plan no longer fits): `done` is told nothing.
bool paySalaries(Gamemastering& store, const std::shared_ptr<VelmariUniverse>& universe,
                 std::function<bool()> stillOpen, SalaryPlan plan,
                 std::function<void(const Result<std::string>&)> done);

// One week of training for the Traveller of every roster entry, in one universe edit.
std::string addTrainingWeekForAll(const Campaign& campaign, VelmariUniverse& universe);

// Every roster marker and the campaign's maintenance and life-support markers set to the month
// index of its date, in one edit. None when the campaign is not in the store.
std::optional<std::string> resetAccrualMarkers(Gamemastering& store, const Uuid& campaignID);

}  // namespace orv
