#pragma once
// Step 8 of the designer form: one block per weapon mount, the add button, the hardpoints the
// mounts use of those the hull offers, and the totals of all mounts.

namespace orv {

class DesignRowList;

void appendWeaponsStep(DesignRowList& rows);

}  // namespace orv
