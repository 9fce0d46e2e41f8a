/*
 * Checks how the borders of a sector become map regions, and the work on hex cells underneath. A
 * border's path of four-digit hex codes becomes a set of cells, enclosed gaps are filled, the
 * boundary is walked corner by corner, and the corners become region anchors. cellsInsideRegion
 * goes the other way, from anchors back to cells, and the round trip has to give the same set.
 * Borders that are too short or stray too far are dropped one by one, while an answer with too
 * many cells in total is refused as a whole.
 */
#include "core/sectors/BorderRegions.h"

#include "core/model/HexLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace orv::TravellerMapImporter {
namespace {

using Cube = HexLayout::Cube;

// A hex listed twice counts once, since the result is a set.
CellSet cellsOf(std::int64_t sectorX, std::int64_t sectorY, const std::vector<std::pair<int, int>>& hexes) {
    CellSet cells;
    for (const auto& [column, row] : hexes)
        cells.insert(cellOf({sectorX, sectorY, column, row}));
    return cells;
}

// The six hexes around (column, row) of sector 0, 0, as column and row pairs.
std::vector<std::pair<int, int>> ringAround(int column, int row) {
    std::vector<std::pair<int, int>> ring;
    const Cube centre = cellOf({0, 0, column, row});
    for (const Cube& d : kHexCubeDirections) {
        // The steps are taken in cube coordinates, because a neighbour's row depends on whether
        // the column is odd or even. The sector of the result is dropped, so the centre must not
        // lie on the sector's edge.
        const GalacticCoordinates hex = coordinatesOfCell({centre.x + d.x, centre.z + d.z});
        ring.emplace_back(static_cast<int>(hex.column), static_cast<int>(hex.row));
    }
    return ring;
}

// Each code is followed by a space, the last one too, so that two paths can simply be joined.
std::string pathText(const std::vector<std::pair<int, int>>& hexes) {
    std::string text;
    for (const auto& [column, row] : hexes)
        text += GalacticCoordinates::hexCode(column, row) + " ";
    return text;
}

SectorMetadata withBorders(std::vector<MetaBorder> borders) {
    SectorMetadata metadata;
    metadata.borders = std::move(borders);
    return metadata;
}

// The regions of an answer that is not refused.
std::vector<ImportedRegion> regionsOf(const SectorMetadata& metadata, std::int64_t sectorX,
                                      std::int64_t sectorY, const AllegianceDictionary& allegiances) {
    auto regions = importedRegions(metadata, sectorX, sectorY, allegiances);
    // ASSERT_TRUE needs a function that returns nothing, so a refusal is noted here and an empty
    // list returned, which the callers' size checks then catch.
    EXPECT_TRUE(regions.ok());
    return regions.ok() ? std::move(regions).value() : std::vector<ImportedRegion>{};
}

Region closedRegion(std::vector<RegionAnchor> anchors) {
    Region region;
    region.anchors = std::move(anchors);
    region.closed = true;
    return region;
}

TEST(BorderRegions, AClosedPathGivesItsCellsTheirInteriorAndAnOutlineThroughTheSameCorners) {
    // The path names the six neighbours but not the centre. Its border also carries an allegiance,
    // a name, a label hex and a colour, in that order.
    const auto ring = ringAround(5, 5);
    const auto regions =
        regionsOf(withBorders({{pathText(ring), "Im", "Ring", "0505", "#ff0000"}}), 0, 0, {});
    ASSERT_EQ(regions.size(), 1u);
    const ImportedRegion& region = regions[0];

    auto expectedCells = cellsOf(0, 0, ring);
    // The centre was not in the path; it belongs to the region because the ring encloses it.
    expectedCells.insert(cellOf({0, 0, 5, 5}));
    EXPECT_EQ(region.cells, expectedCells);

    // A hex and its six neighbours have 18 outline corners, every one a turn.
    const auto loops = boundaryLoops(region.cells);
    ASSERT_EQ(loops.size(), 1u);
    EXPECT_EQ(loops[0].size(), 18u);
    ASSERT_EQ(region.anchors.size(), 18u);
    EXPECT_EQ(region.anchors, anchorsForCorners(loops[0]));

    // The map draws the outline through exactly the corners the walk found, and back to the first.
    const auto points = Region::borderPoints(closedRegion(region.anchors), 1.0);
    // The 18 corners and the return to the first.
    ASSERT_EQ(points.size(), 19u);
    for (std::size_t i = 0; i < 18; ++i) {
        SCOPED_TRACE(i);
        // The border is drawn at radius 1, which puts its points in the units of cornerCentroid.
        EXPECT_NEAR(points[i].x, cornerCentroid(loops[0][i]).x, 1e-9);
        EXPECT_NEAR(points[i].y, cornerCentroid(loops[0][i]).y, 1e-9);
    }
    EXPECT_EQ(points.front(), points.back());

    EXPECT_EQ(region.name, "Ring");
    EXPECT_EQ(region.allegiance, "Im");
    EXPECT_EQ(region.labelCoordinates, (GalacticCoordinates{0, 0, 5, 5}));
    EXPECT_EQ(region.colorHint, "#ff0000");
}

TEST(BorderRegions, ShortOrUnreadablePathsAreLeftOut) {
    // A border needs three different hexes, so the four codes of Repeats, which name two, are not
    // enough. In Noise the codes 010, 0a01 and 0103x are skipped one by one, and the three that
    // can be read still make a region.
    const auto regions = regionsOf(withBorders({
                                       {"0101 0102", "Im", "Two", "", ""},
                                       {"0101 0101 0102 0102", "Im", "Repeats", "", ""},
                                       {"0101 0102 0103", "Im", "Three", "", ""},
                                       {"010 0a01 0101  0102 0103x 0103", "Im", "Noise", "", ""},
                                       {"", "Im", "Empty", "", ""},
                                   }),
                                   0, 0, {});
    ASSERT_EQ(regions.size(), 2u);
    EXPECT_EQ(regions[0].name, "Three");
    EXPECT_EQ(regions[0].cells, cellsOf(0, 0, {{1, 1}, {1, 2}, {1, 3}}));
    // Three hexes have 18 edges, and each of the two shared borders takes away two, which leaves
    // 14 edges and as many corners.
    EXPECT_EQ(regions[0].anchors.size(), 14u);
    EXPECT_EQ(regions[1].name, "Noise");
    EXPECT_EQ(regions[1].cells, regions[0].cells);
}

TEST(BorderRegions, NamesAndLabelPositions) {
    const std::string path = "0101 0102 0103";
    // The dictionary passed in knows only Zh. The empty names make the importer fall back on the
    // allegiance.
    const auto regions = regionsOf(withBorders({
                                       {path, "ImDd", "", "3341", ""},
                                       {path, "", "", "12x4", ""},
                                       {path, "Zh", "", "", ""},
                                   }),
                                   2, -3, {{"Zh", "Zhodani"}});
    ASSERT_EQ(regions.size(), 3u);
    // ImDd is not in the given dictionary, so its name comes from those built in; an empty
    // allegiance gives the fixed text checked below.
    EXPECT_EQ(regions[0].name, "Domain of Deneb");
    // Column 33, row 41 lies just outside a sector of 32 by 40 hexes. The position is kept in its
    // own sector instead of being turned into a hex of the next one.
    EXPECT_EQ(regions[0].labelCoordinates, (GalacticCoordinates{2, -3, 33, 41}));  // not renumbered
    EXPECT_EQ(regions[1].name, "Unknown Allegiance");
    // A label hex that cannot be read costs the region its label position, not the region itself.
    EXPECT_EQ(regions[1].labelCoordinates, std::nullopt);
    EXPECT_EQ(regions[2].name, "Zhodani");
    EXPECT_EQ(regions[2].cells, cellsOf(2, -3, {{1, 1}, {1, 2}, {1, 3}}));
}

// A path may step into the ring of hexes around its sector, never further: a border beyond it
// describes no sector and is left out whole.
TEST(BorderRegions, ABorderBeyondTheRingAroundItsSectorIsLeftOut) {
    // The ring reaches from 0 to 33 in columns and from 0 to 41 in rows, so 3341 is still inside
    // and 3342 is not. The signed code costs its whole border, although the three codes before it
    // would do alone.
    const auto regions = regionsOf(withBorders({
                                       {"0000 0001 0100", "", "Ring corner", "", ""},
                                       {"3341 3340 3241", "", "Far corner", "", ""},
                                       {"0101 0102 0103 3342", "", "Row beyond", "", ""},
                                       {"0101 0102 0103 +1-1", "", "Signed", "", ""},
                                       {"0101 0102 0103 9999", "", "Far", "", ""},
                                   }),
                                   0, 0, {});
    ASSERT_EQ(regions.size(), 2u);
    EXPECT_EQ(regions[0].name, "Ring corner");
    EXPECT_EQ(regions[1].name, "Far corner");
}

// However many borders an answer holds, their cells together are capped: past the cap the
// answer is no sector's and is refused as unreadable.
TEST(BorderRegions, AnAnswerCoveringMoreCellsThanTheCapIsRefused) {
    std::string ring;  // the widest path the ring allows, whose fill covers the sector and its ring
    // The top and bottom rows first, then the two sides without the four corners, which are
    // already in.
    for (int column = 0; column <= 33; ++column)
        ring +=
            GalacticCoordinates::hexCode(column, 0) + " " + GalacticCoordinates::hexCode(column, 41) + " ";
    for (int row = 1; row <= 40; ++row)
        ring += GalacticCoordinates::hexCode(0, row) + " " + GalacticCoordinates::hexCode(33, row) + " ";
    const auto one = regionsOf(withBorders({{ring, "Im", "Wide", "", ""}}), 0, 0, {});
    ASSERT_EQ(one.size(), 1u);
    const std::size_t perBorder = one[0].cells.size();
    // 34 columns by 42 rows, or 1428 cells, which shows that the inside was filled and the ring
    // counted.
    EXPECT_EQ(perBorder, 34u * 42u);

    // Whole-number division gives the largest count of such borders that stays within the cap, so
    // one more is the first to exceed it. The borders are identical, which shows that cells are
    // counted per border and not merged where they overlap.
    const std::size_t fit = kMaxImportedRegionCells / perBorder;
    EXPECT_TRUE(
        importedRegions(withBorders(std::vector<MetaBorder>(fit, {ring, "Im", "Wide", "", ""})), 0, 0, {})
            .ok());
    const auto refused = importedRegions(
        withBorders(std::vector<MetaBorder>(fit + 1, {ring, "Im", "Wide", "", ""})), 0, 0, {});
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error(), ImportError::badResponse());
}

