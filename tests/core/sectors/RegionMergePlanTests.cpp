/*
 * Exercises the planning of region outlines during an import: planRegionOutlines takes imported
 * cell sets and a universe's regions and gives one plan per imported name. The helpers build both
 * inputs from straight strips of cells, and existing() outlines its strip with outlineRegions, so
 * results can be compared either as outlines or, through cellsInsideRegion, as cells. The last
 * test covers regionsNamedLike, which picks the regions a plan reads, and sameOutlineInput, which
 * tells whether two such picks would count as the same input.
 */
#include "core/sectors/RegionMergePlan.h"

#include "SectorFixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orv::TravellerMapImporter {
namespace {

// Both row ends are inclusive: column(0, 5, 1, 3) holds rows 1, 2 and 3. A firstRow above lastRow
// gives an empty set.
CellSet column(std::int64_t sectorX, int hexColumn, int firstRow, int lastRow) {
    CellSet cells;
    for (int row = firstRow; row <= lastRow; ++row)
        cells.insert(cellOf({sectorX, 0, hexColumn, row}));
    return cells;
}

ImportedRegion imported(std::string name, CellSet cells) {
    ImportedRegion region;
    region.name = std::move(name);
    region.cells = std::move(cells);
    return region;
}

// Only the first outline is kept, so the cells must form one connected patch, and an empty set
// makes at(0) throw. The id is random on each call, which keeps two regions of one name distinct.
Region existing(std::string name, const CellSet& cells, FactionColor color = FactionColor::red) {
    Region region;
    region.id = Uuid::random();
    region.name = std::move(name);
    region.color = color;
    region.anchors = outlineRegions(cells, {}).at(0);
    region.closed = true;
    return region;
}

TEST(RegionMergePlan, JoinsTheRegionsOfTheSameNameItTouches) {
    // The last column of sector 0 and the first of sector 1 touch.
    const CellSet west = column(0, 32, 1, 5);
    const CellSet east = column(1, 1, 1, 5);
    const CellSet far = column(0, 10, 20, 22);
    const std::vector<Region> regions{existing("Imperium", west), existing("Zhodani", east),
                                      existing("Imperium", far)};

    // "Zhodani" covers the very cells being imported, yet the plan has a single entry: sharing
    // cells does not draw in a region of another name.
    const auto plan = planRegionOutlines({imported("Imperium", east)}, regions);
    ASSERT_EQ(plan.size(), 1u);
    EXPECT_EQ(plan[0].name, "Imperium");
    EXPECT_TRUE(plan[0].kept.empty());
    ASSERT_EQ(plan[0].outlines.size(), 2u);  // west and east joined; the far one stays its own part
    CellSet joined = west;
    joined.insert(east.begin(), east.end());
    std::vector<CellSet> inside;
    for (const Outline& outline : plan[0].outlines) {
        Region r;
        r.anchors = outline;
        inside.push_back(cellsInsideRegion(r));
    }
    // Either order of the two outlines is accepted; only the cells they enclose matter here.
    EXPECT_TRUE((inside[0] == joined && inside[1] == far) || (inside[1] == joined && inside[0] == far));
}

TEST(RegionMergePlan, AReimportGivesTheSameOutlineAgain) {
    const CellSet cells = column(0, 5, 5, 9);
    const std::vector<Region> regions{existing("Imperium", cells)};
    const auto plan = planRegionOutlines({imported("Imperium", cells)}, regions);
    ASSERT_EQ(plan.size(), 1u);
    ASSERT_EQ(plan[0].outlines.size(), 1u);
    // Compares the anchors themselves, not just the cells inside, so a repeated import must give
    // the same points in the same order.
    EXPECT_EQ(plan[0].outlines[0], regions[0].anchors);
}

// Borders of one name are joined once, with the universe's regions of that name, whatever their
// number: the outlines take the last one's label and colour.
TEST(RegionMergePlan, BordersOfOneNameAreOutlinedTogetherOnce) {
    const CellSet first = column(0, 5, 1, 3);
    const CellSet second = column(0, 5, 4, 6);  // touches the first, not the universe's region
    const CellSet old = column(0, 20, 1, 3);
    const auto plan = planRegionOutlines(
        {imported("Solomani", first), imported("Other", old), imported("Solomani", second)},
        {existing("Solomani", old), existing("Other", second)});
    // Entries follow the first appearance of each name, while last is the index of its final
    // border: "Solomani" stands at 0 and 2, so it comes first with last equal to 2.
    ASSERT_EQ(plan.size(), 2u);
    EXPECT_EQ(plan[0].name, "Solomani");
    EXPECT_EQ(plan[0].last, 2u);
    CellSet both = first;
    both.insert(second.begin(), second.end());
    EXPECT_EQ(plan[0].outlines, outlineRegions(both, {old}));
    EXPECT_EQ(plan[1].name, "Other");
    EXPECT_EQ(plan[1].last, 1u);
    // The imported strip in column 20 and the existing one in column 5 do not touch, so they stay
    // two outlines.
    EXPECT_EQ(plan[1].outlines.size(), 2u);
}

// A region whose cells cannot be computed is neither joined nor replaced.
TEST(RegionMergePlan, ARegionTooLargeToComputeIsKeptBesideTheImport) {
    const Region huge = test::regionTooLargeToCompute("Imperium");
    const CellSet cells = column(0, 5, 5, 9);
    const auto plan = planRegionOutlines({imported("Imperium", cells)}, {huge});
    ASSERT_EQ(plan.size(), 1u);
    EXPECT_EQ(plan[0].kept, std::vector<Uuid>{huge.id});
    EXPECT_EQ(plan[0].outlines, outlineRegions(cells, {}));
}

TEST(RegionMergePlan, StopsOnceCancelled) {
    CancelToken cancel;
    cancel.cancel();
    EXPECT_TRUE(planRegionOutlines({imported("Imperium", column(0, 5, 5, 9))}, {}, cancel).empty());
}

TEST(RegionMergePlan, ReadsOnlyRegionsOfImportedNamesAndComparesTheirOutlines) {
    const CellSet cells = column(0, 5, 5, 9);
    const std::vector<Region> regions{existing("Imperium", cells), existing("Other", cells),
                                      existing("Imperium", column(0, 9, 1, 2))};
    const auto named = regionsNamedLike({imported("Imperium", cells)}, regions);
    // The "Other" region has the same cells but is left out, and the two matches keep their order
    // from the input.
    ASSERT_EQ(named.size(), 2u);
    EXPECT_EQ(named[0], regions[0]);
    EXPECT_EQ(named[1], regions[2]);

    auto recoloured = named;
    // Colour does not shape an outline, so a change of colour leaves the input the same.
    recoloured[0].color = FactionColor::blue;
    EXPECT_TRUE(sameOutlineInput(named, recoloured));
    // The plan names regions it keeps by id: another id is another input.
    auto renumbered = named;
    renumbered[0].id = Uuid::random();
    EXPECT_FALSE(sameOutlineInput(named, renumbered));
    auto moved = named;
    moved[1].anchors.pop_back();
    EXPECT_FALSE(sameOutlineInput(named, moved));
    auto renamed = named;
    // Names are compared exactly: one trailing space makes a different input.
    renamed[1].name = "Imperium ";
    EXPECT_FALSE(sameOutlineInput(named, renamed));
    EXPECT_FALSE(sameOutlineInput(named, {named[0]}));
}

}  // namespace
}  // namespace orv::TravellerMapImporter
