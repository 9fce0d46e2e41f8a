#include "ui/map/MapViewPicture.h"

#include "core/map/MapFixtures.h"
#include "core/map/scene/StarMapSession.h"
#include "core/util/ManualTaskRunner.h"
#include "core/util/Scheduler.h"
#include "ui/map/MapRenderer.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QPainter>

#include <cmath>

namespace orv {
namespace {

// A block of systems whose glyphs, names, rutters, a region, a nebula and a label cross any
// strip a pan uncovers.
std::shared_ptr<VelmariUniverse> crowdedUniverse() {
    std::vector<HexData> data;
    for (int c = 0; c < 14; ++c)
        for (int w = 0; w < 10; ++w) {
            if ((c * 7 + w * 3) % 5 == 0)
                continue;
            HexData h = maptest::system(c, w, "System of a rather long name " + std::to_string(c * 10 + w));
            WorldData& main = maptest::mainWorldOf(h);
            main.uwp.bases = {Base::navalBase, Base::scoutBase};
            if (w % 3 == 0)
                main.worldTags = {WorldTag::amberZone};
            if (c % 4 == 1)
                main.tradeClasses = {TradeClass::agricultural};
            h.starSystem.gasGiant = (c + w) % 2 == 0;
            if (c % 3 == 0)
                h.starSystem.stars.push_back(maptest::star(LuminosityClass::Ia, SpectralType::B));
            data.push_back(std::move(h));
        }
    auto u = maptest::universeWith(data);
    Rutter r;
    r.age = RutterAge::recent;
    r.start = data[3].coordinates;
    r.end = data[40].coordinates;
    u->setRutters({r});
    Region region;
    region.name = "Domain";
    region.closed = true;
    region.anchors = {{data[5].coordinates, 3}, {data[60].coordinates, 0}, {data[30].coordinates, 1}};
    u->setRegions({region});
    Nebula nebula;
    nebula.name = "Veil";
    nebula.hexes = {data[10].coordinates, data[11].coordinates, data[21].coordinates};
    u->setNebulae({nebula});
    StarmapLabel label;
    label.text = "Spinward Marches";
    label.size = 30;
    label.angle = 0.3;
    label.position = data[50].coordinates;
    u->setStarmapLabels({label});
    // Dimmed systems are composited through a picture of their own.
    u->setMapFilterTradeClasses({TradeClass::agricultural});
    return u;
}

// A line cut by the edge of a part drawn alone is rasterised from its cut ends: its antialiased
// pixels may differ by a level or two from those of a whole frame. Anything misplaced differs by
// tens of levels.
constexpr int kLineNoise = 6;

int maxDifference(const QImage& a, const QImage& b) {
    if (a.size() != b.size())
        return 256;
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q))});
        }
    return worst;
}

struct Picture {
    std::shared_ptr<VelmariUniverse> universe = crowdedUniverse();
    ManualScheduler scheduler;
    ManualTaskRunner runner{scheduler, ManualTaskRunner::Mode::immediate};
    StarMapSession session{universe, runner};
    MapRenderer renderer;
    MapViewPicture picture{renderer};
    double ratio = 1;
    std::optional<GalacticCoordinates> campaign;

    double width = 300;
    double height = 200;

    explicit Picture(double w = 300, double h = 200) : width(w), height(h) {
        scheduler.runPosted();  // the region's outline
        session.setViewSize(width, height);
    }
    MapFrame frame() { return session.frame(campaign, MapColors::groupLocation); }
    // The picture brought up to the view, and the view drawn whole by a renderer of its own.
    std::pair<QImage, QImage> update() {
        picture.update(session, frame(), ratio);
        MapRenderer fresh;
        QImage whole(picture.image().size(), QImage::Format_RGB32);
        whole.setDevicePixelRatio(ratio);
        QPainter painter(&whole);
        fresh.render(painter, session.buildFrame(campaign, MapColors::groupLocation));
        painter.end();
        return {picture.image(), whole};
    }
    // The margin drawn whole, as the event loop does between frames; how many parts it took.
    int fillMargin() {
        int parts = 0;
        while (picture.drawMargin(session, frame(), ratio))
            ++parts;
        EXPECT_TRUE(picture.holdsMargin());
        return parts;
    }
    Uuid idAt(std::int64_t column, std::int64_t row) const {
        for (const HexData& h : universe->data())
            if (h.coordinates == HexLayout::coordinatesFromGlobal(column, row))
                return h.id;
        ADD_FAILURE() << "no system at " << column << ", " << row;
        return Uuid();
    }
    void pan(double dx, double dy) {
        const MapTransform t = session.effectiveTransform();
        universe->setMapTransform(MapTransform{t.scale, {t.offset.width + dx, t.offset.height + dy}});
    }
    double viewPixels() const { return width * ratio * height * ratio; }
};