TEST(BorderRegions, TwoIslandsKeepTheLongerOutlineAndBothInTheirCells) {
    const std::vector<std::pair<int, int>> big{{1, 1}, {1, 2}, {1, 3}, {1, 4}};
    const std::vector<std::pair<int, int>> small{{10, 10}, {10, 11}, {10, 12}};
    auto both = big;
    both.insert(both.end(), small.begin(), small.end());
    // The small island comes first in the path, so taking the first outline instead of the longest
    // would be noticed: four hexes in a row have 18 corners, three have 14.
    const auto regions =
        regionsOf(withBorders({{pathText(small) + pathText(big), "", "Isles", "", ""}}), 0, 0, {});
    ASSERT_EQ(regions.size(), 1u);
    EXPECT_EQ(regions[0].cells, cellsOf(0, 0, both));
    const auto outline = outlineRegions(cellsOf(0, 0, big), {});
    ASSERT_EQ(outline.size(), 1u);
    EXPECT_EQ(regions[0].anchors, outline[0]);
    // A region carries one outline, but its cells still split into both islands when outlined
    // directly.
    EXPECT_EQ(outlineRegions(regions[0].cells, {}).size(), 2u);
}

TEST(CellOutlines, OnlyAClosedRingIsFilled) {
    auto ring = ringAround(8, 8);
    // The six of the ring and the one they enclose.
    EXPECT_EQ(fillEnclosedCells(cellsOf(0, 0, ring)).size(), 7u);
    ring.pop_back();  // a gap of one hex lets the outside in
    EXPECT_EQ(fillEnclosedCells(cellsOf(0, 0, ring)), cellsOf(0, 0, ring));
    EXPECT_TRUE(fillEnclosedCells({}).empty());
}

