#pragma once
// A generated gas giant: an uninhabited body whose note gives its size class, diameter and gravity.

#include "core/model/Orbits.h"
#include "core/model/TechnologyLevel.h"
#include "core/model/WorldData.h"
#include "core/model/WorldType.h"

#include <cstdint>
#include <string>

namespace orv {

// "Large Gas Giant (2 Mj), 125,000 mi diameter, 2.6 G." in the current locale's number format;
// a size code without a comparison name has no parentheses.
std::string gasGiantNote(WorldType type, std::int64_t sizeCode);

// Port X, size the code, every other code 0 and TL0 of the maximum's scale, with its note.
WorldData makeGasGiantWorld(std::int64_t sizeCode, WorldType type, Orbits sunOrbit, std::int64_t hzOffset,
                            TechnologyLevel maxTechLevel);

}  // namespace orv
