#pragma once
// Step 10 of the designer form: the crew the design requires, position by position, the crew
// type, the stated headcount that berths count instead, the middle passengers, and the total
// crew with its base salary.

namespace orv {

class DesignRowList;

void appendCrewStep(DesignRowList& rows);

}  // namespace orv