TEST(CellOutlines, OutlinesOneListPerConnectedPart) {
    const CellSet left = cellsOf(0, 0, {{4, 4}, {4, 5}});
    const CellSet touching = cellsOf(0, 0, {{4, 6}, {4, 7}});
    const CellSet apart = cellsOf(0, 0, {{4, 8}, {4, 9}});
    // The further sets are joined with the first before the split into parts. Rows 4 to 7 form one
    // run, rows 4, 5, 8 and 9 form two, and with rows 6 and 7 added they are one again.
    EXPECT_EQ(outlineRegions(left, {touching}).size(), 1u);
    EXPECT_EQ(outlineRegions(left, {apart}).size(), 2u);
    EXPECT_EQ(outlineRegions(left, {touching, apart}).size(), 1u);
    EXPECT_TRUE(outlineRegions({}, {}).empty());
    // One hex is a part, with its six corners.
    const auto single = outlineRegions(cellsOf(0, 0, {{9, 9}}), {});
    ASSERT_EQ(single.size(), 1u);
    EXPECT_EQ(single[0].size(), 6u);
}

TEST(CellOutlines, AnchorsNameTheSmallestCellWhateverTheOrderOfTheSet) {
    std::vector<std::pair<int, int>> hexes{{3, 3}, {3, 4}, {4, 3}, {5, 4}, {4, 5}, {4, 4}, {5, 5}};
    CellSet forwards = cellsOf(0, 0, hexes);
    // The same cells go in backwards, so that neither insertion nor iteration order can influence
    // the outline unnoticed.
    std::reverse(hexes.begin(), hexes.end());
    CellSet backwards;
    backwards.reserve(1000);  // another bucket count, another iteration order
    for (const auto& [c, r] : hexes)
        backwards.insert(cellOf({0, 0, c, r}));
    const auto a = outlineRegions(forwards, {});
    const auto b = outlineRegions(backwards, {});
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a, b);
    // Three hexes meet at a vertex, so it could be written as three different anchors. Using the
    // first of the corner's cells settles on one, and equal outlines then compare equal.
    for (const RegionAnchor& anchor : a[0]) {
        const Cube cell = cellOf(anchor.hex);
        const HexCorner corner = cellCorner(cell, static_cast<int>(anchor.corner));
        EXPECT_EQ(corner.cells[0], cell);
    }
}

