/*
 * Checks a map renderer by reading back the pixels of the images it makes. Small hand-built scenes
 * go through renderImage, and the results are compared with expected values, with QPainter's own
 * drawing, or with the same items drawn outside a layer. Two tests keep one renderer alive over
 * several frames, because what they check is the picture it carries from one frame to the next.
 * The last test runs the longer path from universe data through an index, traced region borders
 * and a scene builder to saved images.
 */
#include "ui/map/MapRenderer.h"

#include "core/map/scene/MapSceneBuilder.h"
#include "core/map/scene/RegionBorderCache.h"
#include "core/map/scene/StarMapIndex.h"
#include "core/universe/VelmariUniverse.h"
#include "core/util/ManualTaskRunner.h"
#include "core/util/Scheduler.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QImage>
#include <QPainter>

#include <cmath>

namespace orv {
namespace {

QColor pixel(const QImage& image, int x, int y) {
    return image.pixelColor(x, y);
}

// Gives the largest gap in red, green or blue at any one pixel, from 0 for a match to 255. Alpha
// is left out. The loops follow the size of a, so b must be at least as large.
int maxDifference(const QImage& a, const QImage& b) {
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y);
            const QColor q = b.pixelColor(x, y);
            worst = std::max({worst, std::abs(p.red() - q.red()), std::abs(p.green() - q.green()),
                              std::abs(p.blue() - q.blue())});
        }
    return worst;
}

// The black background matters to the tests that read only the red channel: a pixel nothing has
// touched reads 0, and a half-opaque white one about 128.
MapScene sceneOf(double width, double height) {
    MapScene scene;
    scene.clear(width, height);
    scene.background = MapColors::black;
    return scene;
}

// The square is filled and has no outline, so its edges lie exactly on the given coordinates and
// whole numbers leave no antialiased rim. It joins the layer that is open when this is called.
void addSquare(MapScene& scene, double x, double y, double side, SceneColor color) {
    const ScenePathGeometry g = scene.beginGeometry();
    scene.addSubpath(
        {MapPoint{x, y}, MapPoint{x + side, y}, MapPoint{x + side, y + side}, MapPoint{x, y + side}}, true);
    scene.addPath(SceneRole::baseMark, scene.endGeometry(g), color, std::nullopt);
}

TEST(MapRenderer, ALayerIsCompositedOnceSoItsOverlapsDoNotAddUp) {
    MapScene scene = sceneOf(60, 30);
    SceneLayer layer;
    layer.opacity = 0.5;
    const std::size_t index = scene.beginLayer(layer);
    addSquare(scene, 5, 5, 20, MapColors::white);
    addSquare(scene, 15, 5, 20, MapColors::white);  // overlaps the first from x 15 to 25
    scene.endLayer(index);
    MapRenderer renderer;
    const QImage image = renderer.renderImage(scene);
    // Only the first square covers x 10, so half-opaque white over black gives 0.5 × 255, about
    // 128. Were the squares blended one by one, the overlap at x 20 would reach 0.5 + 0.5 × 0.5 =
    // 0.75, about 191.
    const int alone = pixel(image, 10, 15).red();
    EXPECT_NEAR(alone, 128, 2);
    EXPECT_EQ(pixel(image, 20, 15).red(), alone);  // the overlap
    EXPECT_EQ(pixel(image, 45, 15).red(), 0);
}

