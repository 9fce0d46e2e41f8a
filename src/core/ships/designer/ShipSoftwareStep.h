#pragma once
// The ship software that closes Step 6 of the designer form: the ratings of Jump Control, Evade,
// Fire Control and Auto-Repair, each fitted program's bandwidth and price, the suite's totals,
// and the warnings when the computer cannot carry the suite or Auto-Repair has no drones.

#include <cstdint>
#include <string>

namespace orv {

class DesignRowList;

// A fitted program's readout: "Bandwidth 25 / Cr15,000,000" (the bandwidth never grouped).
std::string softwareProgramText(std::int64_t bandwidth, double cost);

void appendShipSoftwareStep(DesignRowList& rows);

}  // namespace orv
