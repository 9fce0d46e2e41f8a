// The service's answers from anywhere: a metadata answer, an allegiance list and a second border
// answer (which the universe already holds as regions), separated by 0x1E; the first byte chooses
// whether a region too large to compute stands under the first imported name and whether the
// merge gets the plan made off the main thread. Whatever the bytes, every imported cell lies in
// the sector or the ring around it, and no region leaves the universe unless the regions of its
// name were outlined anew around all of its cells.
#include "core/sectors/AllegianceNames.h"
#include "core/sectors/BorderRegions.h"
#include "core/sectors/SectorMetadata.h"
#include "core/sectors/TravellerMapMerge.h"
#include "core/universe/VelmariUniverse.h"
#include "core/util/CheckedMath.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace {

using namespace orv;
using namespace orv::TravellerMapImporter;

void check(bool condition) {
    if (!condition)
        std::abort();
}

std::vector<std::string_view> parts(std::string_view text) {
    std::vector<std::string_view> out;
    while (out.size() < 2) {
        const std::size_t cut = text.find('\x1e');
        if (cut == std::string_view::npos)
            break;
        out.push_back(text.substr(0, cut));
        text.remove_prefix(cut + 1);
    }
    out.push_back(text);
    out.resize(3, std::string_view(""));  // a text, never a null view
    return out;
}

// Every cell in sector (sx, sy) or in the ring of hexes around it.
bool withinSectorRing(const CellSet& cells, std::int64_t sx, std::int64_t sy) {
    for (const HexLayout::Cube& cell : cells) {
        const std::int64_t column = cell.x;  // global column and row of the universe's numbering
        const std::int64_t row = cell.z + floorDiv(cell.x, 2);
        if (column < 32 * sx - 1 || column > 32 * sx + 32 || row < -40 * sy - 1 || row > -40 * sy + 40)
            return false;
    }
    return true;
}

std::vector<ImportedRegion> regionsOf(std::string_view json, std::int64_t sx, std::int64_t sy,
                                      const AllegianceDictionary& names) {
    const auto metadata = readSectorMetadata(json);
    if (!metadata)
        return {};
    auto regions = importedRegions(*metadata, sx, sy, names);
    if (!regions)
        return {};
    std::size_t cells = 0;
    for (const ImportedRegion& region : *regions) {
        check(region.cells.size() >= 3 && region.anchors.size() > 2);
        check(withinSectorRing(region.cells, sx, sy));
        cells += region.cells.size();
    }
    check(cells <= kMaxImportedRegionCells);
    return std::move(regions).value();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::uint8_t flags = data[0];
    const std::vector<std::string_view> answers =
        parts(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));

    const AllegianceDictionary names = readAllegianceDictionary(answers[1]);
    for (const auto& [code, name] : names)
        check(!code.empty() && !name.empty());

    MergeOptions borders;
    borders.importWorlds = borders.importRoutes = borders.importLabels = false;
    borders.importBorders = true;

    auto universe = VelmariUniverse::make();
    ImportPayload before;
    before.regions = regionsOf(answers[2], 0, 0, names);
    (void)mergeImport(*universe, before, borders);

    ImportPayload payload;
    payload.sectorX = (flags & 2) ? 1 : 0;
    payload.allegiances = names;
    payload.regions = regionsOf(answers[0], payload.sectorX, 0, names);
    if ((flags & 1) && !payload.regions.empty()) {
        Region huge;
        huge.name = payload.regions.front().name;
        huge.closed = true;
        huge.anchors = {{{0, 0, 1, 1}, 0}, {{1000000, 0, 1, 1}, 0}, {{1000000, -1000000, 1, 1}, 0}};
        universe->insert(huge);
    }
    const std::vector<Region> old(universe->regions().begin(), universe->regions().end());
    const RegionPlan plan = planRegions(payload.regions, universe->regions());
    (void)mergeImport(*universe, payload, borders, (flags & 4) ? &plan : nullptr);

    for (const Region& region : old) {
        const Region* still = universe->find<Region>(region.id);
        if (still) {
            check(*still == region);
            continue;
        }
        // Removed: only when the regions of its name were outlined anew around all its cells.
        const auto planned = std::find_if(plan.names.begin(), plan.names.end(),
                                          [&](const NameOutlines& n) { return n.name == region.name; });
        check(planned != plan.names.end() && !planned->outlines.empty());
        check(std::find(planned->kept.begin(), planned->kept.end(), region.id) == planned->kept.end());
        const std::optional<CellSet> cells = computedCellsInsideRegion(region);
        check(cells.has_value());
        CellSet covered;
        for (const Region& next : universe->regions())
            if (next.name == region.name) {
                const CellSet inside = cellsInsideRegion(next);
                covered.insert(inside.begin(), inside.end());
            }
        for (const HexLayout::Cube& cell : *cells)
            check(covered.contains(cell));
    }
    return 0;
}
