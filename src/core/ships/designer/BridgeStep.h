#pragma once
// Step 5 of the designer form: a cockpit on small hulls or a bridge with its options, the
// bridge's tonnage and price and the smaller bridge's check modifier.

namespace orv {

class DesignRowList;

void appendBridgeStep(DesignRowList& rows);

}  // namespace orv
