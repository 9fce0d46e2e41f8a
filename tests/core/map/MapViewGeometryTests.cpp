/*
 * Checks the arithmetic between map and view: fitting bounds into a view, choosing detail by zoom,
 * culling, finding the hexes under a view and limiting the scale. Most cases feed plain numbers to
 * free functions; the first also builds a universe and an index to show how system positions
 * become bounds, then a fit, then the transform in effect. Degenerate input such as an empty view
 * or a scale of zero has defined results, which are pinned here too.
 */
#include "core/map/scene/MapViewGeometry.h"

#include "MapFixtures.h"
#include "core/map/scene/MapSceneBuilder.h"

#include <gtest/gtest.h>

#include <cmath>

namespace orv {
namespace {

TEST(MapViewGeometry, OneSystemIsFittedInTheMiddleOfAnEightHundredBySixHundredView) {
    for (std::int64_t c : {6, -40}) {  // even columns, on both sides of the origin
        SCOPED_TRACE(c);
        auto u = maptest::universeWith({maptest::system(c, -7)});
        StarMapIndex index(*u);
        EXPECT_EQ(index.hexBounds(), (HexLayout::HexRange{c - 2, c + 2, -9, -5}));
        const MapTransform fit = fittedTransform(index, 800, 600);
        // The divisor is about 535.69 map units, so the scale is 552 / 535.69, the 1.030442
        // checked below.
        EXPECT_NEAR(fit.scale, 552 / (std::sqrt(3.0) * 240 + 120), 1e-12);
        EXPECT_NEAR(fit.scale, 1.030442, 1e-6);
        const MapPoint p = toView(fit, maptest::centerOf(c, -7));
        EXPECT_NEAR(p.x, 400, 1e-9);
        EXPECT_NEAR(p.y, 300, 1e-9);
        // Without a stored transform the fit is used; once one is stored it wins unchanged, even
        // though it would not centre the system.
        EXPECT_EQ(effectiveTransform(*u, index, 800, 600), fit);
        const MapTransform stored{2, {1, 2}};
        u->setMapTransform(stored);
        EXPECT_EQ(effectiveTransform(*u, index, 800, 600), stored);
    }
    // A view with a zero or negative side has nothing to fit into and gets the identity transform,
    // which keeps later divisions by the scale valid.
    const HexLayout::HexRange bounds{-2, 2, -2, 2};
    for (auto [w, h] : {std::pair{0.0, 600.0}, {800.0, 0.0}, {-5.0, 10.0}})
        EXPECT_EQ(fittedTransform(bounds, w, h), (MapTransform{1, {0, 0}}));
    // No visible systems: the bounds of the origin.
    HexBoundsAccumulator none;
    EXPECT_EQ(none.bounds(), bounds);
}

TEST(MapViewGeometry, ZoomThresholdsAreInclusive) {
    // Two pairs of rows bracket limits in on-screen radius: 17.9 and 18 points (0.3 * 60) for
    // names, 25.9 and 26 points for glyphs.
    struct Case {
        double scale;
        bool grid, names, numbers, glyphs;
    } cases[] = {
        {0.19, false, false, false, false},
        {0.2, true, false, false, false},
        {17.9 / 60, true, false, false, false},
        {0.3, true, true, false, false},
        {0.39, true, true, false, false},
        {0.4, true, true, true, false},
        {25.9 / 60, true, true, true, false},
        {26.0 / 60, true, true, true, true},
        {2, true, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale);
        const MapZoom z = MapZoom::at(c.scale);
        EXPECT_DOUBLE_EQ(z.hexRadius, 60 * c.scale);
        EXPECT_EQ(z.gridDetail, c.grid);
        EXPECT_EQ(z.names, c.names);
        EXPECT_EQ(z.hexNumbers, c.numbers);
        EXPECT_EQ(z.worldGlyphs, c.glyphs);
    }
}

TEST(MapViewGeometry, CullingWidensTheViewByTheLargerOfOneAndAHalfHexesAndTwoHundredPoints) {
    // Scale 1: r = 60, margin 200; scale 4: r = 240, margin 360.
    EXPECT_EQ(cullingRect(MapTransform{1, {100, 50}}, 800, 600), (MapRect{-300, -250, 900, 750, false}));
    // The widened view runs from -360 to 1160 across and -360 to 960 down; divided by 4 that is
    // -90 to 290 and -90 to 240 in map units.
    EXPECT_EQ(cullingRect(MapTransform{4, {0, 0}}, 800, 600), (MapRect{-90, -90, 290, 240, false}));
    // A scale of zero or less cannot be inverted, so the rectangle becomes infinite and nothing is
    // culled.
    EXPECT_TRUE(cullingRect(MapTransform{0, {0, 0}}, 800, 600).infinite);
    EXPECT_TRUE(cullingRect(MapTransform{-1, {0, 0}}, 800, 600).contains({1e12, -1e12}));
}

TEST(MapViewGeometry, FrameRangeIsTheViewWithinTheBoundsAndEmptyWithoutEither) {
    const HexLayout::HexRange bounds{-2, 2, -2, 2};
    // The view around the origin at scale 1 covers columns -6..6: clipped to the bounds.
    EXPECT_EQ(frameHexRange(MapTransform{1, {400, 300}}, 800, 600, bounds), bounds);
    // Scrolled far away: no hex of the bounds is under the view.
    EXPECT_TRUE(frameHexRange(MapTransform{1, {100000, 300}}, 800, 600, bounds).isEmpty());
    // Unlike the culling rectangle, the frame range answers an unusable scale with no hexes at
    // all.
    EXPECT_TRUE(frameHexRange(MapTransform{0, {0, 0}}, 800, 600, bounds).isEmpty());
}

TEST(MapViewGeometry, ScaleRangeFollowsTheFit) {
    // The lower end is 0.4 times the fit, here 0.4 * 0.5 = 0.2. A fit of 0 counts as 0.0001, so
    // the lower end stays above zero.
    EXPECT_EQ(scaleRangeForFit(0.5), (ScaleRange{0.2, 4}));
    EXPECT_EQ(scaleRangeForFit(0), (ScaleRange{0.4 * 0.0001, kClosestScale}));
}

TEST(MapViewGeometry, AMapOfManySectorsStillZoomsInToNamesAndWorldGlyphs) {
    // 8 sectors by 6 fitted into a 900 x 700 view: eight times that scale would leave hexes of
    // about 17 points, too small for any name.
    const HexLayout::HexRange bounds{-2, 8 * 32 + 1, -2, 6 * 40 + 1};
    const double fitted = fittedTransform(bounds, 900, 700).scale;
    // Guards the premise: with smaller bounds, eight times the fit would already show names and
    // the checks below would prove nothing.
    ASSERT_FALSE(MapZoom::at(fitted * 8).names);
    const ScaleRange range = scaleRangeForFit(fitted);
    EXPECT_DOUBLE_EQ(range.lower, fitted * 0.4);
    EXPECT_TRUE(MapZoom::at(range.upper).names);
    EXPECT_TRUE(MapZoom::at(range.upper).worldGlyphs);
}

TEST(MapViewGeometry, HexUnderAViewPoint) {
    const MapTransform t{0.5, {10, 20}};
    for (auto [c, w] : {std::pair<std::int64_t, std::int64_t>{0, 0}, {-33, 17}, {5, -41}}) {
        const MapPoint v = toView(t, maptest::centerOf(c, w));
        // The offset (3, -4) is 5 points long, well inside a hex of radius 60 * 0.5 = 30, so the
        // hex must not change.
        EXPECT_EQ(hexAtViewPoint(t, {v.x + 3, v.y - 4}), HexLayout::coordinatesFromGlobal(c, w));
    }
}

}  // namespace
}  // namespace orv
