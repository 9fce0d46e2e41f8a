// Hull, armour, drives, power plant and fuel of a design.

#include "core/ships/model/ShipArithmetic.h"
#include "core/ships/model/ShipDesign.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace orv {

namespace {

// Tables by case order, with the rules' decimal constants as literals (0.075 is not 0.025 × 3).
constexpr std::array<double, kHullArmourCount> kArmourTonsPerPoint{0, 0.025, 0.0125, 0.008, 0.005};
// Read through of() by the enumerator's numeric value, so the entries here must stay in the order
// of HullArmour and of kArmourTonsPerPoint. Swapping two entries still compiles and just prices
// the wrong armour.
constexpr std::array<double, kHullArmourCount> kArmourPricePerTon{0, 50'000, 200'000, 500'000, 1'500'000};
constexpr std::array<double, kStealthTypeCount> kStealthPricePerTon{0, 40'000, 100'000, 500'000, 1'000'000};
// Pairs with kPlantPricePerTon by index: one entry in each per plant type, in the same order.
constexpr std::array<double, kPowerPlantTypeCount> kPlantOutputPerTon{8, 5, 10, 15, 20, 100};
constexpr std::array<double, kPowerPlantTypeCount> kPlantPricePerTon{400'000,   250'000,   500'000,
                                                                     1'000'000, 2'000'000, 10'000'000};
constexpr std::array<double, kHullConfigurationCount> kHullCostFactor{1.0, 1.2, 0.5};

// By thrust or rating from the table's first entry.
constexpr std::array<double, 12> kManoeuvreFraction{0.005, 0.01, 0.02, 0.03, 0.04, 0.05,
                                                    0.06,  0.07, 0.08, 0.09, 0.10, 0.11};
// The steps aren't even: thrust 0 takes 0.01 of the hull, thrust 1 takes 0.02, and from there each
// further point adds 0.02. That's why the values are looked up rather than computed.
constexpr std::array<double, 17> kReactionFraction{0.01, 0.02, 0.04, 0.06, 0.08, 0.10, 0.12, 0.14, 0.16,
                                                   0.18, 0.20, 0.22, 0.24, 0.26, 0.28, 0.30, 0.32};
constexpr std::array<double, 9> kJumpFraction{0.025, 0.05, 0.075, 0.1, 0.125, 0.15, 0.175, 0.2, 0.225};
// Each level table has as many entries as its fraction table, so a rating with a lowest level also
// has a size. The levels must not fall as the rating rises, because bestAt() keeps the last entry
// that fits.
constexpr std::array<std::int64_t, 12> kManoeuvreTechLevel{9, 9, 10, 10, 11, 11, 12, 13, 14, 15, 16, 17};
constexpr std::array<std::int64_t, 17> kReactionTechLevel{7, 7,  7,  7,  8,  8,  8,  9, 9,
                                                          9, 10, 10, 10, 11, 11, 11, 12};
constexpr std::array<std::int64_t, 9> kJumpTechLevel{9, 11, 12, 13, 14, 15, 16, 17, 18};

// Looks up a value that may be outside the table and gives nullopt there instead of the nearest
// entry. With `first` 1 and nine entries, ratings 1 to 9 map to indexes 0 to 8, while 0 and 10
// give nullopt.
template <class T, std::size_t N>
std::optional<T> entry(const std::array<T, N>& table, std::int64_t first, std::int64_t at) {
    // The lower bound is tested first, so the subtraction runs only when it can't be negative, and
    // a very low `at` can't overflow it.
    if (at < first || at - first >= static_cast<std::int64_t>(N))
        return std::nullopt;
    return table[static_cast<std::size_t>(at - first)];
}

// The largest thrust or rating whose lowest level is at or below `techLevel`; 0 when none is.
template <std::size_t N>
std::int64_t bestAt(const std::array<std::int64_t, N>& levels, std::int64_t first, std::int64_t techLevel) {
    // In the thrust tables, entries 0 and 1 share a level, so a result of 0 comes back only when
    // no entry fits, even though 0 is itself a thrust there.
    std::int64_t best = 0;
    for (std::size_t i = 0; i < N; ++i) {
        // Runs on without a break so that the last fitting entry wins. For jump at level 12 the
        // entries 9, 11 and 12 fit, the last at index 2, which gives rating 1 + 2 = 3.
        if (levels[i] <= techLevel)
            best = first + static_cast<std::int64_t>(i);
    }
    return best;
}

// For tables with an entry per enumerator. Unlike entry() it does no range check, so `value` must
// be a declared case of E.
template <class E, std::size_t N>
double of(const std::array<double, N>& table, E value) {
    return table[static_cast<std::size_t>(value)];
}

// Small hulls pay more tons for the same protection. The bounds are inclusive: 15 gives 4, 16 and
// 25 give 3, 26 and 99 give 2, 100 gives 1.
double armourSizeFactor(std::int64_t tonnage) {
    if (tonnage <= 15)
        return 4;
    if (tonnage <= 25)
        return 3;
    if (tonnage <= 99)
        return 2;
    return 1;
}

}  // namespace

// A negative thrust or one above 11 gives nullopt, which the tonnage methods below turn into 0.
std::optional<double> manoeuvreDriveHullFraction(std::int64_t thrust) {
    return entry(kManoeuvreFraction, 0, thrust);
}
std::optional<double> reactionDriveHullFraction(std::int64_t thrust) {
    return entry(kReactionFraction, 0, thrust);
}
// The table starts at rating 1, so rating 0 gives nullopt, unlike thrust 0 for the other two
// drives.
std::optional<double> jumpDriveHullFraction(std::int64_t rating) {
    return entry(kJumpFraction, 1, rating);
}

std::int64_t maximumManoeuvreThrust(std::int64_t techLevel) {
    return bestAt(kManoeuvreTechLevel, 0, techLevel);
}
std::int64_t maximumReactionThrust(std::int64_t techLevel) {
    return bestAt(kReactionTechLevel, 0, techLevel);
}
// Gives 0 below technology level 9, where no jump rating is open.
std::int64_t maximumJumpRating(std::int64_t techLevel) {
    return bestAt(kJumpTechLevel, 1, techLevel);
}

std::optional<std::int64_t> manoeuvreThrustMinimumTechLevel(std::int64_t thrust) {
    return entry(kManoeuvreTechLevel, 0, thrust);
}
std::optional<std::int64_t> reactionThrustMinimumTechLevel(std::int64_t thrust) {
    return entry(kReactionTechLevel, 0, thrust);
}
std::optional<std::int64_t> jumpRatingMinimumTechLevel(std::int64_t rating) {
    return entry(kJumpTechLevel, 1, rating);
}

// A dispersed structure counts in started blocks of 100 tons: 101 becomes 200, while 200 stays
// 200. Drives, their power, hull points and jump fuel use this figure; hull price, armour and
// basic power use the plain tonnage.
double ShipDesign::effectiveHullTonnage() const {
    if (configuration == HullConfiguration::dispersedStructure)
        return std::ceil(real(tonnage) / 100) * 100;
    return real(tonnage);
}

// Rounds down: 199 tons make 79.6, so 79 points.
std::int64_t ShipDesign::hullPoints() const {
    return floorToInt64(effectiveHullTonnage() / 2.5);
}

// The table holds the share of the hull taken by one point. At 0.025, a streamlined 200-ton hull
// with 4 points needs 1 × 1.2 × (0.025 × 200 × 4) = 24 tons. At 20 tons the size factor of 3
// applies as well.
double ShipDesign::armourTonnage() const {
    if (configuration == HullConfiguration::dispersedStructure || armour == HullArmour::none ||
        armourProtection < 1)
        return 0;
    const double streamlining = configuration == HullConfiguration::streamlined ? 1.2 : 1.0;
    return armourSizeFactor(tonnage) * streamlining *
           (of(kArmourTonsPerPoint, armour) * real(tonnage) * real(armourProtection));
}

// The technology level is the limit, with a ceiling for the two lighter materials: titanium steel
// gives 7 at level 7 but stays at 9 from level 9 up. armourTonnage() doesn't apply this limit; it
// uses armourProtection as it is.
std::int64_t ShipDesign::maximumArmourProtection() const {
    if (configuration == HullConfiguration::dispersedStructure)
        return 0;
    switch (armour) {
        case HullArmour::none:
            return 0;
        case HullArmour::titaniumSteel:
            return std::min<std::int64_t>(techLevel, 9);
        case HullArmour::crystaliron:
            return std::min<std::int64_t>(techLevel, 13);
        case HullArmour::bondedSuperdense:
            return techLevel;
        case HullArmour::molecularBonded:
            return saturatingAdd(techLevel, 4);
    }
    // Reached only by a value that is no declared case. With no default label in the switch,
    // compilers can warn when a new armour is added without a limit.
    return 0;
}

double ShipDesign::hullOptionsCost() const {
    const double raw = real(tonnage);
    double cost = 0;
    if (heatShielding)
        cost += 100'000 * raw;
    if (radiationShielding)
        cost += 25'000 * raw;
    if (reflec)
        cost += 100'000 * raw;
    cost += of(kStealthPricePerTon, stealth) * raw;
    return cost;
}

// For a factor of 1.2, 200 tons cost 200 × 50,000 × 1.2 = 12,000,000. totalCost() also uses this
// sum as the base for hull options priced as a share of the hull.
double ShipDesign::hullCost() const {
    return real(tonnage) * 50'000 * of(kHullCostFactor, configuration);
}

// Priced by the tons taken, so the size and streamlining factors raise the price too, and a design
// without armour tonnage pays nothing.
double ShipDesign::armourCost() const {
    return armourTonnage() * of(kArmourPricePerTon, armour);
}

// There is no flag for this drive: rating 0 still takes 0.005 of the hull, 1 ton on 200.
// Concealment adds a quarter to the tons and so to manoeuvreDriveCost(), which is computed from
// them.
double ShipDesign::manoeuvreDriveTonnage() const {
    const double tons = effectiveHullTonnage() * manoeuvreDriveHullFraction(manoeuvreDriveRating).value_or(0);
    return highGuard.hasConcealedManoeuvreDrive ? tons * 1.25 : tons;
}

double ShipDesign::reactionDriveTonnage() const {
    if (!hasReactionDrive)
        return 0;
    return effectiveHullTonnage() * reactionDriveHullFraction(reactionDriveRating).value_or(0);
}

double ShipDesign::jumpDriveTonnage() const {
    if (!hasJumpDrive)
        return 0;
    // The 5 tons are fixed on top of the hull share: jump 2 on 200 tons takes 0.05 × 200 + 5 = 15.
    // A rating outside the table still leaves those 5 tons.
    return jumpDriveHullFraction(jumpDriveRating).value_or(0) * effectiveHullTonnage() + 5;
}

double ShipDesign::manoeuvreDriveCost() const {
    return manoeuvreDriveTonnage() * 2'000'000;
}
double ShipDesign::reactionDriveCost() const {
    return reactionDriveTonnage() * 200'000;
}
double ShipDesign::jumpDriveCost() const {
    return jumpDriveTonnage() * 1'500'000;
}

std::int64_t ShipDesign::combinedThrust() const {
    return hasReactionDrive ? saturatingAdd(manoeuvreDriveRating, reactionDriveRating) : manoeuvreDriveRating;
}

double ShipDesign::manoeuvreDrivePower() const {
    // A thrust-0 drive still draws a quarter of a thrust-1 drive.
    const double thrust = manoeuvreDriveRating == 0 ? 0.25 : real(manoeuvreDriveRating);
    // On 200 tons, thrust 2 draws 200 × 0.1 × 2 = 40 and thrust 0 draws 5.
    return effectiveHullTonnage() * 0.1 * thrust;
}

double ShipDesign::jumpDrivePower() const {
    return hasJumpDrive ? effectiveHullTonnage() * 0.1 * real(jumpDriveRating) : 0;
}

double ShipDesign::basicSystemsPower() const {
    return 0.2 * real(tonnage);
}

// The enhancement triples the draw of the whole suite rather than adding a fixed amount.
double ShipDesign::sensorPower() const {
    const double power = sensorSuitePower(sensorSuite);
    return highGuard.sensorArrayEnhancement != SensorArrayEnhancement::none ? power * 3 : power;
}

// Each started group of ten berths draws 1, so 11 berths draw 2, while every emergency berth draws
// 1 by itself.
double ShipDesign::lowBerthsPower() const {
    const double low = lowBerthCount >= 1 ? std::ceil(real(lowBerthCount) / 10) : 0;
    return low + real(emergencyLowBerthCount);
}

// Leaves the jump drive out, since needsPowerDownForJump() needs both figures. The berth terms
// repeat lowBerthsPower() and the optional ones repeat optionalSystemsPower(), both used by
// powerAllocationEntries(), so change them together.
double ShipDesign::totalPowerRequired() const {
    double power = basicSystemsPower();
    power += manoeuvreDrivePower();
    power += sensorPower();
    power += weaponsPower();
    if (hasHolographicHull)
        power += 0.5 * real(tonnage);
    power += real(fuelProcessorTonnage);
    power += real(medicalBayCount);
    power += 0.05 * real(multiEnvironmentTonnage);
    if (lowBerthCount >= 1)
        power += std::ceil(real(lowBerthCount) / 10);
    power += real(emergencyLowBerthCount);
    power += highGuard.totalPower();
    return power;
}

double ShipDesign::totalPowerRequiredWithJump() const {
    return totalPowerRequired() + jumpDrivePower();
}

double ShipDesign::powerPlantOutput() const {
    return of(kPlantOutputPerTon, powerPlantType) * real(powerPlantTonnage);
}

double ShipDesign::powerPlantCost() const {
    return real(powerPlantTonnage) * of(kPlantPricePerTon, powerPlantType);
}

// True only when the plant covers normal running but not the jump on top. With 60 required and 40
// for the jump, an output of 80 gives true; 100 gives false, and so does 50, which is already
// short without the jump.
bool ShipDesign::needsPowerDownForJump() const {
    if (!hasJumpDrive)
        return false;
    const double required = totalPowerRequired();
    const double output = powerPlantOutput();
    return required <= output && required + effectiveHullTonnage() * 0.1 * real(jumpDriveRating) > output;
}

double ShipDesign::jumpFuelTons() const {
    if (!hasJumpDrive || jumpDriveRating < 1)
        return 0;
    // On 200 tons, jump 2 with one jump carried takes 200 × 0.1 × 2 × 1 = 40 tons.
    return effectiveHullTonnage() * 0.1 * real(jumpDriveRating) * real(jumpsCarried);
}

double ShipDesign::powerPlantFuelTons() const {
    if (powerPlantTonnage < 1 || powerPlantFuelWeeks < 1)
        return 0;
    // A chemical plant burns ten times its own weight every two weeks: 4 tons for 4 weeks need 4 ×
    // 10 × 2 = 80. For the others the four-week amount is rounded up before the weeks are applied,
    // so 15 tons for 8 weeks need 2 × 8 × 0.25 = 4.
    if (powerPlantType == PowerPlantType::chemical)
        return real(powerPlantTonnage) * 10 * (real(powerPlantFuelWeeks) * 0.5);
    // Any plant burns at least a ton per four weeks.
    return std::max(1.0, std::ceil(real(powerPlantTonnage) * 0.1)) * real(powerPlantFuelWeeks) * 0.25;
}

double ShipDesign::reactionFuelTons() const {
    if (!hasReactionDrive)
        return 0;
    // 0.25 tons an hour at thrust 0, not a quarter of the thrust-1 figure.
    if (reactionDriveRating == 0)
        return 0.25 * real(reactionDriveOperatingHours);
    // At thrust 2 for 10 hours, 200 tons burn 200 × 0.025 × 2 × 10 = 100 tons.
    return effectiveHullTonnage() * 0.025 * real(reactionDriveRating) * real(reactionDriveOperatingHours);
}

// The brackets fix the order of the floating-point additions; regrouping them may change the last
// digits.
double ShipDesign::totalFuelTons() const {
    return powerPlantFuelTons() + (reactionFuelTons() + jumpFuelTons());
}

// Fuel for a single trip of this length. Neither the drive's rating nor jumpsCarried enters into
// it, so a caller that cares whether the drive can reach that far must check it separately.
double ShipDesign::jumpFuelForDistance(std::int64_t parsecs) const {
    if (!hasJumpDrive || parsecs < 1)
        return 0;
    return effectiveHullTonnage() * 0.1 * real(parsecs);
}

}  // namespace orv
