/*
 * Turns a stored system back into body counts, clears its world lists and has
 * generateAdditionalBodies fill them again around the kept main world. The counts must be taken
 * before the clearing, because they are partly read from those lists. The stored total then
 * becomes the number of worlds really made, satellites included.
 */
#include "core/generation/BodyRegeneration.h"

#include "core/generation/AdditionalBodies.h"
#include "core/model/WorldData.h"

#include <algorithm>
#include <utility>

namespace orv {

namespace {

// The first star's first flagged world, else its first world; null without one.
const WorldData* keptMainWorld(const StarSystem& system) {
    if (system.stars.empty() || system.stars.front().worlds.empty())
        return nullptr;
    const std::vector<WorldData>& worlds = system.stars.front().worlds;
    auto flagged = std::find_if(worlds.begin(), worlds.end(), [](const WorldData& w) { return w.mainWorld; });
    return flagged != worlds.end() ? &*flagged : &worlds.front();
}

bool isSatellite(const WorldData& world) {
    return world.satelliteOrbit != PlanetOrbits::planetOrbit0;
}

}  // namespace

std::int64_t otherWorldsToRegenerate(const StarSystem& system) {
    const WorldData* main = keptMainWorld(system);
    std::int64_t notFurther = 0;
    for (const Star& star : system.stars) {
        for (const WorldData& world : star.worlds) {
            // Compared by address, as `main` points into this same system. A main world that is a
            // satellite must not be counted here, since the formula below already takes off 1 for
            // it.
            if (&world != main && isSatellite(world))
                ++notFurther;
        }
    }
    // A gas giant that carries the main world is already one of the system's gas giants.
    if (main && isSatellite(*main) && !isGasGiantSatellite(main->type)) {
        const std::vector<WorldData>& worlds = system.stars.front().worlds;
        // The parent is recognized as the non-satellite in the same star orbit; if the list holds
        // none, nothing is subtracted for it.
        const bool parentPresent = std::any_of(worlds.begin(), worlds.end(), [&](const WorldData& w) {
            return &w != main && !isSatellite(w) && w.sunOrbit == main->sunOrbit;
        });
        if (parentPresent)
            ++notFurther;
    }
    // A total of 12 with 2 giants, 1 belt and 4 satellites leaves 12 - 1 - 2 - 1 - 4 = 4.
    const std::int64_t others =
        system.totalNumberOfWorlds - 1 - system.gasGiant - system.planetoidBelts - notFurther;
    return std::max<std::int64_t>(others, 0);
}

StarSystem regenerateSystemBodies(StarSystem system) {
    const WorldData* found = keptMainWorld(system);
    if (!found)
        return system;
    // A copy, since `found` points into a list that is cleared below.
    const WorldData main = *found;

    BodyCounts counts;
    // The parent of a gas-giant satellite main world is made anew and is one of the stored giants.
    counts.gasGiants =
        isGasGiantSatellite(main.type) ? std::max<std::int64_t>(system.gasGiant - 1, 0) : system.gasGiant;
    counts.planetoidBelts = system.planetoidBelts;
    counts.otherWorlds = otherWorldsToRegenerate(system);

    WorldRollLimits limits;
    // The cap is one below the main world's population code, but at least 0.
    limits.populationCap = std::max<std::int64_t>(main.uwp.population - 1, 0);
    limits.randomTechLevel = true;
    limits.maxTechLevel = main.uwp.techLevel;

    for (Star& star : system.stars)
        star.worlds.clear();
    system.stars = generateAdditionalBodies(std::move(system.stars), main, counts, limits);
    std::int64_t total = 0;
    for (const Star& star : system.stars)
        total += static_cast<std::int64_t>(star.worlds.size());
    system.totalNumberOfWorlds = total;
    return system;
}

}  // namespace orv
