/*
 * Builds the first step of the form in three blocks: the hull itself, its armour and its options.
 * The design decides which rows show or can be used, while the figures come from ShipDesign
 * methods. Nothing here writes to the design; the bindings handed to the rows do that when the
 * user acts, and the rows are then built again.
 */
#include "core/ships/designer/HullStep.h"

#include "core/ships/designer/DesignNumbers.h"
#include "core/ships/designer/DesignRowList.h"
#include "core/ships/designer/DesignTechLevels.h"

#include <algorithm>

namespace orv {

namespace {

void appendHullRows(DesignRowList& rows) {
    const ShipDesign& d = rows.design();
    rows.stepHeading("hull.heading", "Step 1: Hull");
    rows.integer("hull.tonnage", "Tonnage", "Tonnage", bindField<&ShipDesign::tonnage>(), {10, 2'000, 10},
                 70);
    rows.integer("hull.techLevel", "Tech Level", "TL", bindField<&ShipDesign::techLevel>(), {0, 16, 1}, 40);
    rows.picker("hull.configuration", "Configuration", bindField<&ShipDesign::configuration>(),
                allHullConfigurations());
    rows.statCell("hull.streamlining", "Streamlining", std::string(streamliningText(d.configuration)));
    rows.statCell("hull.points", "Hull Points", DesignNumbers::plain(d.hullPoints()));
    rows.statCell("hull.cost", "Hull Cost", DesignNumbers::credits(d.hullCost()));
}

// The rows have three states. A dispersed structure shows the note and hides the rest; another
// hull without armour shows just the picker; one with armour adds the protection stepper, tonnage
// and cost. Hiding a row does not clear the armour type or protection held in the design.
void appendArmourRows(DesignRowList& rows) {
    const ShipDesign& d = rows.design();
    const bool dispersed = d.configuration == HullConfiguration::dispersedStructure;
    const bool armoured = !dispersed && d.armour != HullArmour::none;
    rows.subStepHeading("hull.armourHeading", "1b. Armour");
    rows.note("hull.dispersedNote", "Dispersed Structure hulls cannot be given increased armour.").shown =
        dispersed;
    rows.picker("hull.armour", "Armour", bindField<&ShipDesign::armour>(), allHullArmours(),
                [](HullArmour a) { return minimumTechLevel(a); })
        .shown = !dispersed;
    // The label names the stepper's own upper bound, which stays 0 for a negative maximum.
    const std::int64_t maximum = std::max<std::int64_t>(0, d.maximumArmourProtection());
    // The same maximum goes into the label and the range, so the two cannot disagree: a computed
    // maximum of -2 gives "(max 0)" and a range of 0 to 0.
    rows.stepper("hull.protection", "Protection",
                 DesignNumbers::plain(d.armourProtection) + " (max " + DesignNumbers::plain(maximum) + ")",
                 bindField<&ShipDesign::armourProtection>(), {0, maximum, 1})
        .shown = armoured;
    rows.statCell("hull.armourTonnage", "Armour Tonnage", DesignNumbers::tons(d.armourTonnage())).shown =
        armoured;
    rows.statCell("hull.armourCost", "Armour Cost", DesignNumbers::credits(d.armourCost())).shown = armoured;
}

void appendHullOptionRows(DesignRowList& rows) {
    const ShipDesign& d = rows.design();
    rows.subStepHeading("hull.optionsHeading", "1c. Hull Options");
    rows.toggle("hull.heatShielding", "Heat Shielding (TL6)", bindField<&ShipDesign::heatShielding>())
        .enabled = d.techLevel >= kHeatShieldingTechLevel;
    rows.toggle("hull.radiationShielding", "Radiation Shielding (TL7)",
                bindField<&ShipDesign::radiationShielding>())
        .enabled = d.techLevel >= kRadiationShieldingTechLevel;
    // Reflec and stealth exclude each other. Choosing a stealth type disables this toggle and
    // setting Reflec disables the stealth picker below, so the user has to clear one before taking
    // the other.
    rows.toggle("hull.reflec", "Reflec (TL10, +3 Protection vs lasers)", bindField<&ShipDesign::reflec>())
        .enabled = d.techLevel >= kReflecTechLevel && d.stealth == StealthType::none;
    DesignRow& stealth = rows.picker("hull.stealth", "Stealth", bindField<&ShipDesign::stealth>(),
                                     allStealthTypes(), [](StealthType s) { return minimumTechLevel(s); });
    stealth.enabled = !d.reflec;
    // The modifier is shown beside the picker only for a chosen type, since "none" has no modifier
    // worth reading.
    if (d.stealth != StealthType::none)
        stealth.readout = "(DM" + DesignNumbers::signedNumber(stealthDiceModifier(d.stealth)) + ")";
    const double optionsCost = d.hullOptionsCost();
    rows.statCell("hull.optionsCost", "Hull Options Cost", DesignNumbers::credits(optionsCost)).shown =
        optionsCost > 0;
}

}  // namespace

// The switch has no default, so a compiler that warns about unhandled enumerators points here when
// a configuration is added. The return after it serves values outside the enumeration.
std::string_view streamliningText(HullConfiguration configuration) {
    switch (configuration) {
        case HullConfiguration::standard:
            return "Partial";
        case HullConfiguration::streamlined:
            return "Yes";
        case HullConfiguration::dispersedStructure:
            return "No";
    }
    return "Partial";
}

// The call order is the order on screen: the 1b and 1c headings belong under the Step 1 heading
// that the first call adds.
void appendHullStep(DesignRowList& rows) {
    appendHullRows(rows);
    appendArmourRows(rows);
    appendHullOptionRows(rows);
}

}  // namespace orv
