#pragma once
// The satellites of one new body: how many it tries for, which orbit letters they take and what
// they are. Satellites are ordinary records of their star's world list at the parent's sun orbit.

#include "core/generation/OrbitZone.h"
#include "core/generation/WorldRolls.h"
#include "core/model/Orbits.h"
#include "core/model/WorldData.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <vector>

namespace orv {

// Both indexed 0 to 10 by flux + 5.
using SatelliteOrbitTable = std::array<PlanetOrbits, 11>;
const SatelliteOrbitTable& closeSatelliteOrbits();  // B to L
const SatelliteOrbitTable& farSatelliteOrbits();    // O to Y

// The body a set of satellites circles.
struct SatelliteParent {
    Orbits sunOrbit = Orbits::starOrbit0;
    std::int64_t hzOffset = 0;
    OrbitZone zone = OrbitZone::temperate;
    bool gasGiant = false;
    std::int64_t size = 0;  // a gas giant's size code, 21 to 31
};

// A gas giant tries 1D - 1; other bodies 1D - 5, 1D - 4 or 1D - 3 from inner to outer; at least 0.
std::int64_t rollSatelliteCount(bool gasGiant, OrbitZone zone);

// The first table's entry at `index` when free, else the first free entry of the first table,
// else of the second; none when both are full.
std::optional<PlanetOrbits> pickSatelliteOrbit(std::size_t index, const SatelliteOrbitTable& first,
                                               const SatelliteOrbitTable& second,
                                               const std::set<PlanetOrbits>& taken);

// The new satellites in the order made, each no larger than the parent less one; an attempt
// that finds no free orbit makes none. The caller places them right after the parent.
std::vector<WorldData> generateSatellites(const SatelliteParent& parent, const WorldRollLimits& limits);

}  // namespace orv
