/*
 * Follows a region's border from its anchors to the scene: the tracer queues a trace, the result
 * is stored in a cache, and addRegions draws from that cache. The first tests hold the tasks back,
 * so that a trace can be overtaken, orphaned or made useless before its result arrives. The layer
 * tests refresh, settle and draw in one call, then inspect the strokes, fill, cache key and name
 * in the scene. The last test pins down the corner points that anchors refer to.
 */
#include "core/map/scene/MapLayers.h"
#include "core/map/scene/RegionBorderCache.h"

#include "MapFixtures.h"

#include <gtest/gtest.h>

#include "core/util/ManualTaskRunner.h"
#include "core/util/Scheduler.h"

#include <memory>

namespace orv {
namespace {

using maptest::countOf;
using maptest::itemsOf;

GalacticCoordinates at(std::int64_t c, std::int64_t w) {
    return HexLayout::coordinatesFromGlobal(c, w);
}

Region regionFrom(std::vector<RegionAnchor> anchors, bool closed = false) {
    Region r;
    r.name = "Frontier";
    r.color = FactionColor::teal;
    r.anchors = std::move(anchors);
    r.closed = closed;
    return r;
}

// Traces wait until the test runs them; their results arrive with settle().
struct HeldTasks {
    // Must stay above runner, which is constructed with a reference to it and destroyed before it.
    ManualScheduler scheduler;
    ManualTaskRunner runner{scheduler};
    // The tasks have to run first: what they post to the scheduler is delivered by the second
    // call, and in the other order it would still be waiting on return.
    void finishAll() {
        runner.runAll();
        scheduler.runPosted();
    }
};

TEST(RegionBorderCache, TracesOnlyWhenAnchorsOrTheClosedFlagChange) {
    HeldTasks tasks;
    RegionBorderTracer tracer(tasks.runner);
    int traced = 0;
    tracer.setOnTraced([&] { ++traced; });
    Region region = regionFrom({{at(0, 0), 0}, {at(3, 0), 2}});

    tracer.refresh(std::span(&region, 1));
    tracer.refresh(std::span(&region, 1));  // already being traced
    ASSERT_EQ(tasks.runner.queued(), 1u);
    EXPECT_EQ(tracer.cache().find(region), nullptr);
    tasks.finishAll();
    EXPECT_EQ(traced, 1);
    ASSERT_NE(tracer.cache().find(region), nullptr);
    EXPECT_EQ(*tracer.cache().find(region), Region::borderPoints(region, 60));

    region.color = FactionColor::red;  // not part of the key
    region.name = "Renamed";
    region.labelCoordinates = at(1, 1);
    tracer.refresh(std::span(&region, 1));
    EXPECT_EQ(tasks.runner.queued(), 0u);

    // The unary plus turns the lambdas into plain function pointers. Without it the two would have
    // different types and could not share one initializer list.
    for (auto change :
         {+[](Region& r) { r.anchors[1].hex = at(4, 0); }, +[](Region& r) { r.closed = true; }}) {
        change(region);
        EXPECT_EQ(tracer.cache().find(region), nullptr);  // stale: not drawn until traced again
        tracer.refresh(std::span(&region, 1));
        EXPECT_EQ(tasks.runner.queued(), 1u);
        tasks.finishAll();
        EXPECT_NE(tracer.cache().find(region), nullptr);
    }
    // One trace for the first refresh and one for each of the two changes. The cache still has a
    // single entry, so a new border takes the place of the old one.
    EXPECT_EQ(traced, 3);
    EXPECT_EQ(tracer.cache().size(), 1u);
}

TEST(RegionBorderCache, AnOutdatedTraceNeverReplacesTheCurrentOne) {
    RegionBorderCache cache;
    Region region = regionFrom({{at(0, 0), 0}, {at(3, 0), 2}});
    auto older = cache.takeStale(std::span(&region, 1));
    region.anchors[1].hex = at(5, 0);
    // The anchor has moved since the first call, so a second job is handed out while the first is
    // still unfinished.
    auto newer = cache.takeStale(std::span(&region, 1));
    ASSERT_EQ(older.size(), 1u);
    ASSERT_EQ(newer.size(), 1u);
    // The newer trace finishes first; the older one arrives after it and is dropped.
    EXPECT_TRUE(cache.store(newer[0], newer[0].trace()));
    EXPECT_FALSE(cache.store(older[0], older[0].trace()));
    ASSERT_NE(cache.find(region), nullptr);
    EXPECT_EQ(*cache.find(region), Region::borderPoints(region, 60));
    // The rejected trace must not leave the cache waiting: with both jobs delivered, nothing
    // counts as being traced.
    EXPECT_FALSE(cache.tracing());
}

TEST(RegionBorderCache, ATraceFinishingAfterTheTracerIsGoneOrForAnotherUniverseIsDropped) {
    HeldTasks tasks;
    Region region = regionFrom({{at(0, 0), 0}, {at(3, 0), 2}});
    int traced = 0;
    {
        // The inner scope destroys this tracer while its task is still queued. The counter and the
        // tasks live outside it, so finishAll can run the orphaned task and show that no callback
        // comes.
        RegionBorderTracer tracer(tasks.runner);
        tracer.setOnTraced([&] { ++traced; });
        tracer.refresh(std::span(&region, 1));
    }
    tasks.finishAll();
    bool open = true;
    // The second argument is a condition asked about the owner of the regions; once it gives
    // false, a finished trace is neither stored nor announced.
    RegionBorderTracer tracer(tasks.runner, [&] { return open; });
    tracer.setOnTraced([&] { ++traced; });
    tracer.refresh(std::span(&region, 1));
    open = false;  // the universe was closed meanwhile
    tasks.finishAll();
    EXPECT_EQ(traced, 0);
    EXPECT_EQ(tracer.cache().find(region), nullptr);
}

struct RegionFrame {
    maptest::InlineTasks tasks;
    RegionBorderTracer tracer{tasks.runner};
    MapScene scene;

