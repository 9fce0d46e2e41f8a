/*
 * Rolls a whole star system and returns it by value. generateStarSystem settles the stars first,
 * because the main world's orbit depends on the primary's spectral type and luminosity. The
 * finished main world then sets the population limit for the other bodies, and its id is used to
 * find it again in the star lists that come back. The helpers share no state of their own, but
 * each roll draws on the dice in turn, so the order of calls is part of the result.
 */
#include "core/generation/SystemGeneration.h"

#include "core/generation/AdditionalBodies.h"
#include "core/model/CompanionOrbit.h"
#include "core/generation/GenerationDice.h"
#include "core/generation/SatelliteGeneration.h"
#include "core/generation/WorldRolls.h"
#include "core/model/SystemEditing.h"
#include "core/model/TradeClass.h"

#include <algorithm>
#include <utility>

namespace orv {

namespace {

// The same spectral data in a new star at `orbit`.
Star restar(const Star& data, Orbits orbit) {
    Star star;
    star.id = Uuid::random();
    star.spectralType = data.spectralType;
    star.temperature = data.temperature;
    star.luminosity = data.luminosity;
    star.mass = data.mass;
    star.orbit = orbit;
    return star;
}

WorldData rollMainWorld(const Star& primary, TechnologyLevel maxTechLevel, bool randomTechLevel) {
    const StarportAndBases port = rollStarportAndBases();
    const MainWorldOrbit orbit = rollMainWorldOrbit(primary);
    const MainWorldPlacement placement = rollMainWorldPlacement();

    // The digits build on one another, so their order matters: atmosphere needs the size,
    // hydrographics needs both, government needs the population, law needs the government, and the
    // technology roll reads all of these but the law level.
    UWP uwp;
    uwp.starport = port.starport;
    uwp.bases = port.bases;
    uwp.size = rollWorldSize();
    uwp.atmosphere = rollStandardAtmosphere(uwp.size);
    uwp.hydrographics = rollHydrographics(uwp.size, uwp.atmosphere);
    uwp.population = roll2D();
    // A 12 is not kept as rolled: a second roll added to 11 replaces it, which opens the higher
    // populations.
    if (uwp.population == 12)
        uwp.population = 11 + rollUniform(4);
    uwp.populationMultiplier = rollUniform(9);
    // Flux runs from -5 to 5, so population 3 with flux -5 gives -2, which the clamp lifts to 0.
    uwp.government = std::clamp<std::int64_t>(rollFlux() + uwp.population, 0, 15);
    uwp.lawLevel = std::clamp<std::int64_t>(rollFlux() + uwp.government, 0, 18);
    uwp.techLevel = randomTechLevel ? rollTechLevel(uwp.starport, uwp.size, uwp.atmosphere, uwp.hydrographics,
                                                    uwp.population, uwp.government, maxTechLevel)
                                    : maxTechLevel;
    uwp.density = rollWorldDensity(placement.type);

    WorldData world;
    world.id = Uuid::random();
    world.mainWorld = true;
    // A planet of size 0 is a belt; its density stays the one rolled for a planet.
    world.type =
        placement.type == WorldType::planet && uwp.size == 0 ? WorldType::asteroidBelt : placement.type;
    world.sunOrbit = orbit.orbit;
    world.satelliteOrbit = placement.satelliteOrbit;
    world.hzOffset = orbit.hzOffset;
    world.uwp = std::move(uwp);
    world.prevalentRace = BuiltInRace::human;
    // Reads world.uwp because the local uwp has been moved from. The tide lock is not known at
    // this point, hence the false; generateStarSystem derives the classes again later.
    world.tradeClasses = deriveTradeClasses(world.uwp, world.climate(), false);
    return world;
}

}  // namespace

MainWorldOrbit rollMainWorldOrbit(const Star& primary) {
    // Flux of -5 to 5 starts r between 2 and 12. An M primary shifts that to 4 to 12, where no
    // offset is negative; an O or B one to 0 to 10, where the offset 2 cannot come up. The upper
    // limit matters for M: flux 5 gives 14, which would lie past the 13 entries.
    std::int64_t r = rollFlux() + 7;
    if (primary.spectralType == SpectralType::M)
        r = std::min<std::int64_t>(r + 2, 12);
    else if (primary.spectralType == SpectralType::O || primary.spectralType == SpectralType::B)
        r = std::max<std::int64_t>(r - 2, 0);
    const std::int64_t offset = kMainWorldOrbitOffsets[static_cast<std::size_t>(r)];
    const std::int64_t habitable =
        rawValue(Star::habitableZoneOrbit(primary.spectralType, primary.luminosity));
    // The clamp comes before the conversion because its optional result is dereferenced unchecked.
    // With a habitable orbit of 1 and offset -2 the world lands in orbit 0, while the returned
    // offset stays -2.
    return MainWorldOrbit{*orbitsFromRawValue(std::clamp<std::int64_t>(habitable + offset, 0, 20)), offset};
}

MainWorldPlacement rollMainWorldPlacement() {
    const std::int64_t flux = rollFlux();
    // Flux -2 and up keeps the default planet; -3 makes a close satellite, -4 and -5 a far one. A
    // second flux then picks the parent and a third the orbit letter.
    if (flux > -3)
        return {};
    const bool far = flux <= -4;
    const bool aroundPlanet = rollFlux() >= 1;
    const auto index = static_cast<std::size_t>(rollFlux() + 5);
    if (far)
        return {aroundPlanet ? WorldType::farSatelliteP : WorldType::farSatelliteGG,
                farSatelliteOrbits()[index]};
    return {aroundPlanet ? WorldType::closeSatelliteP : WorldType::closeSatelliteGG,
            closeSatelliteOrbits()[index]};
}

std::vector<Star> orderStars(std::vector<Star> stars) {
    // Only the first two stars are compared. Equal types leave both as they are, ids included.
    if (stars.size() >= 2 && stars[1].spectralType < stars[0].spectralType) {
        // Both replacements are built before either slot is overwritten, since the new companion
        // combines the old primary's data with the old companion's orbit.
        Star primary = restar(stars[1], Orbits::starOrbitP);
        Star companion = restar(stars[0], stars[1].orbit);
        stars[0] = std::move(primary);
        stars[1] = std::move(companion);
    }
    StarSystem lettered;
    lettered.stars = std::move(stars);
    renameStars(lettered);
    return std::move(lettered.stars);
}

StarSystem generateStarSystem(std::optional<Star> primary, bool binary, TechnologyLevel maxTechLevel,
                              bool randomTechLevel) {
    std::vector<Star> stars;
    stars.push_back(primary ? std::move(*primary) : randomPrimaryStar(Orbits::starOrbitP));
    if (binary)
        stars.push_back(randomPrimaryStar(randomCompanionOrbit()));
    // Must precede the main world's roll, which takes the front star as the primary.
    stars = orderStars(std::move(stars));

    const WorldData mainWorld = rollMainWorld(stars.front(), maxTechLevel, randomTechLevel);
    // The whole-number division gives 1 to 6, so the result runs from 0 to 4: a 2D of 7 gives 3
    // and so one giant, while 5 or less gives none.
    const std::int64_t gasGiants = std::max<std::int64_t>(roll2D() / 2, 2) - 2;
    const std::int64_t belts = std::max<std::int64_t>(roll1D() - 3, 0);
    const std::int64_t otherWorlds = roll2D();

    WorldRollLimits limits;
    // Keeps every other body less populous than the main world: with population 7 there, 6 is the
    // most elsewhere.
    limits.populationCap = mainWorld.uwp.population - 1;
    limits.randomTechLevel = randomTechLevel;
    limits.maxTechLevel = maxTechLevel;

    StarSystem system;
    system.id = Uuid::random();
    system.stars =
        generateAdditionalBodies(std::move(stars), mainWorld, {gasGiants, belts, otherWorlds}, limits);
    // The gas giant a satellite main world circles is one of the system's giants (PBG, map mark).
    system.gasGiant = gasGiants + (isGasGiantSatellite(mainWorld.type) ? 1 : 0);
    system.planetoidBelts = belts;
    for (Star& star : system.stars) {
        // Counts each record in the star's world list, so the main world and satellites stored
        // there are included.
        system.totalNumberOfWorlds += static_cast<std::int64_t>(star.worlds.size());
        for (WorldData& world : star.worlds) {
            // Derived again now that its tide lock is known, as every other edit path does.
            if (world.id == mainWorld.id)
                world.tradeClasses =
                    rederiveTradeClasses(world.tradeClasses, world.uwp, world.climate(), world.tideLocked);
        }
    }
    // A starting value only; SystemGenerator::commitSystem overwrites it in the copy it stores.
    system.velmaris = true;
    return system;
}

}  // namespace orv
