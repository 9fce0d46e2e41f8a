#pragma once
// What one roster slot's row does, apart from drawing: what it shows, read afresh from the store
// and the universe (the slot by its campaign and Traveller ids), and its actions. While the
// Traveller editor is open the money and study actions are refused, since saving the form would
// write back the Traveller as it was when the form opened.

#include "core/campaign/CrewRole.h"
#include "core/campaign/sheets/PlayerFinance.h"
#include "core/travellers/TravellerBinding.h"
#include "core/util/Result.h"
#include "core/util/Signal.h"
#include "core/util/Uuid.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

class Gamemastering;
class UniverseManager;
class VelmariUniverse;

inline constexpr std::string_view kUnnamedPlayerText = "Unnamed Player";
inline constexpr std::string_view kEditorOpenText = "Save or cancel the Traveller's changes first.";

// The row as it is drawn now.
struct PlayerRowView {
    std::string playerName;  // "Unnamed Player" when empty
    bool missing = false;    // no Traveller has the slot's id
    std::string travellerName;  // "Unnamed Traveller" when empty
    std::string subtitle;
    std::vector<CrewRoleLabel> roles;
    bool npc = false;  // "Pay Salary" is offered
    // Months owed by pension, monthly payment, living expenses and salary.
    std::array<std::int64_t, 4> owed{};
    bool pendingEDUCheck = false;
    bool financeEnabled = true;  // false while the editor is open
};

class PlayerRowSession {
public:
    struct Services {
        Gamemastering* store = nullptr;
        UniverseManager* manager = nullptr;  // its open universe holds the Traveller
    };
    PlayerRowSession(Services services, const Uuid& campaignID, const Uuid& travellerID);

    const Uuid& campaignID() const { return campaignID_; }
    const Uuid& travellerID() const { return travellerID_; }
    PlayerRowView view(const std::map<CrewRole, std::vector<RoleAssignment>>& crewRoles) const;

    // The row came on screen: markers not yet set start at the current month.
    void shown();

    bool editingTraveller() const { return editing_; }
    void setEditingTraveller(bool editing);

    // The actions; a refusal or failure is kept as message() until the next action. A settled
    // month's outcome may come later (after the campaign list's write).
    void act(FinanceAction action);
    void resetTrackers();
    void studyPeriodPassed();
    void studyPeriodFailed();
    const std::string& message() const { return message_; }

    // The detail view's binding: current values written in place, saved after the debounce.
    TravellerBinding detailBinding() const;

    // Told when the editing state or the message changed.
    Signal<> changed;

private:
    bool refusedWhileEditing();
    std::shared_ptr<VelmariUniverse> universe() const;
    void setMessage(std::string message);

    Services services_;
    Uuid campaignID_;
    Uuid travellerID_;
    bool editing_ = false;
    std::string message_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace orv
