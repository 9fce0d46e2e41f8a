#pragma once
// Step 2 of the designer form: the manoeuvre, reaction and jump drives with their tonnages and
// prices, the jump drive's minimum size and the combined thrust.

namespace orv {

class DesignRowList;

void appendDrivesStep(DesignRowList& rows);

}  // namespace orv
