// The jump row's fuel line redrawn after the jumps the fuel allows have changed: the jumps
// gauge's and the fuel box's figures from the manifest, their new values and the gauge's tool
// tip, and a paint of both, for a ship at the 1,000-jump cap beside one with fuel for one jump;
// and one frame half way through the gauge's animation to the new count.
#include "core/campaign/screen/JumpFuel.h"
#include "core/ships/ShipManifest.h"
#include "core/ships/model/ShipDesign.h"
#include "ui/campaign/FuelBoxView.h"
#include "ui/campaign/SegmentedGauge.h"

#include "support/HeavyShipDesign.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QVariantAnimation>

#include <cstdint>

namespace {

orv::ShipManifest holding(double refinedTons) {
    orv::ShipManifest manifest;
    manifest.refinedFuelTons = refinedTons;
    return manifest;
}

void redraw(benchmark::State& state, double refinedTons, std::int64_t expectedJumps) {
    const orv::ShipDesign ship = orv::bench::jumpTwoTrader();
    const orv::ShipManifest manifest = holding(refinedTons);
    if (orv::jumpsRemaining(manifest, &ship, 2) != expectedJumps) {
        state.SkipWithError("unexpected jumps remaining");
        return;
    }
    orv::SegmentedGauge gauge;
    orv::FuelBoxView box;
    box.resize(box.sizeHint());
    QImage image(90 + 10 + box.width(), std::max(14, box.height()), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        // What the row held before the fuel changed, so that every pass sets new values (two
        // cheap calls: nothing is drawn for them).
        gauge.set(QColor(), 0, 0);
        box.set(orv::FuelBox{});

        const orv::JumpsGauge figures = orv::jumpsGauge(manifest, &ship, 2);
        gauge.set(figures.warning ? QColor(Qt::red) : QColor(Qt::blue), figures.fill, figures.segments);
        gauge.setToolTip(QString::fromStdString(figures.help));
        box.set(orv::fuelBox(manifest, &ship));
        QPainter painter(&image);
        gauge.render(&painter);
        box.render(&painter, QPoint(100, 0));
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_JumpsGaugeRedrawOneJump(benchmark::State& state) { redraw(state, 41, 1); }
BENCHMARK(BM_JumpsGaugeRedrawOneJump)->Unit(benchmark::kMicrosecond);

void BM_JumpsGaugeRedrawAtTheCap(benchmark::State& state) { redraw(state, 100'000, 1000); }
BENCHMARK(BM_JumpsGaugeRedrawAtTheCap)->Unit(benchmark::kMicrosecond);

// One paint of the gauge on screen, half way from `fromJumps` worth of fuel to `toJumps`.
void animationFrame(benchmark::State& state, double fromTons, double toTons, std::int64_t expectedJumps) {
    const orv::ShipDesign ship = orv::bench::jumpTwoTrader();
    const orv::ShipManifest before = holding(fromTons);
    const orv::ShipManifest after = holding(toTons);
    if (orv::jumpsRemaining(after, &ship, 2) != expectedJumps ||
        orv::jumpsRemaining(before, &ship, 2) == expectedJumps) {
        state.SkipWithError("unexpected jumps remaining");
        return;
    }
    orv::SegmentedGauge gauge;
    gauge.show();
    const orv::JumpsGauge start = orv::jumpsGauge(before, &ship, 2);
    gauge.set(QColor(Qt::blue), start.fill, start.segments);
    auto* animation = gauge.findChild<QVariantAnimation*>();
    animation->setCurrentTime(animation->duration());
    const orv::JumpsGauge end = orv::jumpsGauge(after, &ship, 2);
    gauge.set(QColor(Qt::blue), end.fill, end.segments);
    animation->pause();
    animation->setCurrentTime(animation->duration() / 2);
    QImage image(90, 14, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&image);
        gauge.render(&painter);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

// A jump burned from two jumps' fuel down to one.
void BM_JumpsGaugeAnimationFrameOneJump(benchmark::State& state) { animationFrame(state, 82, 41, 1); }
BENCHMARK(BM_JumpsGaugeAnimationFrameOneJump)->Unit(benchmark::kMicrosecond);

// Fuel taken on to reach the cap from one jump short of it.
void BM_JumpsGaugeAnimationFrameAtTheCap(benchmark::State& state) { animationFrame(state, 40'240, 100'000, 1000); }
BENCHMARK(BM_JumpsGaugeAnimationFrameAtTheCap)->Unit(benchmark::kMicrosecond);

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
