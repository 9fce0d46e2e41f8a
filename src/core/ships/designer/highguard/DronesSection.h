#pragma once
// The "Drones" group of the High Guard block: the tonnage of advanced probe drones carried, and
// how many drones that holds and what they cost.

namespace orv {

struct HighGuardSection;

const HighGuardSection& dronesSection();

}  // namespace orv
