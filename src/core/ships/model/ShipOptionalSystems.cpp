// The optional systems of a design and its high and luxury staterooms.

#include "core/ships/model/ShipArithmetic.h"
#include "core/ships/model/ShipDesign.h"
#include "core/ships/model/SummaryLine.h"
#include "core/util/TextServices.h"

#include <algorithm>
#include <string_view>

namespace orv {

namespace {

// An empty text counts as blank too, because the search then finds nothing and returns npos.
bool blank(std::string_view text) {
    return text.find_first_not_of(" \t\n\r\f\v") == std::string_view::npos;
}

}  // namespace

// 1 and 150 tons of cargo both need a crane of 3 tons, 151 need 3.5, and 0 leaves the base of 2.5.
double cargoCraneTonnage(std::int64_t servicedCargoTons) {
    // A started block of 150 tons counts whole.
    return 2.5 + 0.5 * std::ceil(real(servicedCargoTons) / 150);
}

// Priced by the rounded tonnage, so the cost moves in the same steps: 151 tons of cargo make 3.5 ×
// 1,000,000 = 3,500,000.
double cargoCraneCost(std::int64_t servicedCargoTons) {
    return cargoCraneTonnage(servicedCargoTons) * 1'000'000;
}

// Whole tons only: 59 tons allow 2. A negative tonnage gives 0 instead of a negative limit.
std::int64_t ShipDesign::maximumConcealedCompartmentTonnage() const {
    // tonnage / 20 is ⌊5 % of it⌋ for every tonnage from 0 up, without overflowing.
    return std::max<std::int64_t>(0, tonnage / 20);
}

// Covers only the optional systems and the high and luxury staterooms; totalTonnageUsed() adds the
// standard ones. A carried craft counts through its docking space, not through its own tonnage. A
// new system that takes room needs a term here and one in optionalSystemsCost().
double ShipDesign::optionalSystemsTonnage() const {
    double tons = 0;
    if (hasAerofins)
        tons += 0.05 * real(tonnage);
    if (hasCargoCrane)
        tons += cargoCraneTonnage(cargoCraneCargoSpaceTons);
    if (hasCargoScoop)
        tons += 2;
    // The folded tank takes a hundredth of what it holds: 3 tons for a capacity of 300.
    tons += 0.01 * real(collapsibleFuelTankCapacityTons);
    tons += real(concealedCompartmentTonnage);
    tons += real(dockingSpaceTonnage);
    tons += real(miningDronesTonnage);
    tons += real(probeDronesTonnage);
    tons += real(repairDronesTonnage);
    tons += real(fuelProcessorTonnage);
    // Fuel scoop, air/raft and the holographic fittings take no tons.
    tons += 6 * real(highStateroomCount);
    tons += real(laboratoryTonnage);
    if (hasLibrary)
        tons += 4;
    tons += 10 * real(luxuryStateroomCount);
    tons += 4 * real(medicalBayCount);
    tons += 0.05 * real(multiEnvironmentTonnage);
    return tons;
}

// Leaves out the carried craft's price, which totalCost() adds itself; adding it here as well
// would charge it twice.
double ShipDesign::optionalSystemsCost() const {
    double cost = 0;
    // Priced per ton of fin, not per ton of hull: 200 tons have 10 tons of fins, which cost
    // 1,000,000.
    if (hasAerofins)
        cost += 0.05 * real(tonnage) * 100'000;
    if (hasCargoCrane)
        cost += cargoCraneCost(cargoCraneCargoSpaceTons);
    if (hasCargoScoop)
        cost += 500'000;
    cost += 500 * real(collapsibleFuelTankCapacityTons);
    cost += 20'000 * real(concealedCompartmentTonnage);
    cost += 250'000 * real(dockingSpaceTonnage);
    cost += 100'000 * real(miningDronesTonnage);
    cost += 500'000 * real(probeDronesTonnage);
    cost += 200'000 * real(repairDronesTonnage);
    cost += 50'000 * real(fuelProcessorTonnage);
    if (hasFuelScoop && configuration != HullConfiguration::streamlined)
        cost += 1'000'000;  // free on a streamlined hull
    if (hasAirRaft)
        cost += kAirRaftPrice;
    cost += holographicControlsCost();
    if (hasHolographicHull)
        cost += 100'000 * real(tonnage);
    cost += 800'000 * real(highStateroomCount);
    cost += 250'000 * real(laboratoryTonnage);
    if (hasLibrary)
        cost += 4'000'000;
    cost += 1'500'000 * real(luxuryStateroomCount);
    cost += 2'000'000 * real(medicalBayCount);
    cost += 25'000 * real(multiEnvironmentTonnage);
    return cost;
}

// A quarter of the bridge's price on top of the bridge itself, which totalCost() adds separately.
// A change to bridgeCost() therefore moves the total by 1.25 times as much while these controls
// are fitted.
double ShipDesign::holographicControlsCost() const {
    return hasHolographicControls ? 0.25 * bridgeCost() : 0;
}

// Groups these draws into one entry for powerAllocationEntries(), where they are powered or shut
// off together. totalPowerRequired() lists the same terms one by one.
double ShipDesign::optionalSystemsPower() const {
    return (hasHolographicHull ? 0.5 * real(tonnage) : 0) + real(fuelProcessorTonnage) +
           real(medicalBayCount) + 0.05 * real(multiEnvironmentTonnage);
}

std::vector<std::string> ShipDesign::optionalSystemsSummary() const {
    std::vector<std::string> lines;
    // Room for all 19 lines that can appear, so the vector needn't grow while they are added.
    lines.reserve(20);
    // The pieces are built before the lambda tests `when`, so each must be valid to evaluate even
    // if its line is then left out.
    const auto add = [&lines](bool when, std::initializer_list<LinePiece> pieces) {
        appendLineIf(lines, when, pieces);
    };
    add(hasAerofins, {"Aerofins"});
    add(hasCargoCrane, {"Cargo Crane"});
    add(hasCargoScoop, {"Cargo Scoop"});
    add(collapsibleFuelTankCapacityTons >= 1,
        {"Collapsible Fuel Tank (", collapsibleFuelTankCapacityTons, " tons)"});
    add(concealedCompartmentTonnage >= 1, {"Concealed Compartment (", concealedCompartmentTonnage, " tons)"});
    add(dockingSpaceTonnage >= 1, {"Docking Space (", dockingSpaceTonnage, " tons)"});
    // The name as stored, shown as plain text wherever the line goes.
    if (carriedCraftName && !blank(*carriedCraftName)) {
        // Guarded by the surrounding `if` rather than by `when`: the arguments are evaluated
        // first, and an absent name must not be dereferenced. Missing tonnage and price show as 0.
        add(true, {*carriedCraftName, " (", carriedCraftTonnage.value_or(0), " tons, Cr",
                   TextServices::formatInteger(wholeCredits(carriedCraftPrice.value_or(0))), ")"});
    }
    // Counts made from tonnages are computed in doubles and truncated.
    add(miningDronesTonnage >= 1,
        {"Mining Drones (", truncateToInt64(real(miningDronesTonnage) / 10 * 5), " drones)"});
    add(probeDronesTonnage >= 1,
        {"Probe Drones (", truncateToInt64(real(probeDronesTonnage) * 5), " drones)"});
    add(repairDronesTonnage >= 1, {"Repair Drones (", repairDronesTonnage, " tons)"});
    // Shows the daily output instead of the size: 3 tons of processor read as 60 tons/day.
    add(fuelProcessorTonnage >= 1,
        {"Fuel Processor (", truncateToInt64(real(fuelProcessorTonnage) * 20), " tons/day)"});
    add(hasFuelScoop, {"Fuel Scoop"});
    add(hasAirRaft, {"Air/Raft"});
    add(hasHolographicControls, {"Holographic Controls"});
    add(hasHolographicHull, {"Holographic Hull"});
    add(laboratoryTonnage >= 1, {"Laboratory (", laboratoryTonnage, " tons)"});
    add(hasLibrary, {"Library"});
    add(medicalBayCount >= 1, {"Medical Bay x", medicalBayCount});
    add(multiEnvironmentTonnage >= 1, {"Multi-Environment (", multiEnvironmentTonnage, " tons)"});
    return lines;
}

}  // namespace orv
