/*
 * Turns the borders of one sector's metadata into regions with anchors, a name and covered cells.
 * For each border, pathCells() reads the path into a cell set, fillEnclosedCells() adds the
 * interior, and the longest boundary loop becomes the anchors. A border that fails a step is
 * skipped and the others go on; passing the cell limit instead ends the whole import with an
 * error.
 */
#include "core/sectors/BorderRegions.h"

#include "core/sectors/HexPosition.h"

#include <optional>
#include <string_view>

namespace orv::TravellerMapImporter {

namespace {

// A path may step into the neighbouring sectors' first hexes, never further.
bool isInSectorRing(std::int64_t column, std::int64_t row) {
    return column >= 0 && column <= GalacticCoordinates::kSectorColumns + 1 && row >= 0 &&
           row <= GalacticCoordinates::kSectorRows + 1;
}

// The path's cells, or none when a hex lies beyond the ring.
std::optional<CellSet> pathCells(std::string_view path, std::int64_t sectorX, std::int64_t sectorY) {
    CellSet cells;
    while (!path.empty()) {
        const std::size_t blank = path.find(' ');
        const std::string_view piece = path.substr(0, blank);
        // Without a further blank, the piece was the last one and the empty rest ends the loop.
        path = blank == std::string_view::npos ? std::string_view() : path.substr(blank + 1);
        // A piece that does not parse is passed over, while a hex that parses but lies beyond the
        // ring rejects the whole path.
        if (const auto position = parseHexPosition(piece)) {
            if (!isInSectorRing(position->first, position->second))
                return std::nullopt;
            // The set absorbs repeats, so a path that ends on its starting hex counts that cell
            // once.
            cells.insert(cellOf({sectorX, sectorY, position->first, position->second}));
        }
    }
    return cells;
}

}  // namespace

ImportResult<std::vector<ImportedRegion>> importedRegions(const SectorMetadata& metadata,
                                                          std::int64_t sectorX, std::int64_t sectorY,
                                                          const AllegianceDictionary& allegiances) {
    std::vector<ImportedRegion> regions;
    std::size_t total = 0;
    for (const MetaBorder& border : metadata.borders) {
        const std::optional<CellSet> cells = pathCells(border.path, sectorX, sectorY);
        if (!cells || cells->size() < 3)
            continue;
        CellSet filled = fillEnclosedCells(*cells);
        // The sum includes borders that are dropped further down, and cells shared by two borders
        // count twice. At 1,428 cells each, 70 borders make 99,960 and pass; one more makes
        // 101,388 and fails.
        total += filled.size();
        if (total > kMaxImportedRegionCells)
            return ImportError::badResponse();
        const std::vector<CornerChain> loops = boundaryLoops(filled);
        const CornerChain* loop = nullptr;
        for (const CornerChain& candidate : loops) {
            // The strict comparison keeps the first of equally long loops.
            if (!loop || candidate.size() > loop->size())
                loop = &candidate;
        }
        if (!loop)
            continue;
        std::vector<RegionAnchor> anchors = anchorsForCorners(simplifyLoop(*loop));
        if (anchors.size() <= 2)
            continue;

        ImportedRegion region;
        region.anchors = std::move(anchors);
        region.name = border.label.empty() ? allegianceName(border.allegiance, allegiances) : border.label;
        region.allegiance = border.allegiance;
        // A label position that does not parse leaves labelCoordinates empty; the region is still
        // imported.
        if (const auto position = parseHexPosition(border.labelPosition))
            region.labelCoordinates =
                GalacticCoordinates{sectorX, sectorY, position->first, position->second};
        region.colorHint = border.color;
        region.cells = std::move(filled);
        regions.push_back(std::move(region));
    }
    return regions;
}

}  // namespace orv::TravellerMapImporter
