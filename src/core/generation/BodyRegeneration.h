#pragma once
// Rebuilds an existing system's bodies from its stored counts around the main world it keeps:
// the system editor's "Generate Worlds" and the sector importer run it.

#include "core/model/StarSystem.h"

#include <cstdint>

namespace orv {

// How many further worlds a regeneration asks for: the stored total less the main world, the
// gas giants, the belts, and whatever the star lists already hold that was not a further world
// (satellites, and the planet a satellite main world circles). Without the subtraction each
// regeneration would add the old satellites as new worlds. At least 0.
std::int64_t otherWorldsToRegenerate(const StarSystem& system);

// A copy whose stars hold the kept main world (field for field, its trade classes included) and
// freshly rolled bodies, the total recounted; id, name, counts and flags stay. The main world is
// the first star's first flagged world, else its first world. A system without stars, or whose
// first star has no worlds, comes back unchanged. Nothing is saved.
StarSystem regenerateSystemBodies(StarSystem system);

}  // namespace orv
