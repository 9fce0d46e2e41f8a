#pragma once
// The orbit of a new companion star.

#include "core/model/Orbits.h"

namespace orv {

// One die plus 14: orbits 15 to 20, each equally likely.
Orbits randomCompanionOrbit();

}  // namespace orv