TEST(MapViewPicture, PansByWholePixelsDrawOnlyTheUncoveredStripsAndShowWhatAWholeFrameShows) {
    struct Case {
        double scale;
        double ratio;
    };
    for (const bool margin : {false, true})
        for (const Case& c :
             {Case{0.12, 1}, Case{0.3, 1}, Case{0.7, 1}, Case{1.6, 1}, Case{0.7, 2}, Case{1.6, 1.5}}) {
            SCOPED_TRACE(testing::Message() << "scale " << c.scale << " ratio " << c.ratio
                                            << (margin ? ", the margin drawn between frames" : ""));
            Picture p;
            p.ratio = c.ratio;
            p.universe->setMapTransform(MapTransform{c.scale, {-40.3, -25.7}});
            auto [first, whole] = p.update();
            EXPECT_TRUE(p.picture.lastDrawn().startedOver);
            EXPECT_EQ(maxDifference(first, whole), 0);
            // Drags by whole device pixels, across each other's strips and back. Within a drawn
            // margin they draw nothing: what they show is the margin's.
            const double pixel = 1 / c.ratio;
            for (auto [dx, dy] :
                 {std::pair{37.0, -12.0}, {-5.0, 0.0}, {0.0, 23.0}, {-90.0, 41.0}, {58.0, -52.0}}) {
                SCOPED_TRACE(testing::Message() << "pan " << dx << ", " << dy);
                if (margin)
                    p.fillMargin();
                p.pan(dx * pixel, dy * pixel);
                auto [kept, fresh] = p.update();
                EXPECT_FALSE(p.picture.lastDrawn().startedOver);
                if (margin) {
                    EXPECT_EQ(p.picture.lastDrawn().areas, 0);
                }
                EXPECT_LT(p.picture.lastDrawn().pixels, 0.6 * p.viewPixels());
                EXPECT_LE(maxDifference(kept, fresh), kLineNoise);
            }
            // A resized window keeps what the old and the new size both show.
            if (margin)
                p.fillMargin();
            p.width = 340;
            p.height = 170;
            p.session.setViewSize(p.width, p.height);
            auto [resized, fresh] = p.update();
            EXPECT_FALSE(p.picture.lastDrawn().startedOver);
            if (margin) {
                EXPECT_EQ(p.picture.lastDrawn().areas, 0);
            }
            EXPECT_LE(maxDifference(resized, fresh), kLineNoise);
        }
}

TEST(MapViewPicture, AChangeInTheMarginIsDrawnWithItAndAPendingChangeWaitsForTheNextFrame) {
    Picture p(640, 400);
    p.universe->setMapTransform(MapTransform{1.2, {-60.5, -30.25}});
    (void)p.update();
    EXPECT_GT(p.fillMargin(), 1);  // in parts
    // Right of the view, in its margin (columns 108 points apart).
    p.universe->edit<HexData>(p.idAt(8, 2),
                              [](HexData& h) { h.starSystem.name = "Renamed beyond the view"; });
    // Nothing of the margin is drawn over a change the picture has not seen.
    EXPECT_FALSE(p.picture.drawMargin(p.session, p.frame(), p.ratio));
    auto [kept, fresh] = p.update();
    EXPECT_LE(maxDifference(kept, fresh), kLineNoise);
    EXPECT_FALSE(p.picture.holdsMargin());
    p.fillMargin();
    p.pan(-200, 0);  // the renamed system into view
    auto [panned, whole] = p.update();
    EXPECT_EQ(p.picture.lastDrawn().areas, 0);
    EXPECT_LE(maxDifference(panned, whole), kLineNoise);

    // Nor over a pan the picture has not followed yet; the next update draws nothing new.
    p.pan(-30, 0);
    EXPECT_FALSE(p.picture.drawMargin(p.session, p.frame(), p.ratio));
    auto [followed, again] = p.update();
    EXPECT_EQ(p.picture.lastDrawn().areas, 0);
    EXPECT_LE(maxDifference(followed, again), kLineNoise);
}

