#pragma once
// The outlines an import gives its border regions once they are joined with the universe's
// regions of the same name. Pure, so the import computes it off the main thread from a copy of
// those regions and applies it on the main thread while they are still the same.

#include "core/regions/Region.h"
#include "core/sectors/BorderRegions.h"
#include "core/util/CancelToken.h"

#include <cstddef>
#include <string>
#include <vector>

namespace orv::TravellerMapImporter {

using Outline = std::vector<RegionAnchor>;

// What the merge makes of one name: every imported region of that name joined with the cells
// inside the universe's regions of that name, outlined once.
struct NameOutlines {
    std::string name;
    std::size_t last = 0;  // the imported region of this name the outlines take label and colour from
    std::vector<Outline> outlines;  // one per connected part; none: the regions of the name stay as they are
    std::vector<Uuid> kept;  // regions of the name too large to compute cells for: they stay, untouched
    friend bool operator==(const NameOutlines&, const NameOutlines&) = default;
};

// One entry per imported name, in the order of each name's first region. A universe region
// whose cells cannot be computed (its box is beyond kMaxRegionBoxCells) is not joined and not
// replaced: the import is outlined beside it. Polls `cancel` and stops early once it is set.
std::vector<NameOutlines> planRegionOutlines(const std::vector<ImportedRegion>& imported,
                                             const std::vector<Region>& regions,
                                             const CancelToken& cancel = {});

// The regions the plan reads: those whose name is the name of an imported region, in list order.
std::vector<Region> regionsNamedLike(const std::vector<ImportedRegion>& imported,
                                     const std::vector<Region>& regions);

// True when both lists give the plan the same input: the same ids, names, outlines and closed
// flags in the same order (colours play no part).
bool sameOutlineInput(const std::vector<Region>& a, const std::vector<Region>& b);

}  // namespace orv::TravellerMapImporter
