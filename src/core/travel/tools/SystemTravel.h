#pragma once
// What the in-system travel window shows for one hex: how long a ship flies at 1 G to 6 G and a
// custom thrust to each sized body's jump point (one group per star), and between two chosen
// bodies. The transit half is the interplanetary calculator's own session, so both windows name,
// measure and time a pair of bodies alike; a press adds a time to the selected campaign's date.

#include "core/model/GalacticCoordinates.h"
#include "core/travel/TravelGeometry.h"
#include "core/travel/TravelTimeTable.h"
#include "core/travel/tools/InterplanetaryTravel.h"

#include <optional>
#include <string>
#include <vector>

namespace orv {

// One body's jump point: the clearance with the star whose shadow set it, and its time row
// ("3 · Regina" over "128,942,129 km · clears A’s 100 D").
struct JumpPointRow {
    JumpClearance clearance;
    TravelTimeRow row;
};

// The jump points of one star's bodies; `heading` ("A · G2-V") is empty in a one-star system.
struct JumpPointGroup {
    std::string heading;
    TravelTimeTable table;  // with a title column

    friend bool operator==(const JumpPointGroup&, const JumpPointGroup&) = default;
};

class SystemTravel {
public:
    // Without coordinates, or with no hex at them, hex() is null ("System Not Found").
    SystemTravel(const VelmariUniverse& universe, Gamemastering& campaigns,
                 std::optional<GalacticCoordinates> coordinates);

    using Redraw = InterplanetaryTravel::Redraw;
    Redraw universeChanged(const UniverseChange& change) { return transit_.universeChanged(change); }

    const HexData* hex() const { return transit_.hex(); }
    std::string systemName() const { return transit_.systemName(); }
    // "HEX 00-0101 · 08:00-001-1105 · Travel times"; the date only with a selected campaign.
    std::string subtitle() const { return transit_.subtitle("Travel times"); }

    // --- jump points ---
    // Whether any body has a surface to leave from (a gas giant, or a UWP size above 0).
    bool hasBodiesWithDiameter() const;
    // The star's sized bodies in orbit order, each with its clearance of every star's shadow.
    std::vector<JumpPointRow> jumpRows(const Star& star) const;
    // One group per star in orbit order, leaving out a star without sized bodies.
    std::vector<JumpPointGroup> jumpGroups() const;

    // --- the transit between two bodies, the custom thrust and the press of a cell ---
    InterplanetaryTravel& transit() { return transit_; }
    const InterplanetaryTravel& transit() const { return transit_; }
    // Moves the selected campaign's date on by the time and saves the list; true to sound.
    bool addTravelTime(double seconds) { return transit_.addTravelTime(seconds); }

private:
    InterplanetaryTravel transit_;
};

// A gas giant has a diameter whatever its size; any other body when its UWP size is above 0.
bool hasDiameter(const WorldData& body);

}  // namespace orv
