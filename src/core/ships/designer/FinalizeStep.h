#pragma once
// Step 13 of the designer form: the purchase discount, the ship's price before and after it, the
// monthly maintenance and life support, the people aboard and the free airlocks.

namespace orv {

class DesignRowList;

void appendFinalizeStep(DesignRowList& rows);

}  // namespace orv
