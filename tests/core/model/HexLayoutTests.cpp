/*
 * Checks the layout that turns galactic coordinates into map points and back. Sector, column and
 * row are first merged into global column and row numbers, which start at 0 for column 1, row 1 of
 * sector (0, 0). Centres, distances and visible ranges are tested against these numbers. Many
 * cases sit on sector borders, in negative sectors or at the ends of the integer range, where
 * truncating division or plain arithmetic would go wrong.
 */
#include "core/model/HexLayout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace orv {
namespace {

constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

// Takes column before row, like the coordinates themselves.
GalacticCoordinates hex(std::int64_t sx, std::int64_t sy, std::int64_t column, std::int64_t row) {
    return GalacticCoordinates{sx, sy, column, row};
}

// With a side of 60, columns are 90 apart and rows sqrt(3) * 60 apart, the h used in the tests.
const HexLayout kLayout{60.0};

TEST(HexLayout, CentresFollowGlobalNumberingWithOddColumnsHalfAHexLower) {
    const double h = std::sqrt(3.0) * 60.0;
    struct Case {
        std::string name;
        GalacticCoordinates coordinates;
        MapPoint expected;
    };
    // Odd refers to the global column, so column 2 of sector 0, global column 1, sits half a hex
    // lower. Sector rows grow upwards while map rows grow downwards: row 40 of sector 1 is global
    // row -1.
    const std::vector<Case> cases{
        {"origin hex", hex(0, 0, 1, 1), {0.0, 0.0}},
        {"odd column sits lower", hex(0, 0, 2, 1), {90.0, 0.5 * h}},
        {"next row down", hex(0, 0, 1, 2), {0.0, h}},
        {"global column -1 is odd", hex(-1, 0, 32, 1), {-90.0, 0.5 * h}},
        {"sector above has negative rows", hex(0, 1, 1, 40), {0.0, -h}},
        {"sector below", hex(0, -1, 3, 1), {180.0, 40.0 * h}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const MapPoint p = kLayout.center(c.coordinates);
        EXPECT_NEAR(c.expected.x, p.x, 1e-9);
        EXPECT_NEAR(c.expected.y, p.y, 1e-9);
    }
}

TEST(HexLayout, CornersRunClockwiseFromTheRightWithYDown) {
    const auto corners = kLayout.corners(hex(-1, 0, 32, 1));
    const MapPoint c = kLayout.center(hex(-1, 0, 32, 1));
    EXPECT_NEAR(c.x + 60.0, corners[0].x, 1e-9);
    EXPECT_NEAR(c.y, corners[0].y, 1e-9);
    // y grows downwards, so a larger y is lower on the map and the corner order is clockwise on
    // screen.
    EXPECT_GT(corners[1].y, c.y);  // lower right
    EXPECT_GT(corners[1].x, c.x);
    EXPECT_NEAR(c.x - 60.0, corners[3].x, 1e-9);
    EXPECT_LT(corners[5].y, c.y);  // upper right
    for (const MapPoint& corner : corners) {
        EXPECT_NEAR(60.0, std::hypot(corner.x - c.x, corner.y - c.y), 1e-9);
    }
}

TEST(HexLayout, GlobalNumbersConvertWithFloorDivision) {
    struct Case {
        std::int64_t column, row;
        GalacticCoordinates expected;
    };
    // Column -33 belongs to sector -2, as -33 + 64 + 1 = 32, while truncating division would give
    // -1. For rows the sector sign is flipped. The smallest integer leaves a remainder of -8 when
    // divided by 40, so it lands in row -8 + 40 + 1 = 33.
    const std::vector<Case> cases{
        {0, 0, hex(0, 0, 1, 1)},       {31, 39, hex(0, 0, 32, 40)},
        {-1, -1, hex(-1, 1, 32, 40)},  {32, 40, hex(1, -1, 1, 1)},
        {-32, -40, hex(-1, 1, 1, 1)},  {-33, -41, hex(-2, 2, 32, 40)},
        {-64, 79, hex(-2, -1, 1, 40)}, {kMin, kMin, hex(kMin / 32, -(kMin / 40) + 1, 1, 33)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.column) + ", " + std::to_string(c.row));
        const GalacticCoordinates g = HexLayout::coordinatesFromGlobal(c.column, c.row);
        EXPECT_EQ(c.expected, g);
        EXPECT_EQ(c.column, HexLayout::globalColumn(g));
        EXPECT_EQ(c.row, HexLayout::globalRow(g));
    }
}

TEST(HexLayout, GlobalRoundTripHoldsAcrossSignsAndExtremes) {
    // The values sit on both sides of the 32 column and 40 row borders. At the smallest row, row 1
    // of its sector would lie 32 below the integer range, so converting back must not overflow on
    // the way.
    const std::vector<std::int64_t> values{kMin, kMin + 1, -81, -41, -40, -39, -33, -32,      -31, -1,
                                           0,    1,        31,  32,  39,  40,  41,  kMax - 1, kMax};
    for (std::int64_t column : values) {
        for (std::int64_t row : values) {
            const GalacticCoordinates g = HexLayout::coordinatesFromGlobal(column, row);
            // Columns run from 1 to 32 and rows from 1 to 40 whatever the sign of the global
            // number.
            ASSERT_GE(g.column, 1);
            ASSERT_LE(g.column, 32);
            ASSERT_GE(g.row, 1);
            ASSERT_LE(g.row, 40);
            ASSERT_EQ(column, HexLayout::globalColumn(g));
            ASSERT_EQ(row, HexLayout::globalRow(g));
        }
    }
}

TEST(HexLayout, DistanceCountsHexStepsAcrossSectorBorders) {
    struct Case {
        std::string name;
        GalacticCoordinates a, b;
        std::int64_t expected;
    };
    // Global column -1 is odd and sits half a hex lower. It therefore touches rows 0 and 1 of
    // column 0 but not row -1, which is two steps away. Moving sideways can also shift rows, so
    // ten columns cost ten steps.
    const std::vector<Case> cases{
        {"same hex", hex(-1, -1, 5, 5), hex(-1, -1, 5, 5), 0},
        {"neighbour across columns", hex(0, 0, 1, 1), hex(0, 0, 2, 1), 1},
        {"two rows down", hex(0, 0, 1, 1), hex(0, 0, 1, 3), 2},
        {"sector border across", hex(0, 0, 32, 1), hex(1, 0, 1, 1), 1},
        {"negative sector, odd column, lower neighbour", hex(-1, 0, 32, 1), hex(0, 0, 1, 2), 1},
        {"negative sector, odd column, level neighbour", hex(-1, 0, 32, 1), hex(0, 0, 1, 1), 1},
        {"negative sector, odd column, not upper", hex(-1, 0, 32, 1), hex(0, 1, 1, 40), 2},
        {"sector border up and down", hex(0, 0, 1, 1), hex(0, 1, 1, 40), 1},
        {"three sectors across", hex(0, 0, 1, 1), hex(3, 0, 1, 1), 96},
        {"diagonal in negative sectors", hex(-1, -1, 1, 1), hex(-1, -1, 11, 1), 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.expected, HexLayout::distance(c.a, c.b));
        EXPECT_EQ(c.expected, HexLayout::distance(c.b, c.a));
        const auto cube = HexLayout::cube(c.a);
        // The three cube components always sum to zero, and the distance depends on it.
        EXPECT_EQ(0, cube.x + cube.y + cube.z);
    }
}

TEST(HexLayout, DistanceOfFarApartHexesSaturatesInsteadOfOverflowing) {
    // The columns alone are 2^64 - 1 apart, more than the result type can hold, so the largest
    // value stands for anything beyond it.
    EXPECT_EQ(kMax, HexLayout::distance(HexLayout::coordinatesFromGlobal(kMin, kMin),
                                        HexLayout::coordinatesFromGlobal(kMax, kMax)));
}

TEST(HexLayout, PointsInsideAHexFindThatHex) {
    // Steps of 3 and 4 keep the test short while still reaching odd and even columns and several
    // sectors.
    for (std::int64_t column = -34; column <= 34; column += 3) {
        for (std::int64_t row = -43; row <= 43; row += 4) {
            const GalacticCoordinates h = HexLayout::coordinatesFromGlobal(column, row);
            SCOPED_TRACE(h.description());
            const MapPoint c = kLayout.center(h);
            ASSERT_EQ(h, kLayout.coordinatesAt(c));
            for (const MapPoint& u : HexLayout::unitCorners()) {
                // A corner itself belongs to three hexes, so the points stop at 98 percent of the
                // way, where rounding cannot tip them into a neighbour.
                ASSERT_EQ(h, kLayout.coordinatesAt({c.x + 0.98 * 60.0 * u.x, c.y + 0.98 * 60.0 * u.y}));
            }
        }
    }
}

TEST(HexLayout, PointsJustPastAnEdgeFindTheNeighbour) {
    const double h = std::sqrt(3.0) * 60.0;
    // Row 40 of sector (-1, 1) sits right above row 1 of sector (-1, 0).
    const GalacticCoordinates top = hex(-1, 1, 32, 40);
    const MapPoint c = kLayout.center(top);
    // The lower edge is half of h below the centre, so 0.51 falls in the next hex and 0.49 does
    // not.
    EXPECT_EQ(hex(-1, 0, 32, 1), kLayout.coordinatesAt({c.x, c.y + 0.51 * h}));
    EXPECT_EQ(top, kLayout.coordinatesAt({c.x, c.y + 0.49 * h}));
    // To the right of global column -1 lies column 1 of sector 0.
    EXPECT_EQ(hex(0, 1, 1, 40), kLayout.coordinatesAt({c.x + 60.0, c.y - 0.26 * h}));
    // At 60 to the right the two right-hand neighbours meet level with the centre. A shift up or
    // down decides between them.
    EXPECT_EQ(hex(0, 0, 1, 1), kLayout.coordinatesAt({c.x + 60.0, c.y + 0.26 * h}));
}

TEST(HexLayout, CubeRoundingRebuildsTheComponentWithTheLargestError) {
    struct Case {
        std::string name;
        double x, y, z;
        HexLayout::CubeTriple expected;
    };
    // Rounding each part alone can break the zero sum: 0.6, -0.3, -0.3 gives 1, 0, 0. The part
    // with the largest error, x at 0.4, is then recomputed from the others as 0. On a tie the
    // later of the two parts is rebuilt.
    const std::vector<Case> cases{
        {"exact", 2.0, -5.0, 3.0, {2, -5, 3}},
        {"x has the largest error", 0.6, -0.3, -0.3, {0, 0, 0}},
        {"tie of x and y keeps x", 0.5, 0.5, -1.0, {1, 0, -1}},
        {"tie of y and z rebuilds z", -1.0, 0.5, 0.5, {-1, 1, 0}},
        {"halves round away from zero", -0.5, -0.5, 1.0, {-1, 0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.expected, HexLayout::cubeRound(c.x, c.y, c.z));
    }
}

// A view point maps to (view - offset) / scale. The range lists the lowest and highest column,
// then the lowest and highest row, with the margin added on each side: hex (4, 3) with margin 2
// gives 2 to 6 and 1 to 5.
TEST(HexLayout, VisibleRangeCoversTheViewCornersPlusTheMargin) {
    const double h = std::sqrt(3.0) * 60.0;
    using Range = HexLayout::HexRange;
    // Offset so view point (0, 0) is the centre of global hex (4, 3): a 1x1 view stays in that hex.
    EXPECT_EQ((Range{2, 6, 1, 5}), kLayout.visibleRange(2, 1.0, 1.0, 1.0, {-360.0, -3.0 * h}));
    // Global hex (-3, -5) is in an odd column; at scale 2 the offset is twice its centre.
    EXPECT_EQ((Range{-4, -2, -6, -4}), kLayout.visibleRange(1, 2.0, 2.0, 2.0, {540.0, 2.0 * 4.5 * h}));
    // A wide, short view from map point (-61, -1), just left of the origin hex, to (739, 9).
    EXPECT_EQ((Range{-1, 8, -1, 0}), kLayout.visibleRange(0, 800.0, 10.0, 1.0, {61.0, 1.0}));
}

TEST(HexLayout, VisibleRangeIsEmptyWithoutAPositiveScale) {
    // NaN fails every comparison, so a check for scale <= 0 would let it through; the scale has to
    // be shown to be positive.
    for (double scale : {0.0, -1.0, std::nan("")}) {
        SCOPED_TRACE(scale);
        const auto range = kLayout.visibleRange(2, 800.0, 600.0, scale, {0.0, 0.0});
        // Each upper bound is below its lower bound, so a loop from lowest to highest does not run
        // at all.
        EXPECT_EQ((HexLayout::HexRange{0, -1, 0, -1}), range);
        EXPECT_TRUE(range.isEmpty());
    }
}

}  // namespace
}  // namespace orv
