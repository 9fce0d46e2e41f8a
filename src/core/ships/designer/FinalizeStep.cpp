/*
 * Builds the form's closing step from the design, which it only reads. Prices, head counts and
 * allowances come from ShipDesign methods, and DesignNumbers turns them into the text of the
 * cells. The discount toggle is the one input here; after it changes, the form builds the rows
 * again and the new figures appear.
 */
#include "core/ships/designer/FinalizeStep.h"

#include "core/ships/designer/DesignNumbers.h"
#include "core/ships/designer/DesignRowList.h"

namespace orv {

void appendFinalizeStep(DesignRowList& rows) {
    const ShipDesign& d = rows.design();
    rows.stepHeading("finalize.heading", "Step 13: Finalize Design");
    rows.plainToggle("finalize.discount", "Standard Purchase Discount (10%)",
                     bindField<&ShipDesign::applyTenPercentDiscount>());
    rows.statCell("finalize.totalCost", "Total Ship Cost", DesignNumbers::credits(d.totalCost()));
    // Appended whether or not the discount is on; only its visibility follows the toggle, so the
    // row's key can be found in both states.
    rows.statCell("finalize.discounted", "Cost After Discount", DesignNumbers::credits(d.discountedPrice())).shown =
        d.applyTenPercentDiscount;
    // From the unrounded price, truncated once.
    rows.statCell("finalize.maintenance", "Monthly Maintenance", DesignNumbers::credits(d.monthlyMaintenance()));
    rows.statCell("finalize.people", "People Not in Low Berths", DesignNumbers::plain(d.peopleAboard()));
    rows.statCell("finalize.lifeSupport", "Monthly Life Support", DesignNumbers::credits(d.monthlyLifeSupportCost()));
    rows.caption("finalize.lifeSupportNote",
                 "Cr1000/stateroom + Cr1000/person not in a low berth + Cr100/occupied low berth (Core Rulebook); "
                 "High Guard's Barracks/Brig/Cabin Space/Stable/High/Luxury Stateroom figures supersede this "
                 "baseline for those room types.");
    // Read once because the count both goes into the sentence and decides whether it shows: with
    // 20 the caption names 20 passengers, with 0 it is built but hidden.
    const std::int64_t passengers = d.highGuard.biospherePassengerCount();
    rows.caption("finalize.biosphere", "Biosphere offsets life support for " + DesignNumbers::plain(passengers) +
                                           " passengers \u2014 no baseline per-passenger cost is available to "
                                           "subtract, so this isn't reflected in the total above.")
        .shown = passengers > 0;
    rows.statCell("finalize.airlocks", "Free Airlocks", DesignNumbers::plain(d.freeAirlocks()));
}

}  // namespace orv
