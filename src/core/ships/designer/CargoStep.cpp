/*
 * Appends the cargo rows: the tonnage used against the hull's, the space left, and a warning once
 * the design outgrows its hull.
 */
#include "core/ships/designer/CargoStep.h"

#include "core/ships/designer/DesignNumbers.h"
#include "core/ships/designer/DesignRowList.h"

namespace orv {

void appendCargoStep(DesignRowList& rows) {
    const ShipDesign& d = rows.design();
    // Read once, so that the figure shown and the warning rest on the same number.
    const double used = d.totalTonnageUsed();
    rows.stepHeading("cargo.heading", "Step 12: Allocate Cargo Space");
    rows.caption("cargo.note",
                 "No cost is associated with cargo space \u2014 whatever tonnage isn't consumed elsewhere is free "
                 "for cargo.");
    // The hull's tons carry no grouping: "1,234.5 of 2000 tons".
    rows.statCell("cargo.consumed", "Tonnage Consumed",
                  DesignNumbers::decimal(used) + " of " + DesignNumbers::plain(d.tonnage) + " tons");
    rows.statCell("cargo.space", "Cargo Space", DesignNumbers::tons(d.cargoSpace()));
    // The comparison is strict: 100 tons used in a 100-ton hull is a full hull without a warning,
    // 100.5 tons brings it up.
    rows.warning("cargo.overBudget",
                 "This design exceeds the hull's tonnage budget \u2014 reduce components or increase hull "
                 "tonnage.")
        .shown = used > static_cast<double>(d.tonnage);
}

}  // namespace orv
