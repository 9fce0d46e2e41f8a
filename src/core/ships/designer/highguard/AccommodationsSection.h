#pragma once
// The "Accommodations" group of the High Guard block: benches, seats, barracks, brig, cabin
// space and stables, with the stables' capacity.

namespace orv {

struct HighGuardSection;

const HighGuardSection& accommodationsSection();

}  // namespace orv