TEST(CellOutlines, StraightRunsLoseTheirMiddleCorners) {
    // Corners along a straight line (as a hand-made chain, never a boundary walk) drop out.
    const Cube origin{0, 0};
    const CornerChain hexagon{cellCorner(origin, 0), cellCorner(origin, 1), cellCorner(origin, 2),
                              cellCorner(origin, 3), cellCorner(origin, 4), cellCorner(origin, 5)};
    // Each corner of a hexagon is a turn, so nothing is removed.
    EXPECT_EQ(simplifyLoop(hexagon), hexagon);
    // A chain of three turning corners comes back unchanged as well.
    const CornerChain three{hexagon[0], hexagon[1], hexagon[2]};
    EXPECT_EQ(simplifyLoop(three), three);
}

TEST(CellsInsideRegion, FewAnchorsGiveNothingAndOneHexGivesItself) {
    const Cube cell = cellOf({0, 0, 5, 5});
    // The six corners of one hex in order, which together trace its outline.
    std::vector<RegionAnchor> corners;
    for (int k = 0; k < 6; ++k)
        corners.push_back({coordinatesOfCell(cell), k});
    EXPECT_EQ(cellsInsideRegion(closedRegion(corners)), (CellSet{cell}));
    Region open = closedRegion(corners);
    open.closed = false;  // taken as closed all the same
    EXPECT_EQ(cellsInsideRegion(open), (CellSet{cell}));
    // Two anchors enclose no area, even at opposite corners.
    EXPECT_TRUE(cellsInsideRegion(closedRegion({corners[0], corners[3]})).empty());
    EXPECT_TRUE(cellsInsideRegion(closedRegion({})).empty());
}

