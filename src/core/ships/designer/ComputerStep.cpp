/*
 * Appends the computer rows: a block for the primary, a block for the backup, then the cost of
 * both. The backup's rows are appended even without a backup and merely hidden, so the list keeps
 * its shape. Within the backup's menu, models that are not weaker than the primary are disabled by
 * comparing raw values, which stand for processing here.
 */
#include "core/ships/designer/ComputerStep.h"

#include "core/ships/designer/DesignNumbers.h"
#include "core/ships/designer/DesignRowList.h"
#include "core/ships/designer/DesignTechLevels.h"

#include <optional>

namespace orv {

namespace {

constexpr const char* kSpecialisationLabel = "Jump Control Specialisation (/bis, +5 processing, +50% cost)";
constexpr const char* kHardenedLabel = "Hardened Systems (/fib, immune to Ion, +50% cost)";

// The picker takes the address of a function, and minimumTechLevel is called with several enum
// types. This wrapper gives the computer case one definite signature to point to.
std::optional<std::int64_t> computerLevel(ComputerModel model) {
    return minimumTechLevel(model);
}

}  // namespace

void appendComputerStep(DesignRowList& rows) {
    const ShipDesign& d = rows.design();
    rows.stepHeading("computer.heading", "Step 6: Install Computer");
    rows.caption("computer.note", "Computers don't consume tonnage \u2014 only cost.");

    rows.subStepHeading("computer.primaryHeading", "Primary");
    rows.picker("computer.primary", "Computer", bindField<&ShipDesign::primaryComputer>(),
                allComputerModels(), &computerLevel);
    rows.toggle("computer.primarySpecialisation", kSpecialisationLabel,
                bindField<&ShipDesign::primaryComputerJumpControlSpecialisation>());
    rows.toggle("computer.primaryHardened", kHardenedLabel,
                bindField<&ShipDesign::primaryComputerHardenedSystems>());
    rows.statCell("computer.primaryProcessing", "Jump Processing",
                  DesignNumbers::plain(d.primaryJumpProcessing()));
    rows.statCell("computer.primaryCost", "Primary Computer Cost",
                  DesignNumbers::credits(d.primaryComputerCost()));

    rows.toggle("computer.backup", "Install Backup Computer", bindField<&ShipDesign::hasBackupComputer>());
    // This one flag governs the visibility of every backup row below.
    const bool backup = d.hasBackupComputer;
    // A backup must be weaker than the primary: by processing, not by case order (a Core/40
    // primary allows every Computer/ model and no Core/ one).
    const std::int64_t primaryProcessing = rawValue(d.primaryComputer);
    rows.subStepHeading("computer.backupHeading", "Backup").shown = backup;
    // The reference is used up before the next row is appended, so nothing here depends on the
    // list keeping its rows in place.
    DesignRow& backupRow =
        rows.picker("computer.backupModel", "Computer", bindField<&ShipDesign::backupComputer>(),
                    allComputerModels(), &computerLevel);
    // Both pickers carry the label "Computer"; the title tells this menu from the primary's.
    backupRow.menuTitle = "Backup Computer";
    backupRow.shown = backup;
    // Option i is taken to be model i, so the picker has to keep one option per model in the order
    // of allComputerModels. Equal processing is disabled too: with Computer/5 as primary no option
    // stays enabled. Options are only switched off here, so one that was already disabled stays
    // so.
    for (std::size_t i = 0; i < backupRow.options.size(); ++i)
        if (rawValue(allComputerModels()[i]) >= primaryProcessing)
            backupRow.options[i].enabled = false;
    rows.toggle("computer.backupSpecialisation", kSpecialisationLabel,
                bindField<&ShipDesign::backupComputerJumpControlSpecialisation>())
        .shown = backup;
    rows.toggle("computer.backupHardened", kHardenedLabel,
                bindField<&ShipDesign::backupComputerHardenedSystems>())
        .shown = backup;
    rows.statCell("computer.backupProcessing", "Jump Processing",
                  DesignNumbers::plain(d.backupJumpProcessing()))
        .shown = backup;
    rows.statCell("computer.backupCost", "Backup Computer Cost",
                  DesignNumbers::credits(d.backupComputerCost()))
        .shown = backup;
    // This is the state fitBackupComputer removes. backupComputerChanged does not call it, so a
    // backup model set directly can still bring up the row.
    rows.warning("computer.backupWarning",
                 "The backup computer must have a lower Processing score than the primary.")
        .shown = backup && rawValue(d.backupComputer) >= primaryProcessing;

    rows.statCell("computer.totalCost", "Total Computer Cost", DesignNumbers::credits(d.computersCost()));
}

}  // namespace orv
