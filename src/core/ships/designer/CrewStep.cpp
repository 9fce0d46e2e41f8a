/*
 * Appends the crew rows: the headcount override, the middle passengers, the crew type, then the
 * required positions and their totals. Most counts come from the design's own methods, but
 * captain, pilot and astrogator are worked out here. Rows that do not apply are appended hidden,
 * so the list has the same rows for every design.
 */
#include "core/ships/designer/CrewStep.h"

#include "core/ships/designer/DesignNumbers.h"
#include "core/ships/designer/DesignRowList.h"

#include <span>

namespace orv {

namespace {

constexpr const char* kExplanation =
    "Each figure below is the required number of specialists per the Crew Requirements table. Official ship "
    "stat blocks usually print a shorter, illustrative roster instead \u2014 one Traveller commonly fills "
    "several of these positions at once on small ships (a pilot doubling as astrogator, engineer as gunner, "
    "etc.), so a real crew is often smaller than this full breakdown.";
constexpr const char* kOverrideNote =
    "Overrides the crew headcount used for Middle Passengers and Life Support below, to reflect real crew "
    "doubling up roles. Doesn't change the per-role breakdown or salaries below, which the rulebook doesn't "
    "give a role-combination formula for.";
constexpr const char* kMiddlePassageNote =
    "Ordinary Stateroom capacity (Step 11) not needed to bunk the crew \u2014 billed as Middle Passage "
    "passengers per the Passengers chapter, and factored into Steward and Medic requirements below.";

}  // namespace

void appendCrewStep(DesignRowList& rows) {
    const ShipDesign& d = rows.design();
    rows.stepHeading("crew.heading", "Step 10: Determine Crew");
    rows.caption("crew.explanation", kExplanation);
    rows.plainToggle("crew.override", "Override Actual Crew Size", bindField<&ShipDesign::overrideActualCrewCount>());
    // The number is kept to 0 through 500. Hiding the row leaves the stored count alone, so it is
    // there again when the override is switched back on.
    rows.labelledNumber("crew.actual", "Actual Crew Count", bindField<&ShipDesign::actualCrewCount>(), 0, 500)
        .shown = d.overrideActualCrewCount;
    rows.caption("crew.overrideNote", kOverrideNote).shown = d.overrideActualCrewCount;
    rows.statCell("crew.middlePassengers", "Middle Passengers", DesignNumbers::plain(d.middlePassengers()));
    rows.caption("crew.middlePassageNote", kMiddlePassageNote);
    rows.picker("crew.type", "Crew Type", bindField<&ShipDesign::crewType>(), allCrewTypes());

    // A view of the design's own list, without a copy, so it holds only while that list is left
    // unchanged. An absent list becomes an empty view, which lets the bay note and the gunner row
    // treat absent and empty alike.
    const std::span<const WeaponMount> mounts =
        d.weaponMounts ? std::span<const WeaponMount>(*d.weaponMounts) : std::span<const WeaponMount>();
    rows.caption("crew.bayNote", "Bay weapons always use military gunner crewing, regardless of crew type.")
        .shown = hasBayWeapons(mounts);

    // The command positions are the form's own: they add up to the command crew the model counts.
    rows.statCell("crew.captain", "Captain", DesignNumbers::plain(1));
    // With a jump drive the command positions come to 1 + 1 + 1 = 3 for a commercial crew and 1 +
    // 3 + 1 = 5 for a military one. Without the drive the astrogator row is hidden and each sum is
    // one less.
    rows.statCell("crew.pilot", "Pilot", DesignNumbers::plain(d.crewType == CrewType::military ? 3 : 1));
    rows.statCell("crew.astrogator", "Astrogator", DesignNumbers::plain(1)).shown = d.hasJumpDrive;
    rows.statCell("crew.engineer", "Engineer", DesignNumbers::plain(d.engineerCount()));
    rows.statCell("crew.maintenance", "Maintenance", DesignNumbers::plain(d.maintenanceCrewCount()));
    // The row follows the presence of mounts and not the count, so a design with mounts that needs
    // no gunner shows 0.
    rows.statCell("crew.gunner", "Gunner", DesignNumbers::plain(d.gunnerCount())).shown = !mounts.empty();
    const std::int64_t stewards = d.stewardCount();
    rows.statCell("crew.steward", "Steward", DesignNumbers::plain(stewards)).shown = stewards >= 1;
    rows.statCell("crew.administrator", "Administrator", DesignNumbers::plain(d.administratorCount()));
    rows.statCell("crew.sensorOperator", "Sensor Operator", DesignNumbers::plain(d.sensorOperatorCount()));
    rows.statCell("crew.medic", "Medic", DesignNumbers::plain(d.medicCount()));
    rows.statCell("crew.officer", "Officer", DesignNumbers::plain(d.officerCount()));

    // The note appears only below 1: at a factor of exactly 1 nothing is reduced. Its text is
    // built either way.
    const double factor = d.crewSizeFactor();
    rows.caption("crew.reduction", "Crew Reduction \u00d7" + DesignNumbers::decimal(factor) +
                                       " applied to Engineer, Maintenance, Gunner, Administrator, and Sensor "
                                       "Operator.")
        .shown = factor < 1;
    // The total is the model's and is not added up from the rows above. A change to the fixed
    // captain, pilot or astrogator figures must therefore be matched in the model, or the
    // breakdown and the total disagree.
    rows.statCell("crew.total", "Total Crew", DesignNumbers::plain(d.totalCrewCount()));
    rows.statCell("crew.salary", "Base Monthly Salary", DesignNumbers::credits(d.monthlySalaries()));
}

}  // namespace orv
