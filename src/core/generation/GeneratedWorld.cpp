/*
 * Builds the world record that the generators share and maps a rolled size to a final type.
 * Callers settle the type first, then hand over the profile, which is moved into the record.
 */
#include "core/generation/GeneratedWorld.h"

#include "core/model/TradeClass.h"

#include <utility>

namespace orv {

WorldData makeGeneratedWorld(WorldType type, Orbits sunOrbit, PlanetOrbits satelliteOrbit,
                             std::int64_t hzOffset, UWP uwp) {
    WorldData world;
    world.id = Uuid::random();
    world.type = type;
    world.sunOrbit = sunOrbit;
    world.satelliteOrbit = satelliteOrbit;
    world.hzOffset = hzOffset;
    world.uwp = std::move(uwp);
    world.prevalentRace = BuiltInRace::human;
    // Reads the record filled above, so it comes last; tide lock is not known yet and counts as
    // false.
    world.tradeClasses = deriveTradeClasses(world.uwp, world.climate(), false);
    return world;
}

WorldType worldTypeForSize(std::int64_t size) {
    if (size <= 0)
        return WorldType::planetoidBelt;
    if (size <= 3)
        return WorldType::worldlet;
    if (size <= 10)
        return WorldType::planet;
    return WorldType::bigWorld;
}

// A rolled big world of size 7 becomes a planet, while a radWorld of size 7 stays one.
WorldType settledWorldType(WorldType rolled, std::int64_t size) {
    if (size == 0)
        return WorldType::planetoidBelt;
    return rolled == WorldType::bigWorld ? worldTypeForSize(size) : rolled;
}

}  // namespace orv
