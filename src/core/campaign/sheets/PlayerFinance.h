#pragma once
// The money and training rules of a roster slot. A slot names its Traveller by id; every action
// looks the Traveller and the slot up again when it runs and does nothing when either is gone.
// Balances and month markers are 64-bit: an action whose result would leave that range is
// refused before anything changes.
//
// Settling a month moves money across two files: the marker (and for a salary the common
// credits) in the campaign list, the cash in the universe. The campaign list is written first;
// the Traveller's side is applied, and the universe saved, only once that write has succeeded.
// When it fails the campaign change is taken back.

#include "core/campaign/CrewRole.h"
#include "core/model/UniverseDate.h"
#include "core/util/Result.h"
#include "core/util/Uuid.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

class Gamemastering;
class VelmariUniverse;
struct Campaign;
struct CampaignPlayer;

inline constexpr std::string_view kMissingTravellerText = "This roster slot's Traveller no longer exists.";
inline constexpr std::string_view kOutOfRangeText = "That would take a balance or a month counter out of range; nothing was changed.";
inline constexpr std::string_view kSalaryOnlyForNPCsText = "Only a non-player character is paid a salary.";
inline constexpr std::string_view kTravellerChangedText =
    "The Traveller changed before the payment was finished; nothing was moved.";

// In the order the row shows their buttons.
enum class FinanceAction { receivePension, payMonthlyPayment, payLivingExpenses, paySalary, payOffDebt };

// Months owed of one tracker: none while its marker is unset (negative), otherwise the current
// month index minus the marker, never below 0. The month index is tradeMonthIndex of the date.
std::int64_t monthsOwed(std::int64_t currentIndex, std::int64_t marker);

// The marker an action settles; none for paying off the debt.
std::int64_t CampaignPlayer::*markerOf(FinanceAction action);

// The first roster entry of `campaign` naming the Traveller.
const CampaignPlayer* rosterEntryOf(const Campaign& campaign, const Uuid& travellerID);

struct FinancePlan {
    Uuid campaignID;
    Uuid travellerID;
    FinanceAction action = FinanceAction::receivePension;
    std::int64_t cashChange = 0;   // added to the Traveller's cash
    std::int64_t debtChange = 0;   // added to the Traveller's debt
    std::int64_t purseChange = 0;  // added to the campaign's common credits (salary)
};

// What one click does to the campaign `campaignID` and the Traveller of `universe`, checked: the
// slot or Traveller gone (kMissingTravellerText), a salary for a player character, or a result
// out of range (kOutOfRangeText) refuse it.
Result<FinancePlan> planFinanceAction(const Gamemastering& store, const VelmariUniverse& universe,
                                      const Uuid& campaignID, const Uuid& travellerID, FinanceAction action);

// Carries out `plan`: for a marker the campaign list is written first and the Traveller changed
// (and the universe saved at once) after that write landed, while `stillOpen` says the universe
// is still the open one; paying off the debt changes the Traveller alone. `done` is told the
// outcome on the main thread (before this returns when the store writes without a worker).
// False when the campaign could not be changed at all (`done` told nothing).
bool runFinanceAction(Gamemastering& store, const std::shared_ptr<VelmariUniverse>& universe,
                      std::function<bool()> stillOpen, FinancePlan plan, std::function<void(const Status&)> done);

// The unset markers of the slot set to the month index of the campaign's date (the first time
// the row shows), or all four set to it (reset). The store writes the list.
bool fillUnsetMarkers(Gamemastering& store, const Uuid& campaignID, const Uuid& travellerID);
bool resetTrackers(Gamemastering& store, const Uuid& campaignID, const Uuid& travellerID);

// The referee's verdict on the EDU check that ends a study period; the universe is saved at once.
// Passed counts the period and raises the training by one level once the periods passed since
// the last level reach that level (at least one).
Status studyPeriodPassed(VelmariUniverse& universe, const Uuid& travellerID);
Status studyPeriodFailed(VelmariUniverse& universe, const Uuid& travellerID);

// The crew roles a Traveller of this name fills, by label, each bold when it is the best in the
// roster; shown joined by ", " and ended by ".".
struct CrewRoleLabel {
    std::string label;
    bool bold = false;
    friend bool operator==(const CrewRoleLabel&, const CrewRoleLabel&) = default;
};
std::vector<CrewRoleLabel> crewRoleLabels(const std::map<CrewRole, std::vector<RoleAssignment>>& crewRoles,
                                          std::string_view travellerName);

}  // namespace orv
