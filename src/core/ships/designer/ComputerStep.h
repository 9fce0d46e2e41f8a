#pragma once
// Step 6 of the designer form, its computers: the primary computer and an optional backup, each
// with specialisation and hardening, their jump processing and prices, and the warning when the
// backup is not the weaker of the two.

namespace orv {

class DesignRowList;

void appendComputerStep(DesignRowList& rows);

}  // namespace orv
