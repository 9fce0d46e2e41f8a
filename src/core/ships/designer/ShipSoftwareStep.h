#pragma once
// The ship software that closes Step 6 of the designer form: the ratings of Jump Control, Evade,
// Fire Control and Auto-Repair, each fitted program's bandwidth and price, the suite's totals,
// and the warnings when the computer cannot carry the suite or Auto-Repair has no drones.

namespace orv {

class DesignRowList;

void appendShipSoftwareStep(DesignRowList& rows);

}  // namespace orv
