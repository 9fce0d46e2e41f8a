/*
 * Computes orbit order, distances and flight times for the bodies of one system. Diameters feed
 * satellite radii, which feed the closest approach of bodies around one planet; other pairs are
 * measured in AU from their orbits and converted at the end.
 */
#include "core/travel/OrbitalDistance.h"

#include "core/model/Star.h"
#include "core/model/WorldData.h"
#include "core/model/RoundToInt64.h"
#include "core/util/TextServices.h"

#include <algorithm>
#include <cmath>

namespace orv {

bool starOrbitOrder(const Star& a, const Star& b) {
    return rawValue(a.orbit) < rawValue(b.orbit);
}

bool bodyOrbitOrder(const WorldData& a, const WorldData& b) {
    if (a.sunOrbit != b.sunOrbit)
        return rawValue(a.sunOrbit) < rawValue(b.sunOrbit);
    return toString(a.satelliteOrbit) < toString(b.satelliteOrbit);
}

double bodyDiameterKm(const WorldData& body) {
    if (isGasGiant(body.type))
        return static_cast<double>(gasGiantSizeInfo(body.uwp.size).diameterMiles) * kKilometresPerMile;
    // Size 8 gives 8,000 miles, about 12,875 km.
    return static_cast<double>(body.uwp.size) * 1000.0 * kKilometresPerMile;
}

double satelliteOrbitDiameters(PlanetOrbits orbit) {
    const int n = satelliteIndex(orbit);
    // Orbit "0" must leave here, as the formula would give it about 3.5 diameters instead of 0.
    if (n == 0)
        return 0;
    return 2.0 + 2.0 * std::pow(1.3, n - 1);
}

double satelliteOrbitRadiusKm(const Star& star, const WorldData& body) {
    if (body.satelliteOrbit == PlanetOrbits::planetOrbit0)
        return 0;
    const WorldData* planet = nullptr;
    for (const WorldData& world : star.worlds) {
        if (world.sunOrbit == body.sunOrbit && world.satelliteOrbit == PlanetOrbits::planetOrbit0) {
            planet = &world;
            break;
        }
    }
    if (!planet)
        return 0;
    return satelliteOrbitDiameters(body.satelliteOrbit) * bodyDiameterKm(*planet);
}

std::string orbitLabel(const WorldData& body) {
    if (body.satelliteOrbit != PlanetOrbits::planetOrbit0)
        return "\u21B3" + std::string(toString(body.satelliteOrbit));
    return std::to_string(rawValue(body.sunOrbit));
}

std::string kilometreText(double km) {
    return TextServices::formatInteger(roundToInt64(km)) + " km";
}

double closestApproachKm(const BodyPosition& from, const BodyPosition& to) {
    if (from.star->id == to.star->id && from.body->sunOrbit == to.body->sunOrbit)
        return std::abs(satelliteOrbitRadiusKm(*from.star, *from.body) - satelliteOrbitRadiusKm(*to.star, *to.body));
    const double separation = std::abs(distanceAU(from.star->orbit) - distanceAU(to.star->orbit));
    const double ra = distanceAU(from.body->sunOrbit);
    const double rb = distanceAU(to.body->sunOrbit);
    const double apart = std::abs(ra - rb);
    // The stars' separation slides one orbit circle against the other. Separation 1 with radii 1
    // and 5 leaves 4 − 1 = 3 AU, one circle inside the other; separation 10 with radii 1 and 3
    // leaves 10 − 1 − 3 = 6 AU, side by side. Circles that cross would give a negative gap, which
    // becomes 0.
    const double au = separation <= apart ? apart - separation : std::max(0.0, separation - ra - rb);
    return au * kKilometresPerAU;
}

double flipAndBurnSeconds(double km, double thrustG) {
    // Written as negated comparisons so that NaN also returns 0.
    if (!(km > 0) || !(thrustG > 0))
        return 0;
    // Kilometres become metres first: 1,000 km at 1 G takes about 639 seconds.
    return 2.0 * std::sqrt(km * 1000.0 / (thrustG * kMetresPerSecondSquaredPerG));
}

}  // namespace orv
