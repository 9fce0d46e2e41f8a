#pragma once
// The system editor's operations on a system's stars and worlds. Each leaves the system
// consistent: hzOffset against the world's own star, stars lettered A, B, C in order, periods
// recomputed for the whole system and the touched worlds' trade classes derived again.
// Star indexes outside the star list and ids that match nothing change nothing.

#include "core/model/Orbits.h"
#include "core/model/StarSystem.h"
#include "core/model/WorldType.h"
#include "core/util/Uuid.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace orv {

// Satellite orbits A to Z not used by any world of the star at `sunOrbit`.
std::vector<PlanetOrbits> freeSatelliteOrbits(const StarSystem& system, Orbits sunOrbit,
                                              std::int64_t starIndex);
// The first orbit 0 to 20 that no planet of the star uses (satellites do not block one).
std::optional<Orbits> firstFreeSunOrbit(const StarSystem& system, std::int64_t starIndex);

// Appends a blank world of `type` to the star; gives its id. The orbit is not checked.
std::optional<Uuid> addWorld(StarSystem& system, WorldType type, Orbits sunOrbit, PlanetOrbits satelliteOrbit,
                             std::int64_t starIndex, bool travellerScale);
// A copy at the star's first free orbit (a planet) or first free satellite orbit (a satellite);
// none when the star is full there.
std::optional<Uuid> duplicateWorld(StarSystem& system, const Uuid& worldId);
// Removing a planet promotes its lowest remaining satellite to the planet of that orbit.
void deleteWorld(StarSystem& system, const Uuid& worldId);
void setWorldOrbits(StarSystem& system, const Uuid& worldId, Orbits sunOrbit, PlanetOrbits satelliteOrbit);
// Only that world moves; a planet's satellites stay with the old star.
void moveWorldToStar(StarSystem& system, const Uuid& worldId, std::int64_t targetStarIndex);

// Names the stars "A", "B", "C" … in list order.
void renameStars(StarSystem& system);
// Appends an M5 V companion at orbit 15 to 20.
void addCompanionStar(StarSystem& system);
// Hands the star's worlds to the star then first; refused for the last star.
bool removeStar(StarSystem& system, const Uuid& starId);

// Whether regenerating would lose something the referee typed in (names, tags, factions, notes).
bool hasHandAuthoredWorlds(const StarSystem& system);

}  // namespace orv
