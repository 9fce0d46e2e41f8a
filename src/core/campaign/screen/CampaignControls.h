#pragma once
// The controls panel of the campaign screen without its widgets: the calendar's browsing and its
// note days, the clock steps, advances and timed actions, the location pickers, the travel state,
// the hours to destination and the berthing fee, each one user action over the session: one call
// of applyClockFields or one edit of the campaign, with its message, in one action scope.
//
// Browsing the calendar moves only the month and year on show; the campaign's date moves only
// by a step, a chevron of the Year or Day field, or a day chosen in the grid.

#include "core/campaign/TravelState.h"
#include "core/campaign/screen/CalendarNoteDays.h"
#include "core/campaign/screen/CampaignPlace.h"
#include "core/campaign/screen/ClockSteps.h"
#include "core/campaign/screen/ImperialCalendar.h"
#include "core/model/GalacticCoordinates.h"
#include "core/model/Orbits.h"
#include "core/systems/WorldInfoTarget.h"
#include "core/travel/InterplanetaryTravelTarget.h"
#include "core/util/Signal.h"
#include "core/util/Uuid.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace orv {

class CampaignScreenSession;
struct CampaignChange;
class HexSystemsMenu;
struct ShipDesign;
class VelmariUniverse;

class CampaignControls {
public:
    explicit CampaignControls(CampaignScreenSession& session);
    ~CampaignControls();
    CampaignControls(const CampaignControls&) = delete;
    CampaignControls& operator=(const CampaignControls&) = delete;

    // The browsed month or the note days changed (the session tells everything else).
    Signal<> changed;

    CampaignScreenSession& session() const { return *session_; }

    // --- the calendar ---
    const CalendarBrowse& browse() const { return browse_; }
    std::string_view monthCaption() const;
    bool hasCalendarNote(std::int64_t year, std::int64_t day) const;
    const CalendarNoteDays& noteDays() const { return noteDays_; }
    void roundClock();
    void stepYear(int delta);
    void stepDay(int delta);
    void stepBrowsedMonth(int delta);
    void showCampaignMonth();
    void chooseGridDay(std::int64_t day);

    // --- time ---
    void step(ClockStep step);
    void advance(std::int64_t minutes);
    bool hasShip() const;
    bool canHandleCargo() const;
    void takeOffOrLand();
    void plotAstrogation();
    void searchForBroker();
    void loadOrUnloadCargo();

    // --- the place ---
    CampaignPlace place() const;
    // The summary line: the universe's label of the hex (the system's name while the campaign's
    // universe is not open), then the travel state.
    std::string locationSummary() const;
    TravelState travelState() const;
    double hoursToDestination() const;
    // The systems of the campaign's universe, built on first use after the universe or its
    // systems changed; null while the campaign's universe is not the open one.
    std::shared_ptr<const HexSystemsMenu> systemsMenu();
    void chooseSystem(const Uuid& hexID);
    // The system menu's choice, by the coordinates the menu reports.
    void chooseSystemAt(const GalacticCoordinates& coordinates);
    void choosePlanetOrbit(Orbits orbit, std::int64_t starIndex);
    void clearSatellite();
    void chooseSatellite(PlanetOrbits satellite);
    void chooseTravelState(TravelState state);
    // A typed number that is not finite is not taken; outside jumpspace nothing is written.
    void setHoursToDestination(double hours);

    // --- the world row ---
    std::optional<std::int64_t> currentBerthingFee() const;
    bool canPayBerthingFee() const;
    void payBerthingFee();
    // The windows the rows open: the calculator from the current body of the system (none without
    // a system), the world information and the wiki's term for the current body (none away from one).
    std::optional<InterplanetaryTravelTarget> interplanetaryTravelTarget() const;
    std::optional<WorldInfoTarget> worldInfoTarget() const;
    std::optional<std::string> wikiTerm() const;

private:
    void campaignsChanged(const CampaignChange& change);
    void followDate();
    void applyClockEdit(const ClockEdit& edit);
    void applyPlaceChoice(const PlaceChoice& choice);
    const HexData* universeRecordOfHex() const;

    CampaignScreenSession* session_;
    CalendarBrowse browse_;
    std::optional<ClockFields> followed_;  // the campaign's date the browse last followed
    std::optional<Uuid> followedCampaign_;
    CalendarNoteDays noteDays_;
    std::shared_ptr<const HexSystemsMenu> systemsMenu_;
    const VelmariUniverse* menuUniverse_ = nullptr;
    ScopedConnection campaignsConnection_;
    ScopedConnection sessionConnection_;
    ScopedConnection universeConnection_;
};

}  // namespace orv
