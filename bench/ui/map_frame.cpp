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

// The scene's primitives as plain QPainter calls, prepared beforehand.
struct Plain {
    enum class Kind { line, polygon, polyline, path, ellipse, text } kind;
    QPen pen;
    QBrush brush;
    QLineF line;
    QPolygonF polygon;
    QPainterPath path;
    QPointF center;
    double rx = 0, ry = 0, rotation = 0;
    QFont font;
    QString text;
};

std::vector<Plain> plainPrimitives(const MapScene& scene) {
    std::vector<Plain> out;
    const auto color = [](const SceneColor& c) { return QColor::fromRgbF(c.red, c.green, c.blue, c.alpha); };
    const auto pen = [&](const std::optional<SceneStroke>& s) {
        return s ? QPen(QBrush(color(s->color)), s->width) : QPen(Qt::NoPen);
    };
    const auto brush = [&](const std::optional<SceneColor>& c) {
        return c ? QBrush(color(*c)) : QBrush(Qt::NoBrush);
    };
    for (const SceneItem& item : scene.items()) {
        Plain p{};
        if (const auto* path = std::get_if<ScenePath>(&item)) {
            p.pen = pen(path->stroke);
            p.brush = brush(path->fill);
            const auto subpaths = scene.subpaths(path->geometry);
            if (subpaths.size() == 1) {
                for (const MapPoint& pt : scene.points(subpaths[0]))
                    p.polygon << QPointF(pt.x, pt.y);
                p.kind = p.polygon.size() == 2 && !path->fill ? Plain::Kind::line
                         : subpaths[0].closed || path->fill   ? Plain::Kind::polygon
                                                              : Plain::Kind::polyline;
                if (p.kind == Plain::Kind::line)
                    p.line = QLineF(p.polygon[0], p.polygon[1]);
            } else {
                p.kind = Plain::Kind::path;
                for (const SceneSubpath& s : subpaths) {
                    const auto pts = scene.points(s);
                    p.path.moveTo(pts[0].x, pts[0].y);
                    for (std::size_t i = 1; i < pts.size(); ++i)
                        p.path.lineTo(pts[i].x, pts[i].y);
                    if (s.closed)
                        p.path.closeSubpath();
                }
            }
        } else if (const auto* e = std::get_if<SceneEllipse>(&item)) {
            p.kind = Plain::Kind::ellipse;
            p.pen = pen(e->stroke);
            p.brush = brush(e->fill);
            p.center = QPointF(e->center.x, e->center.y);
            p.rx = e->radiusX;
            p.ry = e->radiusY;
            p.rotation = e->rotation * 180 / 3.141592653589793;
        } else if (const auto* t = std::get_if<SceneText>(&item)) {
            p.kind = Plain::Kind::text;
            p.pen = QPen(color(t->color));
            p.font = MapRenderer::qtFont(t->font, 96);
            p.text = QString::fromStdString(t->text);
            p.center = QPointF(t->position.x, t->position.y);
            p.rotation = t->rotation * 180 / 3.141592653589793;
        } else {
            continue;  // layers are our own compositing; symbols are a handful
        }
        out.push_back(std::move(p));
    }
    return out;
}

void BM_Floor(benchmark::State& state) {
    Fixture& f = fixture();
    const double scale = static_cast<double>(state.range(0)) / 10;
    MapScene scene;
    f.builder->build(frameAt(scale), scene);
    const std::vector<Plain> plain = plainPrimitives(scene);
    QImage image = canvas();
    for (auto _ : state) {
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        painter.fillRect(QRectF(0, 0, kWidth, kHeight), QColor::fromRgbF(0.11f, 0.11f, 0.11f));
        for (const Plain& p : plain) {
            painter.setPen(p.pen);
            painter.setBrush(p.brush);
            switch (p.kind) {
                case Plain::Kind::line:
                    painter.drawLine(p.line);
                    break;
                case Plain::Kind::polygon:
                    painter.drawPolygon(p.polygon, Qt::WindingFill);
                    break;
                case Plain::Kind::polyline:
                    painter.drawPolyline(p.polygon);
                    break;
                case Plain::Kind::path:
                    painter.drawPath(p.path);
                    break;
                case Plain::Kind::ellipse:
                    if (p.rotation == 0) {
                        painter.drawEllipse(p.center, p.rx, p.ry);
                    } else {
                        painter.save();
                        painter.translate(p.center);
                        painter.rotate(p.rotation);
                        painter.drawEllipse(QPointF(0, 0), p.rx, p.ry);
                        painter.restore();
                    }
                    break;
                case Plain::Kind::text:
                    painter.setFont(p.font);
                    if (p.rotation == 0) {
                        painter.drawText(p.center, p.text);
                    } else {
                        painter.save();
                        painter.translate(p.center);
                        painter.rotate(p.rotation);
                        painter.drawText(QPointF(0, 0), p.text);
                        painter.restore();
                    }
                    break;
            }
        }
    }
    countPrimitives(state, scene);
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
