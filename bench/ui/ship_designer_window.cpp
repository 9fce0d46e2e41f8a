// The open designer window refreshed after one tonnage step of the heavy design, every High Guard
// group open: the session's edit, the form's rows refreshed in place, the summary panel, then the
// layout and a repaint. Beside it the core path alone (the edit, the form's rows, the summary
// model). Target: the window in at most 8 ms.

#include "core/ships/ShipSummary.h"
#include "core/ships/designer/ShipDesignForm.h"
#include "core/ships/designer/ShipDesignerSession.h"
#include "core/util/TextServices.h"
#include "support/DesignerTonnageStep.h"
#include "support/HeavyShipDesign.h"
#include "ui/app/AppContext.h"
#include "ui/app/CollapsibleSection.h"
#include "ui/ships/designer/DesignGroupRows.h"
#include "ui/ships/designer/ShipDesignerView.h"

#include <benchmark/benchmark.h>
#include <QApplication>

#include <cstdint>

namespace {

using namespace orv;
using orv::bench::heavyDesign;

void BM_CorePath(benchmark::State& state) {
    TextServices::setLocale("en_US");
    orv::bench::DesignerTonnageStep designer;
    for (auto _ : state) {
        designer.next();
        benchmark::DoNotOptimize(designer.form.rows().data());
        benchmark::DoNotOptimize(&designer.summary);
    }
}
BENCHMARK(BM_CorePath)->Unit(benchmark::kMicrosecond);

void BM_OpenWindowAfterATonnageStep(benchmark::State& state) {
    TextServices::setLocale("en_US");
    AppContext context;
    ShipDesignerView view(context, nullptr);
    view.session().replaceDesign(heavyDesign());
    for (auto* group : view.findChildren<DesignGroupRow*>())
        if (group->section())
            group->section()->setExpanded(true);
    view.resize(1600, 1000);
    view.show();
    QCoreApplication::sendPostedEvents();
    view.repaint();
    const std::int64_t base = view.session().design().tonnage;
    std::int64_t step = 0;
    for (auto _ : state) {
        step ^= 1;
        view.form().enterInteger("hull.tonnage", base + 10 * step);
        QCoreApplication::sendPostedEvents();
        view.repaint();
    }
}
BENCHMARK(BM_OpenWindowAfterATonnageStep)->Unit(benchmark::kMillisecond);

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
