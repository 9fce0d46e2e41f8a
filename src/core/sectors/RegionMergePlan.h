#pragma once
// The outlines an import gives each of its border regions once it is joined with the universe's
// regions of the same name. Pure, so the import computes it off the main thread from a copy of
// those regions and applies it on the main thread while they are still the same.

#include "core/regions/Region.h"
#include "core/sectors/BorderRegions.h"

#include <vector>

namespace orv::TravellerMapImporter {

using Outline = std::vector<RegionAnchor>;

// For each imported region in order: one outline per connected part of its cells joined with
// the cells inside the regions of its name at that point of the merge (the universe's regions
// for the first of a name, the outlines of the one before it after that). No outline: the merge
// leaves that region out and the regions of its name stay.
std::vector<std::vector<Outline>> planRegionOutlines(const std::vector<ImportedRegion>& imported,
                                                     const std::vector<Region>& regions);

// The regions the plan reads: those whose name is the name of an imported region, in list order.
std::vector<Region> regionsNamedLike(const std::vector<ImportedRegion>& imported,
                                     const std::vector<Region>& regions);

// True when both lists give the plan the same input: the same names, outlines and closed flags
// in the same order (ids and colours play no part).
bool sameOutlineInput(const std::vector<Region>& a, const std::vector<Region>& b);

}  // namespace orv::TravellerMapImporter
