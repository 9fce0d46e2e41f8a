#pragma once
// Jump clearances: how far a ship must fly from a body before it may jump, 100 diameters from
// the body itself and outside the 100-diameter shadow of every star of the system. The route
// planner turns the clearances into manoeuvre times, the campaign screen asks for its current
// world's, the in-system travel window shows jump points by the same rules. Pure functions of
// the system's records; nothing fails: a body without a diameter has no limit of its own.

#include "core/util/Uuid.h"

#include <optional>
#include <vector>

namespace orv {

struct HexData;
struct Star;
struct WorldData;

struct JumpClearance {
    double distanceKm = 0;
    std::optional<Uuid> governingStarID;  // the star whose shadow sets the distance; none for the body's own
};

// One star's shadow as seen from a body of the system.
struct StarShadow {
    Uuid id;
    double separationAU = 0;  // between this star and the body's own star, along their orbits
    double diameterKm = 0;
};

namespace TravelGeometry {

// 2 × the star's relative size × 1,392,700 km (twice the size, as the jump rules read it).
double starDiameterKm(const Star& star);

// One shadow per star of `stars`, in their order, seen from a body of `own`.
std::vector<StarShadow> starShadows(const Star& own, const std::vector<Star>& stars);

// 100 × the world's diameter, unless a star reaches further: its reach is 100 × its diameter
// less the world's distance from it, reckoned on one line (|separation − world orbit| AU). Only a
// reach strictly beyond the clearance so far replaces it, so of equal reaches the earlier star's
// governs.
JumpClearance jumpClearance(const WorldData& world, const Star& own, const std::vector<Star>& stars);

// The clearance in km of the body a ship leaves the system from: the main world when it has a
// diameter, else the first gas giant or sized world (stars and their worlds in stored order);
// 0 when there is none.
double departureClearance(const HexData& hex);

// The clearance in km of the system's first gas giant; 0 without one (the PBG count plays no part).
double gasGiantClearance(const HexData& hex);

// The clearance in km of `world`, measured from the first star that lists it; a world without a
// diameter gives 0, one that no star lists the departure clearance.
double worldClearance(const HexData& hex, const WorldData& world);

}  // namespace TravelGeometry

}  // namespace orv
