#pragma once
// Step 3 of the designer form: the power plant's type and tonnage, its output and price beside
// the power the ship needs, and the line saying when the plant falls short.

namespace orv {

class DesignRowList;

void appendPowerPlantStep(DesignRowList& rows);

}  // namespace orv