TEST(MapRenderer, SmallDiscsAndUprightOutlinesLookAsTheirPlainDrawing) {
    // Discs at fractional places and sizes, and a mitred rectangle outline, against QPainter's own.
    MapScene scene = sceneOf(120, 60);
    std::vector<SceneEllipse> discs;
    for (int i = 0; i < 10; ++i) {
        // Neighbouring discs never touch: the centres are 10.7 apart across, while the two largest
        // radii, 4.70 and 5.15, add up to 9.85. The last disc ends at y 24.3 + 5.15 = 29.45, just
        // above the outline, whose 2 wide stroke starts at 29.5. No colour is therefore blended
        // twice.
        discs.push_back(SceneEllipse{SceneRole::star,
                                     {8.3 + 10.7 * i, 12.6 + 1.3 * i},
                                     1.1 + 0.45 * i,
                                     1.1 + 0.45 * i,
                                     0,
                                     SceneColor{1.0f, 0.76f, 0.43f, 1},
                                     std::nullopt});
        // The same values are kept in discs, so the reference drawing below uses exactly the
        // geometry the scene received.
        scene.add(discs.back());
    }
    const ScenePathGeometry g = scene.beginGeometry();
    scene.addSubpath(
        {MapPoint{10.25, 30.5}, MapPoint{100.75, 30.5}, MapPoint{100.75, 52.3}, MapPoint{10.25, 52.3}}, true);
    scene.addPath(SceneRole::sectorOutline, scene.endGeometry(g), std::nullopt,
                  SceneStroke{MapColors::white.withAlpha(0.5f), 2});
    MapRenderer renderer;
    const QImage drawn = renderer.renderImage(scene);

    QImage plain(drawn.size(), QImage::Format_ARGB32_Premultiplied);
    plain.fill(Qt::black);
    QPainter p(&plain);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgbF(1.0f, 0.76f, 0.43f));
    for (const SceneEllipse& e : discs)
        p.drawEllipse(QPointF(e.center.x, e.center.y), e.radiusX, e.radiusY);
    QPen pen(QColor::fromRgbF(1, 1, 1, 0.5f), 2);
    // A QPen bevels its joins by default, which would cut the corners of the reference rectangle
    // and show up as a difference there.
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(QPointF(10.25, 30.5), QPointF(100.75, 52.3)));
    p.end();
    // Sprites sit within a quarter pixel: edge pixels differ a little, nothing moves.
    EXPECT_LT(maxDifference(drawn, plain), 64);
    // This pixel lies wholly inside the first disc: its farthest corner, (9, 12), is about 0.92
    // from the centre (8.3, 12.6), and the radius is 1.1. With no edge in it, the colours must
    // match exactly.
    EXPECT_EQ(pixel(drawn, 8, 12), pixel(plain, 8, 12));
}

TEST(MapRenderer, ABlurredLayerIsReusedWhileItsKeyIsDrawnAndFollowsThePan) {
    // The origin moves by the same dx as the disc while the key stays 42, so two frames describe
    // one picture at two places.
    const auto sceneAt = [](double dx) {
        MapScene scene = sceneOf(200, 120);
        SceneLayer cloud;
        cloud.opacity = 0.3;
        cloud.blurRadius = 8;
        cloud.cacheKey = 42;
        cloud.cacheOrigin = {dx, 0};
        const std::size_t index = scene.beginLayer(cloud);
        scene.add(
            SceneEllipse{SceneRole::nebulaCloud, {60 + dx, 60}, 25, 25, 0, MapColors::yellow, std::nullopt});
        scene.endLayer(index);
        return scene;
    };
    MapRenderer renderer;
    const QImage first = renderer.renderImage(sceneAt(0));
    EXPECT_EQ(renderer.cachedBlurCount(), 1u);
    const QImage moved = renderer.renderImage(sceneAt(40));
    EXPECT_EQ(renderer.cachedBlurCount(), 1u);
    // Soft: the centre is lit, the edge of the disc half-way, far outside nothing.
    EXPECT_GT(pixel(first, 60, 60).red(), 40);
    // The disc reaches from x 35 to 85, so x 85 is its rim. At opacity 0.3 over black no channel
    // can pass about 77, which is why the centre is only asked to exceed 40.
    EXPECT_LT(pixel(first, 85, 60).red(), pixel(first, 60, 60).red());
    EXPECT_GT(pixel(first, 85, 60).red(), 0);
    EXPECT_EQ(pixel(first, 190, 60).red(), 0);
    // The samples run from x 20 to 104, past both soft edges of the disc, and each must reappear
    // exactly 40 pixels further right.
    for (int x = 20; x < 110; x += 7)
        EXPECT_EQ(pixel(moved, x + 40, 60), pixel(first, x, 60)) << x;
    // A frame without the key lets the picture go.
    (void)renderer.renderImage(sceneOf(10, 10));
    EXPECT_EQ(renderer.cachedBlurCount(), 0u);
}

