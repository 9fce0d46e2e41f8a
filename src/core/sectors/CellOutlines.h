#pragma once
// Sets of hex cells and the outlines along their hex sides: filling what a ring encloses,
// walking the boundary corner by corner, naming each corner as a region anchor, splitting a set
// into its connected parts, and finding the cells a region's border encloses.

#include "core/model/HexCorner.h"
#include "core/model/HexLayout.h"
#include "core/model/MapPoint.h"
#include "core/regions/Region.h"
#include "core/util/CancelToken.h"

#include <cstdint>
#include <optional>

#include <unordered_set>
#include <vector>

namespace orv::TravellerMapImporter {

using CellSet = std::unordered_set<HexLayout::Cube>;
using CornerChain = std::vector<HexCorner>;

// The axial cell of a hex and back (the universe's numbering of global columns and rows).
HexLayout::Cube cellOf(const GalacticCoordinates& hex);
GalacticCoordinates coordinatesOfCell(const HexLayout::Cube& cell);

// Corner k (0 to 5) of a cell: the cell with its neighbours in directions k and k - 1.
HexCorner cellCorner(const HexLayout::Cube& cell, int k);
// The corner's point for hex radius 1.
MapPoint cornerCentroid(const HexCorner& corner);

// The set plus every cell it cuts off from the edge of its bounding box grown by 2.
CellSet fillEnclosedCells(const CellSet& cells);
// One closed chain of corners per boundary (each connected part's outline, each hole's), in a
// fixed order for a given set, whatever order the set was built in.
std::vector<CornerChain> boundaryLoops(const CellSet& cells);
// The chain without corners where it runs straight on; unchanged when that would leave 2 or fewer.
CornerChain simplifyLoop(const CornerChain& chain);
// Each corner as the anchor of its smallest cell.
std::vector<RegionAnchor> anchorsForCorners(const CornerChain& chain);
// The parts connected through the six neighbour directions.
std::vector<CellSet> connectedComponents(const CellSet& cells);

// One anchor list (more than 2 anchors) per connected part of the union of the sets.
std::vector<std::vector<RegionAnchor>> outlineRegions(const CellSet& cells,
                                                      const std::vector<CellSet>& further);
// The cells whose centres lie inside the region's border, taken as closed; empty for fewer than
// 3 anchors, and for a region whose box holds more cells than can be tested (kMaxRegionBoxCells).
CellSet cellsInsideRegion(const Region& region);
// The same, but none for a region too large to test, or once `cancel` is cancelled (polled
// as the box is walked), so a caller can tell "no cells" from "not computed".
inline constexpr std::int64_t kMaxRegionBoxCells = std::int64_t{1} << 26;
std::optional<CellSet> computedCellsInsideRegion(const Region& region, const CancelToken* cancel = nullptr);

}  // namespace orv::TravellerMapImporter
