#pragma once
// Step 11 of the designer form: standard staterooms and their occupancy, the common area with the
// area recommended for the staterooms fitted, and the low and emergency low berths.

namespace orv {

class DesignRowList;

void appendStateroomsStep(DesignRowList& rows);

}  // namespace orv
