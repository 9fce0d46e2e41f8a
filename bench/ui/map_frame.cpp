// The star map of a universe of 58,500 systems in a 1920 × 1080 view at scales 0.1, 0.5 and 2,
// each frame painted as the canvas paints it (its kept picture brought up to the view, then
// shown on a window-sized image), beside the floor of support/MapFloor.h at the same transform.
// Between frames the picture's margin is drawn in parts, as the canvas does while the event loop
// is idle; that is not timed as the frame, but reported by the drags as margin_ms (a frame's
// share) and slowest_part_ms:
//   BM_Frame        a frame of a view that did not change (an overlay or the card repainted);
//   BM_WholeFrame   a frame drawn whole, as after a zoom or at the first showing (the renderer's
//                   kept glyphs and texts warm);
//   BM_ZoomStep     frames each at another scale, as a wheel zooms (nothing of the last kept);
//   BM_PanOneHex    a drag of one hex's column width a frame, on across the map and back;
//   BM_DragStep     the same by 8 points a frame, as a mouse drag moves;
//   BM_EditOneSystem the frame after a system in view was renamed (the edit itself not timed);
//   BM_Floor.
// The steps report their slowest as slowest_ms. Then the first frame from nothing, the index
// build, and a large region's border through the cache, cold and warm.

