#pragma once
// The "Fuel" group of the High Guard block: solar sail, drop tanks, fuel/cargo containers, fuel
// tank compartments, metal hydride storage, mountable tanks and ramscoops, with what each takes,
// costs or gathers.

namespace orv {

struct HighGuardSection;

const HighGuardSection& fuelSection();

}  // namespace orv
