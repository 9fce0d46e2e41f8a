/*
 * Converts between sets of hex cells and the outlines around them. From cells to anchors,
 * boundaryLoops() chains the corners along the set's edge, simplifyLoop() drops those on a
 * straight line, and anchorsForCorners() writes the rest as a hex and a corner number;
 * outlineRegions() does this for the connected parts of a set. From anchors to cells,
 * computedCellsInsideRegion() tests cell centres against the region's border polygon. A corner is
 * identified by the three cells that meet there, so those cells must yield equal HexCorner values
 * for the chains to join up.
 */
#include "core/sectors/CellOutlines.h"

#include "core/util/CheckedMath.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <unordered_map>

namespace orv::TravellerMapImporter {

namespace {

using Cube = HexLayout::Cube;

// The product of a box's sides can pass 64 bits: 10 billion by 10 billion cells is 1e20, above the
// 64-bit maximum of about 9.2e18.
__extension__ using Wide = __int128;

Cube neighbour(const Cube& cell, int direction) {
    // Any direction is brought into 0 to 5, so callers may pass k - 1 or k + 1 unchecked: -1
    // becomes 5 and 6 becomes 0.
    const Cube& d = kHexCubeDirections[static_cast<std::size_t>(((direction % 6) + 6) % 6)];
    return {wrappingAdd(cell.x, d.x), wrappingAdd(cell.z, d.z)};
}

// Walking the cells in sorted order makes loops and parts come out in the same order however the
// set iterates.
std::vector<Cube> sortedCells(const CellSet& cells) {
    std::vector<Cube> sorted(cells.begin(), cells.end());
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

// The longest chain, the first found among equals.
const CornerChain* longest(const std::vector<CornerChain>& loops) {
    const CornerChain* best = nullptr;
    for (const CornerChain& loop : loops) {
        if (!best || loop.size() > best->size())
            best = &loop;
    }
    return best;
}

// Both adjacent corners of a boundary corner.
struct Adjacent {
    std::array<HexCorner, 2> corners{};
    int count = 0;
    void add(const HexCorner& corner) {
        // Two are enough: where the border passes a corner, one or two of its three cells are in
        // the set, and either way exactly two of the three edges there separate inside from
        // outside.
        if (count < 2)
            corners[static_cast<std::size_t>(count)] = corner;
        ++count;
    }
};

}  // namespace

Cube cellOf(const GalacticCoordinates& hex) {
    return HexLayout::axial(hex);
}

GalacticCoordinates coordinatesOfCell(const Cube& cell) {
    // Axial z slants with x, and adding half of x makes it a straight row. The half must round
    // down for negative x too: cell (3, 2) gives row 3, and cell (-1, 5) gives row 4, where plain
    // division would give 5.
    return HexLayout::coordinatesFromGlobal(cell.x, wrappingAdd(cell.z, floorDiv(cell.x, 2)));
}

HexCorner cellCorner(const Cube& cell, int k) {
    // Corner k lies between neighbours k - 1 and k, so corners k and k + 1 are the two ends of the
    // edge shared with neighbour k. boundaryLoops() depends on this numbering.
    return HexCorner::of(cell, neighbour(cell, k), neighbour(cell, k - 1));
}

MapPoint cornerCentroid(const HexCorner& corner) {
    return hexCornerUnitPoint(corner.cells);
}

// Finds the interior by flooding the outside: the flood starts on the rim of a box around the set,
// and what it cannot reach is the set or enclosed by it. Six cells in a ring around (0, 0) give a
// box from -3 to 3 both ways; the flood never enters (0, 0), and the result has 7 cells. The work
// grows with the area of the box, not with the number of cells.
CellSet fillEnclosedCells(const CellSet& cells) {
    if (cells.empty())
        return {};
    std::int64_t minX = INT64_MAX, maxX = INT64_MIN, minZ = INT64_MAX, maxZ = INT64_MIN;
    for (const Cube& c : cells) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minZ = std::min(minZ, c.z);
        maxZ = std::max(maxZ, c.z);
    }
    // The margin keeps the rim clear of the set and leaves the flood a way around it.
    minX = saturatingAdd(minX, -2);
    maxX = saturatingAdd(maxX, 2);
    minZ = saturatingAdd(minZ, -2);
    maxZ = saturatingAdd(maxZ, 2);
    const auto inBox = [&](const Cube& c) {
        return c.x >= minX && c.x <= maxX && c.z >= minZ && c.z <= maxZ;
    };

