// The designer recomputes every figure of the design on each edit, and a held stepper key repeats
// the edit: all statistics and both summary lists of a heavy design, beside one JSON encode of the
// same design (what saving it costs at the least). Target: the statistics in at most half the
// time of the encode.

#include "core/ships/model/ShipDesign.h"
#include "core/util/TextServices.h"
#include "support/HeavyShipDesign.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

using namespace orv;
using orv::bench::heavyDesign;

// Every figure the designer form and the summary panel show.
double everyStatistic(const ShipDesign& d) {
    double sum = d.effectiveHullTonnage() + static_cast<double>(d.hullPoints()) + d.armourTonnage() +
                 static_cast<double>(d.maximumArmourProtection()) + d.hullOptionsCost() + d.hullCost() +
                 d.armourCost();
    sum += d.manoeuvreDriveTonnage() + d.reactionDriveTonnage() + d.jumpDriveTonnage() +
           d.manoeuvreDriveCost() + d.reactionDriveCost() + d.jumpDriveCost() +
           static_cast<double>(d.combinedThrust());
    sum += d.manoeuvreDrivePower() + d.jumpDrivePower() + d.basicSystemsPower() + d.sensorPower() +
           d.lowBerthsPower() + d.optionalSystemsPower() + d.totalPowerRequired() + d.powerPlantOutput() +
           d.powerPlantCost() + d.needsPowerDownForJump();
    sum += d.jumpFuelTons() + d.powerPlantFuelTons() + d.reactionFuelTons() + d.totalFuelTons() +
           d.jumpFuelForDistance(3);
    sum += d.bridgeTonnage() + d.bridgeCost() + static_cast<double>(d.bridgeDM()) + d.primaryComputerCost() +
           d.backupComputerCost() + d.computersCost() + static_cast<double>(d.primaryJumpProcessing()) +
           static_cast<double>(d.backupJumpProcessing()) + d.softwareFitsComputer() + d.sensorTonnage() +
           d.sensorCost();
    sum += static_cast<double>(d.hardpointsAvailable() + d.hardpointsUsed()) + d.weaponMountsTonnage() +
           d.weaponsCost() + d.weaponsPower();
    for (const WeaponMount& m : *d.weaponMounts)
        sum += m.tonnage() + m.cost() + m.power() +
               static_cast<double>(m.minimumTechLevel() + d.mountHardpoints(m));
    sum += d.optionalSystemsTonnage() + d.optionalSystemsCost() + d.holographicControlsCost();
    sum += d.crewSizeFactor() +
           static_cast<double>(d.engineerCount() + d.maintenanceCrewCount() + d.gunnerCount() +
                               d.administratorCount() + d.sensorOperatorCount() + d.stewardCount() +
                               d.medicCount() + d.officerCount() + d.coreCrewCount() + d.baseCrewCount() +
                               d.totalCrewCount() + d.crewAboard() + d.berths() + d.crewHeadcount() +
                               d.middlePassengers() + d.peopleAboard() + d.emergencyLowBerthCapacity() +
                               d.freeAirlocks());
    sum += d.monthlySalaries() + d.monthlyLifeSupportCost() + d.monthlyLifeSupportParts().otherQuarters +
           d.recommendedCommonAreaTonnage();
    sum +=
        d.totalTonnageUsed() + d.cargoSpace() + d.totalCost() + d.discountedPrice() + d.monthlyMaintenance();
    for (const PowerAllocationEntry& entry : d.powerAllocationEntries())
        sum += entry.drawnPower();
    sum += d.basicSystemsOffDuringJump();
    sum += d.highGuard.totalTonnage() + d.highGuard.totalCost() + d.highGuard.totalPower();
    sum += static_cast<double>(d.software.totalBandwidth()) + d.software.totalCost();
    return sum;
}

void BM_EveryStatisticAndSummary(benchmark::State& state) {
    TextServices::setLocale("en_US");
    const ShipDesign design = heavyDesign();
    for (auto _ : state) {
        double sum = everyStatistic(design);
        std::vector<std::string> optional = design.optionalSystemsSummary();
        std::vector<std::string> highGuard = design.highGuard.summaryLines();
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(optional.data());
        benchmark::DoNotOptimize(highGuard.data());
    }
}
BENCHMARK(BM_EveryStatisticAndSummary)->Unit(benchmark::kMicrosecond);

// The figures alone, without the two lists of texts.
void BM_EveryStatistic(benchmark::State& state) {
    const ShipDesign design = heavyDesign();
    for (auto _ : state)
        benchmark::DoNotOptimize(everyStatistic(design));
}
BENCHMARK(BM_EveryStatistic)->Unit(benchmark::kMicrosecond);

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
