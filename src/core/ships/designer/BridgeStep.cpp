/*
 * Appends the bridge rows to the form's list, reading the design as it stands. A condition never
 * leaves a row out: it only sets the row's shown flag, so the same rows come in the same order for
 * every design. The limits on tonnage mirror those of withdrawBridgeForTonnage and have to change
 * together with them.
 */
#include "core/ships/designer/BridgeStep.h"

#include "core/ships/designer/DesignNumbers.h"
#include "core/ships/designer/DesignRowList.h"

namespace orv {

void appendBridgeStep(DesignRowList& rows) {
    const ShipDesign& d = rows.design();
    rows.stepHeading("bridge.heading", "Step 5: Install Bridge");

    // The branch follows useCockpit itself: a design read with a cockpit on a hull too large
    // to offer one still shows the cockpit's rows.
    rows.toggle("bridge.cockpit", "Use Cockpit Instead of Bridge", bindField<&ShipDesign::useCockpit>())
        .shown = d.tonnage <= 50;
    // The cockpit's extras follow the cockpit switch and not the tonnage.
    rows.toggle("bridge.dualCockpit", "Dual Cockpit (extra crew seat)", bindField<&ShipDesign::dualCockpit>())
        .shown = d.useCockpit;
    rows.toggle("bridge.ejectorSeat", "Ejector Seat", bindField<&ShipDesign::cockpitEjectorSeat>()).shown =
        d.useCockpit;
    rows.caption("bridge.cockpitNote",
                 "Cockpits only have 24 hours of life support and aren't designed for long-term use.")
        .shown = d.useCockpit;

    rows.toggle("bridge.smaller", "Smaller Bridge (half cost, DM-1)", bindField<&ShipDesign::smallerBridge>())
        .shown = !d.useCockpit && smallerBridgeTonnage(d.tonnage).has_value();
    // Offered from 5,001 tons, since the withdrawal rule switches it off at 5,000.
    rows.toggle("bridge.command", "Command Bridge (+40 tons, +Cr30M, DM+1 Tactics)",
                bindField<&ShipDesign::commandBridge>())
        .shown = !d.useCockpit && d.tonnage >= 5'001;
    // The text is built for any modifier, but the row shows at exactly -1 only, so a bonus or 0
    // stays hidden.
    const std::int64_t dm = d.bridgeDM();
    rows.warning("bridge.dm",
                 "DM" + DesignNumbers::signedNumber(dm) +
                     " to spacecraft operations checks (Astrogation, Pilot) made from this bridge.")
        .shown = dm == -1;

    rows.statCell("bridge.tons", "Bridge Tonnage", DesignNumbers::tons(d.bridgeTonnage()));
    rows.statCell("bridge.cost", "Bridge Cost", DesignNumbers::credits(d.bridgeCost()));
}

}  // namespace orv
