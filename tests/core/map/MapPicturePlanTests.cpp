#include "core/map/scene/MapPicturePlan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>

namespace orv {
namespace {

// The pixels of `r` that none of `parts` covers, and whether two parts overlap.
double uncovered(const PixelRect& r, const std::vector<PixelRect>& parts) {
    double covered = 0;
    for (const PixelRect& p : parts)
        covered += p.intersected(r).area();
    return r.area() - covered;
}
bool anyOverlap(const std::vector<PixelRect>& parts) {
    for (std::size_t i = 0; i < parts.size(); ++i)
        for (std::size_t j = i + 1; j < parts.size(); ++j)
            if (parts[i].intersects(parts[j]))
                return true;
    return false;
}

constexpr double kWidth = 640;
constexpr double kHeight = 400;

TEST(MapPicturePlan, APanByWholeDevicePixelsKeepsWhatStaysAndDrawsExactlyTheRest) {
    struct Case {
        const char* name;
        double ratio;
        double dx;  // device pixels
        double dy;
    };
    const Case cases[] = {
        {"right", 1, 45, 0},          {"up and left", 1, -30, 17},
        {"a single pixel", 1, 0, -1}, {"beyond the view", 1, 900, 0},
        {"hidpi", 2, 13, -44},        {"fractional ratio", 1.5, -7, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MapPicturePlan plan;
        const MapTransform start{0.37, {-1234.567, 891.011}};
        const auto first = plan.next(start, kWidth, kHeight, c.ratio, {}, false);
        EXPECT_TRUE(first.startsOver);
        ASSERT_EQ(first.draw.size(), 1u);
        EXPECT_EQ(first.draw[0], first.picture);
        EXPECT_EQ(first.picture.width, static_cast<std::int64_t>(std::ceil(kWidth * c.ratio - 1e-6)));

        const MapTransform panned{
            start.scale, {start.offset.width + c.dx / c.ratio, start.offset.height + c.dy / c.ratio}};
        const auto step = plan.next(panned, kWidth, kHeight, c.ratio, {}, false);
        // The picture moved against the pan, on the same grid.
        EXPECT_EQ(step.picture, first.picture.translated(-static_cast<std::int64_t>(c.dx),
                                                         -static_cast<std::int64_t>(c.dy)));
        EXPECT_EQ(step.kept, first.picture.intersected(step.picture));
        EXPECT_EQ(step.startsOver, step.kept.isEmpty());
        std::vector<PixelRect> all = step.draw;
        all.push_back(step.kept);
        EXPECT_FALSE(anyOverlap(all));
        EXPECT_EQ(uncovered(step.picture, all), 0);
        for (const PixelRect& r : step.draw)
            EXPECT_TRUE(step.picture.contains(r));
    }
}

TEST(MapPicturePlan, ZoomsFractionsOfAPixelOtherRatiosAndChangesOfEverythingStartOver) {
    const MapTransform start{0.5, {10.25, -3.5}};
    struct Case {
        const char* name;
        MapTransform transform;
        double ratio;
        bool everything;
        bool startsOver;
    };
    const Case cases[] = {
        {"a zoom", {0.5000001, {10.25, -3.5}}, 1, false, true},
        {"half a pixel", {0.5, {10.75, -3.5}}, 1, false, true},
        {"a whole pixel at another ratio", {0.5, {11.25, -3.5}}, 2, false, true},
        {"everything changed", {0.5, {10.25, -3.5}}, 1, true, true},
        // Offsets summed from many pans drift by far less than a pixel's thousandth.
        {"rounding drift", {0.5, {10.25 + 3 + 1e-9, -3.5 - 1e-10}}, 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MapPicturePlan plan;
        (void)plan.next(start, kWidth, kHeight, 1, {}, false);
        const auto step = plan.next(c.transform, kWidth, kHeight, c.ratio, {}, c.everything);
        EXPECT_EQ(step.startsOver, c.startsOver);
        if (c.startsOver) {
            ASSERT_EQ(step.draw.size(), 1u);
            EXPECT_EQ(step.draw[0], step.picture);
        }
    }
}

TEST(MapPicturePlan, ChangedAreasAreDrawnWithinWhatStaysMergedWhereTheyMeet) {
    MapPicturePlan plan;
    const MapTransform t{1, {0, 0}};
    const PixelRect view = plan.next(t, kWidth, kHeight, 1, {}, false).picture;
    const std::vector<PixelRect> damage{
        {10, 10, 20, 20},     {25, 25, 20, 20},  // overlapping: one area
        {600, 380, 100, 100},                    // partly outside the view
        {-500, -500, 10, 10},                    // outside
        {300, 200, 5, 5},
    };
    const auto step = plan.next(t, kWidth, kHeight, 1, damage, false);
    EXPECT_FALSE(step.startsOver);
    EXPECT_EQ(step.kept, view);
    std::vector<PixelRect> drawn = step.draw;
    std::sort(drawn.begin(), drawn.end(), [](const PixelRect& a, const PixelRect& b) { return a.x < b.x; });
    const std::vector<PixelRect> expected{{10, 10, 35, 35}, {300, 200, 5, 5}, {600, 380, 40, 20}};
    EXPECT_EQ(drawn, expected);

    // Changes over most of the view draw it whole.
    const auto most = plan.next(t, kWidth, kHeight, 1, std::vector<PixelRect>{{0, 0, 600, 300}}, false);
    EXPECT_TRUE(most.startsOver);
}

TEST(MapPicturePlan, AnAreaFramePlacesMapPointsOnTheDevicePixelsOfTheView) {
    for (double ratio : {1.0, 2.0, 1.25}) {
        SCOPED_TRACE(ratio);
        const MapTransform t{0.73, {-511.3, 207.9}};
        const MapPixelView view = mapPixelView(t, kWidth, kHeight, ratio);
        const PixelRect area{view.pixels.x + 17, view.pixels.y + 250, 100, 40};
        const MapAreaFrame frame = mapAreaFrame(view.grid, area);
        EXPECT_DOUBLE_EQ(frame.width, 100 / ratio);
        for (const MapPoint m : {MapPoint{800, -200}, MapPoint{-3.5, 1e4}}) {
            // Device pixel of the view, and of the area's own frame placed at the area.
            const double inView = ratio * (t.offset.width + t.scale * m.x);
            const double inArea = ratio * (frame.transform.offset.width + t.scale * m.x) +
                                  static_cast<double>(area.x - view.pixels.x);
            EXPECT_NEAR(inView, inArea, 1e-9);
            const double inViewY = ratio * (t.offset.height + t.scale * m.y);
            const double inAreaY = ratio * (frame.transform.offset.height + t.scale * m.y) +
                                   static_cast<double>(area.y - view.pixels.y);
            EXPECT_NEAR(inViewY, inAreaY, 1e-9);
        }
        // What a change measures in the frame of pixel (0, 0) lands on the grid's pixels.
        const MapAreaFrame origin = mapAreaFrame(view.grid, PixelRect{});
        const double x = origin.transform.offset.width + t.scale * 800;
        const PixelRect at = gridPixelsOf(view.grid, MapRect{x, 0, x, 0});
        const double device = ratio * (t.offset.width + t.scale * 800) - static_cast<double>(-view.pixels.x);
        EXPECT_LE(static_cast<double>(at.x), device);
        EXPECT_GE(static_cast<double>(at.right()), device);
        EXPECT_LE(at.width, 3);
    }
}

TEST(MapPicturePlan, AViewTooFarOutForWholePixelsIsDrawnAfreshEachTime) {
    MapPicturePlan plan;
    const MapTransform far{2, {4e12, 0}};
    EXPECT_TRUE(plan.next(far, kWidth, kHeight, 1, {}, false).startsOver);
    EXPECT_FALSE(plan.grid().has_value());
    const auto again = plan.next(far, kWidth, kHeight, 1, {}, false);
    EXPECT_TRUE(again.startsOver);
    EXPECT_EQ(again.picture, (PixelRect{0, 0, 640, 400}));
}

// A model of the picture: for each grid pixel it holds, which version of the map's content there
// it shows. Pans (some past the margin), changes of a few areas and of everything, margin parts
// between frames: the view always shows the content of now, and so does every pixel the plan
// counts as drawn; no part of the margin is drawn twice.
TEST(MapPicturePlan, RandomPansChangesAndMarginPartsKeepTheViewAndWhatCountsAsDrawnCurrent) {
    constexpr double kViewWidth = 40;
    constexpr double kViewHeight = 30;
    constexpr std::int64_t kMargin = 8;
    using Pixel = std::pair<std::int64_t, std::int64_t>;
    const auto pixelsOf = [](const PixelRect& r, const auto& f) {
        for (std::int64_t y = r.y; y < r.bottom(); ++y)
            for (std::int64_t x = r.x; x < r.right(); ++x)
                f(Pixel{x, y});
    };
    for (unsigned seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        std::map<Pixel, int> content;  // the version of now; absent: 0
        int everything = 0;            // a version under all of them
        std::map<Pixel, int> shown;    // what the picture holds
        MapPicturePlan plan;
        std::int64_t ox = 0;
        std::int64_t oy = 0;
        const auto now = [&](const Pixel& p) {
            const auto it = content.find(p);
            return std::max(everything, it == content.end() ? 0 : it->second);
        };
        for (int frame = 0; frame < 80; ++frame) {
            std::vector<PixelRect> damage;
            bool all = false;
            switch (random() % 8) {
                case 0: {  // a few systems changed, near the view or in its margin
                    std::uniform_int_distribution<std::int64_t> near(-20, 60);
                    std::uniform_int_distribution<std::int64_t> side(1, 12);
                    const PixelRect r{-ox + near(random), -oy + near(random), side(random), side(random)};
                    pixelsOf(r, [&](const Pixel& p) { content[p] = now(p) + 1; });
                    damage.push_back(r);
                    break;
                }
                case 1:
                    if (random() % 4 == 0) {  // a zoom, or a setting of the whole map
                        everything = std::max(everything, 0) + 1000 * (frame + 1);
                        all = true;
                        break;
                    }
                    [[fallthrough]];
                default: {
                    std::uniform_int_distribution<std::int64_t> pan(-14, 14);
                    ox += pan(random) * (random() % 5 == 0 ? 5 : 1);
                    oy += pan(random);
                }
            }
            const auto step = plan.next(MapTransform{1, {static_cast<double>(ox), static_cast<double>(oy)}},
                                        kViewWidth, kViewHeight, 1, damage, all, kMargin);
            EXPECT_EQ(step.view, (PixelRect{-ox, -oy, 40, 30}));
            EXPECT_EQ(step.picture, step.view.adjusted(kMargin));
            std::map<Pixel, int> kept;
            if (!step.startsOver)
                for (const auto& [p, v] : shown)
                    if (step.kept.contains(PixelRect{p.first, p.second, 1, 1}))
                        kept.emplace(p, v);
            shown.swap(kept);
            EXPECT_FALSE(anyOverlap(step.draw));
            for (const PixelRect& r : step.draw) {
                EXPECT_TRUE(step.view.contains(r));
                pixelsOf(r, [&](const Pixel& p) { shown[p] = now(p); });
            }
            int stale = 0;
            pixelsOf(step.view, [&](const Pixel& p) { stale += shown.count(p) == 0 || shown[p] != now(p); });
            ASSERT_EQ(stale, 0) << "frame " << frame;

            // Some margin between frames, at times all of it.
            const int parts = random() % 3 == 0 ? 1000 : static_cast<int>(random() % 4);
            for (int i = 0; i < parts; ++i) {
                const PixelRegion before = plan.drawn();
                const auto part = plan.nextMarginPart(60);
                if (!part)
                    break;
                EXPECT_TRUE(step.picture.contains(*part));
                EXPECT_FALSE(step.view.intersects(*part));
                EXPECT_EQ(before.missingFrom(*part), std::vector<PixelRect>{*part});  // none of it drawn
                EXPECT_LE(part->area(),
                          std::max<double>(60, static_cast<double>(std::max(part->width, part->height))));
                pixelsOf(*part, [&](const Pixel& p) { shown[p] = now(p); });
            }
            if (parts == 1000) {
                EXPECT_TRUE(plan.holdsMargin());
            }
            for (const PixelRect& r : plan.drawn().rects())
                pixelsOf(r, [&](const Pixel& p) { stale += shown.count(p) == 0 || shown[p] != now(p); });
            ASSERT_EQ(stale, 0) << "frame " << frame;
        }
    }
}

TEST(MapPicturePlan, TheMarginIsDrawnNextToTheViewAheadOfThePanAndAPanWithinItDrawsNothing) {
    MapPicturePlan plan;
    constexpr std::int64_t kMargin = 100;
    const MapTransform start{0.5, {0, 0}};
    (void)plan.next(start, kWidth, kHeight, 1, {}, false, kMargin);
    // A pan to the right: the view moves left over the map, the missing margin is on its left.
    (void)plan.next(MapTransform{0.5, {30, 0}}, kWidth, kHeight, 1, {}, false, kMargin);
    const PixelRect view = plan.view();
    const auto first = plan.nextMarginPart(5000);
    ASSERT_TRUE(first.has_value());
    EXPECT_LE(first->right(), view.x);
    EXPECT_EQ(first->right(), view.x);  // next to the view
    EXPECT_EQ(first->height, kHeight);
    double drawn = first->area();
    while (const auto part = plan.nextMarginPart(5000))
        drawn += part->area();
    // All of it but the strip of the old view the pan left in the margin.
    EXPECT_DOUBLE_EQ(drawn, plan.picture().area() - view.area() - 30 * kHeight);
    EXPECT_TRUE(plan.holdsMargin());
    // Another pan the same way: only the edge it uncovered, from the side of the view out.
    (void)plan.next(MapTransform{0.5, {60, 0}}, kWidth, kHeight, 1, {}, false, kMargin);
    const auto edge = plan.nextMarginPart(5000);
    ASSERT_TRUE(edge.has_value());
    EXPECT_EQ(*edge, (PixelRect{plan.picture().x + 30 - 8, plan.picture().y, 8, plan.picture().height}));
    drawn = edge->area();
    while (const auto part = plan.nextMarginPart(5000))
        drawn += part->area();
    EXPECT_DOUBLE_EQ(drawn, 30.0 * static_cast<double>(plan.picture().height));

    // Within the margin a pan draws nothing; beyond it, only what lies beyond.
    const auto within = plan.next(MapTransform{0.5, {-30, 45}}, kWidth, kHeight, 1, {}, false, kMargin);
    EXPECT_FALSE(within.startsOver);
    EXPECT_TRUE(within.draw.empty());
    while (plan.nextMarginPart(1e9)) {
    }
    const auto beyond = plan.next(MapTransform{0.5, {-30 - 130, 45}}, kWidth, kHeight, 1, {}, false, kMargin);
    ASSERT_EQ(beyond.draw.size(), 1u);
    EXPECT_EQ(beyond.draw[0], (PixelRect{beyond.view.right() - 30, beyond.view.y, 30, beyond.view.height}));

    // A change in the margin is not drawn with the view, but is with the margin.
    const PixelRect inMargin{plan.view().right() + 10, plan.view().y + 10, 20, 20};
    while (plan.nextMarginPart(1e9)) {
    }
    const auto changed = plan.next(MapTransform{0.5, {-160, 45}}, kWidth, kHeight, 1,
                                   std::vector<PixelRect>{inMargin}, false, kMargin);
    EXPECT_TRUE(changed.draw.empty());
    EXPECT_FALSE(plan.holdsMargin());
    EXPECT_EQ(plan.nextMarginPart(1e9), inMargin);
}

}  // namespace
}  // namespace orv
