/*
 * Turns dice into the codes of a world's profile. For bodies other than the main world,
 * rollWorldProfile picks the size by type, derives atmosphere and hydrographics from it, and hands
 * them to rollSecondaryProfile, which adds the social codes or falls back to an unpopulated
 * profile. The main world's generator calls the smaller rolls directly instead. Results pass from
 * step to step as plain values; each digit depends on earlier ones, so sizes must be final before
 * the air is rolled, and the population before government, port and technology.
 */
#include "core/generation/WorldRolls.h"

#include "core/generation/GenerationDice.h"

#include <algorithm>

namespace orv {

namespace {

// One band of the 2D port roll, reaching from just above the previous row's highestRoll up to its
// own. A base is present when its own 2D is at or below the limit given here.
struct PortRow {
    std::int64_t highestRoll;
    Starport starport;
    std::int64_t navalBaseAtMost;  // 0: never
    std::int64_t scoutBaseAtMost;
};

// Rows must stay in ascending order of highestRoll, since the first one that reaches the roll is
// taken: a 10 passes typeD at 9 and stops at typeE.
constexpr PortRow kPortRows[] = {
    {4, Starport::typeA, 6, 4}, {6, Starport::typeB, 5, 5},  {8, Starport::typeC, 0, 6},
    {9, Starport::typeD, 0, 7}, {11, Starport::typeE, 0, 0}, {12, Starport::typeX, 0, 0},
};

// Ports not listed count 0. That covers every port rollSecondarySpaceport can return, so on
// secondary bodies the port never shifts the technology roll.
std::int64_t starportModifier(Starport starport) {
    switch (starport) {
        case Starport::typeA:
            return 6;
        case Starport::typeB:
            return 4;
        case Starport::typeC:
            return 2;
        case Starport::typeX:
            return -4;
        default:
            return 0;
    }
}

// Adds up independent modifiers, and the sum may be negative. A typeA port with size 8, atmosphere
// 6, hydrographics 7, population 9 and government 5 gets 6 + 2 + 1 = 9, so 1D makes it 10 to 15. A
// typeX port with the same size, air and water, population 7 and government 13 gets -4 - 2 = -6,
// which even a 6 only lifts to 0.
std::int64_t techLevelModifier(Starport starport, std::int64_t size, std::int64_t atmosphere,
                               std::int64_t hydrographics, std::int64_t population, std::int64_t government) {
    std::int64_t modifier = starportModifier(starport);
    if (size <= 1)
        modifier += 2;
    else if (size <= 4)
        modifier += 1;
    if (atmosphere <= 3 || (atmosphere >= 10 && atmosphere <= 15))
        modifier += 1;
    if (hydrographics == 9)
        modifier += 1;
    else if (hydrographics == 10)
        modifier += 2;
    if (population <= 5)
        modifier += 1;
    else if (population == 9)
        modifier += 2;
    else if (population >= 10)
        modifier += 4;
    if (government == 0 || government == 5)
        modifier += 1;
    else if (government == 13)
        modifier -= 2;
    return modifier;
}

// The tests run upward, so each needs only its upper limit. The bands are uneven: 3 to 9 all give
// tl2, while tl3 needs exactly 10.
TechnologyLevel shortScaleLevel(std::int64_t roll) {
    if (roll <= 0)
        return TechnologyLevel::tl0;
    if (roll <= 2)
        return TechnologyLevel::tl1;
    if (roll <= 9)
        return TechnologyLevel::tl2;
    if (roll == 10)
        return TechnologyLevel::tl3;
    if (roll <= 15)
        return TechnologyLevel::tl4;
    if (roll <= 18)
        return TechnologyLevel::tl5;
    return TechnologyLevel::tl6;
}

// Counts up from ttl0, which relies on the enumerators after it being consecutive. The clamp keeps
// the cast within 22 steps: -3 gives ttl0 and 25 gives the same level as 22.
TechnologyLevel travellerLevel(std::int64_t number) {
    return static_cast<TechnologyLevel>(static_cast<std::int64_t>(TechnologyLevel::ttl0) +
                                        std::clamp<std::int64_t>(number, 0, 22));
}

bool taintedForPopulation(std::int64_t atmosphere) {
    switch (atmosphere) {
        case 2:
        case 4:
        case 7:
        case 9:
        case 11:
        case 12:
            return true;
        default:
            return false;
    }
}

// The physical codes are kept and the social ones are zero. Density is the one thing still rolled,
// and technology is the lowest level of the scale in use, so the scale stays that of the system.
UWP unpopulatedProfile(std::int64_t size, std::int64_t atmosphere, std::int64_t hydrographics,
                       const WorldRollLimits& limits, WorldType densityType) {
    UWP uwp;
    uwp.starport = Starport::typeY;
    uwp.size = size;
    uwp.atmosphere = atmosphere;
    uwp.hydrographics = hydrographics;
    uwp.population = 0;
    uwp.government = 0;
    uwp.lawLevel = 0;
    uwp.techLevel = lowestLevelOfScale(limits.maxTechLevel);
    uwp.populationMultiplier = 0;
    uwp.density = rollWorldDensity(densityType);
    return uwp;
}

}  // namespace

StarportAndBases rollStarportAndBases() {
    const std::int64_t roll = roll2D();
    // Starts on the last row, so row always points at a valid entry even if no band matched.
    const PortRow* row = &kPortRows[std::size(kPortRows) - 1];
    for (const PortRow& candidate : kPortRows) {
        if (roll <= candidate.highestRoll) {
            row = &candidate;
            break;
        }
    }
    StarportAndBases result;
    result.starport = row->starport;
    // The limit is tested first, so a port that cannot carry the base uses up no dice for it.
    if (row->navalBaseAtMost > 0 && roll2D() <= row->navalBaseAtMost)
        result.bases.insert(Base::imperialNavalBase);
    if (row->scoutBaseAtMost > 0 && roll2D() <= row->scoutBaseAtMost)
        result.bases.insert(Base::scoutBase);
    return result;
}

std::int64_t rollWorldSize() {
    const std::int64_t size = roll2D() - 2;
    // 2D - 2 ends at 10, and only that top result is rolled again, giving 10 to 15.
    return size == 10 ? roll1D() + 9 : size;
}

std::int64_t rollStandardAtmosphere(std::int64_t size) {
    if (size == 0)
        return 0;
    return std::clamp<std::int64_t>(rollFlux() + size, 0, 15);
}

std::int64_t rollHydrographics(std::int64_t size, std::int64_t atmosphere) {
    // Rolled before the size test, so the dice are used up even when the answer is 0. Moving it
    // below the test would shift the later rolls of a repeated dice sequence.
    const std::int64_t flux = rollFlux();
    if (size < 2)
        return 0;
    const bool breathable = atmosphere >= 2 && atmosphere <= 9;
    // Atmosphere 11 with flux 2 gives 2 + 11 - 4 = 9; atmosphere 1 with flux 1 gives -2, which
    // becomes 0.
    return std::clamp<std::int64_t>(flux + atmosphere - (breathable ? 0 : 4), 0, 10);
}

TechnologyLevel lowestLevelOfScale(TechnologyLevel maximum) {
    return isTravellerScale(maximum) ? TechnologyLevel::ttl0 : TechnologyLevel::tl0;
}

TechnologyLevel techLevelForRoll(std::int64_t roll, TechnologyLevel maximum) {
    const TechnologyLevel level = isTravellerScale(maximum) ? travellerLevel(roll) : shortScaleLevel(roll);
    // Both levels belong to the same scale, which makes the comparison meaningful. With a maximum
    // of tl4, a roll of 17 gives tl5 and is cut back to tl4.
    return level > maximum ? maximum : level;
}

TechnologyLevel rollTechLevel(Starport starport, std::int64_t size, std::int64_t atmosphere,
                              std::int64_t hydrographics, std::int64_t population, std::int64_t government,
                              TechnologyLevel maximum) {
    const std::int64_t roll =
        roll1D() + techLevelModifier(starport, size, atmosphere, hydrographics, population, government);
    return techLevelForRoll(roll, maximum);
}

std::int64_t rollSecondaryPopulation(std::int64_t atmosphere, std::int64_t hydrographics) {
    // A 2D of 5 gives 3; atmosphere 4 takes off 2 and missing water 1, leaving 0. There is no
    // upper limit here, as the caller applies the cap.
    std::int64_t population = roll2D() - 2;
    if (taintedForPopulation(atmosphere))
        population -= 2;
    if (hydrographics <= 0)
        population -= 1;
    return std::max<std::int64_t>(population, 0);
}

Starport rollSecondarySpaceport(std::int64_t population) {
    // Population 5 with a die of 2 gives 3, a typeG port. Population 1 can only get typeY, and
    // typeF needs at least 5.
    const std::int64_t v = population - roll1D();
    if (v <= 0)
        return Starport::typeY;
    if (v <= 2)
        return Starport::typeH;
    if (v == 3)
        return Starport::typeG;
    return Starport::typeF;
}

UWP rollSecondaryProfile(std::int64_t size, std::int64_t atmosphere, std::int64_t hydrographics,
                         std::int64_t populationModifier, const WorldRollLimits& limits,
                         WorldType densityType) {
    // The type's modifier is added after the roll was floored at 0, and the cap comes last. A roll
    // of 8 with modifier -4 gives 4; a roll of 9 without one under a cap of 6 gives 6. Zero or a
    // negative result means unpopulated.
    const std::int64_t population = std::min(
        limits.populationCap, rollSecondaryPopulation(atmosphere, hydrographics) + populationModifier);
    if (population < 1)
        return unpopulatedProfile(size, atmosphere, hydrographics, limits, densityType);

    UWP uwp;
    uwp.size = size;
    uwp.atmosphere = atmosphere;
    uwp.hydrographics = hydrographics;
    uwp.population = population;
    uwp.government = std::clamp<std::int64_t>(rollFlux() + population, 0, 15);
    uwp.lawLevel = std::clamp<std::int64_t>(rollFlux() + uwp.government, 0, 18);
    uwp.starport = rollSecondarySpaceport(population);
    uwp.techLevel = limits.randomTechLevel ? rollTechLevel(uwp.starport, size, atmosphere, hydrographics,
                                                           population, uwp.government, limits.maxTechLevel)
                                           : limits.maxTechLevel;
    uwp.populationMultiplier = rollUniform(9);
    uwp.density = rollWorldDensity(densityType);
    return uwp;
}

UWP rollWorldProfile(WorldType type, const WorldRollLimits& limits, std::optional<std::int64_t> sizeCap) {
    // Without a sizeCap the size passes through unchanged.
    const auto capped = [&](std::int64_t size) { return sizeCap && size > *sizeCap ? *sizeCap : size; };
    const auto lessFour = [](std::int64_t hydrographics) {
        return std::max<std::int64_t>(hydrographics - 4, 0);
    };

    switch (type) {
        case WorldType::asteroidBelt:
        case WorldType::planetoidBelt:
            // With no air and no water the population roll loses only the 1 for missing water.
            return rollSecondaryProfile(0, 0, 0, 0, limits, type);
        case WorldType::radWorld: {
            const std::int64_t size = capped(roll2D());
            const std::int64_t atmosphere = rollStandardAtmosphere(size);
            const std::int64_t hydrographics = rollHydrographics(size, atmosphere);
            return unpopulatedProfile(size, atmosphere, hydrographics, limits, type);
        }
        case WorldType::inferno: {
            // Size 7 to 12 before the cap, with fixed air and water and never a population.
            const std::int64_t size = capped(roll1D() + 6);
            return unpopulatedProfile(size, 11, 0, limits, type);
        }
        case WorldType::stormWorld: {
            const std::int64_t size = capped(roll2D());
            // The raised atmosphere, at least 4 and at most 15, is also what the water roll uses.
            // Atmosphere 8 with flux 1 gives 9, which lessFour brings down to 5.
            const std::int64_t atmosphere = std::min<std::int64_t>(4 + rollStandardAtmosphere(size), 15);
            const std::int64_t hydrographics = lessFour(rollHydrographics(size, atmosphere));
            return rollSecondaryProfile(size, atmosphere, hydrographics, -4, limits, type);
        }
        case WorldType::innerWorld: {
            const std::int64_t size = capped(rollWorldSize());
            const std::int64_t atmosphere = rollStandardAtmosphere(size);
            const std::int64_t hydrographics = lessFour(rollHydrographics(size, atmosphere));
            return rollSecondaryProfile(size, atmosphere, hydrographics, -4, limits, type);
        }
        // The remaining types differ only in size and population modifier, so they share the steps
        // after the second switch.
        default:
            break;
    }

    std::int64_t size = 0;
    std::int64_t populationModifier = 0;
    switch (type) {
        case WorldType::bigWorld:
            // Runs from 9 to 16; a 2D of 10 would give 17 and is held at 16.
            size = std::min<std::int64_t>(roll2D() + 7, 16);
            break;
        case WorldType::worldlet:
            size = rollUniform(3);
            break;
        case WorldType::iceworld:
            size = rollWorldSize();
            populationModifier = -6;
            break;
        default:  // planets, satellite main worlds and gas giants
            size = rollWorldSize();
            break;
    }
    size = capped(size);
    const std::int64_t atmosphere = rollStandardAtmosphere(size);
    const std::int64_t hydrographics = rollHydrographics(size, atmosphere);
    return rollSecondaryProfile(size, atmosphere, hydrographics, populationModifier, limits, type);
}

}  // namespace orv
