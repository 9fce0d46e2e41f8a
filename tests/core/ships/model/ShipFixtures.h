#pragma once
// Designs the statistics tests start from.

#include "core/ships/model/ShipDesign.h"

#include <cstdint>

namespace orv::testing {

// The design a new designer window starts with: 100 tons, TL12, thrust 1, a fusion (TL8) plant
// of 0 tons, jump rating 1 without a jump drive, an empty mount list, the discount on.
ShipDesign designerDefault();

// A 200-ton standard trader at TL12: thrust 1, jump 2 with one jump of fuel, a 10-ton fusion
// (TL12) plant for 4 weeks, standard bridge, Computer/10 with jump-control specialisation, Jump
// Control 2, military-grade sensors, a double turret with 2 pulse lasers, fuel scoop, 10
// staterooms, 10 tons of common area, 4 low berths, commercial crew.
ShipDesign standardTrader();

// Every High Guard option fitted, with small counts whose tons come out whole or in halves.
HighGuardOptions everyHighGuardOption();

WeaponMount turret(WeaponMountType type, TurretWeapon weapon, std::int64_t count, bool popUp = false);
WeaponMount barbette(BarbetteWeapon weapon);
WeaponMount bay(WeaponMountType size, BayWeaponType weapon);

}  // namespace orv::testing
