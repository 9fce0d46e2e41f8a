/*
 * Checks how a region's anchors become the points of its border line, and how regions are read,
 * written, compared and sorted. borderPoints starts at the first anchor's corner, follows hex
 * edges to each further anchor and, for a closed region with several anchors, returns to the
 * start. Expected points come from fixed numbers or from HexLayout's centres and unit corners. The
 * JSON tests go through readRegion and show which fields must be there and which values are kept
 * unchanged.
 */
#include "core/regions/Region.h"

#include "support/RecordJson.h"

#include "core/model/HexLayout.h"
#include "core/util/TextServices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace orv {
namespace {

using orv::testing::expectRoundTrip;
using orv::testing::jsonText;
using orv::testing::readJsonText;

// The sine of 60°. At radius 60, corner 1 lies at (30, 51.96), and as y grows downwards that is
// the lower right.
const double kHalfRoot3 = std::sqrt(3.0) / 2;

Region regionOf(std::vector<RegionAnchor> anchors, bool closed) {
    Region r;
    r.anchors = std::move(anchors);
    r.closed = closed;
    return r;
}

RegionAnchor at(GalacticCoordinates hex, std::int64_t corner) {
    return RegionAnchor{hex, corner};
}

// The centre of this hex is the map's origin, so its corner 0 lies at (radius, 0).
const GalacticCoordinates kOrigin{0, 0, 1, 1};

void expectPoints(const std::vector<MapPoint>& actual, const std::vector<MapPoint>& expected) {
    // This leaves only the helper when the sizes differ, which keeps the loop from reading past
    // the shorter list; the calling test goes on.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-9);
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-9);
    }
}

// Where corner c of a hex lies: its centre plus R × (cos 60°c, sin 60°c).
MapPoint cornerPoint(const GalacticCoordinates& hex, std::int64_t corner, double radius) {
    HexLayout layout{radius};
    const MapPoint centre = layout.center(hex);
    // The remainder keeps the sign in C++, so 6 is added before the second one: -2 gives 4, and 7
    // gives 1.
    const std::int64_t c = ((corner % 6) + 6) % 6;
    return {centre.x + radius * HexLayout::unitCorners()[static_cast<std::size_t>(c)].x,
            centre.y + radius * HexLayout::unitCorners()[static_cast<std::size_t>(c)].y};
}

TEST(RegionBorderTest, FewAnchors) {
    // Without anchors there is no line, even for a closed region.
    EXPECT_TRUE(Region::borderPoints(regionOf({}, true), 60).empty());
    // A single anchor gives a single point; closing adds no second copy of it.
    expectPoints(Region::borderPoints(regionOf({at(kOrigin, 0)}, true), 60), {{60, 0}});
    expectPoints(Region::borderPoints(regionOf({at(kOrigin, 3)}, false), 60), {{-60, 0}});
    // All three name the same vertex, since corners count modulo 6.
    for (std::int64_t corner : {-5, 1, 7}) {
        SCOPED_TRACE(corner);
        expectPoints(Region::borderPoints(regionOf({at(kOrigin, corner)}, false), 60),
                     {{30, 60 * kHalfRoot3}});
    }
}

