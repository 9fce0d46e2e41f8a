// One tonnage step in the designer, as a held stepper key repeats it: the session's edit with its
// change rules, the form's rows of every step and High Guard group built again with all their
// texts, and the summary column's model refreshed, on the heavy design. Beside it one JSON encode
// of the same design. Targets: under 1 ms, and at most 10 times the encode.

#include "core/ships/ShipSummary.h"
#include "core/ships/designer/ShipDesignForm.h"
#include "core/ships/designer/ShipDesignerSession.h"
#include "core/ships/model/ShipDesign.h"
#include "core/util/TextServices.h"
#include "support/DesignerTonnageStep.h"
#include "support/HeavyShipDesign.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

using namespace orv;
using orv::bench::heavyDesign;

void BM_TonnageStepThroughTheSession(benchmark::State& state) {
    TextServices::setLocale("en_US");
    orv::bench::DesignerTonnageStep designer;
    for (auto _ : state) {
        designer.next();
        benchmark::DoNotOptimize(designer.form.rows().data());
        benchmark::DoNotOptimize(&designer.summary);
    }
}
BENCHMARK(BM_TonnageStepThroughTheSession)->Unit(benchmark::kMicrosecond);

// Where the time goes: the same step without the form's rows.
void BM_TonnageStepWithoutTheForm(benchmark::State& state) {
    TextServices::setLocale("en_US");
    ShipDesignerSession session(heavyDesign());
    ShipSummary summary(session.design());
    ScopedConnection refresh = session.changed.connect([&] { summary.refresh(session.design()); });
    const std::int64_t base = session.design().tonnage;
    std::int64_t step = 0;
    for (auto _ : state) {
        step ^= 1;
        session.edit([&](ShipDesign& d) { d.tonnage = base + 10 * step; });
        benchmark::DoNotOptimize(&summary);
    }
}
BENCHMARK(BM_TonnageStepWithoutTheForm)->Unit(benchmark::kMicrosecond);

// The reference: the same design written once as the ship library writes it.
void BM_EncodeDesign(benchmark::State& state) {
    const ShipDesign design = heavyDesign();
    for (auto _ : state) {
        auto text = encodeShipDesign(design);
        benchmark::DoNotOptimize(text.value().data());
    }
}
BENCHMARK(BM_EncodeDesign)->Unit(benchmark::kMicrosecond);

}  // namespace
