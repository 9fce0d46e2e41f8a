// One star map frame of a universe of 58,500 systems, built and painted into a 1920 × 1080 image
// at scales 0.1, 0.5 and 2, each beside its floor: QPainter drawing the same paths, ellipses and
// texts (those of the frame's scene) with no logic of ours. Then the frame from cold caches, a
// pan by one hex after a frame, and a large region's border through the cache, cold and warm.

#include "core/map/scene/MapSceneBuilder.h"
#include "core/map/scene/RegionBorderCache.h"
#include "core/map/scene/StarMapIndex.h"
#include "core/util/ManualTaskRunner.h"
#include "core/util/Scheduler.h"
#include "support/MapUniverse.h"
#include "ui/map/MapRenderer.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <memory>
#include <variant>
#include <vector>

namespace {

using namespace orv;

constexpr int kSystems = 58500;
constexpr int kSectorsWide = 8;
constexpr double kWidth = 1920;
constexpr double kHeight = 1080;

// Background work done at once, its results delivered by settle().
struct InlineTasks {
    ManualScheduler scheduler;
    ManualTaskRunner runner{scheduler, ManualTaskRunner::Mode::immediate};
    void settle() { scheduler.runPosted(); }
};

struct Fixture {
    std::shared_ptr<VelmariUniverse> universe = bench::mapUniverse(kSystems, kSectorsWide);
    InlineTasks tasks;
    std::unique_ptr<StarMapIndex> index = std::make_unique<StarMapIndex>(*universe);
    RegionBorderTracer tracer{tasks.runner};
    std::unique_ptr<MapSceneBuilder> builder;
    Fixture() {
        tracer.refresh(universe->regions());
        tasks.settle();
        builder = std::make_unique<MapSceneBuilder>(*universe, *index, tracer.cache());
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

// The view centred on the middle of the block of sectors.
MapFrame frameAt(double scale, double shiftX = 0) {
    const MapPoint middle = mapCenterOfGlobal(128, 115);
    MapFrame frame;
    frame.viewWidth = kWidth;
    frame.viewHeight = kHeight;
    frame.transform =
        MapTransform{scale, {kWidth / 2 - middle.x * scale + shiftX, kHeight / 2 - middle.y * scale}};
    return frame;
}

QImage canvas() {
    QImage image(static_cast<int>(kWidth), static_cast<int>(kHeight), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    return image;
}

void countPrimitives(benchmark::State& state, const MapScene& scene) {
    const auto c = scene.counts();
    state.counters["paths"] = static_cast<double>(c.paths);
    state.counters["ellipses"] = static_cast<double>(c.ellipses);
    state.counters["texts"] = static_cast<double>(c.texts);
}

void BM_Frame(benchmark::State& state) {
    Fixture& f = fixture();
    const double scale = static_cast<double>(state.range(0)) / 10;
    MapRenderer renderer;
    MapScene scene;
    QImage image = canvas();
    const MapFrame frame = frameAt(scale);
    for (auto _ : state) {
        f.builder->build(frame, scene);
        QPainter painter(&image);
        renderer.render(painter, scene);
    }
    countPrimitives(state, scene);
}
BENCHMARK(BM_Frame)->Arg(1)->Arg(5)->Arg(20)->Unit(benchmark::kMillisecond);

void BM_BuildOnly(benchmark::State& state) {
    Fixture& f = fixture();
    const double scale = static_cast<double>(state.range(0)) / 10;
    MapScene scene;
    const MapFrame frame = frameAt(scale);
    for (auto _ : state)
        f.builder->build(frame, scene);
}
BENCHMARK(BM_BuildOnly)->Arg(1)->Arg(5)->Arg(20)->Unit(benchmark::kMillisecond);

// Experiment: the render cost of each role alone.
MapScene onlyRole(const MapScene& from, SceneRole role) {
    MapScene out;
    out.clear(from.viewWidth(), from.viewHeight());
    for (const SceneItem& item : from.items()) {
        if (const auto* p = std::get_if<ScenePath>(&item)) {
            if (p->role != role) continue;
            const ScenePathGeometry g = out.beginGeometry();
            for (const SceneSubpath& sp : from.subpaths(p->geometry))
                out.addSubpath(from.points(sp), sp.closed);
            out.addPath(p->role, out.endGeometry(g), p->fill, p->stroke);
        } else if (const auto* e = std::get_if<SceneEllipse>(&item)) {
            if (e->role == role) out.add(*e);
        } else if (const auto* t = std::get_if<SceneText>(&item)) {
            if (t->role == role) out.add(*t);
        }
    }
    return out;
}

void BM_Role(benchmark::State& state) {
    Fixture& f = fixture();
    const double scale = static_cast<double>(state.range(0)) / 10;
    MapScene scene;
    f.builder->build(frameAt(scale), scene);
    const MapScene part = onlyRole(scene, static_cast<SceneRole>(state.range(1)));
    MapRenderer renderer;
    QImage image = canvas();
    for (auto _ : state) {
        QPainter painter(&image);
        renderer.render(painter, part);
    }
    const auto c = part.counts();
    state.counters["n"] = static_cast<double>(c.paths + c.ellipses + c.texts);
}
BENCHMARK(BM_Role)->ArgsProduct({{5, 20}, {2,3,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25}})->Unit(benchmark::kMillisecond);

// The floor: the visible grid as one antialiased drawLines and one disc (the main star's, at its
// size) per visible system, at the frame's transform, prepared beforehand.
void BM_Floor(benchmark::State& state) {
    Fixture& f = fixture();
    const double scale = static_cast<double>(state.range(0)) / 10;
    const MapFrame frame = frameAt(scale);
    const MapTransform& t = frame.transform;
    std::vector<QLineF> grid;
    if (MapZoom::at(scale).gridDetail) {
        const HexLayout::HexRange range = frameHexRange(t, kWidth, kHeight, f.index->hexBounds());
        const auto& unit = HexLayout::unitCorners();
        const double r = kMapHexRadius * scale;
        for (std::int64_t c = range.minColumn; c <= range.maxColumn; ++c)
            for (std::int64_t w = range.minRow; w <= range.maxRow; ++w) {
                const MapPoint m = toView(t, mapCenterOfGlobal(c, w));
                for (std::size_t k = 3; k < 6; ++k)  // each side once: those above the centre
                    grid.emplace_back(m.x + r * unit[k].x, m.y + r * unit[k].y, m.x + r * unit[(k + 1) % 6].x,
                                      m.y + r * unit[(k + 1) % 6].y);
            }
    }
    struct Dot {
        QPointF center;
        double radius;
    };
    std::vector<Dot> dots;
    std::vector<std::uint32_t> visible;
    f.index->visibleSystemsIn(cullingRect(t, kWidth, kHeight), visible);
    for (std::uint32_t i : visible) {
        const StarMapIndex::System& s = f.index->systems()[i];
        const MapPoint c = toView(t, s.center);
        dots.push_back({QPointF(c.x, c.y), s.glyph.stars[0].size * scale});
    }
    QImage image = canvas();
    const QPen gridPen(QColor::fromRgbF(1, 1, 1, 0.15f), 1);
    const QBrush dotBrush(QColor::fromRgbF(1.0f, 0.76f, 0.43f));
    for (auto _ : state) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillRect(QRectF(0, 0, kWidth, kHeight), QColor::fromRgbF(0.11f, 0.11f, 0.11f));
        painter.setPen(gridPen);
        painter.drawLines(grid.data(), static_cast<int>(grid.size()));
        painter.setPen(Qt::NoPen);
        painter.setBrush(dotBrush);
        for (const Dot& d : dots)
            painter.drawEllipse(d.center, d.radius, d.radius);
    }
    state.counters["lines"] = static_cast<double>(grid.size());
    state.counters["dots"] = static_cast<double>(dots.size());
}
BENCHMARK(BM_Floor)->Arg(1)->Arg(5)->Arg(20)->Unit(benchmark::kMillisecond);

// Everything a first frame needs: the index of every system, the builder, the renderer's caches.
void BM_ColdFrame(benchmark::State& state) {
    Fixture& f = fixture();
    const double scale = static_cast<double>(state.range(0)) / 10;
    QImage image = canvas();
    for (auto _ : state) {
        StarMapIndex index(*f.universe);
        MapSceneBuilder builder(*f.universe, index, f.tracer.cache());
        MapRenderer renderer;
        MapScene scene;
        builder.build(frameAt(scale), scene);
        QPainter painter(&image);
        renderer.render(painter, scene);
    }
}
BENCHMARK(BM_ColdFrame)->Arg(1)->Arg(5)->Arg(20)->Unit(benchmark::kMillisecond);

// After a frame, the view moves by one hex's column width and back, frame after frame.
void BM_PanOneHex(benchmark::State& state) {
    Fixture& f = fixture();
    const double scale = static_cast<double>(state.range(0)) / 10;
    MapRenderer renderer;
    MapScene scene;
    QImage image = canvas();
    {
        f.builder->build(frameAt(scale), scene);
        QPainter painter(&image);
        renderer.render(painter, scene);
    }
    bool shifted = false;
    for (auto _ : state) {
        shifted = !shifted;
        f.builder->build(frameAt(scale, shifted ? 90 * scale : 0), scene);
        QPainter painter(&image);
        renderer.render(painter, scene);
    }
}
BENCHMARK(BM_PanOneHex)->Arg(1)->Arg(5)->Arg(20)->Unit(benchmark::kMillisecond);

// The part of a cold frame that depends on the universe alone: glyphs, visibility, buckets, rutters.
void BM_IndexBuild(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        StarMapIndex index(*f.universe);
        benchmark::DoNotOptimize(index.visibleSystems().size());
    }
}
BENCHMARK(BM_IndexBuild)->Unit(benchmark::kMillisecond);

// A region whose outline runs around a whole sector, corner to corner.
Region largeRegion() {
    Region region;
    region.closed = true;
    region.anchors = {{HexLayout::coordinatesFromGlobal(0, 0), 4},
                      {HexLayout::coordinatesFromGlobal(31, 0), 5},
                      {HexLayout::coordinatesFromGlobal(31, 39), 1},
                      {HexLayout::coordinatesFromGlobal(0, 39), 2}};
    return region;
}

void BM_RegionBorderCold(benchmark::State& state) {
    const Region region = largeRegion();
    InlineTasks tasks;
    for (auto _ : state) {
        RegionBorderTracer tracer(tasks.runner);
        tracer.refresh(std::span(&region, 1));
        tasks.settle();
        benchmark::DoNotOptimize(tracer.cache().find(region));
    }
}
BENCHMARK(BM_RegionBorderCold)->Unit(benchmark::kMicrosecond);

void BM_RegionBorderWarm(benchmark::State& state) {
    const Region region = largeRegion();
    InlineTasks tasks;
    RegionBorderTracer tracer(tasks.runner);
    tracer.refresh(std::span(&region, 1));
    tasks.settle();
    for (auto _ : state) {
        tracer.refresh(std::span(&region, 1));  // what a region change costs when nothing moved
        benchmark::DoNotOptimize(tracer.cache().find(region));
    }
}
BENCHMARK(BM_RegionBorderWarm)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
