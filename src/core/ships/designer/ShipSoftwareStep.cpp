/*
 * Appends the software rows in the order in which they are shown: for each of the four programs an
 * entry field bound to its rating, then a readout of its bandwidth and price. The readouts are
 * finished texts, made from the design as it stands while the rows are built; the fields carry
 * bindings into the design's software suite instead. The totals and the computer check come last
 * and are asked of the model, not summed here.
 */
#include "core/ships/designer/ShipSoftwareStep.h"

#include "core/ships/designer/DesignNumbers.h"
#include "core/ships/designer/DesignRowList.h"

namespace orv {

std::string softwareProgramText(std::int64_t bandwidth, double cost) {
    // The advanced software group builds its readouts with this too, so a change of wording shows
    // in both places.
    return "Bandwidth " + DesignNumbers::plain(bandwidth) + " / " + DesignNumbers::credits(cost);
}

void appendShipSoftwareStep(DesignRowList& rows) {
    const ShipDesign& d = rows.design();
    const SoftwareSuite& s = d.software;
    rows.subStepHeading("software.heading", "Ship Software");
    rows.caption("software.note",
                 "Manoeuvre, Intellect and Library are free/Included and aren't shown. Programs are gated by "
                 "Bandwidth, not tonnage.");

    rows.labelledNumber("software.jumpControlRating", "Jump Control Rating (0-6)",
                        bindField<&ShipDesign::software, &SoftwareSuite::jumpControlRating>(), 0, 6);
    // The row is added at rating 0 as well and merely hidden, so the keys in the list do not
    // depend on the ratings.
    rows.statCell("software.jumpControl", "Jump Control",
                  softwareProgramText(s.jumpControlBandwidth(), s.jumpControlCost()))
        .shown = s.jumpControlRating >= 1;
    rows.labelledNumber("software.evadeRating", "Evade Rating (0-3)",
                        bindField<&ShipDesign::software, &SoftwareSuite::evadeRating>(), 0, 3);
    rows.statCell("software.evade", "Evade", softwareProgramText(s.evadeBandwidth(), s.evadeCost())).shown =
        s.evadeRating >= 1;
    rows.labelledNumber("software.fireControlRating", "Fire Control Rating (0-5)",
                        bindField<&ShipDesign::software, &SoftwareSuite::fireControlRating>(), 0, 5);
    rows.statCell("software.fireControl", "Fire Control",
                  softwareProgramText(s.fireControlBandwidth(), s.fireControlCost()))
        .shown = s.fireControlRating >= 1;
    rows.labelledNumber("software.autoRepairRating", "Auto-Repair Rating (0-2)",
                        bindField<&ShipDesign::software, &SoftwareSuite::autoRepairRating>(), 0, 2);
    const bool autoRepair = s.autoRepairRating >= 1;
    rows.statCell("software.autoRepair", "Auto-Repair",
                  softwareProgramText(s.autoRepairBandwidth(), s.autoRepairCost()))
        .shown = autoRepair;
    // Needs both halves: rating 1 with 0 tons of drones shows it, while rating 0, or any drone
    // tonnage, hides it.
    rows.warning("software.dronesWarning", "Auto-Repair requires the ship to carry repair drones (Step 9).")
        .shown = autoRepair && d.repairDronesTonnage == 0;

    rows.statCell("software.bandwidth", "Ship Software Bandwidth Used",
                  DesignNumbers::plain(s.totalBandwidth()));
    rows.statCell("software.cost", "Ship Software Cost", DesignNumbers::credits(s.totalCost()));
    rows.warning("software.bandwidthWarning",
                 "Not enough computer Bandwidth for the installed software (Jump Control gets +5 with /bis).")
        .shown = !d.softwareFitsComputer();
}

}  // namespace orv