    CellSet outside;
    std::vector<Cube> work;
    const auto reach = [&](const Cube& c) {
        // A cell is marked when it is queued, not when it is taken out, so it enters the work list
        // once.
        if (!cells.contains(c) && outside.insert(c).second)
            work.push_back(c);
    };
    // The end is tested after the body because maxX may be the largest 64-bit value, where one
    // more ++x would overflow. The other box loops do the same.
    for (std::int64_t x = minX;; ++x) {
        reach({x, minZ});
        reach({x, maxZ});
        if (x == maxX)
            break;
    }
    for (std::int64_t z = minZ;; ++z) {
        reach({minX, z});
        reach({maxX, z});
        if (z == maxZ)
            break;
    }
    while (!work.empty()) {
        const Cube cell = work.back();
        work.pop_back();
        for (int k = 0; k < 6; ++k) {
            const Cube next = neighbour(cell, k);
            if (inBox(next))
                reach(next);
        }
    }

    // Everything in the box that the outside did not reach: the set and what it cuts off.
    CellSet filled = cells;
    for (std::int64_t x = minX;; ++x) {
        for (std::int64_t z = minZ;; ++z) {
            if (!outside.contains({x, z}))
                filled.insert({x, z});
            if (z == maxZ)
                break;
        }
        if (x == maxX)
            break;
    }
    return filled;
}

// Collects the edges between a cell in the set and one outside it, links their end corners, then
// walks the links into closed chains. A single cell gives one chain of 6 corners, two adjacent
// cells one of 10. A hole gives a chain of its own, so callers that want one outline must choose.
std::vector<CornerChain> boundaryLoops(const CellSet& cells) {
    std::unordered_map<HexCorner, Adjacent> adjacency;
    std::vector<HexCorner> order;  // corners in the order first found
    const auto link = [&](const HexCorner& a, const HexCorner& b) {
        auto [it, inserted] = adjacency.try_emplace(a);
        if (inserted)
            order.push_back(a);
        it->second.add(b);
    };
    for (const Cube& cell : sortedCells(cells)) {
        for (int k = 0; k < 6; ++k) {
            // An edge between two cells of the set is interior. A border edge is met once, from
            // its inner side, so no link is doubled.
            if (cells.contains(neighbour(cell, k)))
                continue;
            const HexCorner from = cellCorner(cell, k);
            const HexCorner to = cellCorner(cell, k + 1);
            // Linked both ways, since the walk may pass the edge in either direction.
            link(from, to);
            link(to, from);
        }
    }

    std::vector<CornerChain> loops;
    std::unordered_set<HexCorner> visited;
    visited.reserve(order.size());
    for (const HexCorner& start : order) {
        if (visited.contains(start))
            continue;
        CornerChain chain;
        const HexCorner* previous = nullptr;
        // The walk holds pointers to the map's own keys. They stay valid because nothing is added
        // to the map from here on.
        const HexCorner* current = &adjacency.find(start)->first;
        while (true) {
            visited.insert(*current);
            chain.push_back(*current);
            const Adjacent& next = adjacency.find(*current)->second;
            const HexCorner* step = nullptr;
            for (int i = 0; i < std::min(next.count, 2); ++i) {
                const HexCorner& candidate = next.corners[static_cast<std::size_t>(i)];
                // At the start both neighbours are open and the first one linked sets the
                // direction; after that, the one not just left is taken.
                if ((!previous || !(candidate == *previous)) && !visited.contains(candidate)) {
                    step = &candidate;
                    break;
                }
            }
            if (!step)
                break;  // back at a visited corner: the chain is closed
            previous = current;
            current = &adjacency.find(*step)->first;
        }
        if (chain.size() >= 3)
            loops.push_back(std::move(chain));
    }
    return loops;
}

CornerChain simplifyLoop(const CornerChain& chain) {
    const std::size_t n = chain.size();
    if (n < 4)
        return chain;
    CornerChain kept;
    for (std::size_t i = 0; i < n; ++i) {
        // Adding n before subtracting keeps the unsigned index from wrapping below zero when i is
        // 0; the last corner is then the one before the first.
        const MapPoint a = cornerCentroid(chain[(i + n - 1) % n]);
        const MapPoint p = cornerCentroid(chain[i]);
        const MapPoint b = cornerCentroid(chain[(i + 1) % n]);
        // Twice the signed area of the triangle a, p, b, near zero when p lies on the line through
        // the others. For (0,0), (1,0), (2,0) it is 0 and p goes; with b at (1.5, 0.866) it is
        // 0.866 and p stays. The neighbours come from the full chain, not from the corners kept so
        // far.
        const double cross = (p.x - a.x) * (b.y - a.y) - (p.y - a.y) * (b.x - a.x);
        if (std::fabs(cross) > 0.000001)
            kept.push_back(chain[i]);
    }
    // Two corners or fewer enclose nothing, so the unsimplified chain is returned instead.
    if (kept.size() <= 2)
        return chain;
    return kept;
}

std::vector<RegionAnchor> anchorsForCorners(const CornerChain& chain) {
    std::vector<RegionAnchor> anchors;
    anchors.reserve(chain.size());
    for (const HexCorner& corner : chain) {
        // Any of the three cells could name this corner; the first is used, and the loop finds
        // which of its corners, 0 to 5, it is. A corner that matches none adds no anchor, so the
        // result can be shorter than the chain.
        const Cube& cell = corner.cells[0];
        for (int k = 0; k < 6; ++k) {
            if (cellCorner(cell, k) == corner) {
                anchors.push_back({coordinatesOfCell(cell), k});
                break;
            }
        }
    }
    return anchors;
}

std::vector<CellSet> connectedComponents(const CellSet& cells) {
    std::vector<CellSet> parts;
    CellSet remaining = cells;
    for (const Cube& seed : sortedCells(cells)) {
        // Being absent from remaining is the visited mark: erase() returns 0 for a cell that an
        // earlier part has already taken. Parts therefore come out in order of their smallest
        // cell.
        if (!remaining.erase(seed))
            continue;
        CellSet part{seed};
        std::vector<Cube> stack{seed};
        while (!stack.empty()) {
            const Cube cell = stack.back();
            stack.pop_back();
            for (int k = 0; k < 6; ++k) {
                const Cube next = neighbour(cell, k);
                if (remaining.erase(next)) {
                    part.insert(next);
                    stack.push_back(next);
                }
            }
        }
        parts.push_back(std::move(part));
    }
    return parts;
}

// Merges all the sets first, so sets that touch share one outline and shapes that stay apart get
// one each. Enclosed holes are not filled here; the longest loop of a part stands for it and its
// other loops are dropped.
std::vector<std::vector<RegionAnchor>> outlineRegions(const CellSet& cells,
                                                      const std::vector<CellSet>& further) {
    CellSet all = cells;
    for (const CellSet& set : further)
        all.insert(set.begin(), set.end());
    std::vector<std::vector<RegionAnchor>> outlines;
    for (const CellSet& part : connectedComponents(all)) {
        const std::vector<CornerChain> loops = boundaryLoops(part);
        const CornerChain* loop = longest(loops);
        if (!loop)
            continue;
        std::vector<RegionAnchor> anchors = anchorsForCorners(simplifyLoop(*loop));
        if (anchors.size() > 2)
            outlines.push_back(std::move(anchors));
    }
    return outlines;
}

CellSet cellsInsideRegion(const Region& region) {
    // An uncomputable region becomes an empty set here. A caller that must tell the two apart
    // needs computedCellsInsideRegion().
    return computedCellsInsideRegion(region).value_or(CellSet{});
}

// Returns the cells whose centres lie inside the border polygon. An empty set is a real answer, as
// for fewer than 3 anchors; nullopt means there is none, because the box was too large or the work
// was cancelled.
std::optional<CellSet> computedCellsInsideRegion(const Region& region, const CancelToken* cancel) {
    if (region.anchors.size() < 3)
        return CellSet{};
    std::int64_t minX = INT64_MAX, maxX = INT64_MIN, minZ = INT64_MAX, maxZ = INT64_MIN;
    for (const RegionAnchor& anchor : region.anchors) {
        const Cube c = cellOf(anchor.hex);
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minZ = std::min(minZ, c.z);
        maxZ = std::max(maxZ, c.z);
    }
    minX = saturatingAdd(minX, -1);
    maxX = saturatingAdd(maxX, 1);
    minZ = saturatingAdd(minZ, -1);
    maxZ = saturatingAdd(maxZ, 1);
    // A region from a damaged file may name hexes billions of sectors apart; testing every cell
    // between them would never end.
    const Wide width = Wide{maxX} - Wide{minX} + 1;
    const Wide height = Wide{maxZ} - Wide{minZ} + 1;
    // Tested before anything is built from the box. The margin counts too: anchors on a single hex
    // make a box of 3 × 3 = 9 cells.
    if (width * height > Wide{kMaxRegionBoxCells})
        return std::nullopt;
    // Scale 1.0 must match the centres computed below, which lie 1.5 apart in x from column to
    // column.
    const std::vector<MapPoint> polygon = Region::borderPoints(region, 1.0);
    if (polygon.size() < 3)
        return CellSet{};

    // Cell centres share a horizontal line when x + 2z is the same (y = sqrt 3 × (x + 2z) / 2).
    // Each polygon edge is crossed by the few lines between its ends: collect, per line, the x of
    // every crossing, so each centre is tested against its own line's crossings only. The test is
    // the ray test written out: an edge counts when the centre's y lies between its ends' y (one
    // side strict) and the centre lies left of the crossing.
    const double root3 = HexLayout::sqrt3();
    const auto lineY = [&](std::int64_t m) { return root3 * (static_cast<double>(m) * 0.5); };
    std::unordered_map<std::int64_t, std::vector<double>> crossings;
    const std::size_t n = polygon.size();
    // j trails i by one and starts at the last point, so the edge that closes the polygon is
    // included.
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const MapPoint& pi = polygon[i];
        const MapPoint& pj = polygon[j];
        const double low = std::min(pi.y, pj.y);
        const double high = std::max(pi.y, pj.y);
        if (!(high > low) || !(std::fabs(low) < 1e18) || !(std::fabs(high) < 1e18))
            continue;  // a level edge is never crossed; the others would not fit the line numbers
        // One extra line on either side guards against rounding; the comparison below decides. An
        // edge from y = 0 up to y = 3 tries lines -1 to 5 and records a crossing on 0 to 3.
        const auto first = static_cast<std::int64_t>(std::floor(low * 2.0 / root3)) - 1;
        const auto last = static_cast<std::int64_t>(std::ceil(high * 2.0 / root3)) + 1;
        for (std::int64_t m = first; m <= last; ++m) {
            const double y = lineY(m);
            // Strict on one side, so a line through a point where the border goes on upwards
            // counts one crossing, not two. Ends that differ here also have different y, so the
            // division is never by zero.
            if ((pi.y > y) != (pj.y > y))
                crossings[m].push_back(pi.x + (y - pi.y) / (pj.y - pi.y) * (pj.x - pi.x));
        }
    }
    for (auto& [m, xs] : crossings)
        std::sort(xs.begin(), xs.end());

    CellSet inside;
    for (std::int64_t x = minX;; ++x) {
        // Asked once per column, so a cancel takes effect after at most one column's cells; the
        // cells found so far are discarded.
        if (cancel && cancel->cancelled())
            return std::nullopt;
        const double cx = 1.5 * static_cast<double>(x);
        for (std::int64_t z = minZ;; ++z) {
            const auto line = crossings.find(wrappingAdd(x, wrappingMul(2, z)));
            if (line != crossings.end()) {
                const auto& xs = line->second;
                // Crossings strictly right of the centre.
                const auto right = xs.end() - std::upper_bound(xs.begin(), xs.end(), cx);
                // An odd count means inside. With crossings at 0.5 and 6, column 2 (centre 3) has
                // one to its right and is inside; column 0 (centre 0) has two and column 5 (centre
                // 7.5) has none, so both are outside.
                if (right % 2 == 1)
                    inside.insert({x, z});
            }
            if (z == maxZ)
                break;
        }
        if (x == maxX)
            break;
    }
    return inside;
}

}  // namespace orv::TravellerMapImporter
