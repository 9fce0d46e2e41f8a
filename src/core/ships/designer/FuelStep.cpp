/*
 * Lists the design's fuel needs as pairs of rows, a stepper for how long or how often a drive runs
 * and a cell with the tonnage that follows from it. Each pair shows only when the design has the
 * drive or plant it belongs to. The tonnages are worked out by ShipDesign, so a step changes the
 * stored number and the next build of the rows shows the result.
 */
#include "core/ships/designer/FuelStep.h"

#include "core/ships/designer/DesignNumbers.h"
#include "core/ships/designer/DesignRowList.h"

namespace orv {

void appendFuelStep(DesignRowList& rows) {
    const ShipDesign& d = rows.design();
    rows.stepHeading("fuel.heading", "Step 4: Install Fuel Tanks");
    rows.caption("fuel.note", "No cost is associated with fuel tank space \u2014 only tonnage.");

    rows.stepper("fuel.reactionHours", "Reaction Drive Hours",
                 DesignNumbers::plain(d.reactionDriveOperatingHours) + " h",
                 bindField<&ShipDesign::reactionDriveOperatingHours>(), DesignRowList::validRange(1, 100))
        .shown = d.hasReactionDrive;
    rows.statCell("fuel.reactionFuel", "Reaction Fuel", DesignNumbers::tons(d.reactionFuelTons())).shown =
        d.hasReactionDrive;

    rows.stepper("fuel.jumpsCarried", "Jumps Carried", DesignNumbers::plain(d.jumpsCarried),
                 bindField<&ShipDesign::jumpsCarried>(), DesignRowList::validRange(1, 10))
        .shown = d.hasJumpDrive;
    rows.statCell("fuel.jumpFuel", "Jump Fuel", DesignNumbers::tons(d.jumpFuelTons())).shown = d.hasJumpDrive;

    // A plant counts as installed from 1 ton: at 0 both the runway and its fuel are hidden, while
    // the stored number of weeks is left as it is.
    const bool hasPlant = d.powerPlantTonnage >= 1;
    rows.stepper("fuel.runway", "Power Plant Runway", DesignNumbers::plain(d.powerPlantFuelWeeks) + " weeks",
                 bindField<&ShipDesign::powerPlantFuelWeeks>(), DesignRowList::validRange(1, 52))
        .shown = hasPlant;
    rows.statCell("fuel.plantFuel", "Power Plant Fuel", DesignNumbers::tons(d.powerPlantFuelTons())).shown =
        hasPlant;

    // The total counts every part, also those whose rows are hidden.
    rows.statCell("fuel.total", "Total Fuel Tonnage", DesignNumbers::tons(d.totalFuelTons()));
}

}  // namespace orv
