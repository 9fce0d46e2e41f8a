/*
 * Puts the power plant's two inputs, type and tonnage, beside what they yield and what the ship
 * draws. Output and need are read once from the design and used both in the cells and in the
 * comparison, so the warning agrees with the numbers above it. At most one of the two closing
 * messages shows.
 */
#include "core/ships/designer/PowerPlantStep.h"

#include "core/ships/designer/DesignNumbers.h"
#include "core/ships/designer/DesignRowList.h"
#include "core/ships/designer/DesignTechLevels.h"

#include <optional>

namespace orv {

void appendPowerPlantStep(DesignRowList& rows) {
    const ShipDesign& d = rows.design();
    rows.stepHeading("power.heading", "Step 3: Install Power Plant");
    rows.picker("power.type", "Power Plant", bindField<&ShipDesign::powerPlantType>(), allPowerPlantTypes(),
                [](PowerPlantType type) { return std::optional(minimumTechLevel(type)); });
    // The upper bound is the hull's own tonnage, so it moves when the hull is resized in Step 1.
    rows.integer("power.tonnage", "Power Plant Tonnage", "Tonnage",
                 bindField<&ShipDesign::powerPlantTonnage>(), DesignRowList::validRange(0, d.tonnage), 60);

    const double output = d.powerPlantOutput();
    const double required = d.totalPowerRequired();
    rows.statCell("power.output", "Power Output", DesignNumbers::decimal(output));
    rows.statCell("power.cost", "Power Plant Cost", DesignNumbers::credits(d.powerPlantCost()));
    rows.statCell("power.required", "Required (Day-to-Day)", DesignNumbers::decimal(required));
    rows.statCell("power.requiredWithJump", "Required (With Jump)",
                  DesignNumbers::decimal(d.totalPowerRequiredWithJump()))
        .shown = d.hasJumpDrive;

    // An output equal to the need covers it; a figure that cannot be compared does not.
    const bool shortfall = !(required <= output);
    // An output of 60 against a need of 60 shows no warning, while a need of 61 does.
    rows.warning(
            "power.shortfall",
            "Power output doesn't cover basic systems + manoeuvre drive \u2014 increase the power plant's "
            "tonnage or drop to a higher-output type.")
        .shown = shortfall;
    // The shortfall is ruled out first, because this text claims that day-to-day systems are
    // covered, which would contradict the warning.
    rows.caption("power.jumpNote",
                 "Power output covers day-to-day systems but not the jump drive as well \u2014 other systems "
                 "will need to power down to jump.")
        .shown = !shortfall && d.needsPowerDownForJump();
}

}  // namespace orv
