/*
 * Appends the stateroom and berth rows, pairing fields that write the design with readouts the
 * model works out from it. Capacity and recommended area are texts taken while the rows are built,
 * so they show a new count or occupancy only once the rows are built again.
 */
#include "core/ships/designer/StateroomsStep.h"

#include "core/ships/designer/DesignNumbers.h"
#include "core/ships/designer/DesignRowList.h"

namespace orv {

void appendStateroomsStep(DesignRowList& rows) {
    const ShipDesign& d = rows.design();
    rows.stepHeading("staterooms.heading", "Step 11: Install Staterooms");
    rows.labelledNumber("staterooms.count", "Staterooms", bindField<&ShipDesign::stateroomCount>(), 0, 200);
    rows.plainToggle("staterooms.double", "Double Occupancy (no extra cost, 2\u00d7 capacity)",
                     bindField<&ShipDesign::doubleOccupancy>());
    rows.statCell("staterooms.capacity", "Stateroom Capacity", DesignNumbers::plain(d.berths()));
    rows.labelledNumber("staterooms.commonArea", "Common Area", bindField<&ShipDesign::commonAreaTonnage>(), 0,
                        500);
    rows.statCell("staterooms.recommended", "Recommended Common Area",
                  DesignNumbers::tons(d.recommendedCommonAreaTonnage()));
    rows.labelledNumber("staterooms.lowBerths", "Low Berths", bindField<&ShipDesign::lowBerthCount>(), 0, 200);
    rows.labelledNumber("staterooms.emergencyBerths", "Emergency Low Berths",
                        bindField<&ShipDesign::emergencyLowBerthCount>(), 0, 50);
    // Hidden rather than left out when there are no emergency berths; the standard capacity above
    // has no such condition and shows at 0 staterooms too.
    rows.statCell("staterooms.emergencyCapacity", "Emergency Berth Capacity",
                  DesignNumbers::plain(d.emergencyLowBerthCapacity()))
        .shown = d.emergencyLowBerthCount >= 1;
}

}  // namespace orv
