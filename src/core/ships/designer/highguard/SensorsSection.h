#pragma once
// The "Sensors" group of the High Guard block: countermeasures, scanners, the sensor array
// enhancement with what it makes of the sensor suite of Step 7, and the other sensor systems.

namespace orv {

struct HighGuardSection;

const HighGuardSection& sensorsSection();

}  // namespace orv
