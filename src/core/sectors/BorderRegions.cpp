#include "core/sectors/BorderRegions.h"

#include "core/sectors/HexPosition.h"

#include <string_view>

namespace orv::TravellerMapImporter {

namespace {

CellSet pathCells(std::string_view path, std::int64_t sectorX, std::int64_t sectorY) {
    CellSet cells;
    while (!path.empty()) {
        const std::size_t blank = path.find(' ');
        const std::string_view piece = path.substr(0, blank);
        path = blank == std::string_view::npos ? std::string_view() : path.substr(blank + 1);
        if (const auto position = parseHexPosition(piece))
            cells.insert(cellOf({sectorX, sectorY, position->first, position->second}));
    }
    return cells;
}

}  // namespace

std::vector<ImportedRegion> importedRegions(const SectorMetadata& metadata, std::int64_t sectorX,
                                            std::int64_t sectorY, const AllegianceDictionary& allegiances) {
    std::vector<ImportedRegion> regions;
    for (const MetaBorder& border : metadata.borders) {
        const CellSet cells = pathCells(border.path, sectorX, sectorY);
        if (cells.size() < 3)
            continue;
        CellSet filled = fillEnclosedCells(cells);
        const std::vector<CornerChain> loops = boundaryLoops(filled);
        const CornerChain* loop = nullptr;
        for (const CornerChain& candidate : loops) {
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
