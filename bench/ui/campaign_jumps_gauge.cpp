// A redraw of the travel block's jumps gauge, the only part of the block whose work grows with
// the jumps the fuel allows: the gauge's figures from the manifest and a paint of the 90 × 14
// bar, for a ship at the 1,000-jump cap beside one with fuel for one jump.
#include "core/campaign/screen/JumpFuel.h"
#include "core/ships/ShipManifest.h"
#include "core/ships/model/ShipDesign.h"
#include "ui/campaign/SegmentedGauge.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QImage>
#include <QPainter>

#include <cstdint>

namespace {

// A 200-ton jump-2 hull: 40 tons a jump of 2 parsecs.
orv::ShipDesign trader() {
    orv::ShipDesign d;
    d.tonnage = 200;
    d.techLevel = 12;
    d.hasJumpDrive = true;
    d.jumpDriveRating = 2;
    d.jumpsCarried = 1;
    d.manoeuvreDriveRating = 1;
    d.powerPlantType = orv::PowerPlantType::fusionTL12;
    d.powerPlantTonnage = 10;
    d.powerPlantFuelWeeks = 4;
    return d;
}

void redraw(benchmark::State& state, double refinedTons, std::int64_t expectedJumps) {
    const orv::ShipDesign ship = trader();
    orv::ShipManifest manifest;
    manifest.refinedFuelTons = refinedTons;
    if (orv::jumpsRemaining(manifest, &ship, 2) != expectedJumps) {
        state.SkipWithError("unexpected jumps remaining");
        return;
    }
    orv::SegmentedGauge gauge;
    gauge.resize(90, 14);
    QImage image(90, 14, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        const orv::JumpsGauge figures = orv::jumpsGauge(manifest, &ship, 2);
        gauge.set(figures.warning ? QColor(Qt::red) : QColor(Qt::blue), figures.fill, figures.segments);
        gauge.setToolTip(QString::fromStdString(figures.help));
        QPainter painter(&image);
        gauge.render(&painter);
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_JumpsGaugeRedrawOneJump(benchmark::State& state) { redraw(state, 41, 1); }
BENCHMARK(BM_JumpsGaugeRedrawOneJump)->Unit(benchmark::kMicrosecond);

void BM_JumpsGaugeRedrawAtTheCap(benchmark::State& state) { redraw(state, 100'000, 1000); }
BENCHMARK(BM_JumpsGaugeRedrawAtTheCap)->Unit(benchmark::kMicrosecond);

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
