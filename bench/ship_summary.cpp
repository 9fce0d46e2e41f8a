// The summary panel's model of a fully fitted design, which the designer refreshes on every edit,
// beside its floor: computing, once each, the statistics it shows. Target: a refresh after an
// edit within twice the floor. A summary built afresh, which formats every number, is shown too.

#include "core/ships/ShipSummary.h"
#include "core/ships/model/ShipDesign.h"
#include "core/util/TextServices.h"
#include "support/HeavyShipDesign.h"

#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace orv;

// The heavy design with a plant that covers its day-to-day power but not the jump drive besides,
// so that the jump configuration block shows too.
ShipDesign fullyFittedDesign() {
    ShipDesign d = bench::heavyDesign();
    const double perTon = d.powerPlantOutput() / static_cast<double>(d.powerPlantTonnage);
    d.powerPlantTonnage = static_cast<std::int64_t>(d.totalPowerRequired() / perTon) + 1;
    if (!d.needsPowerDownForJump())
        throw std::logic_error("the design shows no jump configuration");
    return d;
}

// Every statistic of the model the summary shows, each computed once.
double statisticsShown(const ShipDesign& d) {
    double sum = d.totalTonnageUsed() + d.totalCost() + d.hullCost() + d.armourTonnage() + d.armourCost();
    sum += d.manoeuvreDriveTonnage() + d.manoeuvreDriveCost() + d.reactionDriveTonnage() + d.reactionDriveCost() +
           d.jumpDriveTonnage() + d.jumpDriveCost();
    sum += d.powerPlantOutput() + d.powerPlantCost() + d.totalFuelTons() + d.bridgeTonnage() + d.bridgeCost() +
           d.computersCost() + d.sensorTonnage() + d.sensorCost() + d.weaponMountsTonnage() + d.weaponsCost();
    sum += d.optionalSystemsTonnage() + d.optionalSystemsCost() + d.highGuard.totalTonnage() +
           d.highGuard.totalCost() + d.software.totalCost() + d.software.jumpControlCost() +
           d.software.evadeCost() + d.software.fireControlCost() + d.software.autoRepairCost();
    sum += static_cast<double>(d.engineerCount() + d.maintenanceCrewCount() + d.gunnerCount() + d.stewardCount() +
                               d.administratorCount() + d.sensorOperatorCount() + d.medicCount() +
                               d.officerCount() + d.middlePassengers() + d.hullPoints());
    sum += d.monthlyMaintenance() + d.discountedPrice() + d.monthlyLifeSupportParts().otherQuarters +
           d.monthlyLifeSupportCost();
    sum += d.basicSystemsPower() + d.manoeuvreDrivePower() + d.jumpDrivePower() + d.sensorPower() +
           d.weaponsPower() + d.optionalSystemsPower() + d.lowBerthsPower() + d.highGuard.totalPower() +
           d.totalPowerRequired() + d.totalPowerRequiredWithJump();
    sum += d.needsPowerDownForJump() + d.basicSystemsOffDuringJump();
    for (const PowerAllocationEntry& entry : d.powerAllocationEntries())
        sum += entry.drawnPower();
    // The two lists of texts the breakdown's details join.
    sum += static_cast<double>(d.optionalSystemsSummary().size() + d.highGuard.summaryLines().size());
    return sum;
}

void BM_StatisticsShown(benchmark::State& state) {
    TextServices::setLocale("en_US");
    const ShipDesign design = fullyFittedDesign();
    for (auto _ : state)
        benchmark::DoNotOptimize(statisticsShown(design));
}
BENCHMARK(BM_StatisticsShown)->Unit(benchmark::kMicrosecond);

// The designer's case: one summary kept and refreshed after each edit, here a fuel scoop fitted
// and taken out again (the price, the maintenance and a row change; the rest stays).
void BM_SummaryRefreshedAfterAnEdit(benchmark::State& state) {
    TextServices::setLocale("en_US");
    ShipDesign designs[2] = {fullyFittedDesign(), fullyFittedDesign()};
    designs[1].hasFuelScoop = !designs[0].hasFuelScoop;
    designs[1].configuration = HullConfiguration::standard;  // a scoop costs on an unstreamlined hull
    designs[0].configuration = HullConfiguration::standard;
    ShipSummary summary(designs[0]);
    std::size_t edit = 0;
    for (auto _ : state) {
        summary.refresh(designs[++edit % 2]);
        benchmark::DoNotOptimize(summary.blocks().data());
    }
}
BENCHMARK(BM_SummaryRefreshedAfterAnEdit)->Unit(benchmark::kMicrosecond);

// A redraw without an edit: every number as it was.
void BM_SummaryRefreshedUnchanged(benchmark::State& state) {
    TextServices::setLocale("en_US");
    const ShipDesign design = fullyFittedDesign();
    ShipSummary summary(design);
    for (auto _ : state) {
        summary.refresh(design);
        benchmark::DoNotOptimize(summary.blocks().data());
    }
}
BENCHMARK(BM_SummaryRefreshedUnchanged)->Unit(benchmark::kMicrosecond);

// A summary made from nothing, every number formatted (a saved ship's panel shown the first time).
void BM_SummaryBuiltAfresh(benchmark::State& state) {
    TextServices::setLocale("en_US");
    const ShipDesign design = fullyFittedDesign();
    for (auto _ : state) {
        ShipSummary summary(design);
        benchmark::DoNotOptimize(summary.blocks().data());
    }
}
BENCHMARK(BM_SummaryBuiltAfresh)->Unit(benchmark::kMicrosecond);

}  // namespace
