#pragma once
// The "Power" group of the High Guard block: the emergency power system, high-efficiency
// batteries and a solar energy system, with what each takes, costs and gives.

namespace orv {

struct HighGuardSection;

const HighGuardSection& powerSection();

}  // namespace orv
