#pragma once
// The rules every travel calculator shares for the bodies of one star system: the order stars
// and bodies are listed in, a satellite's distance from its planet, the short orbit label, the
// text of a distance in kilometres, the closest approach of two bodies and the time of a
// constant-thrust flight between them. Pure functions of the star-system records.

#include "core/model/Orbits.h"

#include <string>

namespace orv {

struct Star;
struct WorldData;

inline constexpr double kKilometresPerAU = 149'597'870.7;
inline constexpr double kMetresPerSecondSquaredPerG = 9.81;
inline constexpr double kKilometresPerMile = 1.609344;

// A body with the star whose `worlds` hold it: the star decides the separation of two bodies.
// Both point into one system and are never null.
struct BodyPosition {
    const Star* star = nullptr;
    const WorldData* body = nullptr;
};

// Orders for a stable sort: stars by `orbit` (P first, then 0 to 20); bodies by `sunOrbit`, then
// by `satelliteOrbit` ("0" before "A" to "Z"), so each planet comes before its satellites.
bool starOrbitOrder(const Star& a, const Star& b);
bool bodyOrbitOrder(const WorldData& a, const WorldData& b);

// A body's diameter in km: a gas giant's from its size table (miles × 1.609344), any other's
// from its size code in thousands of miles (size 0, a belt, has none).
double bodyDiameterKm(const WorldData& body);

// How many planetary diameters a satellite orbit lies from its planet: 2 + 2 × 1.3^(n − 1) for
// the orbit's letter n (A 4.0, B 4.6, C 5.38, ... Z about 1,413.28); 0 for orbit "0".
double satelliteOrbitDiameters(PlanetOrbits orbit);
// The body's distance in km from its planet: 0 for a planet, belt or gas giant, and for a
// satellite whose planet (the first world of `star` at its `sunOrbit` with orbit "0") is missing.
// A gas giant's diameter comes from its size table, any other planet's from its size code in
// thousands of miles.
double satelliteOrbitRadiusKm(const Star& star, const WorldData& body);

// "↳C" for a satellite at orbit C; otherwise the star orbit's number ("3", "12", "-1" for P).
std::string orbitLabel(const WorldData& body);
// The distance rounded to whole kilometres, grouped in the user's locale: "269,276,167 km".
std::string kilometreText(double km);

// The distance in km at which `from` and `to` come closest, never negative. Bodies of one planet
// (one star, one `sunOrbit`) are apart by the difference of their satellite radii; any others by
// their orbits' radii and the separation of their stars' orbits, in AU.
double closestApproachKm(const BodyPosition& from, const BodyPosition& to);

// Accelerating to the midpoint and braking the rest of the way: 2 × √(D / a) seconds for D in
// metres and a in m/s². 0 when the distance or the thrust is not above 0; not finite when the
// thrust is too small for the time to be held.
double flipAndBurnSeconds(double km, double thrustG);

}  // namespace orv
