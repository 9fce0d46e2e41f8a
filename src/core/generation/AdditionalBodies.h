#pragma once
// Everything of a new system besides its main world: the parent of a satellite main world, the
// main world's satellites, the gas giants and belts of the PBG code, the further worlds and their
// satellites, placed orbit by orbit over the system's stars.

#include "core/generation/OrbitZone.h"
#include "core/generation/WorldRolls.h"
#include "core/model/Star.h"
#include "core/model/WorldData.h"
#include "core/model/WorldType.h"

#include <cstdint>
#include <optional>
#include <set>
#include <vector>

namespace orv {

// Rows of the body orbit table, each indexed by a 2D roll.
enum class OrbitTable { largeGasGiant, smallGasGiant, iceGiant, otherWorld, outermostWorld };

// The gas-giant rows give an offset from the habitable-zone orbit, the world rows an orbit number.
// The roll is clamped to 2 to 12.
std::int64_t orbitForRoll(std::int64_t roll, OrbitTable row);

// Generated bodies lie no farther out than this orbit.
inline constexpr std::int64_t kGeneratedOrbitLimit = 12;

// The free orbit nearest `target` within 0 to `limit` (limit clamped to 0 to 20), the inner one
// first on a tie; none when all are used.
std::optional<std::int64_t> findFreeOrbit(std::int64_t target, const std::set<std::int64_t>& used,
                                          std::int64_t limit);

WorldType rollOtherWorldType(OrbitZone zone);

// What to add around the main world.
struct BodyCounts {
    std::int64_t gasGiants = 0;
    std::int64_t planetoidBelts = 0;
    std::int64_t otherWorlds = 0;
};

// The stars (at least one; worlds already there are kept and added to) with the main world and
// every new body, periods computed. The new bodies' trade classes are derived with their tide
// lock; the main world's are left as they came. A body that finds no free orbit is dropped.
std::vector<Star> generateAdditionalBodies(std::vector<Star> stars, const WorldData& mainWorld,
                                           const BodyCounts& counts, const WorldRollLimits& limits);

}  // namespace orv