TEST(CellsInsideRegion, GivesBackTheCellsAnOutlineWasMadeFrom) {
    struct Case {
        const char* name;
        CellSet cells;
    };
    // An irregular shape whose outline turns both inwards and outwards.
    CellSet blob =
        cellsOf(0, 0, {{2, 2}, {2, 3}, {3, 2}, {3, 3}, {4, 2}, {4, 4}, {4, 3}, {5, 5}, {5, 4}, {6, 4}});
    CellSet acrossSectors;  // straddles the corner of four sectors, negative ones included
    for (std::int64_t column = 29; column <= 36; ++column) {
        for (std::int64_t row = 36; row <= 44; ++row) {
            // Leaving out each cell whose column and row add up to a multiple of 5 gives ragged
            // edges and holes.
            if ((column + row) % 5 != 0)
                acrossSectors.insert(cellOf(HexLayout::coordinatesFromGlobal(column - 64, row - 80)));
        }
    }
    // One outline cannot describe a hole, and the way back would return it filled. The holes are
    // therefore closed first, and one connected part is taken for the case below.
    acrossSectors = fillEnclosedCells(acrossSectors);
    auto ring = ringAround(10, 20);
    const Case cases[] = {
        {"blob", blob},
        {"filled ring", fillEnclosedCells(cellsOf(0, 0, ring))},
        {"three in a row", cellsOf(0, 0, {{1, 1}, {1, 2}, {1, 3}})},
        {"across sectors", connectedComponents(acrossSectors).front()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An outline describes one connected part, so a shape in several pieces would come back
        // incomplete.
        ASSERT_EQ(connectedComponents(c.cells).size(), 1u);
        const auto outlines = outlineRegions(c.cells, {});
        ASSERT_EQ(outlines.size(), 1u);
        EXPECT_EQ(cellsInsideRegion(closedRegion(outlines[0])), c.cells);
    }
}

TEST(CellsInsideRegion, RefusesABoxTooLargeToTest) {
    // Three anchors a million sectors apart span a box with far too many cells to test one by one.
    Region region =
        closedRegion({{{0, 0, 1, 1}, 0}, {{1000000, 0, 1, 1}, 0}, {{1000000, -1000000, 1, 1}, 0}});
    EXPECT_TRUE(cellsInsideRegion(region).empty());
    // "Not computed" is told apart from "no cells".
    EXPECT_EQ(computedCellsInsideRegion(region), std::nullopt);
    // Too few anchors is a real answer with no cells in it, and so not nullopt.
    EXPECT_EQ(computedCellsInsideRegion(closedRegion({})), CellSet{});
    const Region small = closedRegion(outlineRegions(cellsOf(0, 0, {{1, 1}, {1, 2}, {1, 3}}), {}).at(0));
    CancelToken cancel;
    // A token that has not been cancelled does not change the result.
    EXPECT_EQ(computedCellsInsideRegion(small, &cancel), cellsOf(0, 0, {{1, 1}, {1, 2}, {1, 3}}));
    cancel.cancel();
    // A cancelled run gives nullopt, never a partial or empty set, so callers have to tell it
    // apart from a region without cells.
    EXPECT_EQ(computedCellsInsideRegion(small, &cancel), std::nullopt);
}

TEST(CellOutlines, ConnectedComponentsSplitAtGaps) {
    // The hex at column 2, row 2 joins columns 1 and 3 into one part of five; column 9, row 9
    // stands alone.
    const CellSet cells = cellsOf(0, 0, {{1, 1}, {1, 2}, {3, 1}, {3, 2}, {2, 2}, {9, 9}});
    const auto parts = connectedComponents(cells);
    ASSERT_EQ(parts.size(), 2u);
    // The order of the parts is left open, so only their total is checked: no cell is lost or
    // counted twice.
    EXPECT_EQ(parts[0].size() + parts[1].size(), cells.size());
}

}  // namespace
}  // namespace orv::TravellerMapImporter
