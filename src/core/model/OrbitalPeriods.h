#pragma once
// Year length, day length and tide lock of every world of a system, from where its bodies lie.

#include "core/model/Orbits.h"
#include "core/model/Star.h"
#include "core/model/WorldData.h"

#include <cstdint>
#include <vector>

namespace orv {

// Hours for a satellite at `orbit` to circle `parent`; 0 when the radius or the parent's mass is 0.
std::int64_t satelliteOrbitPeriodHours(const WorldData& parent, PlanetOrbits orbit);

// A random rotation period: two dice + 16 + a third die - a fourth (13 to 33 hours).
std::int64_t rollDayLength();

// The solar day of a body turning once in `period` hours during a year of `year` hours.
std::int64_t synodicDayLength(std::int64_t period, std::int64_t year);

// Sets dayLength, yearLength and tideLocked of every world; spins are rolled anew each call.
std::vector<Star> computeOrbitalPeriods(std::vector<Star> stars);

}  // namespace orv
