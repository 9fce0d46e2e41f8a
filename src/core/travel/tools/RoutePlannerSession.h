#pragma once
// The route planner screen's state and rules: the two ends, the generic ship or a saved one, the
// plan and why there is none, the texts of every line, and the actions that book the plan into
// the selected campaign or record it as rutters.
//
// A change of an input plans again. The plan runs on a worker (TaskRunner, the manager's
// whileOpen) over copies taken on the main thread; each recompute supersedes the one before, so
// only the latest inputs' plan is ever shown, and while it runs the results read "Planning…".
// Ending the session (leaving the screen) cancels it. Changes of the universe, the saved ships
// or the campaigns do not plan again: a route stays until an input changes.

#include "core/factions/FactionMenu.h"
#include "core/model/GalacticCoordinates.h"
#include "core/ships/ShipPickerEntry.h"
#include "core/ships/model/SavedShipDesign.h"
#include "core/travel/RoutePlan.h"
#include "core/travel/RoutePlanSheet.h"
#include "core/travel/Rutter.h"
#include "core/travel/tools/RouteBooking.h"
#include "core/travel/tools/RoutePlanner.h"
#include "core/util/Signal.h"
#include "core/util/TaskRunner.h"
#include "core/util/Uuid.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orv {

class Gamemastering;
class SavedShipDesignsStore;
class UniverseManager;
class VelmariUniverse;
struct Campaign;

class RoutePlannerSession {
public:
    struct Services {
        UniverseManager& manager;
        Gamemastering& campaigns;
        SavedShipDesignsStore& ships;
        TaskRunner& tasks;
    };

    // Plans over `universe`, the open one; nothing is planned until recompute() (the screen shown).
    RoutePlannerSession(std::shared_ptr<VelmariUniverse> universe, Services services);
    ~RoutePlannerSession();
    RoutePlannerSession(const RoutePlannerSession&) = delete;
    RoutePlannerSession& operator=(const RoutePlannerSession&) = delete;

    // Told after every change of what the screen shows.
    Signal<> changed;

    const VelmariUniverse& universe() const { return *universe_; }
    // Without systems the screen shows only "No Systems".
    bool hasSystems() const;
    bool travellerScale() const;

    // --- inputs: a setter that changes its value plans again ---
    const std::optional<GalacticCoordinates>& start() const { return start_; }
    const std::optional<GalacticCoordinates>& end() const { return end_; }
    void setStart(const GalacticCoordinates& at);
    void setEnd(const GalacticCoordinates& at);
    std::int64_t jumpRating() const { return jumpRating_; }
    void setJumpRating(std::int64_t rating);
    bool canScoop() const { return canScoop_; }
    void setCanScoop(bool canScoop);
    double thrustG() const { return thrustG_; }
    void setThrustG(double thrustG);
    bool useSpecificShip() const { return useSpecificShip_; }
    void setUseSpecificShip(bool specific);
    const std::optional<Uuid>& shipID() const { return shipID_; }
    // Reads the chosen design (openDesign: a file that does not read sets the store's
    // lastError), then plans again.
    void chooseShip(std::optional<Uuid> id);
    // The design as last read; none for "None" or a file that did not read.
    const ShipDesign* cachedShip() const { return cachedShip_ ? &cachedShip_->design : nullptr; }

    // Asks for a plan with the current inputs; also run when the screen is shown.
    void recompute();
    // Cancels the plan under way (the screen is left).
    void leave();

    // --- results ---
    bool planning() const { return planning_; }
    const std::optional<RoutePlan>& plan() const { return plan_; }
    const std::optional<std::string>& planError() const { return planError_; }
    // Changes whenever planning(), plan() or planError() does, so a view redraws the route only then.
    std::uint64_t resultsVersion() const { return resultsVersion_; }

    // --- texts ---
    // "Select a system", "Unknown", or "Alpha (01-1910)".
    std::string systemMenuTitle(const std::optional<GalacticCoordinates>& at) const;
    // "None", then one entry per saved ship in the store's order.
    std::vector<ShipPickerEntry> shipChoices() const;
    // The chosen design's summary line; none while no design is loaded.
    std::optional<std::string> shipSummaryText() const;
    // The summary labels (ship name, jumps, distance, duration), the cost lines (only when the plan
    // costs fuel or lasts a period) and a row per stop, as the route plan window shows them.
    std::optional<RoutePlanSheet> sheet() const;
    // "Processing unrefined fuel concurrently with the outbound maneuver (6h 0m)" for the stop at
    // `index`; none when it refines nothing.
    std::optional<std::string> processingLine(std::size_t index) const;

    // --- campaign actions (shown with a plan and a selected campaign) ---
    const Campaign* selectedCampaign() const;
    // Empty without a plan or without a selected campaign.
    std::vector<RouteActionButton> campaignActions() const;
    // Acts on the shown plan (RouteBooking.h) and shows its line.
    void perform(RouteAction action);
    const std::optional<std::string>& applyFeedback() const { return applyFeedback_; }

    // --- rutters ---
    // "Routes" on the Traveller scale, else "Rutters".
    std::string routeWord() const;
    // "Create Routes", "Create Routes from Route".
    std::string createHeading() const;
    std::string createButtonTitle() const;
    bool hasFactions() const;
    std::string noFactionsDescription() const;
    // The factions by name, each standing for its id.
    std::vector<FactionMenuRow> factionChoices() const;
    const std::optional<Uuid>& factionID() const { return factionID_; }
    void setFactionID(std::optional<Uuid> id);
    RutterAge age() const { return age_; }
    void setAge(RutterAge age);
    bool canCreateRutters() const { return plan_ && factionID_; }
    // One rutter per leg, in one edit of the universe (one notification, one save); nothing when
    // the chosen faction is gone.
    void createRutters();
    const std::optional<std::int64_t>& createdCount() const { return createdCount_; }
    // "Created 3 rutters.", while a count is shown.
    std::optional<std::string> createdText() const;

private:
    void show(std::uint64_t sequence, std::optional<RoutePlan> plan, std::string failure);
    std::optional<std::string> shipNameOf(const Uuid& id) const;
    RouteRequest& nextRequest();

    std::shared_ptr<VelmariUniverse> universe_;
    UniverseManager& manager_;
    Gamemastering& campaigns_;
    SavedShipDesignsStore& ships_;
    TaskRunner& tasks_;

    std::optional<GalacticCoordinates> start_;
    std::optional<GalacticCoordinates> end_;
    std::int64_t jumpRating_ = 2;
    bool canScoop_ = false;
    double thrustG_ = 1.0;
    bool useSpecificShip_ = false;
    std::optional<Uuid> shipID_;
    std::optional<SavedShipDesign> cachedShip_;
    std::optional<Uuid> factionID_;
    RutterAge age_ = RutterAge::recent;

    bool planning_ = false;
    std::uint64_t sequence_ = 0;  // the latest recompute; an older plan is dropped
    std::uint64_t resultsVersion_ = 0;
    TaskHandle task_;
    // The request handed to the last plan. Its copy of the systems (a pointer per system) is kept
    // until the universe's systems change, and it is filled in place once no worker holds it.
    std::shared_ptr<RouteRequest> request_;
    ScopedConnection dataChanged_;
    std::optional<RoutePlan> plan_;
    std::optional<std::string> planError_;
    std::optional<std::int64_t> createdCount_;
    std::optional<std::string> applyFeedback_;
};

}  // namespace orv
