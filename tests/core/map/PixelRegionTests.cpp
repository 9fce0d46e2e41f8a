/*
 * Runs PixelRegion beside a plain bitmap that goes through the same operations. Random rectangles
 * are added, subtracted and clipped on both sides; after a step the region's rectangles are turned
 * back into pixels, which must match the bitmap with none covered twice. The same bitmap then
 * supplies the expected answers for missingFrom and contains. A small hand-made case covers limit.
 */
#include "core/map/scene/PixelRegion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace orv {
namespace {

constexpr int kSide = 48;

// The region's pixels within the square [0, kSide)², and whether its rectangles overlap.
std::vector<bool> pixelsOf(const std::vector<PixelRect>& rects, bool& overlap) {
    std::vector<bool> out(kSide * kSide, false);
    overlap = false;
    for (const PixelRect& r : rects)
        for (std::int64_t y = r.y; y < r.bottom(); ++y)
            for (std::int64_t x = r.x; x < r.right(); ++x) {
                // Row by row: pixel (25, 25) is at 25 * 48 + 25 = 1225. There is no bounds check,
                // so a rectangle reaching past the right edge would mark pixels of the next row.
                const auto i = static_cast<std::size_t>(y * kSide + x);
                overlap = overlap || out[i];
                out[i] = true;
            }
    return out;
}

// The size is drawn last, from what the corner leaves of the square: x = 40 allows widths 0 to 8.
// Zero is possible, so empty rectangles are tried too.
PixelRect randomRect(std::mt19937& random) {
    std::uniform_int_distribution<int> at(0, kSide - 1);
    const int x = at(random);
    const int y = at(random);
    std::uniform_int_distribution<int> w(0, kSide - x);
    std::uniform_int_distribution<int> h(0, kSide - y);
    return {x, y, w(random), h(random)};
}

void paint(std::vector<bool>& pixels, const PixelRect& r, bool on) {
    for (std::int64_t y = r.y; y < r.bottom(); ++y)
        for (std::int64_t x = r.x; x < r.right(); ++x)
            pixels[static_cast<std::size_t>(y * kSide + x)] = on;
}

TEST(PixelRegion, RandomAddsSubtractsAndClipsHoldExactlyThePixelsOfABitmapInDisjointRectangles) {
    for (unsigned seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        PixelRegion region;
        std::vector<bool> model(kSide * kSide, false);
        for (int step = 0; step < 60; ++step) {
            const PixelRect r = randomRect(random);
            // Three outcomes add, two subtract and one clips, so the region keeps being refilled.
            switch (random() % 6) {
                case 0:
                case 1:
                case 2:
                    region.add(r);
                    paint(model, r, true);
                    break;
                case 3:
                case 4:
                    region.subtract(r);
                    paint(model, r, false);
                    break;
                default:
                    region.intersect(r.adjusted(4));
                    for (int y = 0; y < kSide; ++y)
                        for (int x = 0; x < kSide; ++x)
                            if (!r.adjusted(4).contains(PixelRect{x, y, 1, 1}))
                                model[static_cast<std::size_t>(y * kSide + x)] = false;
                    break;
            }
            bool overlap = false;
            ASSERT_EQ(pixelsOf(region.rects(), overlap), model) << "step " << step;
            ASSERT_FALSE(overlap);
            // What is missing from a rectangle is its pixels the region lacks, once each.
            const PixelRect probe = randomRect(random);
            std::vector<bool> lacking(kSide * kSide, false);
            paint(lacking, probe, true);
            for (std::size_t i = 0; i < model.size(); ++i)
                lacking[i] = lacking[i] && !model[i];
            ASSERT_EQ(pixelsOf(region.missingFrom(probe), overlap), lacking);
            ASSERT_FALSE(overlap);
            // An empty probe lacks nothing, so it must count as contained.
            EXPECT_EQ(region.contains(probe),
                      std::find(lacking.begin(), lacking.end(), true) == lacking.end());
        }
    }
}

TEST(PixelRegion, ALimitDropsTheSmallestRectanglesAwayFromWhatItKeeps) {
    PixelRegion region;
    // A checkerboard of single pixels cannot be joined, and one large block beside it.
    for (int y = 0; y < 8; ++y)
        for (int x = (y % 2); x < 8; x += 2)
            region.add({x, y, 1, 1});
    region.add({20, 20, 10, 10});
    const PixelRect keep{0, 0, 2, 2};  // meets (0, 0) and (1, 1)
    // There are 32 single pixels and the block, 33 rectangles in all. Two pixels are kept for
    // meeting keep and the block for its size, which leaves room for two more pixels.
    region.limit(5, keep);
    ASSERT_EQ(region.rects().size(), 5u);
    bool overlap = false;
    const auto pixels = pixelsOf(region.rects(), overlap);
    EXPECT_TRUE(pixels[0]);
    EXPECT_TRUE(pixels[1 * kSide + 1]);
    EXPECT_TRUE(pixels[25 * kSide + 25]);  // the block, the largest, stays
    // Nothing else may go: everything left meets what it keeps.
    PixelRegion kept;
    kept.add({0, 0, 1, 1});
    kept.add({1, 1, 1, 1});
    // Both pixels meet keep, so the result holds 2 rectangles although the limit is 1.
    kept.limit(1, keep);
    EXPECT_EQ(kept.rects().size(), 2u);
}

}  // namespace
}  // namespace orv
