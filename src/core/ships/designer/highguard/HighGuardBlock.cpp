/*
 * Assembles the whole High Guard block in one pass over the row list: heading and caption first,
 * then each section's group, then three totals. The section list fixes the order of the groups,
 * and the generic builder does the work for each. The totals are texts computed from the options
 * while the block is being appended, so the rows must be built again to reflect a later edit.
 */
#include "core/ships/designer/highguard/HighGuardBlock.h"

#include "core/ships/designer/DesignNumbers.h"
#include "core/ships/designer/DesignRowList.h"
#include "core/ships/designer/highguard/AccommodationsSection.h"
#include "core/ships/designer/highguard/AdvancedSoftwareSection.h"
#include "core/ships/designer/highguard/CargoSection.h"
#include "core/ships/designer/highguard/CommonAreasSection.h"
#include "core/ships/designer/highguard/DrivesSection.h"
#include "core/ships/designer/highguard/DronesSection.h"
#include "core/ships/designer/highguard/ExternalSystemsSection.h"
#include "core/ships/designer/highguard/FuelSection.h"
#include "core/ships/designer/highguard/HighGuardSectionBuilder.h"
#include "core/ships/designer/highguard/InternalSystemsSection.h"
#include "core/ships/designer/highguard/ModularHullSection.h"
#include "core/ships/designer/highguard/PowerSection.h"
#include "core/ships/designer/highguard/SensorsSection.h"
#include "core/ships/designer/highguard/StructureSection.h"

#include <array>

namespace orv {

// The array is a function-local static, filled on the first call and kept for the rest of the
// program, so the returned span stays valid for callers. It holds pointers to sections owned by
// their own files. A new section needs its include and a line here; without that line its rows
// never reach the form.
std::span<const HighGuardSection* const> highGuardSections() {
    // One line per section, in form order.
    static const std::array kSections{
        &structureSection(),
        &modularHullSection(),
        &powerSection(),
        &drivesSection(),
        &fuelSection(),
        &accommodationsSection(),
        &cargoSection(),
        &dronesSection(),
        &sensorsSection(),
        &externalSystemsSection(),
        &internalSystemsSection(),
        &commonAreasSection(),
        &advancedSoftwareSection(),
    };
    return kSections;
}

// Each section closes its own group before the next begins, which leaves the totals outside every
// collapsible group.
void appendHighGuardBlock(DesignRowList& rows) {
    rows.stepHeading("hg.heading", "High Guard: Spacecraft Options");
    rows.caption("hg.caption", "These supersede the Core Rulebook options above where the two disagree.");
    for (const HighGuardSection* section : highGuardSections())
        appendHighGuardSection(rows, *section);

    // The options alone: those that follow the hull or another component, and the advanced
    // programs, are counted by the design's own figures instead.
    const HighGuardOptions& options = rows.design().highGuard;
    rows.statCell("hg.totalTonnage", "High Guard Options Tonnage",
                  DesignNumbers::tons(options.totalTonnage()));
    rows.statCell("hg.totalCost", "High Guard Options Cost", DesignNumbers::credits(options.totalCost()));
    rows.statCell("hg.totalPower", "High Guard Options Power", DesignNumbers::decimal(options.totalPower()));
}

}  // namespace orv
