/*
 * Checks the comment lines that carry regions inside exported sector text. secExportText or
 * secRegionLines writes them, and secImportRegions reads them back, shifting the coordinates from
 * the sector named in the text to the one asked for. The tests compare whole Region values, so a
 * lost id, label or flag shows up as well as a wrong shift.
 */
#include "core/sectors/SecRegionBlock.h"

#include "SectorFixtures.h"
#include "core/sectors/SecWriter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orv {
namespace {

using test::hexWithMainWorld;
using test::sampleRegion;

// Works on its own copy and shifts only sector numbers, so rows and columns stay. The label is
// optional and moves only if present.
Region movedBy(Region region, std::int64_t dX, std::int64_t dY) {
    for (RegionAnchor& anchor : region.anchors) {
        anchor.hex.sectorX += dX;
        anchor.hex.sectorY += dY;
    }
    if (region.labelCoordinates) {
        region.labelCoordinates->sectorX += dX;
        region.labelCoordinates->sectorY += dY;
    }
    return region;
}

TEST(SecRegionBlock, ExportedRegionsReadBackIntoTheSameOrAnotherSector) {
    // The second region takes the other branches: open, without a label, and with a name outside
    // ASCII.
    Region open = sampleRegion("Open border \u00e9", -1, 2);
    open.closed = false;
    open.labelCoordinates.reset();
    const std::vector<Region> regions{sampleRegion("Domain", -1, 2), open};
    const std::string text = secExportText({hexWithMainWorld("Home", {-1, 2, 3, 4})},
                                           SectorInfo{-1, 2, "Trojan Reach", ""}, regions);

    EXPECT_NE(text.find("\n# [REGION_SECTOR] -1 2\n"), std::string::npos);
    EXPECT_EQ(secImportRegions(text, -1, 2), regions);

    // Reading into (1, 2) text written for (-1, 2) shifts by 1 - (-1) = 2 in X and by 0 in Y.
    const std::vector<Region> moved = secImportRegions(text, 1, 2);
    ASSERT_EQ(moved.size(), 2u);
    EXPECT_EQ(moved[0], movedBy(regions[0], 2, 0));
    EXPECT_EQ(moved[1], movedBy(regions[1], 2, 0));
}

TEST(SecRegionBlock, RegionLineIsOneCompactJsonObject) {
    Region region = sampleRegion("Say \"hi\"", 0, 0);
    region.anchors.resize(1);
    region.labelCoordinates.reset();
    const std::vector<std::string> lines = secRegionLines({region});
    ASSERT_EQ(lines.size(), 1u);
    // Without a label its key is left out, not written as null, and the quotes in the name are
    // escaped.
    EXPECT_EQ(lines[0],
              "# [REGION] {\"id\":\"" + region.id.toString() +
                  "\",\"name\":\"Say \\\"hi\\\"\",\"color\":\"teal\",\"anchors\":[{\"hex\":{"
                  "\"sectorX\":0,\"sectorY\":0,\"row\":4,\"column\":3},\"corner\":0}],\"closed\":true}");
}

TEST(SecRegionBlock, RegionsThatCannotBeWrittenLeaveNoBlock) {
    // The byte 0xFF cannot occur in UTF-8, so this name cannot be written as JSON.
    Region broken = sampleRegion("bad \xff name", 0, 0);
    const std::string text = secExportText({hexWithMainWorld("Home", {0, 0, 1, 1})}, std::nullopt, {broken});
    EXPECT_EQ(text.find(kSecRegionBanner), std::string::npos);
    EXPECT_EQ(text.find("# [REGION"), std::string::npos);
    EXPECT_FALSE(text.ends_with("#\n"));

    // One region that cannot be written must not take the others with it.
    const std::string some = secExportText({}, std::nullopt, {broken, sampleRegion("Good", 0, 0)});
    EXPECT_EQ(secImportRegions(some, 0, 0).size(), 1u);
}

TEST(SecRegionBlock, SourceSectorLine) {
    const Region region = sampleRegion("R", 4, -3);
    const std::string regionLine = secRegionLines({region}).front();
    // The shift is target minus source: from (4, -3) to (10, 10) it is 6 and 13. A line that is
    // missing, incomplete, not made of two whole numbers or too large gives no shift, yet the
    // region is still read.
    const struct {
        const char* sectorLine;
        std::int64_t expectedDX;  // moving into sector (10, 10)
        std::int64_t expectedDY;
    } cases[] = {
        {nullptr, 0, 0},
        {"# [REGION_SECTOR] 4", 0, 0},
        {"# [REGION_SECTOR] 4 x", 0, 0},
        {"# [REGION_SECTOR] 4 -3 z", 0, 0},
        {"# [REGION_SECTOR] 4 3.0", 0, 0},
        {"# [REGION_SECTOR] 99999999999999999999 1", 0, 0},
        {"# [REGION_SECTOR] 4 -3", 6, 13},
        {"# [REGION_SECTOR]    4    -3  ", 6, 13},
        {"# [REGION_SECTOR] +4 -3", 6, 13},
        {"# [REGION_SECTOR] -4 3", 14, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sectorLine ? c.sectorLine : "(no sector line)");
        std::string text = "# Somewhere\n";
        if (c.sectorLine)
            text += std::string(c.sectorLine) + "\n";
        text += regionLine + "\n";
        const std::vector<Region> read = secImportRegions(text, 10, 10);
        ASSERT_EQ(read.size(), 1u);
        const Region expected =
            c.expectedDX == 0 && c.expectedDY == 0 ? region : movedBy(region, c.expectedDX, c.expectedDY);
        EXPECT_EQ(read[0], expected);
    }
}

TEST(SecRegionBlock, UnreadableRegionLinesAreSkipped) {
    const Region region = sampleRegion("Kept", 0, 0);
    const std::string text =
        "# [REGION] {not json\n"
        "# [REGION] {\"id\":\"not-a-uuid\",\"name\":\"x\",\"color\":\"red\",\"anchors\":[],"
        "\"closed\":true}\n"
        "# [REGION] {\"name\":\"no id\",\"color\":\"red\",\"anchors\":[],\"closed\":true}\n"
        "G2 V\r\n" +
        secRegionLines({region}).front() + "\r\n# [REGION]{}\n";
    // Only the intact line counts, although bad lines surround it and it ends in CR LF.
    EXPECT_EQ(secImportRegions(text, 0, 0), std::vector<Region>{region});
    EXPECT_TRUE(secImportRegions("", 0, 0).empty());
}

}  // namespace
}  // namespace orv
