/*
 * Describes the common-areas rows as constant data: each row ties a key and a label to one member
 * of the design's High Guard options. The accessor hands the table to the generic section builder,
 * which turns the rows into form rows in table order. The two small conditions are the code here
 * that looks at a design, and the builder runs them each time it appends the section.
 */
#include "core/ships/designer/highguard/CommonAreasSection.h"

#include "core/ships/designer/highguard/HighGuardRowTemplate.h"
#include "core/ships/model/ShipDesign.h"

#include <array>

namespace orv {

namespace {

using Row = HighGuardRowTemplate;

// The tonnage rows for the pool and the theatre follow the picker they depend on and show only
// while it is not none. Hiding them changes nothing in the design, so tons entered earlier stay
// stored.
constexpr std::array kRows{
    Row::number("entertainment", "Entertainment System Cost (Cr)",
                &HighGuardOptions::advancedEntertainmentSystemCost, 0, 10000),
    Row::number("brewery", "Brewery/Distillery Units", &HighGuardOptions::breweryDistilleryUnits, 0, 20),
    Row::number("gourmetKitchen", "Gourmet Kitchen Diners", &HighGuardOptions::gourmetKitchenDiners, 0, 50),
    Row::number("hotTub", "Hot Tub Capacity", &HighGuardOptions::hotTubCapacity, 0, 20),
    Row::tierPicker("swimmingPool", "Swimming Pool", &HighGuardOptions::swimmingPoolType),
    Row::number("poolTons", "Pool Tonnage", &HighGuardOptions::swimmingPoolTons, 0, 50,
                [](const ShipDesign& d) { return d.highGuard.swimmingPoolType != SwimmingPoolType::none; }),
    Row::tierPicker("theatre", "Theatre", &HighGuardOptions::theatreTier),
    Row::number("theatreTons", "Theatre Tonnage", &HighGuardOptions::theatreTons, 0, 50,
                [](const ShipDesign& d) { return d.highGuard.theatreTier != TheatreTier::none; }),
    Row::checkbox("wetBar", "Wet Bar (Cr2000 flat, no tonnage)", &HighGuardOptions::hasWetBar),
    Row::checkbox("zeroG", "Zero-G Room Controls (Cr50000 flat)", &HighGuardOptions::hasZeroGRoomControls),
};

// The section holds a span over kRows, not a copy, so the table must keep static storage.
constexpr HighGuardSection kSection{"commonAreas", "Common Areas", kRows};

}  // namespace

const HighGuardSection& commonAreasSection() {
    return kSection;
}

}  // namespace orv
