#pragma once
// Step 4 of the designer form: the reaction drive's hours, the jumps carried and the power
// plant's runway, with the fuel each needs and the total.

namespace orv {

class DesignRowList;

void appendFuelStep(DesignRowList& rows);

}  // namespace orv
