/*
 * Fills in the year, day and tide lock of each world, one star at a time. A first pass notes which
 * planet sits at each sun orbit; a second treats satellites of those planets, then orbit P, the
 * two innermost orbits and the remaining worlds. Days that aren't fixed by a lock come from dice,
 * so repeated runs differ.
 */
#include "core/model/OrbitalPeriods.h"

#include "core/model/Dice.h"
#include "core/model/RoundToInt64.h"

#include <cmath>
#include <cstddef>
#include <map>

namespace orv {

namespace {

// Satellite orbits A to L are close enough to lock a satellite to its parent.
constexpr std::int64_t kLastLockingSatelliteOrbit = 12;

}  // namespace

std::int64_t satelliteOrbitPeriodHours(const WorldData& parent, PlanetOrbits orbit) {
    std::int64_t n = satelliteIndex(orbit);
    // Orbit A (n = 1) lies at 2 * 1 + 2 = 4 parent diameters and B at 2 * 1.3 + 2 = 4.6; orbit 0
    // is no satellite orbit and gives radius 0.
    double diameters = n == 0 ? 0.0 : 2.0 * std::pow(1.3, static_cast<double>(n - 1)) + 2.0;
    double parentDiameterKm =
        isGasGiant(parent.type)
            ? static_cast<double>(gasGiantSizeInfo(parent.uwp.size).diameterMiles) * 1.609344
            : static_cast<double>(parent.uwp.size) * 1609.344;
    double radiusKm = diameters * parentDiameterKm;
    double parentMass = parent.massInEarthMasses();
    // The negated tests also catch NaN, so the division and the root below get positive values
    // only.
    if (!(radiusKm > 0) || !(parentMass > 0))
        return 0;
    double ratio = radiusKm / 384400.0;
    // The period grows with the radius to the power 1.5 and falls with the root of the mass: at
    // 384400 km around one Earth mass the ratio is 1 and the result is 655.7 before rounding.
    return roundToInt64(std::sqrt(ratio * ratio * ratio / parentMass) * 655.7);
}

std::int64_t rollDayLength() {
    // Each die has its own statement to fix the order of the rolls; within one expression the
    // order would be unspecified, and a different die might be the one subtracted.
    std::int64_t first = Dice::d6();
    std::int64_t second = Dice::d6();
    std::int64_t third = Dice::d6();
    std::int64_t fourth = Dice::d6();
    std::int64_t day = first + second + 16 + third - fourth;
    return day < 4 ? 4 : day;
}

std::int64_t synodicDayLength(std::int64_t period, std::int64_t year) {
    // Equal periods would divide by zero below, and values under 1 have no usable rate, so the
    // period is handed back as it is.
    if (period < 1 || year < 1 || period == year)
        return period;
    double p = static_cast<double>(period);
    double y = static_cast<double>(year);
    // For period 100 and year 400 this is 1 / (0.01 - 0.0025), about 133 hours; fabs covers a year
    // shorter than the period.
    return roundToInt64(std::fabs(1.0 / (1.0 / p - 1.0 / y)));
}

std::vector<Star> computeOrbitalPeriods(std::vector<Star> stars) {
    for (Star& star : stars) {
        // The last planet at a sun orbit is the parent of that orbit's satellites; kept by index
        // so that writing the planets' own values below cannot leave a dangling reference.
        std::map<Orbits, std::size_t> parents;
        for (std::size_t i = 0; i < star.worlds.size(); ++i) {
            if (star.worlds[i].satelliteOrbit == PlanetOrbits::planetOrbit0) {
                parents[star.worlds[i].sunOrbit] = i;
            }
        }
        for (WorldData& world : star.worlds) {
            auto parent = parents.end();
            // A satellite with no planet at its sun orbit keeps the end iterator and is treated
            // below like a planet there.
            if (world.satelliteOrbit != PlanetOrbits::planetOrbit0)
                parent = parents.find(world.sunOrbit);
            if (parent != parents.end()) {
                std::int64_t year = star.orbitalPeriodHours(world.sunOrbit);
                std::int64_t period =
                    satelliteOrbitPeriodHours(star.worlds[parent->second], world.satelliteOrbit);
                std::int64_t spin = rollDayLength();
                // Orbits A to L lock whatever the spin; farther out a lock needs a spin at least
                // as long as the orbit. A period of 0 means it couldn't be computed and never
                // locks.
                bool locked =
                    period > 0 &&
                    (satelliteIndex(world.satelliteOrbit) <= kLastLockingSatelliteOrbit || spin >= period);
                world.yearLength = year;
                world.tideLocked = locked;
                world.dayLength = locked ? synodicDayLength(period, year) : spin;
                continue;
            }
            if (world.sunOrbit == Orbits::starOrbitP) {
                world.yearLength = 0;
                world.dayLength = 0;
                world.tideLocked = true;
                continue;
            }
            std::int64_t year = star.orbitalPeriodHours(world.sunOrbit);
            world.yearLength = year;
            // The two innermost orbits always lock, and no dice are used for them.
            if (world.sunOrbit == Orbits::starOrbit0 || world.sunOrbit == Orbits::starOrbit1) {
                world.tideLocked = true;
                world.dayLength = year;
                continue;
            }
            std::int64_t spin = rollDayLength();
            // Without the check on year, a year of 0 would count as shorter than every spin and
            // lock the world with a day of 0.
            if (year >= 1 && spin >= year) {
                world.tideLocked = true;
                world.dayLength = year;
            } else {
                world.tideLocked = false;
                world.dayLength = spin;
            }
        }
    }
    return stars;
}

}  // namespace orv
