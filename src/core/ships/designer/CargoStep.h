#pragma once
// Step 12 of the designer form: the tons the design takes of the hull and what is left for cargo.

namespace orv {

class DesignRowList;

void appendCargoStep(DesignRowList& rows);

}  // namespace orv
