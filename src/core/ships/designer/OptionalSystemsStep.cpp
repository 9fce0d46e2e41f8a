/*
 * Builds the optional systems step: simple switches first, then the cargo crane, the docking space
 * with its carried craft, and the systems bought by tonnage or count. Rows that depend on another
 * choice are still appended but hidden, so values stored for them survive until that choice is
 * made again. The closing totals come from the design and not from adding up the rows. Some craft
 * fields go through converting bindings because the design does not hold them in the form the rows
 * edit.
 */
#include "core/ships/designer/OptionalSystemsStep.h"

#include "core/ships/designer/ConvertingBindings.h"
#include "core/ships/designer/DesignNumbers.h"
#include "core/ships/designer/DesignRowList.h"
#include "core/ships/designer/DesignTechLevels.h"

#include <string>

namespace orv {

namespace {

void appendSwitchRows(DesignRowList& rows) {
    const ShipDesign& d = rows.design();
    rows.plainToggle("optional.aerofins", "Aerofins (5% tonnage, DM+2 Pilot in atmosphere)",
                     bindField<&ShipDesign::hasAerofins>());
    rows.plainToggle("optional.cargoScoop", "Cargo Scoop", bindField<&ShipDesign::hasCargoScoop>());
    rows.plainToggle("optional.fuelScoop", "Fuel Scoop (free on Streamlined hulls)",
                     bindField<&ShipDesign::hasFuelScoop>());
    rows.plainToggle("optional.airRaft", "Air/Raft (MCr0.25, carried in Docking Space)",
                     bindField<&ShipDesign::hasAirRaft>());
    // The price is a constant of the model, the same for each ship, so the cell depends on the
    // design only for its visibility.
    rows.statCell("optional.airRaftCost", "Air/Raft Cost", DesignNumbers::credits(kAirRaftPrice)).shown =
        d.hasAirRaft;
    rows.plainToggle("optional.library", "Library (TL8)", bindField<&ShipDesign::hasLibrary>());
    // The technology level decides only whether the toggle can be used. Lowering the level later
    // disables the row but does not clear a switch already set, at least not from here.
    rows.plainToggle("optional.holographicControls", "Holographic Controls (TL9, +25% bridge cost)",
                     bindField<&ShipDesign::hasHolographicControls>())
        .enabled = d.techLevel >= kHolographicControlsTechLevel;
    rows.plainToggle("optional.holographicHull", "Holographic Hull (TL10)",
                     bindField<&ShipDesign::hasHolographicHull>())
        .enabled = d.techLevel >= kHolographicHullTechLevel;
}

// The crane's switch controls the four rows after it. Its size is worked out from the cargo space
// the user enters, not from the ship's current hold, because the crane takes room from that same
// hold and the two would chase each other.
void appendCraneRows(DesignRowList& rows) {
    const ShipDesign& d = rows.design();
    const bool crane = d.hasCargoCrane;
    rows.plainToggle("optional.crane", "Cargo Crane", bindField<&ShipDesign::hasCargoCrane>());
    rows.labelledNumber("optional.craneCargo", "Serviced Cargo Space",
                        bindField<&ShipDesign::cargoCraneCargoSpaceTons>(), 0, 10'000)
        .shown = crane;
    // The crane's size follows the hold it serves, which follows everything installed (the crane
    // too): the user sets it from the cargo space shown, nothing writes it.
    rows.caption("optional.craneNote",
                 "The crane's own tonnage/cost depends on the cargo hold it services, which in turn depends on "
                 "everything else installed (including the crane) \u2014 so this can't be computed "
                 "automatically. Set it to the ship's current Cargo Space, " +
                     DesignNumbers::decimal(d.cargoSpace()) +
                     " tons (Step 12, below), left at 0 this undercounts the crane.")
        .shown = crane;
    // Tonnage and cost are both taken from this one stored number, so the cell always describes a
    // single crane. Changing the hold elsewhere in the form leaves the figures as they were until
    // the user enters the new cargo space.
    const std::int64_t served = d.cargoCraneCargoSpaceTons;
    rows.statCell("optional.craneFigures", "Cargo Crane",
                  DesignNumbers::decimal(cargoCraneTonnage(served)) + " tons / " +
                      DesignNumbers::credits(cargoCraneCost(served)))
        .shown = crane;
}

void appendDockingRows(DesignRowList& rows) {
    const ShipDesign& d = rows.design();
    rows.labelledNumber("optional.collapsibleTank", "Collapsible Fuel Tank Capacity",
                        bindField<&ShipDesign::collapsibleFuelTankCapacityTons>(), 0, 10'000);
    // Unlike the fixed limits around it, this upper bound comes from the design, so it is worked
    // out again with each build of the rows and follows changes made in other steps.
    rows.labelledNumber("optional.concealed", "Concealed Compartment",
                        bindField<&ShipDesign::concealedCompartmentTonnage>(), 0,
                        d.maximumConcealedCompartmentTonnage());
    rows.labelledNumber("optional.docking", "Docking Space", bindField<&ShipDesign::dockingSpaceTonnage>(), 0,
                        10'000);
    // Hidden with no docking space; the craft stays stored and comes back with the space.
    const bool docking = d.dockingSpaceTonnage >= 1;
    // The craft's name, tonnage and price use the bindings from ConvertingBindings instead of
    // bindField; the tonnage, for one, is optional in the design and may be absent, while the row
    // edits a plain number.
    rows.textField("optional.craftName", "Carried Craft Name", "e.g. Launch", carriedCraftNameBinding()).shown =
        docking;
    rows.labelledNumber("optional.craftTons", "Carried Craft Tonnage", carriedCraftTonnageBinding(), 0, 10'000)
        .shown = docking;
    rows.decimal("optional.craftPrice", "Carried Craft Price (Cr)", "Price", carriedCraftPriceBinding(), 100)
        .shown = docking;
    // The presence test must stay first, as it guards the reads that follow. With 30 tons of
    // docking space a 40-ton craft is too large and a 30-ton one fits; an absent craft or one of 0
    // tons never counts as too large.
    const bool tooLarge = d.carriedCraftTonnage && *d.carriedCraftTonnage >= 1 &&
                          *d.carriedCraftTonnage > d.dockingSpaceTonnage;
    // Docking is tested as well because a craft stays stored when the space goes: 40 tons against
    // a docking space of 0 is too large, yet the warning would refer to rows that are hidden.
    rows.warning("optional.craftWarning", "Carried craft tonnage exceeds the Docking Space bought above.")
        .shown = docking && tooLarge;
}

// These rows do not depend on each other or on the rest of the design: the limits are fixed, 0
// removes the system, and ShipDesign turns the tonnages and counts into the totals below.
void appendSpaceRows(DesignRowList& rows) {
    rows.labelledNumber("optional.miningDrones", "Mining Drones", bindField<&ShipDesign::miningDronesTonnage>(),
                        0, 1'000);
    rows.labelledNumber("optional.probeDrones", "Probe Drones", bindField<&ShipDesign::probeDronesTonnage>(), 0,
                        1'000);
    rows.labelledNumber("optional.repairDrones", "Repair Drones", bindField<&ShipDesign::repairDronesTonnage>(),
                        0, 1'000);
    rows.labelledNumber("optional.fuelProcessor", "Fuel Processor", bindField<&ShipDesign::fuelProcessorTonnage>(),
                        0, 1'000);
    rows.labelledNumber("optional.laboratory", "Laboratory", bindField<&ShipDesign::laboratoryTonnage>(), 0,
                        1'000);
    rows.labelledNumber("optional.highStaterooms", "High Staterooms", bindField<&ShipDesign::highStateroomCount>(),
                        0, 100);
    rows.labelledNumber("optional.luxuryStaterooms", "Luxury Staterooms",
                        bindField<&ShipDesign::luxuryStateroomCount>(), 0, 100);
    rows.labelledNumber("optional.medicalBays", "Medical Bays", bindField<&ShipDesign::medicalBayCount>(), 0, 20);
    rows.labelledNumber("optional.multiEnvironment", "Multi-Environment Space",
                        bindField<&ShipDesign::multiEnvironmentTonnage>(), 0, 1'000);
}

}  // namespace

void appendOptionalSystemsStep(DesignRowList& rows) {
    const ShipDesign& d = rows.design();
    rows.stepHeading("optional.heading", "Step 9: Install Optional Systems");
    rows.caption("optional.scope", "Core Rulebook set only \u2014 High Guard has many more, deferred for now.");
    appendSwitchRows(rows);
    appendCraneRows(rows);
    appendDockingRows(rows);
    appendSpaceRows(rows);
    // Read from the design, so a hidden or disabled row does not by itself take anything out of
    // these three figures; what counts is decided in ShipDesign.
    rows.statCell("optional.tons", "Optional Systems Tonnage", DesignNumbers::tons(d.optionalSystemsTonnage()));
    rows.statCell("optional.cost", "Optional Systems Cost", DesignNumbers::credits(d.optionalSystemsCost()));
    rows.statCell("optional.power", "Optional Systems Power", DesignNumbers::decimal(d.optionalSystemsPower()));
}

}  // namespace orv