    // Returns the one scene member, which the next call clears. Finish reading a frame before
    // drawing another.
    const MapScene& draw(const std::vector<Region>& regions, double scale, MapPoint center = {0, 0}) {
        tracer.refresh(regions);
        tasks.settle();
        std::vector<const Region*> list;
        for (const Region& r : regions)
            list.push_back(&r);
        // Puts center in the middle of the 800 by 600 view: at scale 1, the center (40, -25) gives
        // the offset (360, 325).
        const MapTransform t{scale, {400 - center.x * scale, 300 - center.y * scale}};
        scene.clear(800, 600);
        addRegions(scene, list, tracer.cache(), t, MapZoom::at(scale), cullingRect(t, 800, 600));
        return scene;
    }
};

TEST(RegionLayer, OpenRegionsAreStrokedTwiceAndClosedOnesFilledAndClosed) {
    RegionFrame frame;
    Region open = regionFrom({{at(0, 0), 0}, {at(3, 0), 2}, {at(2, 3), 4}});
    const MapScene& s = frame.draw({open}, 1);
    const auto paths = itemsOf<ScenePath>(s, SceneRole::regionOutline);
    ASSERT_EQ(paths.size(), 2u);
    EXPECT_FALSE(paths[0]->fill.has_value());
    // The black stroke is 4 wide and the coloured one 2.5, so a dark edge of 0.75 shows on either
    // side of the colour.
    EXPECT_EQ(paths[0]->stroke,
              (SceneStroke{MapColors::black.withAlpha(0.5f), 4, LineCap::round, LineJoin::round, 10}));
    EXPECT_EQ(paths[1]->stroke,
              (SceneStroke{sceneColor(FactionColor::teal), 2.5, LineCap::round, LineJoin::round, 10}));
    EXPECT_FALSE(s.subpaths(paths[0]->geometry)[0].closed);
    EXPECT_EQ(maptest::pointsOf(s, *paths[0]).size(), Region::borderPoints(open, 60).size());

    Region closed = open;
    closed.closed = true;
    const MapScene& c = frame.draw({closed}, 1);
    const auto filled = itemsOf<ScenePath>(c, SceneRole::regionOutline);
    // The fill belongs to the first of the two paths, so a closed region needs no extra item.
    EXPECT_EQ(filled[0]->fill, sceneColor(FactionColor::teal).withAlpha(0.25f));
    EXPECT_TRUE(c.subpaths(filled[0]->geometry)[0].closed);
}

TEST(RegionLayer, OutlinesSitInALayerWhosePictureKeyFollowsWhatTheyLookLike) {
    RegionFrame frame;
    Region region = regionFrom({{at(0, 0), 0}, {at(3, 0), 2}}, true);
    // Draws one region and returns its layer's key. Item 0 is the layer and items 1 and 2 are the
    // paths, so an endItem of 3 is one past the last path and leaves the name outside.
    const auto keyOf = [&](const Region& r, double scale, MapPoint center = {0, 0}) {
        const MapScene& s = frame.draw({r}, scale, center);
        const auto layers = itemsOf<SceneLayer>(s, SceneRole::regionOutline);
        EXPECT_EQ(layers.size(), 1u);
        EXPECT_EQ(layers[0]->opacity, 1);
        EXPECT_EQ(layers[0]->blurRadius, 0);
        // The layer holds the fill and both strokes; the name comes after it.
        EXPECT_EQ(std::get<SceneLayer>(s.items()[0]).endItem, 3u);
        return layers[0]->cacheKey;
    };
    const auto key = keyOf(region, 1);
    EXPECT_NE(key, 0u);
    EXPECT_EQ(keyOf(region, 1, {40, -25}), key);  // a pan keeps the picture
    // From here on, whatever alters the outline's pixels must alter the key. If scale, colour,
    // closed flag or anchor corner were left out of it, an outdated picture could be shown again.
    EXPECT_NE(keyOf(region, 1.5), key);
    Region other = region;
    other.color = FactionColor::gold;
    EXPECT_NE(keyOf(other, 1), key);
    other = region;
    other.closed = false;
    EXPECT_NE(keyOf(other, 1), key);
    other = region;
    other.anchors[1].corner = 3;
    EXPECT_NE(keyOf(other, 1), key);
    other = region;
    other.name = "Renamed";  // the name is drawn outside the picture
    EXPECT_EQ(keyOf(other, 1), key);
}

TEST(RegionLayer, RegionsWithoutAnOutlineDrawNothingNotEvenTheirName) {
    RegionFrame frame;
    // Too few points to make a line: no anchor, one anchor, or two that name one corner, since
    // corner numbers repeat after 6 and 7 means 1.
    const std::vector<Region> regions{
        regionFrom({}), regionFrom({{at(0, 0), 0}}),
        regionFrom({{at(0, 0), 1}, {at(0, 0), 7}}),      // the same corner twice: a one-point outline
        regionFrom({{at(300, 0), 0}, {at(303, 0), 2}}),  // far outside the view
    };
    const MapScene& s = frame.draw(regions, 1);
    EXPECT_TRUE(s.items().empty());
}

TEST(RegionLayer, NamesUseTheLabelHexOrTheAnchorsMeanAndGrowWithTheZoomFromEighteenPoints) {
    RegionFrame frame;
    Region named = regionFrom({{at(0, 0), 0}, {at(2, 0), 3}});
    Region labelled = regionFrom({{at(0, 2), 0}, {at(2, 2), 3}});
    labelled.name = "";
    labelled.labelCoordinates = at(5, 5);
    struct Case {
        double scale;
        // No value means that the name is left out at this scale. 18 is the smallest size, reached
        // at scale 1 and kept at 0.5.
        std::optional<double> size;
    } cases[] = {{1, 18}, {2, 24}, {0.5, 18}, {0.19, std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale);
        const MapScene& s = frame.draw({named, labelled}, c.scale);
        const auto names = itemsOf<SceneText>(s, SceneRole::regionName);
        // Two regions with two strokes each. This holds at 0.19 as well, where the names are gone.
        EXPECT_EQ(itemsOf<ScenePath>(s, SceneRole::regionOutline).size(), 4u);
        if (!c.size) {
            EXPECT_TRUE(names.empty());
            continue;
        }
        ASSERT_EQ(names.size(), 2u);
        EXPECT_EQ(names[0]->font, (SceneFont{SceneFontFamily::display, *c.size}));
        EXPECT_EQ(names[0]->color, sceneColor(FactionColor::teal));
        const MapTransform t{c.scale, {400, 300}};
        const MapPoint a = anchorCornerPoint(named.anchors[0]);
        const MapPoint b = anchorCornerPoint(named.anchors[1]);
        // The mean is that of the anchors' corner points, not of their hex centres.
        const MapPoint mean = toView(t, {(a.x + b.x) / 2, (a.y + b.y) / 2});
        EXPECT_NEAR(names[0]->position.x, mean.x, 1e-9);
        EXPECT_NEAR(names[0]->position.y, mean.y, 1e-9);
        // An empty name is replaced by a placeholder, and the label hex takes precedence over the
        // anchors' mean.
        EXPECT_EQ(names[1]->text, "Unnamed Region");
        EXPECT_EQ(names[1]->position, toView(t, mapCenter(at(5, 5))));
    }
}

TEST(RegionLayer, AnchorCornersAreWhereThreeHexesMeet) {
    // Corner 0 of a hex is its right-hand corner; corner 3 its left one; corners wrap modulo 6.
    const auto corners = HexLayout{60}.corners(at(0, 0));
    for (std::int64_t c : {0, 3, 5, 6, -1}) {
        const MapPoint p = anchorCornerPoint({at(0, 0), c});
        // The remainder keeps the sign of c in C++, so 6 is added before the second one: -1 gives
        // -1, then 5, and stays 5.
        const MapPoint& expected = corners[static_cast<std::size_t>(((c % 6) + 6) % 6)];
        EXPECT_NEAR(p.x, expected.x, 1e-9) << c;
        EXPECT_NEAR(p.y, expected.y, 1e-9) << c;
    }
    // Odd columns are easy to miss below zero: -1 % 2 is -1, so a parity test against 1 would fail
    // here.
    const MapPoint odd = anchorCornerPoint({at(-1, -1), 1});  // a negative odd column
    EXPECT_NEAR(odd.x, HexLayout{60}.corners(at(-1, -1))[1].x, 1e-9);
    EXPECT_NEAR(odd.y, HexLayout{60}.corners(at(-1, -1))[1].y, 1e-9);
}

}  // namespace
}  // namespace orv