TEST(RegionBorderTest, SegmentsFollowHexEdges) {
    const MapPoint right{60, 0};
    const MapPoint lowerRight{30, 60 * kHalfRoot3};
    expectPoints(Region::borderPoints(regionOf({at(kOrigin, 0), at(kOrigin, 1)}, false), 60),
                 {right, lowerRight});
    // With two anchors, closing goes back along the same edge and ends on the start, which makes
    // three points.
    expectPoints(Region::borderPoints(regionOf({at(kOrigin, 0), at(kOrigin, 1)}, true), 60),
                 {right, lowerRight, right});

    // Corner 0 of a hex is corner 4 of its lower-right neighbour: one vertex, one point.
    const GalacticCoordinates lowerRightNeighbour{0, 0, 2, 1};
    expectPoints(Region::borderPoints(regionOf({at(kOrigin, 0), at(lowerRightNeighbour, 4)}, false), 60),
                 {right});

    // Opposite corners: around one side of the hex, three edges.
    const auto across = Region::borderPoints(regionOf({at(kOrigin, 0), at(kOrigin, 3)}, false), 60);
    ASSERT_EQ(across.size(), 4u);
    expectPoints({across.front(), across.back()}, {right, {-60, 0}});
    // Either way round the hex is equally short, so the upper and the lower side both pass. The
    // two middle points only have to lie on the same side.
    EXPECT_NEAR(std::abs(across[1].y), 60 * kHalfRoot3, 1e-9);
    EXPECT_NEAR(across[1].y, across[2].y, 1e-9);

    const auto ring =
        Region::borderPoints(regionOf({at(kOrigin, 0), at(kOrigin, 2), at(kOrigin, 4)}, true), 60);
    // Three anchors and the return to the first make at least four points. The corners between
    // them are not pinned down here.
    ASSERT_GE(ring.size(), 4u);
    expectPoints({ring.front(), ring.back()}, {right, right});
}

TEST(RegionBorderTest, NegativeSectorsAndSectorBoundaries) {
    const double radius = 60;
    // Sector y counts upwards while rows count downwards, so row 40 of sector row 1 lies just
    // above row 1 of sector row 0.
    const GalacticCoordinates farCorner{-1, 1, 32, 40};  // global column −1, row −1
    for (std::int64_t corner = 0; corner < 6; ++corner) {
        SCOPED_TRACE(corner);
        expectPoints(Region::borderPoints(regionOf({at(farCorner, corner)}, false), radius),
                     {cornerPoint(farCorner, corner, radius)});
    }

    // A border from sector (−2, 1) across into sector (0, 0): every step is one hex edge long, the
    // ends are the anchors' corners, and the closing segment comes back to the start.
    const GalacticCoordinates start{-2, 1, 30, 37};
    const GalacticCoordinates end{0, 0, 2, 3};
    // Corner -2 of the end hex is its corner 4.
    const Region region = regionOf({at(start, 1), at(end, -2)}, true);
    const auto points = Region::borderPoints(region, radius);
    ASSERT_GT(points.size(), 10u);
    expectPoints({points.front(), points.back()},
                 {cornerPoint(start, 1, radius), cornerPoint(start, 1, radius)});
    const MapPoint target = cornerPoint(end, -2, radius);
    // The place of the second anchor in the list is not known beforehand, so the loop looks for it
    // by distance.
    bool passesEnd = false;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        SCOPED_TRACE(i);
        // A hex's edge is as long as its radius, so a longer step would mean a shortcut across a
        // hex, and a step of length 0 a repeated point.
        EXPECT_NEAR(std::hypot(points[i + 1].x - points[i].x, points[i + 1].y - points[i].y), radius, 1e-6);
        passesEnd |= std::hypot(points[i].x - target.x, points[i].y - target.y) < 1e-6;
    }
    EXPECT_TRUE(passesEnd);
    EXPECT_EQ(Region::borderPoints(region, radius).size(), points.size());  // pure
}

