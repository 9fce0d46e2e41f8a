#pragma once
// The design a new designer window starts from.

#include "core/ships/model/ShipDesign.h"

namespace orv {

// 100 tons at technology level 12, thrust 1, a fusion (TL8) plant of 0 tons with four weeks of
// fuel, jump rating 1 with one jump carried but no jump drive, one hour of reaction fuel, an empty
// (present) mount list and the 10 % discount on; every other field 0, off, none or its first case.
ShipDesign defaultShipDesign();

}  // namespace orv
