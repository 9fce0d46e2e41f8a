// What a design's High Guard options take, cost and draw, and their sheet lines. None of these
// reads the hull: the options that follow it are counted by the design's totals.

#include "core/ships/model/HighGuardOptions.h"
#include "core/ships/model/ShipArithmetic.h"
#include "core/ships/model/SummaryLine.h"

#include <array>
#include <cstddef>

namespace orv {

namespace {

// Prices by tier, in case order; none is always 0.
constexpr std::array<double, kBatteryTierCount> kBatteryPerTon{0, 100'000, 200'000};
// Price of one solar unit. The size is fixed by the tier count, so extra entries would not
// compile, but a missing one would silently become 0 at the end of the table.
constexpr std::array<double, kSolarSystemTierCount> kSolarPerUnit{0, 100'000, 200'000, 300'000, 400'000};
// Priced per hundred tons of cargo covered, not per ton of net; totalCost divides the cargo by 100
// before it multiplies.
constexpr std::array<double, kJumpNetTierCount> kJumpNetPerHundredTons{0, 100'000, 300'000};
// A flat price for the whole belt: nothing multiplies it, unlike the per-ton and per-unit tables
// around it.
constexpr std::array<double, kLoadingBeltTierCount> kLoadingBeltPrice{0, 3'000, 10'000};
// Tons, price and power of signal processing are three tables read with the same tier, so a change
// to one grade touches all three. Enhanced, at index 2, takes 2 tons, costs 8,000,000 and draws 2
// power.
constexpr std::array<double, kSignalProcessingTierCount> kSignalProcessingTons{0, 1, 2};
constexpr std::array<double, kSignalProcessingTierCount> kSignalProcessingPrice{0, 4'000'000, 8'000'000};
constexpr std::array<double, kSignalProcessingTierCount> kSignalProcessingPower{0, 1, 2};
// The TL13 array takes more room and costs less than the TL10 one.
constexpr std::array<double, kMailDistributionArrayTierCount> kMailArrayTons{0, 10, 20};
constexpr std::array<double, kMailDistributionArrayTierCount> kMailArrayPrice{0, 20'000'000, 10'000'000};
// Price of one clamp, multiplied by the clamp count. The grade changes only this price.
constexpr std::array<double, kDockingClampTierCount> kDockingClampPrice{0, 50'000, 75'000, 100'000, 500'000};
// A flat price added once per design; there is no airlock count to multiply it by.
constexpr std::array<double, kBoobyTrappedAirlockTierCount> kBoobyTrapPrice{0, 100'000, 300'000, 500'000,
                                                                            1'000'000};
// Tons of a single capsule or pod: the three capsules take half a ton each and the re-entry pod a
// whole one. Like the price table below, it is multiplied by escapePodCount.
constexpr std::array<double, kEscapePodTypeCount> kEscapePodTons{0, 0.5, 0.5, 0.5, 1};
constexpr std::array<double, kEscapePodTypeCount> kEscapePodPrice{0, 20'000, 50'000, 100'000, 150'000};
// Price per ton of pool; the theatre table below works the same way.
constexpr std::array<double, kSwimmingPoolTypeCount> kPoolPerTon{0, 20'000, 50'000};
constexpr std::array<double, kTheatreTierCount> kTheatrePerTon{0, 100'000, 200'000};

// Looks a tier up by its position in its enum: reentryPod is case 4, so the escape pod tables give
// 1 ton and 150,000. The index is not range-checked, so the tier must be a declared case. Any enum
// is accepted with any table, so pairing the right two is up to the caller.
template <std::size_t N, class E>
double of(const std::array<double, N>& table, E tier) {
    return table[static_cast<std::size_t>(tier)];
}

}  // namespace

// Adds up the tons each option takes, as a double and without rounding the total, so small options
// keep their fractions. Protected tons, craft tons, passengers and trainees are turned into tons
// taken by the factor on their line; fields that already hold the tons taken are added as they
// are. Fuel tank compartments have a price and a sheet line but add nothing here.
double HighGuardOptions::totalTonnage() const {
    // A tenth of the tonnage protected: 50 protected tons take 5.
    double tons = 0.1 * real(armouredBulkheadProtectedTonnage);
    tons += real(moduleTonnage);
    tons += real(batteryTonnage);  // whatever the tier
    // Only panels take room. A coating adds no tons, though totalCost still charges for its units.
    if (solarIsPanel)
        tons += real(solarUnits);
    // Only 0.4% of the tank's capacity counts: a 100-ton drop tank adds 0.4 tons.
    tons += 0.004 * real(dropTankCapacityTons);
    // The container takes 5% more than it holds: 20 tons of capacity take 21.
    tons += 1.05 * real(fuelCargoContainerCapacityTons);
    tons += real(mountableTankTons);
    tons += real(accelerationBenchCount);
    tons += 0.5 * real(accelerationSeatCount);
    tons += real(barracksPassengerCount);
    tons += 4 * real(brigUnitCount);
    tons += real(cabinSpaceTons);
    tons += real(stableTons);
    tons += 5 * real(cargoNetCount);
    tons += real(externalCargoMountTons);
    tons += real(jumpNetCargoTons) / 100;  // whatever the tier
    // One ton for a belt of either tier; the tiers differ only in price.
    if (loadingBeltTier != LoadingBeltTier::none)
        tons += 1;
    tons += real(advancedProbeDronesTonnage);
    // This suite and the military one are separate flags, neither of which switches the other off.
    // With both set a design pays for both: 17 tons, 32,000,000 and 3 power.
    if (hasCountermeasuresSuite)
        tons += 2;
    if (hasMilitaryCountermeasuresSuite)
        tons += 15;
    tons += real(deepPenetrationScannerTons);
    tons += real(extensionNetTons);
    if (hasLifeScanner)
        tons += 1;
    if (hasLifeScannerAnalysisSuite)
        tons += 1;
    if (hasMineralDetectionSuite)
        tons += 1;
    if (hasShallowPenetrationSuite)
        tons += 10;
    if (hasSensorStation)
        tons += 1;
    tons += of(kSignalProcessingTons, signalProcessingTier);
    tons += of(kMailArrayTons, mailDistributionArrayTier);
    if (hasBreachingTube)
        tons += 3;
    tons += 2 * real(dockingClampCount);  // whatever the grade
    tons += 2 * real(grapplingArmCount);
    tons += 6 * real(heavyGrapplingArmCount);
    tons += real(additionalAirlockTons);
    tons += real(armouryTons);
    tons += real(biosphereTons);
    tons += real(briefingRoomCount) * 4;
    tons += real(constructionDeckTons);
    // Two tons of hangar per ton of craft, rounded up to a whole ton: 15 tons of craft take 30.
    // totalCost repeats this rounding so that it charges for the same tons.
    tons += std::ceil(2 * real(fullHangarCraftTons));
    tons += real(gravScreenTons);
    // Ten tons of tube per ton of craft launched, so a 10-ton craft needs 100 tons. The recovery
    // deck uses the same factor.
    tons += 10 * real(launchTubeCraftTons);
    // With the type at none this adds 0 whatever the count, since the table's first entry is 0.
    tons += of(kEscapePodTons, escapePodType) * real(escapePodCount);
    tons += 10 * real(recoveryDeckCraftTons);
    tons += real(studioTons);
    tons += 2 * real(trainingFacilitiesTrainees);
    tons += real(unrepSystemTons);
    tons += real(vaultTons);
    tons += 6 * real(workshopCount);
    tons += 0.5 * real(breweryDistilleryUnits);
    tons += real(gourmetKitchenDiners);
    tons += 0.25 * real(hotTubCapacity);
    tons += real(swimmingPoolTons);  // whatever the type
    tons += real(theatreTons);       // whatever the tier
    return tons;
}

// Adds up prices without calling totalTonnage. Where a price is per ton taken, the size factor is
// written out again here (0.1, 0.004, 10, 2, 0.25 and the hangar's rounding), so a factor changed
// in totalTonnage must be changed here too.
double HighGuardOptions::totalCost() const {
    double cost = 0.1 * real(armouredBulkheadProtectedTonnage) * 200'000;
    cost += 25'000 * real(moduleTonnage);
    // Tier and tonnage are independent fields: 10 tons at tl12 cost 2,000,000, while at none the
    // same 10 tons cost 0 but still count in totalTonnage.
    cost += of(kBatteryPerTon, batteryTier) * real(batteryTonnage);
    cost += of(kSolarPerUnit, solarTier) * real(solarUnits);  // panels and coating alike
    // Two parts: the tank by its capacity, then 500,000 for each ton it takes in the ship. For 100
    // tons that is 2,500,000 + 0.4 x 500,000 = 2,700,000.
    cost += 25'000 * real(dropTankCapacityTons) + 0.004 * real(dropTankCapacityTons) * 500'000;
    // Charged on the capacity held, not on the 5% larger tonnage taken.
    cost += 5'000 * real(fuelCargoContainerCapacityTons);
    cost += 4'000 * real(fuelTankCompartmentTons);
    cost += 1'000 * real(mountableTankTons);
    cost += 10'000 * real(accelerationBenchCount);
    cost += 30'000 * real(accelerationSeatCount);
    cost += 50'000 * real(barracksPassengerCount);
    cost += 250'000 * real(brigUnitCount);
    cost += 50'000 * real(cabinSpaceTons);
    cost += 2'500 * real(stableTons);
    cost += 1'000'000 * real(cargoNetCount);
    cost += 1'000 * real(externalCargoMountTons);
    // Not rounded to whole hundreds: 250 tons of cargo under an interstellar net cost 2.5 x
    // 300,000 = 750,000.
    cost += real(jumpNetCargoTons) / 100 * of(kJumpNetPerHundredTons, jumpNetTier);
    cost += of(kLoadingBeltPrice, loadingBeltTier);
    cost += 750'000 * real(advancedProbeDronesTonnage);
    if (hasCountermeasuresSuite)
        cost += 4'000'000;
    if (hasMilitaryCountermeasuresSuite)
        cost += 28'000'000;
    cost += 1'000'000 * real(deepPenetrationScannerTons);
    cost += 1'000'000 * real(extensionNetTons);
    if (hasLifeScanner)
        cost += 2'000'000;
    if (hasLifeScannerAnalysisSuite)
        cost += 4'000'000;
    if (hasMineralDetectionSuite)
        cost += 5'000'000;
    if (hasShallowPenetrationSuite)
        cost += 5'000'000;
    if (hasSensorStation)
        cost += 500'000;
    cost += of(kSignalProcessingPrice, signalProcessingTier);
    cost += of(kMailArrayPrice, mailDistributionArrayTier);
    if (hasBreachingTube)
        cost += 3'000'000;
    cost += of(kDockingClampPrice, dockingClampTier) * real(dockingClampCount);
    cost += 1'000'000 * real(grapplingArmCount);
    cost += 3'000'000 * real(heavyGrapplingArmCount);
    cost += 100'000 * real(additionalAirlockTons);
    cost += 250'000 * real(armouryTons);
    cost += 200'000 * real(biosphereTons);
    cost += of(kBoobyTrapPrice, boobyTrappedAirlockTier);
    cost += 500'000 * real(briefingRoomCount);
    // Uses the same threshold as the deck's sheet line, so the price appears exactly when the line
    // does.
    if (constructionDeckTons >= 1)
        cost += 500'000;  // once, whatever its size
    cost += std::ceil(2 * real(fullHangarCraftTons)) * 200'000;
    cost += 1'000'000 * real(gravScreenTons);
    // 500,000 per ton of tube, not of craft: a 10-ton craft gives 100 tons and 50,000,000.
    cost += 10 * real(launchTubeCraftTons) * 500'000;
    cost += of(kEscapePodPrice, escapePodType) * real(escapePodCount);
    cost += 10 * real(recoveryDeckCraftTons) * 500'000;
    cost += 100'000 * real(studioTons);
    // Two tons per trainee at 200,000 each, so 10 trainees cost 4,000,000.
    cost += 2 * real(trainingFacilitiesTrainees) * 200'000;
    cost += 500'000 * real(unrepSystemTons);
    cost += 500'000 * real(vaultTons);
    cost += 900'000 * real(workshopCount);
    // The field holds the price itself, so it goes in without a factor.
    cost += real(advancedEntertainmentSystemCost);
    cost += 100'000 * real(breweryDistilleryUnits);
    cost += 200'000 * real(gourmetKitchenDiners);
    // A quarter ton per person at 12,000 a ton: a tub for 4 takes 1 ton and costs 12,000.
    cost += 0.25 * real(hotTubCapacity) * 12'000;
    cost += of(kPoolPerTon, swimmingPoolType) * real(swimmingPoolTons);
    cost += of(kTheatrePerTon, theatreTier) * real(theatreTons);
    if (hasWetBar)
        cost += 2'000;
    if (hasZeroGRoomControls)
        cost += 50'000;
    return cost;
}

// Two passengers per ton of biosphere, so 10 tons give 20. The multiplication saturates instead of
// overflowing for a huge tonnage.
std::int64_t HighGuardOptions::biospherePassengerCount() const {
    return saturatingMul(biosphereTons, 2);
}

// Adds up the power drawn; an option without a line here draws none in this sum, as with the
// mineral detection suite. Starts at 1 when a loading belt of either tier is fitted, otherwise at
// 0.
double HighGuardOptions::totalPower() const {
    double power = loadingBeltTier != LoadingBeltTier::none ? 1 : 0;
    if (hasCountermeasuresSuite)
        power += 1;
    if (hasMilitaryCountermeasuresSuite)
        power += 2;
    power += real(deepPenetrationScannerTons);
    if (hasLifeScanner)
        power += 1;
    if (hasLifeScannerAnalysisSuite)
        power += 1;
    if (hasShallowPenetrationSuite)
        power += 1;
    power += of(kSignalProcessingPower, signalProcessingTier);
    power += real(biosphereTons);
    // Power grows with the deck's tons, although its price is a single flat sum.
    power += real(constructionDeckTons);
    power += 2 * real(gravScreenTons);
    // Follows the tons the tube takes, ten per ton of craft, so a 10-ton craft draws 100. The
    // recovery deck below does the same.
    power += 10 * real(launchTubeCraftTons);
    power += 10 * real(recoveryDeckCraftTons);
    power += real(unrepSystemTons);
    return power;
}

// Builds the sheet lines in the order of the calls below, leaving out options that are not fitted.
// A design with none of them gives an empty list.
std::vector<std::string> HighGuardOptions::summaryLines() const {
    std::vector<std::string> lines;
    // One slot for each of the 58 add calls below, so the list does not have to grow. It is only a
    // capacity hint; another line added without raising it still works.
    lines.reserve(58);
    // Binds the list so each call gives only a condition and its text pieces. The pieces are built
    // before the condition is tested, so every expression in them runs even for a line that is
    // left out.
    const auto add = [&lines](bool when, std::initializer_list<LinePiece> pieces) {
        appendLineIf(lines, when, pieces);
    };
    // Each line's condition is its own: the battery, jump net, pool and theatre lines follow the
    // tier and show the tons even at 0; the solar and docking clamp lines follow the count and
    // show the tier even when it is none.
    add(armouredBulkheadProtectedTonnage >= 1,
        {"Armoured Bulkheads (", armouredBulkheadProtectedTonnage, " tons protected)"});
    add(moduleTonnage >= 1, {"Hull Module (", moduleTonnage, " tons)"});
    add(batteryTier != BatteryTier::none,
        {"Battery (", batteryTier == BatteryTier::tl12 ? "TL12" : "TL10", ", ", batteryTonnage, " tons)"});
    // Three basic panel units read "Solar Panel (Basic x3)".
    add(solarUnits >= 1,
        {"Solar ", solarIsPanel ? "Panel" : "Coating", " (", displayName(solarTier), " x", solarUnits, ")"});
    add(dropTankCapacityTons >= 1, {"Drop Tank (", dropTankCapacityTons, " tons)"});
    add(fuelCargoContainerCapacityTons >= 1,
        {"Fuel/Cargo Container (", fuelCargoContainerCapacityTons, " tons)"});
    add(fuelTankCompartmentTons >= 1, {"Fuel Tank Compartment (", fuelTankCompartmentTons, " tons)"});
    add(mountableTankTons >= 1, {"Mountable Tank (", mountableTankTons, " tons)"});
    add(accelerationBenchCount >= 1, {"Acceleration Bench x", accelerationBenchCount});
    add(accelerationSeatCount >= 1, {"Acceleration Seat x", accelerationSeatCount});
    add(barracksPassengerCount >= 1, {"Barracks (", barracksPassengerCount, " passengers)"});
    add(brigUnitCount >= 1, {"Brig x", brigUnitCount});
    add(cabinSpaceTons >= 1, {"Cabin Space (", cabinSpaceTons, " tons)"});
    add(stableTons >= 1, {"Stable (", stableTons, " tons)"});
    add(cargoNetCount >= 1, {"Cargo Net x", cargoNetCount});
    add(externalCargoMountTons >= 1, {"External Cargo Mount (", externalCargoMountTons, " tons)"});
    // Anything but interstellar is worded as Interplanetary, which holds while the enum has just
    // two cases besides none. A new case would need its own wording here; the other two-way
    // choices in this method work alike.
    add(jumpNetTier != JumpNetTier::none,
        {"Jump Net (", jumpNetTier == JumpNetTier::interstellar ? "Interstellar" : "Interplanetary", ", ",
         jumpNetCargoTons, " tons cargo)"});
    add(loadingBeltTier != LoadingBeltTier::none,
        {"Loading Belt (", loadingBeltTier == LoadingBeltTier::tl12 ? "TL12" : "TL7", ")"});
    // Shows drones rather than tons, five to the ton: 3 tons read "(15 drones)".
    add(advancedProbeDronesTonnage >= 1,
        {"Advanced Probe Drones (", saturatingMul(advancedProbeDronesTonnage, 5), " drones)"});
    add(hasCountermeasuresSuite, {"Countermeasures Suite"});
    add(hasMilitaryCountermeasuresSuite, {"Military Countermeasures Suite"});
    add(deepPenetrationScannerTons >= 1,
        {"Deep Penetration Scanner (", deepPenetrationScannerTons, " tons)"});
    // Signal processing comes right after the deep penetration scanner, out of field order.
    add(signalProcessingTier != SignalProcessingTier::none,
        {"Signal Processing (",
         signalProcessingTier == SignalProcessingTier::enhanced ? "Enhanced" : "Improved", ")"});
    add(extensionNetTons >= 1, {"Extension Net (", extensionNetTons, " tons)"});
    add(hasLifeScanner, {"Life Scanner"});
    add(hasLifeScannerAnalysisSuite, {"Life Scanner Analysis Suite"});
    add(mailDistributionArrayTier != MailDistributionArrayTier::none,
        {"Mail Distribution Array (",
         mailDistributionArrayTier == MailDistributionArrayTier::tl13 ? "TL13" : "TL10", ")"});
    add(hasMineralDetectionSuite, {"Mineral Detection Suite"});
    add(hasShallowPenetrationSuite, {"Shallow Penetration Suite"});
    add(hasSensorStation, {"Sensor Station"});
    add(hasBreachingTube, {"Breaching Tube"});
    add(dockingClampCount >= 1, {"Docking Clamp (", displayName(dockingClampTier), ") x", dockingClampCount});
    add(grapplingArmCount >= 1, {"Grappling Arm x", grapplingArmCount});
    add(heavyGrapplingArmCount >= 1, {"Heavy Grappling Arm x", heavyGrapplingArmCount});
    add(additionalAirlockTons >= 1, {"Additional Airlock (", additionalAirlockTons, " tons)"});
    add(armouryTons >= 1, {"Armoury (", armouryTons, " tons)"});
    add(biosphereTons >= 1, {"Biosphere (", biosphereTons, " tons)"});
    add(boobyTrappedAirlockTier != BoobyTrappedAirlockTier::none,
        {"Booby-Trapped Airlock (", displayName(boobyTrappedAirlockTier), ")"});
    add(briefingRoomCount >= 1, {"Briefing Room x", briefingRoomCount});
    add(constructionDeckTons >= 1, {"Construction Deck (", constructionDeckTons, " tons)"});
    add(fullHangarCraftTons >= 1, {"Full Hangar (", fullHangarCraftTons, " tons craft)"});
    add(gravScreenTons >= 1, {"Grav Screen (", gravScreenTons, " tons)"});
    add(launchTubeCraftTons >= 1, {"Launch Tube (", launchTubeCraftTons, " tons craft)"});
    // The type's display text is the line's own label, as in "Re-entry Pod x4". The condition
    // looks only at the count, so a count with the type at none reads "None x4".
    add(escapePodCount >= 1, {displayName(escapePodType), " x", escapePodCount});
    add(recoveryDeckCraftTons >= 1, {"Recovery Deck (", recoveryDeckCraftTons, " tons craft)"});
    add(studioTons >= 1, {"Studio (", studioTons, " tons)"});
    add(trainingFacilitiesTrainees >= 1, {"Training Facilities (", trainingFacilitiesTrainees, " trainees)"});
    add(unrepSystemTons >= 1, {"UNREP System (", unrepSystemTons, " tons)"});
    add(vaultTons >= 1, {"Vault (", vaultTons, " tons)"});
    add(workshopCount >= 1, {"Workshop x", workshopCount});
    // Names the system without its amount, because the field tested is its price.
    add(advancedEntertainmentSystemCost >= 1, {"Advanced Entertainment System"});
    add(breweryDistilleryUnits >= 1, {"Brewery/Distillery x", breweryDistilleryUnits});
    add(gourmetKitchenDiners >= 1, {"Gourmet Kitchen (", gourmetKitchenDiners, " diners)"});
    add(hotTubCapacity >= 1, {"Hot Tub (", hotTubCapacity, " capacity)"});
    add(swimmingPoolType != SwimmingPoolType::none,
        {"Swimming Pool (", swimmingPoolType == SwimmingPoolType::endless ? "Endless" : "Standard", ", ",
         swimmingPoolTons, " tons)"});
    add(theatreTier != TheatreTier::none,
        {"Theatre (", theatreTier == TheatreTier::advanced ? "Advanced" : "Basic", ", ", theatreTons,
         " tons)"});
    add(hasWetBar, {"Wet Bar"});
    add(hasZeroGRoomControls, {"Zero-G Room Controls"});
    return lines;
}

}  // namespace orv