TEST(RegionTest, JsonReadingRules) {
    // The text has no braces, so that each case can add its own last fields. Its hex leaves out
    // the sector and its corner is past 5, and both are accepted.
    const std::string base =
        R"("id":"6F9619FF-8B86-4011-B42D-00C04FC964FF","name":"Sword Worlds","color":"red",)"
        R"("anchors":[{"hex":{"column":1,"row":1},"corner":7}])";
    struct Case {
        std::string text;
        bool reads;
    };
    // The id, name, anchors and closed must be present, and each anchor needs both its hex and its
    // corner. The label position may be missing, null or an incomplete object, but not an array.
    // Unknown fields are ignored, and colour names must match in case.
    const Case cases[] = {
        {"{" + base + R"(,"closed":true})", true},
        {"{" + base + R"(,"closed":true,"labelCoordinates":null})", true},
        {"{" + base + R"(,"closed":true,"labelCoordinates":{"row":3},"extra":1})", true},
        {"{" + base + "}", false},
        {"{" + base + R"(,"closed":"yes"})", false},
        {"{" + base + R"(,"closed":true,"labelCoordinates":[]})", false},
        {R"({"id":"6F9619FF-8B86-4011-B42D-00C04FC964FF","name":"n","color":"Red","anchors":[],"closed":true})",
         false},
        {R"({"id":"6F9619FF-8B86-4011-B42D-00C04FC964FF","name":"n","color":"red","closed":true})", false},
        {R"({"id":"6F9619FF-8B86-4011-B42D-00C04FC964FF","color":"red","anchors":[],"closed":true})", false},
        {R"({"name":"n","color":"red","anchors":[],"closed":true})", false},
        {R"({"id":"6F9619FF-8B86-4011-B42D-00C04FC964FF","name":"n","color":"red","anchors":[{"hex":{}}],)"
         R"("closed":true})",
         false},
        {R"({"id":"6F9619FF-8B86-4011-B42D-00C04FC964FF","name":"n","color":"red","anchors":[{"corner":1}],)"
         R"("closed":true})",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(readJsonText(c.text, readRegion).ok(), c.reads);
    }
    auto plain = readJsonText("{" + base + R"(,"closed":false,"labelCoordinates":null})", readRegion);
    ASSERT_TRUE(plain.ok());
    EXPECT_FALSE(plain->labelCoordinates.has_value());
    EXPECT_EQ(plain->anchors.at(0).corner, 7);  // kept as stored
}

TEST(RegionTest, RoundTripsAndNeverWritesANullLabel) {
    // A negative sector, the out-of-range corner -1 and accented letters all have to survive the
    // round trip.
    Region r = regionOf({at({-3, 2, 12, 40}, 5), at(kOrigin, -1)}, true);
    r.name = "Île de Régina";
    r.color = FactionColor::orangeRed;
    expectRoundTrip(r, readRegion);
    // Without a label position the key is left out altogether, although the reader would also
    // accept null.
    EXPECT_EQ(jsonText(r).find("labelCoordinates"), std::string::npos);
    r.labelCoordinates = GalacticCoordinates{-3, 2, 14, 1};
    expectRoundTrip(r, readRegion);
}

TEST(RegionTest, EqualityAndReversedOrder) {
    // Regions are ordered by name under the locale's rules, so the locale is fixed first.
    TextServices::setLocale("en_US");
    Region a = regionOf({at(kOrigin, 1)}, false);
    Region b = a;
    EXPECT_EQ(a, b);
    b.anchors[0].corner = 7;  // the same corner, another anchor
    EXPECT_NE(a, b);
    b = a;
    b.closed = true;
    EXPECT_NE(a, b);
    b = a;
    // A label position at the default coordinates still differs from having none.
    b.labelCoordinates = GalacticCoordinates{};
    EXPECT_NE(a, b);

    Region beta, alphaUpper, alpha;
    beta.name = "beta";
    alphaUpper.name = "Alpha";
    alpha.name = "alpha";
    // The order is reversed: the name that comes later in the alphabet is the lesser one.
    EXPECT_LT(beta, alphaUpper);
    EXPECT_GT(alphaUpper, beta);
    // Names that differ only in case are equivalent in this order, so neither is less than the
    // other.
    EXPECT_FALSE(alpha < alphaUpper);
    EXPECT_FALSE(alphaUpper < alpha);
    std::vector<Region> list{beta, alphaUpper};
    // As the order is reversed, sorting with `>` puts the list in alphabetical order.
    std::sort(list.begin(), list.end(), [](const Region& x, const Region& y) { return x > y; });
    EXPECT_EQ(list.front().name, "Alpha");
}

}  // namespace
}  // namespace orv