#include "core/map/scene/MapSceneBuilder.h"
#include "core/map/scene/RegionBorderCache.h"
#include "core/map/scene/StarMapIndex.h"
#include "core/map/scene/StarMapSession.h"
#include "core/util/ManualTaskRunner.h"
#include "core/util/Scheduler.h"
#include "support/MapFloor.h"
#include "support/MapUniverse.h"
#include "ui/map/MapRenderer.h"
#include "ui/map/MapViewPicture.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <string>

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
    StarMapSession session{universe, tasks.runner};
    Fixture() {
        tasks.settle();  // the regions' outlines
        session.setViewSize(kWidth, kHeight);
        (void)session.index();
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

double scaleOf(const benchmark::State& state) {
    return static_cast<double>(state.range(0)) / 10;
}

// The view centred on the middle of the block of sectors, moved by (dx, dy) points.
MapTransform viewAt(double scale, double dx = 0, double dy = 0) {
    const MapPoint middle = mapCenterOfGlobal(128, 115);
    return MapTransform{scale, {kWidth / 2 - middle.x * scale + dx, kHeight / 2 - middle.y * scale + dy}};
}

// The canvas: its picture, and the window's image it is shown on.
struct Canvas {
    MapRenderer renderer;
    MapViewPicture picture{renderer};
    QImage window{static_cast<int>(kWidth), static_cast<int>(kHeight), QImage::Format_RGB32};

    void paint(Fixture& f) {
        picture.update(f.session, f.session.frame(std::nullopt, MapColors::groupLocation), 1.0);
        QPainter painter(&window);
        picture.paint(painter);
    }
    // The margin drawn whole, a part at a time; the time it took and its slowest part.
    struct Idle {
        double total = 0;
        double slowest = 0;
    };
    Idle fillMargin(Fixture& f) {
        Idle idle;
        const MapFrame frame = f.session.frame(std::nullopt, MapColors::groupLocation);
        for (bool more = true; more;) {
            const auto start = std::chrono::steady_clock::now();
            more = picture.drawMargin(f.session, frame, 1.0);
            const double took =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            idle.total += took;
            idle.slowest = std::max(idle.slowest, took);
        }
        return idle;
    }
};

// Times each iteration's `step` and reports the slowest.
template <class Step>
void timedSteps(benchmark::State& state, Step step) {
    double slowest = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        step();
        slowest = std::max(
            slowest,
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["slowest_ms"] = slowest;
}

void BM_Frame(benchmark::State& state) {
    Fixture& f = fixture();
    f.universe->setMapTransform(viewAt(scaleOf(state)));
    Canvas canvas;
    canvas.paint(f);
    (void)canvas.fillMargin(f);
    timedSteps(state, [&] { canvas.paint(f); });
}
BENCHMARK(BM_Frame)->Arg(1)->Arg(5)->Arg(20)->Unit(benchmark::kMillisecond);

void BM_WholeFrame(benchmark::State& state) {
    Fixture& f = fixture();
    f.universe->setMapTransform(viewAt(scaleOf(state)));
    Canvas canvas;
    canvas.paint(f);
    timedSteps(state, [&] {
        canvas.picture.invalidate();
        canvas.paint(f);
    });
}
BENCHMARK(BM_WholeFrame)->Arg(1)->Arg(5)->Arg(20)->Unit(benchmark::kMillisecond);

void BM_ZoomStep(benchmark::State& state) {
    Fixture& f = fixture();
    Canvas canvas;
    int step = 0;
    timedSteps(state, [&] {
        // Two percent a step about the middle, in and out again.
        const int k = step++ % 40;
        f.universe->setMapTransform(viewAt(scaleOf(state) * std::pow(1.02, k < 20 ? k : 40 - k)));
        canvas.paint(f);
    });
}
BENCHMARK(BM_ZoomStep)->Arg(1)->Arg(5)->Arg(20)->Unit(benchmark::kMillisecond);

// A drag of `points` a frame: 40 frames one way, 40 back (each frame uncovers a strip: the way
// back shows what the way out left), the margin drawn between frames.
void drag(benchmark::State& state, double points) {
    Fixture& f = fixture();
    const double scale = scaleOf(state);
    f.universe->setMapTransform(viewAt(scale));
    Canvas canvas;
    canvas.paint(f);
    (void)canvas.fillMargin(f);
    int step = 0;
    double x = 0;
    double slowest = 0;
    double drawn = 0;
    Canvas::Idle idle;
    for (auto _ : state) {
        x += (step++ / 40) % 2 == 0 ? points : -points;
        f.universe->setMapTransform(viewAt(scale, x, -std::floor(x / 4)));  // by whole pixels
        const auto start = std::chrono::steady_clock::now();
        canvas.paint(f);
        slowest = std::max(
            slowest,
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        drawn += canvas.picture.lastDrawn().pixels;
        state.PauseTiming();
        const Canvas::Idle between = canvas.fillMargin(f);
        idle.total += between.total;
        idle.slowest = std::max(idle.slowest, between.slowest);
        state.ResumeTiming();
    }
    const double frames = std::max<double>(1, static_cast<double>(state.iterations()));
    state.counters["slowest_ms"] = slowest;
    state.counters["pixels_per_frame"] = drawn / frames;
    state.counters["margin_ms"] = idle.total / frames;
    state.counters["slowest_part_ms"] = idle.slowest;
}

void BM_PanOneHex(benchmark::State& state) {
    drag(state, 1.5 * kMapHexRadius * scaleOf(state));  // 9, 45 and 180 points
}
BENCHMARK(BM_PanOneHex)->Arg(1)->Arg(5)->Arg(20)->Unit(benchmark::kMillisecond);

void BM_DragStep(benchmark::State& state) {
    drag(state, 8);
}
BENCHMARK(BM_DragStep)->Arg(1)->Arg(5)->Arg(20)->Unit(benchmark::kMillisecond);

void BM_EditOneSystem(benchmark::State& state) {
    Fixture& f = fixture();
    const double scale = scaleOf(state);
    f.universe->setMapTransform(viewAt(scale));
    Canvas canvas;
    canvas.paint(f);
    const auto* system = f.session.index().visibleSystemAt(HexLayout::coordinatesFromGlobal(128, 115));
    if (!system)
        throw std::runtime_error("no system in the middle of the view");
    const Uuid id = system->id;
    int round = 0;
    double slowest = 0;
    for (auto _ : state) {
        state.PauseTiming();
        (void)canvas.fillMargin(f);
        f.universe->edit<HexData>(
            id, [&](HexData& h) { h.starSystem.name = "Renamed " + std::to_string(++round); });
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        canvas.paint(f);
        slowest = std::max(
            slowest,
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["slowest_ms"] = slowest;
    state.counters["pixels_per_frame"] = canvas.picture.lastDrawn().pixels;
}
BENCHMARK(BM_EditOneSystem)->Arg(1)->Arg(5)->Arg(20)->Unit(benchmark::kMillisecond);

void BM_Floor(benchmark::State& state) {
    Fixture& f = fixture();
    const bench::MapFloor floor(f.session.index(), viewAt(scaleOf(state)), kWidth, kHeight);
    QImage window(static_cast<int>(kWidth), static_cast<int>(kHeight), QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&window);
        floor.draw(painter);
    }
    state.counters["lines"] = static_cast<double>(floor.lines());
    state.counters["dots"] = static_cast<double>(floor.dots());
}
BENCHMARK(BM_Floor)->Arg(1)->Arg(5)->Arg(20)->Unit(benchmark::kMillisecond);

// Everything a first frame needs: the index of every system, the builder, the renderer's caches.
void BM_ColdFrame(benchmark::State& state) {
    Fixture& f = fixture();
    InlineTasks tasks;
    RegionBorderTracer tracer{tasks.runner};
    tracer.refresh(f.universe->regions());
    tasks.settle();
    MapFrame frame;
    frame.viewWidth = kWidth;
    frame.viewHeight = kHeight;
    frame.transform = viewAt(scaleOf(state));
    QImage window(static_cast<int>(kWidth), static_cast<int>(kHeight), QImage::Format_RGB32);
    for (auto _ : state) {
        StarMapIndex index(*f.universe);
        MapSceneBuilder builder(*f.universe, index, tracer.cache());
        MapRenderer renderer;
        MapScene scene;
        builder.build(frame, scene);
        QPainter painter(&window);
        renderer.render(painter, scene);
    }
}
BENCHMARK(BM_ColdFrame)->Arg(1)->Arg(5)->Arg(20)->Unit(benchmark::kMillisecond);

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
