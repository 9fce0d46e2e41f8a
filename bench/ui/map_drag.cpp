// A drag across the star map of a universe of 58,500 systems, as the window gets it: the canvas
// shown (offscreen) at 1920 × 1080 and scale 0.1, 0.5 or 2, each step a mouse move of 8 points
// handed to it and then the event loop until the step's frame is painted, and on until a frame
// at 60 Hz (16.7 ms) from the move has passed, as a hand drags (the canvas draws its margin in
// that time), while the main thread's stall probe ticks every 5 ms. A step that stays within a
// frame, and a probe that was never kept waiting as long, is a drag that keeps up.
//   step_ms        the mean step, from the move to the end of its paint;
//   slowest_ms     the slowest step;
//   stall_ms       the longest the probe's timer was kept from its turn over the whole run.

#include "core/map/scene/StarMapSession.h"
#include "core/util/ManualTaskRunner.h"
#include "core/util/Scheduler.h"
#include "support/MapUniverse.h"
#include "ui/app/StallProbe.h"
#include "ui/map/StarMapCanvas.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QMouseEvent>

#include <algorithm>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

using namespace orv;

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

struct Fixture {
    std::shared_ptr<VelmariUniverse> universe = bench::mapUniverse(58500, 8);
    ManualScheduler scheduler;
    ManualTaskRunner runner{scheduler, ManualTaskRunner::Mode::immediate};
    StarMapSession session{universe, runner};
    Fixture() { scheduler.runPosted(); }  // the regions' outlines
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

// Counts the paints the canvas gets.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// The event loop until the canvas was painted once more than `before`.
void waitForPaint(const PaintCounter& counter, int before) {
    const auto give = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (counter.paints == before) {
        QCoreApplication::processEvents();
        if (std::chrono::steady_clock::now() > give)
            throw std::runtime_error("the canvas was not painted after " + std::to_string(before));
    }
}

void send(QWidget& widget, QEvent::Type type, const QPointF& at, Qt::MouseButtons buttons) {
    QMouseEvent event(type, at, widget.mapToGlobal(at),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &event);
}

void BM_CanvasDrag(benchmark::State& state) {
    Fixture& f = fixture();
    const double scale = static_cast<double>(state.range(0)) / 10;
    const MapPoint middle = mapCenterOfGlobal(128, 115);
    f.universe->setMapTransform(
        MapTransform{scale, {kWidth / 2.0 - middle.x * scale, kHeight / 2.0 - middle.y * scale}});

    StarMapCanvas canvas(f.session, [] { return std::optional<GalacticCoordinates>(); });
    PaintCounter counter;
    canvas.installEventFilter(&counter);
    f.session.onRedraw = [&canvas] { canvas.update(); };  // as the map's view does
    canvas.resize(kWidth, kHeight);
    canvas.show();
    waitForPaint(counter, 0);

    StallProbe probe;
    probe.start();
    QPointF at(kWidth / 2.0, kHeight / 2.0);
    send(canvas, QEvent::MouseButtonPress, at, Qt::LeftButton);
    int step = 0;
    double slowest = 0;
    double steps = 0;
    for (auto _ : state) {
        // 40 steps one way and 40 back, a little downwards and up again as a hand drags.
        const bool out = (step / 40) % 2 == 0;
        at += QPointF(out ? 8 : -8, out ? 2 : -2);
        ++step;
        const int before = counter.paints;
        const auto start = std::chrono::steady_clock::now();
        send(canvas, QEvent::MouseMove, at, Qt::LeftButton);
        waitForPaint(counter, before);
        const double took =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        slowest = std::max(slowest, took);
        steps += took;
        const auto frame = start + std::chrono::microseconds(16667);
        while (std::chrono::steady_clock::now() < frame)
            QCoreApplication::processEvents();
    }
    send(canvas, QEvent::MouseButtonRelease, at, Qt::NoButton);
    QCoreApplication::processEvents();
    f.session.onRedraw = nullptr;
    state.counters["slowest_ms"] = slowest;
    state.counters["step_ms"] = steps / std::max<double>(1, static_cast<double>(state.iterations()));
    state.counters["stall_ms"] = std::chrono::duration<double, std::milli>(probe.longestStall()).count();
    state.counters["pixels_per_frame"] = canvas.lastDrawn().pixels;
}
BENCHMARK(BM_CanvasDrag)->Arg(1)->Arg(5)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(400);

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
