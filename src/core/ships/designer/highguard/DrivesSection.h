#pragma once
// The "Drives" group of the High Guard block: the concealed manoeuvre drive and the thrust it
// leaves the ship.

namespace orv {

struct HighGuardSection;

const HighGuardSection& drivesSection();

}  // namespace orv
