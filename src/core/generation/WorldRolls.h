#pragma once
// The dice rules behind the UWP digits of generated worlds: the main world's starport, bases,
// size and hydrographics, the technology-level roll, and the whole profile of the other bodies.

#include "core/model/Starport.h"
#include "core/model/TechnologyLevel.h"
#include "core/model/UWP.h"
#include "core/model/WorldType.h"

#include <cstdint>
#include <optional>

namespace orv {

// What bounds the social codes of a system's bodies other than the main world.
struct WorldRollLimits {
    std::int64_t populationCap = 0;  // no such body is more populous
    bool randomTechLevel = false;    // off: every populated body takes maxTechLevel itself
    TechnologyLevel maxTechLevel = TechnologyLevel::tl4;  // also picks the scale
    friend bool operator==(const WorldRollLimits&, const WorldRollLimits&) = default;
};

struct StarportAndBases {
    Starport starport = Starport::typeX;
    BaseSet bases;
    friend bool operator==(const StarportAndBases&, const StarportAndBases&) = default;
};

// Main world only: 2D for the port, then a 2D of its own for each base the port can carry.
StarportAndBases rollStarportAndBases();
// 2D - 2; a 10 becomes 1D + 9.
std::int64_t rollWorldSize();
// 0 for size 0, else flux + size within 0 to 15.
std::int64_t rollStandardAtmosphere(std::int64_t size);
// Flux + atmosphere (less 4 outside atmospheres 2 to 9) within 0 to 10; 0 below size 2.
std::int64_t rollHydrographics(std::int64_t size, std::int64_t atmosphere);

// TL0 of the maximum's scale.
TechnologyLevel lowestLevelOfScale(TechnologyLevel maximum);
// A technology roll as a level of the maximum's scale, never above the maximum. The short scale
// never yields 4+ by itself.
TechnologyLevel techLevelForRoll(std::int64_t roll, TechnologyLevel maximum);
// 1D plus the modifiers of the world's codes, then techLevelForRoll.
TechnologyLevel rollTechLevel(Starport starport, std::int64_t size, std::int64_t atmosphere,
                              std::int64_t hydrographics, std::int64_t population, std::int64_t government,
                              TechnologyLevel maximum);

// 2D - 2, less 2 for a tainted or exotic atmosphere, less 1 without water; at least 0.
std::int64_t rollSecondaryPopulation(std::int64_t atmosphere, std::int64_t hydrographics);
// Population - 1D picks the spaceport: Y, H, G or F.
Starport rollSecondarySpaceport(std::int64_t population);
// Population, government, law, spaceport, technology and multiplier of a body with the given
// physical codes; below population 1 it is unpopulated and no further dice are rolled.
// The density is rolled for `densityType`.
UWP rollSecondaryProfile(std::int64_t size, std::int64_t atmosphere, std::int64_t hydrographics,
                         std::int64_t populationModifier, const WorldRollLimits& limits,
                         WorldType densityType);
// The whole profile of a body of `type`. A satellite passes its parent's size less one as
// `sizeCap`, which bounds the size before the atmosphere is rolled.
UWP rollWorldProfile(WorldType type, const WorldRollLimits& limits, std::optional<std::int64_t> sizeCap);

}  // namespace orv