TEST(MapRenderer, APictureLayerLooksAsItsItemsAndIsReusedWhenTheViewMovesByWholePixels) {
    const auto sceneAt = [](double dx, double dy) {
        MapScene scene = sceneOf(160, 100);
        SceneLayer picture;
        picture.cacheKey = 7;
        // What counts is how the origin moves. A shift of (17, -9) takes it from (12.3, 4.6) to
        // (29.3, -4.4), at the same place within a pixel, so the antialiasing is unchanged. A
        // shift of 0.5 takes x to 12.8, where every slanted edge covers its pixels differently.
        picture.cacheOrigin = {12.3 + dx, 4.6 + dy};
        const std::size_t index = scene.beginLayer(picture);
        const ScenePathGeometry g = scene.beginGeometry();
        scene.addSubpath(
            {MapPoint{30.3 + dx, 20.6 + dy}, MapPoint{90.8 + dx, 35.1 + dy}, MapPoint{50.2 + dx, 70.4 + dy}},
            true);
        const ScenePathGeometry geometry = scene.endGeometry(g);
        // Both paths share one geometry. The wide translucent black stroke goes first and the
        // narrower coloured one on top, so their order shows in the result.
        scene.addPath(SceneRole::regionOutline, geometry, SceneColor{0, 0.5f, 0.5f, 0.25f},
                      SceneStroke{MapColors::black.withAlpha(0.5f), 4, LineCap::round, LineJoin::round, 10});
        scene.addPath(SceneRole::regionOutline, geometry, std::nullopt,
                      SceneStroke{SceneColor{0, 0.5f, 0.5f, 1}, 2.5, LineCap::round, LineJoin::round, 10});
        scene.endLayer(index);
        return scene;
    };
    const auto plain = [](const MapScene& layered) {  // the same items without the layer
        MapScene scene = sceneOf(layered.viewWidth(), layered.viewHeight());
        // Item 0 is the layer, opened before the paths, and std::get<ScenePath> would throw on it.
        // A path's geometry is looked up through the scene that holds it, so the points are copied
        // over subpath by subpath.
        for (std::size_t i = 1; i < layered.items().size(); ++i) {
            const ScenePath& p = std::get<ScenePath>(layered.items()[i]);
            const ScenePathGeometry g = scene.beginGeometry();
            for (const SceneSubpath& s : layered.subpaths(p.geometry))
                scene.addSubpath(layered.points(s), s.closed);
            scene.addPath(p.role, scene.endGeometry(g), p.fill, p.stroke);
        }
        return scene;
    };
    MapRenderer renderer;
    // A second renderer draws the reference, so those frames cannot add to or drop the picture
    // whose count is checked on the first.
    MapRenderer reference;
    EXPECT_EQ(renderer.renderImage(sceneAt(0, 0)), reference.renderImage(plain(sceneAt(0, 0))));
    EXPECT_EQ(renderer.cachedPictureCount(), 1u);
    // Moved by whole pixels: the kept picture, pixel for pixel what drawing it again gives.
    EXPECT_EQ(renderer.renderImage(sceneAt(17, -9)), reference.renderImage(plain(sceneAt(17, -9))));
    EXPECT_EQ(renderer.cachedPictureCount(), 1u);
    // Moved by a fraction: drawn afresh at its new place.
    EXPECT_EQ(renderer.renderImage(sceneAt(0.5, 0)), reference.renderImage(plain(sceneAt(0.5, 0))));

    // A part of the view drawn without it keeps it (the rest of the view still shows it); a whole
    // frame without it lets it go.
    QImage image(160, 100, QImage::Format_RGB32);
    QPainter painter(&image);
    renderer.renderPart(painter, sceneOf(10, 10));
    EXPECT_EQ(renderer.cachedPictureCount(), 1u);
    renderer.render(painter, sceneOf(10, 10));
    EXPECT_EQ(renderer.cachedPictureCount(), 0u);
}

