/*
 * Builds worlds, stars and hexes that nest by value: bodies go into a star, stars into a hex. Each
 * call draws a new random id, so two calls with equal arguments give different objects.
 */
#pragma once
// Small star systems for the travel rules: bodies at given orbits, stars that hold them, a hex.

#include "core/model/HexData.h"
#include "core/model/Star.h"
#include "core/model/WorldData.h"

#include <string>
#include <utility>
#include <vector>

namespace orv::testing {

// The defaults give a planet of size 5 that is not a satellite. A test that looks a world up by id
// must pass a copy of the same object, not build it again.
inline WorldData body(std::string name, Orbits sunOrbit, PlanetOrbits satelliteOrbit = PlanetOrbits::planetOrbit0,
                      std::int64_t size = 5, WorldType type = WorldType::planet) {
    WorldData world;
    world.id = Uuid::random();
    world.name = std::move(name);
    world.sunOrbit = sunOrbit;
    world.satelliteOrbit = satelliteOrbit;
    world.uwp.size = size;
    world.type = type;
    return world;
}

inline Star star(std::string name, Orbits orbit, std::vector<WorldData> worlds = {}) {
    Star s;
    s.id = Uuid::random();
    s.name = std::move(name);
    s.orbit = orbit;
    s.worlds = std::move(worlds);
    return s;
}

inline HexData hexOf(GalacticCoordinates at, std::string name, std::vector<Star> stars) {
    HexData hex;
    hex.id = Uuid::random();
    hex.coordinates = at;
    hex.starSystem.id = Uuid::random();
    hex.starSystem.name = std::move(name);
    hex.starSystem.stars = std::move(stars);
    return hex;
}

}  // namespace orv::testing
