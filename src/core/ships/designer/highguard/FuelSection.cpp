/*
 * Pairs each fuel option with a readout of what it takes up, costs or gathers. The text functions
 * compute their figures afresh from the design they are given and keep no state, so a readout
 * follows a change of hull or fuel when the rows are next built. Both ramscoop readouts draw on
 * one tonnage function, which keeps their figures in step.
 */
#include "core/ships/designer/highguard/FuelSection.h"

#include "core/ships/designer/DesignNumbers.h"
#include "core/ships/designer/highguard/HighGuardReadouts.h"
#include "core/ships/designer/highguard/HighGuardRowTemplate.h"
#include "core/ships/model/ShipDesign.h"

#include <array>

namespace orv {

namespace {

using Row = HighGuardRowTemplate;

// Widens to double before any multiplication, so a huge typed tonnage cannot overflow a 64-bit
// product; above 2^53 the value may be rounded.
double real(std::int64_t value) {
    return static_cast<double>(value);
}

std::string solarSailText(const ShipDesign& d) {
    // 5 % of the hull: a 100-ton ship gives 5 tons at Cr1,000,000.
    const double tons = real(d.tonnage) * 0.05;
    return tonsThenCredits(tons, "t / ", tons * 200'000);
}

std::string dropTankText(const ShipDesign& d) {
    const double capacity = real(d.highGuard.dropTankCapacityTons);
    // The mount takes 0.4 % of the capacity, and the price adds the tanks to the mount. A capacity
    // of 100 gives 0.4 tons and Cr2,500,000 + Cr200,000 = Cr2,700,000.
    const double tons = capacity * 0.004;
    return tonsThenCredits(tons, "t / ", capacity * 25'000 + tons * 500'000);
}

std::string containerText(const ShipDesign& d) {
    const double capacity = real(d.highGuard.fuelCargoContainerCapacityTons);
    // The container takes 5 % more than it holds, but the price follows the capacity alone: 100
    // tons held gives 105 tons and Cr500,000.
    return tonsThenCredits(capacity * 1.05, "t / ", capacity * 5'000);
}

std::string compartmentsText(const ShipDesign& d) {
    return DesignNumbers::credits(real(d.highGuard.fuelTankCompartmentTons) * 4'000);
}

// Follows the design's fuel (reaction, jump and plant), which no High Guard option changes.
std::string metalHydrideText(const ShipDesign& d) {
    // The storage takes as many tons again as the fuel itself, hence the plus sign: 20 tons of
    // fuel reads +20 tons at Cr4,000,000.
    const double fuel = d.totalFuelTons();
    return "+" + tonsThenCredits(fuel, "t / ", fuel * 200'000);
}

std::string mountableTankText(const ShipDesign& d) {
    return DesignNumbers::credits(real(d.highGuard.mountableTankTons) * 1'000);
}

// 1 % of the hull + 5 tons, 10 at the least.
double scoopTons(const ShipDesign& d) {
    // The floor applies up to a 500-ton hull, where the sum is exactly 10. A 200-ton hull gives 7
    // and is raised to 10; a 1,000-ton hull gives 15.
    const double tons = real(d.tonnage) * 0.01 + 5;
    return tons <= 10 ? 10 : tons;
}

std::string ramscoopText(const ShipDesign& d) {
    // At the 10-ton floor the price is Cr2,500,000.
    const double tons = scoopTons(d);
    return tonsThenCredits(tons, "t / ", tons * 250'000);
}

std::string collectionText(const ShipDesign& d) {
    // Five tons for each ton of scoop, so the floor gives 50 and a 1,000-ton hull gives 75.
    return DesignNumbers::tons(scoopTons(d) * 5);
}

// Shared by the cost and collection rows, so the two appear and vanish together.
bool hasRamscoops(const ShipDesign& d) {
    return d.highGuard.hasRamscoops;
}

// Each readout comes straight after the option it depends on, since the form keeps table order.
// The >= 1 conditions hide a readout for zero and also for a negative stored amount.
constexpr std::array kRows{
    Row::checkbox("solarSail", "Solar Sail (5% tonnage, MCr0.2/ton)", &HighGuardOptions::hasSolarSail),
    Row::readout("solarSailCost", "Solar Sail", solarSailText,
                 [](const ShipDesign& d) { return d.highGuard.hasSolarSail; }),
    Row::number("dropTanks", "Drop Tank Capacity", &HighGuardOptions::dropTankCapacityTons, 0, 500),
    Row::readout("dropTankMount", "Drop Tank Mount", dropTankText,
                 [](const ShipDesign& d) { return d.highGuard.dropTankCapacityTons >= 1; }),
    Row::number("containers", "Fuel/Cargo Container", &HighGuardOptions::fuelCargoContainerCapacityTons, 0,
                500),
    Row::readout("containersCost", "Fuel/Cargo Container", containerText,
                 [](const ShipDesign& d) { return d.highGuard.fuelCargoContainerCapacityTons >= 1; }),
    Row::number("compartments", "Fuel Tank Compartments", &HighGuardOptions::fuelTankCompartmentTons, 0, 500),
    Row::readout("compartmentsCost", "Compartments Cost (deducted from fuel, not hull)", compartmentsText,
                 [](const ShipDesign& d) { return d.highGuard.fuelTankCompartmentTons >= 1; }),
    Row::checkbox("metalHydride", "Metal Hydride Storage (doubles fuel tankage, MCr0.2/ton)",
                  &HighGuardOptions::hasMetalHydrideStorage),
    Row::readout("metalHydrideCost", "Metal Hydride Storage", metalHydrideText,
                 [](const ShipDesign& d) { return d.highGuard.hasMetalHydrideStorage; }),
    Row::number("mountableTank", "Mountable Tank", &HighGuardOptions::mountableTankTons, 0, 500),
    Row::readout("mountableTankCost", "Mountable Tank Cost", mountableTankText,
                 [](const ShipDesign& d) { return d.highGuard.mountableTankTons >= 1; }),
    Row::checkbox("ramscoops", "Ramscoops (1% tonnage + 5, min 10, MCr0.25/ton)",
                  &HighGuardOptions::hasRamscoops),
    Row::readout("ramscoopsCost", "Ramscoops", ramscoopText, hasRamscoops),
    Row::readout("collection", "H2 Collection/Week", collectionText, hasRamscoops),
};

constexpr HighGuardSection kSection{"fuel", "Fuel", kRows};

}  // namespace

const HighGuardSection& fuelSection() {
    return kSection;
}

}  // namespace orv
