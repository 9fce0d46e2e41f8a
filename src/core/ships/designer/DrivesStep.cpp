/*
 * Adds the rows for the manoeuvre, reaction and jump drives and the combined thrust, reading
 * tonnages and costs from the design's own calculations. Technology level and hull tonnage decide
 * whether the optional drives' toggles are enabled, while the drive flags decide whether their
 * detail rows are shown. The detail rows are added even when hidden, which keeps the list's order
 * the same for any design.
 */
#include "core/ships/designer/DrivesStep.h"

#include "core/ships/designer/DesignNumbers.h"
#include "core/ships/designer/DesignRowList.h"
#include "core/ships/designer/DesignTechLevels.h"

#include <algorithm>

namespace orv {

namespace {

// Shared by the manoeuvre and reaction steppers so that both read alike: 2 becomes "Thrust 2".
std::string thrustText(std::int64_t thrust) {
    return "Thrust " + DesignNumbers::plain(thrust);
}

}  // namespace

void appendDrivesStep(DesignRowList& rows) {
    const ShipDesign& d = rows.design();
    rows.stepHeading("drives.heading", "Step 2: Install Drives");

    // The range starts at 0, so the drive can be stepped down to no thrust; it has no toggle, and
    // its rows are always shown.
    rows.stepper("drives.manoeuvreThrust", "Manoeuvre Drive", thrustText(d.manoeuvreDriveRating),
                 bindField<&ShipDesign::manoeuvreDriveRating>(),
                 DesignRowList::validRange(0, maximumManoeuvreThrust(d.techLevel)));
    rows.statCell("drives.manoeuvreTons", "Manoeuvre Tonnage",
                  DesignNumbers::tons(d.manoeuvreDriveTonnage()));
    rows.statCell("drives.manoeuvreCost", "Manoeuvre Cost", DesignNumbers::credits(d.manoeuvreDriveCost()));

    // The rows follow the fields, not the toggles' gates: a drive read from a file at a level
    // that no longer offers its toggle still shows its figures.
    rows.toggle("drives.reaction", "Reaction Drive (TL7)", bindField<&ShipDesign::hasReactionDrive>())
        .enabled = d.techLevel >= kReactionDriveTechLevel;
    // The upper bound follows the technology level, but the text shows the stored rating even
    // where that lies above it.
    rows.stepper("drives.reactionThrust", "Reaction Thrust", thrustText(d.reactionDriveRating),
                 bindField<&ShipDesign::reactionDriveRating>(),
                 DesignRowList::validRange(0, maximumReactionThrust(d.techLevel)))
        .shown = d.hasReactionDrive;
    rows.statCell("drives.reactionTons", "Reaction Tonnage", DesignNumbers::tons(d.reactionDriveTonnage()))
        .shown = d.hasReactionDrive;
    rows.statCell("drives.reactionCost", "Reaction Cost", DesignNumbers::credits(d.reactionDriveCost()))
        .shown = d.hasReactionDrive;

    // Both conditions must hold, though the label names just the level: at level 9 a hull of 90
    // tons leaves the toggle disabled, and one of 100 tons enables it.
    rows.toggle("drives.jump", "Jump Drive (TL9)", bindField<&ShipDesign::hasJumpDrive>()).enabled =
        d.techLevel >= kJumpDriveTechLevel && d.tonnage >= kJumpDriveMinimumTonnage;
    // Never an empty range, and never down to jump 0, below the first jump level.
    rows.stepper("drives.jumpRating", "Jump Rating", "Jump-" + DesignNumbers::plain(d.jumpDriveRating),
                 bindField<&ShipDesign::jumpDriveRating>(),
                 DesignRowList::validRange(1, std::max<std::int64_t>(1, maximumJumpRating(d.techLevel))))
        .shown = d.hasJumpDrive;
    // Computed once so that the readout and the warning below judge the same figure.
    const double jumpTons = d.jumpDriveTonnage();
    rows.statCell("drives.jumpTons", "Jump Tonnage", DesignNumbers::tons(jumpTons)).shown = d.hasJumpDrive;
    rows.statCell("drives.jumpCost", "Jump Cost", DesignNumbers::credits(d.jumpDriveCost())).shown =
        d.hasJumpDrive;
    // Shown strictly below 10 tons: a drive of 9.5 tons brings it up, one of exactly 10 does not.
    // It informs and blocks nothing here.
    rows.warning("drives.jumpWarning",
                 "A jump drive must be a minimum of 10 tons \u2014 increase hull tonnage or Jump rating.")
        .shown = d.hasJumpDrive && jumpTons < 10;

    // Stands outside the drive conditions, so it is shown even when no optional drive is fitted.
    rows.statCell("drives.combinedThrust", "Combined Thrust", DesignNumbers::plain(d.combinedThrust()));
}

}  // namespace orv
