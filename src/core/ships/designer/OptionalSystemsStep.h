#pragma once
// Step 9 of the designer form: the optional systems of the core rules (switches, spaces, drones,
// processors, extra staterooms, medical bays, the cargo crane and the docking space with the
// craft it carries), closed by their tonnage, cost and power.

namespace orv {

class DesignRowList;

void appendOptionalSystemsStep(DesignRowList& rows);

}  // namespace orv
