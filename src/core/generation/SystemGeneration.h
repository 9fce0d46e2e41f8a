#pragma once
// One complete new system in memory: stars, the main world with its full profile, the PBG counts
// and every further body. Reads no universe and writes nothing.

#include "core/model/Orbits.h"
#include "core/model/Star.h"
#include "core/model/StarSystem.h"
#include "core/model/TechnologyLevel.h"
#include "core/model/WorldType.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace orv {

// The main world's offset from the habitable-zone orbit, by flux + 7 moved for the primary's type.
inline constexpr std::array<std::int64_t, 13> kMainWorldOrbitOffsets = {-2, -1, -1, -1, 0, 0, 0,
                                                                        0,  0,  1,  1,  1, 2};

struct MainWorldOrbit {
    Orbits orbit = Orbits::starOrbit0;
    std::int64_t hzOffset = 0;  // the table's offset, even where the orbit was clamped
    friend bool operator==(const MainWorldOrbit&, const MainWorldOrbit&) = default;
};

// Flux + 7, two higher for an M primary and two lower for an O or B one, picks the offset.
MainWorldOrbit rollMainWorldOrbit(const Star& primary);

struct MainWorldPlacement {
    WorldType type = WorldType::planet;
    PlanetOrbits satelliteOrbit = PlanetOrbits::planetOrbit0;
    friend bool operator==(const MainWorldPlacement&, const MainWorldPlacement&) = default;
};

// A planet, or on a low flux a close or far satellite of a gas giant or of a planet.
MainWorldPlacement rollMainWorldPlacement();

// With a companion of an earlier spectral type the two swap their spectral data, so the hotter
// star is the primary at orbit P; both are then new stars (fresh ids, no names, no worlds).
// The temperature digit does not count. The stars come back lettered A, B, ... in order.
std::vector<Star> orderStars(std::vector<Star> stars);

// `primary` is the user's star, or none for a random one; `binary` adds a random companion.
// `maxTechLevel` caps every level and picks the scale; with `randomTechLevel` off the main world
// takes it exactly.
StarSystem generateStarSystem(std::optional<Star> primary, bool binary, TechnologyLevel maxTechLevel,
                              bool randomTechLevel);

}  // namespace orv