TEST(MapRenderer, ASmallUniverseRendersAtThreeZoomsIntoImages) {
    auto u = VelmariUniverse::make();
    std::vector<HexData> data;
    const char* names[] = {"Regina", "Efate", "", "Jewell", "Mora", "Lysake"};
    for (int i = 0; i < 6; ++i) {
        HexData h;
        h.id = Uuid::random();
        // The columns are 0, 2, 4 up to 10, so no two systems share a hex. The rows go round 0, 1,
        // 2.
        h.coordinates = HexLayout::coordinatesFromGlobal(i * 2, i % 3);
        h.starSystem.name = names[i];
        h.starSystem.velmaris = true;
        h.starSystem.gasGiant = i % 2;
        Star s;
        s.spectralType = kAllSpectralTypes[static_cast<std::size_t>(i)];
        s.luminosity = LuminosityClass::V;
        WorldData w;
        w.mainWorld = true;
        w.uwp.starport = Starport::typeA;
        // The third system is the odd one out: its name is empty and its main world has size 0,
        // while the others have a name and size 7.
        w.uwp.size = i == 2 ? 0 : 7;
        w.uwp.hydrographics = i;
        w.uwp.population = 4 + i;
        w.uwp.bases = {Base::navalBase, Base::scoutBase};
        if (i == 0)
            w.tradeClasses = {TradeClass::capital};
        if (i == 3)
            w.worldTags = {WorldTag::amberZone};
        s.worlds.push_back(w);
        h.starSystem.stars = {s, s};
        data.push_back(h);
    }
    u->setData(data);
    Nebula nebula;
    nebula.name = "Veil";
    nebula.hexes = {data[1].coordinates, data[2].coordinates};
    u->setNebulae({nebula});
    Region region;
    region.name = "Domain";
    region.closed = true;
    region.anchors = {{data[0].coordinates, 3}, {data[4].coordinates, 0}, {data[5].coordinates, 1}};
    u->setRegions({region});
    StarmapLabel label;
    label.text = "Spinward Marches";
    label.size = 24;
    label.angle = 0.3;
    label.position = data[3].coordinates;
    u->setStarmapLabels({label});

    // The index is made after the universe has been filled, as the fit to the view further down is
    // worked out from it.
    StarMapIndex index(*u);
    ManualScheduler scheduler;
    ManualTaskRunner runner(scheduler, ManualTaskRunner::Mode::immediate);
    RegionBorderTracer tracer(runner);
    tracer.refresh(u->regions());
    // The posted work has to run before the scenes are built, so that the region's traced outline
    // is in the cache the builder reads.
    scheduler.runPosted();
    MapSceneBuilder builder(*u, index, tracer.cache());
    MapRenderer renderer;
    // QImage::save does not create directories and returns false if the target is missing, so the
    // folder is made first, relative to the working directory.
    QDir().mkpath("test-artifacts");
    for (double zoom : {0.4, 1.0, 2.5}) {
        SCOPED_TRACE(zoom);
        MapFrame frame;
        frame.viewWidth = 640;
        frame.viewHeight = 400;
        const MapTransform fit = fittedTransform(index, frame.viewWidth, frame.viewHeight);
        // Zooms about the centre of the view, (320, 200), which keeps showing the same map point.
        // With a fitted x offset of 100 and zoom 2.5, the new offset is 320 - 220 × 2.5 = -230,
        // and the point that was 220 from the offset is now 550 from it, again at 320.
        frame.transform = {fit.scale * zoom,
                           {320 - (320 - fit.offset.width) * zoom, 200 - (200 - fit.offset.height) * zoom}};
        MapScene scene;
        builder.build(frame, scene);
        const QImage image = renderer.renderImage(scene);
        ASSERT_EQ(image.size(), QSize(640, 400));
        int lit = 0;
        const QColor background = QColor::fromRgbF(0.11f, 0.11f, 0.11f);
        for (int y = 0; y < image.height(); y += 4)
            for (int x = 0; x < image.width(); x += 4)
                lit += image.pixelColor(x, y) != background ? 1 : 0;
        EXPECT_GT(lit, 100);
        // The zoom is part of the name, giving star-map-0.4, star-map-1 and star-map-2.5, so the
        // three images do not overwrite each other. A later run replaces them.
        EXPECT_TRUE(image.save(QString("test-artifacts/star-map-%1.png").arg(zoom)));
    }
}

}  // namespace
}  // namespace orv
