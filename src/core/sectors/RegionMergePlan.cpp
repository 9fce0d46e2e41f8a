#include "core/sectors/RegionMergePlan.h"

#include <algorithm>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace orv::TravellerMapImporter {

namespace {

// The regions of one name as the merge has left them so far: their outlines, and the cells
// inside them once a later region of that name asks.
struct NamedRegions {
    std::vector<Region> regions;
    std::optional<std::vector<CellSet>> cells;

    const std::vector<CellSet>& cellsInside() {
        if (!cells) {
            cells.emplace();
            cells->reserve(regions.size());
            for (const Region& region : regions)
                cells->push_back(cellsInsideRegion(region));
        }
        return *cells;
    }
};

}  // namespace

std::vector<std::vector<Outline>> planRegionOutlines(const std::vector<ImportedRegion>& imported,
                                                     const std::vector<Region>& regions) {
    std::unordered_map<std::string, NamedRegions> byName;
    for (const ImportedRegion& region : imported)
        byName.try_emplace(region.name);
    for (const Region& region : regions) {
        const auto it = byName.find(region.name);
        if (it != byName.end())
            it->second.regions.push_back(region);
    }

    std::vector<std::vector<Outline>> plan;
    plan.reserve(imported.size());
    for (const ImportedRegion& region : imported) {
        NamedRegions& same = byName.at(region.name);
        std::vector<Outline> pieces = outlineRegions(region.cells, same.cellsInside());
        if (!pieces.empty()) {
            // What the next region of this name meets: these outlines, as closed regions.
            same.regions.clear();
            for (const Outline& piece : pieces) {
                Region next;
                next.name = region.name;
                next.anchors = piece;
                next.closed = true;
                same.regions.push_back(std::move(next));
            }
            same.cells.reset();
        }
        plan.push_back(std::move(pieces));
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
        return x.name == y.name && x.closed == y.closed && x.anchors == y.anchors;
    });
}

}  // namespace orv::TravellerMapImporter