TEST(MapViewPicture, ZoomsFractionalPansAndOtherSettingsStartThePictureOver) {
    Picture p;
    p.universe->setMapTransform(MapTransform{0.7, {-40, -25}});
    (void)p.update();
    p.pan(0.5, 0);  // half a pixel
    auto [panned, whole] = p.update();
    EXPECT_TRUE(p.picture.lastDrawn().startedOver);
    EXPECT_EQ(maxDifference(panned, whole), 0);
    p.universe->setMapTransform(MapTransform{0.75, {-40, -25}});
    (void)p.update();
    EXPECT_TRUE(p.picture.lastDrawn().startedOver);
    p.universe->setMapShowNebulae(false);
    auto [hidden, fresh] = p.update();
    EXPECT_TRUE(p.picture.lastDrawn().startedOver);
    EXPECT_EQ(maxDifference(hidden, fresh), 0);
    // Nothing changed: nothing drawn.
    (void)p.update();
    EXPECT_EQ(p.picture.lastDrawn().areas, 0);
}

TEST(MapViewPicture, AnEditedSystemOrAMovedCampaignDrawsOnlyWhereTheyWereAndAre) {
    Picture p(640, 400);
    p.universe->setMapTransform(MapTransform{1.2, {-60.5, -30.25}});
    (void)p.update();
    // All in view.
    const Uuid renamed = p.idAt(2, 1);
    const Uuid moved = p.idAt(3, 1);
    const Uuid noted = p.idAt(1, 0);
    struct Step {
        const char* what;
        std::function<void()> change;
        bool drawsNothing = false;
    };
    const std::vector<Step> steps{
        {"a longer name",
         [&] {
             p.universe->edit<HexData>(
                 renamed, [](HexData& h) { h.starSystem.name = "A name longer than any before it"; });
         }},
        {"a shorter name again",
         [&] { p.universe->edit<HexData>(renamed, [](HexData& h) { h.starSystem.name = "X"; }); }},
        {"another starport and a red zone",
         [&] {
             p.universe->edit<HexData>(moved, [](HexData& h) {
                 maptest::mainWorldOf(h).uwp.starport = Starport::typeA;
                 maptest::mainWorldOf(h).worldTags = {WorldTag::redZone};
             });
         }},
        {"moved to a free hex nearby",
         [&] {
             p.universe->edit<HexData>(
                 moved, [](HexData& h) { h.coordinates = HexLayout::coordinatesFromGlobal(1, 1); });
         }},
        {"the campaign's location", [&] { p.campaign = HexLayout::coordinatesFromGlobal(2, 0); }},
        {"the campaign moves on", [&] { p.campaign = HexLayout::coordinatesFromGlobal(3, 1); }},
        {"notes the map does not show",
         [&] { p.universe->edit<HexData>(noted, [](HexData& h) { h.notes = "Seen"; }); }, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        auto [kept, fresh] = p.update();
        const auto& drawn = p.picture.lastDrawn();
        EXPECT_FALSE(drawn.startedOver);
        if (step.drawsNothing)
            EXPECT_EQ(drawn.areas, 0);
        else
            EXPECT_GT(drawn.areas, 0);
        EXPECT_LT(drawn.pixels, 0.5 * p.viewPixels());
        EXPECT_LE(maxDifference(kept, fresh), kLineNoise);
    }
}

}  // namespace
}  // namespace orv
