#pragma once
// What every body a generator makes shares: a fresh record around a rolled profile, and the
// type a rolled body settles on once its size is known.

#include "core/model/Orbits.h"
#include "core/model/UWP.h"
#include "core/model/WorldData.h"
#include "core/model/WorldType.h"

#include <cstdint>

namespace orv {

// A new unnamed world, not the main world, of human stock and without tags, factions, notes or
// periods yet; its trade classes are derived from the profile and its climate.
WorldData makeGeneratedWorld(WorldType type, Orbits sunOrbit, PlanetOrbits satelliteOrbit,
                             std::int64_t hzOffset, UWP uwp);

// 0 planetoid belt, 1 to 3 worldlet, 4 to 10 planet, 11 or more big world.
WorldType worldTypeForSize(std::int64_t size);
// A rolled big world takes its type from its size; anything of size 0 is a planetoid belt.
WorldType settledWorldType(WorldType rolled, std::int64_t size);

}  // namespace orv
