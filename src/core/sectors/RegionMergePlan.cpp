/*
 * Pools cells under each imported name, taking the imported regions first and then the existing
 * regions whose name matches, and outlines each pool once at the end. Existing regions with other
 * names are passed over, which is why regionsNamedLike can shorten the list beforehand without
 * changing the plan. sameOutlineInput compares two such lists, so a plan computed from a copy can
 * be checked before it is applied.
 */
#include "core/sectors/RegionMergePlan.h"

#include <algorithm>
#include <iterator>
#include <unordered_map>
#include <unordered_set>

namespace orv::TravellerMapImporter {

std::vector<NameOutlines> planRegionOutlines(const std::vector<ImportedRegion>& imported,
                                             const std::vector<Region>& regions, const CancelToken& cancel) {
    std::vector<NameOutlines> plan;
    std::vector<CellSet> cells;  // the union of each name's cells
    std::unordered_map<std::string, std::size_t> byName;
    for (std::size_t i = 0; i < imported.size(); ++i) {
        if (cancel.cancelled())
            return plan;
        const ImportedRegion& region = imported[i];
        // A new name stores the plan's size before the push as its index, so plan and cells must
        // grow together.
        const auto [it, added] = byName.try_emplace(region.name, plan.size());
        if (added) {
            plan.push_back({region.name, i, {}, {}});
            cells.emplace_back();
        }
        // Names A, B, A leave A at position 0 with last = 2 and B at position 1 with last = 1.
        plan[it->second].last = i;
        cells[it->second].insert(region.cells.begin(), region.cells.end());
    }
    for (const Region& region : regions) {
        const auto it = byName.find(region.name);
        if (it == byName.end())
            continue;
        std::optional<CellSet> inside = computedCellsInsideRegion(region, &cancel);
        // Tested before the result is read, so a computation cut short isn't recorded as a region
        // to keep.
        if (cancel.cancelled())
            return plan;
        if (!inside) {
            plan[it->second].kept.push_back(region.id);
            continue;
        }
        cells[it->second].insert(inside->begin(), inside->end());
    }
    for (std::size_t k = 0; k < plan.size(); ++k) {
        if (cancel.cancelled())
            return plan;
        plan[k].outlines = outlineRegions(cells[k], {});
    }
    return plan;
}

std::vector<Region> regionsNamedLike(const std::vector<ImportedRegion>& imported,
                                     const std::vector<Region>& regions) {
    std::unordered_set<std::string> names;
    for (const ImportedRegion& region : imported)
        names.insert(region.name);
    std::vector<Region> named;
    std::copy_if(regions.begin(), regions.end(), std::back_inserter(named),
                 [&](const Region& region) { return names.contains(region.name); });
    return named;
}

bool sameOutlineInput(const std::vector<Region>& a, const std::vector<Region>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Region& x, const Region& y) {
        return x.id == y.id && x.name == y.name && x.closed == y.closed && x.anchors == y.anchors;
    });
}

}  // namespace orv::TravellerMapImporter
